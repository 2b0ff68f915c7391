/*
 * Carries out what severities 1 and 3 do in two steps: once when the report is handled, and once
 * when the member closes the error box. Severity 2 runs the severity 1 steps and differs here only
 * in the folder it supplies for the page name. The steps share the dialogue service's popup flag,
 * which the first may clear and the second sets again before the log-out.
 */
#include <string>

#include "platform/screen/Browser.hpp"
#include "services/errorService/ErrorService.hpp"
#include "services/errorService/ServiceUtilityAccessor.hpp"
#include "services/errorService/severities/Severity1ErrorHandler.hpp"
#include "services/errorService/severities/Severity3ErrorHandler.hpp"

// TUMLET_ANDROID_STORE_URL and TUMLET_IOS_STORE_URL are the build's
// settings (CMake), the companion app's store pages.

namespace services::errorService::severities {

void Severity1ErrorHandler::handleSeverityMessage() {
    if (auto* statistics = ServiceUtilityAccessor::STATISTICS_SERVICE)
        statistics->trackPomarlyPageClick(errorService->statsPrefix() + pageFolder() +
                                          errorService->scrubber().scrub(_errorMessage));
    auto* dialogues = ServiceUtilityAccessor::SYSTEM_DIALOGUE_SERVICE;
    // Must come before the error box is shown, or it would close that one too.
    dialogues->closeAllDisplayedPopups();
    displayErrorPopup();
    // No other box may cover this one until its OK.
    dialogues->setPopupAllowedFlag(false);
}

void Severity1ErrorHandler::takeActionsOnClosePopup() {
    if (auto* dialogues = ServiceUtilityAccessor::SYSTEM_DIALOGUE_SERVICE) dialogues->setPopupAllowedFlag(true);
    requestLogout();
}

void Severity3ErrorHandler::handleSeverityMessage() {
    auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
    if (device && device->isDevice()) displayErrorPopup();
}

void Severity3ErrorHandler::takeActionsOnClosePopup() {
    if (auto* dialogues = ServiceUtilityAccessor::SYSTEM_DIALOGUE_SERVICE) dialogues->setPopupAllowedFlag(true);
    requestLogout();
    checkNewVersionOfThePomarly();
}

void Severity3ErrorHandler::checkNewVersionOfThePomarly() {
    auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
    // The announcement may stand anywhere in the message; other messages end here, after the
    // log-out request.
    if (!device || !device->isDevice() || _errorMessage.find(NEW_VERSION_TEXT) == std::string::npos) return;
    // A device that is neither Android nor iOS leaves the page empty, and no browser is opened.
    std::string page = device->isAndroid() ? TUMLET_ANDROID_STORE_URL : device->isIOS() ? TUMLET_IOS_STORE_URL : "";
    if (!page.empty()) platform::screen::openUrlInBrowser(page);
}

}  // namespace services::errorService::severities
