#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.hpp"

namespace platform::fs {

// The platform's save dialog: offers bytes to the player under a proposed
// file name. Answers later with exactly one event: "complete" (saved),
// "cancel" (the player declined) or "ioError" (ErrorEvent; writing failed).
class SaveDialog : public events::EventDispatcher {
public:
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CANCEL = "cancel";
    static constexpr const char* IO_ERROR = "ioError";

    std::string qualifiedClassName() const override { return "platform.net::FileReference"; }
    virtual void save(std::vector<uint8_t> data, std::string proposedName) = 0;

    // A new dialog from the installed factory: the headless one unless a
    // front end (or a test) installed another.
    static std::shared_ptr<SaveDialog> create();
    using Factory = std::function<std::shared_ptr<SaveDialog>()>;
    // Empty restores the headless default.
    static void setFactory(Factory factory);
};

// Without a screen nobody can pick a place: every save is cancelled.
class HeadlessSaveDialog : public SaveDialog {
public:
    void save(std::vector<uint8_t> data, std::string proposedName) override;
};

}  // namespace platform::fs
