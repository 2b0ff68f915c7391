#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "core/interfaces/IServiceBase.hpp"
#include "platform/base/Value.hpp"
#include "platform/image/ImageEncoder.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "platform/sql/SQLTypes.hpp"
#include "platform/xml/XmlDocument.hpp"
#include "services/localStorageService/interfaces/IArcadeQueries.hpp"
#include "services/localStorageService/interfaces/IAuthQueries.hpp"
#include "services/localStorageService/interfaces/IPetQueries.hpp"
#include "services/localStorageService/interfaces/ISQLResultProxy.hpp"
#include "services/localStorageService/interfaces/ISoundQueries.hpp"
#include "services/localStorageService/interfaces/ITutorialQueries.hpp"
#include "services/localStorageService/interfaces/IUserQueries.hpp"

namespace services::localStorageService::interfaces {

using SQLResultHandler = std::function<void(const std::shared_ptr<ISQLResultProxy>&)>;
using SQLErrorHandler = std::function<void(const std::shared_ptr<platform::sql::SQLError>&)>;
// Makes one record per selected row; empty for plain row objects.
using ItemClass = platform::reflect::Factory;

// What a cached file reads back as: nothing, an XML tree (".xml"), a text
// (".txt") or its bytes (anything else).
using LocalFileContent = std::variant<std::monostate, std::shared_ptr<platform::xml::XmlDocument>, std::string,
                                      std::shared_ptr<platform::base::ByteArray>>;

// A picture to save.
using Picture = platform::image::Picture;

class ILocalStorageService : public virtual core::interfaces::IServiceBase {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.pomarly.services.localStorageService.interfaces::ILocalStorageService";

    // The file cache of downloads.
    virtual bool checkLocalFile(const std::string& path) = 0;
    // A date, or null.
    virtual platform::base::Value geFileModificationDateIfFileExists(const std::string& path) = 0;
    virtual LocalFileContent readLocalFile(const std::string& path) = 0;
    // A byte array is written as it is, anything else as its text in UTF-8.
    virtual void saveLocalFile(const std::string& path, const platform::base::Value& content) = 0;
    // Removes the cached copy of a file (one that turned out broken).
    virtual void deleteLocalFile(const std::string& path) { (void)path; }
    virtual std::string applicationDirectory() const = 0;
    virtual std::string applicationStorageDirectory() const = 0;
    virtual void saveImageToCameraRoll(const Picture& picture) = 0;

    // Runs one statement. parameters: a plain object whose members fill the
    // placeholders of their names with ":" in front, or null. The outcome
    // arrives later through exactly one of the two handlers.
    virtual void executeSQLStatement(const std::string& sql, const platform::base::Value& parameters,
                                     SQLResultHandler handler, SQLErrorHandler errorHandler = nullptr,
                                     ItemClass itemClass = nullptr) = 0;

    // Null until the database is open.
    virtual IAuthQueries* authQueries() const = 0;
    virtual IUserQueries* userQueries() const = 0;
    virtual IPetQueries* petQueries() const = 0;
    virtual IArcadeQueries* arcadeQueries() const = 0;
    virtual ITutorialQueries* tutorialQueries() const = 0;
    virtual ISoundQueries* soundQueries() const = 0;

    virtual void storeCredentials(int32_t userId, const std::optional<std::string>& username,
                                  const std::optional<std::string>& password) = 0;
    virtual void storeVolume(int32_t userId, double volume) = 0;
    virtual void forgetCredentials() = 0;
};

}  // namespace services::localStorageService::interfaces
