#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/base/Object.hpp"

// The build-time settings record: where the world's servers are before any
// setting has been read from anywhere else. Readers find the class by its
// qualified name through the class registry (so a test can register a
// record of its own under the same name) and make a fresh instance.
class Registry : public platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly::Registry";  // looked up as "com.pomarly.Registry"
    static constexpr const char* LOOKUP_NAME = "com.pomarly.Registry";

    using Settings = std::map<std::string, std::string>;

    // The build's deployment values.
    Registry();
    ~Registry() override = default;
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    // The API root over TLS, ending in "/": the reachability probe's address.
    const std::string& configurationURL() const { return configurationURL_; }
    // Exactly "service.api.url", "service.site.url" and "service.assets.url".
    const Settings& overriddenSettings() const { return overriddenSettings_; }

    // Registers this class under its name (the package's registration).
    static void registerPackage();
    // Finds the registered class and makes one instance; null when the
    // class is missing or is not a settings record.
    static std::shared_ptr<Registry> lookUp();

protected:
    // A record with other hosts (tests point it at loopback). The form is
    // kept: a trailing "/" on the API address, none on the two others.
    Registry(std::string apiUrl, std::string siteUrl, std::string assetsUrl);

private:
    Registry(std::string configurationUrl, std::string apiUrl, std::string siteUrl, std::string assetsUrl);

    std::string configurationURL_;
    Settings overriddenSettings_;
};
