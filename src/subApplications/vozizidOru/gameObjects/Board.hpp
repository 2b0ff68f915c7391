#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Juggler.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "subApplications/vozizidOru/enum/Constants.hpp"
#include "subApplications/vozizidOru/gameObjects/IBoard.hpp"
#include "subApplications/vozizidOru/gameObjects/Node.hpp"
#include "subApplications/vozizidOru/gameStates/Level.hpp"
#include "subApplications/vozizidOru/utils/RandomStream.hpp"

namespace subApplications::vozizidOru {
namespace enum_ {
class StatusObject;
}
namespace controllers {
class NodeController;
}
}  // namespace subApplications::vozizidOru

namespace subApplications::vozizidOru::gameObjects {

// The 8 × 8 board of atom cells: cells and links, the fill of a level, the
// player's taps and swipes (handed in by the board's view as touchBegan /
// touchMoved), the selection and the two highlight frames, and the turn
// engine it owns. It runs without a screen: what the scene should show or
// play goes out as FeedbackEvents on the board ("PLAY_SOUND",
// "SHOW_HIGHLIGHT", "HIDE_HIGHLIGHT", and the engine's "SHOW_BANNER",
// "INVALID_MOVE"), and every timed step runs on the board's animation clock
// (anim::defaultJuggler() unless setJuggler gives another).
class Board : public platform::events::EventDispatcher, public IBoard {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.subApplications.vozizidOru.gameObjects::Board";

    // random: the game stream (fill, refill colours and kinds, bonus
    // actions, unstable picks); a stream seeded from the system when null.
    explicit Board(enum_::StatusObject* statusObject, utils::RandomStreamPtr random = nullptr);
    ~Board() override;
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    // Fills the board for a level: status object's setLevel and reset, a
    // colour per cell without ready-made lines, every kind NONE, deselect.
    void createLevel(const gameStates::LevelPtr& level);
    // A colour of the level, never currentColorId when it is in the list.
    void setNodeRandomColor(Node* node, const std::string& currentColorId = "");
    void setNodeRandomColorIndex(Node* node, int currentColorIndex = -1) override;

    // Touch input on or off.
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }

    // Touch input, as the board's view reads it from the first touch of
    // each touch event. touched: the atom under the touch (the touched
    // object or its nearest ancestor that is an atom), or null.
    void touchBegan(Node* touched);
    // The touch's movement since the previous touch event, in board units.
    void touchMoved(double dx, double dy);

    static int getRowIndex(int index) { return index / 8; }
    static int getColumnIndex(int index) { return index % 8; }
    static int getIndex(int column, int row) {
        return (column < 0 || column > 7 || row < 0 || row > 7) ? -1 : column + 8 * row;
    }
    Node* getNodeAt(int column, int row) const override;
    // The cell nearest to a point in board units, or null off the board.
    Node* getNodeUnderMouse(double x, double y) const;

    const std::vector<std::shared_ptr<Node>>& nods() const override { return nods_; }
    Node* node(int index) const override { return nods_[static_cast<size_t>(index)].get(); }
    const gameStates::LevelPtr& level() const override { return level_; }
    controllers::NodeController* nodeController() const { return nodeController_.get(); }
    std::shared_ptr<controllers::NodeController> nodeControllerPtr() const { return nodeController_; }
    enum_::StatusObject* statusObject() const override { return statusObject_; }

    int rows() const override { return enum_::Constants::ROWS_NUM; }
    int columns() const override { return enum_::Constants::COLUMNS_NUM; }
    int total() const override { return enum_::Constants::ROWS_NUM * enum_::Constants::COLUMNS_NUM; }

    Node* selectedNode() const { return selected_; }
    // The cell index a highlight frame marks, -1 while hidden.
    int highlightCell(int which) const { return which == 1 ? highlight1_ : highlight2_; }

    // The scene runs on a device (a bonus blast then sweeps less).
    void setOnDevice(bool onDevice) { onDevice_ = onDevice; }
    bool onDevice() const override { return onDevice_; }
    // How many frames an atom's explosion lasts when no view plays it (the
    // scene gives its clip's length).
    void setExplodeFrames(int frames) { explodeFrames_ = frames; }
    int explodeFrames() const override { return explodeFrames_; }

    utils::RandomStream& random() override { return *random_; }
    const utils::RandomStreamPtr& randomPtr() const { return random_; }
    platform::anim::Juggler& juggler() const override { return *juggler_; }
    void setJuggler(platform::anim::Juggler* juggler);

    void playSound(const char* id) override;
    void showBanner(const std::string& text, double animationTime = 0.5, double displayTime = 0.5) override;
    void feedback(const char* type) override;

    void cleanup();

private:
    void createCells();
    void selectNode(Node* node);
    void deselect();
    void showHighlight(int which, Node* at);
    void hideHighlight(int which);
    void hideHighlights(platform::events::Event&);

    bool onDevice_ = false;
    int explodeFrames_ = Node::EXPLODE_FRAMES;
    enum_::StatusObject* statusObject_;
    utils::RandomStreamPtr random_;
    platform::anim::Juggler* juggler_;
    gameStates::LevelPtr level_;
    std::shared_ptr<controllers::NodeController> nodeController_;
    std::vector<std::shared_ptr<Node>> nods_;
    Node* selected_ = nullptr;
    Node* selectedBeforeTouch_ = nullptr;
    int highlight1_ = -1, highlight2_ = -1;
    bool enabled_ = false;
    int swipeDone_ = 0;
    double swipeX_ = 0, swipeY_ = 0;
};

}  // namespace subApplications::vozizidOru::gameObjects
