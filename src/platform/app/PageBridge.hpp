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
};

// The process's bridge, or nullptr (the default).
IPageBridge* pageBridge();
void setPageBridge(std::shared_ptr<IPageBridge> bridge);

}  // namespace platform::app
