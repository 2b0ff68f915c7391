#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/base/Object.hpp"
#include "platform/base/Value.hpp"
#include "services/transportHTTPService/AMFResponse.hpp"

namespace gameBase::communication {
class TransportHTTPHelper;
}

namespace gameBase::controllers {

// Whether this game's ZuzeRodi has been sent, is being sent, or went out
// without an answer that says what the server did. The end screen starts a
// new record at every end of a game; the end screen's automatic send and
// the log-in panel share it, so a game's ZuzeRodi reaches an account at most
// once and is never left unsent when it is known not to have arrived.
//
// The send carries nothing the server could use to spot a repeat, so a send
// whose outcome is unknown is never made again blindly: the next log-in's
// balance settles it (the balance before the send plus the amount: it
// arrived; the balance before: it did not, and may go again), and otherwise
// it stays unconfirmed (docs/architecture.md, "The send rule").
class ZuzeRodiSend : public std::enable_shared_from_this<ZuzeRodiSend> {
public:
    struct Game {
        bool sent = false;
        bool inFlight = false;
        // Went out and its outcome is unknown: never sent again until a
        // log-in's balance shows it did not arrive.
        bool unconfirmed = false;
        // The send's account (user id), that account's balance just before
        // it when known, and the amount.
        int32_t account = 0;
        std::optional<int64_t> balanceBefore;
        int32_t amount = 0;
        bool open() const { return !sent && !inFlight && !unconfirmed; }
    };
    enum class Outcome {
        Sent,         // credited
        NotSent,      // known not to have arrived (or refused, not done): may be sent again
        Unconfirmed,  // the outcome is unknown
    };
    using Done = std::function<void(Outcome, const services::transportHTTPService::AMFResponsePtr&)>;

    const std::shared_ptr<Game>& current() const { return game_; }
    void newGame() { game_ = std::make_shared<Game>(); }

    // A log-in's user record (a PUser, or null): settles the current game's
    // unconfirmed send when the record is of that send's account and its
    // balance tells (Sent or NotSent; nothing otherwise), then takes the
    // record's balance as the account's known balance.
    std::optional<Outcome> settle(const platform::base::Value& user);

    // Sends the current game's ZuzeRodi (`amount`) to the logged-in member
    // (`user`, the log-in's user record) and calls `done` once with the
    // outcome; the game's record follows it.
    void send(communication::TransportHTTPHelper& helper, const platform::base::Value& user, int32_t amount,
              Done done);

private:
    void observe(const platform::base::Value& user);
    void unconfirmed(Game& game);

    std::shared_ptr<Game> game_ = std::make_shared<Game>();
    // What is known of the logged-in account: the log-in record last seen,
    // its account and its balance since (the log-in's plus what was
    // credited since; none once a send's outcome is unknown).
    std::weak_ptr<platform::base::Object> seen_;
    int32_t account_ = 0;
    std::optional<int64_t> balance_;
};

using ZuzeRodiSendPtr = std::shared_ptr<ZuzeRodiSend>;

}  // namespace gameBase::controllers
