/*
 * Gets a file over HTTP or from the application folder and hands the loading strategy one uniform
 * answer, with the start, progress and failure notices for the file load and access to its device
 * copy. fetch() starts the work and returns; both routes end in the same guarded callback, which
 * drops an answer once the strategy is destroyed or has fetched again. The copy helpers turn a
 * missing storage service or a destroyed strategy into an empty result or no action, so a strategy
 * can fall back without checking for them.
 */
#include "services/assetLoaderService/loaders/BaseLoader.hpp"

#include <algorithm>
#include <cctype>
#include <ctime>

#include "base/Report.hpp"
#include "platform/fs/FileSystem.hpp"
#include "platform/loop/EventLoop.hpp"
#include "services/assetLoaderService/AssetLoaderService.hpp"
#include "services/assetLoaderService/FileLoaderObject.hpp"
#include "services/assetLoaderService/ServiceUtilityAccessor.hpp"

namespace services::assetLoaderService::loaders {

using platform::base::Value;
namespace fs = platform::fs;

BaseLoader::~BaseLoader() = default;

// The request is cancelled first because that needs file_. A read from the application folder has
// no request to cancel; the raised ticket and the null file_ make its late answer drop out in
// fetch().
void BaseLoader::destroy() {
    if (httpRequest_ && file_ && file_->service()) file_->service()->httpClient().cancel(httpRequest_);
    httpRequest_ = 0;
    ++fetchTicket_;
    file_ = nullptr;
    cachedDate_.reset();
}

std::string BaseLoader::fullFileName() const { return file_ ? file_->fullFileName() : std::string(); }

// Builds the text from fixed English names, since strftime would follow the locale. The fraction
// of a second is cut off: 86400500 ms gives 86400 s, which prints as "Fri, 02 Jan 1970 00:00:00
// GMT".
std::string BaseLoader::httpDate(double ms) {
    static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::time_t seconds = std::time_t(ms / 1000);
    std::tm t{};
    gmtime_r(&seconds, &t);
    char out[40];
    std::snprintf(out, sizeof out, "%s, %02d %s %04d %02d:%02d:%02d GMT", days[t.tm_wday % 7], t.tm_mday,
                  months[t.tm_mon % 12], t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
    return out;
}

bool BaseLoader::looksLikeHtml(const std::string& body) {
    std::string head = body.substr(0, 1024);
    // The unsigned char parameter matters: std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    size_t start = head.find_first_not_of(" \t\r\n");
    if (start != std::string::npos && head.compare(start, 3, "\xef\xbb\xbf") == 0) start += 3;
    return head.find("<html") != std::string::npos || head.find("<!doctype html") != std::string::npos;
}

// A 304 fails this test as well, which is how a "not modified" answer reaches the strategies'
// fallback to the copy.
bool BaseLoader::isGoodAnswer(const FetchResult& r) {
    return !r.ioError && r.status == 200 && !r.body.empty() && !looksLikeHtml(r.body);
}

void BaseLoader::fetch(bool conditional, std::function<void(const FetchResult&)> done, bool reportProgress) {
    if (!file_) return;
    const std::string location = file_->fullFileName();
    const size_t maxBytes = file_->maxBytes();
    // A newer fetch does not cancel an older one; it only makes the older ticket stale, so the
    // late answer is ignored.
    const uint64_t ticket = ++fetchTicket_;
    std::weak_ptr<BaseLoader> weak = weak_from_this();
    // Holds the strategy weakly so a pending request does not keep it alive, then locks it for the
    // length of done(). That is why strategies may capture a plain `this` in their callbacks.
    auto finish = [weak, ticket, done](const FetchResult& r) {
        auto self = weak.lock();
        if (!self || !self->file_ || self->fetchTicket_ != ticket) return;
        // Cleared before done(), which may start another fetch; clearing afterwards would wipe the
        // new request's id and destroy() could not cancel it.
        self->httpRequest_ = 0;
        done(r);
    };
    if (location.rfind("http://", 0) == 0 || location.rfind("https://", 0) == 0) {
        platform::net::HeaderList headers;
        if (conditional && cachedDate_) headers.emplace_back("If-Modified-Since", httpDate(*cachedDate_));
        auto request = platform::net::HttpRequest::get(location, std::move(headers));
        // A limit of 0 means none is set here, and the request keeps its own default.
        if (maxBytes) request.maxResponseBytes = maxBytes;
        request.reportsReachability = file_->reportsReachability();
        if (reportProgress) {
            // Only the file's own body counts: not an error page, not a
            // download whose size is unknown until it ends.
            request.onProgress = [weak, ticket](const platform::net::HttpProgress& step) {
                auto self = weak.lock();
                if (!self || !self->file_ || self->fetchTicket_ != ticket) return;
                if (step.status != 200 || step.total == 0) return;
                self->progress(double(step.loaded), double(step.total));
            };
        }
        httpRequest_ = file_->service()->httpClient().send(
            std::move(request),
            [finish](const platform::net::HttpResponse& response) {
                FetchResult r;
                r.ioError = !response.ok();
                r.errorText = r.ioError ? std::string(platform::net::toString(response.error)) + " " +
                                              response.errorMessage
                                        : std::string();
                r.status = response.status;
                r.body = response.body;
                finish(r);
            });
        return;
    }
    // Anything else is a file of the application: its path less the query,
    // which must stay inside the application folder.
    std::string path = location.substr(0, location.find('?'));
    while (path.rfind("./", 0) == 0) path = path.substr(2);
    auto file = path.find("://") == std::string::npos ? fs::resolveInside(fs::applicationDirectory(), path)
                                                      : std::nullopt;
    if (!file) {
        base::Report::TRACE_INFO(file_, "[BaseLoader] (fetch) refused a location outside the application folder: " +
                                            location);
        FetchResult r;
        r.ioError = true;
        r.errorText = "refused: outside the application folder";
        // Posted rather than called, so that done() does not run inside fetch() even on a refusal.
        platform::loop::EventLoop::instance().post([finish, r] { finish(r); });
        return;
    }
    fs::readFileAsync(*file, [finish, maxBytes](std::optional<fs::Bytes> bytes, std::string error) {
        FetchResult r;
        // The size is checked after the read, and a file of exactly maxBytes passes: with 1000,
        // 1000 bytes are accepted and 1001 are refused.
        if (bytes && maxBytes && bytes->size() > maxBytes) {
            r.ioError = true;
            r.errorText = std::string(platform::net::toString(platform::net::HttpError::TooLarge)) +
                          " file larger than " + std::to_string(maxBytes) + " bytes";
        } else if (bytes) {
            // Status 200 lets local files go through the same isGoodAnswer() test as downloads, so
            // an empty one is still rejected.
            r.status = 200;
            r.body.assign(bytes->begin(), bytes->end());
        } else {
            r.ioError = true;
            r.errorText = error;
        }
        finish(r);
    });
}

// The first step's loaded count is not sent, only its total: steps of 100, 600 and 1000 out of
// 1000 give a start with 1000, then progress 600 and 1000. Nothing here sets firstUpdate_ back, so
// a second fetch by the same strategy sends no second start.
void BaseLoader::progress(double loaded, double total) {
    if (!file_) return;
    if (firstUpdate_) {
        firstUpdate_ = false;
        file_->fileStart(total);
        return;
    }
    // The download's last step and the strategy's own step at its end may
    // name the same count: one event says it.
    if (loaded == file_->bytesLoaded()) return;
    file_->fileProgress(loaded);
}

void BaseLoader::startIfNeeded(double total) {
    if (firstUpdate_ && file_) {
        firstUpdate_ = false;
        file_->fileStart(total);
    }
}

// The content is cleared before the notice, so listeners of the failure find no loaded file.
void BaseLoader::requestError() {
    if (!file_) return;
    file_->setLoadedFile(nullptr);
    file_->fileNotLoaded();
}

bool BaseLoader::onDevice() const {
    auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
    return device && device->isDevice();
}

// Without a device service the network counts as available, so the request is tried; onDevice()
// answers false in the same case.
bool BaseLoader::networkAvailable() const {
    auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
    return !device || device->isNetworkAvailable();
}

// The date also serves as the sign that a copy exists: strategies keep it in cachedDate_, where it
// both feeds the conditional header and permits the fallback.
std::optional<double> BaseLoader::copyDate() const {
    auto* storage = ServiceUtilityAccessor::LOCAL_STORAGE_SERVICE;
    if (!storage || !file_) return std::nullopt;
    Value date = storage->geFileModificationDateIfFileExists(file_->fullFileName());
    if (!date.isDate()) return std::nullopt;
    return date.asDate();
}

localStorageService::interfaces::LocalFileContent BaseLoader::readCopy() const {
    auto* storage = ServiceUtilityAccessor::LOCAL_STORAGE_SERVICE;
    if (!storage || !file_) return std::monostate{};
    return storage->readLocalFile(file_->fullFileName());
}

// Reduces the three stored forms to bytes, an XML document through its markup. Empty text or a
// document without a root gives an empty vector, not nullopt, so callers that decode test for
// both.
std::optional<std::vector<uint8_t>> BaseLoader::copyBytes() const {
    auto copy = readCopy();
    if (auto* bytes = std::get_if<std::shared_ptr<platform::base::ByteArray>>(&copy); bytes && *bytes)
        return **bytes;
    if (auto* text = std::get_if<std::string>(&copy)) return std::vector<uint8_t>(text->begin(), text->end());
    if (auto* doc = std::get_if<std::shared_ptr<platform::xml::XmlDocument>>(&copy); doc && *doc) {
        std::string text = (*doc)->root() ? (*doc)->root().markup() : std::string();
        return std::vector<uint8_t>(text.begin(), text.end());
    }
    return std::nullopt;
}

std::optional<std::string> BaseLoader::copyText() const {
    auto bytes = copyBytes();
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

void BaseLoader::deleteCopy() const {
    auto* storage = ServiceUtilityAccessor::LOCAL_STORAGE_SERVICE;
    if (storage && file_) storage->deleteLocalFile(file_->fullFileName());
}

// The name passed is the full location, query included, and must stay the same one that
// copyDate(), readCopy() and deleteCopy() use.
void BaseLoader::saveCopy(const Value& content) const {
    auto* storage = ServiceUtilityAccessor::LOCAL_STORAGE_SERVICE;
    if (storage && file_) storage->saveLocalFile(file_->fullFileName(), content);
}

}  // namespace services::assetLoaderService::loaders
