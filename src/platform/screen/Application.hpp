#pragma once
#include "platform/events/EventDispatcher.hpp"

namespace platform::screen {

// The application as a whole: its return to the foreground and its idle
// mode.
//
// "activate" is sent on applicationEvents() each time the app comes back to
// the foreground (the window regains the input focus, or the system brings
// the app back), "deactivate" when it leaves it.
constexpr const char* APPLICATION_ACTIVATE = "activate";
constexpr const char* APPLICATION_DEACTIVATE = "deactivate";
events::EventDispatcher& applicationEvents();

// Keep-awake: while on, the screen saver does not dim or lock the screen.
void setKeepAwake(bool on);
bool keepAwake();

}  // namespace platform::screen
