/*
 * Moves delayed calls and tweens on by elapsed seconds. Once a frame the driver's hook passes the
 * frame time to the default juggler, which scales it and hands it to its entries; a tween turns it
 * into a ratio, bends that through its curve and writes the target's properties. Callbacks run in
 * the middle of this and may add, remove or reset objects, so removal only empties an entry and
 * the list is compacted when the advance ends.
 */
#include "platform/anim/Juggler.hpp"

#include <algorithm>
#include <cmath>

#include "platform/base/Trace.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/reflect/Reflectable.hpp"

namespace platform::anim {

void DelayedCall::reset(std::function<void()> call, double delay) {
    call_ = std::move(call);
    currentTime_ = 0;
    totalTime_ = std::max(0.0, delay);
    repeatCount_ = 1;
    done_ = false;
}

void DelayedCall::advanceTime(double seconds) {
    if (done_) return;
    currentTime_ += std::max(0.0, seconds);
    while (currentTime_ >= totalTime_ && !done_) {
        // The copy, and setting done_ before the call, let the function reset() this object: the
        // running function is not destroyed, and the new delay is not marked done afterwards.
        auto call = call_;
        if (repeatCount_ == 1) {
            done_ = true;
            currentTime_ = totalTime_;
        } else {
            if (repeatCount_ > 1) --repeatCount_;
            currentTime_ -= totalTime_;
        }
        if (call) call();
        // With no delay the time never falls below the total, so an endless repeat would hang
        // here; it fires once per advance instead.
        if (totalTime_ <= 0) break;
    }
}

Tween::Tween(std::shared_ptr<base::Object> target, double time, const std::string& transition) {
    reset(std::move(target), time, transition);
}

Tween& Tween::reset(std::shared_ptr<base::Object> target, double time, const std::string& transition) {
    target_ = target;
    targetPtr_ = target.get();
    props_.clear();
    totalTime_ = std::max(0.0, time);
    currentTime_ = 0;
    delay_ = 0;
    started_ = done_ = false;
    repeatCount = 1;
    reverse = false;
    onStart = onUpdate = onComplete = onRepeat = nullptr;
    setTransition(transition);
    return *this;
}

void Tween::setTransition(const std::string& name) { transition_ = Transitions::get(name); }

// A delay is time below zero. Taking the old delay out first allows a later change: at -0.5 with a
// delay of 0.5, setting 2 gives -0.5 + 0.5 - 2 = -2.
void Tween::setDelay(double d) {
    currentTime_ = currentTime_ + delay_ - d;
    delay_ = d;
}

Tween& Tween::animate(const std::string& property, double endValue) {
    Prop p;
    p.name = property;
    p.end = endValue;
    props_.push_back(std::move(p));
    return *this;
}

Tween& Tween::animate(const std::string& property, double endValue, Getter get, Setter set) {
    props_.push_back(Prop{property, 0, endValue, std::move(get), std::move(set)});
    return *this;
}

double Tween::endValue(const std::string& property) const {
    for (auto& p : props_)
        if (p.name == property) return p.end;
    return std::nan("");
}

// Finds accessors in order: the caller's own pair, a display property, then a reflected one. A
// name that none of them serves gets no setter, and the tween runs on without it.
bool Tween::bind(Prop& p) {
    if (p.get && p.set) return true;
    auto* d = dynamic_cast<display::DisplayObject*>(targetPtr_);
    if (d) {
        using D = display::DisplayObject;
        struct Acc {
            const char* name;
            double (D::*get)() const;
            void (D::*set)(double);
        };
        static const Acc table[] = {
            {"x", &D::x, &D::setX},
            {"y", &D::y, &D::setY},
            {"scaleX", &D::scaleX, &D::setScaleX},
            {"scaleY", &D::scaleY, &D::setScaleY},
            {"scale", &D::scaleX, &D::setScale},
            {"rotation", &D::rotation, &D::setRotation},
            {"rotationRadians", &D::rotationRadians, &D::setRotationRadians},
            {"alpha", &D::alpha, &D::setAlpha},
            {"pivotX", &D::pivotX, &D::setPivotX},
            {"pivotY", &D::pivotY, &D::setPivotY},
            {"skewX", &D::skewX, &D::setSkewX},
            {"skewY", &D::skewY, &D::setSkewY},
        };
        for (auto& a : table)
            if (p.name == a.name) {
                // The raw pointer is enough, because these functions run only inside advanceTime,
                // which holds a strong reference to the target for the whole step.
                p.get = [d, g = a.get] { return (d->*g)(); };
                p.set = [d, s = a.set](double v) { (d->*s)(v); };
                return true;
            }
        if (p.name == "width" || p.name == "height") {
            bool w = p.name == "width";
            p.get = [d, w] { return w ? d->width() : d->height(); };
            p.set = [d, w](double v) { w ? d->setWidth(v) : d->setHeight(v); };
            return true;
        }
    }
    if (auto* r = dynamic_cast<reflect::Reflectable*>(targetPtr_)) {
        std::string name = p.name;
        p.get = [r, name] { return r->getProperty(name).toNumber(); };
        p.set = [r, name](double v) { r->setProperty(name, base::Value(v)); };
        return true;
    }
    base::trace("[Tween] no number property \"" + p.name + "\" on the target");
    return false;
}

double Tween::progress() const {
    if (currentTime_ <= 0) return 0;
    return totalTime_ > 0 ? std::min(1.0, currentTime_ / totalTime_) : 1.0;
}

bool Tween::isComplete() const { return done_; }

void Tween::advanceTime(double seconds) {
    if (done_) return;
    auto keep = target_.lock();
    if (!keep) {
        done_ = true;
        return;
    }
    if (seconds <= 0 && totalTime_ > 0) return;
    double previous = currentTime_;
    currentTime_ += std::max(0.0, seconds);
    if (currentTime_ < 0 || (currentTime_ == 0 && totalTime_ > 0)) return;
    // Makes the last step land on ratio 1. The excess is dropped, even when repeating: at 0.9 of 1
    // second, a step of 0.3 ends the pass and the next one begins at 0.
    if (currentTime_ > totalTime_) currentTime_ = totalTime_;
    // Start values are read here and not in animate(), so changes made to the target during the
    // delay count. Later passes do not read them again.
    if (!started_ && previous <= 0 && currentTime_ >= 0) {
        started_ = true;
        for (auto& p : props_)
            if (bind(p)) p.start = p.get();
        if (onStart) onStart();
    }
    double ratio = totalTime_ > 0 ? currentTime_ / totalTime_ : 1.0;
    double t = transition_ ? transition_(ratio) : ratio;
    for (auto& p : props_)
        if (p.set) p.set(p.start + (p.end - p.start) * t);
    if (onUpdate) onUpdate();
    if (currentTime_ >= totalTime_) {
        if (repeatCount == 0 || repeatCount > 1) {
            if (repeatCount > 0) --repeatCount;
            // Swapping makes the passes alternate, 0 to 100 and then 100 to 0; endValue() follows
            // the swap.
            if (reverse)
                for (auto& p : props_) std::swap(p.start, p.end);
            currentTime_ = 0;
            if (onRepeat) onRepeat();
            // The next pass starts from the values reached.
            started_ = true;
        } else {
            // Set before the callback, which is copied, so that onComplete may reset() this tween
            // for another run; the juggler then finds it unfinished and keeps it.
            done_ = true;
            auto cb = onComplete;
            if (cb) cb();
        }
    }
}

// An object already held gives back its existing id. Null gives 0, and so does the juggler itself,
// which would otherwise advance itself without end.
uint64_t Juggler::add(const AnimatablePtr& object) {
    if (!object || object.get() == this) return 0;
    for (auto& e : objects_)
        if (e.object == object) return e.id;
    objects_.push_back({object, ++nextId_});
    return nextId_;
}

void Juggler::remove(const IAnimatable* object) {
    // Emptied and not erased, because an advance may be walking the list by index.
    for (auto& e : objects_)
        if (e.object.get() == object) e.object.reset();
}

bool Juggler::contains(const IAnimatable* object) const {
    return std::any_of(objects_.begin(), objects_.end(), [&](const Entry& e) { return e.object.get() == object; });
}

void Juggler::removeByID(uint64_t id) {
    if (id == 0) return;
    for (auto& e : objects_)
        if (e.id == id) e.object.reset();
}

bool Juggler::containsID(uint64_t id) const {
    return id != 0 && std::any_of(objects_.begin(), objects_.end(),
                                  [&](const Entry& e) { return e.id == id && e.object; });
}

void Juggler::removeTweens(const base::Object* target) {
    // Null would match tweens made without a target. Removed tweens do not run onComplete.
    if (!target) return;
    for (auto& e : objects_)
        if (auto* t = dynamic_cast<Tween*>(e.object.get()); t && t->target() == target) e.object.reset();
}

bool Juggler::containsTweens(const base::Object* target) const {
    for (auto& e : objects_)
        if (auto* t = dynamic_cast<Tween*>(e.object.get()); t && t->target() == target) return true;
    return false;
}

void Juggler::purge() {
    for (auto& e : objects_) e.object.reset();
}

uint64_t Juggler::delayCall(std::function<void()> call, double delay) {
    return add(std::make_shared<DelayedCall>(std::move(call), delay));
}

uint64_t Juggler::tween(std::shared_ptr<base::Object> target, double time,
                        const std::vector<std::pair<std::string, double>>& properties, const std::string& transition,
                        std::function<void()> onComplete) {
    auto t = std::make_shared<Tween>(std::move(target), time, transition);
    for (auto& [k, v] : properties) t->animate(k, v);
    t->onComplete = std::move(onComplete);
    return add(t);
}

void Juggler::advanceTime(double seconds) {
    seconds *= timeScale;
    elapsed_ += seconds;
    size_t count = objects_.size();  // later additions wait for the next advance
    for (size_t i = 0; i < count && i < objects_.size(); ++i) {
        // An own reference, because the object's callbacks may remove it or make the list
        // reallocate while it runs.
        AnimatablePtr o = objects_[i].object;
        if (!o) continue;
        o->advanceTime(seconds);
        // The slot is checked again, since a callback that advances this juggler can compact the
        // list.
        if (o->isComplete() && i < objects_.size() && objects_[i].object == o) objects_[i].object.reset();
    }
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const Entry& e) { return !e.object; }),
                   objects_.end());
}

size_t Juggler::size() const {
    return size_t(std::count_if(objects_.begin(), objects_.end(), [](const Entry& e) { return e.object != nullptr; }));
}

Juggler& defaultJuggler() {
    static Juggler j;
    return j;
}

// The hook runs the default juggler until the driver is destroyed.
AnimationDriver::AnimationDriver() {
    hook_ = loop::EventLoop::instance().addFrameHook(loop::FramePhase::Animation, [] {
        defaultJuggler().advanceTime(loop::EventLoop::instance().lastFrameSeconds());
    });
}

AnimationDriver::~AnimationDriver() { loop::EventLoop::instance().removeFrameHook(hook_); }

}  // namespace platform::anim
