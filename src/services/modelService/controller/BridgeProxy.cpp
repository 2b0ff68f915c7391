#include "services/modelService/controller/BridgeProxy.hpp"

namespace services::modelService::controller {

namespace {
struct LegacyState {
    std::optional<std::string> key;
    std::optional<std::string> token;
    std::string xmlString = "0";
    std::string lastSubmitted;
};
LegacyState& state() {
    static LegacyState s;
    return s;
}
}  // namespace

BridgeProxy_updateLegacy::BridgeProxy_updateLegacy(std::optional<std::string> key, std::optional<std::string> token) {
    state().key = std::move(key);
    state().token = std::move(token);
}

void BridgeProxy_updateLegacy::processAMFEvents(const std::shared_ptr<records::IPUser>&, const platform::base::Value&) {
    state().xmlString = "0";
}

const std::string& BridgeProxy_updateLegacy::lastSummary() { return state().lastSubmitted; }

void BridgeProxy_updateLegacy::submitToLegacy(const std::string& text, bool, const std::string&) {
    state().lastSubmitted = text;
}

}  // namespace services::modelService::controller
