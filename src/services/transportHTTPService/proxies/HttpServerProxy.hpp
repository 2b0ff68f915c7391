#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/Http.hpp"
#include "services/transportHTTPService/proxies/ServerProxy.hpp"

namespace services::transportHTTPService::proxies {

// The HTTP RPC channel's wire: form posts of text replies, one load at a
// time. A post goes to base URL + script + "?v=" + version.
//
// Ends of a load: an answer with a 2xx status is (true, reply text, reply
// text); a failed exchange or an error status is an IO error (traced and
// counted) and ends the call at once with (false, null, "", the error
// event); a TLS failure is a security error and ends it the same way.
class HttpServerProxy : public ServerProxy {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.transportHTTPService.proxies::HttpServerProxy";
    // Loads give up after this long on their own; the service object's
    // frame time-out normally comes first.
    static constexpr double LOAD_TIMEOUT_MS = 120000;
    // Parsed on the loop: bounded so that no accepted reply stalls a frame.
    static constexpr size_t MAX_REPLY_BYTES = 512 * 1024;

    HttpServerProxy(std::optional<std::string> baseUrl, std::string serviceName, std::string versionNumber = "",
                    std::shared_ptr<platform::net::IHttpClient> client = nullptr);
    ~HttpServerProxy() override;
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    // parameters: one plain object of form variables (each sent as text).
    void call(const std::string& command, const std::vector<platform::base::Value>& parameters,
              interfaces::ReplyHandler callback = nullptr, bool isCallWithSession = true) override;
    // Cancels the load in progress; its callback is not called.
    void close() override;
    void cleanup(int viewID = -1) override;

    bool loading() const { return loadId_ != 0; }

    // The members of a plain object as form variables, in order, each as
    // its text (null and undefined as the empty text); none for anything
    // else.
    static platform::net::HeaderList formVariables(const platform::base::Value& variables);

private:
    void onLoaded(const platform::net::HttpResponse& response);

    std::shared_ptr<platform::net::IHttpClient> client_;
    uint64_t loadId_ = 0;
};

}  // namespace services::transportHTTPService::proxies
