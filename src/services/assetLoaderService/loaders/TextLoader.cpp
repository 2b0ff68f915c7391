/*
 * Loads text files with a fallback to the device copy, takes server script answers without any
 * cache, and refuses unknown types at once. For text, a good answer is saved and delivered, while
 * anything else goes to rejected(), which delivers the copy or reports the failure.
 */
#include "base/Report.hpp"
#include "services/assetLoaderService/FileLoaderObject.hpp"
#include "services/assetLoaderService/loaders/BaseLoader.hpp"

namespace services::assetLoaderService::loaders {

using base::Report;
using platform::base::Value;

namespace {

// Stricter than looksLikeHtml(), which sees only the first 1024 bytes: here "<html>" or "404 Not
// Found" counts anywhere in the body. The shared check adds other spellings near the top, such as
// "<HTML lang".
bool containsErrorPage(const std::string& body) {
    return body.find("404 Not Found") != std::string::npos || body.find("<html>") != std::string::npos ||
           BaseLoader::looksLikeHtml(body);
}

}  // namespace

// Text ----------------------------------------------------------------------

void TextLoader::startFileLoading() {
    cachedDate_.reset();
    if (cacheLocally_) {
        cachedDate_ = copyDate();
        if (!networkAvailable() && cachedDate_) {
            // A copy that cannot be read falls through to the fetch.
            if (auto copy = copyText()) {
                file_->setLoadedFile(Value(*copy));
                file_->fileLoaded();
                return;
            }
        }
    }
    fetch(cachedDate_.has_value(), [this](const FetchResult& r) { onFetched(r); });
}

void TextLoader::onFetched(const FetchResult& r) {
    if (!file_) return;
    if (r.ioError) Report::TRACE_INFO(file_, "file failed to load" + r.errorText);
    if (!r.ioError && r.status == 200 && !r.body.empty() && !containsErrorPage(r.body)) {
        // Saved before delivery, because a listener of the loaded notice may destroy the strategy,
        // and saveCopy() does nothing after that.
        if (cacheLocally_) saveCopy(Value(r.body));
        return deliver(r.body, r);
    }
    rejected(r);
}

// The counts describe the answer, not the text: a 304 with an empty body that delivers a copy of
// 2000 characters reports 0 bytes.
void TextLoader::deliver(const std::string& text, const FetchResult& r) {
    startIfNeeded(double(r.body.size()));
    file_->setBytesLoaded(double(r.body.size()));
    file_->setBytesTotal(double(r.body.size()));
    file_->setLoadedFile(Value(text));
    file_->fileLoaded();
}

// Not modified, an error status, an error page, nothing or no answer: the
// copy when the cache has one.
void TextLoader::rejected(const FetchResult& r) {
    // Asks for the copy itself, not cachedDate_, so a copy whose date could not be read still
    // serves.
    auto copy = cacheLocally_ ? copyText() : std::nullopt;
    if (!copy) return requestError();
    deliver(*copy, r);
}

// PHP -----------------------------------------------------------------------

void PhpLoader::startFileLoading() {
    fetch(false, [this](const FetchResult& r) {
        if (r.ioError) Report::TRACE_INFO(file_, "file failed to load" + r.errorText);
        // HTML is accepted here, unlike in TextLoader; only an empty body or the 404 text is
        // turned down.
        if (!r.ioError && r.status == 200 && !r.body.empty() && r.body.find("404 Not Found") == std::string::npos) {
            startIfNeeded(double(r.body.size()));
            file_->setLoadedFile(Value(r.body));
            file_->fileLoaded();
            return;
        }
        requestError();
    });
}

// Unknown -------------------------------------------------------------------

void UnknownLoader::startFileLoading() {
    if (!file_) return;
    file_->setLoadedFile(nullptr);
    file_->fileNotLoaded();
}

}  // namespace services::assetLoaderService::loaders
