/*
 * Reads AMF0 and AMF3 bytes into dynamic values and, where a class alias is known, into records.
 * amf3() and amf0() pick a reader by marker byte and recurse; a container gets its place in a
 * reference table before its members are read, so indexes count as on the wire. Meanwhile the
 * Reader notes links that close a cycle, for the result, and whether a container was let go, so
 * that unreached ones can be emptied at the end. Errors leave by exception up to guarded(). The
 * tables hold views into the input, which must outlive the reader.
 */
#include "platform/amf/AmfReader.hpp"

#include <algorithm>
#include <unordered_set>

#include "platform/amf/ClassAliasRegistry.hpp"

namespace platform::amf {

namespace detail {

namespace {

std::string hexByte(uint8_t b) {
    static const char* digits = "0123456789abcdef";
    return std::string("0x") + digits[b >> 4] + digits[b & 15];
}

// The external form of these two is a single inner value, which is why object3 can return that
// value in place of the wrapper.
bool isExternalWrapper(std::string_view name) {
    return name == "flex.messaging.io.ArrayCollection" || name == "flex.messaging.io.ObjectProxy";
}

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

// Empties one container and does not descend into it; callers go through the reference tables,
// where nested containers have entries of their own.
void clearLinks(const Value& v) {
    if (v.isArray()) {
        v.asArray()->clear();
    } else if (v.isObject()) {
        auto& o = *v.asObject();
        // The names are copied first so that the loop over the object is finished before set()
        // changes it.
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

// Whether a trait's member names name one member twice.
bool repeatsAName(const std::vector<std::string_view>& names) {
    // Up to 16 names are compared in pairs, at most 16 * 15 / 2 = 120 comparisons without an
    // allocation. Longer lists use a hash set, which keeps the cost from growing with the square
    // of the count.
    if (names.size() <= 16) {
        for (size_t i = 1; i < names.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                if (names[i] == names[j]) return true;
        return false;
    }
    std::unordered_set<std::string_view> seen;
    seen.reserve(names.size());
    for (std::string_view n : names)
        if (!seen.insert(n).second) return true;
    return false;
}

}  // namespace

const void* identityOf(const Value& v) {
    if (v.isArray()) return v.asArray().get();
    if (v.isObject()) return v.asObject().get();
    if (v.isRef()) return v.asRef().get();
    return nullptr;
}

// Entries of deferred_ are slots in objects_, so both must be emptied together; one left over
// would match an unrelated slot of the next message.
void Reader::resetAmf3() {
    strings_.clear();
    deferred_.clear();
    retire(objects_);
    traits_.clear();
}

// Marks every container the results reach, with a stack of its own instead of recursion, then
// empties the table entries left unmarked. The seen set also ends the walk on cycles. When no
// container was let go there is nothing to look for, and the walk is skipped.
void Reader::releaseUnreached(const std::vector<const Value*>& results) {
    if (!droppedContainer_) return;
    std::unordered_set<const void*> seen;
    std::vector<Value> todo;
    for (const Value* r : results) todo.push_back(*r);
    while (!todo.empty()) {
        Value v = std::move(todo.back());
        todo.pop_back();
        const void* id = identity(v);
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
    // retired_ holds the containers of earlier messages, so all three tables are needed to cover
    // the whole input. Entries such as dates have no identity and are passed over.
    for (auto* table : {&objects_, &refs0_, &retired_})
        for (Value& v : *table)
            if (const void* id = identity(v); id && !seen.count(id)) clearLinks(v);
}

// Links are cleared before the tables are: once the tables let go, a ring of containers could no
// longer be found, and its members would keep each other alive.
void Reader::scrub() {
    for (auto* table : {&objects_, &refs0_, &retired_})
        for (Value& v : *table) clearLinks(v);
    objects_.clear();
    refs0_.clear();
    retired_.clear();
}

// When amf3Value returns, a container just read has already left open_, so only a reference to an
// enclosing one is found there. The flag describes the last value read; callers must use it or
// save it before reading the next.
Value Reader::amf3() {
    Value v = amf3Value();
    lastBackRef_ = isOpen(v);
    return v;
}

Value Reader::amf0() {
    Value v = amf0Value();
    lastBackRef_ = isOpen(v);
    return v;
}

Value Reader::amf3Value() {
    uint8_t m = u8();
    switch (m) {
        case 0x00: return Value();
        case 0x01: return Value(nullptr);
        case 0x02: return Value(false);
        case 0x03: return Value(true);
        // The 29 bits are signed: 0x0FFFFFFF gives 268435455 and 0x1FFFFFFF gives -1.
        case 0x04: return Value(int29());
        case 0x05: return Value(f64());
        case 0x06: return Value(std::string(string3()));
        case 0x07:
        // Both XML markers share one form and come back as plain text.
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

Value Reader::amf0Value() {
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
            // The index counts strict arrays and objects of every AMF0 form in the order they
            // began, since each enters refs0_ before its members.
            if (i >= refs0_.size()) fail("AMF0 reference out of range");
            return refs0_[i];
        }
        case 0x08: {
            u32();  // count hint; the members end with the object-end marker
            return object0({}, false);
        }
        case 0x0A: {
            uint32_t n = u32();
            // An element takes at least one byte, so a larger count cannot be met. Checked before
            // reserve(), or a few bytes of input could ask for gigabytes.
            if (n > remaining()) fail("strict array longer than the input");
            Depth d(*this);
            auto arr = std::make_shared<base::Array>();
            arr->reserve(n);
            Value self(arr);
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
        // The AMF3 tables are separate, so a reference inside this value cannot name an entry of
        // refs0_.
        case 0x11: return amf3();
        default: fail("unsupported AMF0 marker " + hexByte(m));
    }
}

// The low bit tells inline text from a reference: header 0x07 means three bytes follow, header
// 0x04 means table entry 2. The empty string is not entered, as the format demands; counting it
// would shift later indexes.
std::string_view Reader::string3() {
    uint32_t h = u29();
    if (!(h & 1)) {
        uint32_t i = h >> 1;
        if (i >= strings_.size()) fail("string reference out of range");
        return strings_[i];
    }
    std::string_view s = take(h >> 1);
    if (!s.empty()) strings_.push_back(s);
    return s;
}

bool Reader::putDirect(const Value& self, const reflect::FieldDesc& f, reflect::Record& rec, bool once) {
    using K = reflect::PropertyKind;
    // The marker is only peeked at. p_ moves once the kind fits, so after a false return amf3()
    // starts at the same marker.
    need(1);
    uint8_t m = *p_;
    switch (f.kind) {
        case K::Int:
        case K::UInt:
            if (m != 0x04) return false;
            ++p_;
            {
                int32_t i = int29();
                if (f.kind == K::Int) {
                    f.put(rec, &i);
                } else {
                    // The same 32 bits are kept, so -1 is stored as 4294967295. A value sent as a
                    // double has another marker and takes the general path.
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
            // The bytes 09 01 01 are the array marker, an inline header with 0x01 >> 1 = 0 dense
            // elements, and the empty name that ends the associative part.
            if (once && f.nullReadsEmpty && remaining() >= 3 && p_[1] == 0x01 && p_[2] == 0x01) {
                // An inline empty dense array: the field makes its own
                // on first read; only a later reference to it needs the
                // list now (see objectRef).
                p_ += 3;
                // The list still takes its slot, as an undefined placeholder, so later indexes
                // stay right. Slots are added in rising order, which the binary search in
                // makeDeferred relies on.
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
            // Flag and address are saved here because takeArray() moves the array out of v.
            bool closing = lastBackRef_;
            const void* target = v.asArray().get();
            reflect::List l = std::move(v).takeArray();
            f.put(rec, &l);
            if (closing) noteField(self, f, target);
            return true;
        }
        case K::Object: {
            if (m != 0x0A) return false;
            Value v = amf3();
            // The object marker can also yield a record, or an array out of a wrapper; setField
            // leaves it to the field whether to take it.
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

// The result points into objects_, which may move when it grows. Callers copy it at once by
// returning a Value.
const Value& Reader::objectRef(uint32_t h) {
    uint32_t i = h >> 1;
    if (i >= objects_.size()) fail("object reference out of range");
    // Undefined alone does not prove a deferred list: a wrapper whose inner value is still being
    // read looks the same, and makeDeferred leaves it as it is.
    if (objects_[i].isUndefined() && !deferred_.empty()) makeDeferred(i);
    return objects_[i];
}

void Reader::makeDeferred(size_t slot) {
    auto it = std::lower_bound(deferred_.begin(), deferred_.end(), slot,
                               [](const DeferredList& d, size_t s) { return d.slot < s; });
    if (it == deferred_.end() || it->slot != slot) return;
    auto arr = std::make_shared<base::Array>();
    // With an array in the slot, objectRef does not come back here for it, so the list is made
    // once.
    objects_[slot] = Value(arr);
    reflect::List l = std::move(arr);
    it->field->put(*it->record, &l);
}

Value Reader::xml3() {
    uint32_t h = u29();
    if (!(h & 1)) return objectRef(h);
    Value v(std::string(take(h >> 1)));
    // XML texts, dates and byte arrays take slots in the object table as containers do; leaving
    // one out would shift the index of later objects.
    objects_.push_back(v);
    return v;
}

Value Reader::date3() {
    uint32_t h = u29();
    if (!(h & 1)) return objectRef(h);
    Value v(base::Date{f64()});
    objects_.push_back(v);
    return v;
}

Value Reader::bytes3() {
    uint32_t h = u29();
    if (!(h & 1)) return objectRef(h);
    std::string_view s = take(h >> 1);
    Value v = Value::bytes(base::ByteArray(s.begin(), s.end()));
    objects_.push_back(v);
    return v;
}

Value Reader::array3() {
    uint32_t h = u29();
    if (!(h & 1)) return objectRef(h);
    Depth d(*this);
    uint32_t dense = h >> 1;
    // The slot is taken before the kind is known, since the first name decides between array and
    // plain object. Reading that name touches only the string table, so nothing can refer to the
    // placeholder yet.
    size_t slot = objects_.size();
    objects_.emplace_back();
    std::string_view key = string3();
    if (key.empty()) {
        if (dense > remaining()) fail("array longer than the input");
        auto arr = std::make_shared<base::Array>();
        base::Array& a = *arr;
        a.reserve(dense);
        Value self(std::move(arr));
        objects_[slot] = self;
        Opening open(*this, &a);
        for (uint32_t i = 0; i < dense; ++i) {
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
        putMember(self, key, std::move(v));
        key = string3();
    }
    if (dense > remaining()) fail("array longer than the input");
    for (uint32_t i = 0; i < dense; ++i) {
        Value v = amf3();
        // Goes through the look-up because a named member may already be called "0"; the dense
        // element then replaces it.
        putMember(self, std::to_string(i), std::move(v));
    }
    return self;
}

// The header packs flags from the low bit up: inline object, inline trait, externalizable,
// dynamic, then the member count. 0x23 is an inline object with a new trait of two sealed members
// (0x23 >> 4 = 2); 0x05 is an inline object using trait 1 (0x05 >> 2 = 1).
Value Reader::object3() {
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
            // An external body has a layout of its class's own and no length, so an unknown one
            // cannot even be skipped.
            if (!isExternalWrapper(nt.className))
                fail("externalizable class \"" + std::string(nt.className) + "\" cannot be read");
        } else {
            if (count > remaining()) fail("more sealed members than the input holds");
            nt.members.reserve(count);
            for (uint32_t i = 0; i < count; ++i) nt.members.push_back(string3());
            if (!nt.className.empty()) {
                nt.cls = ClassAliasRegistry::instance().classFor(nt.className);
                // An unknown alias is no failure: cls stays null and the object is read as a plain
                // one.
                if (!nt.cls) ClassAliasRegistry::instance().noteUnknownAlias(nt.className);
            }
            // Once per trait: whether its objects may be filled without a
            // look-up per member.
            nt.repeatsNames = repeatsAName(nt.members);
            if (nt.cls) {
                // fields runs parallel to members; a null entry marks a member whose value is read
                // but not kept.
                nt.fields.reserve(count);
                for (std::string_view m : nt.members) nt.fields.push_back(settableField(*nt.cls, m));
            }
        }
        // Entered before any member value is read, because nested objects may already refer to
        // this trait by index.
        traits_.push_back(std::move(nt));
        t = &traits_.back();  // a deque keeps it in place while more traits arrive
    }

    if (t->externalizable) {
        // The wrapper has a slot of its own ahead of the inner value's: with the wrapper in slot 4
        // and its array in slot 5, both end up naming the same array.
        size_t slot = objects_.size();
        objects_.emplace_back();
        Value inner = amf3();
        objects_[slot] = inner;
        return inner;
    }

    if (t->cls) {
        std::shared_ptr<reflect::Record> made = t->cls->create();
        if (!made) fail("class of alias \"" + std::string(t->className) + "\" cannot be made");
        reflect::Record* rec = made.get();  // owned by self from here on
        Value self(std::move(made));
        objects_.push_back(self);
        Opening open(*this, self.asRef().get());
        const bool once = !t->repeatsNames && !t->dynamic;
        for (size_t i = 0; i < t->members.size(); ++i) {
            const reflect::FieldDesc* f = t->fields[i];
            if (f && f->put && putDirect(self, *f, *rec, once)) continue;
            // The value is read even when no field takes it; otherwise the next member would start
            // in the middle of it.
            Value v = amf3();
            if (f) setField(self, *rec, *f, v);
            else dropped(v);
        }
        // putDirect does not report a container it overwrites, so with repeated names one has to
        // be assumed.
        if (t->repeatsNames) droppedContainer_ = true;
        if (t->dynamic) {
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

    auto obj = std::make_shared<base::PlainObject>();
    obj->reserve(t->members.size());
    Value self(obj);
    objects_.push_back(self);
    Opening open(*this, obj.get());
    if (t->repeatsNames) {
        for (std::string_view m : t->members) {
            Value v = amf3();
            putMember(self, m, std::move(v));
        }
    } else {
        for (std::string_view m : t->members) {
            Value v = amf3();
            appendMember(self, m, std::move(v));
        }
    }
    if (t->dynamic) {
        for (std::string_view key = string3(); !key.empty(); key = string3()) {
            // A dynamic name may repeat a sealed one or an earlier dynamic one, hence the look-up
            // in putMember.
            Value v = amf3();
            putMember(self, key, std::move(v));
        }
    }
    return self;
}

// Elements are plain numbers that cannot refer back or nest, so neither Opening nor Depth is
// needed.
Value Reader::numberVector3(uint8_t m) {
    uint32_t h = u29();
    if (!(h & 1)) return objectRef(h);
    uint32_t n = h >> 1;
    u8();  // fixed-length flag
    size_t size = m == 0x0F ? 8 : 4;
    // Counts whole elements that can still follow: 20 bytes left allow five 4-byte numbers or two
    // doubles.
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

Value Reader::objectVector3() {
    uint32_t h = u29();
    if (!(h & 1)) return objectRef(h);
    Depth d(*this);
    uint32_t n = h >> 1;
    u8();        // fixed-length flag
    // The name is not used, but reading it moves the input on and may add an entry to the string
    // table that later references count.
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

Value Reader::dictionary3() {
    uint32_t h = u29();
    if (!(h & 1)) return objectRef(h);
    Depth d(*this);
    uint32_t n = h >> 1;
    u8();  // weak keys
    // An entry is a key and a value of at least one byte each, hence half of what remains.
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
        // Keys that turn into the same text share one member, and the later value replaces the
        // earlier.
        putMember(self, k.toString(), std::move(v));
    }
    return self;
}

Value Reader::object0(std::string_view className, bool typed) {
    Depth d(*this);
    std::shared_ptr<reflect::Record> rec;
    if (typed && !className.empty()) {
        const reflect::RecordDescriptor* cls = ClassAliasRegistry::instance().classFor(className);
        // If create() gives nothing, rec stays null and the members go into a plain object;
        // object3 fails in that case.
        if (cls) rec = cls->create();
        else ClassAliasRegistry::instance().noteUnknownAlias(className);
        if (rec) droppedContainer_ = true;  // members may repeat: look for what was let go
    }
    std::shared_ptr<base::PlainObject> obj;
    Value self;
    if (rec) self = Value(rec);
    else self = Value(obj = std::make_shared<base::PlainObject>());
    refs0_.push_back(self);
    Opening open(*this, identity(self));
    for (;;) {
        std::string_view key = utf8Short();
        if (key.empty()) {
            // An empty name followed by 0x09 ends the object, so its last bytes are 00 00 09.
            uint8_t end = u8();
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

// The container is not emptied here, since the result or a later reference may still reach it. The
// flag only makes releaseUnreached look once reading is over.
void Reader::dropped(const Value& v) {
    if (identity(v)) droppedContainer_ = true;
}

bool Reader::isOpen(const Value& v) const {
    const void* id = identity(v);
    if (!id) return false;
    // Searched from the innermost container outwards. The list stays short because each Opening
    // goes with a Depth, which limits the nesting.
    for (auto it = open_.rbegin(); it != open_.rend(); ++it)
        if (*it == id) return true;
    return false;
}

void Reader::note(const Value& holder, const void* target, CycleLink::At at, size_t index, std::string key,
                  const reflect::FieldDesc* field) {
    cycles_.add(detail::CycleLink{holder, target, index, std::move(key), field, at});
    // Cleared so that the same link is not noted again by an outer step before the next read.
    lastBackRef_ = false;
}

void Reader::noteIndex(const Value& holder, size_t i) {
    // The element is looked up in the array because the value read has been moved into it; i must
    // be the index just appended.
    if (lastBackRef_) note(holder, identity((*holder.asArray())[i]), detail::CycleLink::At::Index, i);
}

void Reader::noteField(const Value& holder, const reflect::FieldDesc& f, const void* target) {
    note(holder, target, detail::CycleLink::At::Field, 0, {}, &f);
}

void Reader::setField(const Value& holder, reflect::Record& rec, const reflect::FieldDesc& f, const Value& v) {
    // Saved before set() runs. A link is noted only if the field keeps the container; a refused
    // one counts as let go.
    bool closing = lastBackRef_;
    lastBackRef_ = false;
    if (!f.set(rec, v) || !holdsLinks(f.kind)) {
        dropped(v);
        return;
    }
    if (closing) noteField(holder, f, identity(v));
}

void Reader::putMember(const Value& holder, std::string_view key, Value v) {
    bool closing = lastBackRef_;
    lastBackRef_ = false;
    // The address must be taken before v is moved into the object.
    const void* target = identity(v);
    put(*holder.asObject(), key, std::move(v));
    if (closing) note(holder, target, detail::CycleLink::At::Key, 0, std::string(key));
}

void Reader::appendMember(const Value& holder, std::string_view key, Value v) {
    bool closing = lastBackRef_;
    lastBackRef_ = false;
    const void* target = identity(v);
    holder.asObject()->append(key, std::move(v));
    if (closing) note(holder, target, CycleLink::At::Key, 0, std::string(key));
}

void Reader::put(base::PlainObject& o, std::string_view key, Value v) {
    if (Value* slot = o.find(key)) {
        // Must come before the overwrite, while the slot still shows what is being let go.
        dropped(*slot);
        *slot = std::move(v);
    } else {
        o.append(key, std::move(v));
    }
}

void Reader::retire(std::vector<Value>& table) {
    // Moving the entries over lets the next message count from index 0 while its predecessors'
    // containers stay within reach of scrub().
    retired_.insert(retired_.end(), std::make_move_iterator(table.begin()), std::make_move_iterator(table.end()));
    table.clear();
}

// Points at the caller's value without copying it, so the list is good only as long as that value.
std::vector<const Value*> reachedFrom(const Value& v) { return {&v}; }

}  // namespace detail

using base::Value;
using detail::Reader;
using detail::guarded;

Decoded<Value> decodeAmf3(std::span<const uint8_t> bytes) {
    Reader r(bytes.data(), bytes.size());
    // Reads one value; bytes after it are not looked at and cause no error.
    return guarded(r, [&] { return r.amf3(); });
}

Decoded<Value> decodeAmf0(std::span<const uint8_t> bytes) {
    Reader r(bytes.data(), bytes.size());
    // The value may switch to AMF3 at marker 0x11, so both sets of tables can be in use here.
    return guarded(r, [&] { return r.amf0(); });
}

}  // namespace platform::amf
