/*
 * Lays text out lazily and draws it. Setters store a value and mark the layout stale; the next
 * query of the bounds or shown size, or the next render, runs layout(). That looks the font name
 * up in a registry shared by all fields and fills either the glyph list (bitmap font) or an inner
 * display field (TrueType). Whether ttf_ is set tells fits() and render() which of the two is
 * current.
 */
#include "platform/gpu/TextField.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/base/Text.hpp"
#include "platform/draw/DrawContext.hpp"

namespace platform::gpu {

namespace {
// A static inside a function is built on first use, so fonts can be registered during static
// initialisation of other files.
std::map<std::string, BitmapFontPtr>& fonts() {
    static std::map<std::string, BitmapFontPtr> f;
    return f;
}
}  // namespace

// An empty name registers the font under its own name, and a name already taken is replaced. A
// field looks its font up at its next layout.
void TextField::registerBitmapFont(const BitmapFontPtr& font, const std::string& name) {
    if (!font) return;
    fonts()[name.empty() ? font->name() : name] = font;
}
void TextField::unregisterBitmapFont(const std::string& name) { fonts().erase(name); }
BitmapFontPtr TextField::getBitmapFont(const std::string& name) {
    auto it = fonts().find(name);
    return it == fonts().end() ? nullptr : it->second;
}

TextField::TextField(double w, double h, const std::string& text, const std::string& fontName, double fontSize,
                     uint32_t color, bool bold)
    : text_(text), fontName_(fontName), fontSize_(fontSize), color_(color & 0xFFFFFF), bold_(bold), boxW_(w),
      boxH_(h) {}

// Setters that affect the layout or look end here; without the flag the old glyphs would be drawn
// again.
void TextField::changed() {
    dirty_ = true;
    setRequiresRedraw();
}
// Setting the same text again costs no new layout.
void TextField::setText(const std::string& t) {
    if (t != text_) text_ = t, changed();
}
void TextField::setFontName(const std::string& f) {
    fontName_ = f;
    changed();
}
void TextField::setFontSize(double s) {
    fontSize_ = s;
    changed();
}
void TextField::setColor(uint32_t c) {
    color_ = c & 0xFFFFFF;
    changed();
}
void TextField::setBold(bool b) {
    bold_ = b;
    changed();
}
void TextField::setHAlign(const std::string& a) {
    hAlign_ = a;
    changed();
}
void TextField::setVAlign(const std::string& a) {
    vAlign_ = a;
    changed();
}
void TextField::setWordWrap(bool w) {
    wordWrap_ = w;
    changed();
}
void TextField::setAutoScale(bool a) {
    if (a == autoScale_) return;
    autoScale_ = a;
    changed();
}
// Resizes the box the text is wrapped and aligned in; the glyphs are not stretched.
void TextField::setWidth(double w) {
    boxW_ = std::max(0.0, w);
    changed();
}
void TextField::setHeight(double h) {
    boxH_ = std::max(0.0, h);
    changed();
}

// The getters are const yet may run the layout, which is why its results are mutable.
draw::Rectangle TextField::textBounds() const {
    if (dirty_) layout();
    return textBounds_;
}

double TextField::shownFontSize() const {
    if (dirty_) layout();
    return shownSize_;
}

void TextField::layout() const {
    auto font = getBitmapFont(fontName_);
    double size = fontSize_;
    // Captures size by reference, so each call lays out at the value the loop has just set.
    auto place = [&] {
        if (font)
            layoutBitmap(*font, size);
        else
            layoutTtf(size);
    };
    place();
    // Smaller until the text fits: a first guess from how far it reaches
    // out, then a step at a time (wrapping may change with the size).
    for (int i = 0; autoScale_ && i < 32 && size > 1 && !fits(); ++i) {
        double w = textBounds_.width, h = textBounds_.height;
        // The tighter of the two directions decides. A bitmap text 160 wide at size 24 in a box
        // 100 wide gives 0.625, so size 15 is tried next if the height allows it.
        double room = std::min(w > 0 ? (boxW_ - (font ? 0 : 4)) / w : 1, h > 0 ? boxH_ / h : 1);
        // At least half a point (bitmap) or a whole one (TrueType) comes off each time, so the
        // loop moves on even when the guess says the text has room. The size stops at 1.
        double next = std::min(size - (font ? 0.5 : 1), std::floor(size * room));
        size = std::max(1.0, font ? next : std::floor(next));
        place();
    }
    shownSize_ = size;
    dirty_ = false;
}

// Whether the laid-out text lies inside the box (the TrueType field keeps a
// gutter of 2 on either side).
bool TextField::fits() const {
    if (text_.empty()) return true;
    const double gutter = ttf_ ? 4 : 0;
    // The 0.01 absorbs rounding, which would otherwise shrink a text that fits exactly.
    return textBounds_.width <= boxW_ - gutter + 0.01 && textBounds_.height <= boxH_ + 0.01;
}

// Places glyphs line by line from x = 0 and aligns them afterwards, since alignment needs the
// final line widths and line count.
void TextField::layoutBitmap(const BitmapFont& font, double size) const {
    glyphs_.clear();
    ttf_.reset();
    // A font made at size 32 and shown at 16 has all its metrics halved.
    double scale = size > 0 ? size / font.size() : 1;
    double lineH = font.lineHeight() * scale;
    std::u16string t = base::text::toUtf16(text_);
    struct LineG {
        std::vector<Glyph> g;
        double width = 0;
    };
    std::vector<LineG> lines(1);
    double x = 0;
    uint32_t prev = 0;
    size_t firstAfterSpace = 0;  // glyph index where the last word starts
    double widthAtSpace = 0, penAfterSpace = 0;
    bool haveSpace = false;
    for (char16_t c16 : t) {
        uint32_t c = c16;
        if (c == '\n' || c == '\r') {
            lines.back().width = x;
            lines.emplace_back();
            x = 0;
            prev = 0;
            haveSpace = false;
            continue;
        }
        const BitmapFont::Char* ch = font.getChar(c);
        // A character the font lacks takes no room, and kerning then pairs its neighbours.
        if (!ch) continue;
        x += font.kerning(prev, c) * scale;
        double adv = ch->xAdvance * scale;
        if (c == ' ') {
            haveSpace = true;
            // Spaces add no glyph, so this is the index of the next word's first glyph. The width
            // before the space is kept too, so that a line broken here is aligned without it.
            firstAfterSpace = lines.back().g.size();
            widthAtSpace = x;
            penAfterSpace = x + adv;
        } else if (wordWrap_ && x + adv > boxW_ && x > 0) {
            LineG next;
            auto& cur = lines.back();
            if (haveSpace) {
                // The word after the last space moves to the new line.
                for (size_t i = firstAfterSpace; i < cur.g.size(); ++i) {
                    Glyph g = cur.g[i];
                    g.rect.x -= penAfterSpace;
                    next.g.push_back(g);
                }
                cur.g.resize(firstAfterSpace);
                cur.width = widthAtSpace;
                x -= penAfterSpace;
            } else {
                // Without a space on the line the word is split before this character.
                cur.width = x;
                x = 0;
            }
            lines.push_back(std::move(next));
            haveSpace = false;
        }
        if (ch->texture && ch->texture->width() > 0 && ch->texture->height() > 0 && c != ' ')
            lines.back().g.push_back({ch->texture, {x + ch->xOffset * scale, ch->yOffset * scale,
                                                    ch->texture->width() * scale, ch->texture->height() * scale}});
        x += adv;
        prev = c;
    }
    lines.back().width = x;
    double totalH = lineH * double(lines.size());
    // Any other value means top. Two lines of 20 centred in a height of 50 start at 5; text taller
    // than the box starts above it.
    double y0 = vAlign_ == "bottom" ? boxH_ - totalH : vAlign_ == "center" ? (boxH_ - totalH) / 2 : 0;
    double minX = 1e18, maxX = -1e18;
    for (size_t i = 0; i < lines.size(); ++i) {
        auto& l = lines[i];
        double w = l.width;
        double x0 = hAlign_ == "right" ? boxW_ - w : hAlign_ == "center" ? (boxW_ - w) / 2 : 0;
        minX = std::min(minX, x0);
        maxX = std::max(maxX, x0 + w);
        for (auto g : l.g) {
            g.rect.x += x0;
            g.rect.y += y0 + lineH * double(i);
            glyphs_.push_back(g);
        }
    }
    textBounds_ = text_.empty() ? draw::Rectangle{} : draw::Rectangle{minX, y0, maxX - minX, totalH};
}

// Hands wrapping and horizontal alignment to the inner field, which is reused between layouts.
// Vertical alignment is done here by moving that field.
void TextField::layoutTtf(double size) const {
    glyphs_.clear();
    if (!ttf_) ttf_ = std::make_shared<display::TextField>();
    display::TextFormat f(fontName_, size, color_, bold_, false, false, hAlign_);
    ttf_->setDefaultTextFormat(f);
    ttf_->setWordWrap(wordWrap_);
    ttf_->setMultiline(true);
    ttf_->setWidth(boxW_);
    ttf_->setHeight(boxH_);
    ttf_->setText(text_);
    double th = ttf_->textHeight() + 4;
    double y0 = vAlign_ == "bottom" ? boxH_ - th : vAlign_ == "center" ? (boxH_ - th) / 2 : 0;
    ttf_->setY(y0);
    double tw = ttf_->textWidth();
    // Used for the reported bounds only, as the field aligns its own text: 60 wide, right-aligned
    // in 100, gives 38 with the gutter of 2.
    double x0 = hAlign_ == "right" ? boxW_ - tw - 2 : hAlign_ == "center" ? (boxW_ - tw) / 2 : 2;
    textBounds_ = text_.empty() ? draw::Rectangle{} : draw::Rectangle{x0, y0 + 2, tw, th - 4};
}

void TextField::render(draw::DrawContext& ctx) {
    // Called for its side effect: it brings a stale layout up to date before ttf_ and glyphs_ are
    // read.
    textBounds();
    if (ttf_) {
        draw::Matrix saved = ctx.matrix;
        // The inner field's own offset applies first, then the caller's matrix, which is put back
        // afterwards for whatever is drawn next.
        ctx.matrix = ttf_->transformationMatrix().concatenated(saved);
        ttf_->render(ctx);
        ctx.matrix = saved;
        return;
    }
    if (glyphs_.empty()) return;
    std::vector<draw::Vertex> v;
    std::vector<int> idx;
    uint8_t r = draw::redOf(color_), g = draw::greenOf(color_), b = draw::blueOf(color_);
    // One draw call takes one page, so the glyphs are expected to share the page of the first.
    draw::BitmapDataPtr page = glyphs_.front().texture->page();
    for (auto& gl : glyphs_) {
        int base = int(v.size());
        draw::Rectangle rc = gl.rect;
        draw::Point uv[4] = {gl.texture->pageUV(0, 0), gl.texture->pageUV(1, 0), gl.texture->pageUV(0, 1),
                                gl.texture->pageUV(1, 1)};
        v.push_back({float(rc.x), float(rc.y), r, g, b, 255, float(uv[0].x), float(uv[0].y)});
        v.push_back({float(rc.right()), float(rc.y), r, g, b, 255, float(uv[1].x), float(uv[1].y)});
        v.push_back({float(rc.x), float(rc.bottom()), r, g, b, 255, float(uv[2].x), float(uv[2].y)});
        v.push_back({float(rc.right()), float(rc.bottom()), r, g, b, 255, float(uv[3].x), float(uv[3].y)});
        // Two triangles share the edge from top-right to bottom-left; the second glyph uses 4, 5,
        // 6 and 5, 7, 6.
        idx.insert(idx.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
    }
    ctx.drawTriangles(page, std::move(v), idx);
}

}  // namespace platform::gpu
