/*
 * Supplies SQL text only: each query method returns a statement as a string, and running it with
 * its named parameters is left to the caller, so an implementation needs no database handle.
 */
#pragma once
#include <string>

namespace services::localStorageService::interfaces {

// The statements on VOLUME_TABLE, in order.
class ISoundQueries {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.localStorageService.interfaces::ISoundQueries";
    virtual ~ISoundQueries() = default;
    virtual std::string select() const = 0;
    virtual std::string selectNotNullVolume() const = 0;
    virtual std::string insert() const = 0;
    virtual std::string update() const = 0;
    virtual std::string deleteAll() const = 0;
};

}  // namespace services::localStorageService::interfaces
