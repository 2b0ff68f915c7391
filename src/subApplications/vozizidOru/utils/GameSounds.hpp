#pragma once
#include <functional>
#include <string>

namespace subApplications::vozizidOru::utils {

// Where the lab's parts ask for a sound by id.
class GameSounds {
public:
    GameSounds() = delete;
    static void play(const std::string& id);
    // Tests listen to what is asked for.
    static void setListener(std::function<void(const std::string&)> listener);
};

}  // namespace subApplications::vozizidOru::utils
