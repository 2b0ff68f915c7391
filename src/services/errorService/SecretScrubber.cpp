/*
 * Masks a text in two passes. The first replaces the secrets handed to the constructor wherever
 * they stand; the second walks that result from left to right and, at each word start, looks for a
 * client-version token or for a name such as "password" that is followed by a value. What matches
 * neither is copied through one character at a time. The secrets are filtered and sorted once, on
 * construction, and scrubbing works on a copy, so one scrubber can serve many texts.
 */
#include "services/errorService/SecretScrubber.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace services::errorService {

namespace {

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool isBase64(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/'; }
bool endsValue(char c) {
    return std::isspace(static_cast<unsigned char>(c)) || c == '&' || c == '"' || c == '\'' || c == ',' || c == ';';
}
// The word must be given in lower case, as only the text's side is lowered. A position past the
// end of the text would wrap the unsigned subtraction, so callers keep it inside.
bool startsWithNoCase(std::string_view text, size_t at, std::string_view word) {
    if (text.size() - at < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != word[i]) return false;
    return true;
}

// The names whose values are masked, longer spellings first.
constexpr std::array<std::string_view, 11> NAMES = {"session_id", "sessionid", "password", "session", "passwd",
                                                    "secret",     "token",     "pass",     "key",     "pwd", "sid"};

// "<name> [quote] [blanks] (= or :) [blanks] [quote]<value>": the value's
// place, or npos.
size_t valueAfterName(std::string_view text, size_t at, size_t nameLength) {
    size_t i = at + nameLength;
    if (i < text.size() && isWordChar(text[i])) return std::string_view::npos;  // "keyboard"
    while (i < text.size() && (text[i] == '"' || text[i] == '\'' || text[i] == ' ')) ++i;
    if (i >= text.size() || (text[i] != '=' && text[i] != ':')) return std::string_view::npos;
    ++i;
    while (i < text.size() && (text[i] == ' ' || text[i] == '"' || text[i] == '\'')) ++i;
    // May be the text's end or stand on a delimiter; the caller sees that as an empty value.
    return i;
}

}  // namespace

SecretScrubber::SecretScrubber(std::vector<std::string> secrets) {
    for (auto& s : secrets)
        if (s.size() >= 3) secrets_.push_back(std::move(s));  // shorter ones would mask ordinary words
    // Longer first, so a secret that holds another goes whole.
    std::sort(secrets_.begin(), secrets_.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
}

std::string SecretScrubber::scrub(const std::string& text) const {
    const std::string mask = MASK;
    // The search resumes behind each mask, so a secret that itself occurs in the mask cannot loop
    // forever.
    std::string in = text;
    for (const auto& secret : secrets_)
        for (size_t at = in.find(secret); at != std::string::npos; at = in.find(secret, at + mask.size()))
            in.replace(at, secret.size(), mask);

    std::string out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size();) {
        // A name counts only from its first letter: in "monkey=5" the "key" follows a word
        // character and stays unmasked.
        const bool wordStart = i == 0 || !isWordChar(in[i - 1]);
        if (wordStart) {
            // A client-version token: "sag" and a long Base64 text.
            if (in.compare(i, 3, "sag") == 0) {
                size_t j = i + 3;
                while (j < in.size() && isBase64(in[j])) ++j;
                // Shorter runs are ordinary words: "sagacious" has only 6 characters after "sag"
                // and falls through to the names.
                if (j - i - 3 >= 16) {
                    while (j < in.size() && in[j] == '=') ++j;
                    out += mask;
                    i = j;
                    continue;
                }
            }
            bool masked = false;
            for (auto name : NAMES) {
                if (!startsWithNoCase(in, i, name)) continue;
                const size_t value = valueAfterName(in, i, name.size());
                if (value == std::string_view::npos) continue;
                size_t end = value;
                while (end < in.size() && !endsValue(in[end])) ++end;
                // An empty value, as in "key=&", leaves the text as it is.
                if (end == value) continue;
                // The name and its separator stay readable. In "Token: abc&x" the value runs from
                // 7 to 10, giving "Token: ***", and the scan goes on at the "&".
                out.append(in, i, value - i);
                out += mask;
                i = end;
                masked = true;
                break;
            }
            if (masked) continue;
        }
        out += in[i++];
    }
    return out;
}

}  // namespace services::errorService
