#pragma once
// Copies of the world model's bus events of some identifiers, in the order
// they were raised, for as long as the recorder lives.
#include <memory>
#include <string>
#include <vector>

#include "services/modelService/ModelService.hpp"

namespace testsupport {

template <class E>
class ModelEventRecorder {
public:
    ModelEventRecorder(services::modelService::ModelService& service, std::vector<std::string> identifiers)
        : service_(service), identifiers_(std::move(identifiers)) {
        for (const auto& id : identifiers_) service_.addEventListener(id, listener_);
    }
    ~ModelEventRecorder() {
        for (const auto& id : identifiers_) service_.removeEventListener(id, listener_);
    }
    ModelEventRecorder(const ModelEventRecorder&) = delete;
    ModelEventRecorder& operator=(const ModelEventRecorder&) = delete;

    std::vector<std::shared_ptr<E>> events;
    std::vector<std::string> identifiers() const {
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(e->eventIdentifier());
        return out;
    }

private:
    services::modelService::ModelService& service_;
    std::vector<std::string> identifiers_;
    platform::events::Listener listener_{[this](platform::events::Event& e) {
        events.push_back(std::static_pointer_cast<E>(e.clone()));
    }};
};

}  // namespace testsupport
