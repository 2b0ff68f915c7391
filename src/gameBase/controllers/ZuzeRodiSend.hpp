#pragma once
#include <memory>

namespace gameBase::controllers {

// Whether this game's ZuzeRodi has been sent, or is being sent. The end
// screen starts a new record at every end of a game; the end screen's
// automatic send and the log-in panel share it, so a game's ZuzeRodi is
// sent at most once and never left unsent after a log-in.
class ZuzeRodiSend {
public:
    struct Game {
        bool sent = false;
        bool inFlight = false;
        bool open() const { return !sent && !inFlight; }
    };
    const std::shared_ptr<Game>& current() const { return game_; }
    void newGame() { game_ = std::make_shared<Game>(); }

private:
    std::shared_ptr<Game> game_ = std::make_shared<Game>();
};

using ZuzeRodiSendPtr = std::shared_ptr<ZuzeRodiSend>;

}  // namespace gameBase::controllers
