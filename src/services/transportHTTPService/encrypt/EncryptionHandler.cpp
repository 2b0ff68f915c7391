/*
 * Enciphers request texts and deciphers replies block by block under key words derived from a
 * hexadecimal key. encrypt() packs 16-bit units into words, runs each pair through encipherBlock()
 * and writes the result as hexadecimal after the clear token; decrypt() goes the opposite way but
 * expects no token in front. Both read words_, not key_, so setKeyTokenPair() renews the two
 * together. The process-wide default pair is copied when a handler is made without arguments, so
 * replacing it later leaves existing handlers as they are.
 */
#include "services/transportHTTPService/encrypt/EncryptionHandler.hpp"

#include <vector>

#include "platform/base/Text.hpp"

namespace services::transportHTTPService::encrypt {

namespace {

// Deployment values; replaceable through setDebugKeyTokenPair.
constexpr const char* BUILT_IN_DEBUG_KEY = "6d2f1a9c4b8e07d35a1c9f2e8b4d7a60";
constexpr const char* BUILT_IN_DEBUG_TOKEN = "0f3c9a7e2b5d8146c1e0a9b3d7f25e84";

struct DebugPair {
    std::string key = BUILT_IN_DEBUG_KEY;
    std::string token = BUILT_IN_DEBUG_TOKEN;
};

DebugPair& debugPair() {
    static DebugPair pair;
    return pair;
}

// Hexadecimal pairs of a text after an optional "0x"; a pair with a
// non-hexadecimal character counts as 0, a lone last digit as its value.
std::vector<uint8_t> hexBytes(std::u16string_view s) {
    if (s.size() >= 2 && s[0] == u'0' && (s[1] == u'x' || s[1] == u'X')) s.remove_prefix(2);
    std::vector<uint8_t> out;
    out.reserve(s.size() / 2 + 1);
    // Two characters per step: "1f2" gives 0x1F, then 0x02 for the lone digit.
    for (size_t i = 0; i < s.size(); i += 2) {
        int hi = platform::base::text::hexDigitValue(s[i]);
        if (i + 1 >= s.size()) {
            out.push_back(hi < 0 ? 0 : static_cast<uint8_t>(hi));
            break;
        }
        int lo = platform::base::text::hexDigitValue(s[i + 1]);
        out.push_back(hi < 0 || lo < 0 ? 0 : static_cast<uint8_t>(hi * 16 + lo));
    }
    return out;
}

// Writes the highest digit first and keeps leading zeros, so 0x1F becomes "0000001f"; hexBytes()
// needs this fixed width to find the byte borders again.
void appendHexWord(std::string& out, uint32_t w) {
    static const char* digits = "0123456789abcdef";
    for (int shift = 28; shift >= 0; shift -= 4) out += digits[(w >> shift) & 0xF];
}

}  // namespace

std::string EncryptionHandler::DEBUG_KEY() { return debugPair().key; }
std::string EncryptionHandler::DEBUG_TOKEN() { return debugPair().token; }

void EncryptionHandler::setDebugKeyTokenPair(std::string key, std::string token) {
    debugPair().key = std::move(key);
    debugPair().token = std::move(token);
}

void EncryptionHandler::resetDebugKeyTokenPairForTests() { debugPair() = DebugPair{}; }

EncryptionHandler::EncryptionHandler() : EncryptionHandler(DEBUG_KEY(), DEBUG_TOKEN()) {}

EncryptionHandler::EncryptionHandler(std::string aKey, std::string aToken) {
    setKeyTokenPair(std::move(aKey), std::move(aToken));
}

void EncryptionHandler::setKeyTokenPair(std::string key, std::string token) {
    key_ = std::move(key);
    token_ = std::move(token);
    // Read from key_, because key has been moved from by now.
    words_ = keyWords(key_);
}

EncryptionHandler::KeyWords EncryptionHandler::keyWords(std::string_view keyText) {
    std::vector<uint8_t> bytes = hexBytes(platform::base::text::toUtf16(keyText));
    // Cuts a longer key and fills up a shorter one: "01020304" gives 0x01020304 as the first word
    // and 0 for the other three.
    bytes.resize(16, 0);
    KeyWords k{};
    for (size_t i = 0; i < 4; ++i)
        k[i] = (uint32_t(bytes[i * 4]) << 24) | (uint32_t(bytes[i * 4 + 1]) << 16) | (uint32_t(bytes[i * 4 + 2]) << 8) |
               uint32_t(bytes[i * 4 + 3]);
    return k;
}

// Each step changes one half using only the other half, the sum and the key, so decipherBlock()
// can undo the steps in reverse order. The sum is raised between the two halves, and the inverse
// must lower it at the same place.
void EncryptionHandler::encipherBlock(uint32_t& v0, uint32_t& v1, const KeyWords& k) {
    uint32_t sum = 0;
    for (int i = 0; i < ROUNDS; ++i) {
        v0 += (((v1 << 4) ^ (v1 >> 5)) + v1) ^ (sum + k[sum & 3]);
        sum += DELTA;
        v1 += (((v0 << 4) ^ (v0 >> 5)) + v0) ^ (sum + k[(sum >> 11) & 3]);
    }
}

void EncryptionHandler::decipherBlock(uint32_t& v0, uint32_t& v1, const KeyWords& k) {
    // Starts at the sum enciphering ends with: 32 times DELTA modulo 2^32 is 0xC6EF3720.
    uint32_t sum = DELTA * static_cast<uint32_t>(ROUNDS);
    for (int i = 0; i < ROUNDS; ++i) {
        v1 -= (((v0 << 4) ^ (v0 >> 5)) + v0) ^ (sum + k[(sum >> 11) & 3]);
        sum -= DELTA;
        v0 -= (((v1 << 4) ^ (v1 >> 5)) + v1) ^ (sum + k[sum & 3]);
    }
}

bool EncryptionHandler::encipherable(std::string_view text) {
    for (char16_t u : platform::base::text::toUtf16(text))
        if (u > 255) return false;
    return true;
}

std::string EncryptionHandler::encrypt(std::string_view requestString) const {
    if (requestString.empty()) return {};
    std::u16string units = platform::base::text::toUtf16(requestString);
    // Rounded up to whole words here and to an even number of words below: 9 units take 3 words,
    // then 4, and so give 32 digits.
    std::vector<uint32_t> words((units.size() + 3) / 4, 0);
    for (size_t i = 0; i < units.size(); ++i) {
        // Unsigned arithmetic modulo 2^32: a unit above 255 adds its high
        // bits into the byte before it.
        words[i / 4] += uint32_t(units[i]) << (8 * (3 - i % 4));
    }
    if (words.size() % 2 != 0) words.push_back(0);
    std::string out = token_;
    out.reserve(token_.size() + words.size() * 8);
    for (size_t i = 0; i < words.size(); i += 2) {
        uint32_t v0 = words[i], v1 = words[i + 1];
        encipherBlock(v0, v1, words_);
        appendHexWord(out, v0);
        appendHexWord(out, v1);
    }
    return out;
}

std::string EncryptionHandler::decrypt(std::string_view responseString) const {
    if (!responseString.empty() && responseString.front() == '<') return std::string(responseString);
    if (responseString.empty()) return {};
    std::vector<uint8_t> bytes = hexBytes(platform::base::text::toUtf16(responseString));
    // Rounds up to whole blocks, so that word(i + 4) stays within the vector: 9 bytes become 16.
    bytes.resize((bytes.size() + 7) / 8 * 8, 0);
    std::u16string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); i += 8) {
        auto word = [&](size_t at) {
            return (uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) | (uint32_t(bytes[at + 2]) << 8) |
                   uint32_t(bytes[at + 3]);
        };
        uint32_t v0 = word(i), v1 = word(i + 4);
        decipherBlock(v0, v1, words_);
        for (uint32_t w : {v0, v1})
            for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char16_t>((w >> shift) & 0xFF);
    }
    // Bytes from 0x80 on are now the units U+0080 to U+00FF, which take two bytes each in UTF-8,
    // so the result can have more bytes than were deciphered.
    return platform::base::text::toUtf8(out);
}

// With a 32-character keytext the result has 32 characters again, 8 + 24. This only builds the
// text; setKeyTokenPair() puts a key to use.
std::string EncryptionHandler::changeKey(std::string_view enctext, std::string_view keytext) {
    return platform::base::text::substr16(enctext, 0, 8) + platform::base::text::substr16(keytext, 8, 32);
}

}  // namespace services::transportHTTPService::encrypt
