#pragma once
#include <memory>
#include <set>
#include <string>

#include "platform/fs/CameraRoll.hpp"
#include "platform/fs/FileSystem.hpp"
#include "platform/fs/SaveDialog.hpp"
#include "platform/sql/SQLConnection.hpp"
#include "serviceBase/ServiceBase.hpp"
#include "services/localStorageService/controllers/CredentialsController.hpp"
#include "services/localStorageService/controllers/PendingStatement.hpp"
#include "services/localStorageService/controllers/VolumeController.hpp"
#include "services/localStorageService/interfaces/ILocalStorageService.hpp"
#include "services/localStorageService/queries/ArcadeQueries.hpp"
#include "services/localStorageService/queries/AuthQueries.hpp"
#include "services/localStorageService/queries/PetQueries.hpp"
#include "services/localStorageService/queries/SoundQueries.hpp"
#include "services/localStorageService/queries/TutorialQueries.hpp"
#include "services/localStorageService/queries/UserQueries.hpp"

namespace services::localStorageService {

// The device-side store: the local database "VIRodudUD.db" in the
// application storage folder, the file cache of downloads, and picture
// saving. Ready once the database is open and its tables have been asked
// for. When the database cannot be opened, the service still reports ready
// and every statement ends in its error handler with "database not open".
class LocalStorageService : public serviceBase::ServiceBase, public virtual interfaces::ILocalStorageService {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.localStorageService::LocalStorageService";
    static constexpr const char* DATABASE_FILE = "VIRodudUD.db";

    // Registers the class and the package's service accessor.
    static void registerPackage();

    LocalStorageService();
    ~LocalStorageService() override;

    void init() override;

    // File cache.
    bool checkLocalFile(const std::string& path) override;
    platform::base::Value geFileModificationDateIfFileExists(const std::string& path) override;
    interfaces::LocalFileContent readLocalFile(const std::string& path) override;
    void saveLocalFile(const std::string& path, const platform::base::Value& content) override;
    void deleteLocalFile(const std::string& path) override;
    std::string applicationDirectory() const override;
    std::string applicationStorageDirectory() const override;

    // Pictures.
    void saveImageToCameraRoll(const interfaces::Picture& picture) override;
    void saveJPGtoUserDirectory(const interfaces::Picture& picture);
    void savePNGToDesktop(const interfaces::Picture& picture, const std::string& fileName);

    // Database.
    void executeSQLStatement(const std::string& sql, const platform::base::Value& parameters,
                             interfaces::SQLResultHandler handler, interfaces::SQLErrorHandler errorHandler = nullptr,
                             interfaces::ItemClass itemClass = nullptr) override;
    interfaces::IAuthQueries* authQueries() const override { return auth_.get(); }
    interfaces::IUserQueries* userQueries() const override { return user_.get(); }
    interfaces::IPetQueries* petQueries() const override { return pet_.get(); }
    interfaces::IArcadeQueries* arcadeQueries() const override { return arcade_.get(); }
    interfaces::ITutorialQueries* tutorialQueries() const override { return tutorial_.get(); }
    interfaces::ISoundQueries* soundQueries() const override { return sound_.get(); }

    void storeCredentials(int32_t userId, const std::optional<std::string>& username,
                          const std::optional<std::string>& password) override;
    void storeVolume(int32_t userId, double volume) override;
    void forgetCredentials() override;

    // The cache file of a path inside the storage folder, or nothing when
    // the name would lead outside it.
    std::optional<platform::fs::Path> cacheFileOf(const std::string& path) const;
    // Whether the database could not be opened.
    bool degraded() const { return degraded_; }

private:
    void onDbOpened(platform::events::Event& event);
    void onOpenError(platform::events::Event& event);
    void stopListeningToConnection();
    void makeQueries();
    bool isDevice() const;
    bool isIOS() const;
    void dispatchSaved(bool saved);
    void addWaitingToCameraRoll();
    void onCameraRollComplete(platform::events::Event& event);
    void onCameraRollError(platform::events::Event& event);
    void onCameraRollPermission(platform::events::Event& event);
    void endCameraRollSave(bool saved);
    void traceUnhandled(const std::string& sql, const platform::sql::SQLError& error);

    std::shared_ptr<platform::sql::SQLConnection> connection_;
    std::unique_ptr<controllers::CredentialsController> credentialsController_;
    std::unique_ptr<controllers::VolumeController> volumeController_;
    std::unique_ptr<queries::AuthQueries> auth_;
    std::unique_ptr<queries::UserQueries> user_;
    std::unique_ptr<queries::PetQueries> pet_;
    std::unique_ptr<queries::ArcadeQueries> arcade_;
    std::unique_ptr<queries::TutorialQueries> tutorial_;
    std::unique_ptr<queries::SoundQueries> sound_;
    bool degraded_ = false;

    platform::events::Listener onOpenListener_;
    platform::events::Listener onErrorListener_;

    // Camera roll: made on first use and kept; the picture waiting to be saved.
    std::shared_ptr<platform::fs::CameraRoll> cameraRoll_;
    std::unique_ptr<interfaces::Picture> waitingPicture_;

    // Save dialogs still waiting for their answer.
    std::set<std::shared_ptr<platform::fs::SaveDialog>> dialogs_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // What a failed statement without an error handler leaves: a trace.
    controllers::PendingStatement::UnhandledFailurePtr unhandled_;
};

}  // namespace services::localStorageService
