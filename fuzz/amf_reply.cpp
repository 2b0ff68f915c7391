// Feeds arbitrary bytes to the reply path of a remote call: the envelope is
// decoded as the connection decodes it, the body is read as the transport
// reads it (members, text and number conversions), and then only the
// decoder's own cycle links are cut. Whatever the bytes, nothing may stay
// alive afterwards: the run has leak checking on.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/amf/Amf.hpp"
#include "platform/amf/ClassAliasRegistry.hpp"
#include "platform/base/Trace.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/amf/object/PContainerEntry.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PContainer.hpp"
#include "utilities/pObjectLibrary/amf/transportHttpService/PError.hpp"
#include "utilities/pObjectLibrary/amf/transportHttpService/PSession.hpp"

namespace {
void registerOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    platform::base::setTraceSink({});
    namespace p = utilities::pObjectLibrary::amf;
    auto& r = platform::amf::ClassAliasRegistry::instance();
    r.registerClassAlias<p::PObject>("PObject");
    r.registerClassAlias<p::object::PContainerEntry>("PContainerEntry");
    r.registerClassAlias<p::object::model::PContainer>("PContainer");
    r.registerClassAlias<p::transportHttpService::PSession>("PSession");
    r.registerClassAlias<p::transportHttpService::PError>("PError");
}

void read(const platform::base::Value& v) {
    (void)v.toString();
    (void)v.toNumber();
    if (v.isObject())
        for (const auto& [k, m] : *v.asObject()) {
            (void)m.toString();
            (void)m.toNumber();
        }
    if (v.isArray())
        for (const auto& e : *v.asArray()) (void)e.toString();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    registerOnce();
    auto reply = platform::amf::decodeResponse(std::span<const uint8_t>(data, size));
    if (reply.ok()) {
        const auto& body = reply.value.body;
        read(body);
        for (const char* member : {"session", "error", "result", "user", "events"}) read(body[member]);
    }
    reply.cycles.cut();
    return 0;
}
