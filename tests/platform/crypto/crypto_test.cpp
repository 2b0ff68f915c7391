/*
 * Checks password hashing from the raw key derivation up to the stored text, and the base64 codec
 * that text relies on. The stored string holds scheme, iteration count, salt and hash, split by
 * dollar signs, so checking a password needs only that string and the guess. The asynchronous
 * forms hand over their result through a callback, which runs only while the test turns the
 * ManualClock loop.
 */
#include <gtest/gtest.h>

#include "platform/crypto/PasswordHash.hpp"
#include "platform/testing/ManualClock.hpp"
#include "support/HexBytes.hpp"

using namespace platform;

using testsupport::toHex;

TEST(PasswordHash, Pbkdf2MatchesPublishedVectors) {
    // RFC 7914, section 11.
    std::vector<uint8_t> salt{'s', 'a', 'l', 't'};
    // Sixty-four bytes span two 32-byte SHA-256 blocks, so this vector also checks that blocks are
    // numbered and joined correctly.
    EXPECT_EQ(toHex(crypto::pbkdf2Sha256("passwd", salt, 1, 64), ""),
              "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
              "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    std::vector<uint8_t> salt2{'N', 'a', 'C', 'l'};
    EXPECT_EQ(toHex(crypto::pbkdf2Sha256("Password", salt2, 80000, 16), ""),
              "4ddcd8f60b98be21830cee5ef22701f9");
    // Zero iterations is refused with an empty result rather than a key.
    EXPECT_TRUE(crypto::pbkdf2Sha256("x", salt, 0, 16).empty());
}

TEST(PasswordHash, StoredTextCarriesParametersAndVerifies) {
    std::string a = crypto::hashPassword("secret");
    std::string b = crypto::hashPassword("secret");
    EXPECT_NE(a, b);  // fresh salt each time
    EXPECT_EQ(a.rfind("pbkdf2-sha256$600000$", 0), 0u);
    EXPECT_EQ(a.find("secret"), std::string::npos);
    // The scheme with its dollar sign takes 14 characters and the count with its own takes 7, so
    // the salt starts at index 21 and runs to the next dollar sign.
    auto saltText = a.substr(21, a.find('$', 21) - 21);
    EXPECT_EQ(crypto::base64Decode(saltText)->size(), 16u);
    EXPECT_TRUE(crypto::verifyPassword("secret", a));
    EXPECT_FALSE(crypto::verifyPassword("Secret", a));
    EXPECT_FALSE(crypto::verifyPassword("", a));

    std::string quick = crypto::hashPassword("pw", 1000);
    EXPECT_TRUE(crypto::verifyPassword("pw", quick));
    // Malformed text must answer false, not throw. The last entry loses one whole base64 group, so
    // what is left can still decode but the hash is too short.
    for (std::string bad : {std::string(""), std::string("pw"), std::string("md5$1$AAAA$AAAA"),
                            std::string("pbkdf2-sha256$0$AAAAAAAAAAAAAAAAAAAAAA==$AAAA"),
                            std::string("pbkdf2-sha256$99999999999$AAAA$AAAA"),
                            std::string("pbkdf2-sha256$1000$not base64$AAAA"),
                            std::string("pbkdf2-sha256$1000$AAAA$AAAA$extra"), quick + "$", quick.substr(0, quick.size() - 4)})
        EXPECT_FALSE(crypto::verifyPassword("pw", bad)) << bad;
}

TEST(PasswordHash, AsyncHashingAnswersOnTheLoop) {
    platform::testing::ManualClock clock;
    std::string stored;
    crypto::hashPasswordAsync("pw", [&](std::string s) { stored = std::move(s); }, 1000);
    EXPECT_TRUE(stored.empty());
    ASSERT_TRUE(clock.runUntil([&] { return !stored.empty(); }));
    EXPECT_TRUE(crypto::verifyPassword("pw", stored));

    // Checks share the hashing worker and answer in order, later.
    std::vector<std::pair<std::string, bool>> answers;
    auto answer = [&answers](std::string name) {
        return [&answers, name](bool match) { answers.emplace_back(name, match); };
    };
    for (std::string guess : {"pw", "Pw", ""}) crypto::verifyPasswordAsync(guess, stored, answer(guess));
    crypto::verifyPasswordAsync("pw", "md5$1$AAAA$AAAA", answer("junk"));
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(clock.runUntil([&] { return answers.size() == 4; }));
    std::vector<std::pair<std::string, bool>> expected{{"pw", true}, {"Pw", false}, {"", false}, {"junk", false}};
    EXPECT_EQ(answers, expected);
}

TEST(Base64, RoundTripsAndRefusesJunk) {
    for (std::vector<uint8_t> v : {std::vector<uint8_t>{}, {0}, {0, 1}, {0, 1, 2}, {255, 254, 253, 252}}) {
        auto t = crypto::base64Encode(v);
        EXPECT_EQ(*crypto::base64Decode(t), v);
    }
    // Three characters cannot fill a base64 group of four.
    EXPECT_FALSE(crypto::base64Decode("abc"));
    EXPECT_FALSE(crypto::base64Decode("ab!="));
}
