#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/base/Object.hpp"
#include "platform/loop/Timer.hpp"

namespace core::utils {

// Finds the path prefix: "" in the installed application (delivered inside
// the constructor), "./" in a web page once the page reports ready.
class PrefixDetector : public virtual platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.core.utils::PrefixDetector";
    explicit PrefixDetector(std::function<void(const std::string&)> callback);
    ~PrefixDetector() override;
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

private:
    bool pageReady();
    void onTimer(platform::events::Event&);
    void deliver(const std::string& prefix);

    std::function<void(const std::string&)> callback_;
    std::shared_ptr<platform::loop::Timer> timer_;
};

}  // namespace core::utils
