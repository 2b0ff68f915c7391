/*
 * Guards the sound and style service interfaces against turning into classes that can be
 * instantiated.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "services/soundService/ISoundService.hpp"
#include "services/soundService/SoundServiceEvent.hpp"
#include "services/styleService/events/StyleServiceEvent.hpp"
#include "services/styleService/interfaces/IBitmapTextField.hpp"
#include "services/styleService/interfaces/IDrawnBitmapData.hpp"
#include "services/styleService/interfaces/IStyleService.hpp"

// A class is abstract while at least one pure virtual function remains, so giving an interface a
// body for its last one fails here. The trait needs complete types, which is why the full headers
// are included.
TEST(SoundAndStyleInterfaces, AreAbstract) {
    EXPECT_TRUE(std::is_abstract_v<services::soundService::ISoundService>);
    EXPECT_TRUE(std::is_abstract_v<services::soundService::ISoundGroup>);
    EXPECT_TRUE(std::is_abstract_v<services::soundService::ISoundAsset>);
    EXPECT_TRUE(std::is_abstract_v<services::soundService::ISoundSequencer>);
    EXPECT_TRUE(std::is_abstract_v<services::soundService::ISystemSounds>);
    EXPECT_TRUE(std::is_abstract_v<services::styleService::IStyleService>);
    EXPECT_TRUE(std::is_abstract_v<services::styleService::ITextStyler>);
    EXPECT_TRUE(std::is_abstract_v<services::styleService::IColorStyler>);
}
