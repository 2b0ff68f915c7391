/*
 * Registers the per-game state classes with the shared ClassRegistry, in the same way as the
 * parent game namespace does for its general types. Control runs straight through: take the
 * registry, then pass it one class info after another, with no branches and no result to check.
 * Each class is described by its own descriptor(), so a change to a state's fields needs no edit
 * here, while a new state needs an include and a registration line.
 */
#include "utilities/pObjectLibrary/amf/game/gameStates/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PBrindlecoveState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PMintMooseState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PDoodleDovesState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PSaltfinGoldState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PDadaredSparkTrekState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PHushHollowState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PVozizidOruState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PFizzleFlumpsState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PEmberNestState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PZippyCometState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PTwirlplumBurstState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PSkippingYakState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PReedHopsState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PBrambleRosterState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PCritterGalaState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PHamperDayState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PFrostDiveState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PBlendGrooveState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PBrickSpiresState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PQuibbitPopState.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PQuibbitQuabbitState.hpp"

namespace utilities::pObjectLibrary::amf::game::gameStates {

// The same function name exists in the delight, event, floatyClicky and game namespaces. Calls
// should be qualified, since running one of them does not run the others; in particular, the game
// version does not call this one.
void registerClasses() {
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    // The calls follow the order of the includes above, which makes a missing entry easy to spot
    // by comparing the two lists. An include without its matching call still compiles, but this
    // function then leaves that state class out of the registry.
    registry.registerClass(PBrindlecoveState::descriptor().classInfo());
    registry.registerClass(PMintMooseState::descriptor().classInfo());
    registry.registerClass(PDoodleDovesState::descriptor().classInfo());
    registry.registerClass(PSaltfinGoldState::descriptor().classInfo());
    registry.registerClass(PDadaredSparkTrekState::descriptor().classInfo());
    registry.registerClass(PHushHollowState::descriptor().classInfo());
    registry.registerClass(PVozizidOruState::descriptor().classInfo());
    registry.registerClass(PFizzleFlumpsState::descriptor().classInfo());
    registry.registerClass(PEmberNestState::descriptor().classInfo());
    registry.registerClass(PZippyCometState::descriptor().classInfo());
    registry.registerClass(PTwirlplumBurstState::descriptor().classInfo());
    registry.registerClass(PSkippingYakState::descriptor().classInfo());
    registry.registerClass(PReedHopsState::descriptor().classInfo());
    registry.registerClass(PBrambleRosterState::descriptor().classInfo());
    registry.registerClass(PCritterGalaState::descriptor().classInfo());
    registry.registerClass(PHamperDayState::descriptor().classInfo());
    registry.registerClass(PFrostDiveState::descriptor().classInfo());
    registry.registerClass(PBlendGrooveState::descriptor().classInfo());
    registry.registerClass(PBrickSpiresState::descriptor().classInfo());
    registry.registerClass(PQuibbitPopState::descriptor().classInfo());
    registry.registerClass(PQuibbitQuabbitState::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::game::gameStates
