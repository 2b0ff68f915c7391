#pragma once
#include <string>

#include "platform/gpu/Mesh.hpp"
#include "subApplications/vozizidOru/characterBaseObjects/ChildSprite.hpp"

namespace subApplications::vozizidOru::gameObjects {

// A named animation laid over an atom: a clip of textures ("over",
// "eliminate", "explode") or a tree of a built-in sprite description
// ("electron", "rotatingShimmer"). Pooled by name.
class NodeAnimation {
public:
    static std::shared_ptr<NodeAnimation> getNodeAnimation(const std::string& name);
    static void returnNodeAnimationToPool(const std::shared_ptr<NodeAnimation>& animation);
    static void cleanupPool();
    static size_t poolSize();

    explicit NodeAnimation(const std::string& name);
    // tint -1: none. A clip is rewound, put on the animation clock and played.
    void playAnimation(platform::display::DisplayObjectContainer& container, int64_t tintColor = -1,
                       const platform::events::Listener& handler = nullptr);
    void stopAnimation(platform::display::DisplayObjectContainer& container,
                       const platform::events::Listener& handler = nullptr);
    // Advances a tree one keyframe (clips advance on the clock).
    void onEnterFrame();
    const platform::display::DisplayObjectPtr& displayObject() const { return displayObject_; }
    const std::string& name() const { return name_; }
    // Frames of a clip (0 for a tree or a clip without textures).
    int numFrames() const;
    void destroy() {}

private:
    std::string name_;
    platform::display::DisplayObjectPtr displayObject_;
};
using NodeAnimationPtr = std::shared_ptr<NodeAnimation>;

}  // namespace subApplications::vozizidOru::gameObjects
