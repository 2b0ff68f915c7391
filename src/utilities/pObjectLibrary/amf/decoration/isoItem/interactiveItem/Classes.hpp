#pragma once

namespace utilities::pObjectLibrary::amf::decoration::isoItem::interactiveItem {

// Registers the record classes of this package with the class registry.
void registerClasses();

}  // namespace utilities::pObjectLibrary::amf::decoration::isoItem::interactiveItem
