// Editing an input text field as the keyboard does: selection, typed
// text and the editing keys, each edit sending "change".
#include "platform/display/TextField.hpp"

#include <algorithm>

#include "platform/base/Text.hpp"
#include "platform/display/Events.hpp"
#include "platform/display/TextFieldParts.hpp"

namespace platform::display {



// Keeps 0 <= selBegin_ <= selEnd_ <= length. A reversed pair collapses at its first value: (5, 2)
// becomes (5, 5). The lines do not change, so only the raster is marked stale.
void TextField::setSelection(int begin, int end) {
    selBegin_ = std::clamp(begin, 0, int(text_.size()));
    selEnd_ = std::clamp(end, selBegin_, int(text_.size()));
    caret_ = selEnd_;
    rasterDirty_ = true;
    setRequiresRedraw();
}

bool TextField::focused() const { return stage() && stage()->focus() == this; }

void TextField::insertText(const std::string& utf8) {
    if (!isInput()) return;
    std::u16string t = base::text::toUtf16(utf8);
    std::u16string clean;
    // Breaks become '\r', the form the text is stored in, or vanish in a single-line field. Other
    // control characters, tab included, are dropped.
    for (auto c : t) {
        if (c == u'\n' || c == u'\r') {
            if (multiline_) clean += u'\r';
            continue;
        }
        if (c >= 0x20) clean += c;
    }
    int selected = selEnd_ - selBegin_;
    if (maxChars_ > 0) {
        // The selection is about to go, so its units count as free: with a limit of 10, 8 units
        // and 3 selected, room is 5. A limit of 0 means none.
        int room = maxChars_ - (int(text_.size()) - selected);
        if (room <= 0) return;
        if (int(clean.size()) > room) clean.resize(size_t(room));
    }
    if (clean.empty()) return;
    int at = selected > 0 ? selBegin_ : caret_;
    // Typed text takes the format of the unit before it, or of the first unit at the very start.
    // It must be read before replaceRange, which may remove that first unit.
    TextFormat f = at > 0 ? formatAt(at - 1) : (text_.empty() ? defaultFormat_ : formatAt(0));
    replaceRange(at, at + selected, clean, f);
    // Set before the event goes out, so that listeners see the finished edit.
    caret_ = selBegin_ = selEnd_ = at + int(clean.size());
    changed();
    dispatchEvent(std::make_shared<events::Event>(events::Event::CHANGE, true));
}

void TextField::handleKey(uint32_t key) {
    if (!isInput()) return;
    bool edited = false;
    int selected = selEnd_ - selBegin_;
    switch (key) {
        case keys::BACKSPACE:
            if (selected > 0) {
                // No text is inserted, so the format passed here reaches no unit.
                replaceRange(selBegin_, selEnd_, u"", defaultFormat_);
                caret_ = selBegin_;
                edited = true;
            } else if (caret_ > 0) {
                replaceRange(caret_ - 1, caret_, u"", defaultFormat_);
                --caret_;
                edited = true;
            }
            break;
        case keys::DELETE:
            if (selected > 0) {
                replaceRange(selBegin_, selEnd_, u"", defaultFormat_);
                caret_ = selBegin_;
                edited = true;
            } else if (caret_ < int(text_.size())) {
                replaceRange(caret_, caret_ + 1, u"", defaultFormat_);
                edited = true;
            }
            break;
        case keys::LEFT: caret_ = std::max(0, caret_ - 1); break;
        case keys::RIGHT: caret_ = std::min(int(text_.size()), caret_ + 1); break;
        case keys::HOME: caret_ = 0; break;
        case keys::END: caret_ = int(text_.size()); break;
        case keys::ENTER:
            if (multiline_) insertText("\n");
            // insertText has already updated the field and sent its event.
            return;
        // Leaves before the selection is collapsed below, so keys not handled here keep it.
        default: return;
    }
    // Moving the caret and deleting both end with an empty selection at the caret.
    selBegin_ = selEnd_ = caret_;
    rasterDirty_ = true;
    if (edited) {
        changed();
        dispatchEvent(std::make_shared<events::Event>(events::Event::CHANGE, true));
    } else {
        setRequiresRedraw();
    }
}

}  // namespace platform::display
