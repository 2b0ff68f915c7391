#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/interfaces/ICore.hpp"
#include "core/interfaces/IServiceBase.hpp"
#include "platform/events/Event.hpp"

namespace services::modelService::abstract {

// The listeners a world-model object added to services and to the core,
// removed again by removeAll() (or with the object). A registration whose
// service, or the event bus it went through, is already gone (the core lets
// its services go in any order) is dropped without touching either.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { removeAll(); }

    void add(core::interfaces::IServiceBase* service, const std::string& type, const platform::events::Listener& listener);
    void add(core::interfaces::ICore* core, const std::string& type, const platform::events::Listener& listener);
    // Removes the registrations of that type (all of them when type is empty).
    void remove(const std::string& type);
    void removeAll() { remove(""); }
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::string type;
        platform::events::Listener listener;
        std::weak_ptr<platform::base::Object> target;
        std::weak_ptr<platform::base::Object> bus;  // empty for the core
        std::function<void(const std::string&, const platform::events::Listener&)> removeFrom;
    };
    std::vector<Entry> entries_;
};

}  // namespace services::modelService::abstract
