#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Value.hpp"
#include "services/modelService/interfaces/Records.hpp"

namespace services::modelService::controller {

// The world model's door to the hosting page's older content. This client
// runs in no page: it answers as a bridge with no page connected.
class BridgeProxy {
public:
    BridgeProxy() = delete;
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.controller::BridgeProxy";

    static bool checkIfBridgeConnected() { return false; }
    static void setLegacyServerDateAndTime() {}
    static platform::base::Value getSavedDockItemData() { return nullptr; }
    static void sendSavedDockItemData(const platform::base::Value&) {}
    static void sendModelData(const platform::base::Value&) {}
    static platform::base::Value getCurrentPetClothing() { return nullptr; }
    static platform::base::Value getFriends(int32_t startIndex = 0, int32_t length = 10) {
        (void)startIndex;
        (void)length;
        return nullptr;
    }
    static void getStaticItemModels_viaBridge(const platform::base::Value&) {}
    static void hideFrameworkDiv() {}
    static bool makeAsyncCall1(const platform::base::Value&) { return false; }
    static bool makeAsyncCall2(const platform::base::Value&) { return false; }
    static void triggerLegacyPetAction(const std::shared_ptr<records::IPAction>&) {}
};

// Turns the server events of every reply into the page's XML summary of user
// and item changes, handed to a submission step that does nothing. Attribute
// values are escaped, so the summary is well-formed XML. The key
// and token it is made with are kept only here and never shown or traced.
class BridgeProxy_updateLegacy {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.controller::BridgeProxy_updateLegacy";
    BridgeProxy_updateLegacy(std::optional<std::string> key, std::optional<std::string> token);

    static void processAMFEvents(const std::shared_ptr<records::IPUser>& user, const platform::base::Value& events);
    static void updateLegacy_friendsList(const platform::base::Value& userNode) { (void)userNode; }
    // The user element the last processAMFEvents handed on; empty when it
    // made none.
    static const std::string& lastSummary();

private:
    static void submitToLegacy(const std::string& text, bool useEncryption = true,
                               const std::string& method = "papi::refreshDock");
};

// The listener for calls from the page; registers nothing.
class BridgeListener {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.controller::BridgeListener";
    void addListeners() {}
};

}  // namespace services::modelService::controller
