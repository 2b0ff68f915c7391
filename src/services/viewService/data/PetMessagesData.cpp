/*
 * Answers whether pets or clothing may be switched in a view. Both checks ask isRestricted first
 * and, on a match, send their own text through popUp to the view service before answering false.
 */
#include "services/viewService/data/PetMessagesData.hpp"

#include <algorithm>

#include "platform/base/Value.hpp"
#include "services/viewService/ViewService.hpp"

namespace services::viewService::data {

bool PetMessagesData::isRestricted(int viewId) {
    return std::find(RESTRICTED_VIEW_IDS.begin(), RESTRICTED_VIEW_IDS.end(), viewId) != RESTRICTED_VIEW_IDS.end();
}

bool PetMessagesData::isDressAllowed(int viewId) {
    if (!isRestricted(viewId)) return true;
    popUp(std::string(DRESS_MESSAGE));
    return false;
}

bool PetMessagesData::isChangeAllowed(int viewId) {
    if (!isRestricted(viewId)) return true;
    popUp(std::string(CHANGE_MESSAGE));
    return false;
}

void PetMessagesData::popUp(const std::optional<std::string>& copy) {
    auto params = std::make_shared<platform::base::PlainObject>();
    params->set("okText", platform::base::Value("OK"));
    // Only a missing text selects the default; an empty string counts as given and is shown as it
    // is.
    ViewService::showPopup(copy.value_or(DEFAULT_MESSAGE), TITLE, ViewService::POPUP_TYPE_INFORMATIONAL,
                           ViewService::MODAL_APPLICATION, params);
}

}  // namespace services::viewService::data
