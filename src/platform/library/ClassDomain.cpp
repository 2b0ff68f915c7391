/*
 * Resolves class names to definitions that can make instances, first from the class registry, then
 * from the loaded domains in the order they were added. The loaded domains are held weakly, so
 * being listed here does not keep a library alive.
 */
#include "platform/library/ClassDomain.hpp"

#include <algorithm>

#include "platform/reflect/ClassRegistry.hpp"

namespace platform::library {

const ProgramDomain& ProgramDomain::instance() {
    static const ProgramDomain domain;
    return domain;
}

ClassPtr ProgramDomain::getDefinition(std::string_view name) const {
    if (name.empty()) return nullptr;
    const reflect::ClassInfo* info = reflect::ClassRegistry::instance().find(name);
    if (!info) return nullptr;
    std::string qualified = info->qualifiedName;
    // The lambda keeps its own copy of the name and goes back to the registry for each instance.
    // Each lookup builds a new definition, so two results for one class differ as pointers.
    return std::make_shared<ClassDefinition>(qualified, ClassDefinition::Kind::Compiled, [qualified]() -> base::Value {
        auto object = reflect::ClassRegistry::instance().create(qualified);
        return object ? base::Value(object) : base::Value(nullptr);
    });
}

ApplicationDomain& ApplicationDomain::instance() {
    static ApplicationDomain domain;
    return domain;
}

ClassPtr ApplicationDomain::getDefinition(std::string_view name) const {
    if (auto compiled = ProgramDomain::instance().getDefinition(name)) return compiled;
    for (auto& weak : loaded_)
        if (auto domain = weak.lock())
            if (auto found = domain->getDefinition(name)) return found;
    return nullptr;
}

void ApplicationDomain::add(const std::shared_ptr<ClassDomain>& domain) {
    if (!domain) return;
    std::erase_if(loaded_, [](const std::weak_ptr<ClassDomain>& w) { return w.expired(); });
    loaded_.push_back(domain);
}

void ApplicationDomain::remove(const ClassDomain* domain) {
    std::erase_if(loaded_, [domain](const std::weak_ptr<ClassDomain>& w) {
        // Expired entries are dropped along the way, as they can no longer match.
        auto d = w.lock();
        return !d || d.get() == domain;
    });
}

void ApplicationDomain::resetForTests() { loaded_.clear(); }

}  // namespace platform::library
