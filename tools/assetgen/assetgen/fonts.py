"""Bitmap fonts rendered from DejaVu: white glyphs on transparent (text
colour tints them) and their descriptions in the XML layout of the
display framework's bitmap fonts."""
import math
from xml.sax.saxutils import quoteattr

import cairo

from . import png
from .atlas import PAD

FIRST, LAST = 32, 126

# file stem → (registered face name, DejaVu family, slant, weight, size, thickening, dark outline)
# The banner's face "font" has the titles' look: the glyph (white, so the
# text colour tints it) inside a dark outline, which tinting leaves dark.
FONTS = {
    "pomarlyMed64RW": ("font", "DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD, 64, 2.0, 4.5),
    "pomarlyFont44RY": ("pomarlyFontRY", "DejaVu Sans Condensed", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD, 44, 1.2, 0.0),
    "comicSansMS48": ("comicSansMS", "DejaVu Sans", cairo.FONT_SLANT_OBLIQUE, cairo.FONT_WEIGHT_BOLD, 48, 0.0, 0.0),
}
OUTLINE = (0.09, 0.09, 0.09, 1)  # grey, as every glyph pixel is: tinting leaves it dark


def _options():
    o = cairo.FontOptions()
    o.set_antialias(cairo.ANTIALIAS_GRAY)
    o.set_hint_style(cairo.HINT_STYLE_NONE)
    o.set_hint_metrics(cairo.HINT_METRICS_OFF)
    return o


def _context(surface, family, slant, weight, size):
    ctx = cairo.Context(surface)
    ctx.select_font_face(family, slant, weight)
    ctx.set_font_size(size)
    ctx.set_font_options(_options())
    return ctx


def render(stem, width=512):
    face, family, slant, weight, size, thicken, outline = FONTS[stem]
    grow = thicken + outline
    probe = cairo.ImageSurface(cairo.FORMAT_ARGB32, 4, 4)
    pctx = _context(probe, family, slant, weight, size)
    fe = pctx.font_extents()
    ascent = math.ceil(fe[0] + grow)
    line = math.ceil(fe[2] + grow)
    glyphs = []
    for code in range(FIRST, LAST + 1):
        ch = chr(code)
        e = pctx.text_extents(ch)
        if code == 32:
            glyphs.append([code, 0, 0, 0, 0, 0, 0, round(e.x_advance)])
            continue
        x0 = math.floor(e.x_bearing - grow) - 1
        y0 = math.floor(e.y_bearing - grow) - 1
        x1 = math.ceil(e.x_bearing + e.width + grow) + 1
        y1 = math.ceil(e.y_bearing + e.height + grow) + 1
        glyphs.append([code, 0, 0, x1 - x0, y1 - y0, x0, ascent + y0, round(e.x_advance + grow)])
    # shelf-pack in code order
    x = y = PAD
    shelf = 0
    for g in glyphs:
        if g[3] == 0:
            continue
        if x + g[3] + PAD > width:
            x, y, shelf = PAD, y + shelf + PAD, 0
        g[1], g[2] = x, y
        x += g[3] + PAD
        shelf = max(shelf, g[4])
    height = 1
    while height < y + shelf + PAD:
        height *= 2
    page = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    ctx = _context(page, family, slant, weight, size)
    ctx.set_source_rgba(1, 1, 1, 1)
    for code, gx, gy, w, h, xo, yo, adv in glyphs:
        if w == 0:
            continue
        ctx.save()
        ctx.rectangle(gx, gy, w, h)
        ctx.clip()
        ctx.move_to(gx - xo, gy - (yo - ascent))
        ctx.text_path(chr(code))
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        if outline > 0:
            ctx.set_source_rgba(*OUTLINE)
            ctx.set_line_width(grow * 2)
            ctx.stroke_preserve()
            ctx.set_source_rgba(1, 1, 1, 1)
        ctx.fill_preserve()
        if thicken > 0:
            ctx.set_line_width(thicken * 2)
            ctx.stroke()
        ctx.new_path()
        ctx.restore()
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<font>",
             '  <info face=%s size="%d" bold="1" italic="%d" padding="0,0,0,0" spacing="%d,%d"/>'
             % (quoteattr(face), size, 1 if slant != cairo.FONT_SLANT_NORMAL else 0, PAD, PAD),
             '  <common lineHeight="%d" base="%d" scaleW="%d" scaleH="%d" pages="1" packed="0"/>' % (line, ascent, width, height),
             "  <pages>", '    <page id="0" file=%s/>' % quoteattr(stem + ".png"), "  </pages>",
             '  <chars count="%d">' % len(glyphs)]
    for code, gx, gy, w, h, xo, yo, adv in glyphs:
        lines.append('    <char id="%d" x="%d" y="%d" width="%d" height="%d" xoffset="%d" yoffset="%d" xadvance="%d" page="0" chnl="15"/>'
                     % (code, gx, gy, w, h, xo, yo, adv))
    lines += ["  </chars>", "</font>"]
    return page, "\n".join(lines) + "\n"


def write(out_dir):
    pages = {}
    for stem in FONTS:
        page, xml = render(stem)
        png.write_surface(f"{out_dir}/{stem}.png", page, allow_gray=True)
        with open(f"{out_dir}/{stem}.xml", "w", encoding="utf-8", newline="\n") as f:
            f.write(xml)
        pages[stem] = (page, xml)
    return pages
