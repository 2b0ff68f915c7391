/*
 * Fills in the world client's places: what they show, what their buttons open and which service
 * events they follow. A place's build adds its lines, fields and buttons and registers its
 * listeners; its refresh, where it has one, reads the model again and rewrites the lines by index.
 * Moving between places goes through the view service, by view id. The arcade also borrows an ad
 * from the ad service and has to give it back. registerWorldViews makes the places known to the
 * class registry by their types.
 */
#include "standAloneGames/worldViews/Places.hpp"

#include "platform/display/Shape.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "services/adService/events/AdEvent.hpp"
#include "services/adService/interfaces/IAdService.hpp"
#include "services/modelService/events/FriendListCollectionEvent.hpp"
#include "services/modelService/events/PetModelEvent.hpp"
#include "services/modelService/events/PetTipEvent.hpp"
#include "services/modelService/events/RoomCollectionEvent.hpp"
#include "services/modelService/events/UserModelEvent.hpp"
#include "services/modelService/interfaces/IFriends.hpp"
#include "services/modelService/interfaces/IModelService.hpp"
#include "services/modelService/interfaces/IPetModel.hpp"
#include "services/modelService/interfaces/IPetsCollection.hpp"
#include "services/modelService/interfaces/IRooms.hpp"
#include "services/modelService/interfaces/IUserModel.hpp"
#include "services/transportHTTPService/events/LoginReceivedEvent.hpp"
#include "services/transportHTTPService/interfaces/ITransportHTTPService.hpp"
#include "services/viewService/interfaces/IViewService.hpp"

namespace standAloneGames::worldViews {

using services::modelService::events::PetModelEvent;
using services::modelService::events::UserModelEvent;
using services::transportHTTPService::events::LoginReceivedEvent;

namespace {
// The view ids that the buttons and the log-in pass to loadView.
constexpr int HOUSE = 9;
constexpr int ARCADE = 13;
constexpr int LAB_GAME = 1025;
constexpr int START_VIEW = 4273;
constexpr int LOG_OUT = 4201;

// Follows model, collection and pet, and gives an empty string where a link is null. Callers read
// the empty string as having no pet to show.
std::string currentPetName(services::modelService::interfaces::IModelService* model) {
    auto pets = model ? model->getPetsCollection() : nullptr;
    auto pet = pets ? pets->currentPet() : nullptr;
    return pet ? pet->name() : std::string();
}
}  // namespace

// --- start view ---------------------------------------------------------------

void StartView::build() {
    addLine("Log in to visit your house.");
    addField(USER_NAME, false);
    addField(PASSWORD, true);
    addButton(LOG_IN, [this] { logIn(); });
    listenOnTransport(LoginReceivedEvent::LOGIN_SUCCEEDED_EVENT, [this](platform::events::Event&) {
        // A log-in that this form did not start finds waiting_ false, and the form does not react
        // to it.
        if (!waiting_) return;
        waiting_ = false;
        if (auto* v = views()) v->loadView(HOUSE);
    });
    listenOnTransport(LoginReceivedEvent::LOGIN_FAILED_EVENT, [this](platform::events::Event&) {
        if (!waiting_) return;
        waiting_ = false;
        auto* t = transport();
        // A log-in without an answer gets its own text, so that the member does not take a lost
        // connection for a wrong password. With no transport to ask, FAILED is shown.
        setLine(0, t && t->lastLoginUnanswered() ? UNANSWERED : FAILED);
    });
}

// Sends the form's name and password to the transport. The outcome comes back through the two
// listeners set in build, and waiting_ links the two halves: while it is true, a second press does
// nothing.
void StartView::logIn() {
    auto* t = transport();
    auto* name = field(USER_NAME);
    auto* password = field(PASSWORD);
    if (!t || !name || !password || waiting_) return;
    // Returns before waiting_ is set, so the button can be pressed again at once.
    if (name->text().empty()) {
        setLine(0, "Type your user name and password.");
        return;
    }
    // Set before the call: an answer that arrived during performLogin would otherwise be ignored
    // by the listeners.
    waiting_ = true;
    setLine(0, "Logging in...");
    // Copied out before the field is emptied, then moved into the call. After a failure the name
    // is still in the form but the password must be typed again.
    std::string secret = password->text();
    password->setText("");  // the password leaves the form only for the call
    t->performLogin(name->text(), std::move(secret), std::nullopt, true);
}

// --- house ---------------------------------------------------------------------

void House::build() {
    // refresh writes by index, so this order is fixed: 0 is the pet, 1 the tip, 2 the room.
    addLine();
    addLine("No tip yet.");
    addLine();  // the room
    refreshOnModelEvent(PetModelEvent::MODEL_CHANGE_PET);
    refreshOnModelEvent(PetModelEvent::MODEL_UPDATE_PET);
    // A room's event comes before a new room joins the collection: the
    // event's room is the one shown.
    auto onRoom = [this](platform::events::Event& e) {
        auto* event = dynamic_cast<services::modelService::events::RoomCollectionEvent*>(&e);
        // An event without a room keeps the room already shown.
        if (event && event->roomModel()) room_ = event->roomModel();
        refresh();
    };
    // Both room listeners stand before getCurrentRoomData is called below, so a room announced
    // during that call is heard.
    listenOnModel(services::modelService::events::RoomCollectionEvent::ROOM_READY, onRoom);
    listenOnModel(services::modelService::events::RoomCollectionEvent::ROOM_UPDATED, onRoom);
    // The room the member is in.
    if (auto* m = model())
        if (auto rooms = m->getRoomsCollection()) rooms->getCurrentRoomData();
    listenOnModel(services::modelService::events::PetTipEvent::PET_TIP, [this](platform::events::Event& e) {
        auto* tip = dynamic_cast<services::modelService::events::PetTipEvent*>(&e);
        // The text is optional. A tip without one leaves the previous tip in place.
        if (tip && tip->petTipModel() && tip->petTipModel()->text()) tip_ = *tip->petTipModel()->text();
        refresh();
    });
}

void House::refresh() {
    std::string pet = currentPetName(model());
    setLine(0, pet.empty() ? "Nobody is home yet." : pet + " is at home.");
    if (!tip_.empty()) setLine(1, "\"" + tip_ + "\"");
    if (room_) {
        size_t things = room_->items().size();
        // One item reads "1 thing in your room", while none reads "0 things in your room".
        setLine(2, std::to_string(things) + (things == 1 ? " thing" : " things") + " in your room");
    }
}

// --- top interface ---------------------------------------------------------------

void TopInterface::build() {
    addLine();  // the member
    addLine();  // ZuzeRodi
    addLine();  // pet
    addLine();  // friends
    refreshOnModelEvent(UserModelEvent::MODEL_UPDATE_USER);
    refreshOnModelEvent(UserModelEvent::USERID_IS_SET);
    refreshOnModelEvent(PetModelEvent::MODEL_CHANGE_PET);
    refreshOnModelEvent(services::modelService::events::FriendListCollectionEvent::FRIEND_LIST_LOADED);
    refreshOnModelEvent(services::modelService::events::FriendListCollectionEvent::FRIEND_LIST_UPDATED);
}

// Reads the whole bar from the model again, whichever event called it. With no user, pet or
// friends the lines are "Guest", "0 ZuzeRodi", "no pet" and "0 friends".
void TopInterface::refresh() {
    auto* m = model();
    auto user = m ? m->getUserModel() : nullptr;
    auto friends = m ? m->getFriendsCollection() : nullptr;
    setLine(0, user && !user->username().empty() ? user->username() : "Guest");
    setLine(1, std::to_string(user ? user->zuzeRodi() : 0) + " ZuzeRodi");
    std::string pet = currentPetName(m);
    setLine(2, pet.empty() ? "no pet" : pet);
    int count = friends ? friends->size() : 0;
    setLine(3, std::to_string(count) + (count == 1 ? " friend" : " friends"));
}

// --- dock ----------------------------------------------------------------------------

void Dock::build() {
    // The view service is looked up at the click, not at build, so the dock holds no pointer to
    // it.
    addButton("Home", [this] {
        if (auto* v = views()) v->loadView(HOUSE);
    });
    addButton("Arcade", [this] {
        if (auto* v = views()) v->loadView(ARCADE);
    });
    addButton("Log out", [this] {
        if (auto* v = views()) v->loadView(LOG_OUT);
    });
}

// --- arcade ----------------------------------------------------------------------------

void Arcade::build() {
    addLine("Play a game and earn ZuzeRodi.");
    addButton(LAB_BUTTON, [this] {
        if (auto* v = views()) v->loadView(LAB_GAME);
    });
    auto* core = coreRef();
    auto ads = core ? core->getInstanceByInterface<services::adService::interfaces::IAdService>() : nullptr;
    // Without an ad service the arcade is complete with its line and button.
    if (!ads) return;
    // Held weakly: the arcade does not keep the service alive, and cleanup can tell whether it is
    // still there.
    ads_ = ads;
    using services::adService::events::AdEvent;
    adListener_ = platform::events::Listener([this](platform::events::Event& e) {
        auto* event = dynamic_cast<AdEvent*>(&e);
        if (!event || event->eventIdentifier() != AdEvent::AD_HAS_BEEN_LOADED) return;
        // An ad without a picture shows nothing.
        auto bitmap = event->vornTarget().isRef() ? event->vornTarget().asRefOf<platform::display::Bitmap>() : nullptr;
        if (!bitmap || !bitmap->bitmapData()) return;
        // Added with the first picture, so there is no heading over an empty panel, and a later ad
        // changes the picture alone. addLine does not arrange the card; the setPicture below does
        // that for both.
        if (!adShown_) addLine(DID_YOU_KNOW);  // the panel's heading
        adShown_ = true;
        setPicture(bitmap->bitmapData());
    });
    // Listens before asking, so that an ad delivered during the request is not missed.
    ads->addEventListener(AdEvent::AD_HAS_BEEN_LOADED, adListener_);
    ads->loadDidYouKnowAd();
}

// The base destructor runs when the Arcade part is already gone and reaches only
// WorldPlace::cleanup, so the ad has to be released from here.
Arcade::~Arcade() { Arcade::cleanup(); }

// Can run twice, once when called and once from the destructor. adCleaned_ keeps the ad from being
// released again; the base has its own flag for its part.
void Arcade::cleanup() {
    if (!adCleaned_) {
        adCleaned_ = true;
        if (auto ads = ads_.lock()) {
            // Removed even when no ad was shown, because the listener captures this arcade.
            ads->removeEventListener(services::adService::events::AdEvent::AD_HAS_BEEN_LOADED, adListener_);
            // The shown ad's pixels go with it: the picture goes first.
            if (adShown_) {
                setPicture(nullptr);
                ads->destroyDidYouKnowAd();
            }
        }
    }
    WorldPlace::cleanup();
}

// --- log-out -------------------------------------------------------------------------

void LogOutView::build() {
    addLine("You have logged out.");
    addButton("OK", [this] {
        if (auto* v = views()) v->loadView(START_VIEW);
    });
    // Without a parameter object the log-out counts as not forced.
    bool forced = paramObject.isObject() && paramObject.asObject()->get("forcedLogOut").truthy();
    // The log-out happens while the view is built. The OK button just leads on to the start view.
    if (auto* t = transport()) t->performLogout(forced);
}

// --- notice cards -----------------------------------------------------------------

void NoticeCard::build() {
    addLine(text_);
    addButton("Close", [this] {
        // The id is asked for at the click, so the card unloads itself under the id it has by
        // then.
        if (auto* v = views()) v->unloadView(id());
    });
}

namespace {
// Makes one type per set of texts. The registry registers types, so the cards need distinct ones
// although they behave alike, and the default constructor lets a card be made without arguments.
template <const char* Name, const char* Title, const char* Text>
class Card : public NoticeCard {
public:
    static constexpr const char* QUALIFIED_NAME = Name;
    Card() : NoticeCard(Name, Title, Text) {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
};

// Named arrays, because a string literal cannot be a template argument while the address of a
// static array can.
constexpr char ADOPTION[] = "com.pomarly.subApplications.adoption::Adoption";
constexpr char ADOPTION_TITLE[] = "Adopt a pet";
constexpr char ADOPTION_TEXT[] = "A new friend is waiting for you.";
constexpr char BLOCKER[] = "com.pomarly.subApplications.adBlockerWarning::AdBlockerWarning";
constexpr char BLOCKER_TITLE[] = "Ad blocker";
constexpr char BLOCKER_TEXT[] = "Please turn your ad blocker off for the world.";
constexpr char DAILY[] = "com.pomarly.subApplications.dailyCare::DailyCare";
constexpr char DAILY_TITLE[] = "Daily care";
constexpr char DAILY_TEXT[] = "Your pet would love some care today.";
constexpr char TODAY[] = "com.pomarly.subApplications.todaysAnnouncement::TodaysAnnouncement";
constexpr char TODAY_TITLE[] = "Today in the world";
constexpr char TODAY_TEXT[] = "Something new is happening today.";
constexpr char GIFT[] = "com.pomarly.subApplications.giftBox::GiftBox";
constexpr char GIFT_TITLE[] = "A gift";
constexpr char GIFT_TEXT[] = "Open it!";

using AdoptionCard = Card<ADOPTION, ADOPTION_TITLE, ADOPTION_TEXT>;
using BlockerCard = Card<BLOCKER, BLOCKER_TITLE, BLOCKER_TEXT>;
using DailyCareCard = Card<DAILY, DAILY_TITLE, DAILY_TEXT>;
using TodayCard = Card<TODAY, TODAY_TITLE, TODAY_TEXT>;
using GiftCard = Card<GIFT, GIFT_TITLE, GIFT_TEXT>;

// Registers the type together with the qualified name of SubApplicationBase.
template <class T>
void registerPlace() {
    platform::reflect::ClassRegistry::instance().registerClass(
        platform::reflect::classInfo<T>({subApplicationBase::SubApplicationBase::QUALIFIED_NAME}));
}
}  // namespace

// Has to run before the registry is sealed; registerPackages calls it just ahead of that.
void registerWorldViews() {
    registerPlace<StartView>();
    registerPlace<House>();
    registerPlace<TopInterface>();
    registerPlace<Dock>();
    registerPlace<Arcade>();
    registerPlace<LogOutView>();
    registerPlace<AdoptionCard>();
    registerPlace<BlockerCard>();
    registerPlace<DailyCareCard>();
    registerPlace<TodayCard>();
    registerPlace<GiftCard>();
}

}  // namespace standAloneGames::worldViews
