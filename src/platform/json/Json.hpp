#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Value.hpp"

// JSON text <-> Value. Objects become plain objects with their members in
// text order (a repeated key keeps its first place and its last value);
// whole numbers that fit become int32, all others doubles.
namespace platform::json {

// Containers nested deeper than this are refused.
constexpr int MAX_DEPTH = 512;

// The value of a JSON text; null after a trace when the text is not valid
// JSON. Never throws.
[[nodiscard]] base::Value parse(std::string_view text);

// The value, or nullopt when the text is not valid JSON (*error says why).
// No trace. Lets callers tell the text "null" from an invalid one.
[[nodiscard]] std::optional<base::Value> tryParse(std::string_view text, std::string* error = nullptr);

// Writes a value as JSON text, members in their order. Undefined members
// and functions are left out (null inside arrays); NaN and infinities are
// null; dates are ISO texts; byte arrays are arrays of numbers; object
// references are null. A structure nested deeper than MAX_DEPTH (a cycle)
// is written as null at that depth.
std::string stringify(const base::Value& value);

}  // namespace platform::json
