/*
 * Declares a view state on IPViewState that holds the number of plays left, the list of prizes and
 * the prize chosen. The chosen prize is a reference to one PItem, while the rows give no element
 * type for the prizes list.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPViewState.hpp"

namespace utilities::pObjectLibrary::amf::object::model::container {
class PItem;
}

#define TUMLET_MEMBERS_IPWatchAndWinViewState(X) \
    X(FIELD, INT, playsRemaining, PlaysRemaining) \
    X(FIELD, LIST, prizes, Prizes) \
    X(FIELD, REF(::utilities::pObjectLibrary::amf::object::model::container::PItem), prizeChosen, PrizeChosen)

namespace utilities::pObjectLibrary::interfaces::amf::watchAndWin {

class IPWatchAndWinViewState : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPViewState {
    TUMLET_INTERFACE(IPWatchAndWinViewState, ::utilities::pObjectLibrary::interfaces::amf::IPViewState, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.watchAndWin", TUMLET_MEMBERS_IPWatchAndWinViewState)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::watchAndWin
