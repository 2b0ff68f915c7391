#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/interfaces/ICore.hpp"
#include "platform/base/Callback.hpp"
#include "platform/base/Object.hpp"
#include "platform/base/Value.hpp"

namespace platform::net {
class IHttpClient;
}

namespace core::frameworkLoading {

// Loads one file, from an http(s) address or a local path, and answers once
// on the event loop (never inside the constructor) through the loaded or
// the error callback, each given the loader itself. Text files become a text;
// bytes that are not text (a NUL byte, invalid UTF-8) are refused. Binary
// files are refused outright: nothing loaded is ever run as code, so there
// is no binary content to make. Destroying the loader before it answers
// cancels the load and nothing is called.
class SingleFileLoader : public virtual platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.core.frameworkLoading::SingleFileLoader";
    using LoadedCallback = platform::base::Callback<void(SingleFileLoader&)>;

    SingleFileLoader(std::string fileLocation, bool isBinaryFile, LoadedCallback loadedCallback,
                     const interfaces::LoaderContext* loaderContext = nullptr, LoadedCallback errorCallback = nullptr);
    ~SingleFileLoader() override;
    SingleFileLoader(const SingleFileLoader&) = delete;
    SingleFileLoader& operator=(const SingleFileLoader&) = delete;
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    const std::string& fileLocation() const { return fileLocation_; }
    bool isBinaryFile() const { return isBinaryFile_; }
    // The text once loaded; null before and after a failure.
    const platform::base::Value& loadedContent() const { return loadedContent_; }
    // Why the load failed; empty while loading and after success.
    const std::string& failure() const { return failure_; }
    bool answered() const { return answered_; }

    // Where a text load asks for http(s) addresses; the process's shared
    // client unless a test gives another (null restores it).
    static void setHttpClient(std::shared_ptr<platform::net::IHttpClient> client);

private:
    void start();
    void arrived(std::string bytes);
    void failed(const std::string& description);

    std::string fileLocation_;
    bool isBinaryFile_;
    LoadedCallback loadedCallback_;
    LoadedCallback errorCallback_;
    std::optional<interfaces::LoaderContext> loaderContext_;
    platform::base::Value loadedContent_;
    std::string failure_;
    bool answered_ = false;
    uint64_t request_ = 0;
    std::shared_ptr<platform::net::IHttpClient> client_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace core::frameworkLoading
