/*
 * Gets one picture into a box's icon frame and reports when that is done. addIconToPopupWindow()
 * stores the target holder and starts addIcon(), which either asks the icon loader for a clip and
 * waits for its loaded or failed event, or falls back at once to the logo symbol. Each of these
 * paths ends in placeAndPositionIcon(), which scales and centres the picture by window kind and
 * then sends COMPLETE. That method takes a shared pointer to the handler itself, so the handler
 * must already be owned by a shared_ptr before an icon is added.
 */
#include "services/systemDialogueService/dialogue/IconHandler.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/MovieClip.hpp"
#include "services/systemDialogueService/ServiceUtilityAccessor.hpp"
#include "services/systemDialogueService/constants/MobileConstant.hpp"
#include "services/systemDialogueService/dialogue/Symbols.hpp"
#include "utilities/iconLoaderUtility/IconEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/IPIcon.hpp"

namespace services::systemDialogueService::dialogue {

namespace display = platform::display;
using constants::MobileConstant;
using utilities::iconLoaderUtility::IconEvent;

IconHandler::IconHandler(WindowKind kind, std::shared_ptr<utilities::pObjectLibrary::interfaces::IPIcon> icon)
    : kind_(kind), iconRecord_(std::move(icon)) {}

// The listeners are bound to this object by raw pointer, so they have to come off an icon that may
// outlive it.
IconHandler::~IconHandler() { listenToIcon(false); }

// Listening stops before icon_ is reset, because listenToIcon() does nothing once icon_ is null.
// The last picture is kept, so lastPicture() still answers afterwards.
void IconHandler::cleanup() {
    listenToIcon(false);
    icon_.reset();
    loadHolder_.reset();
    holder_.reset();
}

void IconHandler::addIconToPopupWindow(const std::shared_ptr<display::DisplayObjectContainer>& holder, double scale,
                                       const std::string& skinName) {
    holder_ = holder;
    scale_ = scale;
    skinName_ = skinName;
    addIcon();
}

void IconHandler::listenToIcon(bool on) {
    if (!icon_) return;
    if (on) {
        icon_->addEventListener(IconEvent::ICON_LOADED, loadedListener_);
        icon_->addEventListener(IconEvent::ICON_FAILED_TO_LOAD, failedListener_);
    } else {
        icon_->removeEventListener(IconEvent::ICON_LOADED, loadedListener_);
        icon_->removeEventListener(IconEvent::ICON_FAILED_TO_LOAD, failedListener_);
    }
}

// A restart takes the old picture off the display and forgets a load still under way, so a late
// event from the earlier icon cannot place it over the new one.
void IconHandler::addIcon() {
    if (picture_) picture_->removeFromParent();
    listenToIcon(false);
    icon_.reset();
    loadHolder_.reset();
    auto* loader = ServiceUtilityAccessor::ICON_LOADER;
    if (!iconRecord_ || !loader) {
        placeDefaultLogo();
        return;
    }
    auto holder = std::make_shared<display::MovieClip>();
    if (kind_ == WindowKind::Web) holder->setScale(0.5);
    loadHolder_ = holder;
    // The kept scale is used only here, by the loader; the fitting in placeAndPositionIcon() does
    // not read it.
    icon_ = loader->getIconUsingPIcon(iconRecord_, holder, false, scale_);
    if (!icon_) {
        loadHolder_.reset();
        placeDefaultLogo();
        return;
    }
    // Listeners go on before the load starts, so an icon that reports during startLoading() is
    // still heard.
    listenToIcon(true);
    icon_->startLoading();
}

void IconHandler::onIconLoaded(platform::events::Event& event) {
    // Keeps the handler alive to the end of the method, as a listener of COMPLETE may drop the
    // last outside reference.
    auto self = shared_from_this();
    listenToIcon(false);
    display::DisplayObjectPtr picture;
    if (auto* clip = dynamic_cast<display::MovieClip*>(event.currentTarget()))
        picture = std::dynamic_pointer_cast<display::DisplayObject>(clip->shared_from_this());
    // When the event does not come from a movie clip, the clip handed to the loader is taken as
    // the picture.
    if (!picture) picture = loadHolder_;
    icon_.reset();
    placeAndPositionIcon(picture);
}

void IconHandler::onIconFailed(platform::events::Event&) {
    auto self = shared_from_this();
    listenToIcon(false);
    icon_.reset();
    loadHolder_.reset();
    placeDefaultLogo();
}

void IconHandler::placeDefaultLogo() { placeAndPositionIcon(newSymbol(DEFAULT_LOGO_SYMBOL)); }

// Scale for award pictures: the skin name decides first, and only other skins look at the holder.
// There the longer side is rounded down before the test, so 120.9 gives 1 and 121 gives 0.5.
double IconHandler::awardFactor() const {
    if (skinName_ == MobileConstant::SKIN_PET_WISH_COMPLETE) return 0.75;
    if (skinName_ == MobileConstant::SKIN_TROPHY_AWARD) return 0.5;
    if (skinName_ == MobileConstant::SKIN_GAME_BUNDLE_AWARD)
        return iconRecord_ && iconRecord_->getIconNameOverride() == std::optional<std::string>("icon256.png") ? 0.5 : 1;
    if (!holder_) return 1;
    return std::floor(std::max(holder_->width(), holder_->height())) > 120 ? 0.5 : 1;
}

void IconHandler::placeAndPositionIcon(const display::DisplayObjectPtr& picture,
                                       const std::shared_ptr<display::DisplayObjectContainer>& holder) {
    auto self = shared_from_this();
    if (picture) picture_ = picture;
    if (holder) holder_ = holder;
    if (picture_ && holder_) {
        if (kind_ == WindowKind::Award) {
            const double factor = awardFactor();
            picture_->setWidth(picture_->width() * factor);
            picture_->setHeight(picture_->height() * factor);
        } else {
            while (holder_->numChildren() > 1) holder_->removeChildAt(holder_->numChildren() - 1);
            // The original size is read before any setter runs, since both fits below take their
            // proportions from it. A picture without width or height is left unscaled, which
            // avoids dividing by zero.
            const double w = picture_->width(), h = picture_->height();
            if (w > 0 && h > 0) {
                const double width = 0.8 * holder_->width();
                picture_->setWidth(width);
                picture_->setHeight(h * width / w);
                // Web boxes also limit the height. With a 100 by 100 holder and a 50 by 100
                // picture, the width fit gives 80 by 160; as 160 exceeds 80, the picture ends at
                // 40 by 80. A device box would keep 80 by 160.
                if (kind_ == WindowKind::Web && picture_->height() > 0.8 * holder_->height()) {
                    const double height = 0.8 * holder_->height();
                    picture_->setHeight(height);
                    picture_->setWidth(w * height / h);
                }
            }
        }
        // Centred on the holder's origin, in the holder's own units.
        picture_->setX(-picture_->width() / 2);
        picture_->setY(-picture_->height() / 2);
        holder_->addChild(picture_);
        holder_->setVisible(true);
    }
    // Sent even when the picture or the holder is missing, so COMPLETE means the attempt is over,
    // not that something is shown.
    dispatchEvent(std::make_shared<platform::events::Event>(COMPLETE));
}

}  // namespace services::systemDialogueService::dialogue
