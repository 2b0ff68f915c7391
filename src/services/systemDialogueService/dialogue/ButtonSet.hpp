#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.hpp"
#include "services/systemDialogueService/dialogue/DialogueParams.hpp"

namespace services::systemDialogueService::dialogue {

// One button of a box: its kind (the default label, which decides its
// handler) and the label it shows.
struct ButtonSpec {
    std::string kind;
    std::string label;
};

// The buttons of a popup type, left to right: 1 OK; 2 Yes, No; any other
// OK, Cancel (always those two labels).
std::vector<ButtonSpec> buttonSet(uint32_t popupType, const DialogueParamsPtr& params);

// Lays out a frame of nine pieces named "TL" (or an unnamed first child),
// "T", "TR", "L", "F", "R", "BL", "B", "BR" over width × height from (0, 0),
// the corners keeping their drawn size; answers false when the container
// lacks the pieces.
class NinePartFrame {
public:
    static bool fit(platform::display::DisplayObjectContainer& frame, double width, double height);
};

}  // namespace services::systemDialogueService::dialogue
