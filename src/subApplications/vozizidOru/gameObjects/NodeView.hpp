#pragma once
#include <string>

#include "platform/gpu/Mesh.hpp"
#include "subApplications/vozizidOru/gameObjects/NodeAnimation.hpp"
#include "subApplications/vozizidOru/gameObjects/view/TimelineSprite.hpp"

namespace subApplications::vozizidOru::gameObjects {

class Node;

// The display object of one board cell. It follows its Node (never owned):
// the atom's colour, its selection, the looks of the two bonus kinds with
// their birth, and the three ways an atom leaves the board, whose ends it
// reports back to the Node. Its position is the atom's centre.
class NodeView : public platform::gpu::Sprite {
public:
    static constexpr const char* EXPLODE_COMPLETE = "EXPLODE_COMPLETE";
    static constexpr double SCALE_MAX = 1.75;
    static constexpr int GROW_RATE = 5;
    static constexpr int SHRINK_RATE = -3;

    explicit NodeView(Node* node);
    ~NodeView() override;

    Node* node() const { return node_; }
    // Places the view where the Node shows its content.
    void follow();
    // Redraws the atom image when the Node's colour changed.
    void buildChildren();
    // Rebuilds the looks of the Node's kind.
    void buildBonusChildren(bool preAnimationEnabled);
    void setSelected(bool selected);
    bool isSelected() const { return selectedAnimation_ != nullptr; }
    void playRemoveAnimation();
    bool isPlayingPreAnimation() const { return preBonusAnimation_ != nullptr; }
    // Stops following the Node.
    void destroy();

    platform::gpu::Sprite* jitterContainer() const { return jitterContainer_.get(); }
    platform::gpu::Image* image() const { return image_.get(); }
    NodeAnimation* electronAnimation() const { return electronAnimation_.get(); }
    NodeAnimation* starsAnimation() const { return starsAnimation_.get(); }
    view::GlowOutline* glowOutline() const { return glowOutline_.get(); }
    view::GlowRectangle* glowRectangle() const { return glowRectangle_.get(); }
    view::PreBonusAnimationSprite* preBonusAnimation() const { return preBonusAnimation_.get(); }
    bool shrinking() const { return shrinkAnimationInProgress_; }
    bool listensToFrames() const { return frameListener_; }

private:
    void onNodeEvent(platform::events::Event& e);
    void onPreBonusComplete(platform::events::Event& e);
    void onExplodeComplete(platform::events::Event& e);
    void onFrame(platform::events::Event& e);
    void clearBonusLooks();
    void birthEnd();
    void updateFrameListener();
    void removalDone();
    int colorIndex() const;

    Node* node_;  // never owns
    std::shared_ptr<platform::gpu::Sprite> jitterContainer_;
    std::shared_ptr<platform::gpu::Image> image_;
    NodeAnimationPtr selectedAnimation_, explodeAnimation_, electronAnimation_, starsAnimation_;
    std::shared_ptr<view::PreBonusAnimationSprite> preBonusAnimation_;
    std::shared_ptr<view::GlowRectangle> glowRectangle_;
    std::shared_ptr<view::GlowOutline> glowOutline_;
    int looksColor_ = -1;
    int looksKind_ = 0;
    bool looksCleared_ = false;
    int jitterDelayCount_ = 0;
    bool shrinkAnimationInProgress_ = false, grow_ = false;
    bool frameListener_ = false;
    platform::events::Listener nodeListener_, preBonusListener_, explodeListener_, frame_;
};

}  // namespace subApplications::vozizidOru::gameObjects
