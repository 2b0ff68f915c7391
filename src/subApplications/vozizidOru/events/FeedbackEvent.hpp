#pragma once
#include <string>

#include "platform/events/Event.hpp"

namespace subApplications::vozizidOru::events {

// What the model asks the scene to show or play: sounds, banners, the
// board's highlight frames, the character's invalid-move reaction, the
// flask, the hint hand. The model runs without them; the scene forwards
// them to the sound scheduler, the banner, the character and the flask.
class FeedbackEvent : public platform::events::ClonedEvent<FeedbackEvent, platform::events::Event> {
public:
    // text: the sound id.
    static constexpr const char* PLAY_SOUND = "PLAY_SOUND";
    // text: the banner text; value1: pop-in seconds; value2: seconds shown.
    static constexpr const char* SHOW_BANNER = "SHOW_BANNER";
    // index: 1 (the selected atom) or 2 (the swap partner); cell: its index.
    static constexpr const char* SHOW_HIGHLIGHT = "SHOW_HIGHLIGHT";
    // index: 1 or 2.
    static constexpr const char* HIDE_HIGHLIGHT = "HIDE_HIGHLIGHT";
    // An invalid swap's outward leg has ended: the character's reaction.
    static constexpr const char* INVALID_MOVE = "INVALID_MOVE";
    // value1: the flask's fill fraction (1 or more is full).
    static constexpr const char* FILL_LIQUID = "FILL_LIQUID";
    // cell: the index of the atom the hint points at.
    static constexpr const char* SHOW_HINT = "SHOW_HINT";
    static constexpr const char* HIDE_HINT = "HIDE_HINT";

    explicit FeedbackEvent(std::string type, std::string text = "", double value1 = 0, double value2 = 0,
                           int index = 0, int cell = -1)
        : ClonedEvent(std::move(type)), text(std::move(text)), value1(value1), value2(value2), index(index), cell(cell) {}
    std::string qualifiedClassName() const override {
        return "com.pomarly.subApplications.vozizidOru.events::FeedbackEvent";
    }

    std::string text;
    double value1, value2;
    int index;
    int cell;
};

}  // namespace subApplications::vozizidOru::events
