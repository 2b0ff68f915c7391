"""Tumlet, the lab's little green scientist: the parts of the "tumlet"
atlas and where each part sits on the rig."""
import math
import random

from . import draw, palette
from .atlas import Item
from .draw import hexrgb, lighten, darken, with_alpha, radial, linear

TAU = 2 * math.pi
INK = palette.INK
LW = 3.2


def _ink(ctx, w=LW):
    ctx.set_source_rgba(*INK)
    ctx.set_line_width(w)
    ctx.set_line_join(1)
    ctx.set_line_cap(1)
    ctx.stroke()


def _fill_ink(ctx, src, w=LW):
    ctx.set_source(src) if not isinstance(src, tuple) else ctx.set_source_rgba(*src)
    ctx.fill_preserve()
    _ink(ctx, w)


# ------------------------------------------------------------- body parts
def _tuxedo(ctx, w, h):
    cx = w / 2
    # jacket
    ctx.move_to(cx - 50, 14)
    ctx.curve_to(cx - 72, 24, cx - 74, 60, cx - 72, h + 4)
    ctx.line_to(cx + 72, h + 4)
    ctx.curve_to(cx + 74, 60, cx + 72, 24, cx + 50, 14)
    ctx.curve_to(cx + 30, 6, cx - 30, 6, cx - 50, 14)
    _fill_ink(ctx, linear(0, 0, w, 0, [(0, palette.TUX_LIGHT), (0.35, palette.TUX), (1, darken(palette.TUX, 0.3))]))
    # shirt
    ctx.move_to(cx - 26, 10)
    ctx.line_to(cx + 26, 10)
    ctx.line_to(cx + 6, h * 0.78)
    ctx.line_to(cx - 6, h * 0.78)
    ctx.close_path()
    _fill_ink(ctx, linear(0, 0, 0, h, [(0, hexrgb("#ffffff")), (1, hexrgb("#cfd8e8"))]), 2.4)
    for y in (50, 78, 106):
        ctx.arc(cx, y, 3, 0, TAU)
        ctx.set_source_rgba(*INK)
        ctx.fill()
    # lapels
    for s in (-1, 1):
        ctx.move_to(cx + s * 26, 10)
        ctx.line_to(cx + s * 46, 16)
        ctx.line_to(cx + s * 30, 62)
        ctx.line_to(cx + s * 40, 74)
        ctx.line_to(cx + s * 8, h * 0.74)
        ctx.close_path()
        _fill_ink(ctx, linear(0, 0, 0, h, [(0, hexrgb("#3c3a60")), (1, hexrgb("#1a1930"))]), 2.4)
    # bow tie
    ctx.move_to(cx, 22)
    ctx.line_to(cx - 20, 12)
    ctx.line_to(cx - 20, 34)
    ctx.close_path()
    ctx.move_to(cx, 22)
    ctx.line_to(cx + 20, 12)
    ctx.line_to(cx + 20, 34)
    ctx.close_path()
    _fill_ink(ctx, linear(0, 12, 0, 34, [(0, hexrgb("#ff5a5a")), (1, hexrgb("#b01020"))]), 2.4)
    ctx.arc(cx, 22, 5, 0, TAU)
    _fill_ink(ctx, hexrgb("#e02a36"), 2.2)
    # pocket square
    ctx.move_to(cx - 56, 70)
    ctx.line_to(cx - 36, 70)
    ctx.line_to(cx - 40, 60)
    ctx.line_to(cx - 46, 66)
    ctx.line_to(cx - 52, 58)
    ctx.close_path()
    _fill_ink(ctx, hexrgb("#ffd21f"), 2)


def _collar(flip):
    def paint(ctx, w, h):
        if flip:
            ctx.translate(w, 0)
            ctx.scale(-1, 1)
        ctx.move_to(w - 3, 4)
        ctx.line_to(3, 2)
        ctx.line_to(8, h - 3)
        ctx.close_path()
        _fill_ink(ctx, linear(0, 0, 0, h, [(0, hexrgb("#ffffff")), (1, hexrgb("#d6deea"))]), 2.6)
    return paint


def _arm(ctx, w, h):
    cx = w / 2
    # sleeve
    ctx.move_to(cx - 16, 4)
    ctx.curve_to(cx - 20, 40, cx - 18, 70, cx - 14, h - 36)
    ctx.line_to(cx + 14, h - 36)
    ctx.curve_to(cx + 18, 70, cx + 20, 40, cx + 16, 4)
    ctx.curve_to(cx + 8, -1, cx - 8, -1, cx - 16, 4)
    _fill_ink(ctx, linear(0, 0, w, 0, [(0, palette.TUX_LIGHT), (1, darken(palette.TUX, 0.25))]))
    # cuff
    draw.rrect(ctx, cx - 16, h - 42, 32, 10, 3)
    _fill_ink(ctx, hexrgb("#ffffff"), 2.4)
    # gloved hand
    ctx.arc(cx, h - 18, 15, 0, TAU)
    _fill_ink(ctx, radial(cx - 4, h - 22, 2, 18, [(0, hexrgb("#ffffff")), (1, hexrgb("#cfd8ea"))]))
    ctx.move_to(cx - 6, h - 10)
    ctx.line_to(cx - 6, h - 22)
    ctx.move_to(cx + 2, h - 9)
    ctx.line_to(cx + 2, h - 22)
    _ink(ctx, 2)


def _badge(ctx, w, h):
    draw.rrect(ctx, 2, 6, w - 4, h - 8, 5)
    _fill_ink(ctx, linear(0, 0, 0, h, [(0, hexrgb("#fff0a0")), (1, palette.GOLD_DARK)]), 2.4)
    ctx.rectangle(w / 2 - 3, 0, 6, 9)
    _fill_ink(ctx, palette.STEEL, 1.6)
    cx, cy = w / 2, h / 2 + 3
    ctx.set_source_rgba(*INK)
    ctx.set_line_width(1.6)
    for a in (0, math.pi / 3, 2 * math.pi / 3):
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(a)
        draw.ellipse(ctx, 0, 0, 10, 4)
        ctx.restore()
        ctx.stroke()
    ctx.arc(cx, cy, 2.6, 0, TAU)
    ctx.set_source_rgba(*hexrgb("#e02a36"))
    ctx.fill()


def _smudge(w, h, seed, blobs):
    def paint(ctx, _w, _h):
        rng = random.Random(seed)
        for _ in range(blobs):
            x, y, r = rng.uniform(0.15, 0.85) * w, rng.uniform(0.15, 0.85) * h, rng.uniform(6, 15)
            ctx.set_source(radial(x, y, 0, r, [(0, (0.09, 0.07, 0.08, 0.75)), (0.6, (0.12, 0.1, 0.1, 0.45)), (1, (0.1, 0.1, 0.1, 0))]))
            ctx.arc(x, y, r, 0, TAU)
            ctx.fill()
    return paint


# ------------------------------------------------------------- head parts
def _head(smudged):
    def paint(ctx, w, h):
        cx = w / 2
        ctx.move_to(cx, 4)
        ctx.curve_to(cx + 60, 4, cx + 70, 40, cx + 68, 70)
        ctx.curve_to(cx + 66, 104, cx + 40, h - 4, cx, h - 4)
        ctx.curve_to(cx - 40, h - 4, cx - 66, 104, cx - 68, 70)
        ctx.curve_to(cx - 70, 40, cx - 60, 4, cx, 4)
        skin = palette.SKIN
        _fill_ink(ctx, radial(cx - 18, 40, 8, 96, [(0, palette.SKIN_LIGHT), (0.5, skin), (1, palette.SKIN_DARK)]))
        # cheeks
        for s in (-1, 1):
            draw.ellipse(ctx, cx + s * 40, 86, 12, 7)
            ctx.set_source(radial(cx + s * 40, 86, 0, 12, [(0, hexrgb("#ff7a9a", 0.55)), (1, hexrgb("#ff7a9a", 0))]))
            ctx.fill()
        # nose
        draw.ellipse(ctx, cx + 2, 74, 9, 7)
        _fill_ink(ctx, radial(cx - 1, 71, 1, 10, [(0, palette.SKIN_LIGHT), (1, palette.SKIN_DARK)]), 2.4)
        if smudged:
            _smudge(w, h, 21, 9)(ctx, w, h)
    return paint


def _ear(flip):
    def paint(ctx, w, h):
        if flip:
            ctx.translate(w, 0)
            ctx.scale(-1, 1)
        draw.ellipse(ctx, w / 2 + 2, h / 2, w / 2 - 3, h / 2 - 3)
        _fill_ink(ctx, radial(w / 2, h / 2, 2, w / 2, [(0, palette.SKIN_LIGHT), (1, palette.SKIN_DARK)]))
        draw.ellipse(ctx, w / 2 + 4, h / 2, w / 4, h / 3.2)
        ctx.set_source_rgba(*hexrgb("#e88aa0", 0.8))
        ctx.fill()
    return paint


def _eyes(state):
    def paint(ctx, w, h):
        for cx in (w * 0.27, w * 0.73):
            cy, rx, ry = h / 2, w * 0.22, h / 2 - 3
            if state == "open":
                draw.ellipse(ctx, cx, cy, rx, ry)
                _fill_ink(ctx, radial(cx, cy - 4, 2, ry, [(0, hexrgb("#ffffff")), (1, hexrgb("#d8e2f0"))]))
            elif state == "half":
                ctx.save()
                draw.ellipse(ctx, cx, cy, rx, ry)
                ctx.clip()
                ctx.rectangle(cx - rx - 4, cy - 2, 2 * rx + 8, ry + 6)
                ctx.set_source_rgba(1, 1, 1, 1)
                ctx.fill()
                ctx.rectangle(cx - rx - 4, cy - ry - 4, 2 * rx + 8, ry + 2)
                ctx.set_source_rgba(*palette.SKIN_DARK)
                ctx.fill()
                ctx.restore()
                draw.ellipse(ctx, cx, cy, rx, ry)
                _ink(ctx)
                ctx.move_to(cx - rx, cy - 2)
                ctx.line_to(cx + rx, cy - 2)
                _ink(ctx)
            else:
                ctx.move_to(cx - rx, cy + 2)
                ctx.curve_to(cx - rx / 2, cy + 10, cx + rx / 2, cy + 10, cx + rx, cy + 2)
                _ink(ctx, 3.6)
    return paint


def _pupils(ctx, w, h):
    for cx in (9, w - 9):
        ctx.arc(cx, h / 2, h / 2 - 1, 0, TAU)
        ctx.set_source(radial(cx, h / 2, 0, h / 2, [(0, hexrgb("#3a2a60")), (1, INK)]))
        ctx.fill()
        ctx.arc(cx - 2.5, h / 2 - 2.5, 2.4, 0, TAU)
        ctx.set_source_rgba(1, 1, 1, 1)
        ctx.fill()


MOUTHS = ["mouthSmile", "mouthGrin", "mouthOpen", "mouthWide", "mouthO", "mouthFrown", "mouthFlat"]


def _mouth(kind):
    def paint(ctx, w, h):
        cx, cy = w / 2, h / 2
        red, tongue = hexrgb("#7a1a2a"), hexrgb("#ff6a7a")
        if kind == "mouthSmile":
            ctx.move_to(cx - 20, cy - 4)
            ctx.curve_to(cx - 10, cy + 10, cx + 10, cy + 10, cx + 20, cy - 4)
            _ink(ctx, 3.6)
        elif kind == "mouthFlat":
            ctx.move_to(cx - 14, cy + 2)
            ctx.curve_to(cx - 5, cy + 4, cx + 5, cy + 4, cx + 14, cy + 1)
            _ink(ctx, 3.4)
        elif kind == "mouthFrown":
            ctx.move_to(cx - 18, cy + 8)
            ctx.curve_to(cx - 8, cy - 4, cx + 8, cy - 4, cx + 18, cy + 8)
            _ink(ctx, 3.6)
        else:
            if kind == "mouthGrin":
                ctx.move_to(cx - 24, cy - 8)
                ctx.curve_to(cx - 14, cy + 16, cx + 14, cy + 16, cx + 24, cy - 8)
                ctx.close_path()
            elif kind == "mouthOpen":
                draw.ellipse(ctx, cx, cy + 1, 15, 10)
            elif kind == "mouthWide":
                draw.ellipse(ctx, cx, cy + 2, 20, 14)
            elif kind == "mouthO":
                draw.ellipse(ctx, cx, cy + 2, 9, 12)
            path = ctx.copy_path()
            ctx.set_source_rgba(*red)
            ctx.fill_preserve()
            ctx.save()
            ctx.clip()
            draw.ellipse(ctx, cx, cy + 14, 14, 8)
            ctx.set_source_rgba(*tongue)
            ctx.fill()
            if kind in ("mouthGrin", "mouthWide"):
                ctx.rectangle(cx - 24, cy - 12, 48, 8 if kind == "mouthGrin" else 6)
                ctx.set_source_rgba(1, 1, 1, 1)
                ctx.fill()
            ctx.restore()
            ctx.new_path()
            ctx.append_path(path)
            _ink(ctx, 3.2)
    return paint


def _eyebrow(flip):
    def paint(ctx, w, h):
        if flip:
            ctx.translate(w, 0)
            ctx.scale(-1, 1)
        ctx.move_to(3, h - 4)
        ctx.curve_to(w * 0.3, 1, w * 0.7, 1, w - 3, h * 0.45)
        ctx.set_source_rgba(*hexrgb("#f4f4f4"))
        ctx.set_line_width(7)
        ctx.set_line_cap(1)
        ctx.stroke_preserve()
        ctx.set_source_rgba(*hexrgb("#b8c4d8"))
        ctx.set_line_width(2)
        ctx.stroke()
    return paint


def _wig(smudged):
    def paint(ctx, w, h):
        rng = random.Random(8)
        white, shade = hexrgb("#ffffff"), hexrgb("#c8d2e4")
        if smudged:
            white, shade = hexrgb("#c8c4c0"), hexrgb("#5a5450")
        puffs = []
        for k in range(11):  # crown of puffs over the head and down both sides
            a = math.pi + k * math.pi / 10
            puffs.append((w / 2 + (w / 2 - 22) * math.cos(a), h - 12 + (h - 34) * math.sin(a), rng.uniform(16, 22)))
        puffs += [(18, h - 18, 17), (w - 18, h - 18, 17)]
        for x, y, r in puffs:
            draw.blob(ctx, x, y, r * 1.15, rng, 11, 0.12 if not smudged else 0.3)
            _fill_ink(ctx, radial(x - r * 0.3, y - r * 0.3, 1, r * 1.2, [(0, white), (1, shade)]), 2.8)
        if smudged:
            for x, y, r in puffs[::2]:
                ctx.arc(x, y - r * 0.2, r * 0.45, 0, TAU)
                ctx.set_source_rgba(0.15, 0.12, 0.12, 0.45)
                ctx.fill()
    return paint


def _goggles(smudged):
    def paint(ctx, w, h):
        ctx.rectangle(4, h / 2 - 4, w - 8, 8)
        _fill_ink(ctx, hexrgb("#5a3a24"), 2)
        for cx in (w * 0.3, w * 0.7):
            ctx.arc(cx, h / 2, h / 2 - 2, 0, TAU)
            _fill_ink(ctx, linear(0, 0, 0, h, [(0, hexrgb("#ffe49a")), (0.5, palette.BRASS), (1, palette.BRASS_DARK)]))
            ctx.arc(cx, h / 2, h / 2 - 8, 0, TAU)
            lens = hexrgb("#3a3a3a") if smudged else hexrgb("#57d0ff")
            ctx.set_source(radial(cx - 4, h / 2 - 4, 1, h / 2, [(0, lighten(lens, 0.6)), (1, darken(lens, 0.3))]))
            ctx.fill_preserve()
            _ink(ctx, 2)
            ctx.arc(cx - 5, h / 2 - 5, 3.2, 0, TAU)
            ctx.set_source_rgba(1, 1, 1, 0.9)
            ctx.fill()
    return paint


# Texture sizes of the drawings (the rig in descriptions.py places them by
# these sizes; the neck is the origin of the body and of the head).
BODY = {
    "tumletArm": (44, 112),
    "tumletTuxedo": (152, 176),
    "tumletCollarL": (30, 26),
    "tumletCollarR": (30, 26),
    "tumletBadge": (30, 38),
    "tumletSootBody": (150, 170),
}
HEAD = {
    "tumletEarL": (38, 50),
    "tumletEarR": (38, 50),
    "tumletHead": (144, 130),
    "tumletHeadSooty": (144, 130),
    "tumletEyesOpen": (96, 44),
    "tumletEyesHalf": (96, 44),
    "tumletEyesShut": (96, 44),
    "tumletPupils": (62, 18),
    "tumletBrowL": (32, 14),
    "tumletBrowR": (32, 14),
    "tumletWig": (196, 104),
    "tumletWigFrazzled": (196, 104),
    "tumletGoggles": (124, 40),
    "tumletGogglesSooty": (124, 40),
}


# Every picture keeps transparent room round its drawing (left, top, right,
# bottom), so no stroke or puff is cut at the texture's edge; the wig's puffs
# reach beyond its nominal box on every side and hang low over the ears.
ROOM = 4
WIG_ROOM = (10, 10, 10, 22)


def room(name):
    return WIG_ROOM if name.startswith("tumletWig") else (ROOM, ROOM, ROOM, ROOM)


def _with_room(name, paint):
    left, top, _, _ = room(name)

    def padded(ctx, w, h):
        ctx.translate(left, top)
        r = room(name)
        paint(ctx, w - r[0] - r[2], h - r[1] - r[3])
    return padded


def size(name):
    """The picture's size: the drawing's and its room."""
    w, h = BODY.get(name) or HEAD.get(name) or (56, 36)
    r = room(name)
    return w + r[0] + r[2], h + r[1] + r[3]


def _empty(ctx, w, h):
    pass


def items():
    painters = {
        "tumletArm": _arm, "tumletTuxedo": _tuxedo, "tumletCollarL": _collar(False), "tumletCollarR": _collar(True),
        "tumletBadge": _badge, "tumletSootBody": _smudge(150, 170, 33, 12),
        "tumletEarL": _ear(False), "tumletEarR": _ear(True), "tumletHead": _head(False), "tumletHeadSooty": _head(True),
        "tumletEyesOpen": _eyes("open"), "tumletEyesHalf": _eyes("half"), "tumletEyesShut": _eyes("shut"),
        "tumletPupils": _pupils, "tumletBrowL": _eyebrow(False), "tumletBrowR": _eyebrow(True),
        "tumletWig": _wig(False), "tumletWigFrazzled": _wig(True),
        "tumletGoggles": _goggles(False), "tumletGogglesSooty": _goggles(True),
    }
    for m in MOUTHS:
        painters[m] = _mouth(m)
    out = [Item(name, *size(name), _with_room(name, paint)) for name, paint in painters.items()]
    # An empty picture that gives the character's bounds room on his left
    # (see descriptions.TUMLET_ROOM_X).
    out.append(Item("tumletRoom", 2, 2, _empty))
    return out
