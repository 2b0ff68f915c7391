#pragma once
#include "platform/events/Event.hpp"

namespace services::modelService::controller {

// Reads every legacy RPC answer (XML rooted at `user`) into the user model,
// the pets, the friends, the quest park digs and the pet tips.
class HttpResponseHandler {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.controller::HttpResponseHandler";
    // The transport's "RECEIVE_COMPLETED" of an RPC answer.
    void receiveAllHttpEvents(platform::events::Event& event);
    bool initReceived() const { return initReceived_; }

private:
    bool initReceived_ = false;
};

}  // namespace services::modelService::controller
