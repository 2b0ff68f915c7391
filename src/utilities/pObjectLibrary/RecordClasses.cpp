/*
 * Enters the record classes in one sweep by calling the registerClasses function of each record
 * package in turn. Every package brings its own Classes.hpp, and the includes stand in the same
 * order as the calls, so a missing one is easy to spot. PObjectLibrary::registerPackage calls this
 * after registering the library class itself.
 */
#include "utilities/pObjectLibrary/RecordClasses.hpp"

#include "utilities/pObjectLibrary/amf/Classes.hpp"
#include "utilities/pObjectLibrary/amf/object/Classes.hpp"
#include "utilities/pObjectLibrary/amf/object/model/Classes.hpp"
#include "utilities/pObjectLibrary/amf/object/containerEntryData/Classes.hpp"
#include "utilities/pObjectLibrary/amf/transportHttpService/Classes.hpp"
#include "utilities/pObjectLibrary/amf/registry/Classes.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/Classes.hpp"
#include "utilities/pObjectLibrary/amf/object/modelService/Classes.hpp"
#include "utilities/pObjectLibrary/amf/object/model/localDB/Classes.hpp"
#include "utilities/pObjectLibrary/amf/staticData/modelDescriptor/Classes.hpp"
#include "utilities/pObjectLibrary/amf/modelDescriptor/Classes.hpp"
#include "utilities/pObjectLibrary/amf/staticData/medallion/Classes.hpp"
#include "utilities/pObjectLibrary/amf/object/decoration/Classes.hpp"
#include "utilities/pObjectLibrary/amf/decoration/isoItem/Classes.hpp"
#include "utilities/pObjectLibrary/amf/decoration/isoItem/interactiveItem/Classes.hpp"
#include "utilities/pObjectLibrary/amf/decoration/Classes.hpp"
#include "utilities/pObjectLibrary/amf/game/Classes.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/Classes.hpp"
#include "utilities/pObjectLibrary/amf/dadareDparkTrek/Classes.hpp"
#include "utilities/pObjectLibrary/amf/achievement/Classes.hpp"
#include "utilities/pObjectLibrary/amf/adoption/Classes.hpp"
#include "utilities/pObjectLibrary/amf/floatyClicky/Classes.hpp"
#include "utilities/pObjectLibrary/amf/rezodida/Classes.hpp"
#include "utilities/pObjectLibrary/amf/petWishService/Classes.hpp"
#include "utilities/pObjectLibrary/amf/promotionsHandler/Classes.hpp"
#include "utilities/pObjectLibrary/amf/referral/Classes.hpp"
#include "utilities/pObjectLibrary/amf/watchAndWin/Classes.hpp"
#include "utilities/pObjectLibrary/amf/navMenu/Classes.hpp"
#include "utilities/pObjectLibrary/amf/genericMap/Classes.hpp"
#include "utilities/pObjectLibrary/amf/delight/Classes.hpp"
#include "utilities/pObjectLibrary/amf/event/Classes.hpp"
#include "utilities/pObjectLibrary/amf/notification/Classes.hpp"
#include "utilities/pObjectLibrary/amf/todaysAnnoucement/Classes.hpp"

namespace utilities::pObjectLibrary {

// To add a package, include its Classes.hpp above and call its registerClasses here; there is no
// automatic discovery, so a package left out compiles without complaint. The functions share one
// name, and only the namespace tells them apart.
void registerRecordClasses() {
    utilities::pObjectLibrary::amf::registerClasses();
    // Nested packages are listed explicitly beside their parents; the call for amf does not stand
    // in for this one.
    utilities::pObjectLibrary::amf::object::registerClasses();
    utilities::pObjectLibrary::amf::object::model::registerClasses();
    utilities::pObjectLibrary::amf::object::containerEntryData::registerClasses();
    // Registration reaches further than the getters of PObjectLibrary: this package has none
    // there, and neither do localDB, medallion or genericMap, among others. Do not drop a call
    // because no getter uses the package.
    utilities::pObjectLibrary::amf::transportHttpService::registerClasses();
    utilities::pObjectLibrary::amf::registry::registerClasses();
    utilities::pObjectLibrary::amf::object::model::container::registerClasses();
    utilities::pObjectLibrary::amf::object::modelService::registerClasses();
    utilities::pObjectLibrary::amf::object::model::localDB::registerClasses();
    utilities::pObjectLibrary::amf::staticData::modelDescriptor::registerClasses();
    // Distinct from staticData::modelDescriptor in the line before; the two packages differ only
    // by the staticData level.
    utilities::pObjectLibrary::amf::modelDescriptor::registerClasses();
    utilities::pObjectLibrary::amf::staticData::medallion::registerClasses();
    utilities::pObjectLibrary::amf::object::decoration::registerClasses();
    utilities::pObjectLibrary::amf::decoration::isoItem::registerClasses();
    utilities::pObjectLibrary::amf::decoration::isoItem::interactiveItem::registerClasses();
    // Not the same as amf::object::decoration above. Its nested isoItem packages come first here,
    // so parents do not always precede children in this list.
    utilities::pObjectLibrary::amf::decoration::registerClasses();
    utilities::pObjectLibrary::amf::game::registerClasses();
    // Matches the package named by PObjectLibrary::GAME_STATES_PACKAGE. Game states are looked up
    // by name there, and the call for amf::game above is a separate one.
    utilities::pObjectLibrary::amf::game::gameStates::registerClasses();
    utilities::pObjectLibrary::amf::dadareDparkTrek::registerClasses();
    utilities::pObjectLibrary::amf::achievement::registerClasses();
    utilities::pObjectLibrary::amf::adoption::registerClasses();
    utilities::pObjectLibrary::amf::floatyClicky::registerClasses();
    utilities::pObjectLibrary::amf::rezodida::registerClasses();
    utilities::pObjectLibrary::amf::petWishService::registerClasses();
    utilities::pObjectLibrary::amf::promotionsHandler::registerClasses();
    utilities::pObjectLibrary::amf::referral::registerClasses();
    utilities::pObjectLibrary::amf::watchAndWin::registerClasses();
    utilities::pObjectLibrary::amf::navMenu::registerClasses();
    utilities::pObjectLibrary::amf::genericMap::registerClasses();
    utilities::pObjectLibrary::amf::delight::registerClasses();
    utilities::pObjectLibrary::amf::event::registerClasses();
    utilities::pObjectLibrary::amf::notification::registerClasses();
    // The spelling of this namespace matches its include path; changing it means changing both,
    // along with the package itself.
    utilities::pObjectLibrary::amf::todaysAnnoucement::registerClasses();
}

}  // namespace utilities::pObjectLibrary
