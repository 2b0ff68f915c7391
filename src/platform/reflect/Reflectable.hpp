#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Object.hpp"
#include "platform/base/Value.hpp"

namespace platform::reflect {

// The kind of a record property, which decides how an incoming value is
// coerced when the property is set by name (AMF decoding, SQL row mapping).
enum class PropertyKind {
    Int,     // 32-bit signed; wraps
    UInt,    // 32-bit unsigned; wraps
    Number,  // double; NaN kept
    Bool,
    Text,    // nullable text: null stays null
    List,    // array of values or records
    Record,  // reference to another reflectable object, checked by type
    Date,
    Any,     // any value, unchanged
    Local,   // display objects, functions: never sent, ignored when read
    Object,  // plain object (a tree of named values), nullable
};

struct PropertyInfo {
    std::string name;
    PropertyKind kind = PropertyKind::Any;
    bool readable = true;
    bool writable = true;
    std::string recordType;  // qualified type name for Record (and List of records), else empty
};

// An object whose properties can be listed, read and written by name.
// Records of the data-object library implement it from their descriptions.
class Reflectable : public virtual base::Object {
public:
    // Every property in declaration order (base class first).
    virtual const std::vector<PropertyInfo>& properties() const = 0;
    // Undefined when there is no readable property of that name.
    virtual base::Value getProperty(std::string_view name) const = 0;
    // Coerces to the property's kind and calls its setter; false when there
    // is no writable property of that name or the value is refused.
    virtual bool setProperty(std::string_view name, const base::Value& value) = 0;
};

}  // namespace platform::reflect
