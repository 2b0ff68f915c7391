"""The world stub's did-you-know ad: one banner picture of our own, as an
ad server would hand it out (see tools/assetgen/ad_picture.py)."""
import math

import cairo

from . import draw, palette

WIDTH, HEIGHT = 460, 150


def _flask(ctx, cx, base, r):
    """A round-bottomed flask with goo and two bubbles."""
    neck_w, neck_h = r * 0.55, r * 0.9
    ctx.new_path()
    ctx.move_to(cx - neck_w / 2, base - 2 * r - neck_h)
    ctx.line_to(cx - neck_w / 2, base - 1.8 * r)
    ctx.arc_negative(cx, base - r, r, -math.pi / 2 - 0.28, -math.pi / 2 + 0.28 - 2 * math.pi)
    ctx.line_to(cx + neck_w / 2, base - 2 * r - neck_h)
    ctx.close_path()
    ctx.set_source_rgba(*palette.GLASS)
    ctx.fill_preserve()
    ctx.save()
    ctx.clip()
    ctx.rectangle(cx - r, base - r * 1.05, 2 * r, r * 1.1)
    ctx.set_source(draw.linear(0, base - r, 0, base, [(0, palette.GOO), (1, palette.GOO_DARK)]))
    ctx.fill()
    for bx, by, br in ((-0.3, -0.55, 0.12), (0.25, -0.35, 0.08)):
        ctx.arc(cx + bx * r, base + by * r, br * r, 0, 2 * math.pi)
        ctx.set_source_rgba(*palette.GOO_LIGHT)
        ctx.fill()
    ctx.restore()
    ctx.set_line_width(4)
    ctx.set_source_rgba(*palette.GLASS_EDGE)
    ctx.stroke()


def _coin(ctx, cx, cy, r):
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_source(draw.radial(cx, cy, 0, r, [(0, palette.GOLD), (1, palette.GOLD_DARK)], cx - r / 3, cy - r / 3))
    ctx.fill_preserve()
    ctx.set_line_width(3)
    ctx.set_source_rgba(*palette.BRASS_DARK)
    ctx.stroke()
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(r * 1.1)
    e = ctx.text_extents("Z")
    ctx.move_to(cx - e.x_advance / 2, cy + e.height / 2)
    ctx.set_source_rgba(*palette.BRASS_DARK)
    ctx.show_text("Z")


def _text(ctx, x, y, size, text, colour, bold=True):
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    ctx.move_to(x, y)
    ctx.set_source_rgba(*colour)
    ctx.show_text(text)


def did_you_know():
    s, ctx = draw.surface(WIDTH, HEIGHT)
    draw.rrect(ctx, 3, 3, WIDTH - 6, HEIGHT - 6, 22)
    ctx.set_source(draw.linear(0, 0, 0, HEIGHT, [(0, palette.PANEL_LIGHT), (1, palette.NIGHT)]))
    ctx.fill_preserve()
    ctx.set_line_width(5)
    ctx.set_source_rgba(*palette.GOLD)
    ctx.stroke()
    _flask(ctx, 72, HEIGHT - 22, 38)
    _coin(ctx, 112, 44, 20)
    _text(ctx, 150, 52, 24, "Every 20 points", palette.CREAM)
    _text(ctx, 150, 84, 24, "in Tumlet's Lab", palette.CREAM)
    _text(ctx, 150, 118, 24, "earn a ZuzeRodi!", palette.GOLD)
    return s
