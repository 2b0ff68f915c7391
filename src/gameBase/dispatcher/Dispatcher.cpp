/*
 * Holds the shared bus in a function-local static, which is ready at the first call, even during
 * the start-up of other statics.
 */
#include "gameBase/dispatcher/Dispatcher.hpp"

namespace gameBase::dispatcher {

namespace {
std::shared_ptr<Dispatcher>& slot() {
    static std::shared_ptr<Dispatcher> instance;
    return instance;
}
}  // namespace

std::shared_ptr<Dispatcher> Dispatcher::getInstance() {
    if (!slot()) slot() = std::make_shared<Dispatcher>();
    return slot();
}

void Dispatcher::cleanup() { slot().reset(); }

}  // namespace gameBase::dispatcher
