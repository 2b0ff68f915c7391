/*
 * Replaces the remembered volume by deleting the old rows and inserting a new one when the delete
 * has ended. storeVolume puts the values in volume_ and onDeleted reads them from there, so the
 * insert uses whatever was stored last by that time.
 */
#include "services/localStorageService/controllers/VolumeController.hpp"

#include "services/localStorageService/controllers/StatementHelpers.hpp"
#include "services/localStorageService/queries/SoundQueries.hpp"

namespace services::localStorageService::controllers {
namespace {

const interfaces::ISoundQueries& sound(interfaces::ILocalStorageService& s) {
    return querySetOr<queries::SoundQueries>(s.soundQueries());
}

}  // namespace

VolumeController::~VolumeController() { cleanup(); }

void VolumeController::storeVolume(int32_t userId, double volume) {
    if (!volume_) volume_ = std::make_unique<VolumeVO>();
    volume_->setValues(userId, volume);
    if (!service_) return;
    std::weak_ptr<VolumeController*> self = alive_;
    executeThen(*service_, sound(*service_).deleteAll(), [self] {
        if (auto alive = self.lock()) (*alive)->onDeleted();
    });
}

void VolumeController::onDeleted() {
    // User id 0 gets no row: storeVolume(0, 0.5) deletes the old one and stops here.
    if (!service_ || !volume_ || volume_->userId() == 0) return;
    service_->executeSQLStatement(sound(*service_).insert(), volume_->toObject(), nullptr);
}

void VolumeController::forgetCredentials() {
    if (!service_) return;
    service_->executeSQLStatement(sound(*service_).deleteAll(), nullptr, nullptr);
}

// A delete still running then ends in onDeleted, which returns at the null service_.
void VolumeController::cleanup() { service_ = nullptr; }

}  // namespace services::localStorageService::controllers
