// Drawing a text field: its lines rasterised with TrueType faces at the
// scale it is drawn at, the caret, background and border, then one quad.
#include "platform/display/TextField.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/base/Text.hpp"
#include "platform/display/TextFieldParts.hpp"
#include "platform/draw/DrawContext.hpp"

namespace platform::display {

using namespace textField;

namespace {

// Lays `src` over `dst` with its top left corner at (ox, oy), clipping what falls outside. Colours
// are not premultiplied, so each sum is divided by the resulting alpha: a half-opaque red over an
// empty pixel stays full red at half alpha, where leaving out the division would darken the edges
// of the letters.
void blendOver(BitmapData& dst, SDL_Surface* src, int ox, int oy) {
    SDL_Surface* s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // The pitch is in bytes and may include padding, so rows are stepped in bytes before the
        // cast to pixels.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch);
        int dy = oy + y;
        if (dy < 0 || dy >= dst.height()) continue;
        for (int x = 0; x < s->w; ++x) {
            int dx = ox + x;
            if (dx < 0 || dx >= dst.width()) continue;
            uint32_t sp = row[x];
            double sa = (sp >> 24) / 255.0;
            // Besides saving work, this keeps the divisor oa above zero.
            if (sa <= 0) continue;
            uint32_t& dp = dst.data()[size_t(dy) * dst.width() + dx];
            double da = (dp >> 24) / 255.0;
            double oa = sa + da * (1 - sa);
            auto mix = [&](int shift) {
                double sc = (sp >> shift) & 0xFF, dc = (dp >> shift) & 0xFF;
                return uint32_t(std::lround((sc * sa + dc * da * (1 - sa)) / oa)) & 0xFF;
            };
            dp = (uint32_t(std::lround(oa * 255)) << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
}

}  // namespace

// Paints the whole field into a new bitmap at `s` pixels per unit. Positions are worked out in
// field units and scaled when drawn. layout() runs first because the loop below reads lines_.
BitmapDataPtr TextField::rasterize(double s) const {
    layout();
    // Rounded up so that a fraction of a pixel is not cut off, and at least 1 so that an empty box
    // still gives a bitmap.
    int w = std::max(1, int(std::ceil(boxW_ * s))), h = std::max(1, int(std::ceil(boxH_ * s)));
    auto bd = std::make_shared<BitmapData>(w, h, true, background_ ? (0xFF000000u | backgroundColor_) : 0);
    std::u16string shownText = shown();
    double inner = boxW_ - 2 * GUTTER;
    bool caretShown = focused() && isInput();
    for (auto& l : lines_) {
        // Margins and alignment of a line come from the format of its first unit.
        Resolved pf = resolve(formatAt(l.begin));
        double x0 = GUTTER + pf.leftMargin;
        double room = inner - pf.leftMargin - pf.rightMargin;
        if (pf.align == "right") x0 += room - l.width;
        else if (pf.align == "center") x0 += (room - l.width) / 2;
        double x = x0;
        int i = l.begin;
        int visibleEnd = l.end;
        while (i < visibleEnd) {
            // Collects the units with the same format index, to be drawn in one call. The indexes
            // belong to text_ but cut shownText, so shown() has to keep one unit for each unit of
            // text_.
            int j = i;
            while (j < visibleEnd && charFormat_[size_t(j)] == charFormat_[size_t(i)]) ++j;
            Resolved r = resolve(formats_[size_t(charFormat_[size_t(i)])]);
            std::u16string part = shownText.substr(size_t(i), size_t(j - i));
            TTF_Font* f = faceFor(r, s);
            if (f && !part.empty()) {
                SDL_Color c{redOf(r.color), greenOf(r.color), blueOf(r.color), 255};
                SDL_Surface* surf = TTF_RenderUTF8_Blended(f, base::text::toUtf8(part).c_str(), c);
                if (surf) {
                    double base = GUTTER + l.y + l.ascent;
                    // All runs of a line share its baseline. The surface starts at the top of the
                    // face, so that face's own ascent is taken off, which lets small and large
                    // letters stand on one line.
                    int oy = int(std::lround(base * s - TTF_FontAscent(f)));
                    blendOver(*bd, surf, int(std::lround(x * s)), oy);
                    SDL_FreeSurface(surf);
                }
            }
            // Advances even when no face was found or nothing was drawn, so later runs keep their
            // place. x is not rounded, so the rounding of single runs does not add up.
            x += spanWidth(r, part, 1);
            i = j;
        }
        // l.end counts too, since the caret can stand after the last unit.
        if (caretShown && caret_ >= l.begin && caret_ <= l.end) {
            double cx = x0;
            for (int k = l.begin; k < caret_; ++k)
                cx += spanWidth(resolve(formatAt(k)), shownText.substr(size_t(k), 1), 1);
            // The unit before the caret gives the colour, as it gives the format of typed text.
            uint32_t col = 0xFF000000u | resolve(formatAt(std::max(0, caret_ - 1))).color;
            bd->fillRect({std::floor(cx * s), std::floor((GUTTER + l.y) * s), std::max(1.0, s), l.height * s}, col);
        }
    }
    // The border goes on last, over text and background, and is one bitmap pixel thick whatever
    // the scale.
    if (border_) {
        uint32_t bc = 0xFF000000u | borderColor_;
        bd->fillRect({0, 0, double(w), 1}, bc);
        bd->fillRect({0, double(h - 1), double(w), 1}, bc);
        bd->fillRect({0, 0, 1, double(h)}, bc);
        bd->fillRect({double(w - 1), 0, 1, double(h)}, bc);
    }
    bd->touch();
    return bd;
}

void TextField::render(draw::DrawContext& ctx) {
    const Matrix& m = ctx.matrix;
    double s = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    // Quarter steps let a slowly changing scale reuse the kept bitmap: 1.1 becomes 1.0 and 1.2
    // becomes 1.25. The limits bound the size of the bitmap for a given box.
    s = std::clamp(std::round(s * 4) / 4, 0.25, 4.0);
    const bool caret = focused() && isInput();
    // The caret is compared on its own because focus is asked of the stage and not stored here, so
    // it can change without rasterDirty_ being set.
    if (!raster_ || rasterDirty_ || rasterScale_ != s || rasterCaret_ != caret) {
        raster_ = rasterize(s);
        rasterScale_ = s;
        rasterCaret_ = caret;
        rasterDirty_ = false;
    }
    // Dividing by s brings the bitmap back to field units: 125 pixels at 1.25 cover a box of 100.
    ctx.drawQuad(raster_, {0, 0, raster_->width() / s, raster_->height() / s}, {0, 0, 1, 1}, 0xFFFFFFFF,
                 draw::DrawOptions{true});
}

}  // namespace platform::display
