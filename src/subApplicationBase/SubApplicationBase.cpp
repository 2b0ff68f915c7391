/*
 * Supplies the defaults a sub-application inherits: blocker requests sent as events from its own
 * sprite, sizes that fall back to the measured sprite, and an unload step that does nothing unless
 * a callback was given.
 */
#include "subApplicationBase/SubApplicationBase.hpp"

namespace subApplicationBase {

void SubApplicationBase::showScreenBlocker() {
    Sprite::dispatchEvent(std::make_shared<ScreenBlockerEvent>(ScreenBlockerEvent::SCREEN_BLOCKER_SHOW));
}

void SubApplicationBase::hideScreenBlocker() {
    Sprite::dispatchEvent(std::make_shared<ScreenBlockerEvent>(ScreenBlockerEvent::SCREEN_BLOCKER_HIDE));
}

int SubApplicationBase::visualHeight() const {
    return visualHeight_ != 0 ? visualHeight_ : static_cast<int>(height());
}

int SubApplicationBase::visualWidth() const {
    return visualWidth_ != 0 ? visualWidth_ : static_cast<int>(width());
}

void SubApplicationBase::unload() {
    if (unloadedCallbackFunction_) unloadedCallbackFunction_();
}

// Id 0 counts as no id: a game named "abc" gives "/abc/7/" with id 7 but "/abc/" with id 0.
std::string SubApplicationBase::statsPrefix() const {
    std::string p = "/" + subApplicationName() + "/";
    if (subApplicationId() != 0) p += std::to_string(subApplicationId()) + "/";
    return p;
}

}  // namespace subApplicationBase
