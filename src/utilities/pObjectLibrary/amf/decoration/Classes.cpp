/*
 * Adds the ten record classes that sit directly in the decoration package to the shared class
 * registry. Each class hands over its own class information through its descriptor, and the ten
 * share DecoratingProperty as their direct base.
 */
#include "utilities/pObjectLibrary/amf/decoration/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PColour.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PControllable.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PDispenser.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PFloor.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PGiftBoxNature.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PSound.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PStateChanger.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PTileTexture.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PViewLauncher.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PWallpaper.hpp"

namespace utilities::pObjectLibrary::amf::decoration {

// The nested isoItem and interactiveItem packages have their own functions of this name, and this
// one does not call them, so running it alone leaves PIsoItem and its subclasses out.
void registerClasses() {
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    // The lines run alphabetically, which makes a missing class easy to spot.
    registry.registerClass(PColour::descriptor().classInfo());
    registry.registerClass(PControllable::descriptor().classInfo());
    registry.registerClass(PDispenser::descriptor().classInfo());
    registry.registerClass(PFloor::descriptor().classInfo());
    registry.registerClass(PGiftBoxNature::descriptor().classInfo());
    registry.registerClass(PSound::descriptor().classInfo());
    registry.registerClass(PStateChanger::descriptor().classInfo());
    registry.registerClass(PTileTexture::descriptor().classInfo());
    registry.registerClass(PViewLauncher::descriptor().classInfo());
    registry.registerClass(PWallpaper::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::decoration
