/*
 * Names the keys that AssetMap looks up in the parsed JSON; the lookups are exact, so spelling and
 * case must match the map files.
 */
#pragma once

namespace services::assetLoaderService::data {

// The vocabulary of asset maps.
struct GlobalConstants {
    static constexpr const char* ASSET_MAP_FILE = "assetmap.json";
    // The top-level object that holds the sections; properties such as "screenResX" lie beside it,
    // not inside.
    static constexpr const char* ASSET_MAP_SECTION = "AssetMap";
    static constexpr const char* CONTENT_SECTION = "Content";
    static constexpr const char* SKIN_SECTION = "Skin";
    static constexpr const char* TEXT_SECTION = "Text";
    static constexpr const char* SOUND_SECTION = "Sound";
    static constexpr const char* CONTENT_ID = "content";
};

}  // namespace services::assetLoaderService::data
