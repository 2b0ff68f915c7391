/*
 * Keeps a room id and a map id for each room type and lets callers switch rooms.
 */
#pragma once
#include <cstdint>
#include <string>

#include "platform/base/Object.hpp"

namespace services::modelService::interfaces {

// Where the member last went in the quest park; announces room switches.
class IMapModel : public virtual platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.interfaces::IMapModel";
    // The room type is text here, whereas IRoomModel::roomType is a number, so the two cannot be
    // exchanged. The room id comes before the map id.
    virtual void switchRoom(int32_t roomId, int32_t mapId, const std::string& roomType,
                            const std::string& eventSourceType) = 0;
    virtual int32_t getRoomId(const std::string& roomType) const = 0;
    virtual int32_t getMapId(const std::string& roomType) const = 0;
    virtual void setMapId(int32_t mapId, const std::string& roomType) = 0;
};

}  // namespace services::modelService::interfaces
