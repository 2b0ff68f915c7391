"""The in-world framework's own asset library ("in-world-framework": the
system boxes' backgrounds and frames, the label button, the letter logo and
the click sound) and the award skins the asset host serves, one library a
skin. Same look as the game: the palette's gold rims, deep and light blue
faces, glossy yellow buttons and dark ink outlines.

Add a symbol to the framework's library with one line in SYMBOLS: its name
and the function that defines it in the library."""
import math
import os
import wave

import numpy as np

from . import draw, palette, sounds, views
from .draw import hexrgb, lighten, darken, with_alpha, radial, linear
from .libraries import Library, text_field, _label, _title_text

TAU = 2 * math.pi
NAVY = "#003051"        # the boxes' message and label colour
FACE_LIGHT = ("#f6faff", "#c3d8f6")


# ---------------------------------------------------------------- helpers
def _surface(w, h, paint):
    s, ctx = draw.surface(w, h)
    paint(ctx, w, h)
    return s


def _cut(src, x, y, w, h):
    """The w × h piece of a picture from (x, y)."""
    s, ctx = draw.surface(w, h)
    ctx.set_source_surface(src, -x, -y)
    ctx.paint()
    return s


def _nine_parts(lib, prefix, picture, corner, first_unnamed=False):
    """Cuts a framed picture into its nine pieces: corners of `corner`
    pixels and the stretchable edges and centre between them. Answers the
    children of a clip that holds them in place."""
    w, h = picture.get_width(), picture.get_height()
    inner_w, inner_h = w - 2 * corner, h - 2 * corner
    cols = [(0, corner), (corner, inner_w), (w - corner, corner)]
    rows = [(0, corner), (corner, inner_h), (h - corner, corner)]
    names = [["TL", "T", "TR"], ["L", "F", "R"], ["BL", "B", "BR"]]
    children = []
    for r, (y, ph) in enumerate(rows):
        for c, (x, pw) in enumerate(cols):
            name = names[r][c]
            clip = lib.picture_clip(prefix + name, _cut(picture, x, y, pw, ph))
            child = {"symbol": clip, "x": x, "y": y}
            if not (first_unnamed and name == "TL"):
                child["name"] = name
            children.append(child)
    return children


def _box_panel(w, h, r, rim_width=7, shadow=(3, 8)):
    """A light, gold-rimmed panel whose gloss and gradients run straight
    across, so its nine pieces stretch without seams."""
    sx, sy = shadow

    def paint(ctx, _w, _h):
        bw, bh = w - sx - 1, h - sy - 1
        draw.rrect(ctx, sx, sy, bw, bh, r)
        ctx.set_source_rgba(0, 0, 0.12, 0.35)
        ctx.fill()
        draw.rrect(ctx, 0, 0, bw, bh, r)
        ctx.set_source(linear(0, 0, 0, bh, [(0, lighten(palette.GOLD, 0.45)), (0.5, palette.GOLD), (1, darken(palette.GOLD, 0.45))]))
        ctx.fill_preserve()
        ctx.set_source_rgba(*with_alpha(palette.INK, 0.9))
        ctx.set_line_width(2)
        ctx.stroke()
        draw.rrect(ctx, rim_width, rim_width, bw - 2 * rim_width, bh - 2 * rim_width, r - rim_width + 1)
        ctx.set_source(linear(0, rim_width, 0, bh - rim_width, [(0, hexrgb(FACE_LIGHT[0])), (1, hexrgb(FACE_LIGHT[1]))]))
        ctx.fill_preserve()
        ctx.set_source_rgba(*with_alpha(palette.INK, 0.7))
        ctx.set_line_width(1.5)
        ctx.stroke()
        # a highlight band under the top rim, the same all across
        ctx.save()
        draw.rrect(ctx, rim_width, rim_width, bw - 2 * rim_width, bh - 2 * rim_width, r - rim_width + 1)
        ctx.clip()
        ctx.rectangle(0, rim_width, w, r * 0.9)
        ctx.set_source(linear(0, rim_width, 0, rim_width + r * 0.9, [(0, (1, 1, 1, 0.75)), (1, (1, 1, 1, 0))]))
        ctx.fill()
        ctx.restore()
    return _surface(w, h, paint)


def _medallion(size, ring, hole, face=("#2a3f7a", "#141f45")):
    """A gold ring with a dark face: what icon frames look like."""
    def paint(ctx, w, h):
        cx, cy, r = w / 2, h / 2 - 2, size / 2 - 4
        ctx.arc(cx + 1.5, cy + 4, r, 0, TAU)
        ctx.set_source_rgba(0, 0, 0.12, 0.35)
        ctx.fill()
        ctx.arc(cx, cy, r, 0, TAU)
        ctx.set_source(linear(0, cy - r, 0, cy + r, [(0, lighten(palette.GOLD, 0.5)), (0.5, palette.GOLD), (1, darken(palette.GOLD, 0.45))]))
        ctx.fill_preserve()
        ctx.set_source_rgba(*palette.INK)
        ctx.set_line_width(2)
        ctx.stroke()
        ctx.arc(cx, cy, hole, 0, TAU)
        ctx.set_source(radial(cx, cy - hole * 0.4, 2, hole * 1.2, [(0, hexrgb(face[0])), (1, hexrgb(face[1]))]))
        ctx.fill_preserve()
        ctx.set_source_rgba(*with_alpha(palette.INK, 0.8))
        ctx.set_line_width(1.5)
        ctx.stroke()
    return _surface(size, size + 4, paint)


def _disc(d, colour=(1, 1, 1, 0.0)):
    def paint(ctx, w, h):
        ctx.arc(w / 2, h / 2, d / 2, 0, TAU)
        ctx.set_source_rgba(*colour)
        ctx.fill()
    return _surface(d, d, paint)


# ---------------------------------------------------------------- symbols
def message_box_device(lib, name):
    """The device box's background: a light panel in nine pieces, so any
    size keeps its rounded corners and rim."""
    lib.clip(name, _nine_parts(lib, name, _box_panel(200, 200, 30), 40))


def icon_window_device(lib, name):
    """The device box's icon frame: a medallion that stands on the box's top
    edge, most of it above; iconHolder at its centre holds the disc that
    sizes the icon."""
    size = 120
    frame = lib.bitmap(name + "Frame", _medallion(size, 10, 46))
    holder = lib.clip(name + "Holder", [{"symbol": lib.bitmap(name + "Disc", _disc(88)), "x": -44, "y": -44}])
    lib.clip(name, [{"symbol": frame, "x": 0, "y": -86},
                    {"name": "iconHolder", "symbol": holder, "x": size / 2, "y": -86 + (size / 2) - 2}])


def message_box_web(lib, name):
    """The web box: the message field and the frame "windowParts" of nine
    pieces with 80-pixel corners (the top-left one drawn in place)."""
    parts = lib.clip(name + "WindowParts", _nine_parts(lib, name, _box_panel(240, 240, 36, 8), 80, first_unnamed=True))
    lib.clip(name, [
        {"name": "windowParts", "symbol": parts},
        text_field("msg", 34, 40, 300, 30, "", 20, NAVY, align="left", font="Pomarly Med"),
    ])


def icon_window_web(lib, name):
    """The web box's icon frame: a medallion over the frame's top-left
    corner; iconHolder's first child is the ring, the icon goes in its hole."""
    ring = lib.bitmap(name + "Ring", _medallion(110, 10, 44))
    holder = lib.clip(name + "Holder", [{"symbol": ring, "x": -55, "y": -57}])
    lib.clip(name, [{"name": "iconHolder", "symbol": holder, "x": -36, "y": 12}])


BUTTON_H, BUTTON_CAP, BUTTON_SHADOW = 60, 30, 8
BUTTON_TONES = {"up": palette.YELLOW_BTN, "over": ("#fff3a0", "#ffcc33", "#c88000"), "down": ("#f2cc30", "#e09a00", "#9a5a00")}


def _button_state(w, state):
    top, mid, bottom = (hexrgb(t) for t in BUTTON_TONES[state])
    pressed = state == "down"
    h = BUTTON_H
    body = h - BUTTON_SHADOW - 2
    dy = 3 if pressed else 0

    def paint(ctx, _w, _h):
        r = body / 2
        draw.rrect(ctx, 1, 1 + BUTTON_SHADOW - 2, w - 2, body, r)
        ctx.set_source_rgba(*darken(bottom, 0.45))
        ctx.fill()
        draw.rrect(ctx, 1, 1 + dy, w - 2, body, r)
        ctx.set_source(linear(0, 1 + dy, 0, 1 + dy + body, [(0, top), (0.55, mid), (1, bottom)]))
        ctx.fill_preserve()
        ctx.set_source_rgba(*palette.INK)
        ctx.set_line_width(2)
        ctx.stroke()
        ctx.rectangle(r * 0.5, 4 + dy, w - r, body * 0.42)
        ctx.set_source(linear(0, 4 + dy, 0, 4 + dy + body * 0.42, [(0, (1, 1, 1, 0.75 if not pressed else 0.4)), (1, (1, 1, 1, 0.05))]))
        ctx.fill()
    return _surface(w, h, paint)


def generic_button(lib, name):
    """The label button: a left cap, a middle the code stretches to the
    label and a right cap, each with the frames up, over and down."""
    w = 2 * BUTTON_CAP + 8
    parts = {"leftPart": (0, BUTTON_CAP), "midPart": (BUTTON_CAP, 8), "rightPart": (w - BUTTON_CAP, BUTTON_CAP)}
    children = []
    for part, (x, pw) in parts.items():
        frames = []
        for i, state in enumerate(("up", "over", "down"), start=1):
            bmp = lib.bitmap("%s%s%s" % (name, part, state.capitalize()), _cut(_button_state(w, state), x, 0, pw, BUTTON_H))
            frames.append({"symbol": bmp, "from": i, "to": i})
        clip = lib.clip(name + part[0].upper() + part[1:], frames, 3)
        children.append({"name": part, "symbol": clip, "x": x - (1 if part == "rightPart" else 0)})
    lib.clip(name, children)


def _letter_logo(size, inset=6):
    def paint(ctx, w, h):
        cx, cy, r = w / 2, h / 2, w / 2 - inset
        ctx.arc(cx + 2, cy + 5, r, 0, TAU)
        ctx.set_source_rgba(0, 0, 0.12, 0.4)
        ctx.fill()
        ctx.arc(cx, cy, r, 0, TAU)
        ctx.set_source(radial(cx - r * 0.3, cy - r * 0.4, 2, r * 1.3, [(0, hexrgb("#5f8ff0")), (0.6, hexrgb("#2a4fb0")), (1, hexrgb("#101e52"))]))
        ctx.fill_preserve()
        ctx.set_source_rgba(*palette.GOLD)
        ctx.set_line_width(size * 0.05)
        ctx.stroke_preserve()
        ctx.set_source_rgba(*palette.INK)
        ctx.set_line_width(1.5)
        ctx.stroke()
        # the letter
        ctx.select_font_face("DejaVu Sans", 0, 1)
        ctx.set_font_size(size * 0.62)
        ext = ctx.text_extents("P")
        x = cx - ext.x_bearing - ext.width / 2
        y = cy - ext.y_bearing - ext.height / 2
        ctx.move_to(x + 2, y + 4)
        ctx.text_path("P")
        ctx.set_source_rgba(0, 0, 0.1, 0.5)
        ctx.fill()
        ctx.move_to(x, y)
        ctx.text_path("P")
        ctx.set_line_width(size * 0.05)
        ctx.set_line_join(1)
        ctx.set_source_rgba(*palette.INK)
        ctx.stroke_preserve()
        ctx.set_source(linear(0, y + ext.y_bearing, 0, y, [(0, hexrgb("#fff6a0")), (1, hexrgb("#ffa800"))]))
        ctx.fill()
        # a sparkle
        draw.star_path(ctx, cx + r * 0.55, cy - r * 0.55, size * 0.09, size * 0.03, 4, 0)
        ctx.set_source_rgba(1, 1, 0.85, 1)
        ctx.fill()
        ctx.arc(cx - r * 0.45, cy - r * 0.5, r * 0.22, 0, TAU)
        ctx.set_source(radial(cx - r * 0.45, cy - r * 0.5, 0, r * 0.22, [(0, (1, 1, 1, 0.35)), (1, (1, 1, 1, 0))]))
        ctx.fill()
    return _surface(size, size, paint)


def magic_p(lib, name, size=160):
    """The brand's letter logo, the icon of a box without its own."""
    lib.picture_clip(name, _letter_logo(size))


def _sound_clip(lib, name, path):
    """A clip that carries a sound from its second frame on (the sound
    service's form of a timeline sound)."""
    s = lib.sound(name + "Sound", path)
    with open(path, "rb") as f:
        data = f.read()
    seconds = (len(data) - 44) / 2 / sounds.RATE
    lib.clip(name, frames=2 + math.ceil(seconds * 24) + 1, sounds=[{"frame": 2, "symbol": s}])


def general_click(lib, name):
    _sound_clip(lib, name, sounds.write_system_sounds(lib.tmp)[name])


SYMBOLS = [
    ("MessageBoxDEVICE", message_box_device),
    ("IconWindowDEVICE", icon_window_device),
    ("MessageBoxWEB", message_box_web),
    ("IconWindowWEB", icon_window_web),
    ("GenericButton", generic_button),
    ("MagicPnew", magic_p),
    ("AudioGeneralClick", general_click),
]
# The view service's background, paw tile and loading-cover logo.
SYMBOLS += views.VIEW_SYMBOLS


def framework(packer, out_path, tmp_dir):
    lib = Library("in-world-framework")
    lib.tmp = tmp_dir
    for name, define in SYMBOLS:
        define(lib, name)
    lib.pack(packer, out_path)
    return lib


# ---------------------------------------------------------------- award skins
SKIN_W, SKIN_H = 800, 560
SKINS = {
    # name: (title, ray colours, face, fanfare notes)
    "pet-wish-complete": ("Wish Complete!", ("#ff9ad0", "#b84dff"), ("#5a2a8a", "#24104a"), [523.25, 659.25, 783.99, 1046.5]),
    "trophy-award": ("Trophy Awarded!", ("#fff0a0", "#ffb300"), ("#2a3f7a", "#141f45"), [392.0, 523.25, 659.25, 783.99]),
    "game-award": ("Game Award!", ("#b8ff9a", "#2fcf4a"), ("#1f5a4a", "#0c2a22"), [440.0, 554.37, 659.25, 880.0]),
}


def _skin_backdrop(title, rays, face):
    def paint(ctx, w, h):
        cx, cy = w / 2, 236
        # rays behind the panel, fading out before the picture's edges
        ctx.save()
        ctx.translate(cx, cy)
        ctx.scale(1.6, 1)
        for i in range(18):
            a = i * TAU / 18
            ctx.move_to(0, 0)
            ctx.arc(0, 0, 240, a - 0.08, a + 0.08)
            ctx.close_path()
        ctx.set_source(radial(0, 0, 20, 234, [(0, hexrgb(rays[0], 0.9)), (0.7, hexrgb(rays[1], 0.35)), (1, hexrgb(rays[1], 0))]))
        ctx.fill()
        ctx.restore()
        # the panel
        px, py, pw, ph = 70, 120, w - 140, h - 150
        draw.rrect(ctx, px + 3, py + 9, pw, ph, 34)
        ctx.set_source_rgba(0, 0, 0.1, 0.4)
        ctx.fill()
        draw.rrect(ctx, px, py, pw, ph, 34)
        ctx.set_source(linear(0, py, 0, py + ph, [(0, lighten(palette.GOLD, 0.45)), (0.5, palette.GOLD), (1, darken(palette.GOLD, 0.45))]))
        ctx.fill_preserve()
        ctx.set_source_rgba(*palette.INK)
        ctx.set_line_width(2.5)
        ctx.stroke()
        draw.rrect(ctx, px + 9, py + 9, pw - 18, ph - 18, 26)
        ctx.set_source(linear(0, py, 0, py + ph, [(0, hexrgb(face[0])), (1, hexrgb(face[1]))]))
        ctx.fill_preserve()
        ctx.set_source_rgba(*with_alpha(palette.INK, 0.8))
        ctx.set_line_width(2)
        ctx.stroke()
        ctx.save()
        draw.rrect(ctx, px + 9, py + 9, pw - 18, ph - 18, 26)
        ctx.clip()
        draw.ellipse(ctx, cx, py + 9, pw * 0.62, ph * 0.3)
        ctx.set_source(linear(0, py, 0, py + ph * 0.3, [(0, (1, 1, 1, 0.16)), (1, (1, 1, 1, 0.02))]))
        ctx.fill()
        ctx.restore()
        # the icon's place: a medallion where the panel meets the rays
        ctx.arc(cx, cy, 84, 0, TAU)
        ctx.set_source(linear(0, cy - 84, 0, cy + 84, [(0, lighten(palette.GOLD, 0.5)), (0.5, palette.GOLD), (1, darken(palette.GOLD, 0.45))]))
        ctx.fill_preserve()
        ctx.set_source_rgba(*palette.INK)
        ctx.set_line_width(2.5)
        ctx.stroke()
        ctx.arc(cx, cy, 70, 0, TAU)
        ctx.set_source(radial(cx, cy - 30, 4, 90, [(0, lighten(hexrgb(face[0]), 0.25)), (1, hexrgb(face[1]))]))
        ctx.fill()
        # the title ribbon
        rw, rh = 520, 78
        rx, ry = cx - rw / 2, 40
        for side in (-1, 1):
            ctx.move_to(cx + side * (rw / 2 - 10), ry + 20)
            ctx.line_to(cx + side * (rw / 2 + 46), ry + 24)
            ctx.line_to(cx + side * (rw / 2 + 26), ry + rh / 2 + 14)
            ctx.line_to(cx + side * (rw / 2 + 46), ry + rh + 8)
            ctx.line_to(cx + side * (rw / 2 - 10), ry + rh + 4)
            ctx.close_path()
            ctx.set_source(linear(0, ry, 0, ry + rh, [(0, hexrgb(rays[1])), (1, darken(hexrgb(rays[1]), 0.45))]))
            ctx.fill_preserve()
            ctx.set_source_rgba(*palette.INK)
            ctx.set_line_width(2)
            ctx.stroke()
        draw.rrect(ctx, rx, ry, rw, rh, 22)
        ctx.set_source(linear(0, ry, 0, ry + rh, [(0, lighten(hexrgb(rays[1]), 0.35)), (1, darken(hexrgb(rays[1]), 0.25))]))
        ctx.fill_preserve()
        ctx.set_source_rgba(*palette.INK)
        ctx.set_line_width(2.5)
        ctx.stroke()
        _title_text(ctx, title, cx, ry + 56, 46)
    return _surface(SKIN_W, SKIN_H, paint)


def _sparkle(size):
    def paint(ctx, w, h):
        draw.star_path(ctx, w / 2, h / 2, w / 2 - 1, w / 8, 4, 0)
        ctx.set_source(radial(w / 2, h / 2, 0, w / 2, [(0, (1, 1, 1, 1)), (1, (1, 1, 0.7, 0.9))]))
        ctx.fill()
    return _surface(size, size, paint)


def _fanfare(path, notes):
    t = sounds.t_axis(0.5)
    parts = []
    for i, f in enumerate(notes):
        length = 0.5 if i == len(notes) - 1 else 0.16
        tt = sounds.t_axis(length)
        sig = 0.35 * (sounds.tone(f, tt) + 0.35 * sounds.tone(2 * f, tt) + 0.15 * sounds.tone(3 * f, tt)) * sounds.env(tt, 0.006, length / 2.5)
        parts.append((i * 0.12, sig))
    pcm = (np.clip(sounds.fade_out(sounds.normalise(sounds.place(0.12 * len(notes) + 0.55, parts), 0.7)), -1, 1) * 32767).astype("<i2").tobytes()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(sounds.RATE)
        w.writeframes(pcm)
    del t
    return path


def award_skin(packer, name, out_path, tmp_dir):
    """One award skin: the library's root holds the clip "skin" with the
    message field, the button's and the icon's places, a fanfare that plays
    once and twinkling sparkles."""
    title, rays, face, notes = SKINS[name]
    lib = Library(name)
    backdrop = lib.bitmap("backdrop", _skin_backdrop(title, rays, face))
    spark = lib.bitmap("sparkle", _sparkle(28))
    frames = 24
    twinkles = []
    rng = __import__("random").Random(len(name))
    for k in range(9):
        x, y = rng.uniform(90, SKIN_W - 120), rng.uniform(20, 260)
        phase = rng.uniform(0, 1)
        keys = []
        for f in range(frames):
            s = 0.35 + 0.65 * abs(math.sin(math.pi * (f / frames + phase)))
            keys.append({"frame": f + 1, "x": x - 14 * s, "y": y - 14 * s, "scaleX": s, "scaleY": s, "alpha": s})
        twinkles.append({"symbol": spark, "x": x, "y": y, "keyframes": keys})
    sparkles = lib.clip("sparkles", twinkles, frames)
    holder_box = lib.clip("iconHolderArea", [{"shape": {"kind": "rect", "width": 120, "height": 120, "color": "#000000", "alpha": 0}, "x": -60, "y": -60}])
    lib.clip("okButtonPlace", [])
    fanfare = _fanfare(os.path.join(tmp_dir, name + "-fanfare.wav"), notes)
    _sound_clip(lib, "fanfare", fanfare)
    message = text_field("message", 130, 336, SKIN_W - 260, 100, "", 26, "#FFFFFF", font="Pomarly Med")
    message["text"]["multiline"] = True
    message["text"]["wordWrap"] = True
    lib.clip("Skin", [
        {"symbol": backdrop},
        {"name": "sparkles", "symbol": sparkles},
        {"name": "iconHolder", "symbol": holder_box, "x": SKIN_W / 2, "y": 236},
        message,
        {"name": "okButtonHolder", "symbol": "okButtonPlace", "x": SKIN_W / 2, "y": 478},
        {"name": "soundHolder", "symbol": "fanfare"},
    ], frames)
    lib.clip("Main", [{"name": "skin", "symbol": "Skin"}])
    lib.root = "Main"
    lib.pack(packer, out_path)
    return lib
