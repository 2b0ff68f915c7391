#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/Event.hpp"
#include "services/transportHTTPService/interfaces/ITransportServiceObject.hpp"

namespace services::modelService::transport {

// The world model's legacy RPC calls: call texts with placeholders for the
// member's user id, the current pet's id and its backpack id. Each call
// takes a new RPC object of the transport; its answer comes back only
// through the transport's "RECEIVE_COMPLETED" (read by the legacy reader).
class HttpServiceProxy {
public:
    HttpServiceProxy() = delete;
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.transport::HttpServiceProxy";
    static constexpr const char* INIT = "Init({user_id},12)";
    static constexpr const char* GET_ALL_DOCK_ITEMS = "Items({pet_id},15)";
    static constexpr const char* GET_CLOTHING = "GetContainerContent({pet_id},{backpack})";
    static constexpr const char* USER_ID = "{user_id}";
    static constexpr const char* PET_ID = "{pet_id}";
    static constexpr const char* BACKPACK = "{backpack}";
    static constexpr const char* REQUEST_NAME = "sindex.php";

    static void setUserId(int32_t value) { userId() = value; }
    static int32_t keptUserId() { return userId(); }
    static void makeHttpCall(const std::string& callString, bool ifReplaceDescriptor = false);
    static void makeItems_HttpCall() { makeHttpCall(GET_ALL_DOCK_ITEMS, true); }
    static void make_HttpCall(const std::string& callString) { makeHttpCall(callString, true); }
    // The call text with its placeholders filled; a placeholder that cannot
    // be filled stays as it is written.
    static std::string substituteDummies(const std::string& callString);
    // Lets go of the objects of calls under way (the model service's end).
    static void cleanup();
    // Objects whose call has not ended yet.
    static size_t callsUnderWay();

private:
    struct Call {
        services::transportHTTPService::interfaces::ITransportServiceObjectPtr object;
        platform::events::Listener ended;
        std::weak_ptr<platform::base::Object> transport;
    };
    static std::vector<Call>& calls();
    static void releaseEnded();
    // Stops listening to a live call's object and lets it go.
    static void release(Call& call);
    static int32_t& userId() {
        static int32_t id = -1;
        return id;
    }
};

}  // namespace services::modelService::transport
