#pragma once
#include "services/fontService/IFontService.hpp"

namespace services::styleService {

class IStyleService;

// Filled when a service of the style package receives coreInit.
struct ServiceUtilityAccessor {
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.styleService::ServiceUtilityAccessor";
    static inline fontService::IFontService* FONT_SERVICE = nullptr;
    static inline IStyleService* STYLE_SERVICE = nullptr;
    static void registerSlots();
};

}  // namespace services::styleService
