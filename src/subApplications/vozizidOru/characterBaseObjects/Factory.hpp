#pragma once
#include <memory>
#include <string>

#include "subApplications/vozizidOru/characterBaseObjects/ChildSprite.hpp"

namespace subApplications::vozizidOru::characterBaseObjects {

// Builds trees of elements from sprite descriptions, reusing released
// elements by tag and id from one process-wide pool.
class Factory {
public:
    Factory() = default;  // static only: an instance does nothing

    // The description loaded under that asset name, built; null (with a
    // trace) when none is loaded.
    static ChildSpritePtr createCharacterForXmlAssetName(const std::string& assetName);
    // Builds a `sprite` description. Without `parent` a new outermost
    // container; with one, that container re-initialised and filled.
    // `symbols` is the section in force from an enclosing build.
    static ChildSpritePtr createCharacter(const SpriteDescriptionPtr& description, ChildSpritePtr parent = nullptr,
                                          const SpriteDescriptionPtr& symbols = nullptr, double scaleModifier = 1);
    // Moves every element out of the container into the pool, depth first.
    static void returnChildrenToPool(platform::display::DisplayObjectContainer& container);
    // Releases the pooled elements (when their textures are about to go).
    static void emptyPool();
    static size_t poolSize();

    // The orbiting electron of an unstable atom and the shimmer of a bonus
    // atom.
    static const SpriteDescriptionPtr& electronDescription();
    static const SpriteDescriptionPtr& bonus5StarsDescription();

private:
    static platform::display::DisplayObjectPtr take(const std::string& tag, const std::string& id,
                                                    const SpriteDescriptionPtr& d, double scaleModifier);
};

}  // namespace subApplications::vozizidOru::characterBaseObjects
