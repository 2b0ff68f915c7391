/*
 * Converts between UTF-8 and UTF-16 and does small text jobs on the stored bytes. UTF-8 is read
 * through decodeOne and written through appendUtf8, so the functions that count in 16-bit units
 * agree on what bad input becomes. substr16, unitAt and unescape first turn the whole text into
 * UTF-16; those that return text come back through toUtf8. The case, trim, split and replace
 * helpers work on bytes directly.
 */
#include "platform/base/Text.hpp"

#include <algorithm>

namespace platform::base::text {

namespace {
// cp must be no surrogate half and not above U+10FFFF, as nothing is tested here; toUtf8 sees to
// that. U+20AC, for example, takes the three-byte form E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Decodes one code point at i; advances i. Invalid input gives U+FFFD.
char32_t decodeOne(std::string_view s, size_t& i) {
    // i must be below s.size(). Each path moves i on by at least one, which is what ends the
    // callers' loops.
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    int len = 0;
    char32_t cp = 0;
    if ((c & 0xE0) == 0xC0) {
        len = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4;
        cp = c & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // From here on a failure uses up the first byte only, so the bytes after it are read afresh:
    // E2 82 41 gives U+FFFD twice, then "A".
    if (i + static_cast<size_t>(len) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k < len; ++k) {
        unsigned char d = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((d & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (d & 0x3F);
    }
    // Indexed by len, this refuses code points written longer than needed, such as C0 80 for
    // U+0000. Surrogate halves have no valid UTF-8 form either.
    static const char32_t minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += static_cast<size_t>(len);
    return cp;
}
}  // namespace

std::u16string toUtf16(std::string_view s) {
    std::u16string out;
    // Enough for the whole result: one to three bytes give one unit, and four bytes give two.
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        char32_t cp = decodeOne(s, i);
        if (cp >= 0x10000) {
            // The 20 bits left after the subtraction are shared between two units: U+1F600 leaves
            // 0xF600, which gives D83D and DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string toUtf8(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t u = s[i];
        // The bound on i + 1 comes before the read of the low half; a high half at the very end
        // falls through to the U+FFFD branch.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            char32_t cp = 0x10000 + ((u - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            appendUtf8(out, cp);
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            appendUtf8(out, 0xFFFD);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

size_t length16(std::string_view s) {
    size_t n = 0, i = 0;
    bool ascii = std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // In pure ASCII a byte is a unit, so nothing needs decoding. Other text is counted with the
    // decoder toUtf16 uses, so the count equals that conversion's length.
    if (ascii) return s.size();
    while (i < s.size()) n += decodeOne(s, i) >= 0x10000 ? 2 : 1;
    return n;
}

std::string substr16(std::string_view s, size_t begin, size_t end) {
    std::u16string u = toUtf16(s);
    if (begin > u.size()) begin = u.size();
    if (end > u.size()) end = u.size();
    // Keeps end - begin from wrapping around; a reversed range gives an empty text. A cut through
    // a surrogate pair leaves a lone half, which toUtf8 turns into U+FFFD.
    if (end < begin) end = begin;
    return toUtf8(std::u16string_view(u).substr(begin, end - begin));
}

char16_t unitAt(std::string_view s, size_t index) {
    // The whole text is converted on each call, so a loop over many positions is cheaper on one
    // toUtf16 result.
    std::u16string u = toUtf16(s);
    return index < u.size() ? u[index] : 0;
}

std::string toLower(std::string_view s) {
    std::string r(s);
    // Bytes of multi-byte characters are all 0x80 or above and never match the range, so they pass
    // through whole.
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}
std::string toUpper(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}
std::string trim(std::string_view s) {
    auto ws = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    size_t b = 0, e = s.size();
    while (b < e && ws(s[b])) ++b;
    while (e > b && ws(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}
std::vector<std::string> split(std::string_view s, std::string_view sep) {
    std::vector<std::string> out;
    if (sep.empty()) {
        for (char c : s) out.emplace_back(1, c);
        return out;
    }
    // The piece after the last separator is added even when empty: "a,,b" gives "a", "" and "b",
    // and an empty text gives one empty piece.
    size_t start = 0;
    while (true) {
        size_t p = s.find(sep, start);
        if (p == std::string_view::npos) {
            out.emplace_back(s.substr(start));
            break;
        }
        out.emplace_back(s.substr(start, p - start));
        start = p + sep.size();
    }
    return out;
}
std::string join(const std::vector<std::string>& parts, std::string_view sep) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += sep;
        out += parts[i];
    }
    return out;
}
std::string replaceAll(std::string s, std::string_view from, std::string_view to) {
    // An empty pattern matches at every position, so the loop below could run without end.
    if (from.empty()) return s;
    size_t p = 0;
    while ((p = s.find(from, p)) != std::string::npos) {
        s.replace(p, from.size(), to);
        // Skips the inserted text, so replacing "a" by "aa" does not match its own output.
        p += to.size();
    }
    return s;
}
bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
bool endsWith(std::string_view s, std::string_view suffix) {
    // The size test must come first, or the subtraction would wrap around.
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

int hexDigitValue(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
    if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
    return -1;
}

std::string unescape(std::string_view s) {
    const std::u16string in = toUtf16(s);
    std::u16string out;
    out.reserve(in.size());
    // Gives -1 when the run passes the end or holds anything but hexadecimal digits; the "%" is
    // then copied as it is and reading goes on right after it.
    auto hexRun = [&](size_t at, size_t count) -> int {
        if (at + count > in.size()) return -1;
        int v = 0;
        for (size_t i = 0; i < count; ++i) {
            int d = hexDigitValue(in[at + i]);
            if (d < 0) return -1;
            v = v * 16 + d;
        }
        return v;
    };
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] == u'%') {
            if (i + 1 < in.size() && in[i + 1] == u'u') {
                if (int v = hexRun(i + 2, 4); v >= 0) {
                    out.push_back(static_cast<char16_t>(v));
                    // With the loop's own step this passes all six units of "%uXXXX". Working in
                    // UTF-16 lets two such escapes, D83D and DE00, join into one character in
                    // toUtf8.
                    i += 5;
                    continue;
                }
            } else if (int v = hexRun(i + 1, 2); v >= 0) {
                out.push_back(static_cast<char16_t>(v));
                i += 2;
                continue;
            }
        }
        out.push_back(in[i]);
    }
    return toUtf8(out);
}

}  // namespace platform::base::text
