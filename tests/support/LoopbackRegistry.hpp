#pragma once
// A build-time settings record for tests: registered under the record's
// own name, every host pointing at one loopback address.
#include <string>

#include "Registry.hpp"
#include "platform/reflect/ClassRegistry.hpp"

namespace testsupport {

class LoopbackRegistry : public Registry {
public:
    // Registry gives each address its form (the trailing "/" or none).
    LoopbackRegistry() : Registry(base(), base(), base()) {}

    // Registers the record with `url` ("http://127.0.0.1:port/") as every host.
    static void install(const std::string& url) {
        base() = url;
        platform::reflect::ClassRegistry::instance().registerClass(platform::reflect::classInfo<LoopbackRegistry>());
    }

private:
    static std::string& base() {
        static std::string url;
        return url;
    }
};

}  // namespace testsupport
