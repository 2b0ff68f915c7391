/*
 * Builds the records a test feeds to the world model and stands in for the catalogue, so a test
 * decides what arrives and when. The free functions return newly made objects: user, item, pet and
 * config give bare records, entryOf wraps one as a container entry, and answer packs such values
 * under a call name. The held catalogue notes each metadata request under a running id and leaves
 * it open until that id is replied to, unless it is set to answer at once.
 */
#pragma once
// Records for the world model's tests: users, pets, items and answers as the
// server sends them, and a catalogue that answers when the test says so.
#include <memory>
#include <string>
#include <vector>

#include "services/modelService/controller/AMFResponseHandler.hpp"
#include "services/staticDataService/StaticDataService.hpp"
#include "services/transportHTTPService/AMFResponse.hpp"
#include "utilities/pObjectLibrary/amf/PConfig.hpp"
#include "utilities/pObjectLibrary/amf/object/PContainerEntry.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PItem.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PPet.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PUser.hpp"

namespace modelkit {

namespace pol = utilities::pObjectLibrary::amf;
using platform::base::Value;
using services::modelService::controller::AMFResponseHandler;

// World id 3 is fixed here, so a test that compares worlds has to expect 3 or set another on the
// returned record.
inline std::shared_ptr<pol::object::model::container::PUser> user(int32_t id, int32_t money, int32_t tier = 0,
                                                                     const std::string& name = "tumlet") {
    auto u = std::make_shared<pol::object::model::container::PUser>();
    u->setId(id);
    u->setName(name);
    u->setMoney(money);
    u->setTier(tier);
    u->setWorldId(3);
    return u;
}

inline Value entryOf(const std::shared_ptr<pol::object::PModel>& model) {
    auto e = std::make_shared<pol::object::PContainerEntry>();
    e->setEntry(model);
    return Value(e);
}

inline std::shared_ptr<pol::object::model::container::PItem> item(int32_t descriptorId, int32_t instanceId = 1) {
    auto i = std::make_shared<pol::object::model::container::PItem>();
    i->setDescriptorId(descriptorId);
    i->setInstanceId(instanceId);
    return i;
}

inline std::shared_ptr<pol::object::model::container::PPet> pet(int32_t id, int32_t classId, bool active = false) {
    auto p = std::make_shared<pol::object::model::container::PPet>();
    p->setId(id);
    p->setDescriptorId(classId);
    p->setActive(active);
    return p;
}

inline std::shared_ptr<pol::PConfig> config(const std::string& firstName) {
    auto c = std::make_shared<pol::PConfig>();
    c->setFirstName(firstName);
    return c;
}

// An answer of call with the user record, the result and the events.
inline AMFResponseHandler::Answer answer(const std::string& call, const Value& user, const Value& result = nullptr,
                                         const Value& events = Value()) {
    auto r = std::make_shared<services::transportHTTPService::AMFResponse>();
    r->user = user;
    r->result = result;
    r->events = events;
    return AMFResponseHandler::Answer{call, r};
}

// A catalogue whose requests wait until the test answers them.
class HeldCatalogue : public services::staticDataService::StaticDataService {
public:
    // One request as it was made: its id, which reply takes, and the three id lists, copied so
    // that they outlast the caller's vectors.
    struct Asked {
        int32_t id;
        std::vector<int32_t> items, pets, medallions;
    };
    void checkMetaInformation(const std::vector<int32_t>& items, const std::vector<int32_t>& pets,
                              const std::vector<int32_t>& medallions) override {
        // The id is used before it is advanced: the first request gets 1 and nextRequestId then
        // gives 2. The request is recorded before any immediate answer, which reads its id from
        // the last entry.
        asked.push_back({nextRequestId_++, items, pets, medallions});
        if (answerAtOnce) answer(asked.back().id);
    }
    int32_t nextRequestId() const override { return nextRequestId_; }
    void reply(int32_t id) { answer(id); }
    // Affects later requests only; entries already in asked keep the ids they were given.
    void setNextRequestId(int32_t id) { nextRequestId_ = id; }
    std::vector<Asked> asked;
    bool answerAtOnce = false;

private:
    int32_t nextRequestId_ = 1;
};

}  // namespace modelkit
