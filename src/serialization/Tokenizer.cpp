/*
 * Turns a whole text into tokens in one eager pass: tokenize widens it to 16-bit units, and
 * readToken skips filler, looks at one character and hands over to the string, word or number
 * reader. The readers share ch_, the current unit, and loc_, the index just after it, and leave
 * ch_ on the first unit they did not take. Bad input goes to the virtual parseError; here it
 * returns, so whatever follows such a call is the recovery path, while an override that throws
 * leaves at that point.
 */
#include "serialization/Tokenizer.hpp"

#include <cmath>

#include "platform/base/Text.hpp"

namespace serialization {

using platform::base::Value;
namespace text = platform::base::text;

// The semicolon counts as white space, so between tokens it vanishes and "a=1;b=2" gives the same
// tokens as "a=1 b=2".
bool isWhiteSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ';'; }
bool isDigit(int c) { return c >= '0' && c <= '9'; }
bool isHexDigit(int c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool isLetter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

namespace {

constexpr char16_t OPERATORS[] = u",{}][>*=:";

bool isOperatorChar(int c) {
    for (char16_t o : std::u16string_view(OPERATORS))
        if (c == o) return true;
    return false;
}

std::string unitText(char16_t c) { return text::toUtf8(std::u16string(1, c)); }

}  // namespace

Tokenizer::Tokenizer() = default;

void Tokenizer::parseError(const std::string&) {}

// '>' is not listed, so here "a>b" is one word, although a '>' that begins a token is an operator.
// An override must not accept letters: readWord would then take nothing and tokenize would never
// get past that letter.
bool Tokenizer::isDelimiter(char16_t c) const {
    switch (c) {
        case '{': case '}': case '[': case ']': case '(': case ')': case ',': case ';': case ' ': case '=':
        case ':': case '\n': case '\r': case '\t': case '"': case '+': case '-': case '/': case '*':
            return true;
        default:
            return false;
    }
}

int Tokenizer::nextChar() {
    // An int holds the unit so that END, which is -1, differs from all 16-bit values. loc_ grows
    // even past the end, hence the size check before indexing.
    ch_ = loc_ < src_.size() ? static_cast<int>(src_[loc_]) : END;
    ++loc_;
    return ch_;
}

std::string Tokenizer::chText() const { return ch_ == END ? std::string() : unitText(static_cast<char16_t>(ch_)); }

// The stream is not cleared first, so tokens left from an earlier call stay in front of the new
// ones.
void Tokenizer::tokenize(std::string_view srcString) {
    srcUtf8_ = std::string(srcString);
    src_ = text::toUtf16(srcString);
    loc_ = 0;
    nextChar();
    while (auto t = readToken()) tokenStream.push_back(std::move(*t));
    // Also reached when a bad number stopped the loop early; the rest of the text is then unread.
    afterTokenize();
}

std::optional<Token> Tokenizer::getNextToken() {
    if (tokenStream.empty()) return std::nullopt;
    Token t = std::move(tokenStream.front());
    tokenStream.pop_front();
    return t;
}

std::optional<Token> Tokenizer::lookUpNextToken(size_t lookIdx) const {
    if (lookIdx >= tokenStream.size()) return std::nullopt;
    return tokenStream[lookIdx];
}

void Tokenizer::skipWhite() {
    while (ch_ != END && isWhiteSpace(ch_)) nextChar();
}

void Tokenizer::skipComments() {
    if (ch_ != '/') return;
    nextChar();
    if (ch_ == '/') {
        do {
            nextChar();
        } while (ch_ != '\n' && ch_ != END);
        nextChar();
    } else if (ch_ == '*') {
        nextChar();
        for (;;) {
            if (ch_ == '*') {
                nextChar();
                if (ch_ == '/') {
                    nextChar();
                    break;
                }
            } else {
                nextChar();
            }
            if (ch_ == END) {
                parseError("Multi-line comment not closed");
                return;  // lenient: the comment ends with the text
            }
        }
    } else {
        parseError("Unexpected " + chText() + " encountered (expecting '/' or '*' )");
    }
}

void Tokenizer::skipIgnored() {
    size_t before;
    do {
        // Comments and white space may alternate, so both run until a pass leaves loc_ unchanged;
        // since nextChar always moves loc_, that means nothing was skipped.
        before = loc_;
        skipWhite();
        if (skipsComments()) skipComments();
    } while (before != loc_);
}

std::optional<Token> Tokenizer::readToken() {
    skipIgnored();
    if (ch_ == END) return std::nullopt;
    if (isOperatorChar(ch_)) {
        Token t(Token::OPERATOR, chText());
        nextChar();
        return t;
    }
    if (ch_ == '"') return readString();
    if (isLetter(ch_)) return readWord();
    if (isDigit(ch_) || ch_ == '-') return readNumber();
    parseError("Unexpected " + chText() + " encountered");
    // Lenient: the character is taken and gives a token of the empty kind.
    nextChar();
    return Token(Token::UNKNOWN, nullptr);
}

Token Tokenizer::readString() {
    // loc_ is the index just after the opening quote: the content's start,
    // which is also where errors inside the content are located.
    size_t quoteIndex = loc_;
    bool closed = false;
    for (;;) {
        quoteIndex = src_.find(u'"', quoteIndex);
        if (quoteIndex == std::u16string::npos) break;
        size_t backslashes = 0;
        // A quote is escaped only when an odd run of backslashes stands before it: in a\"b the one
        // backslash keeps the string open, in a\\" the two are an escaped backslash and the quote
        // closes. The count cannot run past the opening quote, which is no backslash itself.
        for (size_t i = quoteIndex; i > 0 && src_[i - 1] == '\\'; --i) ++backslashes;
        if ((backslashes & 1) == 0) {
            closed = true;
            break;
        }
        ++quoteIndex;
    }
    if (!closed) {
        parseError("Unterminated string literal");
        // Lenient: the string runs to the end of the text.
        quoteIndex = src_.size();
    }
    size_t start = loc_ <= src_.size() ? loc_ : src_.size();
    Token t(Token::STRING, text::toUtf8(unescape(std::u16string_view(src_).substr(start, quoteIndex - start))));
    // For an unterminated string this is one past the size, which nextChar turns into END.
    loc_ = quoteIndex + 1;
    nextChar();
    return t;
}

std::string Tokenizer::unescapeString(std::string_view input) { return text::toUtf8(unescape(text::toUtf16(input))); }

std::u16string Tokenizer::unescape(std::u16string_view input) {
    std::u16string result;
    const size_t len = input.size();
    size_t next = 0;
    do {
        size_t backslash = input.find(u'\\', next);
        if (backslash == std::u16string::npos) {
            result.append(input, next, std::u16string::npos);
            break;
        }
        result.append(input, next, backslash - next);
        // Steps over the backslash and the character after it. With a lone backslash at the end,
        // next becomes len + 1, escaped is END, the backslash is kept and the loop condition stops
        // before next is used again.
        next = backslash + 2;
        int escaped = backslash + 1 < len ? input[backslash + 1] : END;
        switch (escaped) {
            case '"': result.push_back(u'"'); break;
            case '\\': result.push_back(u'\\'); break;
            case 'n': result.push_back(u'\n'); break;
            case 'r': result.push_back(u'\r'); break;
            case 't': result.push_back(u'\t'); break;
            case 'f': result.push_back(u'\f'); break;
            case 'b': result.push_back(u'\b'); break;
            case '/': result.push_back(u'/'); break;
            case 'u': {
                // next stays just after the u unless all four digits are good, so on failure the
                // next pass reads those units as ordinary input.
                size_t endPos = next + 4;
                if (endPos > len) {
                    parseError("Unexpected end of input.  Expecting 4 hex digits after \\u.");
                    // Lenient: the sequence stays as written.
                    result.append(u"\\u");
                    break;
                }
                bool good = true;
                unsigned code = 0;
                for (size_t i = next; i < endPos; ++i) {
                    char16_t c = input[i];
                    if (!isHexDigit(c)) {
                        parseError("Excepted a hex digit, but found: " + unitText(c));
                        good = false;
                        break;
                    }
                    code = code * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
                }
                if (!good) {
                    result.append(u"\\u");  // lenient: left as written
                    break;
                }
                result.push_back(static_cast<char16_t>(code));
                next = endPos;
                break;
            }
            default:
                // Not an escape: the backslash and the character stay.
                result.push_back(u'\\');
                if (escaped != END) result.push_back(static_cast<char16_t>(escaped));
        }
    } while (next < len);
    return result;
}

Token Tokenizer::readWord() {
    std::u16string word;
    while (ch_ != END && !isDelimiter(static_cast<char16_t>(ch_))) {
        word.push_back(static_cast<char16_t>(ch_));
        nextChar();
    }
    // The match is on the whole word and its case: "trueish" and "True" are identifiers.
    if (word == u"true") return Token(Token::KEYWORD, true);
    if (word == u"false") return Token(Token::KEYWORD, false);
    if (word == u"null") return Token(Token::KEYWORD, nullptr);
    return Token(Token::IDENTIFIER, text::toUtf8(word));
}

std::optional<Token> Tokenizer::readNumber() {
    std::string input;
    if (ch_ == '-') {
        input.push_back('-');
        nextChar();
    }
    if (!isDigit(ch_)) parseError("Expecting a digit");
    // Takes a leading zero alone. When parseError returns, "01" gives the number 0 and the 1
    // becomes the next token.
    if (ch_ == '0') {
        input.push_back('0');
        nextChar();
        if (isDigit(ch_)) parseError("A digit cannot immediately follow 0");
    } else {
        while (isDigit(ch_)) {
            input.push_back(static_cast<char>(ch_));
            nextChar();
        }
    }
    if (ch_ == '.') {
        input.push_back('.');
        nextChar();
        if (!isDigit(ch_)) parseError("Expecting a digit");
        while (isDigit(ch_)) {
            input.push_back(static_cast<char>(ch_));
            nextChar();
        }
    }
    if (ch_ == 'e' || ch_ == 'E') {
        input.push_back('e');
        nextChar();
        if (ch_ == '+' || ch_ == '-') {
            input.push_back(static_cast<char>(ch_));
            nextChar();
        }
        if (!isDigit(ch_)) parseError("Scientific notation number needs exponent value");
        while (isDigit(ch_)) {
            input.push_back(static_cast<char>(ch_));
            nextChar();
        }
    }
    // Always decimal: the runtime's text-to-number rule, NaN unless the
    // whole text is a number.
    double num = Value(input).toNumber();
    // Refuses infinity as well as NaN, which a lone "-" gives.
    if (std::isfinite(num)) return Token(Token::NUMBER, num);
    parseError("Number " + platform::base::numberToString(num) + " is not valid!");
    return std::nullopt;  // ends tokenizing
}

}  // namespace serialization
