/*
 * Wraps AMF packets in HTTP messages, dumps them as hex text and has text2pcap and tshark turn the
 * dump into JSON, which is then flattened into one token list per packet. A SAX builder makes an
 * ordered tree of the JSON, the AMF layers are picked out of it, and a depth-first walk writes a
 * value's token ahead of those of its contents. Token lists are matched to frames by position
 * alone, so there must be as many layers as frames. The work files live in a temporary folder made
 * for the one call.
 */
#include "support/AmfDissector.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/fs/FileSystem.hpp"
#include "support/TempDir.hpp"

namespace testsupport {

namespace {

// A JSON tree that keeps member order and repeated keys (tshark repeats keys).
struct Member;
// Members sit in a vector, not a map, so repeated keys survive and are walked in document order.
// Member is still incomplete here, which std::vector allows as long as the type is complete before
// the vector is used.
struct Node {
    enum Kind { Object, Array, Leaf } kind = Leaf;
    std::string text;
    std::vector<Member> members;  // objects, and arrays with empty keys
};
struct Member {
    std::string first;  // the key
    Node second;
};

// The stack holds the containers still open, innermost last. Its raw pointers stay valid because
// only the innermost container gains members: the vector that holds an open node cannot grow until
// that node is closed.
class OrderedBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    Node root;
    std::vector<Node*> stack;
    std::string pendingKey;

    // Makes the node for the value about to be read: the root when nothing is open, else a new
    // last member of the innermost container. Array elements get an empty key, whatever pendingKey
    // still holds.
    Node* place() {
        if (stack.empty()) return &root;
        Node* top = stack.back();
        top->members.push_back(Member{top->kind == Node::Object ? pendingKey : std::string(), Node{}});
        return &top->members.back().second;
    }
    bool leaf(std::string v) {
        place()->text = std::move(v);
        return true;
    }
    bool null() override { return leaf(""); }
    bool boolean(bool v) override { return leaf(v ? "true" : "false"); }
    bool number_integer(number_integer_t v) override { return leaf(std::to_string(v)); }
    bool number_unsigned(number_unsigned_t v) override { return leaf(std::to_string(v)); }
    // Keeps the number as the JSON spells it, so no digits change on the way through a double.
    bool number_float(number_float_t, const string_t& s) override { return leaf(s); }
    bool string(string_t& v) override { return leaf(v); }
    bool binary(binary_t&) override { return leaf(""); }
    bool start_object(std::size_t) override {
        Node* n = place();
        n->kind = Node::Object;
        stack.push_back(n);
        return true;
    }
    bool end_object() override {
        stack.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        Node* n = place();
        n->kind = Node::Array;
        stack.push_back(n);
        return true;
    }
    bool end_array() override {
        stack.pop_back();
        return true;
    }
    bool key(string_t& k) override {
        pendingKey = k;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
};

// Finds the first match only; repeats of a key are reached by walking the members, as flatten
// does.
const Node* member(const Node& n, const std::string& k) {
    for (const auto& [key, v] : n.members)
        if (key == k) return &v;
    return nullptr;
}
std::string leafOf(const Node& n, const std::string& k) {
    const Node* m = member(n, k);
    return m ? m->text : std::string();
}

// Writes at most one token for a node that carries a type marker. Type 0x04 with amf.integer 5
// gives "int:5"; a type without a branch gives "amf3:" and its code.
void valueToken(const Node& n, std::vector<std::string>& out) {
    if (const Node* t0 = member(n, "amf.amf0_type")) {
        const std::string& t = t0->text;
        // 0x11 is AMF0's switch to AMF3 and no value in itself, so it writes nothing; flatten
        // still goes on into the node.
        if (t == "0x11") return;
        if (t == "0x0a") out.push_back("strictarray:" + leafOf(n, "amf.arraylength"));
        else out.push_back("amf0:" + t);
        return;
    }
    const std::string t = leafOf(n, "amf.amf3_type");
    // Tested before the type, because a reference has a type marker too but none of the contents
    // that the branches below read.
    if (member(n, "amf.object_reference")) {
        out.push_back("objref:" + leafOf(n, "amf.object_reference"));
        return;
    }
    if (t == "0x00") out.push_back("undefined");
    else if (t == "0x01") out.push_back("null");
    else if (t == "0x02") out.push_back("false");
    else if (t == "0x03") out.push_back("true");
    else if (t == "0x04") out.push_back("int:" + leafOf(n, "amf.integer"));
    else if (t == "0x05") out.push_back("double:" + leafOf(n, "amf.number"));
    else if (t == "0x06") {
        if (member(n, "amf.string_reference")) out.push_back("strref:" + leafOf(n, "amf.string_reference"));
        else out.push_back("str:" + leafOf(n, "amf.string"));
    } else if (t == "0x08") out.push_back("date:" + leafOf(n, "amf.date"));
    else if (t == "0x09") out.push_back("array:" + leafOf(n, "amf.arraydenselength"));
    else if (t == "0x0a") {
        if (member(n, "amf.trait_reference")) out.push_back("traitref:" + leafOf(n, "amf.trait_reference"));
        else out.push_back("object");
    } else if (t == "0x0c") out.push_back("bytes:" + leafOf(n, "amf.bytearray"));
    else out.push_back("amf3:" + t);
}

// valueNode says that n has already been through valueToken, which wrote a string reference as
// "strref". Without the flag the same reference would be written a second time as "nameref".
void flatten(const Node& n, std::vector<std::string>& out, bool valueNode = false) {
    for (const auto& [key, child] : n.members) {
        if (child.kind == Node::Leaf) {
            // a member or class name given by reference
            if (key == "amf.string_reference" && !valueNode) out.push_back("nameref:" + child.text);
            if (key == "amf.version") out.push_back("version:" + child.text);
            else if (key == "amf.message.target_uri") out.push_back("target:" + child.text);
            else if (key == "amf.message.response_uri") out.push_back("response:" + child.text);
            else if (key == "amf.classname") out.push_back("class:" + child.text);
            else if (key == "amf.membername") out.push_back("name:" + child.text);
            continue;
        }
        bool isValue = member(child, "amf.amf3_type") || member(child, "amf.amf0_type");
        if (isValue) valueToken(child, out);
        flatten(child, out, isValue);
    }
}

void findAmfLayers(const Node& n, std::vector<const Node*>& layers) {
    for (const auto& [key, child] : n.members) {
        // A layer that is found is not searched further, so it counts once.
        if (key == "amf" && child.kind == Node::Object) layers.push_back(&child);
        else if (child.kind != Node::Leaf) findAmfLayers(child, layers);
    }
}

bool run(const std::string& cmd) { return std::system(cmd.c_str()) == 0; }

}  // namespace

bool amfDissectorAvailable() {
    return run("command -v tshark >/dev/null 2>&1 && command -v text2pcap >/dev/null 2>&1");
}

bool dissectAmf(const std::vector<AmfFrame>& frames, std::vector<std::vector<std::string>>& tokens,
                std::string& error) {
    TempDir dir;
    std::string hex = dir.str() + "/frames.txt", pcap = dir.str() + "/frames.pcap", json = dir.str() + "/frames.json";
    {
        // The stream closes at the end of this block, so the whole dump is on disk before
        // text2pcap opens it.
        std::ofstream f(hex);
        for (const AmfFrame& fr : frames) {
            std::string http;
            if (fr.request)
                http = "POST /gateway/?v=1 HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-amf\r\n";
            else
                http = "HTTP/1.1 200 OK\r\nContent-Type: application/x-amf\r\n";
            http += "Content-Length: " + std::to_string(fr.packet.size()) + "\r\n\r\n";
            http.append(fr.packet.begin(), fr.packet.end());
            for (size_t i = 0; i < http.size(); i += 16) {
                char line[32];
                std::snprintf(line, sizeof line, "%06zx", i);
                f << line;
                for (size_t j = i; j < i + 16 && j < http.size(); ++j) {
                    // Without the cast a byte such as 0x80 could be sign-extended and print as
                    // ffffff80.
                    std::snprintf(line, sizeof line, " %02x", static_cast<unsigned char>(http[j]));
                    f << line;
                }
                f << '\n';
            }
            f << '\n';
        }
    }
    // -T adds dummy headers with TCP ports 40000 and 80, so the dump need hold only the HTTP text.
    if (!run("text2pcap -q -T 40000,80 '" + hex + "' '" + pcap + "' >/dev/null 2>&1")) {
        error = "text2pcap failed";
        return false;
    }
    if (!run("tshark -r '" + pcap + "' -T json -O amf > '" + json + "' 2>/dev/null")) {
        error = "tshark failed";
        return false;
    }
    auto text = platform::fs::readFile(json);
    OrderedBuilder b;
    if (!text || !nlohmann::json::sax_parse(text->begin(), text->end(), &b)) {
        error = "tshark output is not JSON";
        return false;
    }
    std::vector<const Node*> layers;
    findAmfLayers(b.root, layers);
    if (layers.size() != frames.size()) {
        error = "tshark found " + std::to_string(layers.size()) + " AMF packets in " + std::to_string(frames.size()) +
                " frames";
        return false;
    }
    // Cleared only once every check has passed; after a failure the caller's tokens are as they
    // were.
    tokens.clear();
    for (const Node* l : layers) {
        tokens.emplace_back();
        flatten(*l, tokens.back());
    }
    return true;
}

bool amfTokenEquals(const std::string& got, const std::string& want) {
    // Compared as numbers because the two sides may spell one value differently: "double:0.5"
    // equals "double:5e-1". The 7 skips the prefix.
    if (got.rfind("double:", 0) == 0 && want.rfind("double:", 0) == 0) {
        double a = std::strtod(got.c_str() + 7, nullptr), b = std::strtod(want.c_str() + 7, nullptr);
        return (std::isnan(a) && std::isnan(b)) || a == b;
    }
    return got == want;
}

}  // namespace testsupport
