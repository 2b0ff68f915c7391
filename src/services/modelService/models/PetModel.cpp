/*
 * Turns a pet record or a legacy plain object into one model's state and keeps that state current.
 * setDataFromObject fills a new model and updateOnHttpResponse refreshes it; both store stats
 * through clamping setters, hand the filled model to the mood and end in rearmSyncs, which lets a
 * stat that reaches 100 trigger a sync again. Order matters in both: the class id must be stored
 * before the catalogue is asked for a skeleton id, and health before the active flag. On a device,
 * an updated active pet also goes through toParams to PetRowWriter, one writer shared by the pet
 * models.
 */
#include "services/modelService/models/PetModel.hpp"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "base/Report.hpp"
#include "services/modelService/ModelService.hpp"
#include "services/modelService/ModelServiceConstants.hpp"
#include "services/modelService/ServiceUtilityAccessor.hpp"
#include "services/modelService/models/UserModel.hpp"
#include "services/modelService/models/editable/EditablePetModel.hpp"
#include "services/modelService/models/petRules/PetTipController.hpp"
#include "services/modelService/transport/LocalStorageAccess.hpp"
#include "services/transportHTTPService/AMFResponse.hpp"
#include "utilities/pObjectLibrary/amf/object/model/localDB/LocalDBPPet.hpp"

namespace services::modelService::models {

using base::Report;
using platform::base::Value;
using services::transportHTTPService::memberOf;
using LocalRow = ::utilities::pObjectLibrary::amf::object::model::localDB::LocalDBPPet;

namespace {

int32_t integerOf(const Value& v) { return UserModel::readInteger(v).value_or(0); }

std::optional<std::string> textOf(const Value& v) {
    if (v.isString()) return v.asString();
    if (v.isNullish()) return std::nullopt;
    return v.toString();
}

// Takes 64 bits so that a caller can add to a stat without overflow before the limits apply: 95 +
// 10 gives 100, and 5 - 20 gives 0.
int32_t clampStat(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, 0, 100)); }

// The member's pet row is written one statement chain at a time: a select,
// then an insert or an update. Writes asked for while a chain runs are
// merged into the newest, which runs when the chain has ended, so the row
// always ends with the newest pet and never holds two rows for one member.
class PetRowWriter {
public:
    static PetRowWriter& instance() {
        static PetRowWriter writer;
        return writer;
    }
    // Only one write can wait, and a newer one replaces it whole. If A is running when B and then
    // C arrive, B is dropped and C runs after A.
    void write(Value params) {
        if (busy_) {
            pending_ = std::move(params);
            return;
        }
        run(std::move(params));
    }

private:
    using Result = std::shared_ptr<services::localStorageService::interfaces::ISQLResultProxy>;
    using Failure = std::shared_ptr<platform::sql::SQLError>;

    void run(Value params) {
        // Set before the query starts, so that a callback that runs at once can clear it again and
        // a write made meanwhile is parked.
        busy_ = true;
        using transport::LocalStorageAccess;
        LocalStorageAccess::makeQuery(
            LocalStorageAccess::QueryPetSelect(), Value::object({{"userId", params.get("userId")}}),
            [this, params](const Result& result) {
                Value rows = result ? result->data() : Value();
                // A missing result or one that is not an array counts as no row, which selects the
                // insert.
                bool none = !rows.isArray() || rows.size() == 0;
                std::string done = none ? "Pet info successfully inserted into local database"
                                        : "Pet info successfully updated into local database";
                std::string failed = none ? "Failed to insert pet info in the local database"
                                          : "Failed to update pet info in the local database";
                LocalStorageAccess::makeQuery(
                    none ? LocalStorageAccess::QueryPetInsert() : LocalStorageAccess::QueryPetUpdate(), params,
                    [this, done](const Result&) {
                        Report::TRACE_INFO(PetModel::QUALIFIED_NAME, done);
                        next();
                    },
                    [this, failed](const Failure&) {
                        Report::TRACE_INFO(PetModel::QUALIFIED_NAME, failed);
                        next();
                    });
            },
            [this](const Failure&) { next(); });
    }
    // Every end of a chain must come through here exactly once. The slot is emptied before run,
    // because a moved-from optional still holds a value and the same write would otherwise be
    // started again.
    void next() {
        busy_ = false;
        if (!pending_) return;
        Value params = std::move(*pending_);
        pending_.reset();
        run(std::move(params));
    }

    bool busy_ = false;
    std::optional<Value> pending_;
};

}  // namespace

PetModel::PetModel() : petClothing_(std::make_shared<PetClothing>()) {}
PetModel::~PetModel() = default;

std::optional<std::string> PetModel::iconUrl() const {
    auto* registry = ServiceUtilityAccessor::REGISTRY_SERVICE;
    if (!registry) return std::nullopt;
    return registry->setting().PET_ICON_URL(staticId());
}

// Looked up on first use. A null answer is not kept, so the lookup is repeated until the catalogue
// has the entry; a found entry is kept, so classId_ must be set before the first call.
staticDataService::interfaces::IPetStaticModelPtr PetModel::staticModel() const {
    if (staticModel_) return staticModel_;
    auto* catalogue = ServiceUtilityAccessor::STATICDATA_SERVICE;
    auto* pets = catalogue ? catalogue->getPetsDescription() : nullptr;
    staticModel_ = pets ? pets->getItemById(classId_) : nullptr;
    return staticModel_;
}

std::string PetModel::petMood() const { return mood_.mood(); }

interfaces::IEditablePetModelPtr PetModel::getEditableModel() const {
    return std::make_shared<editable::EditablePetModel>(this);
}

// Without a catalogue entry the pet's element is unknown and no bubble is
// drawn.
std::string PetModel::getBubbleType(int32_t roomType) const {
    // The bubble marks a pet outside its element: a land pet in an underwater room gets the head
    // bubble, a water pet in any other room the body bubble, and a pet in its own element none.
    auto entry = staticModel();
    if (!entry) return "";
    bool water = entry->isWaterPet();
    if (roomType == ModelServiceConstants::PET_ROOM_TYPE_UNDERWATER) return water ? "" : ModelServiceConstants::PET_BUBBLE_TYPE_HEAD;
    return water ? ModelServiceConstants::PET_BUBBLE_TYPE_BODY : "";
}

// The buddy is held by the clothing alone, so PetClothing::cleanup() also makes this return null.
std::shared_ptr<records::IPPetBuddy> PetModel::petBuddy() const { return petClothing_->petBuddy(); }
void PetModel::setPetBuddy(std::shared_ptr<records::IPPetBuddy> buddy) { petClothing_->setPetBuddy(std::move(buddy)); }
int32_t PetModel::buddyId() const { return petClothing_->buddyId(); }

std::shared_ptr<records::IPPet> PetModel::petRecordOf(const Value& pet) { return pet.asRefOf<records::IPPet>(); }

int32_t PetModel::skeletonIdFromCatalogue() const {
    auto entry = staticModel();
    return entry ? entry->skeletonId() : -1;
}

// Keeps the two ids equal: staticModel looks up by classId_, while iconUrl uses staticId().
void PetModel::setClassId(int32_t value) {
    classId_ = value;
    setStaticId(value);
}

void PetModel::setHappiness(int32_t value) { happiness_ = clampStat(value); }
void PetModel::setHunger(int32_t value) { hunger_ = clampStat(value); }

void PetModel::setHealth(int32_t value) {
    health_ = clampStat(value);
    petRules::PetTipController::getInstance().checkNotifyUserToSleep(active_, health_);
}

// An unchanged flag returns early, so repeated records do not make the tip controller check again
// from here.
void PetModel::setActive(bool value) {
    if (active_ == value) return;
    active_ = value;
    petRules::PetTipController::getInstance().checkNotifyUserToSleep(active_, health_);
}

void PetModel::setLastActiveDateString(std::optional<std::string> text) {
    // Parsed first, because the move on the next line takes the text away.
    lastActiveDate_ = parseLastActiveDate(text);
    lastActiveDateString_ = std::move(text);
}

void PetModel::setDataFromObject(const Value& pet) {
    auto record = petRecordOf(pet);
    if (!record) {
        // A legacy object may name its class under either key; "staticId" wins over "class", and 0
        // is used when neither can be read.
        auto id = UserModel::readInteger(memberOf(pet, "staticId"));
        if (!id) id = UserModel::readInteger(memberOf(pet, "class"));
        setClassId(id.value_or(0));
        size_ = integerOf(memberOf(pet, "size"));
        skeletonId_ = skeletonIdFromCatalogue();
    }
    // Stored before the active flag, so that setActive passes the tip controller the new health
    // and not the initial -1.
    setHealth(integerOf(memberOf(pet, "health")));
    if (record) {
        setActive(record->getActive());
        size_ = record->getPomarlySize();
        gender_ = record->getGender().value_or("");
        setClassId(record->getDescriptorId());
        state_ = record->getState().value_or("");
        pPet_ = record;
        setLastActiveDateString(record->getLastActiveDate());
        auto row = pet.asRefOf<LocalRow>();
        // A local row brings its own skeleton id; for any other record it comes from the
        // catalogue, which needs the class id set above.
        skeletonId_ = row ? row->getSkeletonId() : skeletonIdFromCatalogue();
        petClothing_->addItems(Value(record->getContents()));
        auto entry = staticModel();
        // The species is tested before the size, so a hamster keeps its own kind whatever its
        // size. A legacy object skips this choice and keeps the default "POMARLY_PET".
        if (entry && entry->petSpeciesId() == ModelServiceConstants::PET_SPECIES_TYPE_HAMSTER)
            petSizeType_ = ModelServiceConstants::PET_TYPE_HAMPSTER;
        else if (size_ == ModelServiceConstants::POMARLY_SIZE)
            petSizeType_ = ModelServiceConstants::PET_TYPE_POMARLY;
        else
            petSizeType_ = ModelServiceConstants::PET_TYPE_PIPLING;
    }
    // Must precede the next line, which copies _id to the clothing.
    setId(integerOf(memberOf(pet, "id")));
    petClothing_->setPetId(_id);
    name_ = textOf(memberOf(pet, "name")).value_or("");
    setHappiness(integerOf(memberOf(pet, "happiness")));
    setHunger(integerOf(memberOf(pet, "hunger")));
    // An absent member leaves both backpack ids as they were, which is -1 in a new model.
    if (Value backpack = memberOf(pet, "backpackId"); !backpack.isUndefined()) {
        backpackId_ = integerOf(backpack);
        petClothing_->setBackpackId(backpackId_);
    }
    careMeter_ = integerOf(memberOf(pet, "careMeter"));
    careLevel_ = integerOf(memberOf(pet, "careLevel"));
    adoptionDate_ = textOf(memberOf(pet, "adoptionDate"));
    birthDate_ = textOf(memberOf(pet, "birthDate"));
    mood_.setMood(*this);
    rearmSyncs();
}

void PetModel::updateOnHttpResponse(const Value& pet) {
    // An answer for another pet is ignored as a whole, before any field changes.
    if (integerOf(memberOf(pet, "id")) != _id) return;
    auto record = petRecordOf(pet);
    setClassId(integerOf(memberOf(pet, "descriptorId")));
    setHappiness(integerOf(memberOf(pet, "happiness")));
    setHealth(integerOf(memberOf(pet, "health")));
    setHunger(integerOf(memberOf(pet, "hunger")));
    careMeter_ = integerOf(memberOf(pet, "careMeter"));
    careLevel_ = integerOf(memberOf(pet, "careLevel"));
    if (record) {
        setActive(record->getActive());
        state_ = record->getState().value_or("");
        pPet_ = record;
        setLastActiveDateString(record->getLastActiveDate());
        const auto& contents = record->getContents();
        // An absent or empty contents list leaves the worn items untouched.
        if (contents && !contents->empty()) petClothing_->populateCleanOnAMFResponse(Value(contents));
    } else if (Value kind = memberOf(pet, "class"); !kind.isUndefined()) {
        setClassId(integerOf(kind));
    }
    auto row = pet.asRefOf<LocalRow>();
    skeletonId_ = row ? row->getSkeletonId() : skeletonIdFromCatalogue();
    mood_.setMood(*this);
    auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
    // Comes after all the fields are stored, since toParams reads them from the model. A legacy
    // object is not written, even for an active pet.
    if (device && device->isDevice() && active_ && record) writeLocalRow();
    rearmSyncs();
}

// Only a record that brings a stat below 100 arms its sync again. A decrement through
// incrementHappiness or incrementHealth does not: going 100, 90, 100 by increments syncs once.
void PetModel::rearmSyncs() {
    if (happiness_ < 100) happinessSyncDone_ = false;
    if (health_ < 100) healthSyncDone_ = false;
}

void PetModel::incrementHappiness(int32_t delta) {
    setHappiness(static_cast<int64_t>(happiness_) + delta);
    if (happiness_ == 100 && !happinessSyncDone_) {
        // Set before the sync, so that a further increment made during it cannot start a second
        // one.
        happinessSyncDone_ = true;
        syncCurrentPet();
    }
}

void PetModel::incrementHealth(int32_t delta) {
    // Widened and clamped before the call, because setHealth takes 32 bits and a large delta could
    // overflow the sum.
    setHealth(clampStat(static_cast<int64_t>(health_) + delta));
    if (health_ == 100 && !healthSyncDone_) {
        healthSyncDone_ = true;
        syncCurrentPet();
    }
}

// Sends the service's current pet, which need not be this one; without a service or a current pet
// nothing is sent.
void PetModel::syncCurrentPet() {
    auto* service = ModelService::getInstance();
    auto current = service ? service->getCurrentPet() : nullptr;
    if (current) service->performSync(current->getEditableModel());
}

// Pulls the id from the clothing, the reverse of setDataFromObject, which pushes it there.
void PetModel::updateBackpackId() { backpackId_ = petClothing_->backpackId(); }

Value PetModel::toParams() const {
    auto* service = ModelService::getInstance();
    // The row is selected by userId, so without a user model the pet is filed under -1.
    int32_t userId = service && service->userModel ? service->userModel->id() : -1;
    return Value::object({{"userId", userId},
                          {"petId", _id},
                          {"petClassId", classId_},
                          {"skeletonId", skeletonId_},
                          {"petName", name_},
                          {"happiness", happiness_},
                          {"health", health_},
                          {"hunger", hunger_}});
}

void PetModel::writeLocalRow() const {
    // Before the storage is ready the write is dropped, not queued; the next update of the active
    // pet writes the row.
    if (!transport::LocalStorageAccess::isInitialised()) return;
    PetRowWriter::instance().write(toParams());
}

std::optional<platform::base::Date> PetModel::parseLastActiveDate(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    auto split = [](const std::string& s, char sep) {
        std::vector<std::string> parts;
        size_t start = 0;
        // Runs one step past the end so that the last part is stored too: "2014-3-9" gives "2014",
        // "3" and "9". Adjacent separators give an empty part.
        for (size_t i = 0; i <= s.size(); ++i)
            if (i == s.size() || s[i] == sep) {
                parts.push_back(s.substr(start, i - start));
                start = i + 1;
            }
        return parts;
    };
    size_t blank = text->find(' ');
    // Without a blank, substr(0, npos) is the whole text and the time fields stay 0.
    auto dateParts = split(text->substr(0, blank), '-');
    std::vector<std::string> timeParts;
    if (blank != std::string::npos) timeParts = split(text->substr(blank + 1), ':');
    if (dateParts.size() < 3) return std::nullopt;
    int32_t fields[6] = {0, 0, 0, 0, 0, 0};
    for (size_t i = 0; i < 3; ++i) {
        auto v = UserModel::readInteger(Value(dateParts[i]));
        if (!v) return std::nullopt;
        fields[i] = *v;
    }
    for (size_t i = 0; i < 3 && i < timeParts.size(); ++i) {
        auto v = UserModel::readInteger(Value(timeParts[i]));
        if (!v) return std::nullopt;
        fields[3 + i] = *v;
    }
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so 2014-3-9 becomes 114, 2 and 9. Ranges
    // are not checked here: mktime carries the excess over, turning 2014-2-30 into 2 March.
    local.tm_year = fields[0] - 1900;
    local.tm_mon = fields[1] - 1;
    local.tm_mday = fields[2];
    local.tm_hour = fields[3];
    local.tm_min = fields[4];
    local.tm_sec = fields[5];
    // Lets mktime decide whether daylight saving applies on that date; 0 would shift summer times
    // by the saving.
    local.tm_isdst = -1;
    std::time_t t = std::mktime(&local);
    // -1 is mktime's failure mark but also the valid second before the epoch, so a local year of
    // 1969 is let through.
    if (t == static_cast<std::time_t>(-1) && local.tm_year != 69) return std::nullopt;
    return platform::base::Date{static_cast<double>(t) * 1000.0};
}

}  // namespace services::modelService::models
