#include "services/modelService/models/RoomModelDifference.hpp"

#include "services/modelService/models/RoomModel.hpp"

namespace services::modelService::models {

RoomModelDifference& RoomModelDifference::instance() {
    static RoomModelDifference i;
    return i;
}

void RoomModelDifference::findModelDifference(RoomModel&, const std::shared_ptr<records::IPRoom>&,
                                              const std::shared_ptr<records::IPRoom>&) {
    added_.clear();
    removed_.clear();
    updated_.clear();
    foundEntries_.clear();
}

}  // namespace services::modelService::models
