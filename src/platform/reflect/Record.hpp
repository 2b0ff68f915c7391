#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/Value.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "platform/reflect/Reflectable.hpp"

// Records: typed data objects described once by a member list, from which
// the class's storage, getters and setters, property table, factory and
// class-registry entry are generated (see RecordMacros.hpp).
namespace platform::reflect {

class Record;

// Storage types of record fields.
using Text = std::optional<std::string>;             // nullable text: null != ""
using List = std::shared_ptr<base::Array>;           // nullable list
using PlainObjectPtr = std::shared_ptr<base::PlainObject>;  // nullable plain object

// A list field that is never null when read: an empty list is made on the
// first read after construction or after null was set, so records that are
// filled at once (decoding) never make lists only to drop them.
class NonNullList {
public:
    const List& get() const {
        if (!list_) list_ = std::make_shared<base::Array>();
        return list_;
    }
    // The list, or null where none was made yet (reads that need no list).
    const List& peek() const { return list_; }
    void set(List v) { list_ = std::move(v); }

private:
    mutable List list_;
};

// A field that holds something of the running program (a display object, a
// function, a point): never sent (written as null), ignored when read.
template <class T>
struct Local {
    T value{};
};

// Names a record class or interface in a type test ("is this record a
// PIsoPosition / an IPStateItem?").
struct TypeName {
    std::string_view name;  // qualified name, "a.b::C" or "a.b.C"
    template <class T>
    static constexpr TypeName of() {
        return TypeName{T::QUALIFIED_NAME};
    }
};

// One property of a record class.
struct FieldDesc {
    const char* name;
    PropertyKind kind;
    bool readable;
    bool writable;
    const char* recordType;  // qualified type of a Record property, else nullptr
    base::Value (*get)(const Record&);
    bool (*set)(Record&, const base::Value&);  // coerces; false when refused
    // Moves *x, already of the field's storage type (int32_t for Int,
    // uint32_t for UInt, double, bool, Text, List, PlainObjectPtr, Date;
    // never for Record, Any or Local), into the field through its setter.
    // Decoders use it to skip the dynamic value.
    void (*put)(Record&, void* x);
    // The stored value, of the same storage type as put takes, for encoders
    // to read without making a dynamic value; null where the getter
    // computes the value (use get). Never to be used for Record or Local
    // fields. A FIELD_NONNULL list is seen as stored: possibly null.
    const void* (*view)(const Record&);
    // A NonNullList field: null set reads as a new empty list.
    bool nullReadsEmpty = false;
    // Travels on the wire (both getter and setter).
    bool isTrait() const { return readable && writable; }
};

using RecordFactory = std::shared_ptr<Record> (*)();

// Everything known of one record class.
class RecordDescriptor {
public:
    RecordDescriptor(const char* qualifiedName, const RecordDescriptor* base, std::vector<const char*> interfaces,
                     std::vector<FieldDesc> ownFields, RecordFactory factory);
    RecordDescriptor(const RecordDescriptor&) = delete;
    RecordDescriptor& operator=(const RecordDescriptor&) = delete;

    const std::string& qualifiedName() const { return qualifiedName_; }
    const RecordDescriptor* base() const { return base_; }
    // Every property, base class first; a redeclared name keeps its place.
    const std::vector<const FieldDesc*>& fields() const { return fields_; }
    // The properties that travel: getter and setter, declaration order.
    const std::vector<const FieldDesc*>& traits() const { return traits_; }
    const std::vector<PropertyInfo>& propertyInfos() const { return infos_; }
    const FieldDesc* find(std::string_view name) const;

    // The class is the type, derives from it or implements it.
    bool isOfType(std::string_view typeName) const;
    std::shared_ptr<Record> create() const { return factory_ ? factory_() : nullptr; }

    const std::vector<std::string>& ancestors() const { return ancestors_; }    // nearest first
    const std::vector<std::string>& interfaces() const { return interfaces_; }  // all, inherited too
    ClassInfo classInfo() const;

private:
    std::string qualifiedName_;
    const RecordDescriptor* base_;
    std::vector<FieldDesc> own_;
    std::vector<const FieldDesc*> fields_;
    std::vector<const FieldDesc*> traits_;
    std::vector<PropertyInfo> infos_;
    std::vector<std::string> ancestors_;
    std::vector<std::string> interfaces_;
    std::vector<std::string> typeNames_;  // look-up forms of class, ancestors, interfaces
    RecordFactory factory_;
};

// Base of every record class: the reflectable side is implemented once here
// from the class's descriptor.
class Record : public virtual Reflectable {
public:
    virtual const RecordDescriptor& recordDescriptor() const = 0;

    std::string qualifiedClassName() const override { return recordDescriptor().qualifiedName(); }
    const std::vector<PropertyInfo>& properties() const override { return recordDescriptor().propertyInfos(); }
    base::Value getProperty(std::string_view name) const override;
    bool setProperty(std::string_view name, const base::Value& value) override;

    bool isOfType(const TypeName& type) const { return recordDescriptor().isOfType(type.name); }

protected:
    // The end of every record class's castTo chain.
    void* castToImpl(const void* key) noexcept {
        if (key == base::classKey<Record>()) return this;
        if (key == base::classKey<Reflectable>()) return static_cast<Reflectable*>(this);
        if (key == base::classKey<base::Object>()) return static_cast<base::Object*>(this);
        return nullptr;
    }
};

// self (of class C) as the interface of key when it is I or one I extends.
template <class I, class C>
void* castThroughInterface(C* self, const void* key) noexcept {
    if constexpr (requires { I::template castFromThis<C>(self, key); }) {
        return I::template castFromThis<C>(self, key);
    } else {
        if (key == base::classKey<I>()) return static_cast<I*>(self);
        return nullptr;
    }
}

// ---- value conversion used by the generated property tables ----

inline base::Value toValue(int32_t v) { return base::Value(v); }
inline base::Value toValue(uint32_t v) { return base::Value(v); }
inline base::Value toValue(double v) { return base::Value(v); }
inline base::Value toValue(bool v) { return base::Value(v); }
inline base::Value toValue(const Text& v) { return v ? base::Value(*v) : base::Value(nullptr); }
inline base::Value toValue(const List& v) { return v ? base::Value(v) : base::Value(nullptr); }
inline base::Value toValue(const PlainObjectPtr& v) { return v ? base::Value(v) : base::Value(nullptr); }
inline base::Value toValue(const base::Value& v) { return v; }
inline base::Value toValue(const base::Date& v) { return base::Value(v); }
template <class T>
base::Value toValue(const std::shared_ptr<T>& v) {
    if (!v) return base::Value(nullptr);
    return base::Value(std::shared_ptr<base::Object>(v, static_cast<base::Object*>(v.get())));
}
template <class T>
base::Value toValue(const Local<T>&) {
    return base::Value(nullptr);
}

// Coercions: numbers wrap as 32-bit, texts keep null, lists and objects take
// only their own kind (or null), references are checked by type. Number and
// flag fields refuse containers: a list, object or record is never a number.
inline bool isContainer(const base::Value& v) { return v.isArray() || v.isObject() || v.isRef(); }
inline bool fromValue(const base::Value& v, int32_t& out) {
    if (isContainer(v)) return false;
    out = v.toInt32();
    return true;
}
inline bool fromValue(const base::Value& v, uint32_t& out) {
    if (isContainer(v)) return false;
    out = v.toUInt32();
    return true;
}
inline bool fromValue(const base::Value& v, double& out) {
    if (isContainer(v)) return false;
    out = v.toNumber();
    return true;
}
inline bool fromValue(const base::Value& v, bool& out) {
    if (isContainer(v)) return false;
    out = v.truthy();
    return true;
}
inline bool fromValue(const base::Value& v, Text& out) {
    if (v.isNullish()) out.reset();
    else if (v.isString()) out = v.asString();
    else out = v.toString();
    return true;
}
inline bool fromValue(const base::Value& v, List& out) {
    if (v.isNullish()) out.reset();
    else if (v.isArray()) out = v.asArray();
    else return false;
    return true;
}
inline bool fromValue(const base::Value& v, PlainObjectPtr& out) {
    if (v.isNullish()) out.reset();
    else if (v.isObject()) out = v.asObject();
    else return false;
    return true;
}
inline bool fromValue(const base::Value& v, base::Value& out) {
    out = v;
    return true;
}
inline bool fromValue(const base::Value& v, base::Date& out) {
    if (!v.isDate()) return false;
    out = base::Date{v.asDate()};
    return true;
}
template <class T>
bool fromValue(const base::Value& v, std::shared_ptr<T>& out) {
    if (v.isNullish()) {
        out.reset();
        return true;
    }
    if (!v.isRef()) return false;
    const auto& ref = v.asRef();
    T* cast = base::objectCast<T>(ref.get());
    if (!cast) return false;
    out = std::shared_ptr<T>(ref, cast);
    return true;
}

template <class T>
struct KindOf;
template <> struct KindOf<int32_t> { static constexpr PropertyKind value = PropertyKind::Int; };
template <> struct KindOf<uint32_t> { static constexpr PropertyKind value = PropertyKind::UInt; };
template <> struct KindOf<double> { static constexpr PropertyKind value = PropertyKind::Number; };
template <> struct KindOf<bool> { static constexpr PropertyKind value = PropertyKind::Bool; };
template <> struct KindOf<Text> { static constexpr PropertyKind value = PropertyKind::Text; };
template <> struct KindOf<List> { static constexpr PropertyKind value = PropertyKind::List; };
template <> struct KindOf<PlainObjectPtr> { static constexpr PropertyKind value = PropertyKind::Object; };
template <> struct KindOf<base::Value> { static constexpr PropertyKind value = PropertyKind::Any; };
template <> struct KindOf<base::Date> { static constexpr PropertyKind value = PropertyKind::Date; };
template <class T> struct KindOf<std::shared_ptr<T>> { static constexpr PropertyKind value = PropertyKind::Record; };
template <class T> struct KindOf<Local<T>> { static constexpr PropertyKind value = PropertyKind::Local; };

template <class T>
struct IsLocal : std::false_type {};
template <class T>
struct IsLocal<Local<T>> : std::true_type {};

template <class T>
struct RecordTypeOf {
    static constexpr const char* value = nullptr;
};
template <class T>
struct RecordTypeOf<std::shared_ptr<T>> {
    static constexpr const char* value = T::QUALIFIED_NAME;
};
template <>
struct RecordTypeOf<List> {
    static constexpr const char* value = nullptr;
};
template <>
struct RecordTypeOf<PlainObjectPtr> {
    static constexpr const char* value = nullptr;
};

// Getters return scalars by value and the rest by const reference.
template <class T>
using GetT = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

template <class T>
T defaultOf() {
    if constexpr (std::is_same_v<T, double>) return std::numeric_limits<double>::quiet_NaN();
    else if constexpr (std::is_same_v<T, base::Value>) return base::Value(nullptr);  // "any value" starts null
    else return T{};
}

// Coerces v and hands it to the setter; Local fields ignore what arrives.
template <class T, class F>
bool assignField(const base::Value& v, F&& set) {
    if constexpr (IsLocal<T>::value) {
        (void)v;
        (void)set;
        return true;
    } else {
        T x{};
        if (!fromValue(v, x)) return false;
        set(std::move(x));
        return true;
    }
}

// The typed setter behind FieldDesc::put; Local fields ignore what arrives.
template <class T, class F>
void putField(void* x, F&& set) {
    if constexpr (IsLocal<T>::value) {
        (void)x;
        (void)set;
    } else {
        set(std::move(*static_cast<T*>(x)));
    }
}

template <class Cls>
std::shared_ptr<Record> makeRecord() {
    return std::make_shared<Cls>();
}

// Qualified names of an interface and all it extends.
template <class I>
std::vector<const char*> interfacesOf() {
    std::vector<const char*> out;
    I::collectInterfaces(out);
    return out;
}
// No interface of its own.
struct NoInterface {
    static void collectInterfaces(std::vector<const char*>&) {}
    template <class C>
    static void* castFromThis(C*, const void*) noexcept {
        return nullptr;
    }
};

}  // namespace platform::reflect
