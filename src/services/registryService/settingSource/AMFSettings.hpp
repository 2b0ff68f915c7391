#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Value.hpp"
#include "services/registryService/controller/RegistryLinks.hpp"
#include "services/registryService/settingSource/SettingsTable.hpp"

namespace services::registryService::settingSource {

// The server step: asks the world server's client registry for the server
// keys and fills those still unset. Without network it lets the fill go on
// at once and asks once the network comes back.
class AMFSettings {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.registryService.settingSource::AMFSettings";
    static constexpr const char* CLIENT_REGISTRY_CALL = "RegistryService.getClientRegistry";

    explicit AMFSettings(const controller::RegistryLinks* links) : links_(links) {}
    ~AMFSettings();
    AMFSettings(const AMFSettings&) = delete;
    AMFSettings& operator=(const AMFSettings&) = delete;

    // The table must outlive this object; the continuation runs once.
    void applySettings(SettingsTable& table, std::optional<std::string> configurationURL,
                       std::function<void()> continuation);

    // Stops listening for the network's return (the service's unload).
    void cleanup();
    bool listening() const { return listening_; }

    // The client's current server values as nested objects:
    // "service.api.url" -> {api: {url: v}}, "settings.isCE" -> {isCE: v}.
    static platform::base::Value buildRequestTree(const SettingsTable& table);
    // The value at a dotted key of a reply's result, every step an own,
    // truthy member; the leaf as text. Null otherwise.
    static std::optional<std::string> pullValue(const platform::base::Value& result, const std::string& key);

private:
    void makeCall();
    void onReply(bool hasReply, const platform::base::Value& result);
    void onNetworkChange();
    void runContinuation();

    const controller::RegistryLinks* links_;
    SettingsTable* table_ = nullptr;
    std::optional<std::string> configurationURL_;
    std::function<void()> continuation_;
    platform::base::Value requestRecord_;
    bool listening_ = false;
    // Answers that arrive after this object is gone are dropped.
    std::shared_ptr<AMFSettings*> alive_ = std::make_shared<AMFSettings*>(this);
};

}  // namespace services::registryService::settingSource
