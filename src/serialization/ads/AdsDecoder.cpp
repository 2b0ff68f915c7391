/*
 * Takes the first "url" variable of a form-encoded text, tokenizes it and keeps the words, so "a
 * b>c" gives "a b" and "c".
 */
#include "serialization/ads/AdsDecoder.hpp"

#include "platform/base/Trace.hpp"
#include "platform/net/Http.hpp"
#include "serialization/ads/AdsTokenizer.hpp"

namespace serialization::ads {

using platform::base::Value;

AdsDecoder::AdsDecoder(std::string_view srcString) {
    std::string decoded;
    for (const auto& [name, value] : platform::net::decodeForm(srcString)) {
        if (name == "url") {
            decoded = value;
            break;
        }
    }
    platform::base::trace("[AdsDecoder ] decodedStr = " + decoded);
    tokenizer_ = std::make_unique<AdsTokenizer>();
    tokenizer_->tokenize(decoded);

    Value list = Value::array();
    while (nextToken()) {
        // The ">" operators are dropped here, and so are number and keyword tokens.
        if (token_->is(Token::IDENTIFIER)) list.push(token_->value);
    }
    value_ = list;
}

}  // namespace serialization::ads
