#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace gameBase::communication {

// The stand-alone log-in's client-version token: "sag" + Base64(IV ‖
// AES-256-CBC("1.0|<id>|<version>")). The key is a deployment value read at
// run time from a key file (64 hexadecimal digits) that only its owner may
// read; it is never traced.
class ClientVersionToken {
public:
    static constexpr const char* PREFIX = "sag";
    using Key = std::array<uint8_t, 32>;

    // The key file: TUMLET_CLIENT_TOKEN_KEY_FILE when the build sets one,
    // else $XDG_CONFIG_HOME/tumlets-lab/client-token.key (~/.config/…).
    static std::string keyFilePath();
    // Null (and one trace saying why, never the key) when missing, readable
    // by others or not 64 hexadecimal digits.
    static std::optional<Key> readKey(const std::string& path);
    // The token, "" when the key is missing.
    static std::string make(const std::string& plainText);
    static std::string make(const std::string& plainText, const Key& key);
    // Deciphers a token (tests and tools); null when it is not one.
    static std::optional<std::string> open(const std::string& token, const Key& key);
    // Replaces the key file's place (tests).
    static void setKeyFilePathForTests(std::optional<std::string> path);
};

}  // namespace gameBase::communication
