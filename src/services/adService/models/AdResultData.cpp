/*
 * Carries one ad answer from text to picture to impression call. processLoadedData fills the four
 * fields, requestToLoadAdContent takes the picture's address from the first and starts the load,
 * and the image handlers raise the outcome. Only a picture that arrived leads on to
 * trackImpression. The object must be owned by a shared_ptr, as onImageLoaded takes a share of
 * itself.
 */
#include "services/adService/models/AdResultData.hpp"

#include "base/Report.hpp"
#include "platform/base/Text.hpp"
#include "platform/base/Trace.hpp"
#include "platform/net/Url.hpp"
#include "services/adService/AdService.hpp"
#include "services/adService/ServiceUtilityAccessor.hpp"
#include "services/adService/constants/AdServiceConstants.hpp"
#include "services/assetLoaderService/FileLoaderObject.hpp"
#include "services/assetLoaderService/events/AssetLoaderEvent.hpp"

namespace services::adService::models {

using assetLoaderService::events::AssetLoaderEvent;
using base::Report;
using constants::AdServiceConstants;
namespace text = platform::base::text;

namespace {
// An address the ad server names is asked only when it is an absolute http
// or https address that holds no blank.
bool isAdWebAddress(const std::string& address) {
    return platform::net::isAbsoluteHttpUrl(address) && address.find(' ') == std::string::npos;
}
}  // namespace

AdResultData::~AdResultData() {
    // The listeners are bound to the raw object, so they must be gone before it is.
    stopListening();
    // A picture handed out stays whole: only cleanup frees its pixels.
    if (file_) file_->destroyWithoutDisposingOfBitmapData();
}

// Unescaping comes first, so an escaped ">" separates fields just like a plain one. "a>b>c" gives
// "a", "b", "c" and an empty fourth field; in "a>b>c>d>e" the "e" is dropped. A ">" at the very
// end is fine, since substr at the text's length returns an empty string.
std::array<std::string, 4> AdResultData::parseAnswer(const std::string& data) {
    std::array<std::string, 4> fields;
    const std::string unescaped = text::unescape(data);
    size_t start = 0;
    for (size_t i = 0; i < fields.size(); ++i) {
        size_t end = unescaped.find('>', start);
        fields[i] = unescaped.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return fields;
}

// For "x=1&zoneid=12&cb=9" with "zoneid", "=" and "&", rest is "zoneid=12&cb=9", b is 6 and e is
// 9, so the result is the two characters from 7, "12". Searching from the name onwards keeps the
// "=" of "x=1" out of it.
std::string AdResultData::getValue(const std::string& paramsString, const std::string& searchingParam,
                                   const std::string& beginSymbol, const std::string& endSymbol) {
    const size_t at = paramsString.find(searchingParam);
    if (at == std::string::npos) return "";
    const std::string rest = paramsString.substr(at);
    const size_t b = rest.find(beginSymbol);
    size_t e = endSymbol.empty() ? 0 : rest.find(endSymbol);
    // Zero stands for an empty end symbol and npos for one that does not occur; both let the value
    // run to the end of the text.
    if (e == 0 || e == std::string::npos) e = rest.size();
    // A begin symbol that is not there starts the value at the name.
    size_t from = b == std::string::npos ? 0 : b + 1;
    size_t to = e;
    // When the end symbol comes before the begin symbol, to is less than from, and the unsigned to
    // - from would wrap to a huge length. The swap keeps the length in range.
    if (to < from) std::swap(from, to);
    return rest.substr(from, to - from);
}

void AdResultData::processLoadedData(const std::string& data) {
    if (data.empty()) return send(AD_CONTENT_NOT_LOADED);
    auto fields = parseAnswer(data);
    _adUrl = std::move(fields[0]);
    _adClickedTracker = std::move(fields[1]);
    _adViewInfo = std::move(fields[2]);
    _adSeenTracker = std::move(fields[3]);
    requestToLoadAdContent();
}

void AdResultData::requestToLoadAdContent() {
    const std::string address = adUrl();
    // Only pictures from the web: a file, a data address or a path of the
    // application is never read on the ad server's word.
    if (!address.empty() && !isAdWebAddress(address)) {
        // Reported only for an address that is present but refused; an answer without one is not
        // logged here.
        Report::ERROR(QUALIFIED_NAME, Report::SEV_4_ERROR(),
                      "Did You Know ad picture refused: not an absolute http or https address");
        return send(AD_CONTENT_NOT_LOADED);
    }
    const std::string type = assetLoaderService::FileLoaderObject::fileTypeOf(address);
    if (type != "JPG" && type != "JPEG" && type != "GIF" && type != "PNG") return send(AD_CONTENT_NOT_LOADED);
    auto* assets = ServiceUtilityAccessor::ASSET_LOADER_SERVICE;
    if (!assets) return send(AD_CONTENT_NOT_LOADED);
    // The previous load is silenced before it is destroyed, so it can no longer raise an outcome
    // for the new one.
    stopListening();
    if (file_) file_->destroy();
    file_ = assets->createFileLoaderObject(address);
    file_->setMaxBytes(AdServiceConstants::MAX_IMAGE_BYTES);
    file_->setReportsReachability(false);
    file_->addEventListener(AssetLoaderEvent::ALS_FILE_LOADED, loadedListener_);
    file_->addEventListener(AssetLoaderEvent::ALS_FILE_NOT_LOADED, notLoadedListener_);
    auto file = file_;  // an answer at once may end the load inside loadFile
    file->loadFile();
}

void AdResultData::stopListening() {
    if (!file_) return;
    file_->removeEventListener(AssetLoaderEvent::ALS_FILE_LOADED, loadedListener_);
    file_->removeEventListener(AssetLoaderEvent::ALS_FILE_NOT_LOADED, notLoadedListener_);
}

void AdResultData::onImageLoaded(platform::events::Event&) {
    stopListening();
    // A loaded file that does not hold a bitmap gives null here and counts as not loaded.
    auto bitmap = file_ ? file_->loadedFile().asRefOf<platform::display::Bitmap>() : nullptr;
    if (!bitmap) return send(AD_CONTENT_NOT_LOADED);
    // Stored before the event goes out, because listeners fetch the picture through adLoadedImage.
    _adLoadedImage = std::move(bitmap);
    auto self = shared_from_this();  // a listener may let go of this answer
    send(AD_CONTENT_LOADED);
    // Runs after the listeners. Even if one of them calls cleanup, the seen tracker is still
    // there, as cleanup leaves the text fields alone.
    trackImpression();
}

void AdResultData::onImageNotLoaded(platform::events::Event&) {
    stopListening();
    send(AD_CONTENT_NOT_LOADED);
}

void AdResultData::send(const char* identifier) { dispatchEvent(std::make_shared<platform::events::Event>(identifier)); }

// The seen tracker as it came (after the unescape): an absolute http(s)
// address, asked once; its answer is not read.
void AdResultData::trackImpression() {
    const std::string address = _adSeenTracker;
    if (address.empty()) {
        platform::base::trace("[AdService] Did You Know ad has no seen tracker: no track back call");
        return;
    }
    if (!isAdWebAddress(address)) {
        Report::ERROR(QUALIFIED_NAME, Report::SEV_4_ERROR(),
                      "Did You Know track back call refused: not an absolute http or https address");
        return;
    }
    if (!service_) return;
    auto request = platform::net::HttpRequest::get(address);
    request.maxResponseBytes = AdServiceConstants::MAX_IMPRESSION_BYTES;
    request.reportsReachability = false;
    // The callback captures nothing, so it may run after this ad has been freed. An answer that is
    // ok with status 302 counts as done; one with 404 is reported as failed.
    service_->httpClient().send(std::move(request), [](const platform::net::HttpResponse& response) {
        if (response.ok() && response.status < 400)
            platform::base::trace(TRACK_BACK_DONE);
        else
            Report::ERROR(QUALIFIED_NAME, Report::SEV_4_ERROR(), TRACK_BACK_FAILED);
    });
}

// A view info of "a*b" gives "a" and "b".
std::optional<std::vector<std::string>> AdResultData::getAdClickParams() const {
    if (_adViewInfo.empty()) return std::nullopt;
    return text::split(_adViewInfo, "*");
}

// Unlike the destructor, this also disposes of pixels that others may still be showing. Each part
// is checked for null and then reset, so a second call finds nothing to do.
void AdResultData::cleanup() {
    stopListening();
    if (file_) {
        file_->destroy();
        file_.reset();
    }
    if (_adLoadedImage && _adLoadedImage->bitmapData()) {
        _adLoadedImage->bitmapData()->dispose();
        // Holders of the handed-out bitmap share this object, so clearing its data keeps them from
        // using disposed pixels.
        _adLoadedImage->setBitmapData(nullptr);
    }
    _adLoadedImage.reset();
}

}  // namespace services::adService::models
