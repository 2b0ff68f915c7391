/*
 * Builds the lists of content classes that the stand-alone app starts, grouped so that a group can
 * lean on what came before it. The constructor does all the work: it fills the utilities and the
 * five stage lists, then gathers the stages into one vector that getServiceClassList hands out. A
 * derived list can take these members as its starting point, change the stages and gather them
 * again.
 */
#include "standAloneGames/ServiceListForBootstrap.hpp"

#include "services/assetLoaderService/AssetLoaderService.hpp"
#include "services/deviceDataService/DeviceDataService.hpp"
#include "services/eventDispatcherService/EventDispatcherService.hpp"
#include "services/fontService/FontService.hpp"
#include "services/localStorageService/LocalStorageService.hpp"
#include "services/registryService/RegistryService.hpp"
#include "services/soundService/SoundService.hpp"
#include "services/statisticsService/StatisticsService.hpp"
#include "services/styleService/StyleService.hpp"
#include "services/transportHTTPService/TransportHTTPService.hpp"
#include "utilities/mobileLayoutUtility/MobileLayoutUtility.hpp"
#include "utilities/pObjectLibrary/PObjectLibrary.hpp"
#include "utilities/parserUtility/ParserUtility.hpp"
#include "utilities/stringFormattingUtility/StringFormattingUtility.hpp"

namespace standAloneGames {

using core::coreBootstrap::classDefinition;

ServiceListForBootstrap::ServiceListForBootstrap() {
    // These go in a list of their own and are not part of serviceClassDefinitions, so they are
    // fetched through getUtilityClassList.
    utilityClassDefinitions = {classDefinition<utilities::parserUtility::ParserUtility>(),
                               classDefinition<utilities::mobileLayoutUtility::MobileLayoutUtility>(),
                               classDefinition<utilities::stringFormattingUtility::StringFormattingUtility>(),
                               classDefinition<utilities::pObjectLibrary::PObjectLibrary>()};
    serviceClassDefinitionsStage1 = {classDefinition<services::fontService::FontService>(),
                                     classDefinition<services::eventDispatcherService::EventDispatcherService>(),
                                     classDefinition<services::localStorageService::LocalStorageService>(),
                                     classDefinition<services::deviceDataService::DeviceDataService>(),
                                     classDefinition<services::assetLoaderService::AssetLoaderService>(),
                                     classDefinition<services::transportHTTPService::TransportHTTPService>()};
    // The registry has a stage to itself, after the transport and the local storage of stage 1.
    serviceClassDefinitionsStage2 = {classDefinition<services::registryService::RegistryService>()};
    // Empty, yet it keeps its place in the gathered vector: without it statistics would move from
    // index 3 to index 2.
    serviceClassDefinitionsStage3 = {};
    serviceClassDefinitionsStage4 = {classDefinition<services::statisticsService::StatisticsService>()};
    serviceClassDefinitionsStage5 = {classDefinition<services::styleService::StyleService>(),
                                     classDefinition<services::soundService::SoundService>()};
    // The vector holds copies. A stage list changed after this point does not show here until the
    // vector is assigned again.
    serviceClassDefinitions = {serviceClassDefinitionsStage1, serviceClassDefinitionsStage2,
                               serviceClassDefinitionsStage3, serviceClassDefinitionsStage4,
                               serviceClassDefinitionsStage5};
}

}  // namespace standAloneGames
