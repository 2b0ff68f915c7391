/*
 * Declares the holder of one room id and one map id, whose methods take a room type that decides
 * whether those ids are read or written.
 */
#pragma once
#include <cstdint>
#include <string>

#include "services/modelService/interfaces/IMapModel.hpp"

namespace services::modelService::models {

// The quest park's room and map ids; every switch of room is announced.
class MapModel : public virtual interfaces::IMapModel {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.models::MapModel";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    void switchRoom(int32_t roomId, int32_t mapId, const std::string& roomType,
                    const std::string& eventSourceType) override;
    int32_t getRoomId(const std::string& roomType) const override;
    int32_t getMapId(const std::string& roomType) const override;
    void setMapId(int32_t mapId, const std::string& roomType) override;

    // -1 until set, the same answer the getters give for a foreign room type.
    int32_t roomId = -1;
    int32_t mapId = -1;
};

}  // namespace services::modelService::models
