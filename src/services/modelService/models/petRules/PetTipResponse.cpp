#include "services/modelService/models/petRules/PetTipResponse.hpp"

namespace services::modelService::models::petRules {

void PetTipResponse::doAnswer() {}

}  // namespace services::modelService::models::petRules
