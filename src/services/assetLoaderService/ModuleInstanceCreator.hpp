#pragma once
#include <optional>
#include <string>

#include "platform/base/Value.hpp"
#include "platform/library/ClassDomain.hpp"

namespace services::assetLoaderService {

// Classes by fully qualified name. Without a domain: the classes compiled
// into the application (never a loaded library's).
class ModuleInstanceCreator {
public:
    static bool hasClassDefinition(const std::optional<std::string>& name,
                                   const platform::library::ClassDomain* domain = nullptr);
    static platform::library::ClassPtr getClass(const std::optional<std::string>& name,
                                                const platform::library::ClassDomain* domain = nullptr);
    // A new instance made without arguments, or null.
    static platform::base::Value getClassInstance(const std::optional<std::string>& name,
                                                  const platform::library::ClassDomain* domain = nullptr);
};

}  // namespace services::assetLoaderService
