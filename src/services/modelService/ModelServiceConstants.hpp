#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace services::modelService {

// The world model's vocabulary: item type ids, dock views, moods, pet kinds,
// lists of type ids and the dock category of each type.
class ModelServiceConstants {
public:
    ModelServiceConstants() = delete;
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService::ModelServiceConstants";

    // Pets in rooms.
    static constexpr const char* PET_BUBBLE_TYPE_HEAD = "PET_BUBBLE_TYPE_HEAD";
    static constexpr const char* PET_BUBBLE_TYPE_BODY = "PET_BUBBLE_TYPE_BODY";
    static constexpr int32_t PET_ROOM_TYPE_UNDERWATER = 5;

    // Dock scroll targets.
    static constexpr const char* SCROLL_TO_INDEX_0 = "SCROLL_TO_INDEX_0";
    static constexpr const char* SCROLL_TO_GIFTS = "SCROLL_TO_GIFTS";
    static constexpr const char* SCROLL_TO_FOOD = "SCROLL_TO_FOOD";
    static constexpr const char* SCROLL_TO_CLOTHING = "SCROLL_TO_CLOTHING";
    static constexpr const char* SCROLL_TO_COUPONS_COINS = "SCROLL_TO_COUPONS_COINS";
    static constexpr const char* SCROLL_TO_FURNITURE = "SCROLL_TO_FURNITURE";
    static constexpr const char* SCROLL_TO_OBJECTS = "SCROLL_TO_OBJECTS";
    static constexpr int32_t nonExistingCategory = 1001;

    // Quest status of a member.
    static constexpr int32_t NON_QUEST_USER = 0;
    static constexpr int32_t QUEST_USER = 1;
    static constexpr int32_t PARTIAL_QUEST_USER = 2;

    // Kinds of model.
    static constexpr const char* TYPE_PET = "TYPE_PET";
    static constexpr const char* TYPE_ITEM = "TYPE_ITEM";

    // Load states and cache kinds.
    static constexpr const char* STATUS_NOT_REQUESTED = "STATUS_NOT_REQUESTED";
    static constexpr const char* STATUS_LOADING = "STATUS_LOADING";
    static constexpr const char* STATUS_LOADED = "STATUS_LOADED";
    static constexpr const char* STATUS_FAILED_TO_LOAD = "STATUS_FAILED_TO_LOAD";
    static constexpr const char* CACHE_TYPE_VECTOR = "CACHE_TYPE_VECTOR";
    static constexpr const char* CACHE_TYPE_BITMAP = "CACHE_TYPE_BITMAP";
    static constexpr const char* LOCATION_CONTAINER = "container";

    // Views.
    static constexpr int32_t DOCK_VIEW = 15;
    static constexpr int32_t MEDALLION_MY_PETS_VIEW = 4170;
    static constexpr int32_t DOCK_VIEW_MAP_STUFF = 4251;

    // Item actions.
    static constexpr const char* ITEM_ACTION_ADD = "add";
    static constexpr const char* ITEM_ACTION_REMOVE = "remove";

    // Moods.
    static constexpr const char* MOOD_EXCITED = "excited";
    static constexpr const char* MOOD_HAPPY = "happy";
    static constexpr const char* MOOD_NEUTRAL = "neutral";
    static constexpr const char* MOOD_SAD = "sad";
    static constexpr const char* MOOD_TIRED = "tired";
    static constexpr const char* MOOD_SLEEP = "sleep";
    static constexpr const char* MOOD_GENERIC = "generic";

    // Directions.
    static constexpr int32_t DIRECTION_SW = 1;
    static constexpr int32_t DIRECTION_NW = 2;
    static constexpr int32_t DIRECTION_NE = 3;
    static constexpr int32_t DIRECTION_SE = 4;

    // Clothing item types.
    static constexpr int32_t TYPE_HAT = 9;
    static constexpr int32_t TYPE_GLASSES = 10;
    static constexpr int32_t TYPE_SHOES = 11;
    static constexpr int32_t TYPE_SHIRT = 12;
    static constexpr int32_t TYPE_BELT = 13;
    static constexpr int32_t TYPE_PANTS = 14;
    static constexpr int32_t TYPE_DRESS = 24;
    static constexpr int32_t TYPE_HELMET = 25;
    static constexpr int32_t TYPE_SKIRT = 28;
    static constexpr int32_t TYPE_NIB_BUDDY = 32;
    static constexpr bool BUDDIES_ACTIVATED = true;
    static constexpr bool BUDDIES_ADD_RANDOM = false;

    // Other item types.
    static constexpr int32_t TYPE_FURNITURE = 2;
    static constexpr int32_t TYPE_PRESENTABLE = 3;
    static constexpr int32_t TYPE_CONSUMABLE = 4;
    static constexpr int32_t TYPE_DECORATION = 6;
    static constexpr int32_t TYPE_ROOM_STYLE = 7;
    static constexpr int32_t TYPE_GIFT = 8;
    static constexpr int32_t TYPE_CUSTOM_GIFT = 19;
    static constexpr int32_t TYPE_PACKAGE = 23;
    static constexpr int32_t TYPE_GARDEN = 26;
    static constexpr int32_t TYPE_ROOM_EXECUTABLE = 29;
    static constexpr int32_t TYPE_WALK_OVER = 30;
    static constexpr int32_t TYPE_MEDALLION = 33;

    // Pet kinds and sizes.
    static constexpr const char* PET_TYPE_POMARLY = "POMARLY_PET";
    static constexpr const char* PET_TYPE_PIPLING = "PET_TYPE_PIPLING";
    static constexpr const char* PET_TYPE_HAMPSTER = "PET_TYPE_HAMPSTER";
    static constexpr int32_t POMARLY_SIZE = 1;
    static constexpr int32_t PIPLING_SIZE = 2;
    static constexpr int32_t PET_SPECIES_TYPE_HAMSTER = 13;
    static constexpr int32_t TIRED_THRESHOLD = 10;

    // Lists of item type ids.
    static const std::vector<int32_t> ROOM_ITEM_TYPES;
    static const std::vector<int32_t> SPECIAL_TYPES;
    static const std::vector<int32_t> FOOD_TYPES;
    static const std::vector<int32_t> CLOTHING_TYPES;
    static const std::vector<int32_t> HATS_GLASSES_TYPES;
    static const std::vector<int32_t> SHOES_BELTS_TYPES;
    static const std::vector<int32_t> BOTTOM_TYPES;
    static const std::vector<int32_t> TOP_TYPES;
    static const std::vector<int32_t> DRESS_TYPES;
    static const std::vector<int32_t> BUDDY_TYPES;
    static const std::vector<int32_t> FURNITURE_TYPES;
    static const std::vector<int32_t> DECORATION_TYPES;
    // SPECIAL, FOOD, CLOTHING, FURNITURE and DECORATION joined in this order.
    static const std::vector<int32_t> ALL_TYPES;

    // The dock category of each item type id 0…30; -1 marks a type without
    // a category.
    static constexpr std::array<int32_t, 31> categoriesByTypeIds = {
        -1, 5, 6, 7, 3, -1, 7, 6, 2, 4, 4, 4, 4, 4, 4, 5, 5, 5, 7, 2, 7, 7, 7, 2, 4, 4, 7, 7, 4, 2, 7};
    // The category of a type id: 0 for a type without one and outside the table.
    static int32_t categoryOfTypeId(int32_t typeId);

    // The asset folders of item files, pet files and pet skeletons.
    static constexpr const char* ITEMS_FOLDER = "swf/item/";
    static constexpr const char* PETS_FOLDER = "swf/pet/";
    static constexpr const char* PET_SKELETON_BASE_FOLDER = "swf/pet/skeleton/";
};

}  // namespace services::modelService
