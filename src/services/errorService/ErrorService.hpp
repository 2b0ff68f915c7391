#pragma once
#include <functional>
#include <memory>

#include "serviceBase/ServiceBase.hpp"
#include "services/errorService/BridgeListener.hpp"
#include "services/errorService/SecretScrubber.hpp"
#include "services/errorService/interfaces/IErrorService.hpp"

namespace services::errorService {

// The only listener of the app-wide error channel (Report): every report
// becomes one handler chosen by its severity, started at once. Severities 1
// and 2 are always offered to the server's log, the others when the
// reporter asks; the setting "errorreporting" samples what is offered (a
// number from 0 to 1; absent, empty, 0 or not a number: nothing is
// logged). Secrets never leave in a log record, a page name or a trace.
// In-world only; ready at once.
class ErrorService : public serviceBase::ServiceBase, public virtual interfaces::IErrorService {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.errorService::ErrorService";
    static constexpr const char* VERSION = "3.0.0 - Error service is listenning to Report.";
    // The log record's facility: the client's runtime.
    static constexpr const char* LOG_FACILITY = "tumlet-native-sdl2";

    ErrorService();
    ~ErrorService() override;

    // Listens to Report's "TYPE_ERROR"; ready at once.
    void init() override;
    // Stops listening.
    void unload() override;

    void reportError(const base::ReportSource& source, const std::string& severity, const std::string& errorMessage,
                     const std::optional<platform::base::Error>& errorObject = std::nullopt,
                     const std::optional<std::vector<int>>& viewsToCloseIfSevTwo = std::nullopt,
                     bool hasToBeSentOverToAmf = false) override;

    // One draw of the sampling by "errorreporting": whether an offered
    // report is logged.
    bool samplesLogging();
    // The scrubber of what is known now to be secret: the cipher key and
    // token of the settings and the transport, and the session's id.
    SecretScrubber scrubber() const;
    // The draw of the sampling, uniform in [0, 1) (tests fix it).
    void setRandomSource(std::function<double()> random) { random_ = std::move(random); }

    // Never filled.
    BridgeListener* _bridgeListener = nullptr;

    // The package's registration: the class and its accessor's slots.
    static void registerPackage();

private:
    void onReport(platform::events::Event& event);

    bool listening_ = false;
    std::function<double()> random_;
    platform::events::Listener reportListener_ = platform::events::Listener::bind(this, &ErrorService::onReport);
};

}  // namespace services::errorService
