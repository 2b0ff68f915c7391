/*
 * Implements a dynamically typed value: its conversions to number and text, its comparisons, and
 * access to the containers it may hold. The constructors here settle null pointers and integers
 * too wide for 32 bits, so later code can switch on kind() and use what is stored. Containers are
 * held by shared_ptr, so copies of a value share them and a container can end up inside itself;
 * number conversion, text conversion and deepEquals each guard against that. PlainObject keeps its
 * members in a sequence and adds an index of positions once it has grown.
 */
#include "platform/base/Value.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <set>
#include <unordered_map>

namespace platform::base {

std::string numberToString(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // Negative zero compares equal to 0 as well, so it prints without a sign.
    if (v == 0) return "0";
    std::string sign;
    if (v < 0) {
        sign = "-";
        v = -v;
    }
    // Shortest round-trip digits in scientific form: d[.ddd]e[+-]x
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    auto epos = sci.find('e');
    std::string mant = sci.substr(0, epos);
    int exp10 = std::atoi(sci.c_str() + epos + 1);
    std::string digits;
    for (char c : mant)
        if (c != '.') digits.push_back(c);
    // k is the number of digits. 1500 arrives as 1.5e+03: digits "15", k = 2, n = 4, so two zeros
    // are added. 12.5 has digits "125" and n = 2, so the point goes inside. 0.00012 has digits
    // "12" and n = -3, so three zeros follow "0.".
    int k = static_cast<int>(digits.size());
    int n = exp10 + 1;  // position of the decimal point relative to the digits
    std::string out;
    if (k <= n && n <= 21) {
        out = digits + std::string(static_cast<size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        out = digits.substr(0, static_cast<size_t>(n)) + "." + digits.substr(static_cast<size_t>(n));
    } else if (-6 < n && n <= 0) {
        out = "0." + std::string(static_cast<size_t>(-n), '0') + digits;
    } else {
        // Very large and very small numbers keep an exponent, always signed and without leading
        // zeros: 1e21 has n = 22 and gives "1e+21", 1e-7 has n = -6 and gives "1e-7".
        int e = n - 1;
        std::string es = (e >= 0 ? "+" : "-") + std::to_string(std::abs(e));
        if (k == 1) out = digits + "e" + es;
        else out = digits.substr(0, 1) + "." + digits.substr(1) + "e" + es;
    }
    return sign + out;
}

namespace {
// The accessors return references, so they need objects with static lifetime to hand out when the
// value is of another kind.
const std::string kEmptyString;
const std::shared_ptr<PlainObject> kNoObject;
const std::shared_ptr<Array> kNoArray;
const std::shared_ptr<ByteArray> kNoBytes;
const std::shared_ptr<Object> kNoRef;
const std::shared_ptr<Function> kNoFunction;

double stringToNumber(const std::string& s) {
    std::string t = text::trim(s);
    // Empty or all-blank text counts as 0, not NaN.
    if (t.empty()) return 0;
    if (t == "Infinity" || t == "+Infinity") return std::numeric_limits<double>::infinity();
    if (t == "-Infinity") return -std::numeric_limits<double>::infinity();
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        // Summed as a double, so long hexadecimal texts lose precision instead of overflowing. One
        // bad digit makes the whole text NaN.
        double r = 0;
        for (size_t i = 2; i < t.size(); ++i) {
            char c = t[i];
            int d;
            if (c >= '0' && c <= '9') d = c - '0';
            else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
            else return std::numeric_limits<double>::quiet_NaN();
            r = r * 16 + d;
        }
        return r;
    }
    // from_chars also accepts words such as "inf" and "nan"; letting only number characters
    // through keeps those out.
    for (char c : t) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'))
            return std::numeric_limits<double>::quiet_NaN();
    }
    const char* first = t.data();
    const char* last = t.data() + t.size();
    // from_chars takes no leading plus sign.
    if (*first == '+') ++first;
    double r = 0;
    auto res = std::from_chars(first, last, r);
    if (res.ec != std::errc() || res.ptr != last) {
        // from_chars leaves r unchanged when the number is out of range. strtod gives a usable
        // result there: infinity for "1e999", zero or a tiny value for "1e-999". Text left over
        // after the number still means NaN.
        if (res.ec == std::errc::result_out_of_range && res.ptr == last) return std::strtod(t.c_str(), nullptr);
        return std::numeric_limits<double>::quiet_NaN();
    }
    return r;
}

// Wraps modulo 2^32 after dropping the fraction: 4294967301 gives 5, and -1.5 becomes -1, then
// 4294967295. NaN and the infinities give 0. The steps stay in double because casting an
// out-of-range double to an integer is undefined.
uint32_t doubleToUint32(double d) {
    if (!std::isfinite(d)) return 0;
    double t = std::trunc(d);
    double m = std::fmod(t, 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return static_cast<uint32_t>(m);
}
}  // namespace

// Integers that fit are kept exactly as 32-bit ones; wider ones become doubles, which are exact
// only up to 2^53 in size.
Value::Value(int64_t i) {
    if (i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max())
        v_ = static_cast<int32_t>(i);
    else
        v_ = static_cast<double>(i);
}
Value::Value(uint64_t u) {
    if (u <= std::numeric_limits<uint32_t>::max()) v_ = static_cast<uint32_t>(u);
    else v_ = static_cast<double>(u);
}
Value::Value(const char* s) {
    if (s) v_ = std::string(s);
    else v_ = Null{};
}
// An empty pointer is stored as Null here and in the next three constructors. The conversions and
// comparisons below dereference the stored pointer without a test and rely on this.
Value::Value(std::shared_ptr<PlainObject> o) {
    if (o) v_ = std::move(o);
    else v_ = Null{};
}
Value::Value(std::shared_ptr<Array> a) {
    if (a) v_ = std::move(a);
    else v_ = Null{};
}
Value::Value(std::shared_ptr<ByteArray> b) {
    if (b) v_ = std::move(b);
    else v_ = Null{};
}
Value::Value(std::shared_ptr<Function> f) {
    if (f) v_ = std::move(f);
    else v_ = Null{};
}

Value Value::object() { return Value(std::make_shared<PlainObject>()); }
Value Value::object(std::initializer_list<std::pair<std::string, Value>> members) {
    auto o = std::make_shared<PlainObject>();
    // Going through set means that a repeated key keeps its first place and takes the last value.
    for (auto& m : members) o->set(m.first, m.second);
    return Value(std::move(o));
}
Value Value::array(std::initializer_list<Value> items) { return Value(std::make_shared<Array>(items)); }
Value Value::function(Function f) { return Value(std::make_shared<Function>(std::move(f))); }
Value Value::bytes(ByteArray b) { return Value(std::make_shared<ByteArray>(std::move(b))); }

bool Value::truthy() const {
    switch (kind()) {
        case Kind::Undefined:
        case Kind::Null: return false;
        case Kind::Bool: return std::get<bool>(v_);
        case Kind::Int: return std::get<int32_t>(v_) != 0;
        case Kind::UInt: return std::get<uint32_t>(v_) != 0;
        case Kind::Number: {
            double d = std::get<double>(v_);
            return !(d == 0 || std::isnan(d));
        }
        case Kind::String: return !std::get<std::string>(v_).empty();
        // Containers, dates, functions and references are true even when empty or zero inside.
        default: return true;
    }
}

double Value::toNumber() const {
    switch (kind()) {
        case Kind::Undefined: return std::numeric_limits<double>::quiet_NaN();
        case Kind::Null: return 0;
        case Kind::Bool: return std::get<bool>(v_) ? 1 : 0;
        case Kind::Int: return std::get<int32_t>(v_);
        case Kind::UInt: return std::get<uint32_t>(v_);
        case Kind::Number: return std::get<double>(v_);
        case Kind::String: return stringToNumber(std::get<std::string>(v_));
        case Kind::Date: return std::get<Date>(v_).ms;
        case Kind::Array: {
            // A one-element array reads as its element. Nesting deeper than
            // the text conversion follows (an array that holds itself, say)
            // reads as that conversion's empty text does: 0.
            const Value* cur = this;
            // Follows single-element arrays down in a loop, not by recursion, so [[5]] reads as 5.
            // An empty array at any level gives 0 and one with several elements NaN. cur is no
            // array once the loop ends, so the call after it cannot come back to this case.
            for (int depth = 0; cur->isArray(); ++depth) {
                const auto& a = *cur->asArray();
                if (a.empty()) return 0;
                if (a.size() != 1) return std::numeric_limits<double>::quiet_NaN();
                if (depth >= kMaxTextDepth) return 0;
                cur = &a[0];
            }
            return cur->toNumber();
        }
        default: return std::numeric_limits<double>::quiet_NaN();
    }
}

int32_t Value::toInt32() const {
    if (kind() == Kind::Int) return std::get<int32_t>(v_);
    // Wraps first and then reinterprets the bits as signed: 4294967295 becomes -1, and NaN becomes
    // 0.
    return static_cast<int32_t>(doubleToUint32(toNumber()));
}

uint32_t Value::toUInt32() const {
    if (kind() == Kind::UInt) return std::get<uint32_t>(v_);
    return doubleToUint32(toNumber());
}

namespace {

// One text conversion of an array and all it holds. An array that holds
// itself (directly or deeper) is written once; the inner occurrence gives
// the empty text, as the runtime does. An array held in several places is
// converted once and its text reused, and the whole conversion writes at
// most kMaxArrayText characters, so values that share their parts many
// times over cannot make it run for ever.
struct ArrayTextWalk {
    // open is the chain of arrays being written, from the outermost to the current one. shared
    // keeps finished texts, and written counts characters over the whole walk, not for one array.
    std::vector<const Array*> open;
    std::unordered_map<const Array*, std::string> shared;
    size_t written = 0;
    bool full() const { return written >= kMaxArrayText; }
};

// shared: the array is held in more than one place.
std::string arrayText(const Array& a, bool shared, ArrayTextWalk& w) {
    if (w.full()) return "";
    for (const Array* o : w.open)
        if (o == &a) return "";
    if (w.open.size() >= static_cast<size_t>(kMaxTextDepth)) return "";
    // A reused text is copied into the result again, so its length counts against the limit each
    // time. Without that, nested sharing could still double the output at each level.
    if (auto it = w.shared.find(&a); it != w.shared.end()) {
        w.written += it->second.size();
        return it->second;
    }
    // The array stays in open only while its own elements are written, so the same array twice
    // side by side is written twice, while one inside itself is not.
    w.open.push_back(&a);
    std::string out;
    for (size_t i = 0; i < a.size() && !w.full(); ++i) {
        if (i) {
            out += ",";
            ++w.written;
        }
        const Value& e = a[i];
        // Null and undefined leave their place empty but keep the comma: [1, [2, 3], null] gives
        // "1,2,3,".
        if (e.isNullish()) continue;
        if (e.isArray()) {
            // The inner call adds its own characters to written, so they are not added again here.
            // Going straight to arrayText keeps the nested array in this walk.
            out += arrayText(*e.asArray(), e.asArray().use_count() > 1, w);
        } else {
            std::string t = e.toString();
            w.written += t.size();
            out += t;
        }
    }
    w.open.pop_back();
    // Once the limit is reached the text may be cut short, so it must not be stored as the array's
    // full text.
    if (shared && !w.full()) w.shared.emplace(&a, out);
    return out;
}

}  // namespace

std::string Value::toString() const {
    switch (kind()) {
        case Kind::Undefined: return "undefined";
        case Kind::Null: return "null";
        case Kind::Bool: return std::get<bool>(v_) ? "true" : "false";
        case Kind::Int: return std::to_string(std::get<int32_t>(v_));
        case Kind::UInt: return std::to_string(std::get<uint32_t>(v_));
        case Kind::Number: return numberToString(std::get<double>(v_));
        case Kind::String: return std::get<std::string>(v_);
        case Kind::Object: return "[object Object]";
        case Kind::Array: {
            static thread_local ArrayTextWalk* walk = nullptr;
            // The outermost conversion on a thread lends its walk to any array conversion that
            // starts inside it, so they share one limit and one chain of open arrays. Scope is
            // declared after own and so is destroyed first: the thread's pointer is cleared before
            // the walk it points to goes away, also when an exception passes through.
            ArrayTextWalk own;
            struct Scope {
                ArrayTextWalk*& slot;
                bool top;
                ~Scope() {
                    if (top) slot = nullptr;
                }
            } scope{walk, walk == nullptr};
            if (scope.top) walk = &own;
            const auto& arr = std::get<std::shared_ptr<Array>>(v_);
            return arrayText(*arr, arr.use_count() > 1, *walk);
        }
        case Kind::Ref: return "[object " + unqualifiedName(std::get<std::shared_ptr<Object>>(v_)->qualifiedClassName()) + "]";
        case Kind::Bytes: {
            const auto& b = *std::get<std::shared_ptr<ByteArray>>(v_);
            return std::string(b.begin(), b.end());
        }
        case Kind::Date: return numberToString(std::get<Date>(v_).ms);
        case Kind::Function: return "function Function() {}";
    }
    return "";
}

const std::string& Value::asString() const { return isString() ? std::get<std::string>(v_) : kEmptyString; }
const std::shared_ptr<PlainObject>& Value::noObject() { return kNoObject; }
const std::shared_ptr<Array>& Value::noArray() { return kNoArray; }
const std::shared_ptr<Object>& Value::noRef() { return kNoRef; }
const std::shared_ptr<ByteArray>& Value::asBytes() const {
    return isBytes() ? std::get<std::shared_ptr<ByteArray>>(v_) : kNoBytes;
}
const std::shared_ptr<Function>& Value::asFunction() const {
    return isFunction() ? std::get<std::shared_ptr<Function>>(v_) : kNoFunction;
}

// Gives a copy of the member, and a default Value both for a missing key and for a value that is
// no object.
Value Value::get(std::string_view key) const {
    if (!isObject()) return Value();
    return asObject()->get(key);
}
Value Value::at(size_t i) const {
    if (!isArray()) return Value();
    const auto& a = *asArray();
    return i < a.size() ? a[i] : Value();
}
size_t Value::size() const {
    switch (kind()) {
        case Kind::Array: return asArray()->size();
        case Kind::Object: return asObject()->size();
        case Kind::Bytes: return asBytes()->size();
        default: return 0;
    }
}
// Const because only the shared container changes, not this handle; each Value that holds the same
// object sees the new member. The result is false when there is no object to write to.
bool Value::set(std::string_view key, Value v) const {
    if (!isObject()) return false;
    asObject()->set(key, std::move(v));
    return true;
}
bool Value::push(Value v) const {
    if (!isArray()) return false;
    asArray()->push_back(std::move(v));
    return true;
}
Value Value::call(const std::vector<Value>& args) const {
    // The second test catches a Function object that holds no callable, which would throw when
    // called.
    if (!isFunction() || !*asFunction()) return Value();
    return (*asFunction())(args);
}

bool Value::strictEquals(const Value& o) const {
    // Numbers are compared as doubles before the kinds are, so a different storage kind alone does
    // not make them unequal. NaN is unequal even to itself. Containers further down are equal only
    // when both values point to the same one.
    if (isNumber() && o.isNumber()) return toNumber() == o.toNumber();
    if (kind() != o.kind()) return false;
    switch (kind()) {
        case Kind::Undefined:
        case Kind::Null: return true;
        case Kind::Bool: return asBool() == o.asBool();
        case Kind::String: return asString() == o.asString();
        case Kind::Date: return asDate() == o.asDate();
        case Kind::Object: return asObject() == o.asObject();
        case Kind::Array: return asArray() == o.asArray();
        case Kind::Ref: return asRef() == o.asRef();
        case Kind::Bytes: return asBytes() == o.asBytes();
        case Kind::Function: return asFunction() == o.asFunction();
        default: return false;
    }
}

namespace {
// Containers compared further up: meeting a pair again (a cycle) counts as
// equal there, so values that hold themselves compare without end.
using OpenPairs = std::set<std::pair<const void*, const void*>>;

bool deepEqualsIn(const Value& x, const Value& y, OpenPairs& open) {
    if (x.isNumber() && y.isNumber()) {
        double a = x.toNumber(), b = y.toNumber();
        // Unlike strictEquals, NaN matches NaN here, so a structure equals its own copy.
        return a == b || (std::isnan(a) && std::isnan(b));
    }
    if (x.kind() != y.kind()) return false;
    switch (x.kind()) {
        case Value::Kind::Object: {
            const auto& a = *x.asObject();
            const auto& b = *y.asObject();
            if (&a == &b) return true;
            if (a.size() != b.size()) return false;
            // Pairs are never taken out again. That is sound because the first difference ends the
            // whole comparison with false, so a pair met again has either matched already or is
            // still being compared further up.
            if (!open.emplace(&a, &b).second) return true;
            for (const auto& [k, v] : a) {
                // Members are matched by key, so their order does not matter: {a: 1, b: 2} equals
                // {b: 2, a: 1}.
                const Value* w = b.find(k);
                if (!w || !deepEqualsIn(v, *w, open)) return false;
            }
            return true;
        }
        case Value::Kind::Array: {
            const auto& a = *x.asArray();
            const auto& b = *y.asArray();
            if (&a == &b) return true;
            if (a.size() != b.size()) return false;
            if (!open.emplace(&a, &b).second) return true;
            for (size_t i = 0; i < a.size(); ++i)
                if (!deepEqualsIn(a[i], b[i], open)) return false;
            return true;
        }
        case Value::Kind::Bytes: return *x.asBytes() == *y.asBytes();
        default: return x.strictEquals(y);
    }
}
}  // namespace

bool Value::deepEquals(const Value& o) const {
    OpenPairs open;
    return deepEqualsIn(*this, o, open);
}

// PlainObject ---------------------------------------------------------------

namespace {
// Up to this many members a plain scan is used and index_ stays empty; the thirteenth member makes
// append build the index.
constexpr size_t kIndexThreshold = 12;
}

const Value* PlainObject::find(std::string_view key) const {
    return const_cast<PlainObject*>(this)->find(key);
}
Value* PlainObject::find(std::string_view key) {
    // A non-empty index_ must cover each key in members_, since a miss here is final and no scan
    // follows. The returned pointer leads into members_, so a later append or remove may
    // invalidate it.
    if (!index_.empty()) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &members_[it->second].second;
    }
    for (auto& m : members_)
        if (m.first == key) return &m.second;
    return nullptr;
}
Value PlainObject::get(std::string_view key) const {
    const Value* v = find(key);
    return v ? *v : Value();
}
void PlainObject::set(std::string_view key, Value v) {
    if (Value* existing = find(key)) {
        *existing = std::move(v);
        return;
    }
    append(key, std::move(v));
}
// Does not look for an existing member, so a caller that needs unique keys must use set. If a key
// is repeated, emplace keeps the earlier position, the same member a scan would find.
void PlainObject::append(std::string_view key, Value v) {
    members_.emplace_back(std::string(key), std::move(v));
    if (!index_.empty()) index_.emplace(members_.back().first, members_.size() - 1);
    else if (members_.size() > kIndexThreshold) reindex();
}
bool PlainObject::remove(std::string_view key) {
    for (auto it = members_.begin(); it != members_.end(); ++it) {
        if (it->first == key) {
            members_.erase(it);
            // Erasing moves the later members down by one, so their stored positions would be
            // wrong.
            if (!index_.empty()) reindex();
            return true;
        }
    }
    return false;
}
void PlainObject::reindex() {
    index_.clear();
    // When the object has shrunk to the threshold, the index stays empty and find goes back to
    // scanning.
    if (members_.size() <= kIndexThreshold) return;
    index_.reserve(members_.size());
    for (size_t i = 0; i < members_.size(); ++i) index_.emplace(members_[i].first, i);
}

}  // namespace platform::base
