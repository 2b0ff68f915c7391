/*
 * Declares the controller that replaces the stored volume through the service's SQL statements.
 * The service pointer is borrowed and has to stay valid until cleanup clears it; after that
 * storeVolume only updates volume_ and runs no statement.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "services/localStorageService/controllers/VolumeVO.hpp"
#include "services/localStorageService/interfaces/ILocalStorageService.hpp"

namespace services::localStorageService::controllers {

// Keeps the one remembered volume in VOLUME_TABLE.
class VolumeController {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.pomarly.services.localStorageService.controllers::VolumeController";

    explicit VolumeController(interfaces::ILocalStorageService* service) : service_(service) {}
    ~VolumeController();

    void storeVolume(int32_t userId, double volume);
    // Deletes every row of VOLUME_TABLE.
    void forgetCredentials();
    void cleanup();

private:
    void onDeleted();

    interfaces::ILocalStorageService* service_;  // not owned
    std::unique_ptr<VolumeVO> volume_;
    // Holds this controller's address; delete callbacks keep a weak pointer to it, which expires
    // with the controller.
    std::shared_ptr<VolumeController*> alive_ = std::make_shared<VolumeController*>(this);
};

}  // namespace services::localStorageService::controllers
