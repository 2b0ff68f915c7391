#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::net {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// One step of a download: the body bytes received so far, the size the
// answer announced (0 while it is unknown: no Content-Length) and the status
// of the answer whose body is coming in (0 before its headers).
struct HttpProgress {
    uint64_t loaded = 0;
    uint64_t total = 0;
    int status = 0;
};
using HttpProgressCallback = std::function<void(const HttpProgress&)>;

// One HTTP request. Every request carries a connect and a total time-out;
// TLS peers and host names are always verified.
struct HttpRequest {
    enum class Method { Get, Head, Post };

    Method method = Method::Get;
    std::string url;          // http:// or https:// only
    HeaderList headers;       // sent as given (e.g. "If-Modified-Since")
    std::string contentType;  // POST only
    std::string body;         // POST only: raw bytes
    double connectTimeoutMs = 10000;
    double timeoutMs = 30000;                   // the whole exchange
    size_t maxResponseBytes = 64 * 1024 * 1024; // a longer body fails with TooLarge
    bool followRedirects = true;                // at most 5; off: a 3xx is the answer
    // A request that cannot reach its host tells the reachability monitors
    // the network is gone. Off for a host of someone else's (an ad server):
    // its failure says nothing about our own servers.
    bool reportsReachability = true;
    // Called on the loop as the body comes in: at most once a frame for one
    // request, only when something changed, never inside send() and never
    // once the request has completed or was cancelled. A step that comes
    // within a frame of the one before waits for the next frame, and is
    // dropped if the completion comes first.
    HttpProgressCallback onProgress;

    static HttpRequest get(std::string url, HeaderList headers = {});
    static HttpRequest head(std::string url);
    // POST of URL-encoded form variables (application/x-www-form-urlencoded).
    static HttpRequest postForm(std::string url, const HeaderList& variables);
    static HttpRequest post(std::string url, std::string contentType, std::string body);
};

enum class HttpError {
    None,
    InvalidRequest,    // bad URL or scheme, header with a line break
    ResolveFailed,
    ConnectFailed,     // refused or unreachable
    Timeout,           // connect or total time-out
    Tls,               // handshake or certificate verification
    TooLarge,          // body beyond maxResponseBytes
    Transport,         // any other failure of the exchange
};

const char* toString(HttpError e);

// True for the failures that end a request before any of it reached the
// server: refused by the client, the host not found, no connection made, the
// TLS handshake failed. A time-out (the connect time-out included, which
// cannot be told from a late answer) and every failure after the connection
// leave the server's side unknown.
constexpr bool neverReachedServer(HttpError e) {
    return e == HttpError::InvalidRequest || e == HttpError::ResolveFailed || e == HttpError::ConnectFailed ||
           e == HttpError::Tls;
}

struct HttpResponse {
    HttpError error = HttpError::None;
    std::string errorMessage;  // empty when error is None
    int status = 0;            // 0 when no answer came
    HeaderList headers;        // of the final answer, in order
    std::string body;          // raw bytes
    std::string url;           // the final address after redirects

    bool ok() const { return error == HttpError::None; }
    // First header of that name, compared without case.
    std::optional<std::string> header(std::string_view name) const;
};

using HttpCallback = std::function<void(const HttpResponse&)>;

// Asynchronous HTTP. send() returns at once; the callback runs later on the
// event loop (never inside send), exactly once, unless the request is
// cancelled first. Must be used from the loop thread.
class IHttpClient {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.platform.net::IHttpClient";
    virtual ~IHttpClient() = default;
    // A request id, never 0.
    virtual uint64_t send(HttpRequest request, HttpCallback onComplete) = 0;
    // Aborts a request; its callback is never called. Unknown or finished
    // ids are ignored.
    virtual void cancel(uint64_t id) = 0;
    virtual size_t pending() const = 0;
};

// libcurl behind one worker thread that drives a multi handle (the worker
// loads the library, so the loop never waits for it); completions are
// posted to the event loop. Destroying the client aborts what is still
// running without calling back. Connections are bounded: requests beyond
// the bounds wait, in order, until one is free (their time-outs start when
// they go out).
inline constexpr size_t kMaxHostConnections = 6;
inline constexpr size_t kMaxConnections = 24;

class HttpClient : public IHttpClient {
public:
    HttpClient();
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    uint64_t send(HttpRequest request, HttpCallback onComplete) override;
    void cancel(uint64_t id) override;
    size_t pending() const override;

    // The process's shared client.
    static std::shared_ptr<HttpClient> shared();
    // Loads libcurl now (once; the program opens it at run time). Without
    // it every request fails with `Transport`, naming the library.
    static bool loadLibrary();

    struct State;

private:
    std::shared_ptr<State> state_;
};

// An address split by the same parser that sends requests, so that what a
// check decides about an address is what the request will do.
struct UrlParts {
    std::string scheme;     // lower case
    std::string host;       // lower case; IPv6 in brackets ("[::1]")
    std::string port;       // as written, empty when not given
    bool hasUserInfo = false;  // a user name or password before "@"
};
std::optional<UrlParts> parseUrl(const std::string& url);

// "a=1&b=x%20y": percent-encoding of form variables.
std::string urlEncode(std::string_view s);
std::string encodeForm(const HeaderList& variables);
// Decodes "+" to space and %XX escapes; malformed escapes stay as written.
std::string urlDecode(std::string_view s);
// Splits "a=1&b=2" into decoded pairs, in order.
HeaderList decodeForm(std::string_view query);

}  // namespace platform::net
