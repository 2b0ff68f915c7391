#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.hpp"
#include "platform/image/ImageEncoder.hpp"

namespace platform::fs {

// The answer to a permission request.
class PermissionEvent : public platform::events::ClonedEvent<PermissionEvent, events::Event> {
public:
    static constexpr const char* PERMISSION_STATUS = "permissionStatus";
    explicit PermissionEvent(std::string status) : ClonedEvent(PERMISSION_STATUS), status(std::move(status)) {}
    std::string qualifiedClassName() const override { return "platform.events::PermissionEvent"; }
    std::string status;
};

// The device's picture library. Permission texts are "granted", "denied"
// and "unknown". addBitmapData answers later with "complete" or "error"
// (ErrorEvent); requestPermission with a PermissionEvent.
//
// Desktop Linux has no camera roll: supportsAddBitmapData() is false and the
// default instance refuses everything. A device front end (or a test)
// installs its own backend.
class CameraRoll : public events::EventDispatcher {
public:
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* ERROR = "error";

    std::string qualifiedClassName() const override { return "platform.media::CameraRoll"; }
    virtual std::string permissionStatus() const = 0;
    virtual void requestPermission() = 0;
    virtual void addBitmapData(const image::Picture& picture) = 0;

    static bool supportsAddBitmapData();
    static std::shared_ptr<CameraRoll> create();
    struct Backend {
        bool supported = false;
        std::function<std::shared_ptr<CameraRoll>()> factory;
    };
    // An empty factory restores the default (unsupported).
    static void setBackend(Backend backend);
};

}  // namespace platform::fs
