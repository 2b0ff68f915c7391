// Feeds arbitrary bytes to the AMF decoders: a reply packet, a lone AMF3
// value and a lone AMF0 value. Records of a few aliases are registered so
// that typed objects take the record path too. Whatever is decoded is
// written again, which walks every value that came out.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/amf/Amf.hpp"
#include "platform/amf/ClassAliasRegistry.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/amf/object/PContainerEntry.hpp"
#include "utilities/pObjectLibrary/amf/object/containerEntryData/PIsoPosition.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PContainer.hpp"
#include "utilities/pObjectLibrary/amf/transportHttpService/PSession.hpp"

namespace {
void registerOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    namespace p = utilities::pObjectLibrary::amf;
    auto& r = platform::amf::ClassAliasRegistry::instance();
    r.registerClassAlias<p::PObject>("PObject");
    r.registerClassAlias<p::object::PContainerEntry>("PContainerEntry");
    r.registerClassAlias<p::object::containerEntryData::PIsoPosition>("PIsoPosition");
    r.registerClassAlias<p::object::model::PContainer>("PContainer");
    r.registerClassAlias<p::transportHttpService::PSession>("PSession");
}

// Whatever refers to itself is unlinked so the run does not pile up memory.
void unlink(const platform::base::Value& v) {
    std::vector<platform::base::Value> todo{v};
    while (!todo.empty()) {
        platform::base::Value cur = todo.back();
        todo.pop_back();
        if (cur.isArray()) {
            for (const auto& i : *cur.asArray()) todo.push_back(i);
            cur.asArray()->clear();
        } else if (cur.isObject()) {
            std::vector<std::string> keys;
            for (const auto& [k, m] : *cur.asObject()) {
                keys.push_back(k);
                todo.push_back(m);
            }
            for (const auto& k : keys) cur.asObject()->set(k, platform::base::Value(nullptr));
        } else if (cur.isRef()) {
            auto* rec = platform::base::objectCast<platform::reflect::Record>(cur.asRef().get());
            if (!rec) continue;
            for (const auto* f : rec->recordDescriptor().fields()) {
                if (!f->readable || !f->set) continue;
                platform::base::Value child = f->get(*rec);
                if (!(child.isRef() || child.isArray() || child.isObject())) continue;
                f->set(*rec, platform::base::Value(nullptr));
                todo.push_back(child);
            }
        }
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    registerOnce();
    std::span<const uint8_t> bytes(data, size);
    auto packet = platform::amf::decodePacket(bytes);
    if (packet.ok()) {
        (void)platform::amf::encodePacket(packet.value);
        for (const auto& m : packet.value.messages) unlink(m.body);
        for (const auto& h : packet.value.headers) unlink(h.value);
    }
    auto v3 = platform::amf::decodeAmf3(bytes);
    if (v3.ok()) {
        (void)platform::amf::encodeAmf3(v3.value);
        unlink(v3.value);
    }
    auto v0 = platform::amf::decodeAmf0(bytes);
    if (v0.ok()) {
        (void)platform::amf::encodeAmf3(v0.value);
        unlink(v0.value);
    }
    return 0;
}
