#pragma once
#include <cstdint>
#include <string>

namespace services::modelService::transport {

// The world model's legacy RPC calls: call texts with placeholders for the
// member's user id, the current pet's id and its backpack id.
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

    static void setUserId(int32_t value) { userId() = value; }
    static void makeHttpCall(const std::string& callString, bool ifReplaceDescriptor = false);
    static void makeItems_HttpCall() { makeHttpCall(GET_ALL_DOCK_ITEMS, true); }
    static void make_HttpCall(const std::string& callString) { makeHttpCall(callString, true); }
    static std::string substituteDummies(const std::string& callString);

private:
    static int32_t& userId() {
        static int32_t id = -1;
        return id;
    }
};

}  // namespace services::modelService::transport
