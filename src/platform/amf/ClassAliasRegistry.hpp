#pragma once
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/base/Text.hpp"
#include "platform/reflect/Record.hpp"

namespace platform::amf {

// The AMF client's class-alias registry: remote class alias <-> record
// class, for the life of the process. A typed object of a registered alias
// decodes into a new record of its class, filled through its setters; a
// record is encoded under its class's alias (the first registered), or as
// an anonymous object when its class has none.
class ClassAliasRegistry {
public:
    static ClassAliasRegistry& instance();

    // Registering a pair again changes nothing; an alias given to another
    // class later names that class from then on.
    void registerClassAlias(std::string_view alias, const reflect::RecordDescriptor& cls);
    template <class T>
    void registerClassAlias(std::string_view alias) {
        registerClassAlias(alias, T::descriptor());
    }

    const reflect::RecordDescriptor* classFor(std::string_view alias) const;
    // The alias a record of this class is sent under; nullptr when none.
    const std::string* aliasFor(const reflect::RecordDescriptor& cls) const;

    size_t aliasCount() const { return byAlias_.size(); }
    size_t classCount() const;

    // Traces an alias without a class the first time it is met.
    void noteUnknownAlias(std::string_view alias);

    void resetForTests();

private:
    ClassAliasRegistry() = default;
    base::text::TextMap<const reflect::RecordDescriptor*> byAlias_;
    std::unordered_map<const reflect::RecordDescriptor*, std::string> byClass_;
    std::set<std::string, std::less<>> unknown_;
};

}  // namespace platform::amf
