#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.hpp"
#include "services/assetLoaderService/interfaces/IFileLoaderObject.hpp"

namespace services::adService {
class AdService;
namespace interfaces {
class IAdController;
}
namespace models {
class AdModel;
}
}  // namespace services::adService

namespace services::adService::controllers {

// Keeps one did-you-know ad ready. The first loadAd preloads the ad's
// answer from the ad server and signals "AD_HAS_BEEN_LOADED" once the ad is
// complete (with or without its picture); every later loadAd, and one made
// while a server view launch waits, signals at once. destroyDidYouKnowAd
// frees the ad and preloads the next one silently.
class AdPoolController : public platform::events::EventDispatcher {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.adService.controllers::AdPoolController";
    static constexpr const char* AD_HAS_BEEN_LOADED = "AD_HAS_BEEN_LOADED";

    AdPoolController(AdService* service, interfaces::IAdController* owner);
    ~AdPoolController() override;
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    void loadAd();
    void destroyDidYouKnowAd();
    const std::shared_ptr<models::AdModel>& getAdModel() const { return adModel_; }

    bool isAdPreloaded() const { return _isAdPreloaded; }
    bool isAdToBeShowedFirstTime() const { return _isAdToBeShowedFirstTime; }
    // Lets go of everything: the answers still coming, the ad and its
    // picture's pixels. Nothing is signalled after it.
    void release();

private:
    struct AnswerLoad {
        std::shared_ptr<assetLoaderService::interfaces::IFileLoaderObject> file;
        platform::events::Listener loaded, notLoaded;
    };
    void preload();
    void onAnswerLoaded(const std::shared_ptr<AnswerLoad>& load);
    void endLoad(const std::shared_ptr<AnswerLoad>& load);
    void onAdContentLoaded(platform::events::Event& event);

    AdService* service_;                  // not owned
    interfaces::IAdController* owner_;    // not owned
    std::shared_ptr<models::AdModel> adModel_;
    // Models whose completion has not come yet (a replaced one included).
    std::vector<std::shared_ptr<models::AdModel>> completing_;
    std::vector<std::shared_ptr<AnswerLoad>> loads_;
    bool _isAdPreloaded = false;
    bool _isAdToBeShowedFirstTime = false;
    bool released_ = false;
    platform::events::Listener modelListener_;
};

}  // namespace services::adService::controllers
