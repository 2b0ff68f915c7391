/*
 * Keeps classes and service accessors in two maps keyed by the dotted form of their names, so both
 * spellings find the same entry. Registration fills the maps until the registry is sealed;
 * lookups, creation and type tests then read them.
 */
#include "platform/reflect/ClassRegistry.hpp"

#include "platform/base/Trace.hpp"

namespace platform::reflect {

ClassRegistry& ClassRegistry::instance() {
    static ClassRegistry r;
    return r;
}

std::string ClassRegistry::lookupName(std::string_view qualified) {
    std::string s(qualified);
    auto p = s.rfind("::");
    // Only the last "::" is replaced; a name without one passes through unchanged.
    if (p != std::string::npos) s.replace(p, 2, ".");
    return s;
}

bool ClassRegistry::registerClass(ClassInfo info) {
    if (sealed_) {
        base::trace("[ClassRegistry] refused class " + info.qualifiedName + ": the registry is sealed");
        return false;
    }
    // The key is taken before info is moved from, as the move may empty its name.
    std::string key = lookupName(info.qualifiedName);
    classes_[key] = std::move(info);
    return true;
}

bool ClassRegistry::registerAccessor(AccessorInfo info) {
    if (sealed_) {
        base::trace("[ClassRegistry] refused accessor " + info.qualifiedName + ": the registry is sealed");
        return false;
    }
    std::string key = lookupName(info.qualifiedName);
    accessors_[key] = std::move(info);
    return true;
}

// The pointer refers to the map's own entry: adding other classes leaves it valid, resetForTests()
// does not.
const ClassInfo* ClassRegistry::find(std::string_view name) const {
    auto it = classes_.find(lookupName(name));
    return it == classes_.end() ? nullptr : &it->second;
}

const AccessorInfo* ClassRegistry::findAccessor(std::string_view name) const {
    auto it = accessors_.find(lookupName(name));
    return it == accessors_.end() ? nullptr : &it->second;
}

// Null means either an unknown name or a class registered without a factory.
std::shared_ptr<base::Object> ClassRegistry::create(std::string_view name) const {
    const ClassInfo* c = find(name);
    if (!c || !c->factory) return nullptr;
    return c->factory();
}

// Compares dotted forms throughout. The ancestors list must be complete, since the ancestors of an
// ancestor are not followed.
bool ClassRegistry::isOfType(std::string_view className, std::string_view typeName) const {
    const ClassInfo* c = find(className);
    std::string want = lookupName(typeName);
    // An unregistered class matches only its own name.
    if (!c) return lookupName(className) == want;
    if (lookupName(c->qualifiedName) == want) return true;
    for (const auto& a : c->ancestors) {
        if (lookupName(a) == want) return true;
    }
    for (const auto& i : c->interfaces) {
        if (lookupName(i) == want) return true;
    }
    // Ancestors registered themselves may list further interfaces.
    for (const auto& a : c->ancestors) {
        const ClassInfo* ac = find(a);
        // An ancestor need not be registered; it then adds no interfaces.
        if (!ac) continue;
        for (const auto& i : ac->interfaces)
            if (lookupName(i) == want) return true;
    }
    return false;
}

void ClassRegistry::resetForTests() {
    classes_.clear();
    accessors_.clear();
    sealed_ = false;
}

}  // namespace platform::reflect
