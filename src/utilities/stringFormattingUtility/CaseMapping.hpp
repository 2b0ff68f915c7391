/*
 * Maps single UTF-16 units between cases by ranges and fixed offsets, without locale or tables. A
 * text therefore keeps its length, and letters whose other case needs several units stay as they
 * are. The string version applies the unit version to each unit.
 */
#pragma once
#include <string>

namespace utilities::stringFormattingUtility {

// Simple one-unit case mapping for the scripts the texts use: ASCII,
// Latin-1, Latin Extended-A, Greek and Cyrillic. Other units map to
// themselves.
inline char16_t toUpperCase(char16_t c) {
    if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 32);
    if (c < 0x80) return c;
    // These two have their capitals outside Latin-1, so the offset of 32 does not fit them. 0xF7
    // in the next range is the division sign, not a letter.
    if (c == 0xB5) return 0x39C;
    if (c == 0xFF) return 0x178;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 32);
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x178 &&
        c != 0x17F) {
        // Latin Extended-A puts capital and small letters side by side, but which one is odd
        // changes by block: 0x101 goes to 0x100, while 0x13A goes to 0x139. The units excluded
        // above have no such neighbour.
        bool oddIsLower = (c <= 0x137) || (c >= 0x14A && c <= 0x177);
        if (oddIsLower ? (c & 1) : !(c & 1)) return static_cast<char16_t>(c - 1);
        return c;
    }
    // The final sigma, 0x3C2, is left alone, as 32 below it lies the unassigned 0x3A2.
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return static_cast<char16_t>(c - 32);
    if (c >= 0x430 && c <= 0x44F) return static_cast<char16_t>(c - 32);
    if (c >= 0x450 && c <= 0x45F) return static_cast<char16_t>(c - 80);
    return c;
}

inline char16_t toLowerCase(char16_t c) {
    if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 32);
    if (c < 0x80) return c;
    if (c == 0x178) return 0xFF;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 32);
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        bool evenIsUpper = (c <= 0x137) || (c >= 0x14A && c <= 0x177);
        if (evenIsUpper ? !(c & 1) : (c & 1)) return static_cast<char16_t>(c + 1);
        return c;
    }
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return static_cast<char16_t>(c + 32);
    if (c >= 0x410 && c <= 0x42F) return static_cast<char16_t>(c + 32);
    if (c >= 0x400 && c <= 0x40F) return static_cast<char16_t>(c + 80);
    return c;
}

inline std::u16string toLowerCase(std::u16string s) {
    for (auto& c : s) c = toLowerCase(c);
    return s;
}

}  // namespace utilities::stringFormattingUtility
