"""The "flask" atlas: the progress flask's glass, mask, liquid, surfaces,
glow, and the jars' pictures."""
import math
import random

from . import draw, palette
from .atlas import Item
from .draw import hexrgb, lighten, darken, with_alpha, radial, linear

TAU = 2 * math.pi
# The flask's interior (mask) in flask coordinates: x 5.5.., y 19.5..261.
# A tall, narrow flask: it stands at the left of the room beside the board,
# and the character stands beside it.
FLASK_W, FLASK_H = 104, 272
MASK_X, MASK_Y, MASK_W, MASK_H = 5.5, 19.5, FLASK_W - 11, 241.5


def interior_path(ctx, x0, y0, w, h):
    """A tall round-bottomed specimen flask: straight sides, rounded base."""
    r = w * 0.5
    ctx.move_to(x0, y0)
    ctx.line_to(x0 + w, y0)
    ctx.line_to(x0 + w, y0 + h - r * 0.9)
    ctx.curve_to(x0 + w, y0 + h - r * 0.2, x0 + w * 0.78, y0 + h, x0 + w / 2, y0 + h)
    ctx.curve_to(x0 + w * 0.22, y0 + h, x0, y0 + h - r * 0.2, x0, y0 + h - r * 0.9)
    ctx.close_path()


def _glass_outer(ctx):
    # 8 px above the picture's bottom: room for the stand ring
    interior_path(ctx, 2.5, 14, FLASK_W - 5, FLASK_H - 22)


def _back(ctx, w, h):
    _glass_outer(ctx)
    ctx.set_source(linear(0, 0, w, 0, [(0, hexrgb("#9fdcff", 0.40)), (0.3, hexrgb("#1c3a66", 0.35)),
                                       (0.7, hexrgb("#1c3a66", 0.35)), (1, hexrgb("#9fdcff", 0.45))]))
    ctx.fill()
    # graduation marks on the far side
    for i in range(1, 10):
        y = 261 - i * 24.15
        ctx.move_to(w - 34, y)
        ctx.line_to(w - 18 if i % 2 == 0 else w - 26, y)
        ctx.set_source_rgba(1, 1, 1, 0.25)
        ctx.set_line_width(1.5)
        ctx.stroke()


def _front(ctx, w, h):
    # body edges and reflections (y 6 in the flask: drawn 6 lower)
    ctx.translate(0, -6)
    _glass_outer(ctx)
    ctx.set_source_rgba(*hexrgb("#e8f8ff", 0.9))
    ctx.set_line_width(3)
    ctx.stroke()
    # rim and lip at the top
    draw.rrect(ctx, 2, 8, FLASK_W - 4, 12, 6)
    ctx.set_source(linear(0, 8, 0, 20, [(0, hexrgb("#ffffff", 0.95)), (0.5, hexrgb("#bfe8ff", 0.7)), (1, hexrgb("#6ab0e0", 0.8))]))
    ctx.fill_preserve()
    ctx.set_source_rgba(*hexrgb("#2d5f8f", 0.8))
    ctx.set_line_width(1.2)
    ctx.stroke()
    # long highlight strips
    ctx.move_to(16, 30)
    ctx.line_to(16, 200)
    ctx.set_source(linear(0, 30, 0, 200, [(0, (1, 1, 1, 0.75)), (1, (1, 1, 1, 0))]))
    ctx.set_line_width(7)
    ctx.set_line_cap(1)
    ctx.stroke()
    ctx.move_to(29, 40)
    ctx.line_to(29, 110)
    ctx.set_source_rgba(1, 1, 1, 0.35)
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.move_to(FLASK_W - 12, 40)
    ctx.line_to(FLASK_W - 12, 180)
    ctx.set_source_rgba(1, 1, 1, 0.25)
    ctx.set_line_width(4)
    ctx.stroke()
    # graduation marks on the near side
    for i in range(1, 10):
        y = 261 - i * 24.15 + 6
        ctx.move_to(10, y)
        ctx.line_to(24 if i % 2 == 0 else 18, y)
        ctx.set_source_rgba(1, 1, 1, 0.55)
        ctx.set_line_width(1.6)
        ctx.stroke()
    # the brass stand ring at the bottom
    ctx.set_source(linear(0, 252, 0, 268, [(0, hexrgb("#ffe49a")), (0.5, palette.BRASS), (1, palette.BRASS_DARK)]))
    draw.ellipse(ctx, FLASK_W / 2, FLASK_H - 9, FLASK_W * 0.32, 5)
    ctx.fill()


def _mask(ctx, w, h):
    interior_path(ctx, 0, 0, w, h)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()


def _liquid(ctx, w, h):
    ctx.set_source(linear(0, 0, w, 0, [(0, palette.GOO_DARK), (0.18, palette.GOO), (0.4, lighten(palette.GOO, 0.35)),
                                       (0.75, palette.GOO), (1, darken(palette.GOO_DARK, 0.2))]))
    ctx.rectangle(0, 0, w, h)
    ctx.fill()


def _surface(stage, i):
    def paint(ctx, w, h):
        # a bright meniscus band with waves; stage 2 waves are taller
        amp = 1.4 if stage == 1 else 2.4
        ctx.move_to(0, h)
        for x in range(0, int(w) + 1, 2):
            y = h * 0.45 + amp * math.sin(x / w * TAU * (2 + stage) + i * 1.2) + amp * 0.5 * math.sin(x / 17.0 - i)
            ctx.line_to(x, y)
        ctx.line_to(w, h)
        ctx.close_path()
        ctx.set_source(linear(0, 0, 0, h, [(0, palette.GOO_LIGHT), (0.6, lighten(palette.GOO, 0.2)), (1, palette.GOO)]))
        ctx.fill()
        for k in range(3):
            x = (k * w / 3 + i * 9) % (w - 20)
            draw.ellipse(ctx, x + 10, h * 0.55, 7, 1.3)
            ctx.set_source_rgba(1, 1, 1, 0.75)
            ctx.fill()
    return Item("level%d%03d" % (stage, i), MASK_W - 4, 11 if stage == 1 else 14, paint)


def _bubble_x2(ctx, w, h):
    cx, cy, r = w / 2, h / 2, w / 2 - 1.5
    ctx.arc(cx, cy, r, 0, TAU)
    ctx.set_source(radial(cx, cy, 0, r, [(0, with_alpha(palette.GOO_LIGHT, 0.15)), (0.8, with_alpha(palette.GOO_LIGHT, 0.45)),
                                         (1, with_alpha(palette.GOO_LIGHT, 0.95))]))
    ctx.fill()
    ctx.arc(cx - r * 0.35, cy - r * 0.35, r * 0.22, 0, TAU)
    ctx.set_source_rgba(1, 1, 1, 0.95)
    ctx.fill()


def _droplet_x2(ctx, w, h):
    cx = w / 2
    ctx.move_to(cx, 1)
    ctx.curve_to(cx + 4, 10, cx + w / 2 - 1, 16, cx + w / 2 - 1, h - 11)
    ctx.arc(cx, h - 11, w / 2 - 1, 0, math.pi)
    ctx.curve_to(1, 16, cx - 4, 10, cx, 1)
    ctx.set_source(radial(cx - 3, h - 14, 1, w / 2 + 3, [(0, palette.GOO_LIGHT), (0.6, palette.GOO), (1, palette.GOO_DARK)]))
    ctx.fill()
    draw.ellipse(ctx, cx - 3.5, h - 15, 2.5, 3.5)
    ctx.set_source_rgba(1, 1, 1, 0.9)
    ctx.fill()


def _halo(ctx, w, h):
    ctx.set_source(radial(w / 2, h / 2, 0, w / 2, [(0, hexrgb("#eaffc8", 0.95)), (0.35, hexrgb("#9dff6a", 0.6)),
                                                   (0.7, hexrgb("#4cff5a", 0.22)), (1, hexrgb("#4cff5a", 0))]))
    ctx.save()
    ctx.scale(1, h / w)
    ctx.arc(w / 2, w / 2, w / 2, 0, TAU)
    ctx.restore()
    ctx.fill()


def _glowing_liquid(bright):
    def paint(ctx, w, h):
        interior_path(ctx, 0, 0, w, h)
        ctx.save()
        ctx.clip()
        col = hexrgb("#eaffb0") if bright else hexrgb("#8dff6a")
        ctx.set_source(linear(0, 0, w, 0, [(0, with_alpha(palette.GOO, 0.9)), (0.4, col), (1, with_alpha(palette.GOO, 0.9))]))
        ctx.paint_with_alpha(0.85 if bright else 0.7)
        rng = random.Random(11 if bright else 12)
        for _ in range(18):
            x, y, r = rng.uniform(10, w - 10), rng.uniform(20, h - 10), rng.uniform(2, 6)
            ctx.arc(x, y, r, 0, TAU)
            ctx.set_source_rgba(1, 1, 1, 0.55 if bright else 0.35)
            ctx.fill()
        ctx.restore()
    return paint


def _jar_bubble(ctx, w, h):
    cx, cy, r = w / 2, h / 2, w / 2 - 1
    ctx.arc(cx, cy, r, 0, TAU)
    ctx.set_source(radial(cx, cy, 0, r, [(0, (1, 1, 1, 0.1)), (0.75, (1, 1, 1, 0.35)), (1, (1, 1, 1, 0.9))]))
    ctx.fill()
    ctx.arc(cx - r * 0.35, cy - r * 0.4, r * 0.25, 0, TAU)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()


# A jar's drawing is JAR_W × JAR_H; its pictures keep room round it: a few
# pixels at the top and the sides (the second jar's right edge lies on the
# screen's edge), and at the bottom as much as the layout lets the jars
# reach below the screen (25 units, and 20 more for the first jar, which
# stands lower), so both stand whole on the bench.
JAR_W, JAR_H = 80, 88
JAR_SIDE, JAR_TOP, JAR_BOTTOM = 3, 3, 54
JAR_TEX_W, JAR_TEX_H = JAR_W + 2 * JAR_SIDE, JAR_H + JAR_TOP + JAR_BOTTOM


def _jar_room(paint):
    def padded(ctx, w, h):
        ctx.translate(JAR_SIDE, JAR_TOP)
        paint(ctx, JAR_W, JAR_H)
    return padded


def jar_path(ctx, x, y, w, h):
    draw.rrect(ctx, x, y + 10, w, h - 10, 14)


def _jar_back(liquid):
    def paint(ctx, w, h):
        jar_path(ctx, 2, 6, w - 4, h - 8)
        ctx.set_source(linear(0, 0, w, 0, [(0, hexrgb("#bfe8ff", 0.35)), (0.5, hexrgb("#0f2140", 0.3)), (1, hexrgb("#bfe8ff", 0.4))]))
        ctx.fill()
        if liquid:
            ctx.save()
            jar_path(ctx, 5, 9, w - 10, h - 14)
            ctx.clip()
            ctx.rectangle(0, 28, w, h)
            ctx.set_source(linear(0, 28, 0, h, [(0, liquid[0]), (1, liquid[1])]))
            ctx.fill()
            ctx.rectangle(0, 28, w, 4)
            ctx.set_source_rgba(1, 1, 1, 0.35)
            ctx.fill()
            ctx.restore()
    return _jar_room(paint)


def _jar_front(ctx, w, h):
    jar_path(ctx, 2, 6, w - 4, h - 8)
    ctx.set_source_rgba(*hexrgb("#e8f8ff", 0.85))
    ctx.set_line_width(2.5)
    ctx.stroke()
    ctx.move_to(11, 26)
    ctx.line_to(11, h - 16)
    ctx.set_source_rgba(1, 1, 1, 0.55)
    ctx.set_line_width(4.5)
    ctx.set_line_cap(1)
    ctx.stroke()
    # lid
    draw.rrect(ctx, 0.5, 0.5, w - 1, 14, 5)
    ctx.set_source(linear(0, 0, 0, 15, [(0, hexrgb("#ffe49a")), (0.45, palette.BRASS), (1, palette.BRASS_DARK)]))
    ctx.fill_preserve()
    ctx.set_source_rgba(*palette.INK)
    ctx.set_line_width(1.5)
    ctx.stroke()
    # label
    draw.rrect(ctx, w / 2 - 19, h - 34, 38, 19, 3)
    ctx.set_source_rgba(*palette.CREAM)
    ctx.fill_preserve()
    ctx.set_source_rgba(*with_alpha(palette.INK, 0.7))
    ctx.set_line_width(1)
    ctx.stroke()
    for k in range(3):
        ctx.rectangle(w / 2 - 14, h - 30 + k * 4.5, 28 - k * 7, 2)
        ctx.set_source_rgba(*with_alpha(palette.INK, 0.5))
        ctx.fill()


def _murky(ctx, w, h):
    ctx.set_source(linear(0, 0, 0, h, [(0, hexrgb("#7fb35a", 0.9)), (1, hexrgb("#2f4f2a", 0.95))]))
    draw.rrect(ctx, 0, 0, w, h, 12)
    ctx.fill()
    rng = random.Random(5)
    for _ in range(14):
        ctx.arc(rng.uniform(6, w - 6), rng.uniform(6, h - 6), rng.uniform(1.5, 4), 0, TAU)
        ctx.set_source_rgba(0.9, 1, 0.7, 0.25)
        ctx.fill()


def _brain(ctx, w, h):
    """A pink brain floating in the jar, with a little wire on top."""
    cx, cy = w / 2, h / 2 + 8
    ctx.translate(cx, cy)
    ctx.scale(0.8, 0.8)
    ctx.translate(-cx, -cy)
    pink, light, dark = hexrgb("#ff9ac8"), hexrgb("#ffd2e8"), hexrgb("#b04a7e")
    ctx.move_to(cx, cy - 26)
    ctx.line_to(cx, cy - 40)
    ctx.set_source_rgba(*palette.STEEL)
    ctx.set_line_width(2.5)
    ctx.stroke()
    ctx.arc(cx, cy - 41, 4, 0, TAU)
    ctx.set_source_rgba(*hexrgb("#ff4a4a"))
    ctx.fill()
    draw.ellipse(ctx, cx, cy, 30, 24)
    ctx.set_source(radial(cx, cy, 2, 32, [(0, light), (0.6, pink), (1, dark)], fx=cx - 8, fy=cy - 10))
    ctx.fill_preserve()
    ctx.set_source_rgba(*with_alpha(dark, 0.95))
    ctx.set_line_width(1.8)
    ctx.stroke()
    ctx.set_source_rgba(*with_alpha(dark, 0.8))
    ctx.set_line_width(1.6)
    ctx.set_line_cap(1)
    rng = random.Random(3)
    for k in range(9):
        x, y = cx + rng.uniform(-22, 22), cy + rng.uniform(-16, 14)
        ctx.move_to(x, y)
        ctx.curve_to(x + 5, y - 6, x + 9, y + 4, x + 13, y - 2)
        ctx.stroke()
    ctx.move_to(cx, cy - 22)
    ctx.curve_to(cx - 3, cy - 8, cx + 3, cy + 8, cx, cy + 22)
    ctx.stroke()


def items():
    out = [
        Item("backGlass", FLASK_W, FLASK_H, _back),
        Item("frontGlass", FLASK_W, FLASK_H - 6, _front),
        Item("flaskMask", MASK_W, MASK_H, _mask),
        Item("liquid", MASK_W, 16, _liquid),
    ]
    for i in (0, 1, 2, 3):
        out.append(_surface(1, i))
    for i in (0, 1, 3, 4, 5):
        out.append(_surface(2, i))
    out += [
        Item("greenBubbleX2", 24, 24, _bubble_x2),
        Item("greenDropletX2", 18, 26, _droplet_x2),
        Item("haloFrame11", 150, 300, _halo),
        Item("glowingLiquidFrame10", MASK_W, MASK_H, _glowing_liquid(False)),
        Item("glowingLiquidFrame1", MASK_W, MASK_H, _glowing_liquid(True)),
        Item("bubble", 12, 12, _jar_bubble),
        Item("merkyWater", JAR_W - 12, 54, _murky),
        Item("brainJarBg", JAR_W - 12, 64, _brain),
        Item("jarBack1", JAR_TEX_W, JAR_TEX_H, _jar_back((hexrgb("#ff6ad5", 0.75), hexrgb("#7a1a8a", 0.9)))),
        Item("jarBack2", JAR_TEX_W, JAR_TEX_H, _jar_back(None)),
        Item("jarFront", JAR_TEX_W, JAR_TEX_H, _jar_room(_jar_front)),
    ]
    return out
