#include "platform/sound/Sound.hpp"
#include "services/assetLoaderService/FileLoaderObject.hpp"
#include "services/assetLoaderService/loaders/BaseLoader.hpp"

namespace services::assetLoaderService::loaders {

using platform::base::Value;

void MediaLoader::startFileLoading() {
    if (cacheLocally_) cachedDate_ = copyDate();
    if (onDevice() && cacheLocally_ && !networkAvailable()) {
        if (cachedDate_) {
            triedCopy_ = true;
            if (auto bytes = copyBytes(); bytes && decode(*bytes)) return;
        }
        return failed();
    }
    // A sound sends no start or progress: its bytes never count in a group.
    fetch(cachedDate_.has_value(), [this](const FetchResult& r) { onFetched(r); }, false);
}

void MediaLoader::onFetched(const FetchResult& r) {
    if (!file_) return;
    if (isGoodAnswer(r)) {
        std::vector<uint8_t> bytes(r.body.begin(), r.body.end());
        // Only a sound that decodes becomes the copy.
        if (decode(bytes)) {
            if (cacheLocally_) saveCopy(Value::bytes(std::move(bytes)));
            return;
        }
    }
    failed();
}

bool MediaLoader::decode(const std::vector<uint8_t>& bytes) {
    if (!file_) return true;
    auto sound = platform::sound::decodeSound(bytes);
    if (!sound) return false;
    file_->setLoadedFile(Value(sound));
    file_->fileLoaded();
    return true;
}

void MediaLoader::failed() {
    if (!file_) return;
    if (cacheLocally_ && cachedDate_ && !triedCopy_) {
        triedCopy_ = true;
        if (auto bytes = copyBytes(); bytes && decode(*bytes)) return;
    }
    file_->traceOut("[MediaLoader](onLoadFailed) File failed to load. creating default empty sound object.");
    file_->setLoadedFile(Value(platform::sound::Sound::empty()));
    file_->fileLoaded();
}

}  // namespace services::assetLoaderService::loaders
