#pragma once
#include <memory>
#include <optional>

#include "platform/base/Value.hpp"
#include "serialization/Tokenizer.hpp"

namespace serialization {

// Base of the decoders: reads a tokenizer's stream into one value.
class Decoder {
public:
    virtual ~Decoder() = default;
    const platform::base::Value& getValue() const { return value_; }

protected:
    // Takes the next token from the stream and makes it the current token.
    std::optional<Token>& nextToken();
    std::optional<Token> lookUpNextToken(size_t lookIdx = 0) const;

    platform::base::Value value_;
    std::unique_ptr<Tokenizer> tokenizer_;
    std::optional<Token> token_;
};

}  // namespace serialization
