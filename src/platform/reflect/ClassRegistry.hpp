#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Object.hpp"

namespace platform::reflect {

using Factory = std::function<std::shared_ptr<base::Object>()>;

// What the registry knows of one class.
struct ClassInfo {
    std::string qualifiedName;             // "com.pomarly.pkg::Class"
    Factory factory;                       // makes an instance without arguments; may be empty
    std::vector<std::string> ancestors;    // qualified names, nearest first
    std::vector<std::string> interfaces;   // qualified names
};

// One static slot of a package's service accessor.
struct AccessorSlot {
    std::string name;      // "DEVICE_DATA_SERVICE"
    std::string typeName;  // qualified type name, or "*" when untyped
    // Writes the slot (non-owning); empty for untyped slots.
    std::function<void(base::Object*)> assign;
};

struct AccessorInfo {
    std::string qualifiedName;  // "com.pomarly.pkg::ServiceUtilityAccessor"
    std::vector<AccessorSlot> slots;  // declaration order
};

// Classes known to the program, registered explicitly per package at
// start-up. Once sealed, nothing can be added or replaced.
class ClassRegistry {
public:
    static ClassRegistry& instance();

    // False (and a trace) when sealed or when the name is taken by another
    // registration; registering the same name again before sealing replaces.
    bool registerClass(ClassInfo info);
    bool registerAccessor(AccessorInfo info);

    // Accepts "com.pomarly.pkg::Class" and "com.pomarly.pkg.Class".
    const ClassInfo* find(std::string_view name) const;
    const AccessorInfo* findAccessor(std::string_view name) const;
    std::shared_ptr<base::Object> create(std::string_view name) const;

    // The class is typeName, derives from it or implements it.
    bool isOfType(std::string_view className, std::string_view typeName) const;

    void seal() { sealed_ = true; }
    bool sealed() const { return sealed_; }
    void resetForTests();

    // "a.b::C" -> "a.b.C"
    static std::string lookupName(std::string_view qualified);

private:
    ClassRegistry() = default;
    std::map<std::string, ClassInfo, std::less<>> classes_;
    std::map<std::string, AccessorInfo, std::less<>> accessors_;
    bool sealed_ = false;
};

// Helpers for declaring accessor slots.
template <class I, class T>
AccessorSlot slot(std::string name, T** target) {
    AccessorSlot s;
    s.name = std::move(name);
    s.typeName = I::QUALIFIED_NAME;
    s.assign = [target](base::Object* o) { *target = base::objectCast<T>(o); };
    return s;
}
inline AccessorSlot untypedSlot(std::string name) { return AccessorSlot{std::move(name), "*", nullptr}; }

// Registration of a concrete class T with a static QUALIFIED_NAME.
template <class T>
ClassInfo classInfo(std::vector<std::string> ancestors = {}, std::vector<std::string> interfaces = {}) {
    ClassInfo c;
    c.qualifiedName = T::QUALIFIED_NAME;
    c.factory = [] { return std::static_pointer_cast<base::Object>(std::make_shared<T>()); };
    c.ancestors = std::move(ancestors);
    c.interfaces = std::move(interfaces);
    return c;
}

}  // namespace platform::reflect
