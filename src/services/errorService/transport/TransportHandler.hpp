#pragma once
#include <memory>
#include <vector>

#include "platform/base/Value.hpp"
#include "services/transportHTTPService/interfaces/ITransportServiceObject.hpp"

namespace services::errorService::transport {

// The error service's one door to the server's log: the session call
// "LoggingService.submit" with a log record as its only argument; the
// reply is not read. While a record is being handed over, and until its
// call has ended, handingOver() is true: a report raised then (the
// transport's own report of the failed log call above all) is not logged
// again, so logging never feeds itself.
class TransportHandler final {
public:
    static constexpr const char* LOG_METHOD = "LoggingService.submit";

    static TransportHandler& instance();
    TransportHandler(const TransportHandler&) = delete;
    TransportHandler& operator=(const TransportHandler&) = delete;

    void sendStackTraceErrorViaAmf(const platform::base::Value& record);
    bool handingOver() const { return sending_ > 0 || !inFlight_.empty(); }
    // Lets go of the calls on their way (the transport's end).
    void reset();

private:
    TransportHandler() = default;
    void ended(const services::transportHTTPService::interfaces::ITransportServiceObject* call);
    int sending_ = 0;
    std::vector<services::transportHTTPService::interfaces::ITransportServiceObjectPtr> inFlight_;
};

}  // namespace services::errorService::transport
