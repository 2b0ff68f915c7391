#pragma once
#include <stdexcept>
#include <string>

namespace platform::base {

// The runtime's error: a message and a numeric id.
class Error : public std::runtime_error {
public:
    explicit Error(std::string message, int errorID = 0)
        : std::runtime_error(message), message_(std::move(message)), errorID_(errorID) {}
    const std::string& message() const { return message_; }
    int errorID() const { return errorID_; }
    // No stack traces exist in this runtime; the text names the error instead.
    std::string getStackTrace() const { return "Error: " + message_; }

private:
    std::string message_;
    int errorID_;
};

}  // namespace platform::base
