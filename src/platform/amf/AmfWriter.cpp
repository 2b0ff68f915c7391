/*
 * Serialises a Value tree to AMF3 bytes. Amf3Writer forwards to a State, whose value() writes a
 * type marker and sends containers on to array(), plainObject() and record(), which come back to
 * value() or field() for their contents. Strings, objects and traits are each numbered in the
 * order they are first written, because a reader rebuilds the same tables as it reads and later
 * references are bare indices. After a failure, placeholders still go into the output, so only
 * ok() tells whether the bytes are complete.
 */
#include <bit>
#include <unordered_map>

#include "platform/amf/Amf.hpp"
#include "platform/amf/ClassAliasRegistry.hpp"
#include "platform/base/Text.hpp"
#include "platform/reflect/Record.hpp"

namespace platform::amf {

using base::Value;

namespace {

constexpr uint32_t kU29Max = 0x1FFFFFFF;
constexpr int32_t kInt29Min = -(1 << 28);
constexpr int32_t kInt29Max = (1 << 28) - 1;

// Shifts the value and not its memory, so the highest byte comes first on any machine: 1.0 gives
// 3F F0 and six zero bytes.
void putF64(Bytes& out, double d) {
    uint64_t v = std::bit_cast<uint64_t>(d);
    for (int s = 56; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

// Object identity -> index in the writer's object table: open addressing
// over a power-of-two table, no allocation per entry.
class PointerIndexMap {
public:
    // The index of p, or -1.
    int64_t find(const void* p) const {
        // An empty table has no slot to probe. The loop below ends because a table that exists
        // keeps at least half of its slots free.
        if (slots_.empty()) return -1;
        for (size_t i = slotOf(p);; i = (i + 1) & mask_) {
            if (!slots_[i].key) return -1;
            if (slots_[i].key == p) return slots_[i].index;
        }
    }
    // Expects p to be non-null and not yet present: a null key marks a free slot, and duplicates
    // are not looked for. Of 64 slots, 32 are filled; the 33rd entry doubles the table to 128.
    void insert(const void* p, uint32_t index) {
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
        // Aligned addresses have equal low bits, so the slot comes from the upper half of the
        // product, where the multiplication has mixed them.
        auto h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p)) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(h >> 32) & mask_;
    }
    void grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
        mask_ = slots_.size() - 1;
        size_ = 0;
        // Slots depend on the mask, so entries are placed anew. insert() does not grow again here,
        // as the old entries fill at most a quarter of the new table.
        for (const Slot& s : old)
            if (s.key) insert(s.key, s.index);
    }
    std::vector<Slot> slots_;
    size_t mask_ = 0;
    size_t size_ = 0;
};

}  // namespace

struct Amf3Writer::State {
    State(Bytes& o, int d) : out(o), depth(d) {}
    Bytes& out;
    base::text::TextMap<uint32_t> strings;
    PointerIndexMap objects;
    // Objects written from a computed value stay alive so that their
    // addresses stay unique; stored ones are held by their records.
    std::vector<Value> keepAlive;
    // Counts places in the reader's object table, not entries of objects: dates and lists not made
    // yet take a place without an address to find again.
    uint32_t objectCount = 0;
    std::unordered_map<const reflect::RecordDescriptor*, uint32_t> classTraits;
    int64_t anonymousTrait = -1;
    uint32_t traitCount = 0;
    int depth = 0;
    std::string error;

    // Seven bits a byte, highest first, with the top bit set while more follow; a fourth byte
    // carries eight bits, which makes 7 + 7 + 7 + 8 = 29. 300 becomes 82 2C. v must not exceed
    // kU29Max, since higher bits would be lost.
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
            out.push_back(static_cast<uint8_t>(v & 0xFF));
        }
    }

    void failWith(const std::string& what) {
        if (error.empty()) error = what;
    }

    // Low bit 1 means that a length and bytes follow, low bit 0 a table index. If "ab" is the
    // first string, it goes out as 05 and its two bytes, and the next time as 00. The empty string
    // is written as 01 and takes no index; storing it would shift the later indices against the
    // reader's.
    void string(std::string_view s) {
        if (s.empty()) {
            u29(1);
            return;
        }
        auto it = strings.find(s);
        if (it != strings.end()) {
            u29(it->second << 1);
            return;
        }
        if (s.size() > (kU29Max >> 1)) {
            failWith("text too long for AMF3");
            u29(1);
            return;
        }
        strings.emplace(std::string(s), static_cast<uint32_t>(strings.size()));
        u29(static_cast<uint32_t>(s.size() << 1) | 1);
        out.insert(out.end(), s.begin(), s.end());
    }

    // Writes a reference and returns true when the object went out before.
    // keep: the value to hold while writing, null where its owner holds it.
    bool reference(const void* p, const Value* keep) {
        int64_t i = objects.find(p);
        if (i >= 0) {
            u29(static_cast<uint32_t>(i) << 1);
            return true;
        }
        // Registered before its contents are written, so an object that contains itself meets its
        // own index and the recursion ends.
        objects.insert(p, objectCount++);
        if (keep) keepAlive.push_back(*keep);
        return false;
    }

    // The mask keeps the low 29 bits of the two's complement: -1 becomes 1FFFFFFF and goes out as
    // FF FF FF FF. A value outside -268435456 to 268435455, such as the UInt 300000000, is written
    // as a double, which holds every 32-bit integer exactly.
    void integer(int64_t v) {
        if (v >= kInt29Min && v <= kInt29Max) {
            out.push_back(0x04);
            u29(static_cast<uint32_t>(v) & kU29Max);
        } else {
            out.push_back(0x05);
            putF64(out, static_cast<double>(v));
        }
    }

    void value(const Value& v) {
        switch (v.kind()) {
            case Value::Kind::Undefined: out.push_back(0x00); return;
            case Value::Kind::Null:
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
        // What remains can nest, so it has to pass the depth limit first; each successful enter()
        // is paired with one decrement.
        if (!enter()) return;
        if (v.isArray()) array(*v.asArray(), &v);
        else if (v.isObject()) plainObject(*v.asObject(), &v);
        else if (v.isRef()) record(v.asRef().get(), &v);
        else out.push_back(0x01);
        --depth;
    }

    void date(double ms) {
        out.push_back(0x08);
        u29(1);
        putF64(out, ms);
        ++objectCount;  // a date takes a place in the reader's object table
    }

    // One level deeper; false (null written in place) past the limit.
    bool enter() {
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
        // The traits have already announced this name and the reader pairs values with names by
        // position, so an unsent property still needs a value.
        if (f.kind == K::Local) {
            out.push_back(0x01);
            return;
        }
        // Without a view, or for a nested record, the getter supplies a Value. value() hands it on
        // as keep, so a computed object stays alive while its address is in the table.
        if (!f.view || f.kind == K::Record) {
            value(f.get(rec));
            return;
        }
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
                    if (f.nullReadsEmpty) {  // a list not made yet: an empty one
                        // Zero length, then the empty name that closes the associative part. There
                        // is no address to register, but the reader counts the array, so
                        // objectCount moves alone.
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
        out.push_back(0x09);
        if (reference(&a, keep)) return;
        if (a.size() > (kU29Max >> 1)) {
            failWith("array too long for AMF3");
            u29(1);
            u29(1);
            return;
        }
        u29(static_cast<uint32_t>(a.size() << 1) | 1);
        u29(1);  // no associative part
        for (const Value& e : a) value(e);
    }

    void plainObject(const base::PlainObject& o, const Value* keep) {
        out.push_back(0x0A);
        if (reference(&o, keep)) return;
        // All plain objects share one trait. Low bits 01 mean an inline object whose traits are
        // given by index: trait 2 gives 2 << 2 | 1 = 9.
        if (anonymousTrait >= 0) {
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
        u29(1);
    }

    void record(const base::Object* obj, const Value* keep) {
        const auto* rec = base::objectCast<reflect::Record>(obj);
        if (!rec) {  // display objects and other program objects are not sent
            out.push_back(0x01);
            return;
        }
        out.push_back(0x0A);
        if (reference(obj, keep)) return;
        const reflect::RecordDescriptor& d = rec->recordDescriptor();
        const auto& traits = d.traits();
        auto it = classTraits.find(&d);
        if (it != classTraits.end()) {
            u29((it->second << 2) | 1);
        } else {
            // Numbered before any field is written, since a nested record of the same class
            // already refers to this trait.
            classTraits.emplace(&d, traitCount++);
            // Low bits 0011 mean inline traits, neither externalizable nor dynamic, with the
            // sealed count above them: three traits give 0x33.
            u29(static_cast<uint32_t>(traits.size() << 4) | 0x03);
            const std::string* alias = ClassAliasRegistry::instance().aliasFor(d);
            string(alias ? std::string_view(*alias) : std::string_view());
            for (const reflect::FieldDesc* f : traits) string(f->name);
        }
        // Values follow in the order of the names, one for each, or the reader would give them to
        // the wrong properties.
        for (const reflect::FieldDesc* f : traits) field(*f, *rec);
    }

    // The tables have to be emptied together, because the next value is meant for a reader whose
    // tables are empty too. Once keepAlive lets go, an address may be used again, so objects must
    // not remember it. error and depth stay as they are.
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

Bytes encodeAmf3(const Value& v) {
    Bytes out;
    Amf3Writer w(out);
    w.write(v);
    return out;
}

}  // namespace platform::amf
