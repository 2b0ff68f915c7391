#pragma once
#include <string>

#include "platform/base/Value.hpp"

namespace serialization {

// One token of a text: its kind and its value.
struct Token {
    static constexpr const char* IDENTIFIER = "IDENTIFIER";
    static constexpr const char* KEYWORD = "KEYWORD";
    static constexpr const char* STRING = "STRING";
    static constexpr const char* NUMBER = "NUMBER";
    static constexpr const char* OPERATOR = "OPERATOR";
    static constexpr const char* UNKNOWN = "";

    std::string type = UNKNOWN;
    platform::base::Value value = nullptr;

    Token() = default;
    Token(std::string type, platform::base::Value value) : type(std::move(type)), value(std::move(value)) {}

    bool is(const char* kind) const { return type == kind; }
    // An operator token of that one character.
    bool isOperator(const char* op) const { return type == OPERATOR && value.isString() && value.asString() == op; }
};

}  // namespace serialization
