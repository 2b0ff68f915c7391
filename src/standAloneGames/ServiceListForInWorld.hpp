#pragma once
#include "standAloneGames/ServiceListForBootstrap.hpp"

namespace standAloneGames {

// The content classes of the world client, by start-up stage. It starts
// from the stand-alone lists (their utilities, stage 1 and the registry
// stay as they are) and adds the world's services so that every service's
// needs have started before it:
//   utilities  + the encryption and icon loader utilities (the world model's
//              and the dialogues' slots);
//   stage 3    statistics, styles and sounds (the stand-alone stages 4 and
//              5), then the catalogue and the notifications, which the
//              world model reads;
//   stage 4    the system dialogues, which draw with the styles and sounds
//              and which the model, view and error services show boxes
//              through;
//   stage 5    the world model, the view service (it reads the model's pet
//              checks), the error service (it asks the view service for
//              the log-out view) and the ad service last (it waits for the
//              model's configuration and the view service's views).
class ServiceListForInWorld : public ServiceListForBootstrap {
public:
    ServiceListForInWorld();
};

}  // namespace standAloneGames
