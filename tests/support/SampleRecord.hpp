/*
 * Exposes four plain fields through the name-based Reflectable interface, so that code which knows
 * nothing of this class can list, read and write them. A field's name is spelled out in
 * properties(), getProperty() and setProperty(), and the three must agree when one is added or
 * renamed.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/base/Value.hpp"
#include "platform/reflect/Reflectable.hpp"

namespace testsupport {

// A small record with an integer, an unsigned, a number and a text
// property, set by name like the data-object library's row records.
class SampleRecord : public platform::reflect::Reflectable {
public:
    int32_t userId = -1;
    uint32_t zuzeRodi = 7;
    double ratio = -1;
    platform::base::Value petName = "unset";  // text or null
    int setterCalls = 0;

    const std::vector<platform::reflect::PropertyInfo>& properties() const override {
        using platform::reflect::PropertyKind;
        static const std::vector<platform::reflect::PropertyInfo> props = {
            {"userId", PropertyKind::Int, true, true, ""}, {"zuzeRodi", PropertyKind::UInt, true, true, ""},
            {"ratio", PropertyKind::Number, true, true, ""}, {"petName", PropertyKind::Text, true, true, ""}};
        return props;
    }
    // A name that matches no field gives an empty Value, with no error raised.
    platform::base::Value getProperty(std::string_view name) const override {
        if (name == "userId") return userId;
        if (name == "zuzeRodi") return zuzeRodi;
        if (name == "ratio") return ratio;
        if (name == "petName") return petName;
        return {};
    }
    bool setProperty(std::string_view name, const platform::base::Value& v) override {
        // Counted before the name is looked up, so a write to an unknown name returns false and
        // still adds one.
        ++setterCalls;
        if (name == "userId") userId = v.toInt32();
        else if (name == "zuzeRodi") zuzeRodi = v.toUInt32();
        else if (name == "ratio") ratio = v.toNumber();
        else if (name == "petName") petName = v.isNullish() ? platform::base::Value(nullptr) : platform::base::Value(v.toString());
        else return false;
        return true;
    }
};

}  // namespace testsupport
