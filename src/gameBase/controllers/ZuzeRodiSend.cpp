/*
 * Sends one game's amount to an account and works out what became of it. send() notes the account
 * and its balance in the Game record; each answer then ends in finish, which marks the record sent
 * or unconfirmed, or leaves it open for another try. settle() compares a later log-in's balance
 * with the noted one. The callbacks share the Game but hold the sender weakly, so an answer may
 * come after the sender is gone.
 */
#include "gameBase/controllers/ZuzeRodiSend.hpp"

#include "gameBase/communication/TransportHTTPHelper.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/container/IPUser.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/transportHttpService/IPError.hpp"

namespace gameBase::controllers {

using services::transportHTTPService::AMFResponsePtr;
using services::transportHTTPService::interfaces::CallFailure;
using utilities::pObjectLibrary::interfaces::amf::object::model::container::IPUser;
using utilities::pObjectLibrary::interfaces::amf::transportHttpService::IPError;

void ZuzeRodiSend::observe(const platform::base::Value& user) {
    auto record = user.asRefOf<platform::base::Object>();
    // Keeps balance_, which finish may have raised since the log-in. A null record goes on and
    // clears the account instead.
    if (record && seen_.lock() == record) return;  // the same log-in
    seen_ = record;
    auto member = user.asRefOf<IPUser>();
    account_ = member ? member->getId() : 0;
    balance_.reset();
    // A send still under way may land after the log-in's balance was read.
    if (member && !game_->inFlight) balance_ = member->getMoney();
}

std::optional<ZuzeRodiSend::Outcome> ZuzeRodiSend::settle(const platform::base::Value& user) {
    std::optional<Outcome> outcome;
    auto member = user.asRefOf<IPUser>();
    Game& game = *game_;
    if (game.unconfirmed && member && game.balanceBefore && member->getId() == game.account) {
        int64_t now = member->getMoney();
        // With 500 before and an amount of 120, 620 means it arrived and 500 that it did not; 700
        // settles nothing.
        if (now == *game.balanceBefore + game.amount) {
            game.unconfirmed = false;
            game.sent = true;
            outcome = Outcome::Sent;
        } else if (now == *game.balanceBefore) {
            game.unconfirmed = false;
            outcome = Outcome::NotSent;
        }
    }
    observe(user);
    return outcome;
}

void ZuzeRodiSend::unconfirmed(Game& game) {
    game.unconfirmed = true;
    // Another account's known balance is not touched by this send, so it stays.
    if (game.account == account_) balance_.reset();
}

void ZuzeRodiSend::send(communication::TransportHTTPHelper& helper, const platform::base::Value& user,
                        int32_t amount, Done done) {
    // Must run before inFlight is set: a new record's balance is read only while no send is under
    // way, and balanceBefore would stay empty.
    observe(user);
    // newGame() may replace game_ before the answer comes, so the callbacks keep this record.
    auto game = game_;
    game->inFlight = true;
    game->account = account_;
    game->balanceBefore = balance_;
    game->amount = amount;
    std::weak_ptr<ZuzeRodiSend> weak = weak_from_this();
    auto finish = [weak, game, done](Outcome outcome, const AMFResponsePtr& reply) {
        game->inFlight = false;
        auto self = weak.lock();
        if (outcome == Outcome::Sent) {
            game->sent = true;
            // After a change of account the credit belongs to the other one's balance.
            if (self && self->balance_ && game->account == self->account_) *self->balance_ += game->amount;
        } else if (outcome == Outcome::Unconfirmed) {
            if (self) self->unconfirmed(*game);
            else game->unconfirmed = true;
        }
        if (done) done(outcome, reply);
    };
    helper.sendZuzeRodiForStandaloneGame(
        [game, finish](const AMFResponsePtr& reply) {
            auto error = reply ? reply->error.asRefOf<IPError>() : nullptr;
            if (!error) {
                finish(Outcome::Sent, reply);
                return;
            }
            // An error record says the call was not carried out only when the
            // answer shows the account's balance as it was before the send.
            auto member = reply->user.asRefOf<IPUser>();
            // reply is not null here, because error was read from it.
            bool untouched = member && game->balanceBefore && member->getId() == game->account &&
                             member->getMoney() == *game->balanceBefore;
            finish(untouched ? Outcome::NotSent : Outcome::Unconfirmed, reply);
        },
        [finish](const AMFResponsePtr& reply, CallFailure how) {
            finish(how == CallFailure::NotSent ? Outcome::NotSent : Outcome::Unconfirmed, reply);
        });
}

}  // namespace gameBase::controllers
