/*
 * Runs a local SQL database, a file cache inside the application's storage folder, and the saving
 * of pictures to the camera roll, a user folder or a place chosen in a dialog. init() opens the
 * database asynchronously, and both outcomes make the query sets and report the service ready, so
 * callers can start statements without asking whether a database exists. Camera roll saves wait
 * for permission and answer with an event. The shared alive_ flag guards callbacks that may arrive
 * after the service is gone.
 */
#include "services/localStorageService/LocalStorageService.hpp"

#include <ctime>

#include "base/FrameworkEventBase.hpp"
#include "base/Report.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/thread/WorkQueue.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "services/localStorageService/ServiceUtilityAccessor.hpp"
#include "services/localStorageService/controllers/PendingStatement.hpp"
#include "services/localStorageService/events/LocalStorageServiceEvent.hpp"

namespace services::localStorageService {

namespace fs = platform::fs;
namespace sql = platform::sql;
using platform::base::Value;
using platform::events::Event;
using platform::events::Listener;
using events::LocalStorageServiceEvent;

// The slot takes the address of the static pointer, not its present value. The pointer may be
// null, which isDevice() and isIOS() allow for.
void ServiceUtilityAccessor::registerSlots() {
    platform::reflect::ClassRegistry::instance().registerAccessor(
        {QUALIFIED_NAME, {platform::reflect::slot<deviceDataService::IDeviceDataService>("DEVICE_DATA_SERVICE",
                                                                                       &DEVICE_DATA_SERVICE)}});
}

void LocalStorageService::registerPackage() {
    ServiceUtilityAccessor::registerSlots();
    platform::reflect::ClassRegistry::instance().registerClass(platform::reflect::classInfo<LocalStorageService>(
        {serviceBase::ServiceBase::QUALIFIED_NAME}, {interfaces::ILocalStorageService::QUALIFIED_NAME}));
}

LocalStorageService::LocalStorageService()
    : ServiceBase(QUALIFIED_NAME),
      connection_(sql::SQLConnection::create()),
      credentialsController_(std::make_unique<controllers::CredentialsController>(this)),
      volumeController_(std::make_unique<controllers::VolumeController>(this)) {
    // A statement can fail after this object is destroyed, so the handler holds the flag weakly
    // and tests it before it touches this. Capturing this alone would leave a dangling pointer.
    std::weak_ptr<bool> alive = alive_;
    unhandled_ = std::make_shared<const controllers::PendingStatement::UnhandledFailure>(
        [this, alive](const std::string& text, const sql::SQLError& error) {
            if (auto a = alive.lock(); a && *a) traceUnhandled(text, error);
        });
    setServiceVersion("1.0.0 - local database, file cache and picture saving");
}

// Clears the flag first, so guarded callbacks do nothing from here on. The listeners then come off
// the connection, the camera roll and any dialogs still open, since those objects are shared and
// could otherwise call into a destroyed service.
LocalStorageService::~LocalStorageService() {
    *alive_ = false;
    stopListeningToConnection();
    if (cameraRoll_) cameraRoll_->removeAllEventListeners();
    for (const auto& d : dialogs_) d->removeAllEventListeners();
    credentialsController_->cleanup();
    volumeController_->cleanup();
    // The connection finishes the statements already started, then closes.
}

// ---------------------------------------------------------------------------
// Opening

void LocalStorageService::init() {
    fs::Path storage = fs::applicationStorageDirectory();
    // isIOS() is false while there is no device data service, so that service has to be set before
    // init() for the exclusion to take place.
    if (isIOS()) fs::setExcludedFromBackup(storage, true);
    // Leftovers of writes that a killed process never finished; on a worker,
    // like all file work, ahead of every write this process starts.
    platform::thread::WorkQueue::shared().push([storage] { fs::removeStaleParts(storage); });
    onOpenListener_ = Listener::bind(this, &LocalStorageService::onDbOpened);
    onErrorListener_ = Listener::bind(this, &LocalStorageService::onOpenError);
    // Both listeners go on before openAsync(), so neither outcome can be missed.
    connection_->addEventListener(sql::SQLEvent::OPEN, onOpenListener_);
    connection_->addEventListener(sql::SQLErrorEvent::ERROR, onErrorListener_);
    traceOut("LocalStorageService::init :: " + storage.string());
    // A damaged file is kept aside and the service goes on with a new one.
    connection_->openAsync((storage / DATABASE_FILE).string(), sql::SQLMode::Create, false, 1024, true);
}

// The query sets exist whether or not the database opened: without one,
// their statements end in their error handlers like every other statement.
void LocalStorageService::makeQueries() {
    // auth_ stands for the whole group: the six are made together, so if it is set, the others are
    // too. A set added later belongs below this check with them.
    if (auth_) return;
    auth_ = std::make_unique<queries::AuthQueries>();
    user_ = std::make_unique<queries::UserQueries>();
    pet_ = std::make_unique<queries::PetQueries>();
    arcade_ = std::make_unique<queries::ArcadeQueries>();
    tutorial_ = std::make_unique<queries::TutorialQueries>();
    sound_ = std::make_unique<queries::SoundQueries>();
}

// The stored listeners double as a flag. Once they are cleared, or if init() never ran, a call
// does nothing, which lets the destructor call this whether or not the open has finished.
void LocalStorageService::stopListeningToConnection() {
    if (onOpenListener_) connection_->removeEventListener(sql::SQLEvent::OPEN, onOpenListener_);
    if (onErrorListener_) connection_->removeEventListener(sql::SQLErrorEvent::ERROR, onErrorListener_);
    onOpenListener_ = nullptr;
    onErrorListener_ = nullptr;
}

void LocalStorageService::onDbOpened(Event&) {
    traceOut("LocalStorageService::onDbOpened");
    // From here on an ERROR event of the connection no longer reaches onOpenError(), which would
    // mark a working database as degraded and report ready a second time.
    stopListeningToConnection();
    if (const std::string& aside = connection_->keptAside(); !aside.empty())
        base::Report::ERROR(this, base::Report::SEV_4_ERROR(),
                            "The local database was damaged: it was kept aside as " +
                                platform::fs::Path(aside).filename().string() + " and a new one was made");
    // Has to come before the loop, which reads through all six query pointers; they are null until
    // this call.
    makeQueries();
    for (const std::string& create : {auth_->createTable(), user_->createTable(), pet_->createTable(),
                                      arcade_->createTable(), tutorial_->createTable(), sound_->createTable()})
        executeSQLStatement(create, nullptr, nullptr);
    // The connection runs statements in the order they are started, so every
    // later statement finds its table.
    readyCallback();
}

void LocalStorageService::onOpenError(Event& event) {
    traceOut("LocalStorageService::onOpenError :: local database could not be opened");
    // An event of another type, or one without an error object, still ends in the fallback below
    // with "unknown error" as its text.
    auto* e = dynamic_cast<sql::SQLErrorEvent*>(&event);
    std::string details = e && e->error ? e->error->message + " (" + e->error->details + ")" : "unknown error";
    traceOut("LocalStorageService::onOpenError :: " + details);
    stopListeningToConnection();
    // The game stays playable without its database: every statement now
    // ends in its error handler with "database not open".
    degraded_ = true;
    makeQueries();
    traceOut("LocalStorageService::onOpenError :: running without a local database");
    readyCallback();
}

// ---------------------------------------------------------------------------
// Statements

void LocalStorageService::executeSQLStatement(const std::string& sqlText, const Value& parameters,
                                              interfaces::SQLResultHandler handler,
                                              interfaces::SQLErrorHandler errorHandler,
                                              interfaces::ItemClass itemClass) {
    // Each call gets its own PendingStatement with the handlers moved in, while unhandled_ is one
    // function shared by all of them. Nothing is returned here: an outcome reaches the caller
    // through its handlers.
    auto pending = std::make_shared<controllers::PendingStatement>(sqlText, parameters, std::move(handler),
                                                                   std::move(errorHandler), std::move(itemClass),
                                                                   unhandled_);
    pending->start(connection_);
}

void LocalStorageService::traceUnhandled(const std::string& text, const sql::SQLError& error) {
    // The statement's text only: its values may be private.
    traceOut("LocalStorageService::executeSQLStatement :: statement failed: " + text + " :: " + error.message);
}

void LocalStorageService::storeCredentials(int32_t userId, const std::optional<std::string>& username,
                                           const std::optional<std::string>& password) {
    credentialsController_->storeCredentials(userId, username, password);
}

void LocalStorageService::storeVolume(int32_t userId, double volume) { volumeController_->storeVolume(userId, volume); }

void LocalStorageService::forgetCredentials() { credentialsController_->forgetCredentials(); }

// ---------------------------------------------------------------------------
// File cache

bool LocalStorageService::isDevice() const {
    // Every platform of this app runs as a device app, with or without the
    // device data service.
    auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
    return device ? device->isDevice() : true;
}

bool LocalStorageService::isIOS() const {
    auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
    // Unlike isDevice(), a missing service counts as false here, so steps meant for iOS alone are
    // left out.
    return device && device->isIOS();
}

// Maps a resource path to a file in the storage folder. One leading "../" is dropped, then
// everything up to and including the first ".com/": "../assets/a.xml" becomes "assets/a.xml", and
// ".com/img/a.png" becomes "img/a.png". The host is not part of the result, so equal paths on two
// hosts share one cached file. Callers must handle an empty result, which means the name was
// refused.
std::optional<fs::Path> LocalStorageService::cacheFileOf(const std::string& path) const {
    std::string name = path;
    // rfind() with position 0 tests only the start of the string, so a "../" further in is left
    // for resolveInside() to judge.
    if (name.rfind("../", 0) == 0) name = name.substr(3);
    size_t com = name.find(".com/");
    if (com != std::string::npos) name = name.substr(com + 5);
    return fs::resolveInside(fs::applicationStorageDirectory(), name);
}

bool LocalStorageService::checkLocalFile(const std::string& path) {
    if (!isDevice()) return false;
    auto file = cacheFileOf(path);
    return file && fs::isFile(*file);
}

// Null covers several cases alike: not a device, a refused name, no such file, or a date that
// could not be read.
Value LocalStorageService::geFileModificationDateIfFileExists(const std::string& path) {
    if (!isDevice()) return nullptr;
    auto file = cacheFileOf(path);
    if (!file || !fs::isFile(*file)) return nullptr;
    auto date = fs::modificationDate(*file);
    if (!date) return nullptr;
    return Value(platform::base::Date{*date});
}

// The extension decides the type of the result: a parsed document for ".xml", a string for ".txt",
// a byte array for the rest. The comparison is exact, so ".XML" comes back as bytes.
// std::monostate stands for a refused name, a missing or unreadable file, and XML that does not
// parse.
interfaces::LocalFileContent LocalStorageService::readLocalFile(const std::string& path) {
    auto file = cacheFileOf(path);
    if (!file || !fs::isFile(*file)) return std::monostate{};
    std::string error;
    auto bytes = fs::readFile(*file, &error);
    if (!bytes) {
        traceOut("LocalStorageService::readLocalFile :: could not read the cached copy: " + error);
        return std::monostate{};
    }
    std::string ext = file->extension().string();
    if (ext == ".xml") {
        std::string text(bytes->begin(), bytes->end());
        auto doc = platform::xml::XmlDocument::parse(text, &error);
        if (!doc) {
            traceOut("LocalStorageService::readLocalFile :: the cached XML is not well-formed: " + error);
            return std::monostate{};
        }
        return std::shared_ptr<platform::xml::XmlDocument>(std::move(doc));
    }
    if (ext == ".txt") return std::string(bytes->begin(), bytes->end());
    // The buffer can be moved out here because this is the last use of it; the branches above copy
    // from it.
    return std::make_shared<platform::base::ByteArray>(std::move(*bytes));
}

void LocalStorageService::saveLocalFile(const std::string& path, const Value& content) {
    if (!isDevice()) return;
    auto file = cacheFileOf(path);
    if (!file) {
        // Names come from outside: one that leads out of the storage folder
        // is refused, and the file simply has no cached copy.
        traceOut("LocalStorageService::saveLocalFile :: refused a cache name outside the storage folder");
        return;
    }
    std::string error;
    // Bytes are written as they are; any other content, including a byte value whose pointer is
    // null, is written as its toString() text. That text is a temporary which lives until the end
    // of this statement, so the view is valid only during the writeFile() call.
    bool ok = content.isBytes() && content.asBytes()
                  ? fs::writeFile(*file, *content.asBytes(), &error)
                  : fs::writeFile(*file, std::string_view(content.toString()), &error);
    if (!ok) traceOut("LocalStorageService::saveLocalFile :: could not write the cached copy: " + error);
}

void LocalStorageService::deleteLocalFile(const std::string& path) {
    if (!isDevice()) return;
    auto file = cacheFileOf(path);
    std::error_code ec;
    // Testing isFile() first makes deleting an absent file a quiet no-op. The overload with an
    // error_code reports failure through ec and does not throw.
    if (file && fs::isFile(*file) && !std::filesystem::remove(*file, ec))
        traceOut("LocalStorageService::deleteLocalFile :: could not remove the cached copy: " + ec.message());
}

std::string LocalStorageService::applicationDirectory() const { return fs::applicationDirectory().string(); }

std::string LocalStorageService::applicationStorageDirectory() const {
    return fs::applicationStorageDirectory().string();
}

// ---------------------------------------------------------------------------
// Pictures

void LocalStorageService::dispatchSaved(bool saved) {
    dispatchEvent(std::make_shared<LocalStorageServiceEvent>(
        coreRef(), serviceName(),
        saved ? LocalStorageServiceEvent::SAVED_SUCCESSFULLY : LocalStorageServiceEvent::NOT_SAVED_SUCCESSFULLY,
        base::refTo(this)));
}

void LocalStorageService::saveImageToCameraRoll(const interfaces::Picture& picture) {
    // waitingPicture_ also marks a save in progress. A second picture offered meanwhile is
    // answered at once as not saved, and the first one carries on undisturbed.
    if (!fs::CameraRoll::supportsAddBitmapData() || waitingPicture_) {
        dispatchSaved(false);
        return;
    }
    // Created on first use and kept, so these two listeners are added once. Adding them on every
    // save would report one result several times.
    if (!cameraRoll_) {
        cameraRoll_ = fs::CameraRoll::create();
        cameraRoll_->addEventListener(fs::CameraRoll::COMPLETE,
                                      Listener::bind(this, &LocalStorageService::onCameraRollComplete));
        cameraRoll_->addEventListener(fs::CameraRoll::ERROR,
                                      Listener::bind(this, &LocalStorageService::onCameraRollError));
    }
    // Kept as a member because permission may be answered after this method has returned, when the
    // caller's reference may no longer be valid.
    waitingPicture_ = std::make_unique<interfaces::Picture>(picture);
    if (cameraRoll_->permissionStatus() == "granted") {
        addWaitingToCameraRoll();
    } else {
        // Added before the request, so an immediate answer is not missed.
        cameraRoll_->addEventListener(fs::PermissionEvent::PERMISSION_STATUS,
                                      Listener::bind(this, &LocalStorageService::onCameraRollPermission));
        cameraRoll_->requestPermission();
    }
}

void LocalStorageService::addWaitingToCameraRoll() {
    if (cameraRoll_ && waitingPicture_) cameraRoll_->addBitmapData(*waitingPicture_);
}

void LocalStorageService::onCameraRollPermission(Event& event) {
    // Taken off after one answer, because each new request adds it again. Removal relies on two
    // binds of the same object and method comparing equal.
    cameraRoll_->removeEventListener(fs::PermissionEvent::PERMISSION_STATUS,
                                     Listener::bind(this, &LocalStorageService::onCameraRollPermission));
    auto* e = dynamic_cast<fs::PermissionEvent*>(&event);
    // Any status but "granted", or an event of another type, ends the save as failed and so frees
    // the service for the next picture.
    if (e && e->status == "granted") addWaitingToCameraRoll();
    else endCameraRollSave(false);
}

void LocalStorageService::onCameraRollComplete(Event&) { endCameraRollSave(true); }
void LocalStorageService::onCameraRollError(Event&) { endCameraRollSave(false); }

// Clears the waiting picture before the event goes out, so a listener that starts the next save
// from its handler is not turned away by the check in saveImageToCameraRoll().
void LocalStorageService::endCameraRollSave(bool saved) {
    waitingPicture_.reset();
    dispatchSaved(saved);
}

// Sends no event: a failure to encode or write is only traced, so callers cannot learn the outcome
// from here.
void LocalStorageService::saveJPGtoUserDirectory(const interfaces::Picture& picture) {
    auto bytes = platform::image::encodeJPEG(picture, 75);
    if (!bytes) {
        traceOut("LocalStorageService::saveJPGtoUserDirectory :: the picture could not be encoded");
        return;
    }
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    // Four digits for the year and two each for month, day, hour, minute and second make 14
    // characters, 15 with the terminator, which fits the buffer.
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &local);
    fs::Path folder = fs::userDirectory() / "Pomarly";
    std::string base = std::string("pomarly") + stamp;
    // A second picture within the same second gets "-2", "-3", … rather
    // than replacing the first.
    fs::Path file = folder / (base + ".jpg");
    // exists() also catches a folder of that name. If the plain name and "-2" are both taken, the
    // loop tries n = 2, then n = 3, and stops with "-3".
    for (int n = 2; fs::isFile(file) || std::filesystem::exists(file); ++n)
        file = folder / (base + "-" + std::to_string(n) + ".jpg");
    std::string error;
    if (!fs::writeFile(file, *bytes, &error))
        traceOut("LocalStorageService::saveJPGtoUserDirectory :: could not write the picture: " + error);
}

void LocalStorageService::savePNGToDesktop(const interfaces::Picture& picture, const std::string& fileName) {
    auto bytes = platform::image::encodePNG(picture);
    if (!bytes) {
        traceOut("LocalStorageService::savePNGToDesktop :: the picture could not be encoded");
        dispatchSaved(false);
        return;
    }
    auto dialog = fs::SaveDialog::create();
    // The set keeps the dialog alive after this method returns and lets the destructor reach it to
    // remove its listeners.
    dialogs_.insert(dialog);
    // Used only to recognise the dialog in the set. Capturing the shared_ptr in its own listeners
    // would make the dialog keep itself alive.
    fs::SaveDialog* raw = dialog.get();
    std::weak_ptr<bool> alive = alive_;
    auto finish = [this, alive, raw](int outcome) {  // 1 saved, 0 failed, -1 cancelled
        auto a = alive.lock();
        if (!a || !*a) return;
        // Membership in the set makes the outcome count once: the first event removes the dialog,
        // and a later one finds no entry and does nothing.
        for (auto it = dialogs_.begin(); it != dialogs_.end(); ++it) {
            if (it->get() != raw) continue;
            // Holds the dialog past erase(), which could otherwise drop the last reference while
            // the dialog's own event is still being handled.
            auto keep = *it;
            keep->removeAllEventListeners();
            dialogs_.erase(it);
            // Cancelling sends no event, so a caller waiting for a result must allow for silence.
            // The entry is already erased at this point and the loop ends right after, so a
            // handler may open another dialog without disturbing the iteration.
            if (outcome >= 0) dispatchSaved(outcome == 1);
            return;
        }
    };
    dialog->addEventListener(fs::SaveDialog::COMPLETE, [finish](Event&) { finish(1); });
    dialog->addEventListener(fs::SaveDialog::IO_ERROR, [finish](Event&) { finish(0); });
    dialog->addEventListener(fs::SaveDialog::CANCEL, [finish](Event&) { finish(-1); });
    dialog->save(std::move(*bytes), fileName + ".png");
}

}  // namespace services::localStorageService
