#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/Object.hpp"
#include "platform/base/Text.hpp"

namespace platform::base {

class Value;
class PlainObject;
using Array = std::vector<Value>;
using ByteArray = std::vector<uint8_t>;
using Function = std::function<Value(const std::vector<Value>&)>;

struct Undefined {
    bool operator==(const Undefined&) const = default;
};
struct Null {
    bool operator==(const Null&) const = default;
};
// Milliseconds since 1970-01-01T00:00:00Z (UTC), as the wire formats carry it.
struct Date {
    double ms = 0;
    bool operator==(const Date&) const = default;
};

// One number->text rule for the whole system: the shortest text that reads
// back to the same double, laid out as "5", "0.1", "1e+21", "1e-7", "NaN",
// "Infinity", "-Infinity".
std::string numberToString(double v);

// Text conversion of arrays follows nesting this deep and writes at most
// this many characters (values from outside may share their parts many
// times over).
inline constexpr int kMaxTextDepth = 256;
inline constexpr size_t kMaxArrayText = 4 * 1024 * 1024;

// A dynamic value where data of any kind is passed around. Plain objects,
// arrays, byte arrays and functions are shared by reference (copying a
// Value copies the reference), like the runtime's own objects.
class Value {
public:
    enum class Kind { Undefined, Null, Bool, Int, UInt, Number, String, Object, Array, Ref, Bytes, Date, Function };

    Value() = default;  // undefined
    Value(Undefined) {}
    Value(Null) : v_(Null{}) {}
    Value(std::nullptr_t) : v_(Null{}) {}
    Value(bool b) : v_(b) {}
    Value(int32_t i) : v_(i) {}
    Value(uint32_t u) : v_(u) {}
    Value(int64_t i);  // int32 when it fits, else a double
    Value(uint64_t u);  // uint32 when it fits, else a double
    Value(double d) : v_(d) {}
    Value(const char* s);  // nullptr gives null
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(std::shared_ptr<PlainObject> o);
    Value(std::shared_ptr<Array> a);
    Value(std::shared_ptr<ByteArray> b);
    Value(Date d) : v_(d) {}
    Value(std::shared_ptr<Function> f);
    template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T>>>
    Value(std::shared_ptr<T> r)
        : v_(r ? Storage(std::in_place_type<std::shared_ptr<Object>>, std::static_pointer_cast<Object>(std::move(r)))
               : Storage(Null{})) {}

    static Value object();  // a new empty plain object
    static Value array(std::initializer_list<Value> items = {});
    static Value object(std::initializer_list<std::pair<std::string, Value>> members);
    static Value function(Function f);
    static Value bytes(ByteArray b);

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isUndefined() const { return kind() == Kind::Undefined; }
    bool isNull() const { return kind() == Kind::Null; }
    bool isNullish() const { return isUndefined() || isNull(); }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isNumber() const { return kind() == Kind::Int || kind() == Kind::UInt || kind() == Kind::Number; }
    bool isString() const { return kind() == Kind::String; }
    bool isObject() const { return kind() == Kind::Object; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isRef() const { return kind() == Kind::Ref; }
    bool isBytes() const { return kind() == Kind::Bytes; }
    bool isDate() const { return kind() == Kind::Date; }
    bool isFunction() const { return kind() == Kind::Function; }

    // Conversions follow the runtime's rules (ToBoolean, ToNumber, ToInt32,
    // ToUint32, ToString).
    bool truthy() const;
    double toNumber() const;
    int32_t toInt32() const;
    uint32_t toUInt32() const;
    std::string toString() const;

    // Direct access; each returns a neutral value when the kind differs.
    bool asBool() const { return isBool() ? std::get<bool>(v_) : false; }
    const std::string& asString() const;
    double asDate() const { return isDate() ? std::get<Date>(v_).ms : 0; }
    const std::shared_ptr<PlainObject>& asObject() const {
        auto* p = std::get_if<std::shared_ptr<PlainObject>>(&v_);
        return p ? *p : noObject();
    }
    const std::shared_ptr<Array>& asArray() const {
        auto* p = std::get_if<std::shared_ptr<Array>>(&v_);
        return p ? *p : noArray();
    }
    const std::shared_ptr<ByteArray>& asBytes() const;
    const std::shared_ptr<Object>& asRef() const {
        auto* p = std::get_if<std::shared_ptr<Object>>(&v_);
        return p ? *p : noRef();
    }
    const std::shared_ptr<Function>& asFunction() const;
    // Moves the reference out (null when the kind differs); the value is
    // left undefined.
    std::shared_ptr<Array> takeArray() && { return take<std::shared_ptr<Array>>(); }
    std::shared_ptr<PlainObject> takeObject() && { return take<std::shared_ptr<PlainObject>>(); }
    template <class T>
    std::shared_ptr<T> asRefOf() const {
        return objectPointerCast<T>(asRef());
    }

    // Member access on plain objects (undefined when absent or not an object).
    Value get(std::string_view key) const;
    Value operator[](std::string_view key) const { return get(key); }
    // Element access on arrays (undefined when out of range or not an array).
    Value at(size_t i) const;
    size_t size() const;  // array length, member count, byte count; else 0
    // Writes a member (plain objects only); returns false otherwise.
    bool set(std::string_view key, Value v) const;
    bool push(Value v) const;

    Value call(const std::vector<Value>& args = {}) const;

    // Same kind and same value; references compare by identity; NaN != NaN.
    bool strictEquals(const Value& o) const;
    // Structural equality (deep for plain objects and arrays; NaN == NaN).
    bool deepEquals(const Value& o) const;

private:
    using Storage = std::variant<Undefined, Null, bool, int32_t, uint32_t, double, std::string,
                                 std::shared_ptr<PlainObject>, std::shared_ptr<Array>, std::shared_ptr<Object>,
                                 std::shared_ptr<ByteArray>, Date, std::shared_ptr<Function>>;
    static const std::shared_ptr<PlainObject>& noObject();
    static const std::shared_ptr<Array>& noArray();
    static const std::shared_ptr<Object>& noRef();
    template <class T>
    T take() {
        T* p = std::get_if<T>(&v_);
        if (!p) return T{};
        T out = std::move(*p);
        v_ = Undefined{};
        return out;
    }
    Storage v_;
};

// An object with named members in insertion order.
class PlainObject {
public:
    using Member = std::pair<std::string, Value>;
    PlainObject() = default;

    bool has(std::string_view key) const { return find(key) != nullptr; }
    Value get(std::string_view key) const;
    // One look-up: replaces the member of that name, or appends one.
    void set(std::string_view key, Value v);
    // Appends a member without looking for one of that name: only for a
    // name the object does not hold yet (names from a list that gives each
    // once).
    void append(std::string_view key, Value v);
    // Room for n members in all, so that appending up to n moves nothing.
    void reserve(size_t n) { members_.reserve(n); }
    bool remove(std::string_view key);
    size_t size() const { return members_.size(); }
    bool empty() const { return members_.empty(); }
    const std::vector<Member>& members() const { return members_; }
    auto begin() const { return members_.begin(); }
    auto end() const { return members_.end(); }
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);

private:
    void reindex();
    std::vector<Member> members_;
    text::TextMap<size_t> index_;  // built once there are many members
};

}  // namespace platform::base
