#include "gameBase/communication/PGameStateCreator.hpp"

#include <cmath>

#include "gameBase/ServiceAggregation.hpp"
#include "gameBase/config/GameFrameworkConfig.hpp"
#include "gameBase/rewardData/RewardData.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PView.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/IPGameState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/container/IPView.hpp"

namespace gameBase::communication {

std::string PGameStateCreator::serviceNameOf(const std::string& subApplicationName) {
    std::string out;
    size_t start = 0;
    while (start <= subApplicationName.size()) {
        size_t dash = subApplicationName.find(SUB_APP_NAME_DELIMITER, start);
        std::string part = subApplicationName.substr(start, dash == std::string::npos ? std::string::npos : dash - start);
        if (!part.empty()) {
            if (part[0] >= 'a' && part[0] <= 'z') part[0] = char(part[0] - 'a' + 'A');
            out += part;
        }
        if (dash == std::string::npos) break;
        start = dash + 1;
    }
    return out + WORD_SERVICE;
}

PGameStateCreator::PGameStateCreator(ServiceAggregation* serviceAggregation)
    : serviceAggregation_(serviceAggregation) {
    // The record class follows the sub-application's name: the configuration
    // (and with it any service-name override) does not exist yet.
    if (serviceAggregation_) recordServiceName_ = serviceNameOf(serviceAggregation_->subApplicationName());
    recordClass_ = platform::reflect::ClassRegistry::instance().find(getPGameStateClassNameWithPackage());
}

std::string PGameStateCreator::getAmfServiceName() const {
    if (serviceAggregation_) {
        const auto& config = serviceAggregation_->gameFrameworkConfig();
        if (config && config->amfServiceName && !config->amfServiceName->empty()) return *config->amfServiceName;
        return serviceNameOf(serviceAggregation_->subApplicationName());
    }
    return recordServiceName_;
}

std::string PGameStateCreator::getAmfCommandWithServiceName(const std::string& command) const {
    return getAmfServiceName() + DOT + command;
}

std::string PGameStateCreator::getPGameStateClassName() const {
    const std::string& name = recordServiceName_;
    size_t at = name.find(WORD_SERVICE);
    return at == std::string::npos ? name : name.substr(0, at);
}

std::string PGameStateCreator::getPGameStateClassNameWithPackage() const {
    return std::string(PGAME_STATE_PACKAGE) + DOT + LETTER_P + getPGameStateClassName() + WORD_STATE;
}

void PGameStateCreator::createPView(const IPGameStatePtr& record) const {
    if (!record || record->getView() || !serviceAggregation_) return;
    auto view = std::make_shared<utilities::pObjectLibrary::amf::object::model::container::PView>();
    view->setId(serviceAggregation_->subApplicationId());
    view->setDescriptorId(serviceAggregation_->subApplicationId());
    record->setView(view);
}

IPGameStatePtr PGameStateCreator::getNewCustomGameState() const {
    if (!recordClass_ || !recordClass_->factory) return nullptr;
    auto record = platform::base::objectPointerCast<utilities::pObjectLibrary::interfaces::amf::game::IPGameState>(
        recordClass_->factory());
    createPView(record);
    return record;
}

void PGameStateCreator::assignRewardDataVariables(const IPGameStatePtr& record) const {
    if (!record || !serviceAggregation_ || !serviceAggregation_->rewardData()) return;
    const auto& reward = *serviceAggregation_->rewardData();
    record->setScore(reward.getScore());
    record->setZuzeRodi(reward.getZuzerodi());
    createPView(record);
    record->setLevel(reward.getLevel());
    record->setResultFlag(reward.resultFlag());
    record->setGameType(reward.gameType());
    double ratio = record->getZuzeRodiRatio();
    if (std::isnan(ratio) || ratio == 0) record->setZuzeRodiRatio(reward.getZuzerodiRatio());
}

void PGameStateCreator::cleanup() {
    serviceAggregation_ = nullptr;
    recordClass_ = nullptr;
}

}  // namespace gameBase::communication
