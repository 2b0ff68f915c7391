#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::crypto {

// Salted one-way password hashes: PBKDF2 with HMAC-SHA256.
//
// The stored text carries its parameters, so that the work factor can rise
// later without breaking old rows:
//   "pbkdf2-sha256$<iterations>$<salt, Base64>$<hash, Base64>"
// with a 16-byte random salt and a 32-byte hash.
constexpr int PASSWORD_HASH_ITERATIONS = 600000;
constexpr size_t PASSWORD_SALT_BYTES = 16;
constexpr size_t PASSWORD_HASH_BYTES = 32;

// The raw function; empty on failure of the library.
std::vector<uint8_t> pbkdf2Sha256(std::string_view password, const std::vector<uint8_t>& salt, int iterations,
                                  size_t length);

// A new stored text for the password, with a fresh salt; empty on failure
// of the random source or the library.
std::string hashPassword(std::string_view password, int iterations = PASSWORD_HASH_ITERATIONS);

// Whether the password matches a stored text; false for a text that is not
// in the form above. The comparison takes the same time wherever the hashes
// differ.
bool verifyPassword(std::string_view password, std::string_view stored);

// hashPassword on a worker thread of its own: hashing takes a noticeable
// fraction of a second, which the loop must not wait for. Hashes finish in
// the order they were asked for; done runs on the loop thread, later,
// never inside the call.
void hashPasswordAsync(std::string password, std::function<void(std::string stored)> done,
                       int iterations = PASSWORD_HASH_ITERATIONS);

// verifyPassword on the same worker as hashPasswordAsync, in order with the
// hashes; done runs on the loop thread, later, never inside the call.
void verifyPasswordAsync(std::string password, std::string stored, std::function<void(bool match)> done);

// Base64 (standard alphabet, padded).
std::string base64Encode(const std::vector<uint8_t>& bytes);
std::optional<std::vector<uint8_t>> base64Decode(std::string_view text);

}  // namespace platform::crypto
