/*
 * Turns AMF0 and AMF3 bytes into dynamic values and records, writes values back as AMF3, and wraps
 * both in the packets of remoting calls and replies. Decoding runs a Reader inside guarded(),
 * which turns exceptions into an error text and then cleans up the containers that were read.
 * Reader and Amf3Writer::State keep matching tables of strings, objects and traits, so each must
 * add entries in exactly the order of the stream or later references point at the wrong thing.
 * Since values are reference counted, links that close a cycle are collected in CycleLinks, and
 * cut() breaks them later. Packets need fresh tables for each header and message body, on both
 * sides.
 */
#include "platform/amf/Amf.hpp"

#include <algorithm>
#include <bit>
#include <deque>
#include <unordered_set>
#include <unordered_map>

#include "platform/amf/ClassAliasRegistry.hpp"
#include "platform/base/Text.hpp"
#include "platform/reflect/Record.hpp"

namespace platform::amf {

using base::Value;

namespace {

// The largest number a U29 holds, 29 set bits. It doubles as the mask that brings a negative
// integer into 29 bits, and half of it bounds lengths, because the lowest bit of a length header
// is a flag.
constexpr uint32_t kU29Max = 0x1FFFFFFF;
// The signed 29-bit range, -268435456 to 268435455. Integers outside it are written as doubles.
constexpr int32_t kInt29Min = -(1 << 28);
constexpr int32_t kInt29Max = (1 << 28) - 1;

// Thrown by Reader::fail and caught in guarded(), so it does not reach callers of the decode
// functions.
struct Failure {
    std::string message;
};

// Two lower-case digits with a prefix: 31 gives "0x1f".
std::string hexByte(uint8_t b) {
    static const char* digits = "0123456789abcdef";
    return std::string("0x") + digits[b >> 4] + digits[b & 15];
}

// Externalizable classes whose content is read as exactly one AMF3 value. The reader hands back
// that inner value in place of the wrapper; other externalizable classes make the decode fail,
// since their length is not known.
bool isExternalWrapper(std::string_view name) {
    return name == "flex.messaging.io.ArrayCollection" || name == "flex.messaging.io.ObjectProxy";
}

// ---------------------------------------------------------------- reading

// The property of that name a value read from the wire may set; nullptr
// where there is none or it is not taken from the wire.
const reflect::FieldDesc* settableField(const reflect::RecordDescriptor& cls, std::string_view name) {
    const reflect::FieldDesc* f = cls.find(name);
    return f && f->writable && f->set && f->kind != reflect::PropertyKind::Local ? f : nullptr;
}

// Kinds of property that can hold containers, and so links between them.
bool holdsLinks(reflect::PropertyKind k) {
    using K = reflect::PropertyKind;
    return k == K::Record || k == K::List || k == K::Object || k == K::Any;
}

// Works on one level only: nested containers are not followed, so callers run it over a whole
// table of containers. Arrays lose their elements, while objects keep their names with null
// values.
void clearLinks(const Value& v) {
    if (v.isArray()) {
        v.asArray()->clear();
    } else if (v.isObject()) {
        auto& o = *v.asObject();
        // The names are copied first so that the object is not changed while it is being iterated.
        std::vector<std::string> keys;
        for (const auto& [k, m] : o) keys.push_back(k);
        for (const auto& k : keys) o.set(k, Value(nullptr));
    } else if (v.isRef()) {
        auto* rec = base::objectCast<reflect::Record>(v.asRef().get());
        if (!rec) return;
        for (const reflect::FieldDesc* f : rec->recordDescriptor().fields())
            if (f->set && holdsLinks(f->kind)) f->set(*rec, Value(nullptr));
    }
}

// The address that stands for a shared container, or null for anything that cannot hold links,
// such as numbers, text, dates and byte arrays. Comparisons of identity must get both addresses
// from here, or in the same way.
const void* identityOf(const Value& v) {
    if (v.isArray()) return v.asArray().get();
    if (v.isObject()) return v.asObject().get();
    if (v.isRef()) return v.asRef().get();
    return nullptr;
}

}  // namespace

CycleLinks::CycleLinks() = default;
CycleLinks::~CycleLinks() = default;
CycleLinks::CycleLinks(CycleLinks&&) noexcept = default;
CycleLinks& CycleLinks::operator=(CycleLinks&&) noexcept = default;

void CycleLinks::add(detail::CycleLink link) { links_.push_back(std::move(link)); }

// Sets each noted link to null, but only where it still leads to the container it led to when
// read. A slot the program has since given another value is left alone.
void CycleLinks::cut() {
    using At = detail::CycleLink::At;
    // The list is taken out first, so a further call, even one made while values are being
    // released here, finds no links.
    std::vector<detail::CycleLink> links = std::move(links_);
    links_.clear();
    for (auto& l : links) {
        switch (l.at) {
            case At::Index:
                if (l.holder.isArray()) {
                    auto& a = *l.holder.asArray();
                    // The array may have become shorter since it was read, so the index is tested
                    // before the element is compared.
                    if (l.index < a.size() && identityOf(a[l.index]) == l.target) a[l.index] = Value(nullptr);
                }
                break;
            case At::Key:
                if (l.holder.isObject())
                    if (Value* slot = l.holder.asObject()->find(l.key); slot && identityOf(*slot) == l.target)
                        *slot = Value(nullptr);
                break;
            case At::Field:
                if (auto* rec = base::objectCast<reflect::Record>(l.holder.asRef().get())) {
                    const auto* f = static_cast<const reflect::FieldDesc*>(l.field);
                    // Only get is tested: fields are noted after settableField has accepted them,
                    // and that already demands a setter.
                    if (f->get && identityOf(f->get(*rec)) == l.target) f->set(*rec, Value(nullptr));
                }
                break;
        }
    }
}

namespace {

// A cursor over the input with the reference tables of both formats. It does not own the bytes,
// and its string and trait tables hold views into them, so the buffer must outlive the reader.
// Reads check the remaining length before they touch the bytes, and any failure leaves by
// exception.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : begin_(data), p_(data), end_(data + size) {}

    size_t remaining() const { return static_cast<size_t>(end_ - p_); }
    size_t offset() const { return static_cast<size_t>(p_ - begin_); }

    // The offset is where the cursor stands. A bad marker has been consumed by then, so one in the
    // very first byte is reported at byte 1; a truncated read is reported where it would have
    // begun.
    [[noreturn]] void fail(const std::string& what) const {
        throw Failure{what + " at byte " + std::to_string(offset())};
    }
    void need(size_t n) const {
        // The count is compared with what remains instead of being added to the pointer, so a huge
        // length from the input cannot overflow.
        if (remaining() < n) fail("truncated input");
    }
    uint8_t u8() {
        need(1);
        return *p_++;
    }
    uint16_t u16() {
        need(2);
        uint16_t v = static_cast<uint16_t>((p_[0] << 8) | p_[1]);
        p_ += 2;
        return v;
    }
    uint32_t u32() {
        need(4);
        uint32_t v = (uint32_t(p_[0]) << 24) | (uint32_t(p_[1]) << 16) | (uint32_t(p_[2]) << 8) | uint32_t(p_[3]);
        p_ += 4;
        return v;
    }
    double f64() {
        need(8);
        uint64_t v = 0;
        // Most significant byte first, so the result does not depend on the machine's byte order.
        for (int i = 0; i < 8; ++i) v = (v << 8) | p_[i];
        p_ += 8;
        return std::bit_cast<double>(v);
    }
    std::string_view take(size_t n) {
        need(n);
        std::string_view s(reinterpret_cast<const char*>(p_), n);
        p_ += n;
        return s;
    }
    // Up to three bytes give seven bits each, with the top bit saying that more follow; a fourth
    // byte gives all its eight bits, 29 in total. The bytes 0x82 0x2C give (2 << 7) | 44 = 300.
    uint32_t u29() {
        uint32_t v = 0;
        for (int i = 0; i < 3; ++i) {
            uint8_t b = u8();
            if (!(b & 0x80)) return (v << 7) | b;
            v = (v << 7) | (b & 0x7F);
        }
        return (v << 8) | u8();
    }
    // Bit 28 is the sign. 0x1FFFFFFF becomes -1 and 0x10000000 becomes -268435456.
    int32_t int29() {
        uint32_t v = u29();
        return (v & 0x10000000) ? static_cast<int32_t>(v) - 0x20000000 : static_cast<int32_t>(v);
    }
    std::string_view utf8Short() { return take(u16()); }

    // New tables for the next message; what was read stays reachable for
    // scrub() until the reader is done.
    void resetAmf3() {
        strings_.clear();
        // These entries name slots of objects_, whose numbering starts again at 0, so they must go
        // together with that table.
        deferred_.clear();
        retire(objects_);
        traits_.clear();
    }
    void resetAmf0() { retire(refs0_); }

    // After a success where values were left out (members a record does not
    // take): empties every container read that the result does not reach,
    // so that a cycle among them cannot keep them alive.
    void releaseUnreached(const std::vector<const Value*>& results) {
        // The walk over the whole result is only made when some container may have been left out;
        // otherwise all that was read is reachable.
        if (!droppedContainer_) return;
        std::unordered_set<const void*> seen;
        // An explicit stack instead of recursion. It holds copies of the values, so nothing on it
        // goes away during the walk.
        std::vector<Value> todo;
        for (const Value* r : results) todo.push_back(*r);
        while (!todo.empty()) {
            Value v = std::move(todo.back());
            todo.pop_back();
            const void* id = identity(v);
            // Scalars have no identity and are passed over. A container seen before is not entered
            // again, which is what ends the walk on cyclic data.
            if (!id || !seen.insert(id).second) continue;
            if (v.isArray()) {
                for (const Value& e : *v.asArray()) todo.push_back(e);
            } else if (v.isObject()) {
                for (const auto& [k, m] : *v.asObject()) todo.push_back(m);
            } else if (v.isRef()) {
                if (auto* rec = base::objectCast<reflect::Record>(v.asRef().get()))
                    for (const reflect::FieldDesc* f : rec->recordDescriptor().fields()) {
                        if (!f->readable || !f->get || !holdsLinks(f->kind)) continue;
                        if (f->kind == reflect::PropertyKind::List && f->view) {  // a list not made yet links nothing
                            if (const auto& l = *static_cast<const reflect::List*>(f->view(*rec))) todo.push_back(Value(l));
                            continue;
                        }
                        todo.push_back(f->get(*rec));
                    }
            }
        }
        // The retired tables count too: in a packet the containers of earlier bodies have been
        // moved there.
        for (auto* table : {&objects_, &refs0_, &retired_})
            for (Value& v : *table)
                if (const void* id = identity(v); id && !seen.count(id)) clearLinks(v);
    }

    // After a failure: empties every container read so far, so that a cycle
    // in a half-read value cannot keep it alive.
    void scrub() {
        // Every container has an entry in one of these tables, so emptying each by one level
        // breaks all links between them, whatever their shape.
        for (auto* table : {&objects_, &refs0_, &retired_})
            for (Value& v : *table) clearLinks(v);
        objects_.clear();
        refs0_.clear();
        retired_.clear();
    }

    // Reads one value; lastBackRef_ then tells whether it was a reference
    // to a container still being read (a link that closes a cycle).
    Value amf3() {
        Value v = amf3Value();
        // By now the value's own Opening has ended, so a match can only mean a reference to an
        // enclosing container. Each nested read overwrites the flag, so callers must use it before
        // they read anything else.
        lastBackRef_ = isOpen(v);
        return v;
    }

    Value amf0() {
        Value v = amf0Value();
        lastBackRef_ = isOpen(v);
        return v;
    }

    // The links that close cycles, once reading has succeeded.
    CycleLinks takeCycles() { return std::move(cycles_); }

    // Dispatches on the marker byte. Call amf3() instead where the result is stored in a
    // container, as this method leaves lastBackRef_ untouched.
    Value amf3Value() {
        uint8_t m = u8();
        switch (m) {
            case 0x00: return Value();
            case 0x01: return Value(nullptr);
            case 0x02: return Value(false);
            case 0x03: return Value(true);
            case 0x04: return Value(int29());
            case 0x05: return Value(f64());
            // The view into the input is copied here, so the value does not depend on the buffer.
            case 0x06: return Value(std::string(string3()));
            // Both XML markers share one layout and come back as plain text.
            case 0x07:
            case 0x0B: return xml3();
            case 0x08: return date3();
            case 0x09: return array3();
            case 0x0A: return object3();
            case 0x0C: return bytes3();
            case 0x0D:
            case 0x0E:
            case 0x0F: return numberVector3(m);
            case 0x10: return objectVector3();
            case 0x11: return dictionary3();
            default: fail("unknown AMF3 marker " + hexByte(m));
        }
    }

    // The AMF0 counterpart of amf3Value(), with the same rule: go through amf0() when a back
    // reference must be noticed.
    Value amf0Value() {
        uint8_t m = u8();
        switch (m) {
            case 0x00: return Value(f64());
            case 0x01: return Value(u8() != 0);
            case 0x02: return Value(std::string(utf8Short()));
            case 0x03: return object0({}, false);
            case 0x05: return Value(nullptr);
            case 0x06:
            case 0x0D: return Value();
            case 0x07: {
                uint16_t i = u16();
                // Containers enter refs0_ when they are opened, so an index may name one that is
                // still being read, but not one further on in the input.
                if (i >= refs0_.size()) fail("AMF0 reference out of range");
                return refs0_[i];
            }
            case 0x08: {
                u32();  // count hint; the members end with the object-end marker
                return object0({}, false);
            }
            case 0x0A: {
                uint32_t n = u32();
                // Each element takes at least one byte, so a larger count cannot be true. The test
                // comes before reserve(), which would otherwise allocate whatever the input
                // claims.
                if (n > remaining()) fail("strict array longer than the input");
                Depth d(*this);
                auto arr = std::make_shared<base::Array>();
                arr->reserve(n);
                Value self(arr);
                // Entered before its elements are read: that fixes its index and lets an element
                // refer back to it.
                refs0_.push_back(self);
                Opening open(*this, arr.get());
                for (uint32_t i = 0; i < n; ++i) {
                    arr->push_back(amf0());
                    noteIndex(self, i);
                }
                return self;
            }
            case 0x0B: {
                double ms = f64();
                u16();  // time zone, unused
                return Value(base::Date{ms});
            }
            case 0x0C:
            case 0x0F: return Value(std::string(take(u32())));
            case 0x10: {
                std::string_view name = utf8Short();
                return object0(name, true);
            }
            // One AMF3 value inside AMF0. The AMF3 tables are not reset here, so several such
            // values in one message body share their references, as encodePacket writes them.
            case 0x11: return amf3();
            default: fail("unsupported AMF0 marker " + hexByte(m));
        }
    }

private:
    // Counts nested containers for as long as it is in scope, which bounds the recursion and so
    // the stack. If the constructor throws, the destructor does not run and the count stays
    // raised; the decode is over at that point.
    struct Depth {
        explicit Depth(Reader& r) : r_(r) {
            if (++r_.depth_ > kMaxDepth) r_.fail("nesting deeper than " + std::to_string(kMaxDepth));
        }
        ~Depth() { --r_.depth_; }
        Reader& r_;
    };

    // A container from the moment it is in a reference table until its
    // members are read: a reference to it meanwhile closes a cycle.
    struct Opening {
        // Scopes nest like the containers do, so the last entry is the one that ends.
        Opening(Reader& r, const void* id) : r_(r) { r_.open_.push_back(id); }
        ~Opening() { r_.open_.pop_back(); }
        Opening(const Opening&) = delete;
        Opening& operator=(const Opening&) = delete;
        Reader& r_;
    };

    // The layout of a class as sent once and then referred to by index. The names are views into
    // the input. The fields list runs parallel to members and is only filled when a class was
    // found.
    struct Trait {
        std::string_view className;
        bool dynamic = false;
        bool externalizable = false;
        std::vector<std::string_view> members;
        const reflect::RecordDescriptor* cls = nullptr;
        std::vector<const reflect::FieldDesc*> fields;  // per member; null where not set
        bool repeatsNames = false;                      // a member name given twice
    };

    // The low bit of the header tells the two forms apart: 0x07 is an inline text of 3 bytes, 0x02
    // refers to entry 1.
    std::string_view string3() {
        uint32_t h = u29();
        if (!(h & 1)) {
            uint32_t i = h >> 1;
            if (i >= strings_.size()) fail("string reference out of range");
            return strings_[i];
        }
        std::string_view s = take(h >> 1);
        // The empty string takes no place in the table; counting it would shift every later
        // reference.
        if (!s.empty()) strings_.push_back(s);
        return s;
    }

    // Reads the next value straight into a field when it is of the field's
    // own kind (the common case), without making a dynamic value; false,
    // having read nothing, when the general path must take it.
    //
    // once: this read is the only one that sets the field (the object's
    // trait names each member once and it has no dynamic members), so an
    // empty list for a field that reads null as empty need not be made now.
    bool putDirect(const Value& self, const reflect::FieldDesc& f, reflect::Record& rec, bool once) {
        using K = reflect::PropertyKind;
        need(1);
        // The marker is only looked at here. Each case moves past it once it knows it will take
        // the value, since the caller reads from the same place again after false.
        uint8_t m = *p_;
        switch (f.kind) {
            case K::Int:
            case K::UInt:
                // A number sent as a double is left to the general path, where the field's own
                // setter converts it.
                if (m != 0x04) return false;
                ++p_;
                {
                    int32_t i = int29();
                    if (f.kind == K::Int) {
                        f.put(rec, &i);
                    } else {
                        // The bits are kept, so -1 arrives in an unsigned field as 4294967295.
                        uint32_t u = static_cast<uint32_t>(i);
                        f.put(rec, &u);
                    }
                }
                return true;
            case K::Number: {
                double d;
                if (m == 0x05) {
                    ++p_;
                    d = f64();
                } else if (m == 0x04) {
                    ++p_;
                    // Whole numbers may be sent as integers even for a double field, so both
                    // markers are accepted.
                    d = int29();
                } else {
                    return false;
                }
                f.put(rec, &d);
                return true;
            }
            case K::Bool: {
                if (m != 0x02 && m != 0x03) return false;
                ++p_;
                bool b = m == 0x03;
                f.put(rec, &b);
                return true;
            }
            case K::Text: {
                reflect::Text t;
                if (m == 0x06) {
                    ++p_;
                    t.emplace(string3());
                } else if (m == 0x00 || m == 0x01) {
                    ++p_;  // undefined and null leave the text null
                } else {
                    return false;
                }
                f.put(rec, &t);
                return true;
            }
            case K::List: {
                if (m != 0x09) return false;
                if (once && f.nullReadsEmpty && remaining() >= 3 && p_[1] == 0x01 && p_[2] == 0x01) {
                    // An inline empty dense array: the field makes its own
                    // on first read; only a later reference to it needs the
                    // list now (see objectRef).
                    p_ += 3;
                    // The slot number is taken before the placeholder is added. The undefined
                    // placeholder keeps the numbering of the stream intact although no list
                    // exists.
                    deferred_.push_back({objects_.size(), &rec, &f});
                    objects_.emplace_back();
                    reflect::List none;
                    f.put(rec, &none);
                    return true;
                }
                Value v = amf3();
                if (!v.isArray()) {
                    dropped(v);  // an associative array: not a list
                    return true;
                }
                bool closing = lastBackRef_;
                // Taken before the value is moved out, because the link is noted only after the
                // field has been set.
                const void* target = v.asArray().get();
                reflect::List l = std::move(v).takeArray();
                f.put(rec, &l);
                if (closing) noteField(self, f, target);
                return true;
            }
            case K::Object: {
                if (m != 0x0A) return false;
                // The object marker can also bring a typed record or the content of a wrapper.
                // Those go to setField, which asks the field's setter and counts a refused
                // container as left out.
                Value v = amf3();
                if (!v.isObject()) {
                    setField(self, rec, f, v);
                    return true;
                }
                bool closing = lastBackRef_;
                const void* target = v.asObject().get();
                reflect::PlainObjectPtr o = std::move(v).takeObject();
                f.put(rec, &o);
                if (closing) noteField(self, f, target);
                return true;
            }
            default: return false;
        }
    }

    // Takes the header with its flag bit still in it. The result refers into objects_ and is valid
    // only until that table grows, so it must be copied before the next read.
    const Value& objectRef(uint32_t h) {
        uint32_t i = h >> 1;
        if (i >= objects_.size()) fail("object reference out of range");
        // Undefined marks a slot without its value. It is usually a postponed empty list, but it
        // can also be a wrapper whose content is still being read; makeDeferred finds no entry for
        // that and changes nothing.
        if (objects_[i].isUndefined() && !deferred_.empty()) makeDeferred(i);
        return objects_[i];
    }

    // A reference to an empty list that was left to its field: the list is
    // made now and given to the field, so both share it as on the wire.
    void makeDeferred(size_t slot) {
        // Binary search is possible because slots are added in rising order. The entry stays in
        // the list after use, but the filled slot keeps later references from coming back here.
        auto it = std::lower_bound(deferred_.begin(), deferred_.end(), slot,
                                   [](const DeferredList& d, size_t s) { return d.slot < s; });
        if (it == deferred_.end() || it->slot != slot) return;
        auto arr = std::make_shared<base::Array>();
        objects_[slot] = Value(arr);
        reflect::List l = std::move(arr);
        it->field->put(*it->record, &l);
    }

    // XML takes its place in the object table, not in the string table, although it becomes text.
    Value xml3() {
        uint32_t h = u29();
        if (!(h & 1)) return objectRef(h);
        Value v(std::string(take(h >> 1)));
        objects_.push_back(v);
        return v;
    }

    Value date3() {
        uint32_t h = u29();
        if (!(h & 1)) return objectRef(h);
        Value v(base::Date{f64()});
        // A date takes an index even though it holds no links; without it later references would
        // be off by one.
        objects_.push_back(v);
        return v;
    }

    Value bytes3() {
        uint32_t h = u29();
        if (!(h & 1)) return objectRef(h);
        // take() checks the length against the input before any copy is made.
        std::string_view s = take(h >> 1);
        Value v = Value::bytes(base::ByteArray(s.begin(), s.end()));
        objects_.push_back(v);
        return v;
    }

    // Yields an array or a plain object, depending on whether named members come first.
    Value array3() {
        uint32_t h = u29();
        if (!(h & 1)) return objectRef(h);
        Depth d(*this);
        uint32_t dense = h >> 1;
        // The slot is reserved before the first key is known, since only that key decides what
        // kind of container goes into it.
        size_t slot = objects_.size();
        objects_.emplace_back();
        std::string_view key = string3();
        if (key.empty()) {
            // Checked before reserve(), as an element takes at least one byte.
            if (dense > remaining()) fail("array longer than the input");
            auto arr = std::make_shared<base::Array>();
            base::Array& a = *arr;
            a.reserve(dense);
            Value self(std::move(arr));
            objects_[slot] = self;
            Opening open(*this, &a);
            for (uint32_t i = 0; i < dense; ++i) {
                // Append and note go in pairs: noteIndex looks at the flag of the read just made
                // and at the element now stored at i.
                a.push_back(amf3());
                noteIndex(self, i);
            }
            return self;
        }
        // An associative part: read as a plain object, the dense elements
        // under their indices after the named members.
        auto obj = std::make_shared<base::PlainObject>();
        Value self(obj);
        objects_[slot] = self;
        Opening open(*this, obj.get());
        while (!key.empty()) {
            Value v = amf3();
            // The key is a view into the input, so it remains valid while the value is read.
            putMember(self, key, std::move(v));
            key = string3();
        }
        if (dense > remaining()) fail("array longer than the input");
        for (uint32_t i = 0; i < dense; ++i) {
            Value v = amf3();
            // With a member "name" and two dense elements the object gets "name", "0" and "1". A
            // named member that is already called "0" is replaced.
            putMember(self, std::to_string(i), std::move(v));
        }
        return self;
    }

    // The header carries flags from the lowest bit up: inline object, inline trait,
    // externalizable, dynamic, and the number of sealed members above them. 0x13 is thus an inline
    // object with a new trait, not dynamic, with one member.
    Value object3() {
        uint32_t h = u29();
        if (!(h & 1)) return objectRef(h);
        Depth d(*this);
        const Trait* t;
        if (!(h & 2)) {
            uint32_t i = h >> 2;
            if (i >= traits_.size()) fail("trait reference out of range");
            t = &traits_[i];
        } else {
            Trait nt;
            nt.externalizable = (h & 4) != 0;
            nt.dynamic = (h & 8) != 0;
            uint32_t count = h >> 4;
            nt.className = string3();
            if (nt.externalizable) {
                if (!isExternalWrapper(nt.className))
                    fail("externalizable class \"" + std::string(nt.className) + "\" cannot be read");
            } else {
                // Each name takes at least its header byte, so this bounds the reserve below.
                if (count > remaining()) fail("more sealed members than the input holds");
                nt.members.reserve(count);
                for (uint32_t i = 0; i < count; ++i) nt.members.push_back(string3());
                if (!nt.className.empty()) {
                    // Looked up once per trait, not once per object. An alias without a class is
                    // noted and its objects are read as plain objects.
                    nt.cls = ClassAliasRegistry::instance().classFor(nt.className);
                    if (!nt.cls) ClassAliasRegistry::instance().noteUnknownAlias(nt.className);
                }
                if (nt.cls) {
                    nt.fields.reserve(count);
                    // The pairwise comparison is at most 2016 pairs for 64 names. Assuming repeats
                    // for longer lists only gives up the postponed empty lists and makes
                    // releaseUnreached do its walk.
                    nt.repeatsNames = nt.members.size() > 64;  // too many to compare: assume so
                    for (size_t i = 0; i < nt.members.size() && !nt.repeatsNames; ++i)
                        for (size_t j = 0; j < i; ++j)
                            if (nt.members[i] == nt.members[j]) {
                                nt.repeatsNames = true;
                                break;
                            }
                    for (std::string_view m : nt.members) nt.fields.push_back(settableField(*nt.cls, m));
                }
            }
            // Entered before any member value is read, because a nested object may already refer
            // to this trait.
            traits_.push_back(std::move(nt));
            t = &traits_.back();  // a deque keeps it in place while more traits arrive
        }

        if (t->externalizable) {
            // The wrapper and its content each take an index. Both slots end up with the same
            // value, so a reference to either one finds it.
            size_t slot = objects_.size();
            objects_.emplace_back();
            Value inner = amf3();
            objects_[slot] = inner;
            return inner;
        }

        if (t->cls) {
            std::shared_ptr<reflect::Record> made = t->cls->create();
            // A descriptor can exist for a class that yields no instance; the decode stops there,
            // as the members have nowhere to go.
            if (!made) fail("class of alias \"" + std::string(t->className) + "\" cannot be made");
            reflect::Record* rec = made.get();  // owned by self from here on
            Value self(std::move(made));
            objects_.push_back(self);
            // The address is taken as identityOf takes it, so that isOpen() compares like with
            // like.
            Opening open(*this, self.asRef().get());
            const bool once = !t->repeatsNames && !t->dynamic;
            for (size_t i = 0; i < t->members.size(); ++i) {
                const reflect::FieldDesc* f = t->fields[i];
                // When the direct way declines, it has read nothing, so the general read below
                // starts at the same marker.
                if (f && f->put && putDirect(self, *f, *rec, once)) continue;
                // Members without a field are read too: the cursor has to pass them, and their
                // strings, objects and traits take places that later references count on.
                Value v = amf3();
                if (f) setField(self, *rec, *f, v);
                else dropped(v);
            }
            // The direct way replaces an earlier value without looking at it, so a container may
            // have been let go unnoticed.
            if (t->repeatsNames) droppedContainer_ = true;
            if (t->dynamic) {
                // Name and value pairs follow until the empty name.
                for (std::string_view key = string3(); !key.empty(); key = string3()) {
                    droppedContainer_ = true;  // a dynamic member may set a field twice
                    Value v = amf3();
                    const reflect::FieldDesc* f = settableField(*t->cls, key);
                    if (f) setField(self, *rec, *f, v);
                    else dropped(v);
                }
            }
            return self;
        }

        // Anonymous objects and those of an unknown class both arrive here; the class name is not
        // kept in the result.
        auto obj = std::make_shared<base::PlainObject>();
        Value self(obj);
        objects_.push_back(self);
        Opening open(*this, obj.get());
        for (std::string_view m : t->members) {
            Value v = amf3();
            putMember(self, m, std::move(v));
        }
        if (t->dynamic) {
            for (std::string_view key = string3(); !key.empty(); key = string3()) {
                Value v = amf3();
                putMember(self, key, std::move(v));
            }
        }
        return self;
    }

    // Elements are bare numbers without markers. They cannot contain anything, so neither a depth
    // count nor an open mark is needed.
    Value numberVector3(uint8_t m) {
        uint32_t h = u29();
        if (!(h & 1)) return objectRef(h);
        uint32_t n = h >> 1;
        u8();  // fixed-length flag
        size_t size = m == 0x0F ? 8 : 4;
        // Dividing the remaining bytes avoids an overflow that multiplying the count could bring:
        // with 16 bytes left, 2 doubles pass and 3 fail.
        if (n > remaining() / size) fail("vector longer than the input");
        auto arr = std::make_shared<base::Array>();
        arr->reserve(n);
        Value self(arr);
        objects_.push_back(self);
        for (uint32_t i = 0; i < n; ++i) {
            if (m == 0x0D) arr->push_back(Value(static_cast<int32_t>(u32())));
            else if (m == 0x0E) arr->push_back(Value(u32()));
            else arr->push_back(Value(f64()));
        }
        return self;
    }

    Value objectVector3() {
        uint32_t h = u29();
        if (!(h & 1)) return objectRef(h);
        Depth d(*this);
        uint32_t n = h >> 1;
        u8();        // fixed-length flag
        // The name is not used, but reading it moves the cursor and may add an entry to the string
        // table.
        string3();   // element type name
        if (n > remaining()) fail("vector longer than the input");
        auto arr = std::make_shared<base::Array>();
        arr->reserve(n);
        Value self(arr);
        objects_.push_back(self);
        Opening open(*this, arr.get());
        for (uint32_t i = 0; i < n; ++i) {
            arr->push_back(amf3());
            noteIndex(self, i);
        }
        return self;
    }

    // Becomes a plain object, with the text of each key as the member's name. Two keys with the
    // same text fall on one member, and the later value replaces the earlier.
    Value dictionary3() {
        uint32_t h = u29();
        if (!(h & 1)) return objectRef(h);
        Depth d(*this);
        uint32_t n = h >> 1;
        u8();  // weak keys
        // An entry needs at least one byte for its key and one for its value, hence half of what
        // remains.
        if (n > remaining() / 2) fail("dictionary longer than the input");
        auto obj = std::make_shared<base::PlainObject>();
        Value self(obj);
        objects_.push_back(self);
        Opening open(*this, obj.get());
        for (uint32_t i = 0; i < n; ++i) {
            Value k = amf3();
            // A plain object is keyed by text: keys that are objects cannot be kept.
            if (k.isArray() || k.isObject() || k.isRef() || k.isBytes() || k.isFunction())
                fail("dictionary with an object as key");
            Value v = amf3();
            putMember(self, k.toString(), std::move(v));
        }
        return self;
    }

    // Members of an AMF0 object, ECMA array or typed object.
    Value object0(std::string_view className, bool typed) {
        // Covers the members as well: nested AMF0 values come back through here and add to the
        // same count as AMF3 ones.
        Depth d(*this);
        std::shared_ptr<reflect::Record> rec;
        if (typed && !className.empty()) {
            const reflect::RecordDescriptor* cls = ClassAliasRegistry::instance().classFor(className);
            if (cls) rec = cls->create();
            else ClassAliasRegistry::instance().noteUnknownAlias(className);
            if (rec) droppedContainer_ = true;  // members may repeat: look for what was let go
        }
        std::shared_ptr<base::PlainObject> obj;
        Value self;
        if (rec) self = Value(rec);
        else self = Value(obj = std::make_shared<base::PlainObject>());
        // Entered before the members, for the same reason as a strict array: a member may refer to
        // its own holder.
        refs0_.push_back(self);
        Opening open(*this, identity(self));
        for (;;) {
            std::string_view key = utf8Short();
            if (key.empty()) {
                uint8_t end = u8();
                // An empty name alone does not end the object; any byte but the marker after it is
                // an error.
                if (end != 0x09) fail("object without its end marker");
                break;
            }
            Value v = amf0();
            if (rec) {
                const reflect::FieldDesc* f = settableField(rec->recordDescriptor(), key);
                if (f) setField(self, *rec, *f, v);
                else dropped(v);
            } else {
                putMember(self, key, std::move(v));
            }
        }
        return self;
    }

    const uint8_t* begin_;
    const uint8_t* p_;
    const uint8_t* end_;
    int depth_ = 0;
    // Views into the input, in the order of their first appearance.
    std::vector<std::string_view> strings_;
    // Everything that takes an index in AMF3, so texts from XML, dates and byte arrays are in it
    // besides the containers.
    std::vector<Value> objects_;
    // Empty lists left to their fields, by rising slot in objects_. The
    // records are kept alive by objects_.
    struct DeferredList {
        size_t slot;
        reflect::Record* record;
        const reflect::FieldDesc* field;
    };
    std::vector<DeferredList> deferred_;
    // A deque because object3 holds a pointer to its trait while nested objects add more; a vector
    // would move its elements when it grows.
    std::deque<Trait> traits_;
    std::vector<Value> refs0_;
    // Values from the tables of finished headers and bodies, kept only so that the clean-up can
    // still find them.
    std::vector<Value> retired_;
    bool droppedContainer_ = false;
    std::vector<const void*> open_;
    bool lastBackRef_ = false;
    CycleLinks cycles_;

    static const void* identity(const Value& v) { return identityOf(v); }
    void dropped(const Value& v) {
        // Only containers can take part in a cycle, so a scalar that is left out does not call for
        // the walk.
        if (identity(v)) droppedContainer_ = true;
    }

    bool isOpen(const Value& v) const {
        const void* id = identity(v);
        if (!id) return false;
        // Searched from the innermost container outwards; the nesting limit keeps the list short.
        for (auto it = open_.rbegin(); it != open_.rend(); ++it)
            if (*it == id) return true;
        return false;
    }
    // After an element was appended at i from the last read.
    // Notes a link to target that closes a cycle, where `at` says.
    void note(const Value& holder, const void* target, detail::CycleLink::At at, size_t index = 0,
              std::string key = {}, const reflect::FieldDesc* field = nullptr) {
        cycles_.add(detail::CycleLink{holder, target, index, std::move(key), field, at});
        // Each back reference is noted once; the flag must not carry over to the next slot.
        lastBackRef_ = false;
    }
    void noteIndex(const Value& holder, size_t i) {
        if (lastBackRef_) note(holder, identity((*holder.asArray())[i]), detail::CycleLink::At::Index, i);
    }
    void noteField(const Value& holder, const reflect::FieldDesc& f, const void* target) {
        note(holder, target, detail::CycleLink::At::Field, 0, {}, &f);
    }
    // A field set from a value read: a container the field does not keep
    // (a scalar or text field) counts as left out; one it keeps and that
    // closes a cycle is noted.
    void setField(const Value& holder, reflect::Record& rec, const reflect::FieldDesc& f, const Value& v) {
        // The flag is kept and cleared before the setter runs, so a refused value leaves nothing
        // behind for the next read.
        bool closing = lastBackRef_;
        lastBackRef_ = false;
        if (!f.set(rec, v) || !holdsLinks(f.kind)) {
            dropped(v);
            return;
        }
        if (closing) noteField(holder, f, identity(v));
    }
    // A member of a plain object from the last read.
    void putMember(const Value& holder, std::string_view key, Value v) {
        bool closing = lastBackRef_;
        lastBackRef_ = false;
        // Must come before put(), which moves the value away.
        const void* target = identity(v);
        put(*holder.asObject(), key, std::move(v));
        if (closing) note(holder, target, detail::CycleLink::At::Key, 0, std::string(key));
    }
    // Sets a member; a value it replaces (a repeated name) counts as left out.
    void put(base::PlainObject& o, std::string_view key, Value v) {
        if (Value* slot = o.find(key)) {
            // The old value goes out of the object here. If it was a container, it may still be
            // part of a cycle, so the walk is asked for.
            dropped(*slot);
            *slot = std::move(v);
        } else {
            o.set(key, std::move(v));
        }
    }

    void retire(std::vector<Value>& table) {
        // Moves the values without touching their containers; clear() then makes the next index 0
        // again.
        retired_.insert(retired_.end(), std::make_move_iterator(table.begin()), std::make_move_iterator(table.end()));
        table.clear();
    }
};

// ---------------------------------------------------------------- writing

void putU8(Bytes& out, uint8_t b) { out.push_back(b); }
void putU16(Bytes& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}
void putU32(Bytes& out, uint32_t v) {
    // Most significant byte first: 258 goes out as 0, 0, 1, 2.
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}
// Overwrites four bytes that are already in the output, for a length known only once the content
// has been written.
void patchU32(Bytes& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}
void putF64(Bytes& out, double d) {
    uint64_t v = std::bit_cast<uint64_t>(d);
    for (int s = 56; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}
void putUtf8Short(Bytes& out, std::string_view s) {
    // The length goes out in 16 bits, so text beyond 65535 bytes is cut there.
    size_t n = s.size() > 0xFFFF ? 0xFFFF : s.size();
    putU16(out, static_cast<uint16_t>(n));
    out.insert(out.end(), s.begin(), s.begin() + static_cast<std::ptrdiff_t>(n));
}

// Object identity -> index in the writer's object table: open addressing
// over a power-of-two table, no allocation per entry.
class PointerIndexMap {
public:
    // The index of p, or -1.
    int64_t find(const void* p) const {
        if (slots_.empty()) return -1;
        for (size_t i = slotOf(p);; i = (i + 1) & mask_) {
            // An empty slot ends the search, and there is one to meet because the table is kept at
            // most half full. A null key marks a slot as empty, so null itself must not be
            // inserted.
            if (!slots_[i].key) return -1;
            if (slots_[i].key == p) return slots_[i].index;
        }
    }
    // Does not look for an existing entry; the caller must have had -1 from find() for this
    // pointer.
    void insert(const void* p, uint32_t index) {
        // Grows before more than half would be in use: 64 slots take 32 entries, and the 33rd
        // makes it 128.
        if ((size_ + 1) * 2 > slots_.size()) grow();
        size_t i = slotOf(p);
        while (slots_[i].key) i = (i + 1) & mask_;
        slots_[i] = {p, index};
        ++size_;
    }
    void clear() {
        slots_.clear();
        size_ = 0;
        mask_ = 0;
    }

private:
    struct Slot {
        const void* key = nullptr;
        uint32_t index = 0;
    };
    size_t slotOf(const void* p) const {
        // Aligned addresses have equal low bits, so the pointer is multiplied and the upper half
        // of the product is used, which spreads neighbours over the table.
        auto h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p)) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(h >> 32) & mask_;
    }
    void grow() {
        std::vector<Slot> old = std::move(slots_);
        // The size stays a power of two, which lets the mask replace a division.
        slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
        mask_ = slots_.size() - 1;
        size_ = 0;
        // Slots depend on the mask, so the entries are placed anew. Their object indices stay as
        // they were.
        for (const Slot& s : old)
            if (s.key) insert(s.key, s.index);
    }
    std::vector<Slot> slots_;
    size_t mask_ = 0;
    size_t size_ = 0;
};

}  // namespace

// The writer's side of the reference tables. Strings, objects and traits are numbered in the order
// in which a reader will meet them. After a failure a placeholder still goes out and writing goes
// on, with the first error kept for ok() and error().
struct Amf3Writer::State {
    State(Bytes& o, int d) : out(o), depth(d) {}
    Bytes& out;
    base::text::TextMap<uint32_t> strings;
    // Looks up by address only, so an equal but separate container is written out again in full.
    PointerIndexMap objects;
    // Objects written from a computed value stay alive so that their
    // addresses stay unique; stored ones are held by their records.
    std::vector<Value> keepAlive;
    // Can run ahead of the map's size, because dates and empty lists not made yet take an index
    // without having an address to find.
    uint32_t objectCount = 0;
    std::unordered_map<const reflect::RecordDescriptor*, uint32_t> classTraits;
    // The one trait shared by all plain objects, -1 until the first of them has been written.
    int64_t anonymousTrait = -1;
    uint32_t traitCount = 0;
    int depth = 0;
    std::string error;

    // The reverse of Reader::u29. 300 becomes 0x82 0x2C. The argument must not exceed kU29Max, as
    // higher bits would be lost or spoil the leading byte.
    void u29(uint32_t v) {
        if (v < 0x80) {
            out.push_back(static_cast<uint8_t>(v));
        } else if (v < 0x4000) {
            out.push_back(static_cast<uint8_t>((v >> 7) | 0x80));
            out.push_back(static_cast<uint8_t>(v & 0x7F));
        } else if (v < 0x200000) {
            out.push_back(static_cast<uint8_t>((v >> 14) | 0x80));
            out.push_back(static_cast<uint8_t>(((v >> 7) & 0x7F) | 0x80));
            out.push_back(static_cast<uint8_t>(v & 0x7F));
        } else {
            out.push_back(static_cast<uint8_t>((v >> 22) | 0x80));
            out.push_back(static_cast<uint8_t>(((v >> 15) & 0x7F) | 0x80));
            out.push_back(static_cast<uint8_t>(((v >> 8) & 0x7F) | 0x80));
            // The fourth byte carries eight bits without a flag, which is why the shifts above are
            // 22, 15 and 8.
            out.push_back(static_cast<uint8_t>(v & 0xFF));
        }
    }

    void failWith(const std::string& what) {
        // Later failures are often consequences of the first one, so only that is kept.
        if (error.empty()) error = what;
    }

    void string(std::string_view s) {
        // Written as a zero length and not entered in the table, which matches the reader's
        // string3().
        if (s.empty()) {
            u29(1);
            return;
        }
        auto it = strings.find(s);
        if (it != strings.end()) {
            u29(it->second << 1);
            return;
        }
        // One of the 29 bits is the inline flag, leaving 28 for the length. A longer text goes out
        // as an empty one so that the stream keeps its form.
        if (s.size() > (kU29Max >> 1)) {
            failWith("text too long for AMF3");
            u29(1);
            return;
        }
        // The size before the insertion is the new entry's index, starting at 0.
        strings.emplace(std::string(s), static_cast<uint32_t>(strings.size()));
        u29(static_cast<uint32_t>(s.size() << 1) | 1);
        out.insert(out.end(), s.begin(), s.end());
    }

    // Writes a reference and returns true when the object went out before.
    // keep: the value to hold while writing, null where its owner holds it.
    bool reference(const void* p, const Value* keep) {
        // After false the caller must write the inline header and content, as the object has
        // already been given its number.
        int64_t i = objects.find(p);
        if (i >= 0) {
            u29(static_cast<uint32_t>(i) << 1);
            return true;
        }
        // Registered before its members are written, so a member that leads back to it becomes a
        // reference and the recursion ends.
        objects.insert(p, objectCount++);
        if (keep) keepAlive.push_back(*keep);
        return false;
    }

    void integer(int64_t v) {
        if (v >= kInt29Min && v <= kInt29Max) {
            out.push_back(0x04);
            // Masking keeps the lower 29 bits of a negative number: -1 becomes 0x1FFFFFFF, which
            // int29() turns back into -1.
            u29(static_cast<uint32_t>(v) & kU29Max);
        } else {
            out.push_back(0x05);
            putF64(out, static_cast<double>(v));
        }
    }

    // Scalars, dates and byte arrays are finished inside the switch. Containers go on to the depth
    // check below it.
    void value(const Value& v) {
        switch (v.kind()) {
            case Value::Kind::Undefined: out.push_back(0x00); return;
            case Value::Kind::Null:
            // Functions have no form on the wire and go out as null.
            case Value::Kind::Function: out.push_back(0x01); return;
            case Value::Kind::Bool: out.push_back(v.asBool() ? 0x03 : 0x02); return;
            case Value::Kind::Int: integer(v.toInt32()); return;
            case Value::Kind::UInt: integer(v.toUInt32()); return;
            case Value::Kind::Number:
                out.push_back(0x05);
                putF64(out, v.toNumber());
                return;
            case Value::Kind::String:
                out.push_back(0x06);
                string(v.asString());
                return;
            case Value::Kind::Date: date(v.asDate()); return;
            case Value::Kind::Bytes: {
                const auto& b = *v.asBytes();
                out.push_back(0x0C);
                // Byte arrays are shared by identity like containers, and held through keepAlive
                // so that the address is not used again.
                if (reference(&b, &v)) return;
                if (b.size() > (kU29Max >> 1)) {
                    failWith("byte array too long for AMF3");
                    u29(1);
                    return;
                }
                u29(static_cast<uint32_t>(b.size() << 1) | 1);
                out.insert(out.end(), b.begin(), b.end());
                return;
            }
            default: break;
        }
        // On false a null has been written in place of the value and the depth is unchanged, so
        // nothing is left to undo.
        if (!enter()) return;
        if (v.isArray()) array(*v.asArray(), &v);
        else if (v.isObject()) plainObject(*v.asObject(), &v);
        else if (v.isRef()) record(v.asRef().get(), &v);
        else out.push_back(0x01);
        --depth;
    }

    void date(double ms) {
        out.push_back(0x08);
        // Dates go out inline each time, never as a reference, even if the same date was written
        // before.
        u29(1);
        putF64(out, ms);
        ++objectCount;  // a date takes a place in the reader's object table
    }

    // One level deeper; false (null written in place) past the limit.
    bool enter() {
        // Tested before the object table is consulted, so even a reference to an object already
        // written counts as a level here.
        if (depth >= kMaxDepth) {
            failWith("value nested deeper than " + std::to_string(kMaxDepth));
            out.push_back(0x01);
            return false;
        }
        ++depth;
        return true;
    }

    // A record's property, read from its storage where it is stored.
    void field(const reflect::FieldDesc& f, const reflect::Record& rec) {
        using K = reflect::PropertyKind;
        if (f.kind == K::Local) {
            // The trait names this property, so its place must be filled; leaving it out would
            // shift the values after it.
            out.push_back(0x01);
            return;
        }
        // Without a view there is no storage to read, so the getter makes a value. Records take
        // this way too, even when they have a view.
        if (!f.view || f.kind == K::Record) {
            value(f.get(rec));
            return;
        }
        // The pointer has no type of its own; the property's kind decides what it is cast to, so
        // the two must agree.
        const void* p = f.view(rec);
        switch (f.kind) {
            case K::Int: integer(*static_cast<const int32_t*>(p)); return;
            case K::UInt: integer(*static_cast<const uint32_t*>(p)); return;
            case K::Number:
                out.push_back(0x05);
                putF64(out, *static_cast<const double*>(p));
                return;
            case K::Bool: out.push_back(*static_cast<const bool*>(p) ? 0x03 : 0x02); return;
            case K::Text: {
                const auto& t = *static_cast<const reflect::Text*>(p);
                if (!t) {
                    out.push_back(0x01);
                    return;
                }
                out.push_back(0x06);
                string(*t);
                return;
            }
            case K::List: {
                const auto& l = *static_cast<const reflect::List*>(p);
                if (!l) {
                    // Writes an empty list without making one in the record. The count still goes
                    // up, because a reader gives this array an index.
                    if (f.nullReadsEmpty) {  // a list not made yet: an empty one
                        out.push_back(0x09);
                        u29(1);
                        u29(1);
                        ++objectCount;
                    } else {
                        out.push_back(0x01);
                    }
                    return;
                }
                if (enter()) {
                    // No value is passed to keep, since the record's own storage holds the list.
                    array(*l, nullptr);
                    --depth;
                }
                return;
            }
            case K::Object: {
                const auto& o = *static_cast<const reflect::PlainObjectPtr*>(p);
                if (!o) {
                    out.push_back(0x01);
                    return;
                }
                if (enter()) {
                    plainObject(*o, nullptr);
                    --depth;
                }
                return;
            }
            case K::Date: date(static_cast<const base::Date*>(p)->ms); return;
            case K::Any: value(*static_cast<const base::Value*>(p)); return;
            default: value(f.get(rec)); return;
        }
    }

    void array(const base::Array& a, const Value* keep) {
        // The marker comes before the check, since a reference is written after the marker as
        // well.
        out.push_back(0x09);
        if (reference(&a, keep)) return;
        if (a.size() > (kU29Max >> 1)) {
            failWith("array too long for AMF3");
            u29(1);
            u29(1);
            return;
        }
        // Length and inline flag in one number: three elements give 7.
        u29(static_cast<uint32_t>(a.size() << 1) | 1);
        u29(1);  // no associative part
        for (const Value& e : a) value(e);
    }

    void plainObject(const base::PlainObject& o, const Value* keep) {
        out.push_back(0x0A);
        if (reference(&o, keep)) return;
        if (anonymousTrait >= 0) {
            // Trait index and a set lowest bit, with the second bit clear to say that it is a
            // reference: trait 2 gives 9.
            u29(static_cast<uint32_t>(anonymousTrait << 2) | 1);
        } else {
            anonymousTrait = traitCount++;
            u29(0x0B);  // inline traits, dynamic, no sealed members
            u29(1);     // anonymous
        }
        for (const auto& [k, m] : o) {
            if (k.empty()) continue;  // the empty name ends the members
            string(k);
            value(m);
        }
        // The empty name that ends the dynamic members.
        u29(1);
    }

    void record(const base::Object* obj, const Value* keep) {
        const auto* rec = base::objectCast<reflect::Record>(obj);
        if (!rec) {  // display objects and other program objects are not sent
            out.push_back(0x01);
            return;
        }
        out.push_back(0x0A);
        // Uses the object's address, not the Record pointer, and does so for every record, so
        // repeated ones are recognised.
        if (reference(obj, keep)) return;
        const reflect::RecordDescriptor& d = rec->recordDescriptor();
        const auto& traits = d.traits();
        auto it = classTraits.find(&d);
        if (it != classTraits.end()) {
            u29((it->second << 2) | 1);
        } else {
            classTraits.emplace(&d, traitCount++);
            // The count of properties above the flags for an inline object with an inline trait:
            // three properties give 0x33. The dynamic flag is clear, so no names follow the
            // values.
            u29(static_cast<uint32_t>(traits.size() << 4) | 0x03);
            const std::string* alias = ClassAliasRegistry::instance().aliasFor(d);
            // A class without an alias gets an empty name and is an anonymous object to a reader.
            string(alias ? std::string_view(*alias) : std::string_view());
            for (const reflect::FieldDesc* f : traits) string(f->name);
        }
        // The values carry no names, so they must follow the order in which the trait listed them,
        // and each property must write exactly one value.
        for (const reflect::FieldDesc* f : traits) field(*f, *rec);
    }

    // Starts the numbering of all tables afresh for an independent body. The output, the depth and
    // an earlier error are left as they are.
    void reset() {
        strings.clear();
        objects.clear();
        keepAlive.clear();
        objectCount = 0;
        classTraits.clear();
        anonymousTrait = -1;
        traitCount = 0;
    }
};

Amf3Writer::Amf3Writer(Bytes& out, int depth) : s_(std::make_unique<State>(out, depth)) {}
Amf3Writer::~Amf3Writer() = default;
void Amf3Writer::write(const Value& v) { s_->value(v); }
void Amf3Writer::reset() { s_->reset(); }
bool Amf3Writer::ok() const { return s_->error.empty(); }
const std::string& Amf3Writer::error() const { return s_->error; }

// Returns only the bytes. A caller that has to know whether everything could be written needs
// Amf3Writer itself, with its ok().
Bytes encodeAmf3(const Value& v) {
    Bytes out;
    Amf3Writer w(out);
    w.write(v);
    return out;
}

namespace {
// The starting points for releaseUnreached. They point into the decoded value, so it must stay in
// place while they are used.
std::vector<const Value*> results(const Value& v) { return {&v}; }
std::vector<const Value*> results(const Packet& p) {
    std::vector<const Value*> out;
    for (const Header& h : p.headers) out.push_back(&h.value);
    for (const Message& m : p.messages) out.push_back(&m.body);
    return out;
}

// Runs one decode and settles what becomes of its containers. The reader is passed separately
// because its tables are needed after the exception has been caught.
template <class F>
auto guarded(Reader& reader, F&& f) -> Decoded<decltype(f())> {
    Decoded<decltype(f())> r;
    try {
        r.value = f();
    } catch (const Failure& e) {
        r.error = e.message;
    } catch (const std::bad_alloc&) {
        r.error = "out of memory while decoding";
    } catch (const std::exception& e) {
        r.error = std::string("decoding failed: ") + e.what();
    } catch (...) {
        r.error = "decoding failed";
    }
    if (!r.error.empty()) {
        r.value = {};
        // Values read before the failure may already refer to each other in a cycle, and dropping
        // the result alone would not free them.
        reader.scrub();
    } else {
        // Works on the finished result, so it has to come after the assignment. Links noted inside
        // containers emptied here are skipped by cut(), as their slots no longer hold the target.
        reader.releaseUnreached(results(r.value));
        r.cycles = reader.takeCycles();
    }
    return r;
}
}  // namespace

// Reads one value from the start; bytes after it are not looked at.
Decoded<Value> decodeAmf3(std::span<const uint8_t> bytes) {
    Reader r(bytes.data(), bytes.size());
    return guarded(r, [&] { return r.amf3(); });
}

Decoded<Value> decodeAmf0(std::span<const uint8_t> bytes) {
    Reader r(bytes.data(), bytes.size());
    return guarded(r, [&] { return r.amf0(); });
}

// ---------------------------------------------------------------- envelope

Bytes encodePacket(const Packet& packet, std::string* error) {
    Bytes out;
    auto note = [&](const Amf3Writer& w) {
        // Keeps the first error of the packet, and does nothing when the caller passed no place
        // for it.
        if (error && error->empty() && !w.ok()) *error = w.error();
    };
    putU16(out, packet.version);
    putU16(out, static_cast<uint16_t>(packet.headers.size()));
    for (const Header& h : packet.headers) {
        putUtf8Short(out, h.name);
        putU8(out, h.mustUnderstand ? 1 : 0);
        // The length is written as 0 and filled in once the value is complete. The position is
        // kept instead of a pointer, because the output may move as it grows.
        size_t at = out.size();
        putU32(out, 0);
        // The envelope is AMF0; this marker switches to AMF3 for the value that follows.
        out.push_back(0x11);
        Amf3Writer w(out);
        w.write(h.value);
        note(w);
        // The four bytes of the length field do not count as part of the length.
        patchU32(out, at, static_cast<uint32_t>(out.size() - at - 4));
    }
    putU16(out, static_cast<uint16_t>(packet.messages.size()));
    for (const Message& m : packet.messages) {
        putUtf8Short(out, m.targetUri);
        putUtf8Short(out, m.responseUri);
        size_t at = out.size();
        putU32(out, 0);
        // One set of AMF3 reference tables per message body; arguments sit
        // one level down, in the strict array.
        Amf3Writer w(out, m.bodyIsArguments ? 1 : 0);
        if (m.bodyIsArguments) {
            const base::Array empty;
            // A body that is not an array is sent as an empty argument list.
            const base::Array& args = m.body.isArray() ? *m.body.asArray() : empty;
            out.push_back(0x0A);
            putU32(out, static_cast<uint32_t>(args.size()));
            for (const Value& a : args) {
                // Each argument needs its own switch to AMF3, while the one writer lets later
                // arguments refer to objects of earlier ones.
                out.push_back(0x11);
                w.write(a);
            }
        } else {
            out.push_back(0x11);
            w.write(m.body);
        }
        note(w);
        patchU32(out, at, static_cast<uint32_t>(out.size() - at - 4));
    }
    return out;
}

Decoded<Packet> decodePacket(std::span<const uint8_t> bytes) {
    Reader r(bytes.data(), bytes.size());
    Packet p;
    return guarded(r, [&] {
        p.version = r.u16();
        // Only these two versions are accepted; the same AMF0 envelope is read for both.
        if (p.version != 0 && p.version != 3) r.fail("unsupported AMF packet version " + std::to_string(p.version));
        uint16_t headers = r.u16();
        for (uint16_t i = 0; i < headers; ++i) {
            Header h;
            h.name = std::string(r.utf8Short());
            h.mustUnderstand = r.u8() != 0;
            r.u32();  // length; the value says where it ends
            // References count from the start of each header's value, so the tables must be
            // emptied before it is read.
            r.resetAmf0();
            r.resetAmf3();
            h.value = r.amf0();
            p.headers.push_back(std::move(h));
        }
        uint16_t messages = r.u16();
        for (uint16_t i = 0; i < messages; ++i) {
            Message m;
            m.targetUri = std::string(r.utf8Short());
            m.responseUri = std::string(r.utf8Short());
            // The length is passed over here as well, since the body's own markers end it.
            r.u32();
            r.resetAmf0();
            r.resetAmf3();
            m.body = r.amf0();
            p.messages.push_back(std::move(m));
        }
        // The packet belongs to the enclosing function and is captured by reference, so without
        // the explicit move it would be copied.
        return std::move(p);
    });
}

Bytes encodeRequest(std::string_view command, std::string_view responseUri, const std::vector<Value>& args,
                    std::string* error) {
    Packet p;
    Message m;
    m.targetUri = std::string(command);
    m.responseUri = std::string(responseUri);
    // Copies the list but not what its values share. The flag below makes encodePacket write a
    // strict array with one AMF3 value per argument.
    auto arr = std::make_shared<base::Array>(args);
    m.body = Value(arr);
    m.bodyIsArguments = true;
    p.messages.push_back(std::move(m));
    return encodePacket(p, error);
}

// The outcome of a call is told by the end of the target, so "/1/onResult" is a result whatever
// the number before it.
bool Reply::isResult() const { return base::text::endsWith(targetUri, "/onResult"); }
bool Reply::isStatus() const { return base::text::endsWith(targetUri, "/onStatus"); }

Bytes encodeReply(std::string_view targetUri, const Value& body) {
    Packet p;
    Message m;
    m.targetUri = std::string(targetUri);
    m.responseUri = "null";
    // Without the arguments flag the body goes out as one AMF3 value, even when it is an array.
    m.body = body;
    p.messages.push_back(std::move(m));
    return encodePacket(p);
}

// Reduces a packet to its first message. Headers and further messages are not handed on, and a
// packet without messages is an error.
Decoded<Reply> decodeResponse(std::span<const uint8_t> bytes) {
    Decoded<Reply> out;
    Decoded<Packet> p = decodePacket(bytes);
    if (!p.ok()) {
        out.error = p.error;
        return out;
    }
    if (p.value.messages.empty()) {
        out.error = "reply without a message";
        return out;
    }
    Message& m = p.value.messages.front();
    out.value.targetUri = std::move(m.targetUri);
    out.value.responseUri = std::move(m.responseUri);
    out.value.body = std::move(m.body);
    // Must be handed on with the body: without these links the caller could not break the cycles
    // in it.
    out.cycles = std::move(p.cycles);
    return out;
}

}  // namespace platform::amf
