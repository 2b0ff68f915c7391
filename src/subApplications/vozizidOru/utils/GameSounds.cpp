/*
 * Passes sound requests to a single replaceable listener; with none set, a request is silently
 * dropped.
 */
#include "subApplications/vozizidOru/utils/GameSounds.hpp"

namespace subApplications::vozizidOru::utils {

namespace {
// A function-local static is built on first use, so calls made during static initialisation find
// it ready.
std::function<void(const std::string&)>& listener() {
    static std::function<void(const std::string&)> l;
    return l;
}
}  // namespace

void GameSounds::play(const std::string& id) {
    if (listener()) listener()(id);
}

void GameSounds::setListener(std::function<void(const std::string&)> l) { listener() = std::move(l); }

}  // namespace subApplications::vozizidOru::utils
