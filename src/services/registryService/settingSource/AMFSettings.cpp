/*
 * Sends the client's known server values to the client registry and fills the table's gaps from
 * the reply. applySettings stores the table, address and continuation and builds the request
 * record; it then either calls at once or, without network, lets the fill go on and listens where
 * a link allows it. Reply, error and the offline path all end in runContinuation. A call made once
 * the network returns therefore only fills the table, as the continuation has already run.
 */
#include "services/registryService/settingSource/AMFSettings.hpp"

#include "platform/base/Text.hpp"
#include "platform/reflect/Reflectable.hpp"
#include "services/registryService/constant/SettingConstants.hpp"

namespace services::registryService::settingSource {

using platform::base::Value;

namespace {

// An own member of a plain object or a readable property of a record.
std::optional<Value> ownMember(const Value& v, const std::string& name) {
    if (v.isObject()) {
        if (const Value* m = v.asObject()->find(name)) return *m;
        return std::nullopt;
    }
    if (v.isRef()) {
        if (auto rec = v.asRefOf<platform::reflect::Reflectable>()) {
            // The property list is searched first, so getProperty is asked only for a name the
            // record lists as readable.
            for (const auto& p : rec->properties())
                if (p.name == name && p.readable) return rec->getProperty(name);
        }
    }
    return std::nullopt;
}

bool setMember(const Value& target, const std::string& name, const Value& value) {
    if (target.isObject()) return target.set(name, value);
    if (auto rec = target.asRefOf<platform::reflect::Reflectable>()) return rec->setProperty(name, value);
    return false;
}

}  // namespace

AMFSettings::~AMFSettings() { cleanup(); }

void AMFSettings::cleanup() {
    if (listening_) {
        listening_ = false;
        if (links_ && links_->removeNetworkListener) links_->removeNetworkListener();
    }
}

Value AMFSettings::buildRequestTree(const SettingsTable& table) {
    Value tree = Value::object();
    for (const auto& key : constant::SettingConstants::serverKeys()) {
        auto it = table.find(key);
        if (it == table.end() || !it->second || it->second->empty()) continue;
        auto segments = platform::base::text::split(key, ".");
        if (segments.size() < 2) continue;
        Value node = tree;
        bool placed = true;
        // The first segment is dropped and the last is the leaf: "service.ads.main.url" makes the
        // branches ads and main, then sets url.
        for (size_t i = 1; i + 1 < segments.size(); ++i) {
            Value child = node.get(segments[i]);
            if (child.isUndefined()) {
                child = Value::object();
                // Attached while still empty and filled afterwards through child, which relies on
                // both Values sharing one object.
                node.set(segments[i], child);
            } else if (!child.isObject()) {
                placed = false;  // a value already sits where a branch belongs
                break;
            }
            node = child;
        }
        if (placed) node.set(segments.back(), Value(*it->second));
    }
    return tree;
}

std::optional<std::string> AMFSettings::pullValue(const Value& result, const std::string& key) {
    Value current = result;
    // Unlike the request tree, the whole key is walked: "service.api.url" needs service, then api,
    // then url in the result.
    for (const auto& segment : platform::base::text::split(key, ".")) {
        auto member = ownMember(current, segment);
        if (!member || !member->truthy()) return std::nullopt;
        current = *member;
    }
    if (!current.truthy()) return std::nullopt;
    return current.toString();
}

void AMFSettings::applySettings(SettingsTable& table, std::optional<std::string> configurationURL,
                                std::function<void()> continuation) {
    table_ = &table;
    configurationURL_ = std::move(configurationURL);
    continuation_ = std::move(continuation);
    requestRecord_ = links_ && links_->newRequestRecord ? links_->newRequestRecord() : Value::object();
    if (!requestRecord_.isObject() && !requestRecord_.isRef()) requestRecord_ = Value::object();
    setMember(requestRecord_, "service", buildRequestTree(table));

    if (links_ && links_->networkAvailable()) {
        makeCall();
        return;
    }
    if (!listening_ && links_ && links_->addNetworkListener) {
        // Set before registering, because onNetworkChange ignores a change while this is false.
        listening_ = true;
        std::weak_ptr<AMFSettings*> weak = alive_;
        links_->addNetworkListener([weak] {
            if (auto self = weak.lock()) (*self)->onNetworkChange();
        });
    }
    runContinuation();
}

void AMFSettings::makeCall() {
    // The callbacks hold only a weak pointer, so an answer that outlives this object finds nothing
    // to call.
    std::weak_ptr<AMFSettings*> weak = alive_;
    auto onReply = [weak](bool hasReply, const Value& result) {
        if (auto self = weak.lock()) (*self)->onReply(hasReply, result);
    };
    auto onError = [weak] {
        if (auto self = weak.lock()) (*self)->runContinuation();
    };
    if (!links_ || !links_->callClientRegistry) {
        onError();
        return;
    }
    links_->callClientRegistry(configurationURL_, requestRecord_, onReply, onError);
}

void AMFSettings::onReply(bool hasReply, const Value& result) {
    if (hasReply && table_ && !result.isNullish()) {
        for (const auto& key : constant::SettingConstants::serverKeys()) {
            auto it = table_->find(key);
            // An entry holding null still counts as unset. A key the reply lacks is stored as
            // null, which leaves it open to a later reply.
            if (it != table_->end() && it->second) continue;  // already set (even to "")
            (*table_)[key] = pullValue(result, key);
        }
    }
    runContinuation();
}

void AMFSettings::onNetworkChange() {
    if (!listening_ || !links_ || !links_->networkAvailable()) return;
    // Listening ends before the call, so further network changes do not send it again.
    cleanup();
    makeCall();
}

void AMFSettings::runContinuation() {
    if (!continuation_) return;
    // Moved out and cleared first, so a continuation that leads back here does not run twice.
    auto c = std::move(continuation_);
    continuation_ = nullptr;
    c();
}

}  // namespace services::registryService::settingSource
