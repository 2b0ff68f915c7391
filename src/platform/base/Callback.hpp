#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace platform::base {

namespace detail {
inline uint64_t nextCallbackId() {
    static std::atomic<uint64_t> counter{0};
    return ++counter;
}
}  // namespace detail

// A callable with an identity, so that "the same listener" can be added,
// found and removed again:
//  - Callback::bind(obj, &T::method) made twice compares equal;
//  - a lambda (or any other callable) gets an identity of its own, shared by
//    its copies;
//  - a member binding through a weak owner does nothing once the owner is gone.
template <class Sig>
class Callback;

template <class R, class... A>
class Callback<R(A...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Callback> &&
                                                std::is_invocable_r_v<R, F&, A...>>>
    Callback(F f) : fn_(std::move(f)), lambdaId_(detail::nextCallbackId()) {}

    template <class T>
    static Callback bind(T* obj, R (T::*m)(A...)) {
        Callback c;
        c.fn_ = [obj, m](A... a) -> R { return (obj->*m)(std::forward<A>(a)...); };
        c.setMember(obj, m);
        return c;
    }
    template <class T>
    static Callback bind(const T* obj, R (T::*m)(A...) const) {
        Callback c;
        c.fn_ = [obj, m](A... a) -> R { return (obj->*m)(std::forward<A>(a)...); };
        c.setMember(obj, m);
        return c;
    }
    // Held through a weak owner: a call after the owner is gone does nothing.
    template <class T>
    static Callback bindWeak(const std::shared_ptr<T>& owner, R (T::*m)(A...)) {
        Callback c;
        std::weak_ptr<T> w = owner;
        c.fn_ = [w, m](A... a) -> R {
            if (auto s = w.lock()) return ((*s).*m)(std::forward<A>(a)...);
            if constexpr (!std::is_void_v<R>) return R{};
        };
        c.setMember(owner.get(), m);
        return c;
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }

    R operator()(A... a) const {
        if (!fn_) {
            if constexpr (std::is_void_v<R>) return;
            else return R{};
        }
        return fn_(std::forward<A>(a)...);
    }

    bool operator==(const Callback& o) const {
        if (!fn_ || !o.fn_) return !fn_ && !o.fn_;
        if (lambdaId_ || o.lambdaId_) return lambdaId_ == o.lambdaId_;
        return obj_ == o.obj_ && member_ == o.member_;
    }
    bool operator!=(const Callback& o) const { return !(*this == o); }

    // A hash consistent with ==.
    size_t hash() const {
        if (lambdaId_) return std::hash<uint64_t>()(lambdaId_);
        size_t h = std::hash<const void*>()(obj_);
        for (unsigned char b : member_) h = h * 131 + b;
        return h;
    }

private:
    template <class T, class M>
    void setMember(const T* obj, M m) {
        static_assert(sizeof(M) <= 16, "member pointer too large");
        obj_ = static_cast<const void*>(obj);
        member_.fill(0);
        std::memcpy(member_.data(), &m, sizeof(M));
    }

    std::function<R(A...)> fn_;
    uint64_t lambdaId_ = 0;
    const void* obj_ = nullptr;
    std::array<unsigned char, 16> member_{};
};

}  // namespace platform::base
