#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/amf/Amf.hpp"
#include "platform/reflect/Record.hpp"

// The AMF codec's reader, shared by the value decoders (AmfReader.cpp) and
// the envelope (AmfEnvelope.cpp); not part of the codec's interface.
namespace platform::amf::detail {

using base::Value;

// What a malformed input throws inside the reader; never leaves the codec.
struct Failure {
    std::string message;
};

// The container a value is (array, plain object or record); nullptr for
// everything else.
const void* identityOf(const Value& v);

// Reads AMF0 and AMF3 values from one input. The AMF3 reference tables
// last until resetAmf3(), the AMF0 ones until resetAmf0(); every container
// read stays reachable for scrub() and releaseUnreached() until the reader
// is done.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : begin_(data), p_(data), end_(data + size) {}

    size_t remaining() const { return static_cast<size_t>(end_ - p_); }
    size_t offset() const { return static_cast<size_t>(p_ - begin_); }

    [[noreturn]] void fail(const std::string& what) const {
        throw Failure{what + " at byte " + std::to_string(offset())};
    }
    void need(size_t n) const {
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
    uint32_t u29() {
        uint32_t v = 0;
        for (int i = 0; i < 3; ++i) {
            uint8_t b = u8();
            if (!(b & 0x80)) return (v << 7) | b;
            v = (v << 7) | (b & 0x7F);
        }
        return (v << 8) | u8();
    }
    int32_t int29() {
        uint32_t v = u29();
        return (v & 0x10000000) ? static_cast<int32_t>(v) - 0x20000000 : static_cast<int32_t>(v);
    }
    std::string_view utf8Short() { return take(u16()); }

    // New tables for the next message; what was read stays reachable for
    // scrub() until the reader is done.
    void resetAmf3();
    void resetAmf0() { retire(refs0_); }

    // After a success where values were left out (members a record does not
    // take): empties every container read that the result does not reach,
    // so that a cycle among them cannot keep them alive.
    void releaseUnreached(const std::vector<const Value*>& results);

    // After a failure: empties every container read so far, so that a cycle
    // in a half-read value cannot keep it alive.
    void scrub();

    // Reads one value; lastBackRef_ then tells whether it was a reference
    // to a container still being read (a link that closes a cycle).
    Value amf3();

    Value amf0();

    // The links that close cycles, once reading has succeeded.
    CycleLinks takeCycles() { return std::move(cycles_); }

    Value amf3Value();

    Value amf0Value();

private:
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
        Opening(Reader& r, const void* id) : r_(r) { r_.open_.push_back(id); }
        ~Opening() { r_.open_.pop_back(); }
        Opening(const Opening&) = delete;
        Opening& operator=(const Opening&) = delete;
        Reader& r_;
    };

    struct Trait {
        std::string_view className;
        bool dynamic = false;
        bool externalizable = false;
        std::vector<std::string_view> members;
        const reflect::RecordDescriptor* cls = nullptr;
        std::vector<const reflect::FieldDesc*> fields;  // per member; null where not set
        bool repeatsNames = false;                      // a member name given twice
    };

    std::string_view string3();

    // Reads the next value straight into a field when it is of the field's
    // own kind (the common case), without making a dynamic value; false,
    // having read nothing, when the general path must take it.
    //
    // once: this read is the only one that sets the field (the object's
    // trait names each member once and it has no dynamic members), so an
    // empty list for a field that reads null as empty need not be made now.
    bool putDirect(const Value& self, const reflect::FieldDesc& f, reflect::Record& rec, bool once);

    const Value& objectRef(uint32_t h);

    // A reference to an empty list that was left to its field: the list is
    // made now and given to the field, so both share it as on the wire.
    void makeDeferred(size_t slot);

    Value xml3();

    Value date3();

    Value bytes3();

    Value array3();

    Value object3();

    Value numberVector3(uint8_t m);

    Value objectVector3();

    Value dictionary3();

    // Members of an AMF0 object, ECMA array or typed object.
    Value object0(std::string_view className, bool typed);

    const uint8_t* begin_;
    const uint8_t* p_;
    const uint8_t* end_;
    int depth_ = 0;
    std::vector<std::string_view> strings_;
    std::vector<Value> objects_;
    // Empty lists left to their fields, by rising slot in objects_. The
    // records are kept alive by objects_.
    struct DeferredList {
        size_t slot;
        reflect::Record* record;
        const reflect::FieldDesc* field;
    };
    std::vector<DeferredList> deferred_;
    std::deque<Trait> traits_;
    std::vector<Value> refs0_;
    std::vector<Value> retired_;
    bool droppedContainer_ = false;
    std::vector<const void*> open_;
    bool lastBackRef_ = false;
    CycleLinks cycles_;

    static const void* identity(const Value& v) { return identityOf(v); }
    void dropped(const Value& v);

    bool isOpen(const Value& v) const;
    // Notes a link to target that closes a cycle, where `at` says.
    void note(const Value& holder, const void* target, CycleLink::At at, size_t index = 0, std::string key = {},
              const reflect::FieldDesc* field = nullptr);
    // After an element was appended at i from the last read.
    void noteIndex(const Value& holder, size_t i);
    void noteField(const Value& holder, const reflect::FieldDesc& f, const void* target);
    // A field set from a value read: a container the field does not keep
    // (a scalar or text field) counts as left out; one it keeps and that
    // closes a cycle is noted.
    void setField(const Value& holder, reflect::Record& rec, const reflect::FieldDesc& f, const Value& v);
    // A member of a plain object from the last read.
    void putMember(const Value& holder, std::string_view key, Value v);
    // The same without a look-up, for a name the object does not hold yet
    // (a trait that names each member once).
    void appendMember(const Value& holder, std::string_view key, Value v);
    // Sets a member with one look-up; a value it replaces (a repeated name)
    // counts as left out.
    void put(base::PlainObject& o, std::string_view key, Value v);

    void retire(std::vector<Value>& table);
};

// The values a decoded result holds, for releaseUnreached().
std::vector<const Value*> reachedFrom(const Value& v);
std::vector<const Value*> reachedFrom(const Packet& p);

// Runs one decoding with the reader: a failure becomes the result's error
// (the containers read so far emptied); a success hands over the links
// that close cycles.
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
        reader.scrub();
    } else {
        reader.releaseUnreached(reachedFrom(r.value));
        r.cycles = reader.takeCycles();
    }
    return r;
}

}  // namespace platform::amf::detail
