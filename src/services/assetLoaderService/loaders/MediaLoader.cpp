#include "platform/sound/Sound.hpp"
#include "services/assetLoaderService/FileLoaderObject.hpp"
#include "services/assetLoaderService/loaders/BaseLoader.hpp"

namespace services::assetLoaderService::loaders {

using platform::base::Value;

// A sound is used, and kept as the device copy, only once its whole file
// has decoded (on the sound worker, bounded): a file cut short or damaged
// anywhere is found out before anything keeps it.
void MediaLoader::startFileLoading() {
    if (cacheLocally_) cachedDate_ = copyDate();
    if (onDevice() && cacheLocally_ && !networkAvailable()) {
        if (cachedDate_) return useCopy(false);
        return failed();
    }
    // A sound sends no start or progress: its bytes never count in a group.
    fetch(cachedDate_.has_value(), [this](const FetchResult& r) { onFetched(r); }, false);
}

void MediaLoader::onFetched(const FetchResult& r) {
    if (!file_) return;
    if (!isGoodAnswer(r)) return failed();
    auto bytes = std::make_shared<std::vector<uint8_t>>(r.body.begin(), r.body.end());
    decodeWhole(*bytes, [this, bytes](bool decoded) {
        if (!decoded) return failed();
        if (cacheLocally_) saveCopy(Value::bytes(std::move(*bytes)));
    });
}

void MediaLoader::useCopy(bool fetchIfBroken) {
    triedCopy_ = true;
    auto bytes = copyBytes();
    auto broken = [this, fetchIfBroken] {
        // A copy that does not decode is removed, and the file fetched once
        // more without the condition (the host would answer "not modified").
        deleteCopy();
        cachedDate_.reset();
        if (fetchIfBroken && onDevice() && networkAvailable())
            return fetch(false, [this](const FetchResult& r) { onFetched(r); }, false);
        failed();
    };
    if (!bytes || bytes->empty()) return broken();
    decodeWhole(std::move(*bytes), [broken](bool decoded) {
        if (!decoded) broken();
    });
}

void MediaLoader::decodeWhole(std::vector<uint8_t> bytes, std::function<void(bool)> then) {
    if (!file_) return;
    std::weak_ptr<BaseLoader> weak = weak_from_this();
    platform::sound::decodeSoundAsync(std::move(bytes), [this, weak, then](platform::sound::SoundPtr sound,
                                                                          const std::string& error) {
        auto self = weak.lock();
        if (!self || !file_) return;
        if (!sound) {
            file_->traceOut("[MediaLoader] the sound does not decode: " + error);
            return then(false);
        }
        file_->setLoadedFile(Value(sound));
        then(true);
        if (file_) file_->fileLoaded();
    });
}

void MediaLoader::failed() {
    if (!file_) return;
    if (cacheLocally_ && cachedDate_ && !triedCopy_) return useCopy(true);
    file_->traceOut("[MediaLoader](onLoadFailed) File failed to load. creating default empty sound object.");
    file_->setLoadedFile(Value(platform::sound::Sound::empty()));
    file_->fileLoaded();
}

}  // namespace services::assetLoaderService::loaders
