/*
 * Forwards tweens and delayed calls to the default juggler, so they move only when that clock
 * advances. Killing one drops it without running its callbacks.
 */
#include "platform/anim/Tweening.hpp"

namespace platform::anim {

TweenPtr Tweening::to(const std::shared_ptr<base::Object>& target, double duration, const TweenVars& vars) {
    if (!target) return nullptr;
    auto t = std::make_shared<Tween>(target, duration, vars.ease);
    for (auto& [k, v] : vars.properties) t->animate(k, v);
    // Puts the tween's time below zero, so onStart waits for the delay too.
    t->setDelay(vars.delay);
    t->onStart = vars.onStart;
    t->onUpdate = vars.onUpdate;
    t->onComplete = vars.onComplete;
    // The juggler's reference keeps the tween running if the caller drops the result.
    defaultJuggler().add(t);
    return t;
}

void Tweening::killTweensOf(const base::Object* target) { defaultJuggler().removeTweens(target); }

bool Tweening::isTweening(const base::Object* target) { return defaultJuggler().containsTweens(target); }

uint64_t Tweening::delayedCall(double delay, std::function<void()> call) {
    return defaultJuggler().delayCall(std::move(call), delay);
}

void Tweening::killDelayedCall(uint64_t id) { defaultJuggler().removeByID(id); }

}  // namespace platform::anim
