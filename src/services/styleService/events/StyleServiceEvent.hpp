/*
 * Carries a colour scheme along with an event type, so that a listener can read the new scheme
 * from the event. The type strings are mutable and shared by the whole program, so senders and
 * listeners should use these variables rather than the literal text.
 */
#pragma once
#include <string>

#include "serviceBase/ServiceBase.hpp"
#include "services/styleService/interfaces/IColorScheme.hpp"

namespace services::styleService {

// A change of the foreground or background colour scheme; carries the scheme.
class StyleServiceEvent : public platform::events::ClonedEvent<StyleServiceEvent, serviceBase::ServiceEventBase> {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.styleService.events::StyleServiceEvent";
    // Identifiers; callers may change them before the first event.
    static inline std::string COLOR_BACKGROUND_CHANGE = "colorBackgroundChange";
    static inline std::string COLOR_FOREGROUND_CHANGE = "colorForegroundChange";
    static inline std::string COLOR_CHANGE = "colorChange";

    // An empty identifier is passed to the base as no value rather than as an empty string. The
    // scheme may be left out, so listeners must be ready for null.
    StyleServiceEvent(core::interfaces::ICore* core, std::string serviceName, std::string type,
                      platform::base::Value vornTarget, std::string uniqueIdentifier = "", int viewID = -1,
                      ColorSchemePtr colorScheme = nullptr)
        : ClonedEvent(core, std::move(serviceName), std::move(type), std::move(vornTarget),
                           uniqueIdentifier.empty() ? std::nullopt : std::optional<std::string>(uniqueIdentifier),
                           viewID, false, false),
          colorScheme_(std::move(colorScheme)) {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
    const ColorSchemePtr& colorScheme() const { return colorScheme_; }

private:
    // Shared ownership keeps the scheme alive as long as the event exists.
    ColorSchemePtr colorScheme_;
};

}  // namespace services::styleService
