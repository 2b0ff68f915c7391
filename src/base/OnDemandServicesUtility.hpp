#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/interfaces/ICore.hpp"
#include "platform/reflect/ClassRegistry.hpp"

namespace base {

// Reflects the service accessor of a content object's package and fills its
// static slots from the core.
class OnDemandServicesUtility {
public:
    static constexpr const char* CLASS_NAME = "ServiceUtilityAccessor";

    // The content names of the accessor's typed slots, or nullopt when the
    // package has no accessor.
    std::optional<std::vector<std::string>> getDependencies(const core::interfaces::IBase* base,
                                                            const std::string& apiName);
    void setStaticReferencesInHelperClass(core::interfaces::ICore* core, const std::string& apiName);
    const std::vector<std::string>& getContentNames() const { return contentNames_; }
    void cleanup();

private:
    const platform::reflect::AccessorInfo* accessor_ = nullptr;
    std::vector<const platform::reflect::AccessorSlot*> slots_;
    std::vector<std::string> slotNames_;
    std::vector<std::string> slotTypes_;
    std::vector<std::string> contentNames_;
};

}  // namespace base
