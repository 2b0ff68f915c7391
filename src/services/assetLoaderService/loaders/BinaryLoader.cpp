/*
 * Loads pictures and asset libraries as bytes, has the file load's loader decode them, and keeps a
 * device copy of downloads that decoded. A start leads either to a request or, offline, straight
 * to the copy; both meet in decode(), which ends in completion, an error or a timeout. Those
 * endings go through unsubscribe(), so a finished decode is not reported again. fromCopy_ carries
 * the origin of the bytes to the end, where it decides whether a copy is saved, or deleted and
 * fetched anew.
 */
#include "base/Report.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/fs/FileSystem.hpp"
#include "platform/sound/Sound.hpp"
#include "services/assetLoaderService/AssetLoaderService.hpp"
#include "services/assetLoaderService/FileLoaderObject.hpp"
#include "services/assetLoaderService/loaders/BaseLoader.hpp"

namespace services::assetLoaderService::loaders {

using base::Report;
using platform::base::Value;
namespace display = platform::display;
namespace lib = platform::library;

namespace {

// Sends `object` to its first frame and stops it when it is a clip, then,
// depth first, the clips below it; enters a container only while fewer than
// `limit` clips were stopped.
void stopClipsFrom(const display::DisplayObjectPtr& object, int& counter, int limit) {
    // A container that is not a clip adds nothing to the counter but is still entered.
    if (auto clip = std::dynamic_pointer_cast<display::MovieClip>(object)) {
        clip->gotoAndStop(1);
        ++counter;
    }
    auto container = std::dynamic_pointer_cast<display::DisplayObjectContainer>(object);
    if (!container || counter >= limit) return;
    auto children = container->children();  // stopping a clip may change what it shows
    // Once the limit is reached, the remaining siblings are still visited: with 100 reached inside
    // the first child, a second child that is a clip is stopped and counted as 101, but its
    // children are not.
    for (auto& child : children) stopClipsFrom(child, counter, limit);
}

}  // namespace

// The listeners are made once and kept, because removal has to name the same ones that were added.
BinaryLoader::BinaryLoader(FileLoaderObject* file, bool ifStopClips) : BaseLoader(file), ifStopClips_(ifStopClips) {
    completeListener_ = platform::events::Listener::bind(this, &BinaryLoader::onLoaderComplete);
    errorListener_ = platform::events::Listener::bind(this, &BinaryLoader::onLoaderError);
    timeoutListener_ = platform::events::Listener::bind(this, &BinaryLoader::onTimeout);
}

// file_ is not owned, so at this point it must still be alive or already nulled by destroy().
BinaryLoader::~BinaryLoader() { unsubscribe(); }

void BinaryLoader::startFileLoading() {
    cachedDate_.reset();
    failedDecodes_ = 0;
    statusCode_ = 0;
    if (cacheLocally_) {
        cachedDate_ = copyDate();
        // Offline with a copy, no request is made. Offline without one, the request is still sent
        // and its failure ends the load.
        if (!networkAvailable() && cachedDate_) {
            decodeCopy();
            return;
        }
    }
    request(cachedDate_.has_value());
}

void BinaryLoader::request(bool conditional) {
    fetch(conditional, [this](const FetchResult& r) { onFetched(r); });
}

void BinaryLoader::onFetched(const FetchResult& r) {
    if (!file_) return;
    if (r.ioError) {
        Report::ERROR(file_, Report::SEV_4_ERROR(),
                      "AssetLoaderService.BinaryLoader.onStreamError(): " + r.errorText + ", " + fullFileName());
        // Without the host a copy still serves; a stream error is never retried.
        if (cacheLocally_ && cachedDate_) return decodeCopy();
        return requestError();
    }
    // Read again in decodeFailed(), to tell a file the server does not have from a broken copy. It
    // stays 0 when the copy is used without a request.
    if (onDevice()) statusCode_ = r.status;
    if (isGoodAnswer(r)) {
        // Covers downloads that reported no steps, and local files: a body of 5000 bytes then
        // sends the start with 5000. After earlier steps it sends the final count, unless that was
        // already sent.
        progress(double(r.body.size()), double(r.body.size()));
        // Kept past the decode because contentReady() saves these bytes as the device copy.
        downloaded_ = std::make_shared<const std::vector<uint8_t>>(r.body.begin(), r.body.end());
        return decode(downloaded_, false);
    }
    // Not modified, an error status, an error page or nothing: the copy when
    // there is one; an answer that is not the file is never decoded or kept.
    downloaded_.reset();
    if (cachedDate_) return decodeCopy();
    requestError();
}

// A copy that is missing or empty ends the load at once; the second fetch in decodeFailed() is
// only for copies that have bytes but do not decode.
void BinaryLoader::decodeCopy() {
    auto bytes = copyBytes();
    if (!bytes || bytes->empty()) {
        cachedDate_.reset();
        return requestError();
    }
    decode(std::make_shared<const std::vector<uint8_t>>(std::move(*bytes)), true);
}

void BinaryLoader::decode(std::shared_ptr<const std::vector<uint8_t>> bytes, bool fromCopy) {
    if (!file_) return;
    fromCopy_ = fromCopy;
    // A context already set on the file load is kept, so a second decode reuses the first one's.
    if (!file_->loaderContext()) {
        lib::LoaderContext context = onDevice() && file_->service() ? file_->service()->context() : lib::LoaderContext{};
        context.allowCodeImport = true;
        file_->setLoaderContext(context);
    }
    auto loader = file_->loadedFileLoader();
    if (!loader) {
        Report::ERROR(file_, Report::SEV_4_ERROR(), "Most likely a 404 error on " + fullFileName());
        file_->traceOut("[AssetLoaderService] (loadFromBytes) Most likely a 404 error on " + fullFileName());
        return decodeFailed(std::nullopt);
    }
    // Listeners and timer are in place before loadBytes(), so an event it sends early is not
    // missed.
    loader->addEventListener(lib::Loader::COMPLETE, completeListener_);
    loader->addEventListener(lib::IOErrorEvent::IO_ERROR, errorListener_);
    if (!timer_) {
        timer_ = std::make_shared<platform::loop::Timer>(LOAD_BYTES_TIMEOUT, 1);
        timer_->addEventListener(platform::loop::TimerEvent::TIMER_COMPLETE, timeoutListener_);
    }
    // The timer is shared by successive decodes; the reset gives the second one its full 10000 ms
    // again.
    timer_->reset();
    timer_->start();
    loader->loadBytes(std::move(bytes), *file_->loaderContext());
}

// Only stops the timer. Its listener stays for a further decode and is removed in destroy().
void BinaryLoader::unsubscribe() {
    if (timer_) timer_->stop();
    if (file_ && file_->loadedFileLoader()) {
        file_->loadedFileLoader()->removeEventListener(lib::Loader::COMPLETE, completeListener_);
        file_->loadedFileLoader()->removeEventListener(lib::IOErrorEvent::IO_ERROR, errorListener_);
    }
}

void BinaryLoader::onLoaderError(platform::events::Event& e) {
    decodeFailed(static_cast<lib::IOErrorEvent&>(e).text);
}

void BinaryLoader::onTimeout(platform::events::Event&) { decodeFailed(std::nullopt); }

void BinaryLoader::decodeFailed(const std::optional<std::string>& ioError) {
    if (!file_) return;
    if (ioError)
        Report::ERROR(file_, Report::SEV_4_ERROR(),
                      "AssetLoaderService.BinaryLoader.overriden onErrorHandler(): " + *ioError + ", " +
                          fullFileName());
    // Done before the unload, so that nothing the unload sends can come back to these listeners.
    unsubscribe();
    if (auto loader = file_->loadedFileLoader()) loader->unloadAndStop();
    // A copy that does not decode is never used again.
    if (fromCopy_ && cacheLocally_) deleteCopy();
    // Allows one retry. After a 304 and a broken copy, failedDecodes_ goes from 0 to 1 and the
    // file is requested without a date; if that fails too, the load ends in requestError(). A 404
    // rules the retry out, since the server has just said it has no such file.
    if (onDevice() && statusCode_ != 404 && failedDecodes_ == 0 && cachedDate_ && fromCopy_) {
        // The copy is broken: fetch the file once more, unconditionally.
        ++failedDecodes_;
        cachedDate_.reset();
        return request(false);
    }
    requestError();
}

void BinaryLoader::onLoaderComplete(platform::events::Event&) { contentReady(); }

void BinaryLoader::contentReady() {
    if (!file_) return;
    auto self = shared_from_this();  // listeners of the file load may drop it
    auto loader = file_->loadedFileLoader();
    // Content from a copy may have had no download step, and listeners should get a start before
    // the loaded notice.
    startIfNeeded(loader->bytesTotal());
    unsubscribe();
    bool audioHadClips = AssetLoaderService::stopSoundAssets(loader.get(), "audio");
    if (ifStopClips_) {
        // The root clip itself is not stopped, only what lies below it. Content with another kind
        // of root skips this block, including the stop of the sounds.
        if (auto root = std::dynamic_pointer_cast<display::MovieClip>(loader->content())) {
            auto children = root->children();
            for (auto& child : children) {
                int counter = 0;  // counted afresh for each child of the root
                stopClipsFrom(child, counter, MAX_RECURSIONS);
            }
            if (audioHadClips) platform::sound::stopAllSounds();
        }
    }
    file_->setLoadedFile(Value(loader->content()));
    file_->setBytesLoaded(loader->bytesTotal());
    file_->setBytesTotal(loader->bytesTotal());
    file_->fileLoaded();
    // Saving comes after the notice, whose listeners may have destroyed the strategy; file_ and
    // downloaded_ are then empty. Bytes that came from the copy are not written back.
    if (!file_ || !cacheLocally_ || fromCopy_ || !downloaded_ || downloaded_->empty()) return;
    auto space = platform::fs::freeSpace(platform::fs::applicationStorageDirectory());
    // Exactly 10000000 free already counts as too little. When the free space cannot be told, the
    // copy is saved anyway. Either way the file stays loaded.
    if (space && double(*space) <= MINIMUM_SPACE_AVAILABLE) {
        Report::ERROR(file_, Report::SEV_1_ERROR(), NO_MORE_SPACE_MESSAGE);
    } else {
        saveCopy(Value::bytes(*downloaded_));
    }
    downloaded_.reset();
}

// unsubscribe() needs file_, so it has to run before the base class sets it to null.
void BinaryLoader::destroy() {
    unsubscribe();
    if (timer_) {
        timer_->removeEventListener(platform::loop::TimerEvent::TIMER_COMPLETE, timeoutListener_);
        timer_.reset();
    }
    downloaded_.reset();
    BaseLoader::destroy();
}

}  // namespace services::assetLoaderService::loaders
