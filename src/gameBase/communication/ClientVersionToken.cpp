#include "gameBase/communication/ClientVersionToken.hpp"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/base/Trace.hpp"

#ifndef TUMLET_CLIENT_TOKEN_KEY_FILE
#define TUMLET_CLIENT_TOKEN_KEY_FILE ""
#endif

namespace gameBase::communication {

namespace {
std::optional<std::string>& overridePath() {
    static std::optional<std::string> path;
    return path;
}

void say(const std::string& why) { platform::base::trace("[ClientVersionToken] " + why); }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct CipherCtx {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~CipherCtx() { EVP_CIPHER_CTX_free(ctx); }
};
}  // namespace

void ClientVersionToken::setKeyFilePathForTests(std::optional<std::string> path) { overridePath() = std::move(path); }

std::string ClientVersionToken::keyFilePath() {
    if (overridePath()) return *overridePath();
    std::string built = TUMLET_CLIENT_TOKEN_KEY_FILE;
    if (!built.empty()) return built;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (xdg && *xdg) base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home) base = std::string(home) + "/.config";
    else return "";
    return base + "/tumlets-lab/client-token.key";
}

std::optional<ClientVersionToken::Key> ClientVersionToken::readKey(const std::string& path) {
    if (path.empty()) {
        say("no client-version key: no key file location");
        return std::nullopt;
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        say("no client-version key: no key file at " + path);
        return std::nullopt;
    }
    if (st.st_mode & (S_IRWXG | S_IRWXO)) {
        say("no client-version key: the key file " + path + " may be read or written by others");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    Key key{};
    bool ok = text.size() == 64;
    for (size_t i = 0; ok && i < 32; ++i) {
        int hi = hexDigit(text[2 * i]), lo = hexDigit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) ok = false;
        else key[i] = uint8_t(hi * 16 + lo);
    }
    for (auto& c : text) c = '\0';
    if (!ok) {
        say("no client-version key: the key file " + path + " does not hold 64 hexadecimal digits");
        return std::nullopt;
    }
    return key;
}

std::string ClientVersionToken::make(const std::string& plainText) {
    auto key = readKey(keyFilePath());
    if (!key) return "";
    std::string token = make(plainText, *key);
    key->fill(0);
    return token;
}

std::string ClientVersionToken::make(const std::string& plainText, const Key& key) {
    std::vector<uint8_t> out(16 + plainText.size() + 16);
    if (RAND_bytes(out.data(), 16) != 1) return "";
    CipherCtx c;
    int n1 = 0, n2 = 0;
    if (!c.ctx || EVP_EncryptInit_ex(c.ctx, EVP_aes_256_cbc(), nullptr, key.data(), out.data()) != 1 ||
        EVP_EncryptUpdate(c.ctx, out.data() + 16, &n1, reinterpret_cast<const uint8_t*>(plainText.data()),
                          int(plainText.size())) != 1 ||
        EVP_EncryptFinal_ex(c.ctx, out.data() + 16 + n1, &n2) != 1)
        return "";
    out.resize(16 + size_t(n1) + size_t(n2));
    std::string b64(4 * ((out.size() + 2) / 3) + 1, '\0');
    int len = EVP_EncodeBlock(reinterpret_cast<uint8_t*>(b64.data()), out.data(), int(out.size()));
    b64.resize(size_t(len));
    return PREFIX + b64;
}

std::optional<std::string> ClientVersionToken::open(const std::string& token, const Key& key) {
    if (token.rfind(PREFIX, 0) != 0) return std::nullopt;
    std::string b64 = token.substr(3);
    if (b64.empty() || b64.size() % 4) return std::nullopt;
    std::vector<uint8_t> bytes(b64.size() / 4 * 3);
    int len = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const uint8_t*>(b64.data()), int(b64.size()));
    if (len < 0) return std::nullopt;
    size_t pad = (b64.end()[-1] == '=') + (b64.end()[-2] == '=');
    bytes.resize(size_t(len) - pad);
    if (bytes.size() < 32 || (bytes.size() - 16) % 16) return std::nullopt;
    std::string plain(bytes.size(), '\0');
    CipherCtx c;
    int n1 = 0, n2 = 0;
    if (!c.ctx || EVP_DecryptInit_ex(c.ctx, EVP_aes_256_cbc(), nullptr, key.data(), bytes.data()) != 1 ||
        EVP_DecryptUpdate(c.ctx, reinterpret_cast<uint8_t*>(plain.data()), &n1, bytes.data() + 16,
                          int(bytes.size() - 16)) != 1 ||
        EVP_DecryptFinal_ex(c.ctx, reinterpret_cast<uint8_t*>(plain.data()) + n1, &n2) != 1)
        return std::nullopt;
    plain.resize(size_t(n1) + size_t(n2));
    return plain;
}

}  // namespace gameBase::communication
