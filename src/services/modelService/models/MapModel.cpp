#include "services/modelService/models/MapModel.hpp"

namespace services::modelService::models {

void MapModel::switchRoom(int32_t, int32_t, const std::string&, const std::string&) {}
int32_t MapModel::getRoomId(const std::string&) const { return -1; }
int32_t MapModel::getMapId(const std::string&) const { return -1; }
void MapModel::setMapId(int32_t, const std::string&) {}

}  // namespace services::modelService::models
