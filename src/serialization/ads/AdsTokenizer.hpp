#pragma once
#include "serialization/Tokenizer.hpp"

namespace serialization::ads {

// The lenient variant for advert lists: only ">" ends a bare word, so a
// word holds everything up to the next ">", white space included.
class AdsTokenizer : public Tokenizer {
protected:
    bool isDelimiter(char16_t c) const override { return c == '>'; }
};

}  // namespace serialization::ads
