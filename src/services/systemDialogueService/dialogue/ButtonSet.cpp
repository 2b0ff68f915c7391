/*
 * Decides which buttons a box shows and stretches a nine-piece frame to a given size. The button
 * list depends on the popup type, with labels for types 1 and 2 looked up in the parameters record
 * through DialogueBase. The two parts share no state: fit works purely on the container it is
 * handed and reads its sizes from the pieces themselves.
 */
#include "services/systemDialogueService/dialogue/ButtonSet.hpp"

#include <algorithm>

#include "services/systemDialogueService/constants/MobileConstant.hpp"
#include "services/systemDialogueService/dialogue/DialogueBase.hpp"

namespace services::systemDialogueService::dialogue {

using constants::MobileConstant;

std::vector<ButtonSpec> buttonSet(uint32_t popupType, const DialogueParamsPtr& params) {
    switch (popupType) {
        case 1: return {{MobileConstant::OK, DialogueBase::getButtonLabelText(MobileConstant::OK, params)}};
        case 2:
            return {{MobileConstant::YES, DialogueBase::getButtonLabelText(MobileConstant::YES, params)},
                    {MobileConstant::NO, DialogueBase::getButtonLabelText(MobileConstant::NO, params)}};
        // These labels do not go through the record, so an okText has no effect here.
        default: return {{MobileConstant::OK, MobileConstant::OK}, {MobileConstant::CANCEL, MobileConstant::CANCEL}};
    }
}

bool NinePartFrame::fit(platform::display::DisplayObjectContainer& frame, double width, double height) {
    auto piece = [&](const char* name) { return frame.getChildByName(name); };
    auto t = piece("T"), tr = piece("TR"), l = piece("L"), f = piece("F"), r = piece("R"), bl = piece("BL"),
         b = piece("B"), br = piece("BR");
    // Checked before anything moves, so a false answer leaves the frame as it was. "TL" is not
    // looked up, since the layout never moves it.
    if (!t || !tr || !l || !f || !r || !bl || !b || !br) return false;
    // The corners keep their size; the edges and the centre stretch.
    const double cw = tr->width(), ch = t->height();
    // With 20 wide corners, a width of 200 gives innerW 160 and puts the right column at 180.
    // Below 40 the inner width stays 0 and the frame remains 40 wide. TR's width and T's height
    // stand for all corners.
    const double innerW = std::max(0.0, width - 2 * cw), innerH = std::max(0.0, height - 2 * ch);
    t->setX(cw);
    t->setY(0);
    t->setWidth(innerW);
    tr->setX(cw + innerW);
    tr->setY(0);
    l->setX(0);
    l->setY(ch);
    l->setHeight(innerH);
    f->setX(cw);
    f->setY(ch);
    f->setWidth(innerW);
    f->setHeight(innerH);
    r->setX(cw + innerW);
    r->setY(ch);
    r->setHeight(innerH);
    bl->setX(0);
    bl->setY(ch + innerH);
    b->setX(cw);
    b->setY(ch + innerH);
    b->setWidth(innerW);
    br->setX(cw + innerW);
    br->setY(ch + innerH);
    return true;
}

}  // namespace services::systemDialogueService::dialogue
