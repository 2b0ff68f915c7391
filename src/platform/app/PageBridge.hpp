#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Value.hpp"

namespace platform::app {

// Calls into the host web page. Present only when the client runs in a
// page; the installed application has none.
class IPageBridge {
public:
    virtual ~IPageBridge() = default;
    virtual base::Value call(const std::string& function, const std::vector<base::Value>& args = {}) = 0;
    // Offers the page a function of ours under that name, replacing the one
    // offered before; an empty function withdraws the name. The page calls
    // it on the loop's thread.
    virtual void addCallback(const std::string& name, base::Function callback) {
        (void)name;
        (void)callback;
    }
};

// The process's bridge, or nullptr (the default).
IPageBridge* pageBridge();
void setPageBridge(std::shared_ptr<IPageBridge> bridge);

}  // namespace platform::app
