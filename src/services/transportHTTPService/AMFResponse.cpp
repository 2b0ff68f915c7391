#include "services/transportHTTPService/AMFResponse.hpp"

#include "base/FrameworkEventBase.hpp"
#include "platform/reflect/Reflectable.hpp"

namespace services::transportHTTPService {

using platform::base::Value;

std::shared_ptr<AMFResponse> AMFResponse::fromValue(const Value& body) {
    auto r = std::make_shared<AMFResponse>();
    if (body.isObject()) {
        const auto& o = *body.asObject();
        r->session = o.get("session");
        r->error = o.get("error");
        r->result = o.get("result");
        r->user = o.get("user");
        r->events = o.get("events");
        return r;
    }
    if (auto record = body.asRefOf<platform::reflect::Reflectable>()) {
        r->session = record->getProperty("session");
        r->error = record->getProperty("error");
        r->result = record->getProperty("result");
        r->user = record->getProperty("user");
        r->events = record->getProperty("events");
        return r;
    }
    return nullptr;
}

Value toValue(const AMFResponsePtr& response) { return base::refTo(response.get()); }

Value AMFResponse::toValue() const {
    auto o = Value::object();
    auto put = [&](const char* k, const Value& v) {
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
