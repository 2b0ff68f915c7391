#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Value.hpp"

// The AMF codec: AMF3 values (the default object encoding), the AMF0 values
// of the remoting envelope, and the envelope itself.
//
// Decoding never throws: malformed input gives an error text. Typed objects
// of registered aliases become records (ClassAliasRegistry); anonymous and
// unregistered objects become plain objects; arrays, byte arrays and dates
// become the matching values. Shared objects and cycles are kept through the
// reference tables on both sides.
//
// Each job has its file: reading values (AmfReader.cpp, its reader in
// AmfReader.hpp), the links that close cycles (CycleLinks.cpp), writing
// values (AmfWriter.cpp) and the remoting envelope (AmfEnvelope.cpp).
namespace platform::amf {

using Bytes = std::vector<uint8_t>;

namespace detail {
// Where a link that closes a cycle sits: an array element, a member of a
// plain object or a field of a record.
struct CycleLink {
    base::Value holder;
    const void* target = nullptr;
    size_t index = 0;
    std::string key;
    const void* field = nullptr;  // the record's field (reflect::FieldDesc)
    enum class At { Index, Key, Field } at = At::Index;
};
}  // namespace detail

// The links of a decoded value that close a cycle: each one a reference to
// a container that was still being read when the reference came. Every
// cycle in the value passes through one of them, so cutting them (each set
// to null) lets the value go once nothing else holds it; all else stays as
// read. Whoever owns a decoded reply cuts them when it is done with it.
class CycleLinks {
public:
    CycleLinks();
    ~CycleLinks();
    CycleLinks(CycleLinks&&) noexcept;
    CycleLinks& operator=(CycleLinks&&) noexcept;
    CycleLinks(const CycleLinks&) = delete;
    CycleLinks& operator=(const CycleLinks&) = delete;

    bool empty() const { return links_.empty(); }
    size_t size() const { return links_.size(); }
    // Sets every closing link that still holds its container to null and
    // forgets them; a second call does nothing.
    void cut();

    void add(detail::CycleLink link);

private:
    std::vector<detail::CycleLink> links_;
};

template <class T>
struct [[nodiscard]] Decoded {
    T value{};
    std::string error;  // empty on success
    CycleLinks cycles;  // empty when the value holds no cycle
    bool ok() const { return error.empty(); }
};

// Deepest nesting of containers the decoder accepts.
inline constexpr int kMaxDepth = 256;

// One AMF3 value, with reference tables of its own.
Bytes encodeAmf3(const base::Value& v);
Decoded<base::Value> decodeAmf3(std::span<const uint8_t> bytes);
// One AMF0 value (0x11 switches to AMF3).
Decoded<base::Value> decodeAmf0(std::span<const uint8_t> bytes);

// Writes AMF3 values one after the other into out, sharing one set of
// reference tables until reset().
class Amf3Writer {
public:
    // depth: the levels of nesting around the values (a call's arguments sit
    // in the envelope's array), counted against kMaxDepth as readers do.
    explicit Amf3Writer(Bytes& out, int depth = 0);
    ~Amf3Writer();
    Amf3Writer(const Amf3Writer&) = delete;
    Amf3Writer& operator=(const Amf3Writer&) = delete;

    void write(const base::Value& v);
    void reset();
    // False once something could not be written (too long, too deep); the
    // value was written as null in its place.
    bool ok() const;
    const std::string& error() const;

private:
    struct State;
    std::unique_ptr<State> s_;
};

// ---- the remoting envelope ----

struct Header {
    std::string name;
    bool mustUnderstand = false;
    base::Value value;
};

struct Message {
    std::string targetUri;
    std::string responseUri;
    base::Value body;
    // A call's body: a strict array whose elements are each AMF3 values.
    bool bodyIsArguments = false;
};

struct Packet {
    uint16_t version = 3;
    std::vector<Header> headers;
    std::vector<Message> messages;
};

// Every value in the envelope is written AMF3-switched (0x11). A value that
// cannot be written (too long, too deep) goes as null; error, when given,
// receives the first such failure and stays empty otherwise.
Bytes encodePacket(const Packet& packet, std::string* error = nullptr);
Decoded<Packet> decodePacket(std::span<const uint8_t> bytes);

// One call: version 3, no headers, one message to the command
// ("Service.method") with the response URI ("/1"), its body the arguments.
Bytes encodeRequest(std::string_view command, std::string_view responseUri, const std::vector<base::Value>& args,
                    std::string* error = nullptr);

// One reply to the response URI "/n": target "/n/onResult" or "/n/onStatus".
struct Reply {
    std::string targetUri;
    std::string responseUri;
    base::Value body;
    bool isResult() const;  // target ends in "/onResult"
    bool isStatus() const;  // target ends in "/onStatus"
};
Bytes encodeReply(std::string_view targetUri, const base::Value& body);
// The first message of a reply packet.
Decoded<Reply> decodeResponse(std::span<const uint8_t> bytes);

}  // namespace platform::amf
