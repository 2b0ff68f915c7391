/*
 * Wraps one AdResultData and folds its two outcomes into a single completion event. The picture
 * and click parameters are read through to the result, so they are null before requestData and
 * after cleanup.
 */
#include "services/adService/models/AdModel.hpp"

#include "services/adService/models/AdResultData.hpp"

namespace services::adService::models {

AdModel::~AdModel() { detach(); }

void AdModel::requestData(const std::string& directAdResult) {
    detach();
    result_ = std::make_shared<AdResultData>(service_);
    result_->addEventListener(AdResultData::AD_CONTENT_LOADED, resultListener_);
    result_->addEventListener(AdResultData::AD_CONTENT_NOT_LOADED, resultListener_);
    auto result = result_;  // it may complete inside processLoadedData
    result->processLoadedData(directAdResult);
}

// Only the listeners go; result_ stays, so the picture can still be read after completion.
void AdModel::detach() {
    if (!result_) return;
    result_->removeEventListener(AdResultData::AD_CONTENT_LOADED, resultListener_);
    result_->removeEventListener(AdResultData::AD_CONTENT_NOT_LOADED, resultListener_);
}

// Whatever the outcome, the ad is complete: its picture is there or not.
void AdModel::onResult(platform::events::Event&) {
    // Done before the dispatch, because a listener may call requestData, and detaching afterwards
    // would silence the new result.
    detach();
    dispatchEvent(std::make_shared<platform::events::Event>(AD_CONTENT_LOADED));
}

std::shared_ptr<platform::display::Bitmap> AdModel::adLoadedImage() const {
    return result_ ? result_->adLoadedImage() : nullptr;
}

std::optional<std::vector<std::string>> AdModel::getAdClickParams() const {
    return result_ ? result_->getAdClickParams() : std::nullopt;
}

void AdModel::cleanup() {
    if (!result_) return;
    // Needs result_ still set, so it precedes the reset.
    detach();
    result_->cleanup();
    result_.reset();
}

}  // namespace services::adService::models
