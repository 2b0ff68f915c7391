/*
 * Interface of a tutorial step record, which ties a target on screen to a tutorial element, with
 * timing, placement and a callback.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/draw/Geom.hpp"


// Display objects and the callback are held by shared_ptr, so a record that keeps them also keeps
// them alive, and each may be null. The points are plain values with no null state, so an unset
// point cannot be told apart by a null test. localPosition and globalPosition are separate fields;
// nothing in this list keeps them in step.
#define TUMLET_MEMBERS_IPTutorialObject(X) \
    X(FIELD, LOCAL(std::shared_ptr<::platform::display::DisplayObject>), targetUi, TargetUi) \
    X(FIELD, LOCAL(std::shared_ptr<::platform::display::DisplayObject>), tutorialElement, TutorialElement) \
    X(FIELD, TEXT, tutorialElementType, TutorialElementType) \
    X(FIELD, NUM, time, Time) \
    X(FIELD, NUM, delay, Delay) \
    X(FIELD, LOCAL(::platform::draw::Point), localPosition, LocalPosition) \
    X(FIELD, LOCAL(std::shared_ptr<::platform::display::DisplayObjectContainer>), localParent, LocalParent) \
    X(FIELD, INT, localChildIndex, LocalChildIndex) \
    X(FIELD, LOCAL(::platform::draw::Point), globalPosition, GlobalPosition) \
    X(FIELD, LOCAL(::platform::draw::Point), customOffset, CustomOffset) \
    X(FIELD, BOOL, screenMask, ScreenMask) \
    X(FIELD, LOCAL(std::shared_ptr<::platform::base::Function>), callbackFunction, CallbackFunction)

namespace utilities::pObjectLibrary::interfaces {

class IPTutorialObject : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPTutorialObject, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces", TUMLET_MEMBERS_IPTutorialObject)
};

}  // namespace utilities::pObjectLibrary::interfaces
