/*
 * Registers the game state, game and game list records with the shared ClassRegistry; the state
 * classes in the gameStates namespace have a registration function of their own and are not
 * covered here.
 */
#include "utilities/pObjectLibrary/amf/game/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/game/PGameState.hpp"
#include "utilities/pObjectLibrary/amf/game/PGame.hpp"
#include "utilities/pObjectLibrary/amf/game/PGameList.hpp"

namespace utilities::pObjectLibrary::amf::game {

void registerClasses() {
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    registry.registerClass(PGameState::descriptor().classInfo());
    registry.registerClass(PGame::descriptor().classInfo());
    registry.registerClass(PGameList::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::game
