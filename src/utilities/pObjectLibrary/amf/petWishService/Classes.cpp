/*
 * Registers the three petWishService records with the shared class registry, through the class
 * info of their static descriptors.
 */
#include "utilities/pObjectLibrary/amf/petWishService/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/petWishService/PPetWishDescriptor.hpp"
#include "utilities/pObjectLibrary/amf/petWishService/PPetWish.hpp"
#include "utilities/pObjectLibrary/amf/petWishService/PPetWishDescriptorList.hpp"

namespace utilities::pObjectLibrary::amf::petWishService {

// Registration happens when this is called, so call it before looking these classes up in the
// registry.
void registerClasses() {
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    registry.registerClass(PPetWishDescriptor::descriptor().classInfo());
    registry.registerClass(PPetWish::descriptor().classInfo());
    registry.registerClass(PPetWishDescriptorList::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::petWishService
