#include "serialization/hamster/HampsterDecoder.hpp"

#include <vector>

#include "serialization/hamster/HampsterParseError.hpp"
#include "serialization/hamster/HampsterTokenizer.hpp"

namespace serialization::hamster {

using platform::base::Value;

HampsterDecoder::HampsterDecoder(std::string_view srcString) {
    tokenizer_ = std::make_unique<HampsterTokenizer>();
    tokenizer_->tokenize(srcString);

    Value root = Value::object();
    // The entries being read, innermost last (an explicit stack, so that
    // deep blocks cannot exhaust the call stack).
    std::vector<Value> open{root};
    while (!open.empty()) {
        Value entry = open.back();
        auto next = lookUpNextToken();
        if (!next) break;  // a block still open ends with the text
        if (next->isOperator("}")) {
            nextToken();  // the "}" that ends this entry
            open.pop_back();
            continue;
        }
        nextToken();
        if (!token_->is(Token::IDENTIFIER)) continue;  // passed over
        std::string name = token_->value.asString();
        auto after = lookUpNextToken();
        if (after && after->isOperator("=")) {
            nextToken();
            auto& v = nextToken();
            if (v && (v->is(Token::STRING) || v->is(Token::NUMBER) || v->is(Token::KEYWORD)))
                entry.set(name, v->value);
        } else if (after && after->isOperator("{")) {
            if (static_cast<int>(open.size()) >= MAX_DEPTH)
                throw HampsterParseError("Blocks nested too deeply", static_cast<int>(tokenizer_->position()),
                                         std::string(srcString));
            Value list = entry.get(name);
            if (!list.isArray()) {
                // Absent or null: a new list. A name that holds a plain value
                // gives way to the block as well.
                list = Value::array();
                entry.set(name, list);
            }
            Value child = Value::object();
            list.push(child);
            nextToken();  // the "{"
            open.push_back(child);
        }
    }
    value_ = root;
}

}  // namespace serialization::hamster
