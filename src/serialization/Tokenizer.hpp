#pragma once
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "serialization/Token.hpp"

namespace serialization {

// Cuts a text into tokens: bare words, the keywords true/false/null, quoted
// strings, decimal numbers and one-character operators. Positions count
// 16-bit units. The variants decide which characters end a bare word, what
// is skipped between tokens, whether errors are raised and what happens
// after tokenizing; this base is lenient (it raises nothing).
class Tokenizer {
public:
    Tokenizer();
    virtual ~Tokenizer() = default;
    Tokenizer(const Tokenizer&) = delete;
    Tokenizer& operator=(const Tokenizer&) = delete;

    // Reads the whole text and appends its tokens to the stream.
    void tokenize(std::string_view srcString);
    // Removes and gives the first token; nullopt when the stream is empty.
    std::optional<Token> getNextToken();
    // The token at that place without removing it; nullopt past the end.
    std::optional<Token> lookUpNextToken(size_t lookIdx = 0) const;
    // Replaces the escapes of string content.
    std::string unescapeString(std::string_view input);

    // The token stream, open to its users.
    std::deque<Token> tokenStream;

    // The index of the next character to read.
    size_t position() const { return loc_; }

protected:
    // Raises an error (strict variants) or does nothing (lenient ones).
    virtual void parseError(const std::string& message);
    // Does c end a bare word?
    virtual bool isDelimiter(char16_t c) const;
    // Skips comments too (hampster variant).
    virtual bool skipsComments() const { return false; }
    // Runs after the whole text was read.
    virtual void afterTokenize() {}

    const std::u16string& source() const { return src_; }
    const std::string& sourceUtf8() const { return srcUtf8_; }

private:
    static constexpr int END = -1;

    int nextChar();
    std::optional<Token> readToken();
    void skipIgnored();
    void skipWhite();
    void skipComments();
    Token readString();
    std::u16string unescape(std::u16string_view input);
    Token readWord();
    std::optional<Token> readNumber();
    std::string chText() const;  // the current character as text ("" past the end)

    std::u16string src_;
    std::string srcUtf8_;
    size_t loc_ = 0;
    int ch_ = END;
};

bool isWhiteSpace(int c);
bool isDigit(int c);
bool isHexDigit(int c);
bool isLetter(int c);

}  // namespace serialization
