#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/Juggler.hpp"

namespace platform::anim {

// What one tween of the facade is given: end values, delay, easing name and
// callbacks.
struct TweenVars {
    std::vector<std::pair<std::string, double>> properties;
    double delay = 0;
    std::string ease = "linear";
    std::function<void()> onStart, onUpdate, onComplete;
};

// The tweening library's face: tweens and delayed calls by target on the
// process's animation clock.
class Tweening {
public:
    static TweenPtr to(const std::shared_ptr<base::Object>& target, double duration, const TweenVars& vars);
    static void killTweensOf(const base::Object* target);
    static bool isTweening(const base::Object* target);
    // Answers an id (never 0) for killDelayedCall.
    static uint64_t delayedCall(double delay, std::function<void()> call);
    static void killDelayedCall(uint64_t id);
};

}  // namespace platform::anim
