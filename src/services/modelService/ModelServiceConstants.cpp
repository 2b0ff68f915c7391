/*
 * Defines the item type lists and the lookup from a type id to its dock category. The lists are
 * built at program start from top to bottom, so static initialisers in other source files cannot
 * count on them being filled.
 */
#include "services/modelService/ModelServiceConstants.hpp"

namespace services::modelService {

const std::vector<int32_t> ModelServiceConstants::ROOM_ITEM_TYPES = {2, 3, 6, 7, 26, 30, 8, 23, 29, 19};
const std::vector<int32_t> ModelServiceConstants::SPECIAL_TYPES = {8, 29, 23, 1, 15, 16, 17, 19};
const std::vector<int32_t> ModelServiceConstants::FOOD_TYPES = {4, 26};
const std::vector<int32_t> ModelServiceConstants::CLOTHING_TYPES = {25, 9, 10, 12, 14, 28, 24, 11, 13, 32};
const std::vector<int32_t> ModelServiceConstants::HATS_GLASSES_TYPES = {25, 9, 10};
const std::vector<int32_t> ModelServiceConstants::SHOES_BELTS_TYPES = {11, 13};
const std::vector<int32_t> ModelServiceConstants::BOTTOM_TYPES = {14, 28};
const std::vector<int32_t> ModelServiceConstants::TOP_TYPES = {12};
const std::vector<int32_t> ModelServiceConstants::DRESS_TYPES = {24};
const std::vector<int32_t> ModelServiceConstants::BUDDY_TYPES = {32};
const std::vector<int32_t> ModelServiceConstants::FURNITURE_TYPES = {2};
const std::vector<int32_t> ModelServiceConstants::DECORATION_TYPES = {7, 6, 3, 30, 18, 21, 22};
// Must stay below the five lists it joins, since it copies them while being initialised. The
// result has 8 + 2 + 10 + 1 + 7 = 28 ids.
const std::vector<int32_t> ModelServiceConstants::ALL_TYPES = [] {
    std::vector<int32_t> all;
    for (const auto* list : {&SPECIAL_TYPES, &FOOD_TYPES, &CLOTHING_TYPES, &FURNITURE_TYPES, &DECORATION_TYPES})
        all.insert(all.end(), list->begin(), list->end());
    return all;
}();

int32_t ModelServiceConstants::categoryOfTypeId(int32_t typeId) {
    // The table ends at id 30, so type 32 gives 0.
    if (typeId < 0 || typeId >= static_cast<int32_t>(categoriesByTypeIds.size())) return 0;
    // Turns the -1 marker into 0: type 5 gives 0, while type 2 gives 6.
    int32_t c = categoriesByTypeIds[static_cast<size_t>(typeId)];
    return c < 0 ? 0 : c;
}

}  // namespace services::modelService
