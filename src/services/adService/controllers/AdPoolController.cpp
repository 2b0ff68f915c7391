/*
 * Turns the ad server's text answer into a ready AdModel in two stages: preload asks for the
 * answer and onAnswerLoaded feeds it to a new model, whose completion onAdContentLoaded may pass
 * on as a signal. Loads still running sit in loads_ and leave it through endLoad; models not yet
 * complete sit in completing_. Either stage can finish inside the call that starts it, so state is
 * set before that call. After release, loadAd and destroyDidYouKnowAd do nothing.
 */
#include "services/adService/controllers/AdPoolController.hpp"

#include <algorithm>

#include "services/adService/ServiceUtilityAccessor.hpp"
#include "services/adService/constants/AdServiceConstants.hpp"
#include "services/adService/controllers/AdControllerBase.hpp"
#include "services/adService/interfaces/IAdController.hpp"
#include "services/adService/models/AdModel.hpp"
#include "services/assetLoaderService/events/AssetLoaderEvent.hpp"

namespace services::adService::controllers {

using assetLoaderService::events::AssetLoaderEvent;

AdPoolController::AdPoolController(AdService* service, interfaces::IAdController* owner)
    : service_(service), owner_(owner) {
    modelListener_ = platform::events::Listener::bind(this, &AdPoolController::onAdContentLoaded);
}

AdPoolController::~AdPoolController() { release(); }

// _isAdPreloaded records that a preload was started, not that it succeeded. A call made while a
// view launch is pending leaves it false, so the first later call without one still starts the
// preload.
void AdPoolController::loadAd() {
    if (released_) return;
    auto* views = ServiceUtilityAccessor::VIEW_SERVICE;
    const int pendingLaunch = views ? views->getLastPendingViewLaunchEventViewID() : 0;
    if (!_isAdPreloaded && pendingLaunch == 0) {
        // Both flags are set before preload because the ad may complete inside it, and
        // onAdContentLoaded signals only when it finds _isAdToBeShowedFirstTime set.
        _isAdPreloaded = true;
        _isAdToBeShowedFirstTime = true;
        preload();
        return;
    }
    dispatchEvent(std::make_shared<platform::events::Event>(AD_HAS_BEEN_LOADED));
}

void AdPoolController::destroyDidYouKnowAd() {
    if (released_) return;
    if (adModel_) {
        adModel_->removeEventListener(models::AdModel::AD_CONTENT_LOADED, modelListener_);
        // Must come before the reset, since the entry is found by comparing with adModel_.
        std::erase(completing_, adModel_);
        adModel_->cleanup();
        adModel_.reset();
    }
    preload();
}

void AdPoolController::preload() {
    auto* assets = ServiceUtilityAccessor::ASSET_LOADER_SERVICE;
    if (!assets || !owner_) return;
    const std::string bString = owner_->getBString(), zone = owner_->getZone();
    if (!AdControllerBase::acceptableRequestText(bString, "account data") ||
        !AdControllerBase::acceptableRequestText(zone, "zone"))
        return;
    // One record per request keeps the file and its two listeners together, so endLoad can remove
    // exactly the listeners that were added.
    auto load = std::make_shared<AnswerLoad>();
    load->file = assets->createFileLoaderObject(owner_->getDYKAdsUrl() + "?b=" + bString + "&zoneid=" + zone);
    load->file->setMaxBytes(constants::AdServiceConstants::MAX_ANSWER_BYTES);
    load->file->setReportsReachability(false);
    // The listeners are stored in the load itself; capturing it strongly would make it own itself
    // and never be freed.
    std::weak_ptr<AnswerLoad> weak = load;
    load->loaded = platform::events::Listener([this, weak](platform::events::Event&) {
        if (auto l = weak.lock()) onAnswerLoaded(l);
    });
    load->notLoaded = platform::events::Listener([this, weak](platform::events::Event&) {
        if (auto l = weak.lock()) endLoad(l);
    });
    load->file->addEventListener(AssetLoaderEvent::ALS_FILE_LOADED, load->loaded);
    load->file->addEventListener(AssetLoaderEvent::ALS_FILE_NOT_LOADED, load->notLoaded);
    loads_.push_back(load);
    auto file = load->file;  // an answer at once ends the load inside loadFile
    file->loadFile();
}

void AdPoolController::endLoad(const std::shared_ptr<AnswerLoad>& load) {
    load->file->removeEventListener(AssetLoaderEvent::ALS_FILE_LOADED, load->loaded);
    load->file->removeEventListener(AssetLoaderEvent::ALS_FILE_NOT_LOADED, load->notLoaded);
    load->file->destroy();
    std::erase(loads_, load);
}

void AdPoolController::onAnswerLoaded(const std::shared_ptr<AnswerLoad>& load) {
    // Read before endLoad, which destroys the file.
    const platform::base::Value loaded = load->file->loadedFile();
    endLoad(load);
    if (!loaded.isString() || loaded.asString().empty() || !owner_) return;
    const std::string answer = owner_->ensureProtocolsMatch(loaded.asString());
    adModel_ = std::make_shared<models::AdModel>(service_);
    completing_.push_back(adModel_);
    auto model = adModel_;  // the model may complete inside requestData
    model->addEventListener(models::AdModel::AD_CONTENT_LOADED, modelListener_);
    model->requestData(answer);
}

// Signals at most once for each time the flag is set: ads preloaded after the first signal
// complete silently.
void AdPoolController::onAdContentLoaded(platform::events::Event& event) {
    auto* model = dynamic_cast<models::AdModel*>(event.target());
    if (model) model->removeEventListener(models::AdModel::AD_CONTENT_LOADED, modelListener_);
    std::erase_if(completing_, [model](const std::shared_ptr<models::AdModel>& m) { return m.get() == model; });
    if (_isAdToBeShowedFirstTime) {
        // Cleared before the dispatch, so a listener that calls destroyDidYouKnowAd does not get a
        // second signal from the next ad.
        _isAdToBeShowedFirstTime = false;
        dispatchEvent(std::make_shared<platform::events::Event>(AD_HAS_BEEN_LOADED));
    }
}

void AdPoolController::release() {
    released_ = true;
    _isAdToBeShowedFirstTime = false;
    // Works on a copy because endLoad erases from loads_ during the loop.
    auto loads = loads_;
    for (auto& load : loads) endLoad(load);
    // A replaced model is reachable only through completing_, and its listener is bound to this
    // object, so it has to be removed here too.
    for (auto& model : completing_) model->removeEventListener(models::AdModel::AD_CONTENT_LOADED, modelListener_);
    completing_.clear();
    if (adModel_) {
        adModel_->removeEventListener(models::AdModel::AD_CONTENT_LOADED, modelListener_);
        adModel_->cleanup();
        adModel_.reset();
    }
}

}  // namespace services::adService::controllers
