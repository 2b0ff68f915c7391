#pragma once
// An icon loader utility that draws every icon record as a small round pet
// face (its colour from the record's icon name), answering on the next turn
// of the loop; or fails every icon when told. Put it into a package's
// ICON_LOADER slot (or a core under "IconLoaderUtility").
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "utilityBase/UtilityBase.hpp"
#include "utilities/iconLoaderUtility/IIconLoaderUtility.hpp"

namespace testsupport {

class FakeIconLoader : public utilityBase::UtilityBase, public virtual utilities::iconLoaderUtility::IIconLoaderUtility {
public:
    FakeIconLoader() : UtilityBase("com.pomarly.tests.icons::FakeIconLoader") {}

    utilities::iconLoaderUtility::IIconPtr getIconUsingPIcon(
        const std::shared_ptr<utilities::pObjectLibrary::interfaces::IPIcon>& icon,
        const std::shared_ptr<platform::display::DisplayObjectContainer>& holder, bool autoPlay, double scale) override;

    // Every icon fails to load.
    bool fail = false;
    // The side of the drawn picture, before the scale asked for.
    double pictureSize = 128;
    struct Asked {
        std::string iconName;
        bool autoPlay;
        double scale;
    };
    std::vector<Asked> asked;
};

}  // namespace testsupport
