#pragma once
// What the game's model uses of the game base: the reward data (score,
// level, ZuzeRodi ratio) that the status object pays into, and the count-down
// contract of the registry's TIMER_DISPLAY.
#include "gameBase/interfaces/ITimerHandler.hpp"
#include "gameBase/rewardData/RewardData.hpp"

namespace subApplications::vozizidOru {

using ITimerHandler = gameBase::interfaces::ITimerHandler;
using RewardData = gameBase::rewardData::RewardData;

}  // namespace subApplications::vozizidOru
