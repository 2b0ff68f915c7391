#pragma once
#include <memory>
#include <string>

namespace platform::base {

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

    template <class T>
    std::shared_ptr<T> sharedAs() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }
    template <class T>
    std::weak_ptr<T> weakAs() {
        return sharedAs<T>();
    }
};

using ObjectPtr = std::shared_ptr<Object>;

// "a.b.c::Name" -> "Name"; a name without "::" is returned whole.
std::string unqualifiedName(const std::string& qualified);
// "a.b.c::Name" -> "a.b.c"; empty when there is no "::".
std::string packageOf(const std::string& qualified);

}  // namespace platform::base
