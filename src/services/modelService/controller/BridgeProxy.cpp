/*
 * Walks the server events of an answer in order and gathers item changes of the dock view and of
 * pets as XML fragments. At the end the fragments are wrapped in one user element carrying the
 * user's balances and kept as the last summary. The working text, the last summary, the key and
 * the token live in one static record shared by the whole process, so the static methods work
 * without an instance. Each run of processAMFEvents starts by clearing both texts, so lastSummary
 * speaks of the latest run alone.
 */
#include "services/modelService/controller/BridgeProxy.hpp"

#include "services/modelService/ModelServiceConstants.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPContainerEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPUserUpdateEvent.hpp"

namespace services::modelService::controller {

using platform::base::Value;
namespace ev = ::utilities::pObjectLibrary::interfaces::amf::event;

namespace {

// The text "0" in xmlString means that no event has counted yet. It differs from an empty text,
// which means that something changed but no item needs describing.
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

// An attribute value as XML text: the summary is never handed to anything
// that reads it, but it stays well-formed whatever the server's texts hold.
std::string escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // One pass over the input, so the ampersand of an inserted entity is not escaped again: "a<b"
    // becomes "a&lt;b".
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '\'': out += "&apos;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string attribute(const char* name, const std::string& value) {
    return std::string(" ") + name + "='" + escaped(value) + "'";
}
std::string attribute(const char* name, int32_t value) { return attribute(name, std::to_string(value)); }

}  // namespace

BridgeProxy_updateLegacy::BridgeProxy_updateLegacy(std::optional<std::string> key, std::optional<std::string> token) {
    state().key = std::move(key);
    state().token = std::move(token);
}

void BridgeProxy_updateLegacy::processAMFEvents(const std::shared_ptr<records::IPUser>& user, const Value& events) {
    std::string& summary = state().xmlString;
    summary = "0";
    state().lastSubmitted.clear();
    // Drops the "0" mark when the first event counts. Later calls find other text, or an empty
    // one, and leave the gathered fragments alone.
    auto started = [&summary] {
        if (summary == "0") summary.clear();
    };
    for (size_t i = 0; events.isArray() && i < events.size(); ++i) {
        Value e = events.at(i);
        // A user update adds no fragment, but it clears the mark, so the user element is still
        // handed on with the current balances.
        if (e.asRefOf<ev::IPUserUpdateEvent>()) {
            started();
            continue;
        }
        auto container = e.asRefOf<ev::IPContainerEvent>();
        if (!container) continue;
        Value target(container->getTarget());
        std::string action = container->getType().value_or("");
        Value entries(container->getEntries());
        if (auto view = target.asRefOf<records::IPView>()) {
            // Containers of other views leave the mark untouched; alone they produce no summary.
            if (view->getDescriptorId() != ModelServiceConstants::DOCK_VIEW_MAP_STUFF) continue;
            started();
            summary += "<itemgroup" + attribute("location", "view") + attribute("view", view->getDescriptorId()) +
                       attribute("action", action) + ">";
            for (size_t k = 0; entries.isArray() && k < entries.size(); ++k) {
                auto entry = entries.at(k).asRefOf<records::IPContainerEntry>();
                auto item = entry ? Value(entry->getEntry()).asRefOf<records::IPItem>() : nullptr;
                // Entries without an item are passed over, so the group can end up with fewer
                // items than entries, or with none.
                if (!item) continue;
                summary += "<item" + attribute("id", item->getInstanceId()) + attribute("class", item->getDescriptorId()) +
                           attribute("rotation", 0) + "/>";
            }
            summary += "</itemgroup>";
        } else if (auto pet = target.asRefOf<records::IPPet>()) {
            if (!entries.isArray() || entries.size() == 0) continue;  // a pet event without entries adds nothing
            started();
            // The mark is already cleared here: a pet event with another action still yields the
            // user element, just without an item group.
            if (action != "remove" && action != "add") continue;
            // For a pet the first entry alone is described, unlike the view branch, which lists
            // them all.
            auto entry = entries.at(0).asRefOf<records::IPContainerEntry>();
            auto item = entry ? Value(entry->getEntry()).asRefOf<records::IPItem>() : nullptr;
            if (!item) continue;  // the first entry holds no item: nothing to describe
            summary += "<itemgroup" + attribute("location", "container") + attribute("pomarl", pet->getId()) +
                       attribute("action", action) + "><item" + attribute("id", item->getInstanceId()) +
                       attribute("class", item->getDescriptorId()) + attribute("rotation", 0) + "></item></itemgroup>";
        }
    }
    // Without a user there is no element to wrap the fragments in, and the last summary stays
    // empty.
    if (summary == "0" || !user) return;
    submitToLegacy("<user" + attribute("id", user->getId()) + attribute("money", user->getMoney()) +
                   attribute("estorePoints", user->getEstorePoints()) + attribute("level", user->getTier()) +
                   attribute("familyScore", user->getFamilyScore()) +
                   attribute("petCareDailyBonus", user->getPetCareDailyBonus()) + ">" + summary + "</user>");
}

const std::string& BridgeProxy_updateLegacy::lastSummary() { return state().lastSubmitted; }

void BridgeProxy_updateLegacy::submitToLegacy(const std::string& text, bool, const std::string&) {
    // No page is connected: nothing takes the summary. It is kept for tests.
    state().lastSubmitted = text;
}

}  // namespace services::modelService::controller
