/*
 * Answers where a touch is and which display objects it belongs to. Touch maps its stored stage
 * positions into an object's space, and TouchEvent filters its list of touches by target, phase
 * and id. Both decide ownership through one walk up the parent chain.
 */
#include "platform/gpu/Touch.hpp"

namespace platform::gpu {

namespace {
// An object counts as within itself. A null object gives false, so a touch whose target has gone
// matches nothing, and so does a null target.
bool within(const display::DisplayObject* object, const display::DisplayObject* target) {
    for (const display::DisplayObject* o = object; o; o = o->parent())
        if (o == target) return true;
    return false;
}
}  // namespace

draw::Point Touch::getLocation(const display::DisplayObject* space) const {
    if (!space) return {globalX_, globalY_};
    return space->globalToLocal({globalX_, globalY_});
}

draw::Point Touch::getPreviousLocation(const display::DisplayObject* space) const {
    if (!space) return {previousGlobalX_, previousGlobalY_};
    return space->globalToLocal({previousGlobalX_, previousGlobalY_});
}

draw::Point Touch::getMovement(const display::DisplayObject* space) const {
    // Both points go through the space's present transform, so a move of the object itself between
    // events is not counted.
    draw::Point a = getLocation(space), b = getPreviousLocation(space);
    return {a.x - b.x, a.y - b.y};
}

bool Touch::isTouching(const display::DisplayObject* object) const { return within(target(), object); }

std::vector<TouchPtr> TouchEvent::getTouches(const display::DisplayObject* target, const std::string& phase) const {
    std::vector<TouchPtr> out;
    for (auto& t : touches_)
        if (within(t->target(), target) && (phase.empty() || t->phase() == phase)) out.push_back(t);
    return out;
}

// The first match in list order wins; a negative id accepts every touch.
TouchPtr TouchEvent::getTouch(const display::DisplayObject* target, const std::string& phase, int id) const {
    for (auto& t : touches_)
        if (within(t->target(), target) && (phase.empty() || t->phase() == phase) && (id < 0 || t->id() == id))
            return t;
    return nullptr;
}

bool TouchEvent::interactsWith(const display::DisplayObject* target) const { return getTouch(target) != nullptr; }

}  // namespace platform::gpu
