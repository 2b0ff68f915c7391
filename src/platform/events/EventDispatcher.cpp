/*
 * Keeps two listener tables, one for capture and one for the rest, and calls an object's own
 * listeners for an event. dispatchEvent prepares the event, delivers it to the non-capture
 * listeners and reports whether its default survived. A target set on an event doubles as the mark
 * that it was already delivered.
 */
#include "platform/events/EventDispatcher.hpp"

#include <algorithm>

namespace platform::events {

void EventDispatcher::addEventListener(const std::string& type, const Listener& listener, bool useCapture,
                                       int priority, bool) {
    if (!listener) return;
    auto& list = table(useCapture)[type];
    // A pair already present keeps its place and its old priority.
    for (const auto& e : list)
        if (e.listener == listener) return;
    // Goes before the first lower priority, hence after its equals: 3 added to 5, 3, 0 lands
    // between 3 and 0.
    auto pos = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.priority < priority; });
    list.insert(pos, Entry{listener, priority});
}

void EventDispatcher::removeEventListener(const std::string& type, const Listener& listener, bool useCapture) {
    auto& t = table(useCapture);
    auto it = t.find(type);
    if (it == t.end()) return;
    auto& list = it->second;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Entry& e) { return e.listener == listener; }),
               list.end());
    // An emptied list must go, since hasEventListener only asks whether the type has an entry.
    if (list.empty()) t.erase(it);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return bubble_.count(type) > 0 || capture_.count(type) > 0;
}

size_t EventDispatcher::listenerCount(const std::string& type) const {
    size_t n = 0;
    if (auto it = bubble_.find(type); it != bubble_.end()) n += it->second.size();
    if (auto it = capture_.find(type); it != capture_.end()) n += it->second.size();
    return n;
}

void EventDispatcher::removeAllEventListeners() {
    bubble_.clear();
    capture_.clear();
}

EventPtr EventDispatcher::prepare(const EventPtr& event) {
    EventPtr e = event->target() ? event->clone() : event;
    e->setTarget(this);
    e->resetPropagation();
    return e;
}

void EventDispatcher::deliverHere(Event& event, bool capturePhase) {
    auto& t = table(capturePhase);
    auto it = t.find(event.type());
    if (it == t.end()) return;
    std::vector<Listener> snapshot;
    snapshot.reserve(it->second.size());
    // A listener may add or remove listeners while it runs, which would invalidate iterators into
    // the list; the copy is not affected.
    for (const auto& e : it->second) snapshot.push_back(e.listener);
    event.setCurrentTarget(this);
    // Keep this object alive while its listeners run, when it is shared.
    std::shared_ptr<base::Object> keep = weak_from_this().lock();
    for (const auto& l : snapshot) {
        l(event);
        if (event.immediatePropagationStopped()) break;
    }
}

bool EventDispatcher::dispatchEvent(const EventPtr& event) {
    if (!event) return false;
    EventPtr e = prepare(event);
    e->setPhase(EventPhase::AtTarget);
    deliverHere(*e, false);
    // The target stays set, so sending the same event again makes a copy.
    e->setPhase(EventPhase::None);
    e->setCurrentTarget(nullptr);
    return !e->isDefaultPrevented();
}

}  // namespace platform::events
