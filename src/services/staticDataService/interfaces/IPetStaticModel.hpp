#pragma once
#include <cstdint>
#include <memory>

#include "platform/base/Object.hpp"
#include "platform/base/Value.hpp"

namespace services::staticDataService::interfaces {

// The catalogue entry of a kind of pet.
class IPetStaticModel : public virtual platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.staticDataService.interfaces::IPetStaticModel";
    virtual int32_t skeletonId() const = 0;
    // 13 is a hamster.
    virtual int32_t petSpeciesId() const = 0;
    virtual bool isWaterPet() const = 0;
    // Null, or a plain object {sleep: {happiness: {value}, energy: {value,
    // timer}}} where every level may be missing or null; values are points
    // per tick, the timer seconds between ticks.
    virtual platform::base::Value adjustmentInterval() const = 0;
};

using IPetStaticModelPtr = std::shared_ptr<IPetStaticModel>;

}  // namespace services::staticDataService::interfaces
