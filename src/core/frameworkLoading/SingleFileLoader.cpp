/*
 * Loads one text file and reports the outcome through one of two callbacks. start picks the route
 * from the location: refusal, HTTP request or local read. Each route ends in arrived or failed,
 * and arrived itself turns to failed when the bytes are not text. The asynchronous steps check a
 * weak reference to alive_ before touching the loader, since it may be destroyed while they are
 * pending.
 */
#include "core/frameworkLoading/SingleFileLoader.hpp"

#include "core/utils/CoreReport.hpp"
#include "platform/fs/FileSystem.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/net/Http.hpp"

namespace core::frameworkLoading {

using utils::CoreReport;

namespace {

// A function-local static is built on first use, so it does not depend on initialization order
// between source files. It stays null until a client is set.
std::shared_ptr<platform::net::IHttpClient>& httpClientOverride() {
    static std::shared_ptr<platform::net::IHttpClient> client;
    return client;
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Text is UTF-8 without NUL bytes; anything else is taken for a binary file.
bool isText(const std::string& bytes) {
    size_t i = 0, n = bytes.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == 0) return false;
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t extra;
        uint32_t cp;
        // The lead byte tells how many bytes follow and carries the top bits. A stray continuation
        // byte or a lead of 0xF8 and above matches no case.
        if ((c & 0xE0) == 0xC0) extra = 1, cp = c & 0x1F;
        else if ((c & 0xF0) == 0xE0) extra = 2, cp = c & 0x0F;
        else if ((c & 0xF8) == 0xF0) extra = 3, cp = c & 0x07;
        else return false;
        // The text ends in the middle of a character.
        if (i + extra >= n) return false;
        for (size_t k = 1; k <= extra; ++k) {
            unsigned char d = static_cast<unsigned char>(bytes[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            // Each following byte adds six bits: C3 A9 starts with 3, then (3 << 6) | 0x29 gives
            // 0xE9.
            cp = (cp << 6) | (d & 0x3F);
        }
        // Over-long forms, surrogates and values past U+10FFFF are not UTF-8.
        static const uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        // The table is indexed by the number of extra bytes: C0 80 decodes to 0, below the 0x80 a
        // two-byte form must reach.
        if (cp < least[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace

void SingleFileLoader::setHttpClient(std::shared_ptr<platform::net::IHttpClient> client) {
    // Affects loaders made afterwards; one with a request under way keeps its own client_.
    httpClientOverride() = std::move(client);
}

SingleFileLoader::SingleFileLoader(std::string fileLocation, bool isBinaryFile, LoadedCallback loadedCallback,
                                   const interfaces::LoaderContext* loaderContext, LoadedCallback errorCallback)
    : fileLocation_(std::move(fileLocation)),
      isBinaryFile_(isBinaryFile),
      loadedCallback_(std::move(loadedCallback)),
      errorCallback_(std::move(errorCallback)) {
    // Copied, so the caller's context need not outlive the constructor.
    if (loaderContext) loaderContext_ = *loaderContext;
    start();
}

SingleFileLoader::~SingleFileLoader() {
    *alive_ = false;
    // request_ is 0 before a request is sent and after its answer, so only a pending one is
    // cancelled.
    if (request_ && client_) client_->cancel(request_);
}

void SingleFileLoader::start() {
    std::weak_ptr<bool> alive = alive_;
    // Refusals answer on the loop too, like every other outcome.
    auto refuse = [this, alive](std::string why) {
        // Posting lets the constructor return first, so the owner can store the loader before its
        // error callback runs.
        platform::loop::EventLoop::instance().post([this, alive, why] {
            if (alive.lock()) failed(why);
        });
    };
    if (isBinaryFile_) {
        refuse(fileLocation_ + ": binary files are not loaded (no code is loaded at run time)");
        return;
    }
    if (startsWith(fileLocation_, "http://") || startsWith(fileLocation_, "https://")) {
        client_ = httpClientOverride() ? httpClientOverride() : platform::net::HttpClient::shared();
        request_ = client_->send(platform::net::HttpRequest::get(fileLocation_),
                                 [this, alive](const platform::net::HttpResponse& response) {
                                     if (!alive.lock()) return;
                                     request_ = 0;
                                     // A request that got no proper response is told apart from
                                     // one answered with a status outside 200 to 299.
                                     if (!response.ok())
                                         failed(fileLocation_ + ": " + platform::net::toString(response.error) +
                                                (response.errorMessage.empty() ? "" : " (" + response.errorMessage + ")"));
                                     else if (response.status < 200 || response.status > 299)
                                         failed(fileLocation_ + ": HTTP status " + std::to_string(response.status));
                                     else
                                         arrived(response.body);
                                 });
        return;
    }
    if (fileLocation_.find("://") != std::string::npos) {
        refuse(fileLocation_ + ": only http, https and local files are loaded");
        return;
    }
    if (fileLocation_.empty()) {
        refuse("(empty location): no file to load");
        return;
    }
    platform::fs::readFileAsync(fileLocation_, [this, alive](std::optional<platform::fs::Bytes> bytes, std::string error) {
        if (!alive.lock()) return;
        if (!bytes) failed(fileLocation_ + ": " + error);
        else arrived(std::string(bytes->begin(), bytes->end()));
    });
}

void SingleFileLoader::arrived(std::string bytes) {
    // An empty file passes as text and loads as an empty string.
    if (!isText(bytes)) {
        failed(fileLocation_ + ": not a text file (binary content is not loaded)");
        return;
    }
    answered_ = true;
    loadedContent_ = platform::base::Value(std::move(bytes));
    CoreReport::TRACE_INFO(this, "File loaded successfully: " + fileLocation_);
    // A copy runs: the owner may let go of this loader inside the call.
    if (auto callback = loadedCallback_) callback(*this);
}

void SingleFileLoader::failed(const std::string& description) {
    // The state is complete before the callback runs, because the callback reads it from the
    // loader and may destroy the loader.
    answered_ = true;
    failure_ = description;
    loadedContent_ = nullptr;
    CoreReport::TRACE_INFO(this, "File failed to load: " + description);
    if (auto callback = errorCallback_) callback(*this);
}

}  // namespace core::frameworkLoading
