/*
 * Holds the process's one page bridge; the pointer handed out does not keep it alive.
 */
#include "platform/app/PageBridge.hpp"

namespace platform::app {

namespace {
std::shared_ptr<IPageBridge>& slot() {
    static std::shared_ptr<IPageBridge> b;
    return b;
}
}  // namespace

IPageBridge* pageBridge() { return slot().get(); }
void setPageBridge(std::shared_ptr<IPageBridge> bridge) { slot() = std::move(bridge); }

}  // namespace platform::app
