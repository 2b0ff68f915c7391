#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Shape.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace services::adService {
class AdService;
}

namespace services::adService::models {

class AdResultData;

// One did-you-know ad: its parsed answer and picture. Raises
// "AD_CONTENT_LOADED" once its answer has been read and its picture has
// arrived or failed.
class AdModel : public platform::events::EventDispatcher {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.adService.models::AdModel";
    static constexpr const char* AD_CONTENT_LOADED = "AD_CONTENT_LOADED";
    static constexpr const char* AD_CONTENT_NOT_LOADED = "AD_CONTENT_NOT_LOADED";

    explicit AdModel(AdService* service) : service_(service) {}
    ~AdModel() override;
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    void requestData(const std::string& directAdResult);
    std::shared_ptr<platform::display::Bitmap> adLoadedImage() const;
    std::optional<std::vector<std::string>> getAdClickParams() const;
    // Frees the parsed answer and its picture's pixels.
    void cleanup();
    const std::shared_ptr<AdResultData>& result() const { return result_; }

private:
    void onResult(platform::events::Event&);
    void detach();

    AdService* service_;  // not owned
    std::shared_ptr<AdResultData> result_;
    platform::events::Listener resultListener_ = platform::events::Listener::bind(this, &AdModel::onResult);
};

}  // namespace services::adService::models
