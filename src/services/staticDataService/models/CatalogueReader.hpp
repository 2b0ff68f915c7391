#pragma once
#include <string>
#include <string_view>

#include "services/staticDataService/models/CatalogueModels.hpp"

namespace services::staticDataService::models {

// Reads a catalogue text into a catalogue, adding to (and replacing
// entries of) what it holds:
//   {"items": [{"descriptorId", "name", "typeId", "value",
//               "properties": [{"key": "IPIsoItem.IPInteractiveItem", <fields>…}]}],
//    "pets": [{"classId", "skeletonId", "petSpeciesId", "waterPet", "adjustmentInterval"}],
//    "medallions": [{"descriptorId", "associatedPetDescriptor"}]}
// A decorating property's key names its record ("IPColour", …; the dictionary
// keys of the data-object library); its other members fill the record's
// fields. Entries that are not objects or have no id are skipped; a text that
// is not such a catalogue changes nothing and answers false with *error set.
bool readCatalogue(std::string_view text, Catalogue& into, std::string* error = nullptr);

}  // namespace services::staticDataService::models
