#pragma once
#include <memory>
#include <string>
#include <type_traits>

namespace platform::base {

// The identity of a class in fast conversions (Object::castTo).
template <class T>
struct ClassKey {
    static constexpr char id = 0;
};
template <class T>
constexpr const void* classKey() noexcept {
    return &ClassKey<T>::id;
}

// Root of every reflected, shareable object of the runtime (display objects,
// event dispatchers, records). Held by shared_ptr; back references use raw
// pointers or weak_ptr and never own.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // "package.path::ClassName"; classes override where they have a name.
    virtual std::string qualifiedClassName() const { return "Object"; }

    // This object as the class or interface of key; nullptr when the class
    // does not say. Classes with many virtual bases (records) answer here
    // so that conversions need no run-time type search.
    virtual void* castTo(const void* key) noexcept { return key == classKey<Object>() ? this : nullptr; }
    // True when castTo answers for every class this object is one of.
    virtual bool castToIsComplete() const noexcept { return false; }

    template <class T>
    std::shared_ptr<T> sharedAs();
    template <class T>
    std::weak_ptr<T> weakAs() {
        return sharedAs<T>();
    }
};

using ObjectPtr = std::shared_ptr<Object>;

// o as a T, or nullptr: through castTo where the class answers, else
// through the run-time type information.
template <class T>
T* objectCast(Object* o) noexcept {
    if (!o) return nullptr;
    if (void* p = o->castTo(classKey<std::remove_cv_t<T>>())) return static_cast<T*>(p);
    if (o->castToIsComplete()) return nullptr;
    return dynamic_cast<T*>(o);
}
template <class T>
const T* objectCast(const Object* o) noexcept {
    return objectCast<const T>(const_cast<Object*>(o));
}
// From a pointer to Object or to any class or interface on it.
template <class T, class U>
std::shared_ptr<T> objectPointerCast(const std::shared_ptr<U>& o) noexcept {
    T* p = objectCast<T>(static_cast<Object*>(o.get()));
    return p ? std::shared_ptr<T>(o, p) : nullptr;
}
template <class T>
std::shared_ptr<T> objectPointerCast(std::shared_ptr<Object>&& o) noexcept {
    T* p = objectCast<T>(o.get());
    return p ? std::shared_ptr<T>(std::move(o), p) : nullptr;
}

template <class T>
std::shared_ptr<T> Object::sharedAs() {
    return objectPointerCast<T>(shared_from_this());
}

// "a.b.c::Name" -> "Name"; a name without "::" is returned whole.
std::string unqualifiedName(const std::string& qualified);
// "a.b.c::Name" -> "a.b.c"; empty when there is no "::".
std::string packageOf(const std::string& qualified);

}  // namespace platform::base
