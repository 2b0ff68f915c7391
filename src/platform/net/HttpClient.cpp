/*
 * Sends HTTP requests through libcurl on a worker thread and brings the answers back to the event
 * loop, next to the helpers for form encoding and address splitting. A request is checked by
 * send(), wrapped in a Transfer and put into `incoming`; the worker moves it to `waiting`, starts
 * it when a connection is free and turns its end into an HttpResponse. deliver() posts that to the
 * loop, where the caller's callback is looked up and called. Callbacks and progress bookkeeping
 * stay on the loop thread, the curl handles on the worker, and the state's mutex guards what both
 * touch.
 */
#include <algorithm>
#include <cctype>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "platform/base/Text.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/net/CurlLibrary.hpp"
#include "platform/net/ReachabilityMonitor.hpp"
#include "platform/net/Http.hpp"

namespace platform::net {

namespace {

// The library's functions; only called where it is loaded (a transfer, a
// multi handle or an address handle exists).
const CurlFunctions& curl() { return *curlFunctions(); }

}  // namespace

// ---------------------------------------------------------------- requests

HttpRequest HttpRequest::get(std::string url, HeaderList headers) {
    HttpRequest r;
    r.url = std::move(url);
    r.headers = std::move(headers);
    return r;
}

HttpRequest HttpRequest::head(std::string url) {
    HttpRequest r;
    r.method = Method::Head;
    r.url = std::move(url);
    return r;
}

HttpRequest HttpRequest::postForm(std::string url, const HeaderList& variables) {
    return post(std::move(url), "application/x-www-form-urlencoded", encodeForm(variables));
}

HttpRequest HttpRequest::post(std::string url, std::string contentType, std::string body) {
    HttpRequest r;
    r.method = Method::Post;
    r.url = std::move(url);
    r.contentType = std::move(contentType);
    r.body = std::move(body);
    return r;
}

const char* toString(HttpError e) {
    switch (e) {
        case HttpError::None: return "none";
        case HttpError::InvalidRequest: return "invalid request";
        case HttpError::ResolveFailed: return "host not found";
        case HttpError::ConnectFailed: return "connection failed";
        case HttpError::Timeout: return "timed out";
        case HttpError::Tls: return "TLS failure";
        case HttpError::TooLarge: return "response too large";
        case HttpError::Transport: return "transport failure";
    }
    return "unknown";
}

std::optional<std::string> HttpResponse::header(std::string_view name) const {
    std::string want = base::text::toLower(name);
    for (const auto& [k, v] : headers)
        if (base::text::toLower(k) == want) return v;
    return std::nullopt;
}

// ---------------------------------------------------------------- encoding

std::string urlEncode(std::string_view s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned, because a negative char would be an invalid argument to isalnum and would index
    // outside the digit table.
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            // The high four bits give the first digit and the low four the second: a space, 0x20,
            // becomes %20, and a two-byte UTF-8 letter C3 A9 becomes %C3%A9.
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

std::string encodeForm(const HeaderList& variables) {
    std::string out;
    for (const auto& [k, v] : variables) {
        if (!out.empty()) out.push_back('&');
        out += urlEncode(k);
        out.push_back('=');
        out += urlEncode(v);
    }
    return out;
}

std::string urlDecode(std::string_view s) {
    auto hexValue = [&s](size_t i) { return base::text::hexDigitValue(static_cast<unsigned char>(s[i])); };
    std::string out;
    out.reserve(s.size());
    // A single pass, so that what an escape yields is not decoded again: "%2541" becomes "%41".
    // The bound on i + 2 keeps the look-ahead inside the text; an escape cut short, as in "100%"
    // or "%4", is copied as it stands.
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%' && i + 2 < s.size() && hexValue(i + 1) >= 0 && hexValue(i + 2) >= 0) {
            out.push_back(static_cast<char>(hexValue(i + 1) * 16 + hexValue(i + 2)));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

HeaderList decodeForm(std::string_view query) {
    HeaderList out;
    size_t start = 0;
    while (start <= query.size()) {
        size_t amp = query.find('&', start);
        if (amp == std::string_view::npos) amp = query.size();
        std::string_view pair = query.substr(start, amp - start);
        // Empty pieces are dropped and a piece without "=" is a name with an empty value: "a=1&&b"
        // gives (a, 1) and (b, ""). The text is split before it is decoded, and at the first "="
        // of a piece, so "a=x%26y=z" is one pair with the value "x&y=z".
        if (!pair.empty()) {
            size_t eq = pair.find('=');
            if (eq == std::string_view::npos) out.emplace_back(urlDecode(pair), "");
            else out.emplace_back(urlDecode(pair.substr(0, eq)), urlDecode(pair.substr(eq + 1)));
        }
        start = amp + 1;
    }
    return out;
}

// ---------------------------------------------------------------- addresses

std::optional<UrlParts> parseUrl(const std::string& url) {
    // The first use may load the library here, on the calling thread. The caller gets the same
    // nullopt for a library that did not load as for an address that cannot be split.
    if (!curlFunctions()) return std::nullopt;
    CURLU* h = curl().url();
    if (!h) return std::nullopt;
    std::optional<UrlParts> out;
    // With no flags given, libcurl does not guess a scheme, so an address without one is refused.
    if (curl().url_set(h, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        auto part = [h](CURLUPart what) -> std::optional<std::string> {
            char* v = nullptr;
            if (curl().url_get(h, what, &v, 0) != CURLUE_OK || !v) return std::nullopt;
            // The string belongs to libcurl and has to go back through libcurl's own free, so it
            // is copied first.
            std::string s(v);
            curl().free(v);
            return s;
        };
        auto scheme = part(CURLUPART_SCHEME);
        auto host = part(CURLUPART_HOST);
        if (scheme && host) {
            UrlParts p;
            p.scheme = base::text::toLower(*scheme);
            p.host = base::text::toLower(*host);
            p.port = part(CURLUPART_PORT).value_or("");
            p.hasUserInfo = part(CURLUPART_USER).has_value() || part(CURLUPART_PASSWORD).has_value() ||
                            part(CURLUPART_OPTIONS).has_value();
            out = std::move(p);
        }
    }
    curl().url_cleanup(h);
    return out;
}

// ---------------------------------------------------------------- client

namespace {

bool hasLineBreak(std::string_view s) {
    // The length of 3 keeps the NUL in the set; built from the literal alone, the view would end
    // before it. A NUL is refused like a line break because the address and the header lines go to
    // libcurl as C strings and would be cut off there.
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// Checked on the caller's side so that the worker only sees sound requests.
std::string validate(const HttpRequest& r) {
    // Eight characters are enough for the longer of the two prefixes. An empty result of this
    // function means that the request may be sent.
    std::string lower = base::text::toLower(r.url.substr(0, 8));
    if (!(base::text::startsWith(lower, "http://") || base::text::startsWith(lower, "https://")))
        return "only http and https addresses are allowed";
    if (hasLineBreak(r.url)) return "line break in the address";
    if (hasLineBreak(r.contentType)) return "line break in the content type";
    for (const auto& [k, v] : r.headers) {
        // The line goes out as name, colon, value, so a colon inside the name would move the place
        // where the name ends: "A:b" with the value "c" would be read as a header A.
        if (k.empty() || k.find(':') != std::string::npos || hasLineBreak(k) || hasLineBreak(v))
            return "malformed header " + k;
    }
    return {};
}

void initCurlOnce() {
    // Each client has its own worker, so two threads may come here at once; the second waits until
    // the first has finished the initialisation.
    static std::once_flag once;
    std::call_once(once, [] { curl().global_init(CURL_GLOBAL_DEFAULT); });
}

// What a request is answered with when there is no transfer to make.
HttpResponse transportFailure(std::string url, std::string message) {
    HttpResponse resp;
    resp.error = HttpError::Transport;
    resp.errorMessage = std::move(message);
    resp.url = std::move(url);
    return resp;
}

// One request on its way through the worker, held by a single unique_ptr that moves from
// `incoming` to `waiting` to `running`. The object itself must keep its address once setUp() has
// run, because libcurl then holds pointers to it and to its error buffer. Before it is destroyed
// its easy handle has to be out of the multi handle.
struct Transfer {
    uint64_t id = 0;
    HttpClient::State* owner = nullptr;  // for the progress callback
    bool reportsProgress = false;
    HttpProgress lastStep;  // the last step handed on (worker only)
    std::string hostKey;  // "scheme://host:port": connections are counted by it
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    HttpRequest request;
    HttpResponse response;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The handle goes first, as it still refers to the header list.
        if (easy) curl().easy_cleanup(easy);
        if (headerList) curl().slist_free_all(headerList);
    }
};

// Called by libcurl on the worker for each piece of the body. Returning less than n makes the
// transfer fail with CURLE_WRITE_ERROR, and tooLarge tells mapError() why. With a limit of 100 and
// 90 bytes held, a piece of 10 is kept and a piece of 11 aborts the transfer.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t->response.body.size() + n > t->request.maxResponseBytes) {
        t->tooLarge = true;
        return 0;  // aborts the transfer
    }
    t->response.body.append(data, n);
    return n;
}

// Called by libcurl once for each header line, the status line and the closing blank line
// included. The line is not NUL-terminated, hence the view with its length. The split is at the
// first colon, so "Date: 10:30" gives "Date" and "10:30"; a line with no colon, or with one at its
// start, is passed over.
size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    std::string_view line(data, n);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    if (base::text::startsWith(line, "HTTP/")) {
        // Without this the headers of a redirect would be mixed with those of the final answer.
        t->response.headers.clear();  // a new answer (redirect, 100 Continue)
    } else if (size_t colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
        t->response.headers.emplace_back(base::text::trim(line.substr(0, colon)),
                                         base::text::trim(line.substr(colon + 1)));
    }
    return n;
}

HttpError mapError(CURLcode c, bool tooLarge) {
    switch (c) {
        case CURLE_OK: return HttpError::None;
        case CURLE_OPERATION_TIMEDOUT: return HttpError::Timeout;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return HttpError::ResolveFailed;
        case CURLE_COULDNT_CONNECT: return HttpError::ConnectFailed;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT: return HttpError::InvalidRequest;
        case CURLE_FILESIZE_EXCEEDED: return HttpError::TooLarge;
        // A write error has two sources: onBody() giving up at the size limit, which the flag
        // shows, and any other failure to take the data.
        case CURLE_WRITE_ERROR: return tooLarge ? HttpError::TooLarge : HttpError::Transport;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS: return HttpError::Tls;
        default: return HttpError::Transport;
    }
}

// libcurl takes 0 not as "at once" but as its default for the connection and as no limit for the
// whole exchange, so anything below 1 becomes 1: 0.4 gives 1, while 1500.9 gives 1500.
long clampMs(double ms) { return ms < 1 ? 1 : static_cast<long>(ms); }

// Declared ahead because State::setUp() needs its address while its body needs the complete State.
int onTransferInfo(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t);

}  // namespace

// What the client and its worker share. The client owns it; tasks and hooks left on the loop hold
// weak pointers, so one that runs after the client has gone finds nothing and returns. The worker
// writes `multi` before it sets `ready` under the mutex, so the loop thread may use `multi` after
// it has seen `ready` there. No user callback is called with the mutex held, which lets callbacks
// send and cancel.
struct HttpClient::State {
    // Loop thread only.
    std::unordered_map<uint64_t, HttpCallback> callbacks;
    uint64_t nextId = 0;
    // Progress: the callers' callbacks, the frame each request last heard a
    // step in, the steps that wait for the next frame and the frame hook
    // that hands them on.
    std::unordered_map<uint64_t, HttpProgressCallback> progressCallbacks;
    std::unordered_map<uint64_t, uint64_t> progressFrame;
    std::map<uint64_t, HttpProgress> deferredSteps;
    uint64_t stepHook = 0;
    uint64_t stepHookFrame = 0;

    // Shared with the worker.
    std::mutex mutex;
    std::deque<std::unique_ptr<Transfer>> incoming;
    std::vector<uint64_t> cancelled;
    bool stopping = false;
    // The requests that count as network work on the loop (see
    // EventLoop::workBegun): each ends once, when its completion is posted,
    // it is cancelled or the client goes away, whichever comes first.
    std::unordered_set<uint64_t> counted;
    // The newest step of each request since the loop last took them, and
    // whether a task to take them is on its way.
    std::map<uint64_t, HttpProgress> newSteps;
    bool stepsPosted = false;
    // The worker has its multi handle (a wakeup reaches it), or why it has
    // none: then every request fails as it comes.
    bool ready = false;
    std::optional<std::string> unavailable;

    // Made by the worker, which alone uses it (the loop only wakes it up
    // once `ready`).
    CURLM* multi = nullptr;
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> running;
    // Transfers wait here, in order, until a connection is free: at most
    // kMaxHostConnections to one host and kMaxConnections in all.
    std::deque<std::unique_ptr<Transfer>> waiting;
    // Counts the transfers in `running` by hostKey. admit() adds and release() takes away,
    // dropping an entry that reaches 0 so that the map does not grow with each new host.
    std::unordered_map<std::string, size_t> perHost;
    std::weak_ptr<State> self;
    std::thread worker;

    // Under mutex.
    void endWork(uint64_t id) {
        // The erase decides who ends the work: completion, cancel() and the destructor may all
        // try, and the first one wins. workEnded() takes the loop's lock inside this one; the
        // reverse order would risk a deadlock and does not arise, because the loop calls its tasks
        // with its own lock released.
        if (counted.erase(id)) loop::EventLoop::instance().workEnded(loop::EventLoop::Work::Network);
    }

    // The way out for answers, from the worker as well as from send() when it refuses a request.
    // Since it posts in both cases, the caller's callback does not run inside send(). Testing
    // `stopping` and posting under one lock means that nothing is posted after the destructor has
    // set the flag.
    void deliver(uint64_t id, HttpResponse response, bool reportsReachability = true) {
        // Once the client is going away nothing more is posted (the loop
        // itself may be gone at process exit).
        std::lock_guard<std::mutex> lock(mutex);
        if (stopping) return;
        std::weak_ptr<State> weak = self;
        loop::EventLoop::instance().post([weak, id, reportsReachability, response = std::move(response)]() {
            auto s = weak.lock();
            if (!s) return;
            auto it = s->callbacks.find(id);
            if (it == s->callbacks.end()) return;  // cancelled
            // Out of the map before it is called, so that pending() no longer counts the request
            // and a cancel() of this id from inside the callback does nothing. `s` keeps the state
            // alive even if the callback drops the last reference to the client.
            HttpCallback cb = std::move(it->second);
            s->callbacks.erase(it);
            s->forgetProgress(id);
            if (reportsReachability) ReachabilityMonitor::noteExchange(response);
            if (cb) cb(response);
        });
        // Posted first, so that a wait that sees no work left finds the
        // completion on the loop (a completion the loop drops unrun, as a
        // test clock's reset does, ends its work all the same).
        endWork(id);
    }

    // Worker: notes the newest step of a transfer; one task at a time takes
    // what has come in to the loop.
    void noteProgress(uint64_t id, const HttpProgress& step) {
        std::lock_guard<std::mutex> lock(mutex);
        if (stopping) return;
        // Overwrites a step the loop has not fetched yet: if 100, 200 and 300 bytes are noted
        // before the task runs, the caller hears of 300 alone.
        newSteps[id] = step;
        if (stepsPosted) return;
        stepsPosted = true;
        std::weak_ptr<State> weak = self;
        loop::EventLoop::instance().post([weak] {
            if (auto s = weak.lock()) s->takeSteps();
        });
    }

    // Loop: hands each request its newest step, unless it already heard one
    // in this frame; such a step waits for the next frame.
    void takeSteps() {
        std::map<uint64_t, HttpProgress> steps;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // The swap and the flag change under one lock: a step noted afterwards finds the flag
            // down and posts a new task, so none is left lying.
            steps.swap(newSteps);
            stepsPosted = false;
        }
        const uint64_t frame = loop::EventLoop::instance().frameCount();
        for (auto& [id, step] : steps) {
            if (!progressCallbacks.count(id)) continue;  // completed or cancelled
            // A first step in frame 7 is handed on at once; a second one in frame 7 waits in
            // deferredSteps, where a still newer one would replace it, and the hook hands it on in
            // frame 8.
            auto heard = progressFrame.find(id);
            if (heard != progressFrame.end() && heard->second == frame) {
                deferredSteps[id] = step;
                continue;
            }
            // An older step may still be waiting for the hook; handed on after this one, it would
            // make the progress run backwards.
            deferredSteps.erase(id);
            handOn(id, step, frame);
        }
        armStepHook(frame);
    }

    void handOn(uint64_t id, const HttpProgress& step, uint64_t frame) {
        auto it = progressCallbacks.find(id);
        if (it == progressCallbacks.end()) return;
        // Noted before the call: if the callback cancels its request, forgetProgress() removes
        // this entry, whereas one written afterwards would stay behind.
        progressFrame[id] = frame;
        HttpProgressCallback cb = it->second;  // the callback may cancel its own request
        if (cb) cb(step);
    }

    void armStepHook(uint64_t frame) {
        // A hook whose frame has long passed was cleared with the loop's
        // hooks (the test clock's reset): make a new one.
        if (stepHook && (frame < stepHookFrame || frame > stepHookFrame + 1)) stepHook = 0;
        if (deferredSteps.empty() || stepHook) return;
        // One hook serves all waiting steps. Armed in frame 7 it runs in frame 8 and removes
        // itself, which is why one still noted in frame 9 counts as lost above.
        stepHookFrame = frame;
        std::weak_ptr<State> weak = self;
        stepHook = loop::EventLoop::instance().addFrameHook(loop::FramePhase::Input, [weak] {
            if (auto s = weak.lock()) s->runDeferredSteps();
        });
    }

    void runDeferredSteps() {
        auto& eventLoop = loop::EventLoop::instance();
        const uint64_t frame = eventLoop.frameCount();
        std::map<uint64_t, HttpProgress> steps;
        // Swapped out before the walk, because a callback may cancel requests and so erase from
        // deferredSteps. handOn() looks each id up again, so a request cancelled by an earlier
        // callback of the same walk is passed over.
        steps.swap(deferredSteps);
        for (auto& [id, step] : steps) handOn(id, step, frame);
        // Removing the hook from within its own call is allowed: the loop blanks the entry and
        // sweeps it after the frame.
        if (deferredSteps.empty() && stepHook) {
            eventLoop.removeFrameHook(stepHook);
            stepHook = 0;
        }
    }

    void forgetProgress(uint64_t id) {
        progressCallbacks.erase(id);
        progressFrame.erase(id);
        deferredSteps.erase(id);
    }

    // Prepares the easy handle on the worker; false means that libcurl gave no handle. libcurl
    // copies the string options, but it keeps the pointers to the Transfer, its error buffer and
    // its header list, so these must outlive the handle.
    bool setUp(Transfer& t) {
        CURL* e = curl().easy_init();
        if (!e) return false;
        t.easy = e;
        const HttpRequest& r = t.request;
        curl().easy_setopt(e, CURLOPT_URL, r.url.c_str());
        curl().easy_setopt(e, CURLOPT_PRIVATE, &t);
        // Keeps libcurl from using signals for its time-outs, which does not work in a program
        // with several threads.
        curl().easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl().easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
        curl().easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect never takes an https request down to plain http.
        bool secure = base::text::startsWith(base::text::toLower(r.url.substr(0, 8)), "https://");
        curl().easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
        curl().easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, clampMs(r.connectTimeoutMs));
        curl().easy_setopt(e, CURLOPT_TIMEOUT_MS, clampMs(r.timeoutMs));
        curl().easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl().easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl().easy_setopt(e, CURLOPT_FOLLOWLOCATION, r.followRedirects ? 1L : 0L);
        curl().easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        curl().easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        // Loopback hosts are reached directly even when the environment names a proxy; this list
        // takes the place of the no_proxy variable.
        curl().easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        // Ends a transfer as soon as its announced length is over the limit; onBody() covers an
        // answer that announces none.
        curl().easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxResponseBytes));
        curl().easy_setopt(e, CURLOPT_WRITEFUNCTION, &onBody);
        curl().easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl().easy_setopt(e, CURLOPT_HEADERFUNCTION, &onHeader);
        curl().easy_setopt(e, CURLOPT_HEADERDATA, &t);
        if (t.reportsProgress) {
            curl().easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &onTransferInfo);
            curl().easy_setopt(e, CURLOPT_XFERINFODATA, &t);
            // The progress function is off by default, and setting it does not turn it on.
            curl().easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        }
        switch (r.method) {
            case HttpRequest::Method::Head: curl().easy_setopt(e, CURLOPT_NOBODY, 1L); break;
            case HttpRequest::Method::Get: curl().easy_setopt(e, CURLOPT_HTTPGET, 1L); break;
            case HttpRequest::Method::Post:
                curl().easy_setopt(e, CURLOPT_POST, 1L);
                // The size has to come before the body: COPYPOSTFIELDS copies as many bytes as
                // were set here, and without a size it would stop at the first NUL.
                curl().easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
                curl().easy_setopt(e, CURLOPT_COPYPOSTFIELDS, r.body.data());
                break;
        }
        for (const auto& [k, v] : r.headers)
            t.headerList = curl().slist_append(t.headerList, (k + ": " + v).c_str());
        if (r.method == HttpRequest::Method::Post) {
            if (!r.contentType.empty())
                t.headerList = curl().slist_append(t.headerList, ("Content-Type: " + r.contentType).c_str());
            // A name with nothing after the colon takes out a header that libcurl would add
            // itself. With a larger body it may otherwise send "Expect: 100-continue" and hold the
            // body back until the server answers.
            t.headerList = curl().slist_append(t.headerList, "Expect:");
        }
        if (t.headerList) curl().easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);
        return true;
    }

    // Turns an ended transfer into its answer; the response is moved out, so the Transfer is of no
    // use afterwards. A status such as 404 is no error here: the exchange succeeded, so error is
    // None and status is 404. After a failure other than TooLarge the part of the body that did
    // arrive is kept.
    void finish(Transfer& t, CURLcode code) {
        HttpResponse& resp = t.response;
        long status = 0;
        curl().easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        resp.status = static_cast<int>(status);
        char* effective = nullptr;
        curl().easy_getinfo(t.easy, CURLINFO_EFFECTIVE_URL, &effective);
        resp.url = effective ? effective : t.request.url;
        resp.error = mapError(code, t.tooLarge);
        if (resp.error != HttpError::None) {
            // The buffer holds the more detailed text, but libcurl does not fill it for each
            // failure; the general text for the code stands in then.
            resp.errorMessage = t.errorBuffer[0] ? std::string(t.errorBuffer) : curl().easy_strerror(code);
            if (resp.error == HttpError::TooLarge) {
                resp.errorMessage = "response larger than " + std::to_string(t.request.maxResponseBytes) + " bytes";
                resp.body.clear();
            }
        }
        deliver(t.id, std::move(resp), t.request.reportsReachability);
    }

    void release(const Transfer& t) {
        auto it = perHost.find(t.hostKey);
        if (it != perHost.end() && --it->second == 0) perHost.erase(it);
    }

    // Starts waiting transfers, oldest first, while connections are free.
    void admit() {
        // Passes over a transfer whose host is full instead of stopping at it, so that one busy
        // host does not hold up the others. With host A at 6 connections and A, B, A waiting, B
        // starts and both A stay, in their order.
        for (auto it = waiting.begin(); it != waiting.end() && running.size() < kMaxConnections;) {
            Transfer& t = **it;
            size_t& onHost = perHost[t.hostKey];
            if (onHost >= kMaxHostConnections) {
                ++it;
                continue;
            }
            std::unique_ptr<Transfer> owned = std::move(*it);
            it = waiting.erase(it);
            if (!setUp(*owned)) {
                // The look-up above has made an entry with 0, and no release() will follow to
                // remove it.
                if (onHost == 0) perHost.erase(owned->hostKey);
                deliver(owned->id, transportFailure(owned->request.url, "could not make a transfer"),
                        owned->request.reportsReachability);
                continue;
            }
            ++onHost;
            curl().multi_add_handle(multi, owned->easy);
            CURL* key = owned->easy;
            running.emplace(key, std::move(owned));
        }
    }

    // Worker: loads the library off the loop (the start-up preload has
    // usually loaded it already), makes the multi handle and runs the
    // transfers; without either, fails what came in and what comes later.
    void start() {
        std::string why;
        if (!curlFunctions()) {
            why = "HTTP is not available: " + curlLoadError();
        } else {
            initCurlOnce();
            multi = curl().multi_init();
            if (!multi) {
                why = "HTTP is not available (no multi handle)";
            } else {
                // A backstop behind the client's own bounds (connections
                // that are still closing count too).
                curl().multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, static_cast<long>(kMaxHostConnections));
                curl().multi_setopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, static_cast<long>(kMaxConnections));
            }
        }
        std::deque<std::unique_ptr<Transfer>> refused;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (why.empty()) {
                ready = true;
            } else {
                unavailable = why;
                // Under the same lock as `unavailable`: a request is either in this queue and
                // answered below, or its send() finds the reason and answers by itself. None falls
                // between the two.
                refused.swap(incoming);
                cancelled.clear();
            }
        }
        if (!why.empty()) {
            for (auto& t : refused)
                deliver(t->id, transportFailure(t->request.url, why), t->request.reportsReachability);
            return;
        }
        run();
    }

    // Each round takes over new and cancelled requests, starts what it can, lets libcurl move
    // data, finishes what has ended and then sleeps until there is traffic, a wake-up or a second
    // has passed. A wake-up that comes while the worker is not sleeping ends its next sleep at
    // once, so a request queued right after the swap is not left waiting.
    void run() {
        for (;;) {
            std::deque<std::unique_ptr<Transfer>> added;
            std::vector<uint64_t> cancels;
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (stopping) break;
                added.swap(incoming);
                cancels.swap(cancelled);
            }
            for (auto& t : added) {
                // Sent and cancelled before the worker saw it, so it is dropped without a
                // transfer. The cancel loop below then finds nothing for this id, which does no
                // harm.
                if (std::find(cancels.begin(), cancels.end(), t->id) != cancels.end()) continue;
                // If the address cannot be split, the key stays empty; such transfers share one
                // count, and libcurl reports what is wrong with the address.
                if (auto parts = parseUrl(t->request.url))
                    t->hostKey = parts->scheme + "://" + parts->host + ":" + parts->port;
                waiting.push_back(std::move(t));
            }
            for (uint64_t id : cancels) {
                bool found = false;
                // The map is keyed by easy handle, so an id has to be searched for, among at most
                // kMaxConnections entries.
                for (auto it = running.begin(); it != running.end(); ++it) {
                    if (it->second->id == id) {
                        // Out of the multi handle before the erase, which destroys the Transfer
                        // and with it the easy handle.
                        curl().multi_remove_handle(multi, it->first);
                        release(*it->second);
                        running.erase(it);
                        found = true;
                        break;
                    }
                }
                if (!found)
                    std::erase_if(waiting, [id](const std::unique_ptr<Transfer>& w) { return w->id == id; });
            }
            admit();
            int stillRunning = 0;
            curl().multi_perform(multi, &stillRunning);
            int queued = 0;
            while (CURLMsg* msg = curl().multi_info_read(multi, &queued)) {
                if (msg->msg != CURLMSG_DONE) continue;
                CURL* e = msg->easy_handle;
                // Copied out now, because msg is no longer valid once its handle has been removed
                // from the multi handle.
                CURLcode code = msg->data.result;
                auto it = running.find(e);
                if (it == running.end()) continue;
                curl().multi_remove_handle(multi, e);
                // Keeps the Transfer alive for finish(), which still asks its easy handle for
                // status and address; both go at the end of this pass.
                std::unique_ptr<Transfer> t = std::move(it->second);
                running.erase(it);
                release(*t);
                finish(*t, code);
            }
            // Hands out the places that have just come free before the worker goes to sleep.
            if (!waiting.empty()) admit();
            curl().multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        // The easy handles leave the multi handle before clear() destroys them. The multi handle
        // itself is left to the client's destructor, which may still be waking it up.
        for (auto& [e, t] : running) curl().multi_remove_handle(multi, e);
        running.clear();
        waiting.clear();
    }
};

namespace {

// Called by libcurl on the worker, often without any news, so a step equal to the last one is
// dropped before it costs a lock and a task. A return value other than 0 would abort the transfer.
// libcurl passes 0 for a total it does not know, which HttpProgress expects as well.
int onTransferInfo(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    HttpProgress step;
    step.loaded = dlnow > 0 ? static_cast<uint64_t>(dlnow) : 0;
    step.total = dltotal > 0 ? static_cast<uint64_t>(dltotal) : 0;
    long status = 0;
    curl().easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    step.status = static_cast<int>(status);
    bool changed = step.loaded != t->lastStep.loaded || step.total != t->lastStep.total ||
                   step.status != t->lastStep.status;
    // Nothing is known before an answer's headers or its first bytes.
    if (!changed || (step.loaded == 0 && step.total == 0)) return 0;
    t->lastStep = step;
    t->owner->noteProgress(t->id, step);
    return 0;
}

}  // namespace

HttpClient::HttpClient() : state_(std::make_shared<State>()) {
    // The loop outlives every client, the process's shared one included.
    loop::EventLoop::instance();
    // Set before the thread starts, since the worker copies it whenever it posts to the loop.
    state_->self = state_;
    // A plain pointer is enough: the destructor joins the thread before it lets go of the state. A
    // shared pointer held by the worker would keep the state alive from inside it.
    State* s = state_.get();
    state_->worker = std::thread([s] { s->start(); });
}

// The order matters. `stopping` is set first, so that the worker leaves its loop and deliver()
// posts nothing more; the wake-up cuts its sleep short. The multi handle is freed after the join,
// when no other thread uses it. A worker that is still loading the library has no handle to wake,
// and it sees the flag on its first round, so the join waits for that load.
HttpClient::~HttpClient() {
    bool wake = false;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->stopping = true;
        state_->incoming.clear();
        wake = state_->ready;
    }
    if (wake) curl().multi_wakeup(state_->multi);
    if (state_->worker.joinable()) state_->worker.join();
    if (state_->multi) curl().multi_cleanup(state_->multi);
    state_->multi = nullptr;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        // Requests that got no answer are taken off the loop's count together, or a wait for the
        // network to drain would not end.
        if (!state_->counted.empty())
            loop::EventLoop::instance().workEnded(loop::EventLoop::Work::Network, state_->counted.size());
        state_->counted.clear();
    }
    state_->callbacks.clear();
    state_->progressCallbacks.clear();
    if (state_->stepHook) loop::EventLoop::instance().removeFrameHook(state_->stepHook);
    state_->stepHook = 0;
}

// Returns the id at once, whatever becomes of the request: a refused one is answered through
// deliver() too, later on the loop.
uint64_t HttpClient::send(HttpRequest request, HttpCallback onComplete) {
    uint64_t id = ++state_->nextId;
    state_->callbacks.emplace(id, std::move(onComplete));
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        // Counted here and in workBegun() before the worker can see the request. If its answer
        // came first, endWork() would find no id, or the loop's unsigned count would be taken
        // below 0.
        state_->counted.insert(id);
    }
    loop::EventLoop::instance().workBegun(loop::EventLoop::Work::Network);
    // The progress callback stays on the loop thread, in progressCallbacks; the Transfer carries
    // just a flag. What the callback has captured is thus neither used nor destroyed on the
    // worker.
    HttpProgressCallback onProgress = std::move(request.onProgress);
    request.onProgress = nullptr;
    if (std::string why = validate(request); !why.empty()) {
        HttpResponse resp;
        resp.error = HttpError::InvalidRequest;
        resp.errorMessage = why;
        resp.url = request.url;
        state_->deliver(id, std::move(resp));
        return id;
    }
    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->owner = state_.get();
    if (onProgress) {
        t->reportsProgress = true;
        state_->progressCallbacks.emplace(id, std::move(onProgress));
    }
    t->request = std::move(request);
    std::optional<std::string> why;
    bool wake = false;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        if (state_->unavailable) {
            // In this branch t has not been moved from, so it can still be read for the answer
            // below.
            why = state_->unavailable;
        } else {
            state_->incoming.push_back(std::move(t));
            wake = state_->ready;
        }
    }
    if (why) state_->deliver(id, transportFailure(t->request.url, *why), t->request.reportsReachability);
    else if (wake) curl().multi_wakeup(state_->multi);
    return id;
}

void HttpClient::cancel(uint64_t id) {
    // This erase is what silences the request: a completion already posted looks for the callback
    // and finds none. The rest stops the transfer and clears up. An id that is unknown, finished
    // or already cancelled ends here.
    if (state_->callbacks.erase(id) == 0) return;
    state_->forgetProgress(id);
    bool wake = false;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        // The work counts as ended at once, though the worker may still need a moment to drop the
        // transfer.
        state_->endWork(id);
        // Once `unavailable` is set the worker has left its loop, and nobody would empty this
        // list.
        if (!state_->unavailable) state_->cancelled.push_back(id);
        wake = state_->ready;
    }
    if (wake) curl().multi_wakeup(state_->multi);
}

size_t HttpClient::pending() const { return state_->callbacks.size(); }

bool HttpClient::loadLibrary() { return curlFunctions() != nullptr; }

std::shared_ptr<HttpClient> HttpClient::shared() {
    // The static keeps one reference, so the client lives until the process exits even when no
    // caller holds on to it.
    static std::shared_ptr<HttpClient> client = std::make_shared<HttpClient>();
    return client;
}

}  // namespace platform::net
