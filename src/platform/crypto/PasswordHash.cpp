/*
 * Derives salted password hashes with OpenSSL, packs them into one '$'-separated text and checks
 * passwords against such texts. Making a hash draws a random salt, runs the key derivation and
 * encodes both parts; checking splits the text, decodes the parts, derives again with the stored
 * salt and iteration count, and compares. The asynchronous versions run the same two functions on
 * one worker queue and post the result to the event loop, so a callback arrives only once the loop
 * runs its posted tasks.
 */
#include "platform/crypto/PasswordHash.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <memory>

#include "platform/loop/EventLoop.hpp"
#include "platform/thread/WorkQueue.hpp"

namespace platform::crypto {
namespace {

constexpr std::string_view SCHEME = "pbkdf2-sha256";
// Refuses stored texts that would make a check run for minutes.
constexpr int MAX_ITERATIONS = 50000000;

// Hashing has a worker of its own, so that it never holds up file jobs.
thread::WorkQueue& hashQueue() {
    loop::EventLoop::instance();  // made first, so that it outlives the queue
    static thread::WorkQueue queue;
    return queue;
}

}  // namespace

std::vector<uint8_t> pbkdf2Sha256(std::string_view password, const std::vector<uint8_t>& salt, int iterations,
                                  size_t length) {
    // An empty result stands for refused arguments as well as for a library failure, so callers
    // test for emptiness before they use the bytes.
    if (iterations < 1 || length == 0) return {};
    std::vector<uint8_t> out(length);
    int ok = PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                               static_cast<int>(salt.size()), iterations, EVP_sha256(), static_cast<int>(length),
                               out.data());
    if (ok != 1) return {};
    return out;
}

std::string base64Encode(const std::vector<uint8_t>& bytes) {
    // Each started group of 3 bytes becomes 4 characters: a 16-byte salt gives 4 * ((16 + 2) / 3)
    // = 24. EVP_EncodeBlock also writes a closing NUL, which lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(n < 0 ? 0 : static_cast<size_t>(n));
    return out;
}

std::optional<std::vector<uint8_t>> base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // EVP_DecodeBlock tolerates white space around the text. Refusing it here keeps the length
    // test above true for what is really decoded.
    for (char c : text) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                  c == '/' || c == '=';
        if (!ok) return std::nullopt;
    }
    std::vector<uint8_t> out(3 * (text.size() / 4));
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                            static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // The decoder counts padding as zero bytes, which are cut off here: 24 characters ending in
    // "==" decode to 18 bytes, and 18 - 2 leaves the 16 of the salt.
    size_t pad = 0;
    if (!text.empty() && text.back() == '=') ++pad;
    if (text.size() > 1 && text[text.size() - 2] == '=') ++pad;
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

std::string hashPassword(std::string_view password, int iterations) {
    std::vector<uint8_t> salt(PASSWORD_SALT_BYTES);
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) return {};
    auto hash = pbkdf2Sha256(password, salt, iterations, PASSWORD_HASH_BYTES);
    if (hash.empty()) return {};
    std::string out = std::string(SCHEME) + "$" + std::to_string(iterations) + "$" + base64Encode(salt) + "$" +
                      base64Encode(hash);
    OPENSSL_cleanse(hash.data(), hash.size());
    return out;
}

bool verifyPassword(std::string_view password, std::string_view stored) {
    // Cuts the next field off the front of rest. With no '$' left it takes everything and leaves
    // rest empty, so missing fields come out empty and fail the checks below.
    auto next = [&](std::string_view& rest) {
        size_t cut = rest.find('$');
        std::string_view part = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
        return part;
    };
    std::string_view rest = stored;
    if (next(rest) != SCHEME) return false;
    std::string_view iterText = next(rest);
    std::string_view saltText = next(rest);
    std::string_view hashText = rest;
    if (hashText.find('$') != std::string_view::npos) return false;
    int iterations = 0;
    auto [end, ec] = std::from_chars(iterText.data(), iterText.data() + iterText.size(), iterations);
    // from_chars stops at the first character that is no digit, so the end must be reached as
    // well: "600000x" parses as 600000 but is refused. The upper bound is tested before any
    // hashing starts.
    if (ec != std::errc() || end != iterText.data() + iterText.size() || iterations < 1 ||
        iterations > MAX_ITERATIONS)
        return false;
    auto salt = base64Decode(saltText);
    auto expected = base64Decode(hashText);
    if (!salt || salt->size() < PASSWORD_SALT_BYTES || !expected || expected->size() != PASSWORD_HASH_BYTES)
        return false;
    auto actual = pbkdf2Sha256(password, *salt, iterations, expected->size());
    // A failed derivation gives an empty vector; this test catches it before CRYPTO_memcmp reads
    // the full length from both.
    if (actual.size() != expected->size()) return false;
    bool same = CRYPTO_memcmp(actual.data(), expected->data(), actual.size()) == 0;
    OPENSSL_cleanse(actual.data(), actual.size());
    return same;
}

namespace {

// Runs work(password) on the hashing worker, wipes the password copy there
// and hands the result to done on the loop.
template <typename Result>
void onHashQueue(std::string password, std::function<Result(const std::string&)> work,
                 std::function<void(Result)> done) {
    // Held by pointer so that copies of the job share one buffer, and the wipe after the work
    // reaches it.
    auto secret = std::make_shared<std::string>(std::move(password));
    hashQueue().push([secret, work = std::move(work), done = std::move(done)] {
        auto result = std::make_shared<Result>(work(*secret));
        OPENSSL_cleanse(secret->data(), secret->size());
        // The shared worker may outlive the library's own clean-up at exit:
        // its per-thread state is released now rather than left behind.
        OPENSSL_thread_stop();
        loop::EventLoop::instance().post([done, result] { done(*result); });
    });
}

}  // namespace

void hashPasswordAsync(std::string password, std::function<void(std::string)> done, int iterations) {
    onHashQueue<std::string>(
        std::move(password), [iterations](const std::string& secret) { return hashPassword(secret, iterations); },
        std::move(done));
}

void verifyPasswordAsync(std::string password, std::string stored, std::function<void(bool)> done) {
    onHashQueue<bool>(
        std::move(password),
        [stored = std::move(stored)](const std::string& secret) { return verifyPassword(secret, stored); },
        std::move(done));
}

}  // namespace platform::crypto
