/*
 * Keeps two maps in step: alias to class, and class to the one alias it is sent under. Several
 * aliases may name a class but byClass_ stores one, so registering has to repair that entry when
 * its alias moves away. Classes are known by descriptor address and not owned, so a descriptor has
 * to outlive its entry.
 */
#include "platform/amf/ClassAliasRegistry.hpp"

#include "platform/base/Trace.hpp"

namespace platform::amf {

ClassAliasRegistry& ClassAliasRegistry::instance() {
    static ClassAliasRegistry r;
    return r;
}

void ClassAliasRegistry::registerClassAlias(std::string_view alias, const reflect::RecordDescriptor& cls) {
    auto it = byAlias_.find(alias);
    if (it != byAlias_.end()) {
        if (it->second == &cls) return;
        // The alias moves to the new class; the old class keeps no alias
        // unless it has another one.
        const reflect::RecordDescriptor* old = it->second;
        // Set before the search below, which would otherwise find the moved alias still under the
        // old class. With "a" and then "b" registered for X, giving "a" to Y leaves X sent as "b".
        it->second = &cls;
        auto oc = byClass_.find(old);
        if (oc != byClass_.end() && oc->second == alias) {
            byClass_.erase(oc);
            for (const auto& [a, c] : byAlias_)
                if (c == old) {
                    byClass_.emplace(old, a);
                    break;
                }
        }
    } else {
        byAlias_.emplace(std::string(alias), &cls);
    }
    byClass_.emplace(&cls, std::string(alias));  // keeps the first alias of a class
}

const reflect::RecordDescriptor* ClassAliasRegistry::classFor(std::string_view alias) const {
    auto it = byAlias_.find(alias);
    return it == byAlias_.end() ? nullptr : it->second;
}

const std::string* ClassAliasRegistry::aliasFor(const reflect::RecordDescriptor& cls) const {
    auto it = byClass_.find(&cls);
    return it == byClass_.end() ? nullptr : &it->second;
}

// byClass_ holds exactly the classes that have an alias.
size_t ClassAliasRegistry::classCount() const { return byClass_.size(); }

void ClassAliasRegistry::noteUnknownAlias(std::string_view alias) {
    if (unknown_.find(alias) != unknown_.end()) return;
    unknown_.emplace(alias);
    base::trace("[AMF] no class is registered for the alias \"" + std::string(alias) +
                "\"; its objects are read as plain objects");
}

void ClassAliasRegistry::resetForTests() {
    byAlias_.clear();
    byClass_.clear();
    unknown_.clear();
}

}  // namespace platform::amf
