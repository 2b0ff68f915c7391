/*
 * Sends remoting calls as HTTP POSTs and brings their answers back to the caller. calls_ is the
 * shared state: call() enters a call under its id, the answer or a posted failure takes it out
 * before anyone is told, and close() and forget() remove it, so an ending whose id is missing is
 * dropped. Callbacks hold the connection weakly, which needs it to be owned by a shared_ptr.
 */
#include "platform/amf/RemotingConnection.hpp"

#include "platform/amf/Amf.hpp"
#include "platform/base/Text.hpp"
#include "platform/base/Trace.hpp"
#include "platform/loop/EventLoop.hpp"

namespace platform::amf {

namespace {
void traceCall(const std::string& command, const std::string& what) {
    base::trace("[RemotingConnection] (call) " + command + ": " + what);
}
}  // namespace

RemotingConnection::RemotingConnection(std::shared_ptr<net::IHttpClient> client)
    : client_(client ? std::move(client) : net::HttpClient::shared()) {}

RemotingConnection::~RemotingConnection() {
    // An httpId of 0 marks a call with no request at the client, so there is nothing to cancel.
    for (auto& [id, p] : calls_)
        if (p.httpId) client_->cancel(p.httpId);
}

void RemotingConnection::connect(const std::optional<std::string>& uri) {
    if (uri && !uri->empty()) uri_ = uri;
    else uri_.reset();
}

void RemotingConnection::close() {
    uri_.reset();
    for (auto& [id, p] : calls_)
        if (p.httpId) client_->cancel(p.httpId);
    // Also silences failures still waiting in the event loop, whose tasks then find no entry.
    calls_.clear();
}

void RemotingConnection::forget(uint64_t callId) {
    auto it = calls_.find(callId);
    if (it == calls_.end()) return;
    if (it->second.httpId) client_->cancel(it->second.httpId);
    calls_.erase(it);
}

void RemotingConnection::fail(uint64_t id, const std::string& command, const char* code,
                              const std::string& description, bool notSent) {
    traceCall(command, std::string(code) + " " + description);
    dispatchEvent(NetStatusEvent::make(code, description, id, "error", notSent));
}

// Ends a call that was never sent, later, like every other call.
void RemotingConnection::failLater(uint64_t id, const std::string& command, Responder responder,
                                   const std::string& description) {
    // Entered like a sent call, so that forget() or close() before the task runs still suppresses
    // the event.
    calls_[id] = Pending{0, command, "", std::move(responder)};
    std::weak_ptr<RemotingConnection> weak = sharedAs<RemotingConnection>();
    loop::EventLoop::instance().post([weak, id, description] {
        auto s = weak.lock();
        if (!s) return;
        auto it = s->calls_.find(id);
        if (it == s->calls_.end()) return;
        // Copied because the command lives in the entry, which goes before the dispatch: a
        // listener that calls close() or forget() finds this call already ended.
        std::string cmd = it->second.command;
        s->calls_.erase(it);
        s->fail(id, cmd, CALL_FAILED, description, true);
    });
}

uint64_t RemotingConnection::call(const std::string& command, Responder responder,
                                  const std::vector<base::Value>& args) {
    uint64_t id = ++next_;
    if (!uri_) {
        failLater(id, command, std::move(responder), "HTTP: Failed (no gateway address)");
        return id;
    }
    std::string responseUri = "/" + std::to_string(++responseCounter_);
    std::string unwritten;
    Bytes body = encodeRequest(command, responseUri, args, &unwritten);
    if (!unwritten.empty()) {  // never send a call whose arguments went out as null
        failLater(id, command, std::move(responder), "Arguments could not be written: " + unwritten);
        return id;
    }
    auto request = net::HttpRequest::post(*uri_, CONTENT_TYPE, std::string(body.begin(), body.end()));
    request.maxResponseBytes = maxReplyBytes;
    request.timeoutMs = timeoutMs;
    // Calls carry credentials and the session: a redirect is an answer, never
    // a reason to send the body somewhere else.
    request.followRedirects = false;
    // Has to be in place before send(), since onAnswer() drops an answer whose id it cannot find.
    calls_[id] = Pending{0, command, responseUri, std::move(responder)};
    auto weak = std::weak_ptr<RemotingConnection>(sharedAs<RemotingConnection>());
    uint64_t httpId = client_->send(std::move(request), [weak, id](const net::HttpResponse& r) {
        if (auto s = weak.lock()) s->onAnswer(id, r);
    });
    // Looked up again with find(), as operator[] would bring back an entry that is already gone.
    auto it = calls_.find(id);
    if (it != calls_.end()) it->second.httpId = httpId;
    return id;
}

void RemotingConnection::onAnswer(uint64_t id, const net::HttpResponse& response) {
    auto it = calls_.find(id);
    if (it == calls_.end()) return;  // forgotten or closed
    // Moved out and erased first: the responder runs from this local copy, so it may call close(),
    // forget() or call() without disturbing what is in use.
    Pending p = std::move(it->second);
    calls_.erase(it);
    if (!response.ok()) {
        std::string why = net::toString(response.error);
        fail(id, p.command, CALL_FAILED, "HTTP: Failed (" + why + ")", net::neverReachedServer(response.error));
        return;
    }
    // Redirects are not followed, so they end here too: a 302 is reported as "HTTP: Status 302".
    if (response.status != 200) {
        fail(id, p.command, CALL_FAILED, "HTTP: Status " + std::to_string(response.status));
        return;
    }
    auto decoded = decodeResponse(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(response.body.data()), response.body.size()));
    // The reply is done with once its responder has run: cycles in it are
    // cut then, so that nothing of it outlives what its receivers kept.
    struct CutOnExit {
        // Refers into decoded, which is declared earlier and so destroyed later; the cut therefore
        // runs on every return below while the links still exist.
        CycleLinks& links;
        ~CutOnExit() { links.cut(); }
    } cutOnExit{decoded.cycles};
    if (!decoded.ok()) {
        fail(id, p.command, CALL_BAD_VERSION, "Reply could not be decoded: " + decoded.error);
        return;
    }
    const Reply& reply = decoded.value;
    // The slash is part of the match: without it, a reply to "/12" would pass as one to "/1".
    if (!base::text::startsWith(reply.targetUri, p.responseUri + "/") || (!reply.isResult() && !reply.isStatus())) {
        fail(id, p.command, CALL_BAD_VERSION, "Reply is not an answer to this call");
        return;
    }
    if (reply.isResult()) {
        // A call without a handler for its kind of answer ends silently.
        if (p.responder.result) p.responder.result(reply.body);
    } else if (p.responder.status) {
        p.responder.status(reply.body);
    }
}

}  // namespace platform::amf
