#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Value.hpp"
#include "platform/loop/Timer.hpp"
#include "platform/net/Http.hpp"
#include "services/assetLoaderService/interfaces/ILoader.hpp"
#include "services/localStorageService/interfaces/ILocalStorageService.hpp"

namespace services::assetLoaderService {
class FileLoaderObject;
}

namespace services::assetLoaderService::loaders {

// One answer of a fetch: a transport failure, or a status with its body. A
// local file that was read counts as status 200.
struct FetchResult {
    bool ioError = false;
    std::string errorText;
    int status = 0;
    std::string body;
};

// What every strategy shares: the fetch (HTTP for http(s) locations, the
// application folder for the others), the first progress step, the request
// error, the conditional header and the device cache of copies.
class BaseLoader : public interfaces::ILoader, public std::enable_shared_from_this<BaseLoader> {
public:
    explicit BaseLoader(FileLoaderObject* file) : file_(file) {}
    ~BaseLoader() override;

    void onFileLoaded(platform::events::Event&) override {}
    bool cacheLocally() const override { return cacheLocally_; }
    void setCacheLocally(bool value) override { cacheLocally_ = value; }
    void destroy() override;

    // The date form of the conditional header (IMF-fixdate, UTC).
    static std::string httpDate(double msSinceEpoch);
    // A body that is an HTML page (an error page of a server or proxy).
    static bool looksLikeHtml(const std::string& body);

protected:
    // Fetches the file load's location; `done` runs later on the loop, and
    // never once the strategy is destroyed. With `reportProgress` a download
    // over http(s) hands its steps to progress() as they come, once its
    // answer is a 200 that announced its size.
    void fetch(bool conditional, std::function<void(const FetchResult&)> done, bool reportProgress = true);
    // A complete 200 answer (or a local file) whose body is neither empty
    // nor an HTML page.
    static bool isGoodAnswer(const FetchResult& r);
    // The first step sends the start with the total, later ones progress.
    void progress(double loaded, double total);
    // The start, when none was sent yet.
    void startIfNeeded(double total);
    void requestError();

    bool onDevice() const;
    bool networkAvailable() const;
    std::optional<double> copyDate() const;
    localStorageService::interfaces::LocalFileContent readCopy() const;
    std::optional<std::vector<uint8_t>> copyBytes() const;
    std::optional<std::string> copyText() const;
    // Removes the device copy (one that does not decode).
    void deleteCopy() const;
    void saveCopy(const platform::base::Value& content) const;
    std::string fullFileName() const;

    FileLoaderObject* file_;  // not owned; null once destroyed
    std::optional<double> cachedDate_;
    bool cacheLocally_ = false;
    bool firstUpdate_ = true;

private:
    uint64_t httpRequest_ = 0;
    uint64_t fetchTicket_ = 0;
};

// Pictures and asset libraries: fetched as bytes and decoded by the
// content loader within LOAD_BYTES_TIMEOUT.
class BinaryLoader : public BaseLoader {
public:
    static constexpr double LOAD_BYTES_TIMEOUT = 10000;
    static constexpr double MINIMUM_SPACE_AVAILABLE = 10000000;
    static constexpr int MAX_RECURSIONS = 100;
    static constexpr const char* NO_MORE_SPACE_MESSAGE =
        "Your device does not have enough storage available to get all of your Pomarly items. Please clear some "
        "space.";

    BinaryLoader(FileLoaderObject* file, bool ifStopClips);
    ~BinaryLoader() override;
    void startFileLoading() override;
    void destroy() override;

    int statusCode() const { return statusCode_; }
    int failedDecodes() const { return failedDecodes_; }

private:
    void request(bool conditional);
    void onFetched(const FetchResult& r);
    void decodeCopy();
    void decode(std::shared_ptr<const std::vector<uint8_t>> bytes, bool fromCopy);
    void decodeFailed(const std::optional<std::string>& ioError);
    void contentReady();
    void unsubscribe();
    void onLoaderComplete(platform::events::Event&);
    void onLoaderError(platform::events::Event&);
    void onTimeout(platform::events::Event&);

    bool ifStopClips_;
    int statusCode_ = 0;
    int failedDecodes_ = 0;
    bool fromCopy_ = false;
    std::shared_ptr<const std::vector<uint8_t>> downloaded_;
    std::shared_ptr<platform::loop::Timer> timer_;
    platform::events::Listener completeListener_, errorListener_, timeoutListener_;
};

// Sounds: never fail; a sound that cannot be had is an empty sound.
class MediaLoader : public BaseLoader {
public:
    using BaseLoader::BaseLoader;
    void startFileLoading() override;

private:
    void onFetched(const FetchResult& r);
    // Decodes the whole file off the loop; a sound that decodes becomes the
    // file's content (then `then(true)`, then the file's "loaded").
    void decodeWhole(std::vector<uint8_t> bytes, std::function<void(bool)> then);
    void useCopy(bool fetchIfBroken);
    void failed();
    bool triedCopy_ = false;
};

// Text, XML and JSON files.
class TextLoader : public BaseLoader {
public:
    using BaseLoader::BaseLoader;
    void startFileLoading() override;

private:
    void onFetched(const FetchResult& r);
    void rejected(const FetchResult& r);
    // The start, the request's byte counts, the text and the ending.
    void deliver(const std::string& text, const FetchResult& r);
};

// Answers of server scripts: never cached, never conditional.
class PhpLoader : public BaseLoader {
public:
    using BaseLoader::BaseLoader;
    void startFileLoading() override;
};

// Any other file type: not loaded, at once.
class UnknownLoader : public BaseLoader {
public:
    using BaseLoader::BaseLoader;
    void startFileLoading() override;
};

}  // namespace services::assetLoaderService::loaders
