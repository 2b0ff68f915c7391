/*
 * Carries a user id and a volume from VolumeController::storeVolume to the insert that follows the
 * delete, with toObject naming them for the statement's placeholders.
 */
#pragma once
#include <cstdint>

#include "platform/base/Value.hpp"

namespace services::localStorageService::controllers {

// The remembered volume.
class VolumeVO {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.localStorageService.controllers::VolumeVO";

    void setValues(double userId, double volume) {
        userId_ = userId;
        volume_ = volume;
    }
    void reset() { setValues(-1, 1); }

    // The id is stored as a double and converted on each read, so toObject passes an int32 as
    // well.
    int32_t userId() const { return platform::base::Value(userId_).toInt32(); }
    double volume() const { return volume_; }

    platform::base::Value toObject() const {
        return platform::base::Value::object({{"userId", userId()}, {"volume", volume_}});
    }

private:
    double userId_ = -1;
    double volume_ = 1;
};

}  // namespace services::localStorageService::controllers
