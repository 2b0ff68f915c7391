#pragma once
#include <cstdint>
#include <string_view>

#include "platform/events/Event.hpp"

namespace services::modelService::controller {

// Reads every legacy RPC answer (XML rooted at `user`) into the user model,
// the pets, the friends, the quest park digs and the pet tips.
class HttpResponseHandler {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.controller::HttpResponseHandler";
    // The transport's "RECEIVE_COMPLETED" of an RPC answer.
    void receiveAllHttpEvents(platform::events::Event& event);
    // True for good once an answer to an "Init(" call has arrived.
    bool initReceived() const { return initReceived_; }

    // A number of a legacy text as the page reads it: the whole text must be
    // a number (decimal, with fraction and exponent, or hexadecimal after
    // "0x"); the fraction is cut and the value taken modulo 2^32, so "-1" is
    // 4294967295. Anything else (and infinity) gives 0.
    static uint32_t legacyUint32(std::string_view text);

private:
    bool initReceived_ = false;
};

}  // namespace services::modelService::controller
