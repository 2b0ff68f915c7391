/*
 * Passes token reads on to the owned tokenizer; without one they answer nullopt, like an exhausted
 * stream.
 */
#include "serialization/Decoder.hpp"

namespace serialization {

std::optional<Token>& Decoder::nextToken() {
    token_ = tokenizer_ ? tokenizer_->getNextToken() : std::nullopt;
    return token_;
}

std::optional<Token> Decoder::lookUpNextToken(size_t lookIdx) const {
    return tokenizer_ ? tokenizer_->lookUpNextToken(lookIdx) : std::nullopt;
}

}  // namespace serialization
