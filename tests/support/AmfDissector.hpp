#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Decodes AMF packets with an independent decoder, Wireshark's AMF
// dissector (tshark), so that tests can check what our encoder writes and
// what our golden vectors say against someone else's reading of the format.
namespace testsupport {

struct AmfFrame {
    std::vector<uint8_t> packet;  // one AMF packet
    bool request = false;         // wrapped in an HTTP POST, else in an HTTP 200 reply
};

// True when tshark and text2pcap are on the path.
bool amfDissectorAvailable();

// One capture holding every frame, one tshark run. For each frame, the
// dissector's tree flattened into tokens in wire order:
//   version:3 target:Svc.m response:/1 strictarray:2 undefined null true false
//   int:<29-bit value> double:<text> str:<text> strref:<n> date:<text>
//   array:<dense length> object class:<alias> name:<member> traitref:<n>
//   objref:<n> bytes:<hex:hex> nameref:<n> (a member or class name by reference)
// Returns false and sets error when the tools fail.
bool dissectAmf(const std::vector<AmfFrame>& frames, std::vector<std::vector<std::string>>& tokens,
                std::string& error);

// One dissector token against an expected one: equal texts, or two
// "double:" tokens of the same number (NaN equals NaN).
bool amfTokenEquals(const std::string& got, const std::string& want);

}  // namespace testsupport
