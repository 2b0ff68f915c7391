#pragma once
// A build-time settings record for tests: registered under the record's
// own name, every host pointing at one loopback address.
#include <string>

#include "Registry.hpp"
#include "platform/reflect/ClassRegistry.hpp"

namespace testsupport {

class LoopbackRegistry : public Registry {
public:
    LoopbackRegistry() : Registry(base(), withoutSlash(base()), withoutSlash(base())) {}

    // Registers the record with `url` ("http://127.0.0.1:port/") as every host.
    static void install(const std::string& url) {
        base() = url;
        platform::reflect::ClassInfo info;
        info.qualifiedName = Registry::QUALIFIED_NAME;
        info.factory = [] { return std::static_pointer_cast<platform::base::Object>(std::make_shared<LoopbackRegistry>()); };
        platform::reflect::ClassRegistry::instance().registerClass(std::move(info));
    }

private:
    static std::string& base() {
        static std::string url;
        return url;
    }
    static std::string withoutSlash(std::string s) {
        while (!s.empty() && s.back() == '/') s.pop_back();
        return s;
    }
};

}  // namespace testsupport
