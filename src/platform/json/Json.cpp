/*
 * Converts between JSON text and Values. For reading, nlohmann's SAX parser drives Builder, which
 * assembles containers on its own stack and stops the parse by returning false. For writing, a
 * recursive function appends each Value to one string, with helpers for strings, numbers and
 * dates. Both directions limit nesting by MAX_DEPTH: reading fails beyond it, while writing puts
 * null in place of the deeper value.
 */
#include "platform/json/Json.hpp"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/base/Text.hpp"
#include "platform/base/Trace.hpp"

namespace platform::json {

namespace {

using base::Value;
using Json = nlohmann::ordered_json;

// Builds Values straight from the SAX events, with an explicit stack.
class Builder : public nlohmann::json_sax<Json> {
public:
    Value result;
    std::string error;

    bool null() override { return put(Value(nullptr)); }
    bool boolean(bool v) override { return put(Value(v)); }
    bool number_integer(number_integer_t v) override { return put(Value(static_cast<int64_t>(v))); }
    // The parser reports integers without a minus sign here. Up to 2147483647 they stay integers;
    // 3000000000 becomes a double, and above 2^53 a double may round.
    bool number_unsigned(number_unsigned_t v) override {
        if (v <= 0x7fffffffu) return put(Value(static_cast<int32_t>(v)));
        return put(Value(static_cast<double>(v)));
    }
    bool number_float(number_float_t v, const string_t&) override { return put(Value(static_cast<double>(v))); }
    bool string(string_t& v) override { return put(Value(std::move(v))); }
    // JSON text has no binary values, but the interface demands the method.
    bool binary(binary_t&) override { return put(Value(nullptr)); }

    bool start_object(std::size_t) override { return open(Value::object()); }
    // Kept until the member's value arrives and put or open uses it.
    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Value::array()); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
        error = ex.what();
        (void)position;
        return false;
    }

private:
    struct Frame {
        Value container;
        std::string key;  // the key this container goes under in its parent
    };

    // Places a finished value: with no open container it is the whole result, otherwise it goes
    // into the innermost one. An array ignores key_.
    bool put(Value v) {
        if (stack_.empty()) {
            result = std::move(v);
            return true;
        }
        Value& c = stack_.back().container;
        if (c.isArray()) c.push(std::move(v));
        else c.set(key_, std::move(v));
        return true;
    }
    bool open(Value c) {
        // Checked before the push, so at most MAX_DEPTH containers are open at once.
        if (static_cast<int>(stack_.size()) >= MAX_DEPTH) {
            error = "containers nested too deeply";
            return false;
        }
        // The key is saved with the container, because the container's own members will overwrite
        // key_.
        stack_.push_back({std::move(c), std::move(key_)});
        return true;
    }
    bool close() {
        // The frame is popped first, so that put sees the parent, and the key is restored before
        // put reads it. In {"a":{"b":1}} key_ is "b" when the inner object ends and becomes "a"
        // again for storing it.
        Frame f = std::move(stack_.back());
        stack_.pop_back();
        key_ = std::move(f.key);
        return put(std::move(f.container));
    }

    std::vector<Frame> stack_;
    std::string key_;
};

void writeString(std::string& out, std::string_view s) {
    bool ascii = true;
    for (unsigned char c : s)
        if (c >= 0x80) ascii = false;
    // Declared outside the branch because s may view it until the end of the function.
    std::string repaired;
    if (!ascii) {
        repaired = base::text::toUtf8(base::text::toUtf16(s));  // invalid bytes become U+FFFD
        s = repaired;
    }
    out.push_back('"');
    // Unsigned, so that bytes of 0x80 and above do not turn negative and pass for control
    // characters below.
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out.push_back(static_cast<char>(c));
                }
        }
    }
    out.push_back('"');
}

void writeNumber(std::string& out, double d) {
    // JSON has no notation for NaN or the infinities.
    if (!std::isfinite(d)) out += "null";
    else out += base::numberToString(d);
}

void writeDate(std::string& out, double ms) {
    if (!std::isfinite(ms)) {
        out += "null";
        return;
    }
    // Rounding down keeps the milliseconds from going negative before 1970: -1 gives second -1 and
    // 999 ms, written as 1969-12-31T23:59:59.999Z.
    double secs = std::floor(ms / 1000.0);
    int millis = static_cast<int>(ms - secs * 1000.0);
    std::time_t t = static_cast<std::time_t>(secs);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[128];
    std::snprintf(buf, sizeof buf, "\"%04d-%02d-%02dT%02d:%02d:%02d.%03dZ\"", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, millis);
    out += buf;
}

// Applies to object members only. In an array such values are written as null, so that later
// elements keep their index.
bool omitted(const Value& v) { return v.isUndefined() || v.isFunction(); }

void write(std::string& out, const Value& v, int depth) {
    // Bounds the recursion, so even a container that holds itself comes to an end.
    if (depth > MAX_DEPTH) {
        out += "null";
        return;
    }
    switch (v.kind()) {
        case Value::Kind::Undefined:
        case Value::Kind::Null:
        case Value::Kind::Function:
        case Value::Kind::Ref: out += "null"; break;
        case Value::Kind::Bool: out += v.asBool() ? "true" : "false"; break;
        case Value::Kind::Int:
        case Value::Kind::UInt:
        // All three kinds go through a double, so integers and fractions share one format.
        case Value::Kind::Number: writeNumber(out, v.toNumber()); break;
        case Value::Kind::String: writeString(out, v.asString()); break;
        case Value::Kind::Date: writeDate(out, v.asDate()); break;
        case Value::Kind::Bytes: {
            out.push_back('[');
            bool first = true;
            // Bytes become an array of plain numbers, such as [0,255].
            for (uint8_t b : *v.asBytes()) {
                if (!first) out.push_back(',');
                first = false;
                out += std::to_string(static_cast<int>(b));
            }
            out.push_back(']');
            break;
        }
        case Value::Kind::Array: {
            out.push_back('[');
            bool first = true;
            for (const Value& e : *v.asArray()) {
                if (!first) out.push_back(',');
                first = false;
                write(out, e, depth + 1);
            }
            out.push_back(']');
            break;
        }
        case Value::Kind::Object: {
            out.push_back('{');
            bool first = true;
            for (const auto& [k, m] : *v.asObject()) {
                // Skipped before the comma is considered: with a undefined and b 1, the output is
                // {"b":1} without a leading comma.
                if (omitted(m)) continue;
                if (!first) out.push_back(',');
                first = false;
                writeString(out, k);
                out.push_back(':');
                write(out, m, depth + 1);
            }
            out.push_back('}');
            break;
        }
    }
}

}  // namespace

std::optional<Value> tryParse(std::string_view text, std::string* error) {
    Builder b;
    bool ok = false;
    try {
        // The last argument makes the parser refuse text after the value, so "1 2" fails as a
        // whole.
        ok = Json::sax_parse(text.begin(), text.end(), &b, nlohmann::detail::input_format_t::json, true);
    } catch (const std::exception& e) {
        // The SAX path reports through parse_error; this is a last guard.
        b.error = e.what();
        ok = false;
    }
    if (!ok) {
        // The fallback covers a failure for which no reason was recorded.
        if (error) *error = b.error.empty() ? "invalid JSON" : b.error;
        return std::nullopt;
    }
    return std::move(b.result);
}

Value parse(std::string_view text) {
    std::string error;
    auto v = tryParse(text, &error);
    // Invalid text gives the same null as the text "null"; a caller who must tell them apart needs
    // tryParse.
    if (!v) {
        base::trace("[JSON] invalid JSON text: " + error);
        return Value(nullptr);
    }
    return std::move(*v);
}

std::string stringify(const Value& value) {
    std::string out;
    write(out, value, 0);
    return out;
}

}  // namespace platform::json
