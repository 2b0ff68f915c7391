#pragma once

namespace services::errorService {

class ErrorService;

// The page bridge's listener of the error package: it registers nothing,
// and nothing makes one.
class BridgeListener {
public:
    explicit BridgeListener(ErrorService* service) : service_(service) {}
    void addListeners() {}
    ErrorService* service() const { return service_; }

private:
    ErrorService* service_;  // never owns
};

}  // namespace services::errorService
