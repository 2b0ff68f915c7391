#pragma once
// Content objects for start-up tests: services that are ready at once or
// only when told, in packages of their own.
#include <memory>
#include <string>
#include <vector>

#include "core/Core.hpp"
#include "serviceBase/ServiceBase.hpp"
#include "utilityBase/UtilityBase.hpp"

namespace testsupport {

// Ready inside init (the ServiceBase default).
template <int N>
class InstantService : public serviceBase::ServiceBase {
public:
    static std::string name() { return "com.pomarly.tests.instant" + std::to_string(N) + "::InstantService" + std::to_string(N); }
    InstantService() : ServiceBase(name()) {}
};

// Ready only when signal() is called (as an asynchronous member would be).
template <int N>
class AsyncService : public serviceBase::ServiceBase {
public:
    static std::string name() { return "com.pomarly.tests.async" + std::to_string(N) + "::AsyncService" + std::to_string(N); }
    AsyncService() : ServiceBase(name()) { last() = this; }
    void init() override { initCalled = true; }
    void signal() { readyCallback(); }
    bool initCalled = false;
    static AsyncService*& last() {
        static AsyncService* p = nullptr;
        return p;
    }
};

template <int N>
class InstantUtility : public utilityBase::UtilityBase {
public:
    static std::string name() { return "com.pomarly.tests.utility" + std::to_string(N) + "::InstantUtility" + std::to_string(N); }
    InstantUtility() : UtilityBase(name()) {}
};

}  // namespace testsupport
