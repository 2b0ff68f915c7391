/*
 * Describes a promotional overlay: where it sits, its icon and the view tied to it, its window
 * text and its video settings.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"

namespace utilities::pObjectLibrary::amf::object {
class PIcon;
}
namespace utilities::pObjectLibrary::amf::object::model::container {
// PView is the class in amf::object::model::container, not the interface IPView, so its header is
// the one to include.
class PView;
}

// Both positions are TEXT, so arithmetic on them needs parsing first. The Y entry comes before X,
// which matters to an expansion that relies on position.
#define TUMLET_MEMBERS_IPOverlay(X) \
    X(FIELD, TEXT, positionY, PositionY) \
    X(FIELD, TEXT, positionX, PositionX) \
    X(FIELD, REF(::utilities::pObjectLibrary::amf::object::PIcon), icon, Icon) \
    X(FIELD, REF(::utilities::pObjectLibrary::amf::object::model::container::PView), iconLoadView, IconLoadView) \
    X(FIELD, TEXT, windowCopy, WindowCopy) \
    X(FIELD, TEXT, windowTitle, WindowTitle) \
    X(FIELD, TEXT, videoUrl, VideoUrl) \
    X(FIELD, BOOL, autoPlay, AutoPlay) \
    X(FIELD, BOOL, hideOnClick, HideOnClick) \
    X(FIELD, TEXT, videoSkin, VideoSkin)

namespace utilities::pObjectLibrary::interfaces::amf::promotionsHandler {

class IPOverlay : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPOverlay, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.promotionsHandler", TUMLET_MEMBERS_IPOverlay)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::promotionsHandler
