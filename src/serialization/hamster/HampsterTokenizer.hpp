#pragma once
#include "serialization/Tokenizer.hpp"

namespace serialization::hamster {

// The strict variant for hampster texts: skips // and /* */ comments,
// raises HampsterParseError on the first error, and gives every bare name
// the value null (a name followed by another name, by "}" or by the end
// gets "=" and null after it).
class HampsterTokenizer : public Tokenizer {
protected:
    void parseError(const std::string& message) override;
    bool skipsComments() const override { return true; }
    void afterTokenize() override;
};

}  // namespace serialization::hamster
