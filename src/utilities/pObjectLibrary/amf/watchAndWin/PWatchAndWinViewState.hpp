/*
 * Declares the watch-and-win view state record, with members taken from its interface list.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PViewState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/watchAndWin/IPWatchAndWinViewState.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PItem.hpp"

#define TUMLET_MEMBERS_PWatchAndWinViewState(X) \
    TUMLET_MEMBERS_IPWatchAndWinViewState(X)

namespace utilities::pObjectLibrary::amf::watchAndWin {

// Derives from PViewState, not directly from PObject as the message and session records do, so a
// change to PViewState also changes what this record carries.
class PWatchAndWinViewState : public ::utilities::pObjectLibrary::amf::PViewState, public virtual ::utilities::pObjectLibrary::interfaces::amf::watchAndWin::IPWatchAndWinViewState {
    TUMLET_RECORD(PWatchAndWinViewState, ::utilities::pObjectLibrary::amf::PViewState, ::utilities::pObjectLibrary::interfaces::amf::watchAndWin::IPWatchAndWinViewState, "com.pomarly.utilities.pObjectLibrary.amf.watchAndWin", TUMLET_MEMBERS_PWatchAndWinViewState)
};

}  // namespace utilities::pObjectLibrary::amf::watchAndWin
