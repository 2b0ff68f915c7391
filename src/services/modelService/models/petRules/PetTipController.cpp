/*
 * Creates pet tips on the client and dispatches them through the model service. The tired check
 * picks one of three texts, and all of them end in doClientSidePetTip, which builds the tip and
 * its event. Random draws go through random_, so replacing that source controls both the choice of
 * tired tip and the choice of list elements.
 */
#include "services/modelService/models/petRules/PetTipController.hpp"

#include <cmath>

#include "platform/base/Random.hpp"
#include "services/modelService/ModelService.hpp"
#include "services/modelService/ModelServiceConstants.hpp"
#include "services/modelService/events/PetTipEvent.hpp"
#include "services/modelService/models/PetTipModel.hpp"
#include "services/modelService/transport/AMFObjectFactory.hpp"

namespace services::modelService::models::petRules {

using platform::base::Value;

PetTipController& PetTipController::getInstance() {
    static PetTipController instance;
    return instance;
}

PetTipController::PetTipController() : random_(&platform::base::random) {}

void PetTipController::setRandomSource(std::function<double()> source) {
    // An empty function would throw when called, so it is replaced with the platform generator and
    // random_ stays callable.
    random_ = source ? std::move(source) : std::function<double()>(&platform::base::random);
}

void PetTipController::doClientSidePetTip(const std::string& text, const std::optional<std::string>& iconType,
                                          const std::optional<std::string>& iconName, bool isAlwaysShown) {
    auto* service = ModelService::getInstance();
    if (!service) return;
    auto tip = std::make_shared<PetTipModel>();
    tip->setText(text);
    // An icon needs both a type and a name; with either one absent or empty the tip goes out
    // without an icon.
    if (iconType && !iconType->empty() && iconName && !iconName->empty()) {
        auto icon = transport::AMFObjectFactory::newPIcon();
        icon->setIconType(*iconType);
        icon->setIconName(*iconName);
        tip->setIcon(icon);
    }
    service->dispatchEvent(std::make_shared<events::PetTipEvent>(service->coreRef(), service->serviceName(),
                                                                 events::PetTipEvent::PET_TIP, tip, isAlwaysShown));
}

void PetTipController::invokeSleepPetTip() { doClientSidePetTip(SLEEP_TIP); }

void PetTipController::checkNotifyUserToSleep(bool active, int32_t newEnergy) {
    if (!active || newEnergy >= ModelServiceConstants::TIRED_THRESHOLD) return;
    switch (randomNumberInRange(0, 2)) {
        case 0:
            doClientSidePetTip(TIRED_TIP_HEART);
            break;
        case 1:
            doClientSidePetTip(TIRED_TIP_NAP);
            break;
        // The draw covers 0 to 2, so this is the case for 2 and the three tips are equally likely.
        default:
            invokeSleepPetTip();
            break;
    }
}

int32_t PetTipController::randomNumberInRange(int32_t min, int32_t max) {
    double r = random_();
    // The negated comparison also catches NaN, which would pass a plain r < 0 test.
    if (!(r >= 0) || r >= 1) r = 0;  // a source outside [0, 1) draws the lowest
    // The added 1 makes max reachable: for 0 to 2, a draw of 0.3 gives 0.9 and so 0, and 0.7 gives
    // 2.1 and so 2. The cast comes first so that the sum cannot overflow an int32_t.
    return static_cast<int32_t>(std::floor(min + (static_cast<double>(max) + 1 - min) * r));
}

Value PetTipController::getRandomArrayElement(const Value& array) {
    // An empty list has to leave here, since its last index would be -1 and the draw would still
    // return 0.
    if (!array.isArray() || array.size() == 0) return Value();
    return array.at(static_cast<size_t>(randomNumberInRange(0, static_cast<int32_t>(array.size()) - 1)));
}

}  // namespace services::modelService::models::petRules
