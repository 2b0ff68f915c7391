#pragma once
#include <vector>

#include "core/coreBootstrap/ContentCreator.hpp"

namespace standAloneGames {

// The content classes of the stand-alone app, by start-up stage: the
// utilities, five service stages (named from 1; the bootstrap counts its
// stages from 0) and no libraries.
class ServiceListForBootstrap {
public:
    using ClassList = std::vector<core::coreBootstrap::ClassDefinition>;

    ServiceListForBootstrap();

    // The five stage lists, in order.
    const std::vector<ClassList>& getServiceClassList() const { return serviceClassDefinitions; }
    const ClassList& getUtilityClassList() const { return utilityClassDefinitions; }
    ClassList getPomarlyLibs() const { return {}; }

    ClassList utilityClassDefinitions;
    ClassList serviceClassDefinitionsStage1;
    ClassList serviceClassDefinitionsStage2;
    ClassList serviceClassDefinitionsStage3;
    ClassList serviceClassDefinitionsStage4;
    ClassList serviceClassDefinitionsStage5;
    std::vector<ClassList> serviceClassDefinitions;
};

}  // namespace standAloneGames
