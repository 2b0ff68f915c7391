#include "services/modelService/models/RoomPermissions.hpp"

#include "services/modelService/models/petRules/PetTipResponse.hpp"

namespace services::modelService::models {

RoomPermissions::RoomPermissions() = default;
RoomPermissions::~RoomPermissions() = default;
void RoomPermissions::responseWithPetTipToAction(const std::string&) {}
void RoomPermissions::cleanup() { responses_.clear(); }

}  // namespace services::modelService::models
