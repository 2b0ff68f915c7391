/*
 * Turns a decoded reply body into an AMFResponse by looking its members up by name, and writes
 * such a reply back out as a plain object.
 */
#include "services/transportHTTPService/AMFResponse.hpp"

#include "base/FrameworkEventBase.hpp"
#include "platform/reflect/Reflectable.hpp"

namespace services::transportHTTPService {

using platform::base::Value;

Value memberOf(const Value& v, std::string_view name) {
    if (v.isObject()) return v.get(name);
    // A value that is not a plain object may still refer to a reflectable record, whose property
    // is then read by name.
    if (auto r = v.asRefOf<platform::reflect::Reflectable>()) return r->getProperty(name);
    return {};
}

std::shared_ptr<AMFResponse> AMFResponse::fromValue(const Value& body) {
    if (!body.isObject() && !body.asRefOf<platform::reflect::Reflectable>()) return nullptr;
    auto r = std::make_shared<AMFResponse>();
    r->session = memberOf(body, "session");
    r->error = memberOf(body, "error");
    r->result = memberOf(body, "result");
    r->user = memberOf(body, "user");
    r->events = memberOf(body, "events");
    return r;
}

Value toValue(const AMFResponsePtr& response) { return base::refTo(response.get()); }

Value AMFResponse::toValue() const {
    auto o = Value::object();
    auto put = [&](const char* k, const Value& v) {
        // Undefined members are left out, while a null one is written, so "not carried" and "null"
        // stay distinct.
        if (!v.isUndefined()) o.set(k, v);
    };
    put("session", session);
    put("error", error);
    put("result", result);
    put("user", user);
    put("events", events);
    return o;
}

}  // namespace services::transportHTTPService
