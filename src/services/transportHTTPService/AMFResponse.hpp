#pragma once
#include <memory>
#include <string_view>

#include "platform/base/Object.hpp"
#include "platform/base/Value.hpp"

namespace services::transportHTTPService {

// The reply of one AMF call, its members filled by name from the decoded
// body. The channel reads only `session` and `error`; the rest is passed
// through to the callers untouched. Each member is undefined when the reply
// did not carry it.
class AMFResponse : public platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.transportHTTPService::AMFResponse";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    platform::base::Value session;  // a PSession record
    platform::base::Value error;    // a PError record
    platform::base::Value result;   // anything
    platform::base::Value user;     // a PUser record
    platform::base::Value events;   // an array of server event records

    // Reads the five members from a decoded reply body (a plain object or a
    // record); null for anything that is not an object.
    static std::shared_ptr<AMFResponse> fromValue(const platform::base::Value& body);

    // The members as a plain object (what the world server writes).
    platform::base::Value toValue() const;
};

using AMFResponsePtr = std::shared_ptr<AMFResponse>;

// The member called name of a plain object or a record; undefined when
// there is none, or when v is neither.
platform::base::Value memberOf(const platform::base::Value& v, std::string_view name);

// The reply as a value (null for none).
platform::base::Value toValue(const AMFResponsePtr& response);

}  // namespace services::transportHTTPService
