/*
 * Interface for a game, modelled as an IPView with one added list of tile overlays.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/container/IPView.hpp"


// LIST names no element type, so code that reads tileOverlays has to check or cast each element
// itself.
#define TUMLET_MEMBERS_IPGame(X) \
    X(FIELD, LIST, tileOverlays, TileOverlays)

namespace utilities::pObjectLibrary::interfaces::amf::game {

class IPGame : public virtual ::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPView {
    TUMLET_INTERFACE(IPGame, ::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPView, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.game", TUMLET_MEMBERS_IPGame)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::game
