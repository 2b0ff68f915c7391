"""The "game" atlas: atoms, their outlines, glows, selection and removal
frames, the electron, shimmer stars, drop tube, highlight and hint hand."""
import math

from . import draw, palette
from .atlas import Item
from .draw import hexrgb, lighten, darken, with_alpha, radial, linear

COLORS = ["blue", "green", "orange", "pink", "purple", "red", "white", "yellow"]
CAP = {c: c[0].upper() + c[1:] for c in COLORS}
TAU = 2 * math.pi


# ---------------------------------------------------------------- marks
def _mark_path(ctx, kind, cx, cy, s):
    if kind == "blue":  # droplet
        ctx.move_to(cx, cy - s)
        ctx.curve_to(cx + s * 0.35, cy - s * 0.45, cx + s * 0.75, cy + 0.05 * s, cx + s * 0.72, cy + 0.35 * s)
        ctx.arc(cx, cy + 0.35 * s, 0.72 * s, 0, math.pi)
        ctx.curve_to(cx - s * 0.75, cy + 0.05 * s, cx - s * 0.35, cy - s * 0.45, cx, cy - s)
        ctx.close_path()
    elif kind == "green":  # triangle with soft corners
        pts = [(cx + s * math.cos(a), cy + 0.12 * s + s * math.sin(a)) for a in (-math.pi / 2, math.pi / 6, 5 * math.pi / 6)]
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(*p)
        ctx.close_path()
    elif kind == "orange":  # diamond
        ctx.move_to(cx, cy - s)
        ctx.line_to(cx + 0.72 * s, cy)
        ctx.line_to(cx, cy + s)
        ctx.line_to(cx - 0.72 * s, cy)
        ctx.close_path()
    elif kind == "pink":  # heart
        ctx.move_to(cx, cy + 0.9 * s)
        ctx.curve_to(cx - 1.25 * s, cy + 0.05 * s, cx - 0.9 * s, cy - 1.05 * s, cx, cy - 0.4 * s)
        ctx.curve_to(cx + 0.9 * s, cy - 1.05 * s, cx + 1.25 * s, cy + 0.05 * s, cx, cy + 0.9 * s)
        ctx.close_path()
    elif kind == "purple":  # star
        draw.star_path(ctx, cx, cy + 0.05 * s, s, 0.45 * s)
    elif kind == "red":  # plus
        t = 0.34 * s
        ctx.move_to(cx - t, cy - s)
        for dx, dy in ((t, -s), (t, -t), (s, -t), (s, t), (t, t), (t, s), (-t, s), (-t, t), (-s, t), (-s, -t), (-t, -t)):
            ctx.line_to(cx + dx, cy + dy)
        ctx.close_path()
    elif kind == "white":  # ring
        ctx.new_sub_path()
        ctx.arc(cx, cy, 0.85 * s, 0, TAU)
        ctx.new_sub_path()
        ctx.arc_negative(cx, cy, 0.42 * s, TAU, 0)
    elif kind == "yellow":  # lightning bolt
        for dx, dy in ((0.25, -1), (-0.55, 0.12), (-0.02, 0.12), (-0.3, 1), (0.58, -0.22), (0.05, -0.22), (0.35, -1)):
            ctx.line_to(cx + dx * s, cy + dy * s)
        ctx.close_path()


def paint_atom(ctx, kind, size=45.0, ox=0.0, oy=0.0, mark=True):
    base, light, dark = palette.atom(kind)
    k = size / 45.0
    cx, cy, r = ox + 22.5 * k, oy + 22.0 * k, 20.6 * k
    # contact shadow
    ctx.set_source(radial(cx, cy + 17 * k, 0, 16 * k, [(0, (0, 0, 0, 0.35)), (1, (0, 0, 0, 0))]))
    draw.ellipse(ctx, cx, cy + 18 * k, 17 * k, 5 * k)
    ctx.fill()
    # body
    ctx.set_source(radial(cx, cy, 0, r, [(0, lighten(base, 0.35)), (0.55, base), (0.92, darken(base, 0.25)), (1, dark)],
                          fx=cx - 6 * k, fy=cy - 8 * k))
    ctx.arc(cx, cy, r, 0, TAU)
    ctx.fill()
    # bounce light along the lower rim
    ctx.save()
    ctx.arc(cx, cy, r, 0, TAU)
    ctx.clip()
    ctx.set_source(radial(cx + 2 * k, cy + r * 1.05, 0, r * 0.9, [(0, with_alpha(light, 0.55)), (1, with_alpha(light, 0))]))
    ctx.paint()
    ctx.restore()
    # rim
    ctx.arc(cx, cy, r - 0.6 * k, 0, TAU)
    ctx.set_source_rgba(*with_alpha(dark, 0.85))
    ctx.set_line_width(1.2 * k)
    ctx.stroke()
    if mark:
        s = 9.0 * k
        # engraved mark: dark lower-right edge, light face
        ctx.save()
        ctx.translate(0.9 * k, 1.1 * k)
        _mark_path(ctx, kind, cx, cy + 1 * k, s)
        ctx.set_source_rgba(*with_alpha(dark, 0.75))
        ctx.fill()
        ctx.restore()
        _mark_path(ctx, kind, cx, cy + 1 * k, s)
        face = lighten(base, 0.75) if kind != "white" else hexrgb("#7f93b5")
        if kind == "yellow":
            face = hexrgb("#fffbe0")
        ctx.set_source(linear(cx, cy - s, cx, cy + s, [(0, with_alpha(face, 0.98)), (1, with_alpha(lighten(base, 0.35), 0.95))]))
        ctx.fill()
    # specular highlight
    ctx.set_source(linear(cx, cy - r, cx, cy - r * 0.1, [(0, (1, 1, 1, 0.95)), (1, (1, 1, 1, 0.0))]))
    draw.ellipse(ctx, cx - 3.5 * k, cy - 10.5 * k, 11.5 * k, 7 * k)
    ctx.fill()
    ctx.set_source_rgba(1, 1, 1, 0.95)
    draw.ellipse(ctx, cx - 9.5 * k, cy - 9 * k, 2.6 * k, 2.0 * k)
    ctx.fill()


def _atom(kind):
    return Item("a" + kind, 45, 45, lambda ctx, w, h: paint_atom(ctx, kind))


def _outline(name, col, width, bright):
    def paint(ctx, w, h):
        cx, cy = w / 2, h / 2
        for i, (lw, a) in enumerate(((width + 5, 0.18), (width + 2.5, 0.35), (width, 1.0))):
            ctx.arc(cx, cy, 18.8, 0, TAU)
            ctx.set_source_rgba(*with_alpha(col, a))
            ctx.set_line_width(lw)
            ctx.stroke()
        if bright:
            ctx.arc(cx, cy, 18.8, 0, TAU)
            ctx.set_source_rgba(1, 1, 1, 1)
            ctx.set_line_width(1.2)
            ctx.stroke()
    return Item(name, 41, 43, paint)


def _glow(name, col):
    def paint(ctx, w, h):
        g = radial(w / 2, h / 2, 0, w / 2, [(0, with_alpha(col, 0.95)), (0.55, with_alpha(col, 0.6)), (1, with_alpha(col, 0))])
        ctx.set_source(g)
        draw.rrect(ctx, 0, 0, w, h, 14)
        ctx.fill()
    return Item(name, 44, 45, paint)


def _over(i):
    def paint(ctx, w, h):
        cx = cy = w / 2
        phase = i / 8.0
        pulse = 0.5 + 0.5 * math.cos(phase * TAU)
        gold = hexrgb("#ffd84a")
        for lw, a in ((8, 0.25), (5, 0.45)):
            ctx.arc(cx, cy, 24.5, 0, TAU)
            ctx.set_source_rgba(*with_alpha(gold, a + 0.2 * pulse))
            ctx.set_line_width(lw)
            ctx.stroke()
        # rotating dashes
        for d in range(12):
            a0 = phase * TAU / 3 + d * TAU / 12
            ctx.arc(cx, cy, 24.5, a0, a0 + TAU / 24)
            ctx.set_source_rgba(1, 0.98, 0.85, 1)
            ctx.set_line_width(2.6)
            ctx.stroke()
        for d in range(4):
            a = -phase * TAU / 2 + d * TAU / 4
            sx, sy = cx + 25 * math.cos(a), cy + 25 * math.sin(a)
            draw.soft_glow(ctx, sx, sy, 5.5, (1, 1, 0.85, 0.9))
            draw.star_path(ctx, sx, sy, 4.5 + pulse, 1.2, 4, a)
            ctx.set_source_rgba(1, 1, 1, 1)
            ctx.fill()
    return Item("over%03d" % i, 57, 57, paint)


def _explode(i, rng_seed=7):
    import random
    def paint(ctx, w, h):
        rng = random.Random(rng_seed)
        cx = cy = w / 2
        t = i / 11.0
        # flash
        if i < 5:
            draw.soft_glow(ctx, cx, cy, 14 + 16 * t * 2.2, (1, 1, 1, 1 - i / 5.0), 0.25)
        # rays of the burst
        if i < 6:
            for rday in range(8):
                a = rday * TAU / 8 + 0.2
                r0, r1 = 6 + 20 * t, 16 + 38 * math.sqrt(t)
                ctx.move_to(cx + r0 * math.cos(a - 0.12), cy + r0 * math.sin(a - 0.12))
                ctx.line_to(cx + r1 * math.cos(a), cy + r1 * math.sin(a))
                ctx.line_to(cx + r0 * math.cos(a + 0.12), cy + r0 * math.sin(a + 0.12))
                ctx.close_path()
                ctx.set_source_rgba(1, 1, 1, 0.9 * (1 - i / 6.0))
                ctx.fill()
        # shock ring
        rr = 8 + 26 * math.sqrt(t)
        ctx.arc(cx, cy, rr, 0, TAU)
        ctx.set_source_rgba(1, 1, 1, max(0.0, 0.9 - t))
        ctx.set_line_width(5 * (1 - t) + 0.8)
        ctx.stroke()
        # shards flying out
        for s in range(10):
            a = s * TAU / 10 + rng.uniform(-0.2, 0.2)
            speed = rng.uniform(0.75, 1.0)
            d = 6 + 28 * speed * (1 - (1 - t) ** 2)
            size = 4.2 * (1 - t) + 0.6
            x, y = cx + d * math.cos(a), cy + d * math.sin(a)
            ctx.save()
            ctx.translate(x, y)
            ctx.rotate(a + t * 3)
            draw.star_path(ctx, 0, 0, size * 1.4, size * 0.5, 4, 0)
            ctx.set_source_rgba(1, 1, 1, min(1.0, 1.25 - t))
            ctx.fill()
            ctx.restore()
        # sparkle dust
        for s in range(14):
            a = rng.uniform(0, TAU)
            d = rng.uniform(4, 30) * (0.3 + t)
            ctx.arc(cx + d * math.cos(a), cy + d * math.sin(a), rng.uniform(0.6, 1.5), 0, TAU)
            ctx.set_source_rgba(1, 1, 1, max(0.0, 0.9 - t * 0.8))
            ctx.fill()
    return Item("explode%03d" % i, 72, 72, paint)


def _electron(ctx, w, h):
    draw.soft_glow(ctx, w / 2, h / 2, w / 2, (1, 1, 1, 0.85), 0.15)
    ctx.arc(w / 2, h / 2, 2.8, 0, TAU)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()


def _star(name, size):
    def paint(ctx, w, h):
        draw.soft_glow(ctx, w / 2, h / 2, w / 2, (1, 0.97, 0.75, 0.55))
        draw.star_path(ctx, w / 2, h / 2, w / 2 - 0.5, w / 9, 4, 0)
        ctx.set_source_rgba(1, 1, 0.92, 1)
        ctx.fill()
        ctx.arc(w / 2, h / 2, w / 10, 0, TAU)
        ctx.set_source_rgba(1, 1, 1, 1)
        ctx.fill()
    return Item(name, size, size, paint)


def _tube(ctx, w, h):
    """A short drop tube: it must fit in the strip above the board, which on
    the widest screens is 30 units high."""
    cx = w / 2
    # glass body
    ctx.move_to(cx - 14, 7)
    ctx.line_to(cx + 14, 7)
    ctx.line_to(cx + 12.5, 17)
    ctx.curve_to(cx + 11.5, 20, cx + 8, 21, cx + 8, 22)
    ctx.line_to(cx - 8, 22)
    ctx.curve_to(cx - 8, 21, cx - 11.5, 20, cx - 12.5, 17)
    ctx.close_path()
    ctx.set_source(linear(cx - 14, 0, cx + 14, 0, [(0, hexrgb("#8fdcff", 0.55)), (0.35, hexrgb("#e0f7ff", 0.35)),
                                                   (0.7, hexrgb("#6ab8e8", 0.35)), (1, hexrgb("#2d6fa8", 0.6))]))
    ctx.fill_preserve()
    ctx.set_source_rgba(*hexrgb("#e8faff", 0.9))
    ctx.set_line_width(1.3)
    ctx.stroke()
    ctx.move_to(cx - 8.5, 9.5)
    ctx.line_to(cx - 8, 18)
    ctx.set_source_rgba(1, 1, 1, 0.8)
    ctx.set_line_width(2.2)
    ctx.stroke()
    # collar at the top
    draw.rrect(ctx, cx - 18, 2, 36, 7, 3)
    ctx.set_source(linear(0, 2, 0, 9, [(0, hexrgb("#dfe8f5")), (0.5, palette.STEEL), (1, palette.STEEL_DARK)]))
    ctx.fill_preserve()
    ctx.set_source_rgba(*palette.INK)
    ctx.set_line_width(1)
    ctx.stroke()
    for bx in (cx - 13, cx + 13):
        ctx.arc(bx, 5.5, 1.3, 0, TAU)
        ctx.set_source_rgba(*palette.STEEL_DARK)
        ctx.fill()
    # brass valve, closed
    draw.rrect(ctx, cx - 11, 21, 22, 7, 3)
    ctx.set_source(linear(0, 21, 0, 28, [(0, hexrgb("#ffe49a")), (0.5, palette.BRASS), (1, palette.BRASS_DARK)]))
    ctx.fill_preserve()
    ctx.set_source_rgba(*palette.INK)
    ctx.set_line_width(1)
    ctx.stroke()
    ctx.rectangle(cx - 6, 23.5, 12, 2)
    ctx.set_source_rgba(*with_alpha(palette.BRASS_DARK, 0.9))
    ctx.fill()


def _highlight(ctx, w, h):
    green = hexrgb("#6dff7a")
    for lw, a in ((7, 0.18), (4.5, 0.4), (2.4, 1.0)):
        draw.rrect(ctx, 4, 4, w - 8, h - 8, 10)
        ctx.set_source_rgba(*with_alpha(green, a))
        ctx.set_line_width(lw)
        ctx.stroke()
    draw.rrect(ctx, 5, 5, w - 10, h - 10, 9)
    ctx.set_source(radial(w / 2, h / 2, 0, w / 2, [(0, with_alpha(green, 0.0)), (0.7, with_alpha(green, 0.05)), (1, with_alpha(green, 0.3))]))
    ctx.fill()


def _hint(ctx, w, h):
    draw.soft_glow(ctx, w / 2, h / 2, w / 2, (1, 1, 0.7, 0.7), 0.4)
    ctx.arc(w / 2, h / 2, 12, 0, TAU)
    ctx.set_source_rgba(*hexrgb("#ffcc33"))
    ctx.fill()
    ctx.select_font_face("DejaVu Sans", 0, 1)
    ctx.set_font_size(18)
    ctx.set_source_rgba(*palette.INK)
    ext = ctx.text_extents("?")
    ctx.move_to(w / 2 - ext.x_bearing - ext.width / 2, h / 2 - ext.y_bearing - ext.height / 2)
    ctx.show_text("?")


def paint_hand(ctx, w, h):
    """A white cartoon glove pointing left, drawn big and shown small."""
    ctx.save()
    ctx.scale(w / 170.0, h / 190.0)
    ink = palette.INK
    glove = linear(0, 40, 0, 170, [(0, hexrgb("#ffffff")), (1, hexrgb("#d2ddf0"))])

    def part(path, fill=None):
        path()
        ctx.set_source(fill or glove)
        ctx.fill_preserve()
        ctx.set_source_rgba(*ink)
        ctx.set_line_width(6)
        ctx.set_line_join(1)
        ctx.stroke()

    # cuff
    part(lambda: draw.rrect(ctx, 128, 64, 36, 104, 12), linear(0, 64, 0, 168, [(0, hexrgb("#ffffff")), (1, hexrgb("#b8c6e0"))]))
    # curled fingers, back to front
    for i, y in enumerate((128, 106, 84)):
        part(lambda y=y, i=i: draw.rrect(ctx, 66 - i * 2, y, 66, 30, 15))
    # palm
    part(lambda: draw.rrect(ctx, 84, 62, 60, 104, 28))
    # index finger
    part(lambda: draw.rrect(ctx, 8, 58, 104, 30, 15))
    # thumb across the curled fingers
    def thumb():
        ctx.move_to(118, 80)
        ctx.curve_to(108, 96, 86, 104, 70, 102)
        ctx.curve_to(56, 100, 56, 84, 70, 82)
        ctx.curve_to(84, 80, 96, 74, 104, 64)
        ctx.close_path()
    part(thumb)
    # knuckle creases and a shine on the finger
    ctx.set_source_rgba(*with_alpha(ink, 0.45))
    ctx.set_line_width(3.5)
    ctx.set_line_cap(1)
    for y in (96, 118, 140):
        ctx.move_to(136, y)
        ctx.line_to(160, y)
        ctx.stroke()
    ctx.set_source_rgba(1, 1, 1, 0.95)
    draw.ellipse(ctx, 40, 66, 18, 3.5)
    ctx.fill()
    ctx.restore()


def items():
    out = [_atom(c) for c in COLORS]
    for c in COLORS:
        base, light, dark = palette.atom(c)
        out.append(_outline("outline" + CAP[c], lighten(base, 0.25), 2.6, False))
    out.append(_outline("outlineWhiteBright", (1, 1, 1, 1), 3.4, True))
    glows = {"Blue": "blue", "Green": "green", "Orange": "orange", "Purple": "purple", "Red": "red",
             "White": "white", "Yellow": "yellow"}
    for n, c in glows.items():
        out.append(_glow("glow" + n, lighten(palette.atom(c)[0], 0.2)))
    out.append(_glow("glowGray", hexrgb("#b4bccb")))
    out += [_over(i) for i in range(8)]
    out += [_explode(i) for i in range(12)]
    out.append(Item("unstable", 14, 14, _electron))
    for n, s in (("star1", 16), ("star2", 12), ("star3", 14), ("star4", 10)):
        out.append(_star(n, s))
    out.append(Item("dropTubeClosed", 40, 30, _tube))
    out.append(Item("highlight", 49, 49, _highlight))
    out.append(Item("hint", 45, 45, _hint))
    out.append(Item("hintHand", 170, 190, paint_hand))
    return out
