#pragma once
#include <string>
#include <vector>

namespace services::errorService {

// Takes secrets out of a text before it leaves the client in a log record,
// a page name or a trace: the values given (the cipher key and token, the
// session's id, …) wherever they stand, the values of "password=",
// "token:", "key=" and similar pairs, and client-version tokens ("sag"
// followed by a long Base64 text). Each becomes "***".
class SecretScrubber {
public:
    static constexpr const char* MASK = "***";
    explicit SecretScrubber(std::vector<std::string> secrets = {});
    std::string scrub(const std::string& text) const;

private:
    std::vector<std::string> secrets_;
};

}  // namespace services::errorService
