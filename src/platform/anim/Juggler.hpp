#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Transitions.hpp"
#include "platform/base/Object.hpp"

namespace platform::anim {

// Anything moved on by the animation clock.
class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    virtual void advanceTime(double seconds) = 0;
    // Once true, the juggler drops the object.
    virtual bool isComplete() const { return false; }
};
using AnimatablePtr = std::shared_ptr<IAnimatable>;

// Calls a function after a delay (and again, repeatCount times; 0 = forever).
class DelayedCall : public IAnimatable {
public:
    DelayedCall(std::function<void()> call, double delay) { reset(std::move(call), delay); }
    void reset(std::function<void()> call, double delay);
    void advanceTime(double seconds) override;
    bool isComplete() const override { return done_; }
    void setRepeatCount(int n) { repeatCount_ = n; }
    double currentTime() const { return currentTime_; }
    double totalTime() const { return totalTime_; }

private:
    std::function<void()> call_;
    double currentTime_ = 0, totalTime_ = 0;
    int repeatCount_ = 1;
    bool done_ = false;
};

// Moves numeric properties of a target from their values at the start to
// end values over `time` seconds along an easing curve. The target is held
// weakly: once it is gone the tween completes without calling back.
class Tween : public IAnimatable {
public:
    using Getter = std::function<double()>;
    using Setter = std::function<void(double)>;

    Tween(std::shared_ptr<base::Object> target, double time, const std::string& transition = "linear");
    // Reuse: a new target, time and curve; properties and callbacks cleared.
    Tween& reset(std::shared_ptr<base::Object> target, double time, const std::string& transition = "linear");

    // A display property ("x", "y", "scaleX", "scaleY", "scale", "rotation"
    // (degrees), "rotationRadians", "alpha", "pivotX", "pivotY", "skewX",
    // "skewY", "width", "height"), or any number property of a reflectable
    // target.
    Tween& animate(const std::string& property, double endValue);
    // A property read and written through functions.
    Tween& animate(const std::string& property, double endValue, Getter get, Setter set);
    Tween& moveTo(double x, double y) { return animate("x", x).animate("y", y); }
    Tween& scaleTo(double s) { return animate("scaleX", s).animate("scaleY", s); }
    Tween& fadeTo(double a) { return animate("alpha", a); }

    void advanceTime(double seconds) override;
    bool isComplete() const override;

    std::function<void()> onStart, onUpdate, onComplete, onRepeat;
    double delay() const { return delay_; }
    void setDelay(double d);
    int repeatCount = 1;  // 0: forever
    bool reverse = false;
    void setTransition(const std::string& name);
    void setTransitionFunc(Transition t) { transition_ = std::move(t); }

    base::Object* target() const { return targetPtr_; }
    bool targetAlive() const { return !target_.expired(); }
    double totalTime() const { return totalTime_; }
    double currentTime() const { return currentTime_; }
    double progress() const;
    double endValue(const std::string& property) const;

private:
    struct Prop {
        std::string name;
        double start = 0, end = 0;
        Getter get;
        Setter set;
    };
    bool bind(Prop& p);
    std::weak_ptr<base::Object> target_;
    base::Object* targetPtr_ = nullptr;
    std::vector<Prop> props_;
    Transition transition_;
    double totalTime_ = 0, currentTime_ = 0, delay_ = 0;
    bool started_ = false, done_ = false;
};
using TweenPtr = std::shared_ptr<Tween>;

// The animation clock: moves every object added to it on each advance.
// Objects added during an advance start in the next one; removed ones stop
// at once.
class Juggler : public IAnimatable {
public:
    // Answers an id (never 0) for removeByID.
    uint64_t add(const AnimatablePtr& object);
    void remove(const IAnimatable* object);
    bool contains(const IAnimatable* object) const;
    // Removing a fired, removed or unknown id does nothing.
    void removeByID(uint64_t id);
    bool containsID(uint64_t id) const;
    void removeTweens(const base::Object* target);
    bool containsTweens(const base::Object* target) const;
    void purge();

    uint64_t delayCall(std::function<void()> call, double delay);
    // A tween of the target's display properties, given as name/value pairs.
    uint64_t tween(std::shared_ptr<base::Object> target, double time,
                   const std::vector<std::pair<std::string, double>>& properties,
                   const std::string& transition = "linear", std::function<void()> onComplete = {});

    void advanceTime(double seconds) override;
    double elapsedTime() const { return elapsed_; }
    double timeScale = 1.0;
    size_t size() const;

private:
    struct Entry {
        AnimatablePtr object;  // null once removed
        uint64_t id;
    };
    std::vector<Entry> objects_;
    uint64_t nextId_ = 0;
    double elapsed_ = 0;
};

// The process's animation clock, advanced once per frame after enter-frame.
Juggler& defaultJuggler();

// Installs the clock's frame hook on the event loop for its life.
class AnimationDriver {
public:
    AnimationDriver();
    ~AnimationDriver();
    AnimationDriver(const AnimationDriver&) = delete;
    AnimationDriver& operator=(const AnimationDriver&) = delete;

private:
    uint64_t hook_;
};

}  // namespace platform::anim
