/*
 * Enters PWatchAndWinViewState in the shared class registry, but only when registerClasses is
 * called.
 */
#include "utilities/pObjectLibrary/amf/watchAndWin/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/watchAndWin/PWatchAndWinViewState.hpp"

namespace utilities::pObjectLibrary::amf::watchAndWin {

void registerClasses() {
    // Binds the shared registry by reference, so the registration below outlives this call.
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    registry.registerClass(PWatchAndWinViewState::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::watchAndWin
