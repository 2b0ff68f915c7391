#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace services::transportHTTPService::encrypt {

// The request cipher of the HTTP RPC channel: XTEA (32 cycles) under a
// 128-bit key written as 32 hexadecimal digits. A request text becomes the
// token in clear followed by the ciphertext in lower-case hexadecimal; a
// reply in the same hexadecimal form deciphers to a text of 8-bit
// characters.
//
// Texts are taken as 16-bit units, four to a big-endian word, padded with
// zero to whole 8-byte blocks. A unit above 255 does not fit its byte (its
// high bits spill into the byte before it), so such a text cannot travel
// enciphered intact: callers check encipherable() first.
//
// The key and token are secrets: nothing here traces them.
class EncryptionHandler {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.transportHTTPService.encrypt::EncryptionHandler";
    static constexpr int ROUNDS = 32;
    static constexpr uint32_t DELTA = 0x9E3779B9u;

    // The pair a cipher takes when it is made without one. These are
    // settings: their built-in defaults can be replaced at start-up.
    static std::string DEBUG_KEY();
    static std::string DEBUG_TOKEN();
    static void setDebugKeyTokenPair(std::string key, std::string token);
    static void resetDebugKeyTokenPairForTests();

    EncryptionHandler();
    EncryptionHandler(std::string aKey, std::string aToken);

    // "" for "", else the token followed by 16 hexadecimal digits per
    // started block of 8 units.
    std::string encrypt(std::string_view requestString) const;
    // A text starting with "<" is given back as it is (a reply that was not
    // enciphered); "" gives "". Padding zeros stay at the end as U+0000.
    std::string decrypt(std::string_view responseString) const;
    void setKeyTokenPair(std::string key, std::string token);

    // The first 8 characters of enctext, then keytext from position 8 on
    // (24 characters).
    static std::string changeKey(std::string_view enctext, std::string_view keytext);

    // Whether every 16-bit unit of the text is at most 255.
    static bool encipherable(std::string_view text);

    const std::string& key() const { return key_; }
    const std::string& token() const { return token_; }

    // The raw block operations on (v0, v1) with the four key words.
    using KeyWords = std::array<uint32_t, 4>;
    static void encipherBlock(uint32_t& v0, uint32_t& v1, const KeyWords& k);
    static void decipherBlock(uint32_t& v0, uint32_t& v1, const KeyWords& k);
    // The key words of a key text: hexadecimal pairs after an optional
    // "0x", the first 16 bytes big-endian; a pair that is not hexadecimal
    // and a missing pair count as 0.
    static KeyWords keyWords(std::string_view keyText);

private:
    std::string key_;
    std::string token_;
    KeyWords words_{};
};

}  // namespace services::transportHTTPService::encrypt
