#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/amf/NetConnection.hpp"

namespace platform::amf {

// Stands in while no remoting connection can be made: every call fails
// later, on the loop, with "NetConnection.Call.Failed".
class UnavailableConnection : public NetConnection {
public:
    void connect(const std::optional<std::string>& uri) override { uri_ = uri; }
    void close() override { uri_.reset(); }
    bool connected() const override { return uri_.has_value(); }
    std::optional<std::string> uri() const override { return uri_; }
    uint64_t call(const std::string& command, Responder responder, const std::vector<base::Value>& args) override;
    void forget(uint64_t) override {}

private:
    std::optional<std::string> uri_;
    uint64_t next_ = 0;
};

}  // namespace platform::amf
