#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Shape.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "services/assetLoaderService/interfaces/IFileLoaderObject.hpp"

namespace services::adService {
class AdService;
}

namespace services::adService::models {

// One answer of the ad server's did-you-know request: four fields separated
// by ">" after the whole text is unescaped (the ad-url field, the click
// tracker, the view info and the seen tracker). Loads the ad's picture
// (JPG, JPEG, GIF or PNG from an absolute http(s) address, at most 1 MiB)
// and then tells the ad server the ad was seen (a GET of the seen tracker).
// Raises "AD_CONTENT_LOADED" when the picture arrived, else
// "AD_CONTENT_NOT_LOADED".
class AdResultData : public platform::events::EventDispatcher {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.adService.models::AdResultData";
    static constexpr const char* AD_CONTENT_LOADED = "AD_CONTENT_LOADED";
    static constexpr const char* AD_CONTENT_NOT_LOADED = "AD_CONTENT_NOT_LOADED";

    // The names looked for inside the fields.
    static constexpr const char* AD_URL = "url";
    static constexpr const char* OA_PARAMS = "oaparams";
    static constexpr const char* BANNER_ID = "bannerid";
    static constexpr const char* ZONE_ID = "zoneid";
    static constexpr const char* CB = "cb";
    static constexpr const char* UTM_SOURCE = "utm_source";
    static constexpr const char* UTM_MEDIUM = "utm_medium";
    static constexpr const char* UTM_COMPAIGN = "utm_campaign";
    static constexpr const char* CAMPAIGN_ID = "campaignid";
    static constexpr const char* CHANNEL_IDS = "channel_ids";
    static constexpr const char* LOC = "loc";

    static constexpr const char* TRACK_BACK_DONE = "Did You Know track back call completed successfully";
    static constexpr const char* TRACK_BACK_FAILED =
        "Did You Know track back call failed, wrong format or security error";

    explicit AdResultData(AdService* service) : service_(service) {}
    ~AdResultData() override;
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    void processLoadedData(const std::string& data);
    void requestToLoadAdContent();
    std::shared_ptr<platform::display::Bitmap> adLoadedImage() const { return _adLoadedImage; }
    // The view info split at every "*"; null when it is empty.
    std::optional<std::vector<std::string>> getAdClickParams() const;
    // Frees the picture's pixels and lets go of it.
    void cleanup();

    // The four fields of an answer text: unescaped, split at ">", missing
    // ones empty, those after the fourth dropped.
    static std::array<std::string, 4> parseAnswer(const std::string& data);
    // The value of a name inside a field: from just after the first
    // beginSymbol that follows the name's first occurrence, up to the first
    // endSymbol after the name (to the end when there is none, or it is
    // empty); "" when the name does not occur.
    static std::string getValue(const std::string& paramsString, const std::string& searchingParam,
                                const std::string& beginSymbol = "", const std::string& endSymbol = "");

    const std::string& adUrlField() const { return _adUrl; }
    const std::string& adClickedTracker() const { return _adClickedTracker; }
    const std::string& adViewInfo() const { return _adViewInfo; }
    const std::string& adSeenTracker() const { return _adSeenTracker; }

    std::string adUrl() const { return getValue(_adUrl, AD_URL, "="); }
    std::string oaParams() const { return getValue(_adClickedTracker, OA_PARAMS, "=", "__"); }
    std::string bannerIdClicked() const { return getValue(_adClickedTracker, BANNER_ID, "=", "__"); }
    std::string zoneIdClicked() const { return getValue(_adClickedTracker, ZONE_ID, "=", "&"); }
    std::string cbClicked() const { return getValue(_adClickedTracker, CB, "="); }
    std::string utmSource() const { return getValue(_adViewInfo, UTM_SOURCE, "=", "&"); }
    std::string utmMedium() const { return getValue(_adViewInfo, UTM_MEDIUM, "=", "&"); }
    std::string utmCompaign() const { return getValue(_adViewInfo, UTM_COMPAIGN, "="); }
    std::string campaignId() const { return getValue(_adSeenTracker, CAMPAIGN_ID, "=", "&"); }
    std::string channelIds() const { return getValue(_adSeenTracker, CHANNEL_IDS, "=", "&"); }
    std::string loc() const { return getValue(_adSeenTracker, LOC, "=", "&"); }
    std::string bannerIdSeen() const { return getValue(_adSeenTracker, BANNER_ID, "=", "&"); }
    std::string zoneIdSeen() const { return getValue(_adSeenTracker, ZONE_ID, "=", "&"); }
    std::string cbSeen() const { return getValue(_adSeenTracker, CB, "="); }

private:
    void onImageLoaded(platform::events::Event&);
    void onImageNotLoaded(platform::events::Event&);
    void stopListening();
    void send(const char* identifier);
    void trackImpression();

    AdService* service_;  // not owned
    std::string _adUrl, _adClickedTracker, _adViewInfo, _adSeenTracker;
    std::shared_ptr<platform::display::Bitmap> _adLoadedImage;
    // The picture's load; kept while the ad lives, since it holds the picture.
    std::shared_ptr<assetLoaderService::interfaces::IFileLoaderObject> file_;
    platform::events::Listener loadedListener_ = platform::events::Listener::bind(this, &AdResultData::onImageLoaded);
    platform::events::Listener notLoadedListener_ =
        platform::events::Listener::bind(this, &AdResultData::onImageNotLoaded);
};

}  // namespace services::adService::models
