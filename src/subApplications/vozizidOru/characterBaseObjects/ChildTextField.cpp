/*
 * Fills a text field from its description and changes its text as its player moves. A reset sets
 * box, font, colour, alignment and first text before it starts the player on the keyframes. After
 * that, a keyframe handed back by the player is matched by its frame number against the
 * description's text children. Both paths send the text through the same line-ending conversion.
 */
#include "subApplications/vozizidOru/characterBaseObjects/ChildTextField.hpp"

namespace subApplications::vozizidOru::characterBaseObjects {

std::string ChildTextField::normalizeLines(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The carriage return is skipped just when a line feed follows, and the next round copies
        // that line feed. A lone carriage return, even at the very end, stays.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    return out;
}

ChildTextField::ChildTextField(const SpriteDescriptionPtr& description, double scaleModifier)
    : ChildElement(DEFAULT_WIDTH, DEFAULT_HEIGHT, "", DEFAULT_FONT, DEFAULT_FONT_SIZE, 0u) {
    reset(description, scaleModifier);
}

void ChildTextField::reset(const SpriteDescriptionPtr& description, double scaleModifier) {
    setDescription(description);
    setId(description ? std::string(description->attribute("id")) : std::string());
    scaleModifier_ = scaleModifier;  // text fields draw no textures
    auto num = [&](const char* n, double fallback) {
        auto v = description ? description->numberAttribute(n) : std::nullopt;
        return v ? *v : fallback;
    };
    auto text = [&](const char* n, const char* fallback) {
        auto v = description ? description->attribute(n) : std::string_view();
        return v.empty() ? std::string(fallback) : std::string(v);
    };
    // The box first, at scale 1, so its size is the description's.
    setScaleX(1);
    setScaleY(1);
    setWidth(num("width", DEFAULT_WIDTH));
    setHeight(num("height", DEFAULT_HEIGHT));
    setFontName(text("font", DEFAULT_FONT));
    setFontSize(num("fontSize", DEFAULT_FONT_SIZE));
    double color = num("fontColor", 0);
    // The range is tested before the cast, because converting a negative or too large double to
    // uint32_t is undefined. So 16777216 gives 0, while 255.9 is cut to 255.
    setColor(color >= 0 && color <= 16777215 ? uint32_t(color) : 0u);
    setHAlign(text("horizontalAlign", "center"));
    setVAlign(text("verticalAlign", "center"));
    std::string initial;
    if (description) {
        for (auto& c : description->children()) {
            if (c->tag() == "text") {
                initial = normalizeLines(c->text());
                break;
            }
        }
    }
    // Set even when empty, so that a reused field does not keep the text of its former
    // description.
    setText(initial);
    initPlayer();
}

void ChildTextField::onEnterFrame() {
    if (!player_) return;
    const Keyframe* k = player_->onEnterFrame();
    if (!k || !description_ || !description_->matrixKeyframes()) return;
    // Only matrix keyframes are numbered frames.
    auto& list = *description_->matrixKeyframes();
    if (k < list.data() || k >= list.data() + list.size()) return;
    for (auto& c : description_->children()) {
        if (c->tag() != "text" || !c->hasAttribute("frame")) continue;
        if (c->intAttribute("frame", -1) != k->frame) continue;
        // The first text child with this frame ends the search; if it is empty, the text shown
        // stays as it is.
        if (!c->text().empty()) setText(normalizeLines(c->text()));
        return;
    }
}

void ChildTextField::cleanup() {
    if (player_) player_->cleanup();
    player_.reset();
    removeFromParent();
}

}  // namespace subApplications::vozizidOru::characterBaseObjects
