/*
 * Looks up classes by name in a given domain or in the program's own, and makes instances of them.
 * The other two methods build on getClass, so an absent or empty name ends as false or null in
 * each.
 */
#include "services/assetLoaderService/ModuleInstanceCreator.hpp"

namespace services::assetLoaderService {

namespace lib = platform::library;

lib::ClassPtr ModuleInstanceCreator::getClass(const std::optional<std::string>& name, const lib::ClassDomain* domain) {
    if (!name || name->empty()) return nullptr;
    // Both branches yield a reference to the base type, so the lookup runs on the domain itself
    // and not on a copy.
    return (domain ? *domain : static_cast<const lib::ClassDomain&>(lib::ProgramDomain::instance()))
        .getDefinition(*name);
}

bool ModuleInstanceCreator::hasClassDefinition(const std::optional<std::string>& name, const lib::ClassDomain* domain) {
    return getClass(name, domain) != nullptr;
}

platform::base::Value ModuleInstanceCreator::getClassInstance(const std::optional<std::string>& name,
                                                              const lib::ClassDomain* domain) {
    auto c = getClass(name, domain);
    if (!c) return nullptr;
    platform::base::Value v = c->newInstance();
    // An undefined result is turned into null, so callers need to test for one empty value.
    return v.isUndefined() ? platform::base::Value(nullptr) : v;
}

}  // namespace services::assetLoaderService
