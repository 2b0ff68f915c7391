#pragma once
#include <memory>
#include <string>

#include "platform/events/Event.hpp"

namespace utilities::iconLoaderUtility {

// Sent by an icon (IIcon) once its picture has arrived or could not be had.
class IconEvent : public platform::events::ClonedEvent<IconEvent, platform::events::Event> {
public:
    static constexpr const char* ICON_LOADED = "ICON_LOADED";
    static constexpr const char* ICON_FAILED_TO_LOAD = "ICON_FAILED_TO_LOAD";

    explicit IconEvent(std::string type) : ClonedEvent(std::move(type)) {}
    std::string qualifiedClassName() const override { return "com.pomarly.utilities.iconLoaderUtility::IconEvent"; }
};

}  // namespace utilities::iconLoaderUtility
