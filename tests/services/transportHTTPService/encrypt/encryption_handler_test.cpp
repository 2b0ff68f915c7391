/*
 * Pins down the text format that EncryptionHandler writes and reads. encrypt() packs a text of
 * 8-bit characters into 8-byte blocks, enciphers them with XTEA and gives lower-case hexadecimal
 * digits with the token in front; decrypt() takes the digits without the token, so the tests cut
 * it off first. Zeros that fill the last block come back as characters of the text. The default
 * key and token are static and shared by handlers built without arguments, so a test that changes
 * them has to reset them.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/base/Text.hpp"
#include "services/transportHTTPService/encrypt/EncryptionHandler.hpp"

using services::transportHTTPService::encrypt::EncryptionHandler;
namespace text = platform::base::text;

namespace {
// A key is 32 hexadecimal digits, the 128 bits that XTEA takes.
const std::string KEY = "000102030405060708090a0b0c0d0e0f";
const std::string ZERO_KEY = "00000000000000000000000000000000";

// A text of 8-bit characters (codes 0..255), stored as UTF-8.
std::string latin1(const std::u16string& units) { return text::toUtf8(units); }
}  // namespace

TEST(EncryptionHandler, MatchesPublishedXteaVectorsWithTheTokenInFront) {
    struct Case {
        std::string key, plain, hex;
    } cases[] = {
        {KEY, "ABCDEFGH", "497df3d072612cb5"},
        {KEY, "AAAAAAAA", "e78f2d13744341d8"},
        {ZERO_KEY, "ABCDEFGH", "a0390589f8b8efa5"},
        {ZERO_KEY, "AAAAAAAA", "ed23375a821a8c2d"},
        {"0x" + KEY, "ABCDEFGH", "497df3d072612cb5"},        // leading 0x skipped
        {KEY + "ffffffff", "ABCDEFGH", "497df3d072612cb5"},  // only 32 digits count
    };
    for (const auto& c : cases) {
        EncryptionHandler h(c.key, "tok-1");
        EXPECT_EQ(h.encrypt(c.plain), "tok-1" + c.hex) << c.key << " " << c.plain;
        EXPECT_EQ(h.decrypt(c.hex), c.plain) << c.key;
        EXPECT_EQ(h.decrypt("0x" + c.hex), c.plain);
    }
    // Raw block check against the same vector.
    uint32_t v0 = 0x41424344, v1 = 0x45464748;
    // The characters fill the words with the first one highest: "ABCD" is 41 42 43 44 and makes
    // v0, "EFGH" makes v1. The block is enciphered in place, and the two words written one after
    // the other are the digits of the first row above.
    EncryptionHandler::encipherBlock(v0, v1, EncryptionHandler::keyWords(KEY));
    EXPECT_EQ(v0, 0x497df3d0u);
    EXPECT_EQ(v1, 0x72612cb5u);
}

TEST(EncryptionHandler, DeciphersToEightBitCharacters) {
    // Under the zero key 70e1225d6e4e7655 enciphers to 4141414141414141,
    // under 000102...0f 5a5b6e278948d77f does.
    EncryptionHandler zero(ZERO_KEY, "");
    // Characters above 127 take two bytes in UTF-8, so the expected text has to go through
    // latin1(); the raw bytes would not compare equal.
    EXPECT_EQ(zero.decrypt("4141414141414141"), latin1(u"\x70\xe1\x22\x5d\x6e\x4e\x76\x55"));
    EncryptionHandler h(KEY, "");
    EXPECT_EQ(h.decrypt("4141414141414141"), latin1(u"\x5a\x5b\x6e\x27\x89\x48\xd7\x7f"));
    // These eight characters are ten bytes in UTF-8, yet they fill a single block of 16 digits:
    // the text is reduced to one byte per character before it is packed.
    EXPECT_EQ(h.encrypt(latin1(u"\x5a\x5b\x6e\x27\x89\x48\xd7\x7f")), "4141414141414141");
}

TEST(EncryptionHandler, PadsToWholeBlocksWithZeros) {
    EncryptionHandler h(KEY, "T");
    EXPECT_EQ(h.encrypt(""), "");  // no token either
    // Runs through three blocks with every possible filling, from seven zeros down to none.
    for (size_t n = 1; n <= 24; ++n) {
        std::string plain(n, 'x');
        std::string out = h.encrypt(plain);
        ASSERT_EQ(out.substr(0, 1), "T");
        std::string hex = out.substr(1);
        // (n + 7) / 8 rounds up to whole blocks of 16 digits: n = 8 gives 16 digits and n = 9
        // gives 32. A text that fills its blocks exactly gets no extra one.
        EXPECT_EQ(hex.size(), 16 * ((n + 7) / 8)) << n;
        EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos);
        size_t padded = (n + 7) / 8 * 8;
        // For n = 5 the result is five x and three NUL characters. A caller who wants the bare
        // text must cut them off.
        EXPECT_EQ(h.decrypt(hex), plain + std::string(padded - n, '\0')) << n;
    }
}

TEST(EncryptionHandler, RoundTripsEightBitTextsUpTo255Units) {
    // A fixed seed gives the same texts in each run, so a failure can be repeated.
    std::mt19937 rng(7);
    EncryptionHandler h("0123456789abcdefFEDCBA9876543210", "token");
    for (size_t n : {1u, 7u, 8u, 9u, 63u, 64u, 65u, 200u, 255u}) {
        std::u16string units;
        // Gives codes 1 to 255. Zero is left out because at the end of a text it could not be told
        // from the filling.
        for (size_t i = 0; i < n; ++i) units += static_cast<char16_t>(1 + rng() % 255);
        std::string plain = latin1(units);
        ASSERT_TRUE(EncryptionHandler::encipherable(plain));
        // Skips the five characters of "token".
        std::string hex = h.encrypt(plain).substr(5);
        std::string back = h.decrypt(hex);
        size_t padded = (n + 7) / 8 * 8;
        EXPECT_EQ(back, plain + std::string(padded - n, '\0')) << n;
        // Counts characters and not UTF-8 bytes, so n = 9 gives 16 whatever the random codes were.
        EXPECT_EQ(text::length16(back), padded);
    }
    // Another key does not give the text back.
    EncryptionHandler other(KEY, "token");
    EXPECT_NE(other.decrypt(h.encrypt("12,Init(5,12)").substr(5)).substr(0, 12), "12,Init(5,12)");
}

TEST(EncryptionHandler, PlainRepliesAndOddInput) {
    EncryptionHandler h(KEY, "T");
    EXPECT_EQ(h.decrypt("<a x=\"1\"/>"), "<a x=\"1\"/>");
    EXPECT_EQ(h.decrypt(""), "");
    // Garbage never crashes and gives whole blocks.
    for (std::string junk : {"z", "zz", "abc", "0x", "\xff\xfe", "é"})
        EXPECT_EQ(text::length16(h.decrypt(junk)) % 8, 0u) << junk;
    // A key with non-hexadecimal pairs counts them as 0.
    EXPECT_EQ(EncryptionHandler("zz0102030405060708090a0b0c0d0e0f", "").encrypt("ABCDEFGH"),
              EncryptionHandler("000102030405060708090a0b0c0d0e0f", "").encrypt("ABCDEFGH"));
}

TEST(EncryptionHandler, UnitsAbove255AreNotEncipherable) {
    // The code decides, not the length in UTF-8: U+00FF and U+0100 both take two bytes, but only
    // the first fits into 8 bits.
    EXPECT_TRUE(EncryptionHandler::encipherable("Init(5,12) \xc3\xbf"));  // U+00FF
    EXPECT_FALSE(EncryptionHandler::encipherable("caf\xc4\x80"));         // U+0100
    EXPECT_FALSE(EncryptionHandler::encipherable("\xe2\x82\xac"));        // U+20AC
    // What the wire would carry: the unit's high bits land in the byte
    // before it, so "a" U+0100 enciphers like "b" U+0000.
    EncryptionHandler h(KEY, "");
    // U+0100 has the low byte 00 and the high byte 01. The high byte is added to the 'a' before
    // it, 0x61 + 0x01 = 0x62, which is 'b'. The explicit length 2 keeps the NUL in the second
    // text.
    EXPECT_EQ(h.encrypt("a\xc4\x80"), h.encrypt(std::string("b\0", 2)));
}

TEST(EncryptionHandler, KeyTokenPairAndDefaults) {
    EncryptionHandler defaults;
    EXPECT_EQ(defaults.key(), EncryptionHandler::DEBUG_KEY());
    EXPECT_EQ(defaults.token(), EncryptionHandler::DEBUG_TOKEN());
    EXPECT_EQ(EncryptionHandler::DEBUG_KEY().size(), 32u);
    EXPECT_EQ(EncryptionHandler::DEBUG_TOKEN().size(), 32u);

    // Changes the static pair, which the handler built on the next line picks up.
    EncryptionHandler::setDebugKeyTokenPair(KEY, "deployed");
    EncryptionHandler configured;
    EXPECT_EQ(configured.encrypt("ABCDEFGH"), "deployed497df3d072612cb5");
    // Puts the defaults back for tests that run later in the same process.
    EncryptionHandler::resetDebugKeyTokenPairForTests();

    configured.setKeyTokenPair(ZERO_KEY, "t2");
    EXPECT_EQ(configured.encrypt("ABCDEFGH"), "t2a0390589f8b8efa5");
    // The first eight digits stay those of the first key and the other 24 come from the second.
    EXPECT_EQ(EncryptionHandler::changeKey("11111111aaaaaaaaaaaaaaaaaaaaaaaa", "00000000bbbbbbbbbbbbbbbbbbbbbbbb"),
              "11111111bbbbbbbbbbbbbbbbbbbbbbbb");
}
