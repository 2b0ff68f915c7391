#include "services/modelService/models/RoomPermissions.hpp"

#include "services/modelService/models/petRules/PetTipResponse.hpp"

namespace services::modelService::models {

namespace {
constexpr const char* DROP_REFUSED_TIP = "Oops...you can only add things to our house";
}  // namespace

RoomPermissions::RoomPermissions() = default;
RoomPermissions::~RoomPermissions() = default;

// A refused drop answers with a throttled pet tip; the answer is made on
// first use and kept, so its throttle spans calls.
void RoomPermissions::responseWithPetTipToAction(const std::string& name) {
    if (name != DROP_ISOITEM_IN_ROOM) return;
    auto& response = responses_[name];
    if (!response) {
        response = std::make_shared<petRules::PetTipResponse>();
        response->setRegularResponses(std::vector<std::string>{DROP_REFUSED_TIP});
        response->setAdvancedResponses(std::vector<std::string>{DROP_REFUSED_TIP});
    }
    response->doAnswer();
}

void RoomPermissions::cleanup() {
    for (auto& [name, response] : responses_)
        if (response) response->cleanup();
    responses_.clear();
}

}  // namespace services::modelService::models
