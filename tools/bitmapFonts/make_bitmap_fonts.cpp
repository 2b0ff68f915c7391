// Renders the three bitmap fonts of the font service from DejaVu faces:
// for each, a glyph picture (PNG, white glyphs on transparent) and its XML
// descriptor giving every glyph's place in the picture.
//
//   tools/bitmapFonts/make.sh            (writes data/fonts/)
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// One font to build. The name serves for both output files and also stands as the face in the
// descriptor, so the DejaVu name does not appear there.
struct FontSpec {
    const char* name;   // file stem in data/fonts/
    const char* face;   // DejaVu file
    int size;
};

const FontSpec FONTS[] = {
    {"zentixFont1", "DejaVuSans-Bold.ttf", 32},
    {"zentixFont2", "DejaVuSans.ttf", 24},
    {"zentixFont3", "DejaVuSansCondensed-Bold.ttf", 48},
};

// The character range is printable ASCII, space to tilde. PAD is the gap in pixels between glyphs
// and at the edges; the width is fixed while the height follows from the glyphs.
constexpr int FIRST = 32, LAST = 126, PAD = 2, ATLAS_WIDTH = 512;

// Works in two passes, because the picture's height is known only once all glyphs have a place:
// the first renders and places them in rows, the second copies them into the picture. The
// descriptor is then written from the same records.
bool make(const FontSpec& wanted, const std::string& fontDir, const std::string& outDir) {
    TTF_Font* font = TTF_OpenFont((fontDir + wanted.face).c_str(), wanted.size);
    if (!font) {
        std::fprintf(stderr, "%s: %s\n", wanted.face, TTF_GetError());
        return false;
    }
    // Each record owns its surface s until the copy loop frees it; s is null for the space.
    struct Glyph { int id, x, y, w, h, xoffset, yoffset, advance; SDL_Surface* s; };
    std::vector<Glyph> glyphs;
    int x = PAD, y = PAD, rowHeight = 0;
    const int ascent = TTF_FontAscent(font);
    for (int c = FIRST; c <= LAST; ++c) {
        int minx, maxx, miny, maxy, advance;
        // A character whose metrics cannot be read gets no record and so is missing from both
        // outputs.
        if (TTF_GlyphMetrics(font, static_cast<Uint16>(c), &minx, &maxx, &miny, &maxy, &advance) != 0) continue;
        // The space has nothing to draw but keeps its record, because its advance is needed to set
        // text.
        SDL_Surface* s = c == ' ' ? nullptr : TTF_RenderGlyph_Blended(font, static_cast<Uint16>(c), SDL_Color{255, 255, 255, 255});
        int w = s ? s->w : 0, h = s ? s->h : 0;
        // Starts a new row when the glyph and its gap would cross the right edge: at x 490 a width
        // of 25 gives 517, more than 512. The step down uses the tallest glyph of the finished
        // row, so rows cannot overlap.
        if (x + w + PAD > ATLAS_WIDTH) {
            x = PAD;
            y += rowHeight + PAD;
            rowHeight = 0;
        }
        glyphs.push_back({c, x, y, w, h, 0, 0, advance, s});
        x += w + PAD;
        rowHeight = std::max(rowHeight, h);
    }
    // Doubles up to the first power of two that holds the last row and its gap: a need of 140
    // gives 256.
    int height = 1;
    while (height < y + rowHeight + PAD) height *= 2;
    SDL_Surface* atlas = SDL_CreateRGBSurfaceWithFormat(0, ATLAS_WIDTH, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(atlas, nullptr, SDL_MapRGBA(atlas->format, 0, 0, 0, 0));
    for (auto& g : glyphs) {
        if (!g.s) continue;
        // Without blending the glyph's alpha is copied as it is, not mixed with the transparent
        // background.
        SDL_SetSurfaceBlendMode(g.s, SDL_BLENDMODE_NONE);
        // SDL writes the clipped rectangle back into dst, so a copy is passed and the record keeps
        // its place for the descriptor.
        SDL_Rect dst{g.x, g.y, g.w, g.h};
        SDL_BlitSurface(g.s, nullptr, atlas, &dst);
        SDL_FreeSurface(g.s);
    }
    std::string png = outDir + wanted.name + ".png";
    if (IMG_SavePNG(atlas, png.c_str()) != 0) {
        std::fprintf(stderr, "%s: %s\n", png.c_str(), IMG_GetError());
        return false;
    }
    std::ofstream xml(outDir + wanted.name + ".fnt");
    xml << "<?xml version=\"1.0\"?>\n<font>\n";
    xml << "  <info face=\"" << wanted.name << "\" size=\"" << wanted.size << "\" bold=\"0\" italic=\"0\" padding=\"0,0,0,0\" spacing=\"" << PAD << "," << PAD << "\"/>\n";
    xml << "  <common lineHeight=\"" << TTF_FontLineSkip(font) << "\" base=\"" << ascent << "\" scaleW=\"" << ATLAS_WIDTH
        << "\" scaleH=\"" << height << "\" pages=\"1\" packed=\"0\"/>\n";
    xml << "  <pages>\n    <page id=\"0\" file=\"" << wanted.name << ".png\"/>\n  </pages>\n";
    xml << "  <chars count=\"" << glyphs.size() << "\">\n";
    for (auto& g : glyphs)
        xml << "    <char id=\"" << g.id << "\" x=\"" << g.x << "\" y=\"" << g.y << "\" width=\"" << g.w << "\" height=\""
            << g.h << "\" xoffset=\"" << g.xoffset << "\" yoffset=\"" << g.yoffset << "\" xadvance=\"" << g.advance
            << "\" page=\"0\" chnl=\"15\"/>\n";
    xml << "  </chars>\n</font>\n";
    SDL_FreeSurface(atlas);
    // The font has to stay open until here because the line height above is still read from it.
    TTF_CloseFont(font);
    // The stream stays failed after an error, so this one test covers the opening and the writes
    // up to here.
    return static_cast<bool>(xml);
}

}  // namespace

int main(int argc, char** argv) {
    std::string outDir = argc > 1 ? argv[1] : "data/fonts/";
    // The face name is appended directly, so a folder given here must end in a slash; only the
    // output folder gets one added.
    std::string fontDir = argc > 2 ? argv[2] : "/usr/share/fonts/truetype/dejavu/";
    if (outDir.back() != '/') outDir += '/';
    if (TTF_Init() != 0) return 1;
    bool ok = true;
    // make() stands before && so that the remaining fonts are still built after one has failed.
    for (const auto& f : FONTS) ok = make(f, fontDir, outDir) && ok;
    TTF_Quit();
    return ok ? 0 : 1;
}
