/*
 * Keeps one static pointer to the local storage service and passes SQL statements on to it. init()
 * copies the pointer from the accessor, so a later change there is seen only after another init().
 * The statement getters return an empty string when the service or its query set is missing, and
 * makeQuery turns an empty statement into a failure, so a getter's result can be passed on
 * unchecked.
 */
#include "services/modelService/transport/LocalStorageAccess.hpp"

#include "services/modelService/ServiceUtilityAccessor.hpp"

namespace services::modelService::transport {

services::localStorageService::interfaces::ILocalStorageService*& LocalStorageAccess::service() {
    static services::localStorageService::interfaces::ILocalStorageService* s = nullptr;
    return s;
}

void LocalStorageAccess::init() { service() = ServiceUtilityAccessor::LOCAL_STORAGE_SERVICE; }

void LocalStorageAccess::reset() { service() = nullptr; }

void LocalStorageAccess::makeQuery(const std::string& query, const platform::base::Value& params, Handler handler,
                                   FailureHandler failureHandler) {
    auto* s = service();
    // The failure handler runs before makeQuery returns and gets null, so it must cope with both.
    // Without a failure handler the refusal is silent.
    if (!s || query.empty()) {
        if (failureHandler) failureHandler(nullptr);
        return;
    }
    s->executeSQLStatement(query, params, std::move(handler), std::move(failureHandler));
}

std::string LocalStorageAccess::QueryUserInsert() {
    auto* s = service();
    return s && s->userQueries() ? s->userQueries()->insert() : std::string();
}
std::string LocalStorageAccess::QueryPetSelect() {
    auto* s = service();
    return s && s->petQueries() ? s->petQueries()->select() : std::string();
}
std::string LocalStorageAccess::QueryPetInsert() {
    auto* s = service();
    return s && s->petQueries() ? s->petQueries()->insert() : std::string();
}
std::string LocalStorageAccess::QueryPetUpdate() {
    auto* s = service();
    return s && s->petQueries() ? s->petQueries()->update() : std::string();
}

}  // namespace services::modelService::transport
