/*
 * Generates record classes and their interfaces from one member list, by expanding that list
 * several times with a different macro in place of X. In a record the passes yield the property
 * table, the accessors and the storage; in an interface, the pure virtual accessors. Each pass
 * pastes MODE onto its own prefix to choose a variant, and KIND onto TUMLET_T_ to get the C++
 * type. The property table reaches members through the accessors, except for view, which reads the
 * storage directly. A new mode therefore needs a variant in the storage, accessor, table and
 * interface groups.
 */
#pragma once
#include <typeinfo>

#include "platform/reflect/Record.hpp"

// Record descriptions.
//
// A record's members are listed once, as an X-macro, usually in its
// interface's header:
//
//   #define TUMLET_MEMBERS_IPIsoPosition(X) X(FIELD, INT, posX, PosX) X(FIELD, INT, posY, PosY)
//
// Each entry is X(MODE, KIND, name, Name).
//
// KIND: INT (int32), UINT (uint32), NUM (double, NaN by default), BOOL,
// TEXT (nullable text), LIST (nullable array), OBJ (nullable plain object),
// ANY (any value), DATE, REF(I) (reference to a record of interface or
// class I, checked by type), LOCAL(T) (held by the program, never sent).
//
// MODE:
//   FIELD       stored; getter and setter generated; the interface has both
//   FIELD_GET   stored; getter and setter generated; the interface only the getter
//   FIELD_XSET  stored; getter generated, setter written by hand (a transform)
//   PROP        not stored; getter and setter written by hand (a redirect)
//   GET         not stored; getter written by hand; read-only, never sent
//   FIELD_SET   stored; setter generated, no getter; write-only, never sent
//   FIELD_NONNULL  LIST only: stored as a NonNullList (empty by default, and
//               null set reads as a new empty list); getter and setter generated
//
// Accessors are getName() and setName(value). Every property that has both
// travels on the wire; GET properties do not.
//
// In the interface:   class IPIsoPosition : public virtual IPContainerEntryData {
//                         TUMLET_INTERFACE(IPIsoPosition, IPContainerEntryData, "com.pomarly...", LIST)
//                     };
// In the record:      class PIsoPosition : public PContainerEntryData, public virtual IPIsoPosition {
//                         TUMLET_RECORD(PIsoPosition, PContainerEntryData, IPIsoPosition, "com.pomarly...", LIST)
//                     };

#define TUMLET_NO_MEMBERS(X)

// KIND is pasted onto this prefix, so INT becomes int32_t, and REF(I) first becomes
// TUMLET_T_REF(I) and then std::shared_ptr<I>. KIND passes through outer macros before the paste,
// so an object-like macro with the name of a kind, such as INT, would be expanded too early and
// break it.
#define TUMLET_T_INT int32_t
#define TUMLET_T_UINT uint32_t
#define TUMLET_T_NUM double
#define TUMLET_T_BOOL bool
#define TUMLET_T_TEXT ::platform::reflect::Text
#define TUMLET_T_LIST ::platform::reflect::List
#define TUMLET_T_OBJ ::platform::reflect::PlainObjectPtr
#define TUMLET_T_ANY ::platform::base::Value
#define TUMLET_T_DATE ::platform::base::Date
// One macro parameter, so a type with a comma outside parentheses, such as a map of two types,
// needs an alias first. The same holds for LOCAL.
#define TUMLET_T_REF(T) std::shared_ptr<T>
#define TUMLET_T_LOCAL(T) ::platform::reflect::Local<T>
#define TUMLET_TYPE(KIND) TUMLET_T_##KIND
// The return type of most getters: int32_t for INT, but const Text& for TEXT. Such a reference
// leads to the live field and shows later changes to it.
#define TUMLET_GETTYPE(KIND) ::platform::reflect::GetT<TUMLET_TYPE(KIND)>

// ---- storage ----
#define TUMLET_REC_STORE(MODE, KIND, name, Name) TUMLET_REC_STORE_##MODE(KIND, name)
// X(FIELD, INT, posX, PosX) gives a member posX_ that starts at 0. defaultOf starts NUM at NaN and
// ANY at null; the other kinds are value-initialized, so texts, lists and references start out
// null.
#define TUMLET_REC_STORE_FIELD(KIND, name) \
    TUMLET_TYPE(KIND) name##_ = ::platform::reflect::defaultOf<TUMLET_TYPE(KIND)>();
// An alias without parameters: the argument list that follows the pasted name is picked up when
// the preprocessor scans the result again.
#define TUMLET_REC_STORE_FIELD_GET TUMLET_REC_STORE_FIELD
#define TUMLET_REC_STORE_FIELD_XSET TUMLET_REC_STORE_FIELD
#define TUMLET_REC_STORE_FIELD_SET TUMLET_REC_STORE_FIELD
// KIND is dropped here, since the storage is a NonNullList whatever kind the entry names.
#define TUMLET_REC_STORE_FIELD_NONNULL(KIND, name) ::platform::reflect::NonNullList name##_;
// Nothing is stored for PROP and GET, so hand-written accessors cannot count on a name_ member,
// and the table entries of both modes have a null view.
#define TUMLET_REC_STORE_PROP(KIND, name)
#define TUMLET_REC_STORE_GET(KIND, name)

// ---- accessors ----
#define TUMLET_REC_ACCESS(MODE, KIND, name, Name) TUMLET_REC_ACCESS_##MODE(KIND, name, Name)
// The setter takes its value by copy and moves it in, so a caller that passes a temporary or a
// moved value pays for no second copy of a text or list.
#define TUMLET_REC_ACCESS_FIELD(KIND, name, Name)              \
    TUMLET_GETTYPE(KIND) get##Name() const { return name##_; } \
    void set##Name(TUMLET_TYPE(KIND) v) { name##_ = std::move(v); }
#define TUMLET_REC_ACCESS_FIELD_GET TUMLET_REC_ACCESS_FIELD
// The setter is only declared. The property table calls it, so the record class must define it,
// and that definition alone decides what reaches name_. Decoded values arrive through it too,
// because put also goes through the setter.
#define TUMLET_REC_ACCESS_FIELD_XSET(KIND, name, Name)         \
    TUMLET_GETTYPE(KIND) get##Name() const { return name##_; } \
    void set##Name(TUMLET_TYPE(KIND) v);
// The getter may create the list, even on a const record, and then keeps returning that same list
// until the setter replaces it. Setting null only clears the storage; the next read makes a new
// empty list.
#define TUMLET_REC_ACCESS_FIELD_NONNULL(KIND, name, Name)                      \
    const ::platform::reflect::List& get##Name() const { return name##_.get(); } \
    void set##Name(::platform::reflect::List v) { name##_.set(std::move(v)); }
// For kinds that are not scalars the hand-written getter returns a const reference, so it must
// refer to something that outlives the call, such as a field of another object, and not to a local
// value.
#define TUMLET_REC_ACCESS_PROP(KIND, name, Name) \
    TUMLET_GETTYPE(KIND) get##Name() const;      \
    void set##Name(TUMLET_TYPE(KIND) v);
// Returns by value, unlike PROP, so a getter can build its result on the spot.
#define TUMLET_REC_ACCESS_GET(KIND, name, Name) TUMLET_TYPE(KIND) get##Name() const;
#define TUMLET_REC_ACCESS_FIELD_SET(KIND, name, Name) \
    void set##Name(TUMLET_TYPE(KIND) v) { name##_ = std::move(v); }

// ---- property table ----
// FieldDesc::set (coercing a dynamic value) and FieldDesc::put (typed).
#define TUMLET_REC_SETTERS(KIND, Name)                                                                 \
    [](::platform::reflect::Record& r, const ::platform::base::Value& v) -> bool {                     \
        return ::platform::reflect::assignField<TUMLET_TYPE(KIND)>(                                    \
            v, [&r](TUMLET_TYPE(KIND) && x) { static_cast<Self&>(r).set##Name(std::move(x)); });      \
    },                                                                                                 \
    [](::platform::reflect::Record& r, void* x) {                                                      \
        ::platform::reflect::putField<TUMLET_TYPE(KIND)>(                                              \
            x, [&r](TUMLET_TYPE(KIND) && v) { static_cast<Self&>(r).set##Name(std::move(v)); });      \
    },
// Each entry expands to one FieldDesc followed by a comma. The comma after the last one is allowed
// in the braces of the descriptor call, and an empty member list leaves an empty table.
#define TUMLET_REC_FDESC(MODE, KIND, name, Name) TUMLET_REC_FDESC_##MODE(KIND, name, Name)
// Gives the address of the field itself, with no getter call and no conversion. The downcast
// relies on two things: Record is a non-virtual base of the class, and the record passed in really
// is a Self or derives from it.
#define TUMLET_REC_VIEW_STORED(name) \
    [](const ::platform::reflect::Record& r) -> const void* { return &static_cast<const Self&>(r).name##_; }
// Uses peek() instead of get(), so looking at a list that was never read does not create one. The
// reader must accept a null list here.
#define TUMLET_REC_VIEW_NONNULL(name) \
    [](const ::platform::reflect::Record& r) -> const void* { return &static_cast<const Self&>(r).name##_.peek(); }
#define TUMLET_REC_FDESC_RW(KIND, name, Name) TUMLET_REC_FDESC_RW_(KIND, name, Name, TUMLET_REC_VIEW_STORED(name), false)
// The initializers are positional and must follow the member order of FieldDesc.
// TUMLET_REC_SETTERS fills two of them, set and put, and brings its own commas. The getter is
// called by name on Self, so where an interface declares it virtual, an override in a derived
// class is also reached through the entry inherited from the base.
#define TUMLET_REC_FDESC_RW_(KIND, name, Name, VIEW, NULL_READS_EMPTY)                                           \
    ::platform::reflect::FieldDesc{                                                                              \
        #name,                                                                                                   \
        ::platform::reflect::KindOf<TUMLET_TYPE(KIND)>::value,                                                   \
        true,                                                                                                    \
        true,                                                                                                    \
        ::platform::reflect::RecordTypeOf<TUMLET_TYPE(KIND)>::value,                                             \
        [](const ::platform::reflect::Record& r) -> ::platform::base::Value {                                    \
            return ::platform::reflect::toValue(static_cast<const Self&>(r).get##Name());                        \
        },                                                                                                       \
        TUMLET_REC_SETTERS(KIND, Name)                                                                           \
        VIEW,                                                                                                    \
        NULL_READS_EMPTY},
// These modes share one entry form because the table calls setName() without regard to who wrote
// its body.
#define TUMLET_REC_FDESC_FIELD TUMLET_REC_FDESC_RW
#define TUMLET_REC_FDESC_FIELD_GET TUMLET_REC_FDESC_RW
#define TUMLET_REC_FDESC_FIELD_XSET TUMLET_REC_FDESC_RW
// With no stored member there is no address to give, so view is null and encoders have to use get.
#define TUMLET_REC_FDESC_PROP(KIND, name, Name) TUMLET_REC_FDESC_RW_(KIND, name, Name, nullptr, false)
// The final true sets nullReadsEmpty, which tells users of view that a null seen there reads as an
// empty list through the getter.
#define TUMLET_REC_FDESC_FIELD_NONNULL(KIND, name, Name) \
    TUMLET_REC_FDESC_RW_(KIND, name, Name, TUMLET_REC_VIEW_NONNULL(name), true)
// The two flags are readable and writable, here true and false. That keeps the property out of
// traits() and makes setProperty return false before it would reach the null set. put is null as
// well, so code that calls put directly must check the field first.
#define TUMLET_REC_FDESC_GET(KIND, name, Name)                                                \
    ::platform::reflect::FieldDesc{                                                           \
        #name,                                                                                \
        ::platform::reflect::KindOf<TUMLET_TYPE(KIND)>::value,                                \
        true,                                                                                 \
        false,                                                                                \
        ::platform::reflect::RecordTypeOf<TUMLET_TYPE(KIND)>::value,                          \
        [](const ::platform::reflect::Record& r) -> ::platform::base::Value {                 \
            return ::platform::reflect::toValue(static_cast<const Self&>(r).get##Name());     \
        },                                                                                    \
        nullptr,                                                                              \
        nullptr,                                                                              \
        nullptr,                                                                              \
        false},
// The reverse of GET: readable is false and get is null, so getProperty returns a default value
// without calling it. The field is stored, yet view stays null and the property is not a trait.
#define TUMLET_REC_FDESC_FIELD_SET(KIND, name, Name)                                                          \
    ::platform::reflect::FieldDesc{                                                                           \
        #name,                                                                                                \
        ::platform::reflect::KindOf<TUMLET_TYPE(KIND)>::value,                                                \
        false,                                                                                                \
        true,                                                                                                 \
        ::platform::reflect::RecordTypeOf<TUMLET_TYPE(KIND)>::value,                                          \
        nullptr,                                                                                              \
        TUMLET_REC_SETTERS(KIND, Name)                                                                        \
        nullptr,                                                                                              \
        false},

// castToImpl tries the class itself, then its interfaces, then the base class, down to Record.
// Each step converts to the exact type of the key, because a void* cannot be adjusted later. The
// descriptor is a local static built on first use; evaluating BasePtr builds the base descriptor
// first, so it is also destroyed last. Taking makeRecord<Cls> requires a default constructor and
// no pure virtual member left over. Pkg must be a string literal: "a.b" with class C joins to
// "a.b::C".
#define TUMLET_RECORD_BODY(Cls, BasePtr, BaseT, Iface, Pkg, LIST)                                            \
public:                                                                                                      \
    /* these override Object's, unmarked like the generated accessors (marking only some warns) */         \
    void* castTo(const void* key) noexcept { return castToImpl(key); }                                       \
    /* complete unless a class derives from this one without a description */                               \
    bool castToIsComplete() const noexcept { return typeid(*this) == typeid(Cls); }                          \
                                                                                                             \
protected:                                                                                                   \
    void* castToImpl(const void* key) noexcept {                                                             \
        if (key == ::platform::base::classKey<Cls>()) return static_cast<Cls*>(this);                        \
        if (void* p = ::platform::reflect::castThroughInterface<Iface>(this, key)) return p;                 \
        return BaseT::castToImpl(key);                                                                       \
    }                                                                                                        \
                                                                                                             \
public:                                                                                                      \
    static constexpr const char* QUALIFIED_NAME = Pkg "::" #Cls;                                             \
    using Self = Cls;                                                                                        \
    static const ::platform::reflect::RecordDescriptor& descriptor() {                                       \
        static const ::platform::reflect::RecordDescriptor d(QUALIFIED_NAME, BasePtr,                        \
                                                             ::platform::reflect::interfacesOf<Iface>(),     \
                                                             {LIST(TUMLET_REC_FDESC)},                       \
                                                             &::platform::reflect::makeRecord<Cls>);         \
        return d;                                                                                            \
    }                                                                                                        \
    const ::platform::reflect::RecordDescriptor& recordDescriptor() const { return descriptor(); }           \
    LIST(TUMLET_REC_ACCESS)                                                                                  \
protected:                                                                                                   \
    LIST(TUMLET_REC_STORE)                                                                                   \
public:

// A record class on a record base.
#define TUMLET_RECORD(Cls, BaseCls, Iface, Pkg, LIST) \
    TUMLET_RECORD_BODY(Cls, &BaseCls::descriptor(), BaseCls, Iface, Pkg, LIST)
// The root record class.
#define TUMLET_ROOT_RECORD(Cls, Iface, Pkg, LIST) \
    TUMLET_RECORD_BODY(Cls, nullptr, ::platform::reflect::Record, Iface, Pkg, LIST)

// ---- interfaces ----
#define TUMLET_IFACE_DECL(MODE, KIND, name, Name) TUMLET_IFACE_DECL_##MODE(KIND, Name)
// These signatures must equal the ones the record generates, since the accessors override them
// without saying so. A setter with another parameter type would be a mere overload and leave the
// record abstract. Using one member list for both sides keeps them in step.
#define TUMLET_IFACE_DECL_FIELD(KIND, Name)               \
    virtual TUMLET_GETTYPE(KIND) get##Name() const = 0;   \
    virtual void set##Name(TUMLET_TYPE(KIND) v) = 0;
// Who writes the body, and how the value is stored, makes no difference to callers of the
// interface, so these modes declare the same pair.
#define TUMLET_IFACE_DECL_FIELD_XSET TUMLET_IFACE_DECL_FIELD
#define TUMLET_IFACE_DECL_PROP TUMLET_IFACE_DECL_FIELD
#define TUMLET_IFACE_DECL_FIELD_NONNULL TUMLET_IFACE_DECL_FIELD
// The setter still exists on the record class, and the table entry is still read-write, so the
// property travels. Only code that holds the interface is kept from setting it.
#define TUMLET_IFACE_DECL_FIELD_GET(KIND, Name) virtual TUMLET_GETTYPE(KIND) get##Name() const = 0;
// By value, to match the accessor that GET generates. A reference return would conflict with it
// for texts and lists.
#define TUMLET_IFACE_DECL_GET(KIND, Name) virtual TUMLET_TYPE(KIND) get##Name() const = 0;
#define TUMLET_IFACE_DECL_FIELD_SET(KIND, Name) virtual void set##Name(TUMLET_TYPE(KIND) v) = 0;

// collectInterfaces lists the interface first and then what it extends: C extending B gives C, B.
// castFromThis walks the same chain with self still typed as the record class, so each static_cast
// can find the right subobject. NoInterface ends both walks by adding nothing and returning null.
// Interfaces are inherited virtually; a second copy of one in a record would make the cast
// ambiguous and stop the build.
#define TUMLET_INTERFACE(Iface, BaseIface, Pkg, LIST)                                 \
public:                                                                               \
    static constexpr const char* QUALIFIED_NAME = Pkg "::" #Iface;                    \
    static void collectInterfaces(std::vector<const char*>& out) {                    \
        out.push_back(QUALIFIED_NAME);                                                \
        BaseIface::collectInterfaces(out);                                            \
    }                                                                                 \
    template <class C>                                                                \
    static void* castFromThis(C* self, const void* key) noexcept {                    \
        if (key == ::platform::base::classKey<Iface>()) return static_cast<Iface*>(self); \
        return ::platform::reflect::castThroughInterface<BaseIface>(self, key);       \
    }                                                                                 \
    LIST(TUMLET_IFACE_DECL)

// The root interface.
#define TUMLET_ROOT_INTERFACE(Iface, Pkg, LIST) TUMLET_INTERFACE(Iface, ::platform::reflect::NoInterface, Pkg, LIST)
