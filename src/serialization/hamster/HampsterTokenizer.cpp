/*
 * Makes the first error fatal by throwing, and rewrites the finished stream so that bare names
 * carry null.
 */
#include "serialization/hamster/HampsterTokenizer.hpp"

#include "serialization/hamster/HampsterParseError.hpp"

namespace serialization::hamster {

void HampsterTokenizer::parseError(const std::string& message) {
    throw HampsterParseError(message, static_cast<int>(position()), sourceUtf8());
}

void HampsterTokenizer::afterTokenize() {
    std::deque<Token> out;
    for (size_t i = 0; i < tokenStream.size(); ++i) {
        out.push_back(std::move(tokenStream[i]));
        if (!out.back().is(Token::IDENTIFIER)) continue;
        // Token i is moved out, but i + 1 is still intact for this look-ahead. In "{b c=1}" only b
        // is bare and becomes b = null.
        bool bare = i + 1 == tokenStream.size() || tokenStream[i + 1].is(Token::IDENTIFIER) ||
                    tokenStream[i + 1].isOperator("}");
        if (bare) {
            out.emplace_back(Token::OPERATOR, "=");
            out.emplace_back(Token::KEYWORD, nullptr);
        }
    }
    tokenStream.swap(out);
}

}  // namespace serialization::hamster
