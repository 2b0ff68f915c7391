#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/interfaces/IFrameworkObjectBase.hpp"
#include "platform/display/DisplayObject.hpp"

namespace services::systemDialogueService::interfaces {

// One box of the dialogue service, as the service sees it. Every box is
// complete when made (only its icon may come later) and is destroyed once,
// by the service, through destruct().
class IDialogueWindow : public virtual core::interfaces::IServiceObjectBase {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.pomarly.services.systemDialogueService.interfaces::IDialogueWindow";

    // Puts the box in its place on the screen.
    virtual void centerWindow() = 0;
    // Do nothing in every box.
    virtual void hide() = 0;
    virtual void show() = 0;
    // The message text the box was made with.
    virtual std::string prompt() const = 0;
    virtual uint32_t popupType() const = 0;
    virtual uint32_t modalType() const = 0;
    // The display object shown instead of the text, or null.
    virtual platform::display::DisplayObjectPtr content() const = 0;
    // (Re)loads and places the box's icon.
    virtual void addIcon(const std::string& url = "", double x = 0, double y = 0, double scale = 1) = 0;
    // Where the icon stands on the stage, or nothing.
    virtual std::optional<platform::display::Point> iconScreenPosition() const = 0;
    // Width limits of the message text.
    virtual void setMinMsgTextfieldWidth(double width) = 0;
    virtual void setMaxMsgTextfieldWidth(double width) = 0;
    // Releases the box; the service calls it when it removes the box.
    virtual void destruct() = 0;
};

using IDialogueWindowPtr = std::shared_ptr<IDialogueWindow>;

}  // namespace services::systemDialogueService::interfaces
