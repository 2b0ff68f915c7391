/*
 * Reads the user part of a parsed HTTP answer and spreads it over the model: user data first, then
 * the active user's pets, other pets, friends, dig counts and finally a pet tip. The updates of
 * user, pets and friends each run inside guarded, so an exception in one is reported and the rest
 * still follow. Nodes are read through first and text, which turn missing or mistyped parts into
 * undefined or empty values. Numbers in attributes go through legacyUint32, which yields 0 for
 * text it can't read.
 */
#include "services/modelService/controller/HttpResponseHandler.hpp"

#include <charconv>
#include <cmath>
#include <exception>
#include <string>

#include "base/Report.hpp"
#include "services/modelService/ModelService.hpp"
#include "services/modelService/collections/FriendsCollection.hpp"
#include "services/modelService/collections/PetsCollection.hpp"
#include "services/modelService/controller/BridgeProxy.hpp"
#include "services/modelService/models/UserModel.hpp"
#include "services/transportHTTPService/events/TransportHTTPEvent.hpp"

namespace services::modelService::controller {

using base::Report;
using platform::base::Value;

namespace {

// The first node of a child list, or undefined.
Value first(const Value& node, const char* child) {
    // An undefined or mistyped node gives undefined again, so calls can be nested, as for the digs
    // of a room, without a check at each level.
    Value list = node.isObject() ? node.get(child) : Value();
    return list.isArray() && list.size() > 0 ? list.at(0) : Value();
}

// A missing attribute, one that is not a string and an empty one all give "", so callers can't
// tell them apart.
std::string text(const Value& node, const char* attribute) {
    Value v = node.isObject() ? node.get(attribute) : Value();
    return v.isString() ? v.asString() : std::string();
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Runs one step of the reader; an exception of the model it calls is
// reported and the next step still runs.
template <class F>
void guarded(const char* message, F&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        Report::ERROR(HttpResponseHandler::QUALIFIED_NAME, Report::SEV_3_ERROR(), std::string(message) + e.what());
    } catch (...) {
        Report::ERROR(HttpResponseHandler::QUALIFIED_NAME, Report::SEV_3_ERROR(), std::string(message) + "unknown");
    }
}

}  // namespace

// Converts text to a number, cuts the fraction and wraps it into 32 bits: " 42 " gives 42, "1.9"
// gives 1, "0x1F" gives 31 and "-1" gives 4294967295. Empty or malformed text gives 0, the same as
// a real zero.
uint32_t HttpResponseHandler::legacyUint32(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && isSpace(s[b])) ++b;
    while (e > b && isSpace(s[e - 1])) --e;
    s = s.substr(b, e - b);
    if (s.empty()) return 0;
    double value = 0;
    // A bare "0x" is too short for this branch; the decimal reader then stops at the x and returns
    // 0. A sign before the prefix ends the same way.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        for (char c : s.substr(2)) {
            int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
            if (d < 0) return 0;
            value = value * 16 + d;
        }
    } else {
        // [+-] digits [. digits] [e [+-] digits], at least one digit before
        // the exponent.
        size_t i = 0;
        bool negative = false;
        // The sign is taken off here because from_chars does not accept a leading plus.
        if (s[i] == '+' || s[i] == '-') negative = s[i++] == '-';
        size_t mantissa = i, digits = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
        if (i < s.size() && s[i] == '.') {
            ++i;
            while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
        }
        if (digits == 0) return 0;
        if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
            size_t k = i + 1;
            if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
            size_t expDigits = 0;
            while (k < s.size() && s[k] >= '0' && s[k] <= '9') ++k, ++expDigits;
            // An exponent mark without digits, as in "1e" or "1e+", spoils the whole number
            // instead of being ignored.
            if (expDigits == 0) return 0;
            i = k;
        }
        // Text left over after the number makes it invalid: "12px" gives 0, not 12.
        if (i != s.size()) return 0;
        std::string plain(s.substr(mantissa));
        if (plain.front() == '.') plain.insert(plain.begin(), '0');
        auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
        if (ec == std::errc::result_out_of_range) return 0;  // beyond a double: infinite
        if (ec != std::errc() || end != plain.data() + plain.size()) return 0;
        if (negative) value = -value;
    }
    // The hexadecimal branch has no range check of its own; enough digits make the sum infinite,
    // which is caught here.
    if (!std::isfinite(value)) return 0;
    // fmod keeps the sign, so a negative remainder is moved up by 2^32: -1.5 is cut to -1 and
    // becomes 4294967295, while 4294967297 becomes 1. The result fits the cast below.
    double whole = std::fmod(std::trunc(value), 4294967296.0);
    if (whole < 0) whole += 4294967296.0;
    return static_cast<uint32_t>(whole);
}

void HttpResponseHandler::receiveAllHttpEvents(platform::events::Event& event) {
    auto* received = dynamic_cast<transportHTTPService::events::TransportHTTPEvent*>(&event);
    if (!received) return;
    const Value& answer = received->getAttachment();
    if (!answer.isObject()) return;  // an answer that was not parsed into a record
    // Without a request on the event, the query is taken from the answer's own "request" text.
    std::string query = received->request() ? received->request()->requestQuery() : text(answer, "request");
    Report::TRACE_INFO(QUALIFIED_NAME, "(receiveAllHttpEvents)", query);
    const bool isInit = query.find("Init(") != std::string::npos;
    // Set before the user node is looked at, so an init answer without a user is still noted as
    // received.
    if (isInit) initReceived_ = true;

    Value user = answer.get("user");
    if (!user.isObject()) return;
    auto* service = ModelService::getInstance();
    if (!service) return;

    if (!text(user, "id").empty() && service->userModel)
        guarded("Can't update user data (money, etc.) in ModelService, error:",
                [&] { service->userModel->updateOnHttpResponse(user, isInit); });
    // The whole list is handed on, but only if its first pet has an id. The flag true marks the
    // active user's pets, false in the next step those of others.
    if (Value pets = user.get("pomarl"); !text(first(user, "pomarl"), "id").empty() && service->petsCollection)
        guarded("Can't update pet's data (happiness, etc.) in ModelService (it updates LEGACYPAGE), error:",
                [&] { service->petsCollection->updateOnHttpResponse(pets, true); });
    if (Value others = user.get("mypomarl"); others.isArray() && others.size() > 0 && service->petsCollection)
        guarded("Can't create mypomarl (not active user's pets) in ModelService, error:",
                [&] { service->petsCollection->updateOnHttpResponse(others, false); });
    if (Value friends = user.get("friend"); friends.isArray() && friends.size() > 0 && service->friendsCollection)
        guarded("Can't update friend's list in ModelService, error:", [&] {
            // The collection takes the user node, not the friend list. If it throws, the bridge
            // call after it is skipped as well.
            service->friendsCollection->setDataFromXML(user, true);
            BridgeProxy_updateLegacy::updateLegacy_friendsList(user);
        });

    // An absent or empty attribute leaves the model's count as it was, whereas "0" or unreadable
    // text sets it to 0.
    auto digs = [&](const Value& node) {
        if (!node.isObject() || !service->userModel) return;
        auto& model = *service->userModel;
        if (auto v = text(node, "regular"); !v.empty()) model.setQuestParkRegularDigs(legacyUint32(v));
        if (auto v = text(node, "bonus"); !v.empty()) model.setQuestParkBonusDigs(legacyUint32(v));
        if (auto v = text(node, "total"); !v.empty()) model.setQuestParkDigs(legacyUint32(v));
    };
    // The room's counts go in first, so a value directly under the user overwrites the one from
    // the room.
    digs(first(first(user, "room"), "digsAvailable"));
    digs(first(user, "digsAvailable"));
    if (user.get("itemgroup").isArray()) Report::TRACE_INFO(QUALIFIED_NAME, "(receiveAllHttpEvents) an item group");

    Value tipNode = first(first(user, "events"), "PPetTipEvent");
    if (tipNode.isObject()) {
        auto tip = Value::object({{"tip", tipNode.get("text")},
                                  {"iconType", tipNode.get("iconType")},
                                  {"iconName", tipNode.get("iconName")}});
        // The icon key is added only when the node has one, so its absence stays visible to the
        // receiver. The other three keys are set even when their values are undefined.
        if (tipNode.asObject()->has("icon")) tip.set("icon", tipNode.get("icon"));
        service->triggerBasicPetTip(tip);
    }
}

}  // namespace services::modelService::controller
