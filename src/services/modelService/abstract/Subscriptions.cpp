/*
 * Registers listeners on services and on the core, and keeps one entry per registration with what
 * its removal needs. Both add() overloads store the source as a weak pointer next to a closure
 * that holds the raw pointer, and remove() runs that closure only after it has locked the weak
 * one.
 */
#include "services/modelService/abstract/Subscriptions.hpp"

#include "base/Base.hpp"
#include "core/interfaces/IEventDispatcherService.hpp"

namespace services::modelService::abstract {

namespace {
std::weak_ptr<platform::base::Object> weakOf(platform::base::Object* o) {
    return o ? o->weak_from_this() : std::weak_ptr<platform::base::Object>();
}
}  // namespace

void Subscriptions::add(core::interfaces::IServiceBase* service, const std::string& type,
                        const platform::events::Listener& listener) {
    if (!service) return;
    service->addEventListener(type, listener);
    auto* bus = base::findEventBus(service->coreRef());
    entries_.push_back({type, listener, weakOf(service), weakOf(bus),
                        [service](const std::string& t, const platform::events::Listener& l) {
                            service->removeEventListener(t, l);
                        }});
}

void Subscriptions::add(core::interfaces::ICore* core, const std::string& type, const platform::events::Listener& listener) {
    if (!core) return;
    core->addEventListener(type, listener);
    entries_.push_back({type, listener, weakOf(core), {},
                        [core](const std::string& t, const platform::events::Listener& l) { core->removeEventListener(t, l); }});
}

void Subscriptions::remove(const std::string& type) {
    std::vector<Entry> kept;
    for (auto& e : entries_) {
        if (!type.empty() && e.type != type) {
            kept.push_back(std::move(e));
            continue;
        }
        // A bus that was never there is not one that is gone.
        std::weak_ptr<platform::base::Object> none;
        // Two weak pointers share an owner when neither orders before the other, so this is true
        // only for a bus pointer that was empty from the start. An expired one still has its
        // control block, a difference that expired() could not show.
        bool noBus = !e.bus.owner_before(none) && !none.owner_before(e.bus);
        // Both locks last through the call below, so neither object can go during the removal.
        auto target = e.target.lock();
        auto bus = e.bus.lock();
        if (target && (bus || noBus)) e.removeFrom(e.type, e.listener);
    }
    entries_ = std::move(kept);
}

}  // namespace services::modelService::abstract
