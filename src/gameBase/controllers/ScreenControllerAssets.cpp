#include "gameBase/controllers/ScreenController.hpp"

namespace gameBase::controllers {

// The art: the symbol of the controller's library in its asset group.
platform::display::DisplayObjectPtr ScreenController::getAssetFromMainSymbol() { return nullptr; }

}  // namespace gameBase::controllers
