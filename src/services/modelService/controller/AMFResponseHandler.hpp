#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/base/Value.hpp"
#include "platform/events/Event.hpp"
#include "services/transportHTTPService/AMFResponse.hpp"

namespace services::modelService {
class ModelService;
}

namespace services::modelService::controller {

// The answer router of the world model. Before an AMF answer is applied, the
// static data service must hold the catalogue entries of every item, pet and
// medallion it names; answers are applied one after another in arrival order,
// to the user, the user's contents, medallion lists, the local user row, the
// call's result and the server events, in that order. Item groups of the
// page's older content wait behind their own catalogue requests.
class AMFResponseHandler {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.controller::AMFResponseHandler";
    static constexpr const char* ACCOUNT_SERVICE_LOGIN = "AccountService.login";
    static constexpr const char* ACCOUNT_SERVICE_DESKTOP_LOGIN = "AccountService.desktopAMFLogin";
    static constexpr const char* ACCOUNT_SERVICE_LOAD = "AccountService.load";
    static constexpr const char* MODEL_SERVICE_LOAD = "ModelService.load";
    static constexpr const char* GET_PETS = "PetService.getPets";
    static constexpr const char* LIST_MEDALLIONS = "MedallionService.listMedallions";
    static constexpr const char* LIST_BASIC_ITEMS = "ItemService.listBasicItems";

    // One answer: the call's name and its reply, taken when it arrived.
    struct Answer {
        std::string callName;
        services::transportHTTPService::AMFResponsePtr reply;
    };
    struct ItemGroup {
        int32_t view = 0;
        std::string action;
        bool isPending = false;
        std::vector<int32_t> itemClassIds;
    };
    // The descriptor ids an answer names, in the order found.
    struct NeededIds {
        std::vector<int32_t> items;
        std::vector<int32_t> pets;
        std::vector<int32_t> medallions;
        bool empty() const { return items.empty() && pets.empty() && medallions.empty(); }
    };

    // Listens for the transport's "LOGIN_SUCCEEDED_EVENT".
    explicit AMFResponseHandler(ModelService* service);
    ~AMFResponseHandler();
    AMFResponseHandler(const AMFResponseHandler&) = delete;
    AMFResponseHandler& operator=(const AMFResponseHandler&) = delete;

    // Also listens for the catalogue's "METADATA_PROCESSED".
    void addFrameworkListeners();
    // The transport's "RECEIVE_COMPLETED" of an AMF answer.
    void receiveAllAMFData(platform::events::Event& event);
    void receiveAnswer(Answer answer);
    void processLegacyItemData(const std::vector<int32_t>& itemClassIds, int32_t view, const std::string& action,
                               bool isPending);
    // Applies one answer at once.
    void processAMFData(const Answer& answer);
    // At log-out: the queued answers and item groups are dropped (their
    // request ids stay used), so nothing of one member reaches the next.
    void dropQueued();
    void cleanup();

    size_t waitingCount() const { return waitingForStaticDataQueue.size(); }
    size_t processingCount() const { return processingQueue.size(); }
    bool listensToCatalogue() const { return listeningToCatalogue_; }

    static NeededIds neededIds(const Answer& answer);

private:
    struct Entry {
        int32_t id = 0;
        bool staticDataReady = false;
        bool isAMF = true;
        Answer answer;
        ItemGroup itemGroupData;
    };

    void processObjectsNeedingMetaData(Answer answer);
    void processQueue(platform::events::Event& event);
    void resume();
    void flagStaticDataAsReady(int32_t requestId);
    void applyItemGroup(const ItemGroup& group);
    void checkForOfflineModel(platform::events::Event& event);

    ModelService* service_;
    std::deque<Entry> waitingForStaticDataQueue;
    std::deque<Answer> processingQueue;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    platform::events::Listener loginListener_;
    platform::events::Listener catalogueListener_;
    bool listeningToLogin_ = false;
    bool listeningToCatalogue_ = false;
    bool resuming_ = false;
};

}  // namespace services::modelService::controller
