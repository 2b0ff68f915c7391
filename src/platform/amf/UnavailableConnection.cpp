/*
 * Answers each call with an id at once and posts its failure to the loop.
 */
#include "platform/amf/UnavailableConnection.hpp"

#include "platform/loop/EventLoop.hpp"

namespace platform::amf {

uint64_t UnavailableConnection::call(const std::string&, Responder, const std::vector<base::Value>&) {
    uint64_t id = ++next_;
    // Held weakly, so a connection destroyed before the loop runs gets no event.
    std::weak_ptr<NetConnection> self = sharedAs<NetConnection>();
    loop::EventLoop::instance().post([self, id] {
        if (auto s = self.lock()) s->dispatchEvent(NetStatusEvent::notSentFailure("No remoting connection", id));
    });
    return id;
}

}  // namespace platform::amf
