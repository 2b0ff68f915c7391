/*
 * Turns the stand-alone start-up lists into those of the world client. The base constructor has
 * already filled the lists when this one runs, so the code appends to the utilities, moves the old
 * stages 4 and 5 into stage 3, and puts the world's services in the stages thus freed. Stages 1
 * and 2 are left alone, and the gathered vector is rebuilt at the end.
 */
#include "standAloneGames/ServiceListForInWorld.hpp"

#include "services/adService/AdService.hpp"
#include "services/errorService/ErrorService.hpp"
#include "services/modelService/ModelService.hpp"
#include "services/notificationService/NotificationService.hpp"
#include "services/staticDataService/StaticDataService.hpp"
#include "services/systemDialogueService/SystemDialogueService.hpp"
#include "services/viewService/ViewService.hpp"
#include "utilities/encryptionUtility/EncryptionUtility.hpp"
#include "utilities/iconLoaderUtility/IconLoaderUtility.hpp"

namespace standAloneGames {

using core::coreBootstrap::classDefinition;

ServiceListForInWorld::ServiceListForInWorld() {
    // Appended rather than assigned, which keeps the four stand-alone utilities in front and makes
    // six.
    utilityClassDefinitions.push_back(classDefinition<utilities::encryptionUtility::EncryptionUtility>());
    utilityClassDefinitions.push_back(classDefinition<utilities::iconLoaderUtility::IconLoaderUtility>());
    // Stage 3: what the stand-alone app starts in its stages 4 and 5, then the catalogue and notifications.
    ClassList stage3 = serviceClassDefinitionsStage4;
    // Stages 4 and 5 must be read before they are overwritten below, or statistics, styles and
    // sounds would be lost.
    stage3.insert(stage3.end(), serviceClassDefinitionsStage5.begin(), serviceClassDefinitionsStage5.end());
    stage3.push_back(classDefinition<services::staticDataService::StaticDataService>());
    stage3.push_back(classDefinition<services::notificationService::NotificationService>());
    serviceClassDefinitionsStage3 = std::move(stage3);
    serviceClassDefinitionsStage4 = {classDefinition<services::systemDialogueService::SystemDialogueService>()};
    serviceClassDefinitionsStage5 = {classDefinition<services::modelService::ModelService>(),
                                     classDefinition<services::viewService::ViewService>(),
                                     classDefinition<services::errorService::ErrorService>(),
                                     classDefinition<services::adService::AdService>()};
    // The base constructor gathered copies of the stand-alone stages. Without this second
    // gathering getServiceClassList would still return those.
    serviceClassDefinitions = {serviceClassDefinitionsStage1, serviceClassDefinitionsStage2,
                               serviceClassDefinitionsStage3, serviceClassDefinitionsStage4,
                               serviceClassDefinitionsStage5};
}

}  // namespace standAloneGames
