/*
 * Writes AMF packets to bytes and reads them back. Encoding puts each value behind a 32-bit length
 * that is filled in once the value is written; decoding runs the shared Reader over the same
 * layout inside guarded(), so malformed input becomes an error text. The request and reply
 * encoders build a packet of one message and hand it to encodePacket, while decodeResponse takes
 * the first message out of what decodePacket returns. Links that close cycles travel beside the
 * decoded values and must move on with them or be cut.
 */
#include "platform/amf/Amf.hpp"
#include "platform/amf/AmfReader.hpp"
#include "platform/base/Text.hpp"

namespace platform::amf {

using base::Value;
using detail::Reader;
using detail::guarded;

namespace {

void putU8(Bytes& out, uint8_t b) { out.push_back(b); }
void putU16(Bytes& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}
void putU32(Bytes& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}
// Overwrites four bytes that putU32 has already reserved. The place is kept as an offset because
// out may reallocate while the value is being written.
void patchU32(Bytes& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}
// The prefix has 16 bits, so a longer text is cut to its first 65535 bytes; prefix and bytes both
// use n and so agree.
void putUtf8Short(Bytes& out, std::string_view s) {
    size_t n = s.size() > 0xFFFF ? 0xFFFF : s.size();
    putU16(out, static_cast<uint16_t>(n));
    out.insert(out.end(), s.begin(), s.begin() + static_cast<std::ptrdiff_t>(n));
}

}  // namespace

namespace detail {

// Header values count as results too: a container missing from this list would be emptied by
// releaseUnreached although the packet still holds it.
std::vector<const Value*> reachedFrom(const Packet& p) {
    std::vector<const Value*> out;
    for (const Header& h : p.headers) out.push_back(&h.value);
    for (const Message& m : p.messages) out.push_back(&m.body);
    return out;
}

}  // namespace detail

Bytes encodePacket(const Packet& packet, std::string* error) {
    Bytes out;
    // Keeps the first failure only; a text already in *error, even one from the caller, stays.
    auto note = [&](const Amf3Writer& w) {
        if (error && error->empty() && !w.ok()) *error = w.error();
    };
    putU16(out, packet.version);
    putU16(out, static_cast<uint16_t>(packet.headers.size()));
    for (const Header& h : packet.headers) {
        putUtf8Short(out, h.name);
        putU8(out, h.mustUnderstand ? 1 : 0);
        size_t at = out.size();
        putU32(out, 0);
        // AMF0 marker that switches to AMF3; Reader::amf0Value answers it by calling amf3().
        out.push_back(0x11);
        Amf3Writer w(out);
        w.write(h.value);
        note(w);
        // The length leaves out its own four bytes: with at = 10 and 25 bytes written, it is 25 -
        // 10 - 4 = 11.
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
            // A body marked as arguments that is not an array goes out as zero arguments.
            const base::Array& args = m.body.isArray() ? *m.body.asArray() : empty;
            out.push_back(0x0A);
            putU32(out, static_cast<uint32_t>(args.size()));
            for (const Value& a : args) {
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
        if (p.version != 0 && p.version != 3) r.fail("unsupported AMF packet version " + std::to_string(p.version));
        uint16_t headers = r.u16();
        for (uint16_t i = 0; i < headers; ++i) {
            Header h;
            h.name = std::string(r.utf8Short());
            h.mustUnderstand = r.u8() != 0;
            r.u32();  // length; the value says where it ends
            // References count from the start of each header or message value, so index 0 must not
            // find a container of the one before.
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
            r.u32();
            r.resetAmf0();
            r.resetAmf3();
            m.body = r.amf0();
            p.messages.push_back(std::move(m));
        }
        // p belongs to the enclosing function, so without the move the whole packet would be
        // copied.
        return std::move(p);
    });
}

Bytes encodeRequest(std::string_view command, std::string_view responseUri, const std::vector<Value>& args,
                    std::string* error) {
    Packet p;
    Message m;
    m.targetUri = std::string(command);
    m.responseUri = std::string(responseUri);
    auto arr = std::make_shared<base::Array>(args);
    m.body = Value(arr);
    // Makes encodePacket write a strict array with one AMF3 marker per argument instead of a
    // single AMF3 array.
    m.bodyIsArguments = true;
    p.messages.push_back(std::move(m));
    return encodePacket(p, error);
}

// Only the end is compared, so "/1/onResult" and "/27/onResult" both match.
bool Reply::isResult() const { return base::text::endsWith(targetUri, "/onResult"); }
bool Reply::isStatus() const { return base::text::endsWith(targetUri, "/onStatus"); }

Bytes encodeReply(std::string_view targetUri, const Value& body) {
    Packet p;
    Message m;
    m.targetUri = std::string(targetUri);
    m.responseUri = "null";
    m.body = body;
    p.messages.push_back(std::move(m));
    return encodePacket(p);
}

Decoded<Reply> decodeResponse(std::span<const uint8_t> bytes) {
    Decoded<Reply> out;
    Decoded<Packet> p = decodePacket(bytes);
    if (!p.ok()) {
        out.error = p.error;
        return out;
    }
    if (p.value.messages.empty()) {
        p.cycles.cut();  // nothing of the packet is handed on
        out.error = "reply without a message";
        return out;
    }
    Message& m = p.value.messages.front();
    out.value.targetUri = std::move(m.targetUri);
    out.value.responseUri = std::move(m.responseUri);
    out.value.body = std::move(m.body);
    // The links were gathered over the whole packet, so those from headers and further messages go
    // along as well.
    out.cycles = std::move(p.cycles);
    return out;
}

}  // namespace platform::amf
