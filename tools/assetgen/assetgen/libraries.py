"""The two data-only asset libraries: "game-base-assets" (the game base's
screens, skins, system sounds and the shell's start-up background) and
"vozizid-oru-assets" (the lab's start menu, instruction pages and cursor).
Each is a description with its pictures and sounds, packed by alib-pack."""
import json
import math
import os
import subprocess
import tempfile

import cairo

from . import atoms, draw, lab, palette, png, sounds, ui
from .draw import hexrgb, lighten, darken, with_alpha, radial, linear

TAU = 2 * math.pi
BRAND = "Pomarly Med"


class Library:
    def __init__(self, name):
        self.name, self.symbols, self.files, self.cache, self.surfaces = name, [], {}, {}, {}
        self.root = None  # the clip symbol whose instance is the loaded content

    def bitmap(self, name, surface):
        self.files[name + ".png"] = png.encode(png.surface_rgba(surface))
        self.surfaces[name] = surface
        self.symbols.append({"name": name, "type": "bitmap", "file": name + ".png", "smoothing": True})
        return name

    def sound(self, name, path):
        with open(path, "rb") as f:
            self.files[name + ".wav"] = f.read()
        self.symbols.append({"name": name, "type": "sound", "file": name + ".wav"})
        return name

    def clip(self, name, children=(), frames=1, labels=None, sounds=None):
        sym = {"name": name, "type": "clip", "frames": frames, "children": list(children)}
        if labels:
            sym["labels"] = labels
        if sounds:
            sym["sounds"] = sounds
        self.symbols.append(sym)
        return name

    def picture_clip(self, name, surface, x=0, y=0):
        """A clip holding one picture: what skins and notes are made of."""
        bmp = self.bitmap(name + "Picture", surface)
        return self.clip(name, [{"symbol": bmp, "x": x, "y": y}])

    def pack(self, packer, out_path):
        with tempfile.TemporaryDirectory() as tmp:
            for fname, data in self.files.items():
                with open(os.path.join(tmp, fname), "wb") as f:
                    f.write(data)
            desc = os.path.join(tmp, "description.json")
            with open(desc, "w", encoding="utf-8") as f:
                description = {"name": self.name, "symbols": self.symbols}
                if self.root:
                    description["root"] = self.root
                json.dump(description, f, indent=1)
            res = subprocess.run([packer, desc, out_path], capture_output=True, text=True)
            if res.returncode != 0:
                raise RuntimeError("alib-pack failed for %s: %s%s" % (self.name, res.stdout, res.stderr))


def text_field(name, x, y, w, h, text="0", size=28, colour="#FFFFFF", align="center", font=BRAND, kind="dynamic"):
    return {"name": name, "x": x, "y": y,
            "text": {"text": text, "font": font, "size": size, "color": colour, "align": align, "width": w, "height": h,
                     "embedFonts": True, "type": kind}}


# ---------------------------------------------------------------- painting
def _surface(w, h, paint):
    s, ctx = draw.surface(w, h)
    paint(ctx, w, h)
    return s


def _label(ctx, text, x, y, size, colour=(1, 1, 1, 1), align="center", shadow=True, bold=True):
    ctx.select_font_face("DejaVu Sans", 0, 1 if bold else 0)
    ctx.set_font_size(size)
    ext = ctx.text_extents(text)
    tx = x - ext.x_advance / 2 if align == "center" else x
    if shadow:
        ctx.move_to(tx + 1.5, y + 2)
        ctx.set_source_rgba(0, 0, 0.1, 0.55)
        ctx.show_text(text)
    ctx.move_to(tx, y)
    ctx.set_source_rgba(*colour)
    ctx.show_text(text)


# Screen-clip units at the top of a wide screen clip kept free for the
# screens' message line (at the top left, drawn over the clip).
MESSAGE_STRIP = 56


def _title_text(ctx, text, cx, y, size, fill_top="#fff6a0", fill_bottom="#ffa800"):
    ctx.select_font_face("DejaVu Sans", 0, 1)
    ctx.set_font_size(size)
    ext = ctx.text_extents(text)
    x = cx - ext.x_advance / 2
    ctx.move_to(x + 3, y + 5)
    ctx.text_path(text)
    ctx.set_source_rgba(0, 0, 0.1, 0.5)
    ctx.fill()
    ctx.move_to(x, y)
    ctx.text_path(text)
    ctx.set_line_width(size * 0.16)
    ctx.set_line_join(1)
    ctx.set_source_rgba(*palette.INK)
    ctx.stroke_preserve()
    ctx.set_source(linear(0, y - size * 0.8, 0, y, [(0, hexrgb(fill_top)), (1, hexrgb(fill_bottom))]))
    ctx.fill()


def _backdrop(w, h):
    def paint(ctx, _w, _h):
        ctx.set_source(radial(w / 2, h * 0.4, 20, max(w, h) * 0.75, [(0, hexrgb("#2f5fd0")), (1, hexrgb("#0a1538"))]))
        ctx.paint()
        rng = __import__("random").Random(w * 7 + h)
        for _ in range(30):
            x, y, r = rng.uniform(0, w), rng.uniform(0, h), rng.uniform(6, 30)
            ctx.arc(x, y, r, 0, TAU)
            ctx.set_source(radial(x - r * 0.3, y - r * 0.3, 0, r, [(0, (1, 1, 1, 0.14)), (1, (1, 1, 1, 0.02))]))
            ctx.fill()
    return _surface(w, h, paint)


def _panel_picture(w, h):
    return _surface(w, h, lambda ctx, _w, _h: ui.panel(ctx, 4, 4, w - 10, h - 14, 28))


def _coin(size):
    def paint(ctx, w, h):
        cx, cy, r = w / 2, h / 2, w / 2 - 2
        ctx.arc(cx, cy, r, 0, TAU)
        ctx.set_source(radial(cx - r * 0.3, cy - r * 0.3, 1, r * 1.2, [(0, hexrgb("#fff6b0")), (0.6, palette.GOLD), (1, palette.GOLD_DARK)]))
        ctx.fill_preserve()
        ctx.set_source_rgba(*palette.INK)
        ctx.set_line_width(max(1.2, w / 20))
        ctx.stroke()
        draw.star_path(ctx, cx, cy + r * 0.05, r * 0.55, r * 0.24)
        ctx.set_source_rgba(*palette.GOLD_DARK)
        ctx.fill()
    return _surface(size, size, paint)


def _piggy(frame, frames):
    def paint(ctx, w, h):
        t = frame / (frames - 1)
        # a coin drops into the slot over the first two thirds, then the pig bounces
        bounce = 4 * math.sin(min(1, max(0, (t - 0.66) / 0.34)) * math.pi) if t > 0.66 else 0
        cx, cy = w / 2, h * 0.62 - bounce
        pink, light, dark = hexrgb("#ff9ac8"), hexrgb("#ffd6ea"), hexrgb("#c0507e")
        for lx in (-34, -14, 14, 34):
            draw.rrect(ctx, cx + lx - 8, cy + 26, 16, 22, 6)
            ctx.set_source_rgba(*dark)
            ctx.fill()
        draw.ellipse(ctx, cx, cy, 56, 42)
        ctx.set_source(radial(cx - 16, cy - 16, 4, 64, [(0, light), (0.6, pink), (1, dark)]))
        ctx.fill_preserve()
        ctx.set_source_rgba(*palette.INK)
        ctx.set_line_width(3)
        ctx.stroke()
        ctx.move_to(cx - 30, cy - 30)
        ctx.line_to(cx - 40, cy - 56)
        ctx.line_to(cx - 14, cy - 40)
        ctx.close_path()
        ctx.set_source_rgba(*pink)
        ctx.fill_preserve()
        ctx.set_source_rgba(*palette.INK)
        ctx.stroke()
        draw.ellipse(ctx, cx - 52, cy + 2, 13, 11)
        ctx.set_source_rgba(*light)
        ctx.fill_preserve()
        ctx.set_source_rgba(*palette.INK)
        ctx.stroke()
        for nx in (-56, -48):
            ctx.arc(cx + nx, cy + 2, 2.2, 0, TAU)
            ctx.fill()
        ctx.arc(cx - 26, cy - 10, 4, 0, TAU)
        ctx.fill()
        draw.rrect(ctx, cx - 12, cy - 44, 26, 6, 3)
        ctx.set_source_rgba(*darken(dark, 0.3))
        ctx.fill()
        if t < 0.66:
            u = t / 0.66
            coin = _coin(30)
            ctx.set_source_surface(coin, cx - 14, cy - 110 + 70 * u * u)
            ctx.paint()
    return _surface(150, 150, paint)


def _game_over(frame, frames):
    t = (frame + 1) / frames
    s = 0.3 + 0.7 * (1 - (1 - t) ** 3) + (0.08 * math.sin(t * math.pi) if t < 1 else 0)

    def paint(ctx, w, h):
        ctx.translate(w / 2, h / 2)
        ctx.scale(s, s)
        _title_text(ctx, "GAME OVER", 0, 24, 64)
    return _surface(460, 110, paint)


def _star_badge(frame, frames):
    def paint(ctx, w, h):
        pulse = 1 + 0.08 * math.sin(frame / frames * TAU)
        ctx.translate(w / 2, h / 2)
        ctx.scale(pulse, pulse)
        ctx.rotate(0.1 * math.sin(frame / frames * TAU))
        draw.star_path(ctx, 0, 2, w * 0.45, w * 0.22)
        ctx.set_source(radial(-6, -8, 2, w * 0.5, [(0, hexrgb("#fff6b0")), (1, hexrgb("#ff9a00"))]))
        ctx.fill_preserve()
        ctx.set_source_rgba(*palette.INK)
        ctx.set_line_width(3)
        ctx.stroke()
        _label(ctx, "BEST", 0, 8, 15, shadow=False, colour=palette.INK)
    return _surface(84, 84, paint)


NOTE_HEIGHT = 24


def _note(text, w=None, h=NOTE_HEIGHT, colour=(1, 1, 1, 1), bg="#0c1636"):
    """A rounded note as wide as its text; low enough to stand in the strip
    under the screens' buttons."""
    size = 12
    if w is None:
        _s, measure = draw.surface(1, 1)
        measure.select_font_face("DejaVu Sans", 0, 1)
        measure.set_font_size(size)
        w = int(math.ceil(measure.text_extents(text).x_advance)) + 2 * h
    def paint(ctx, _w, _h):
        draw.rrect(ctx, 1, 1, w - 2, h - 2, h / 2 - 1)
        ctx.set_source_rgba(*hexrgb(bg, 0.85))
        ctx.fill()
        _label(ctx, text, w / 2, h / 2 + size * 0.36, size, colour)
    return _surface(w, h, paint)


def _field_frame(w, h):
    def paint(ctx, _w, _h):
        draw.rrect(ctx, 2, 2, w - 4, h - 4, 12)
        ctx.set_source(linear(0, 0, 0, h, [(0, hexrgb("#e8eef8")), (1, hexrgb("#ffffff"))]))
        ctx.fill_preserve()
        ctx.set_source_rgba(*palette.PANEL_LIGHT)
        ctx.set_line_width(3)
        ctx.stroke()
    return _surface(w, h, paint)


def _button_skin(tones, pressed):
    return _surface(200, 44, lambda ctx, w, h: ui.button(ctx, w, h, tones, pressed))


CLOSE_SKIN = 60  # drawn large: every user sets its own size (the bar takes 0.54 of it)


def _close_skin(state):
    return _surface(CLOSE_SKIN, CLOSE_SKIN, ui._round_button("close", state))


def _page_skin(direction, state):
    def paint(ctx, w, h):
        ui._round_button("none", state)(ctx, w, h) if False else None
        cx, cy, r = w / 2, h / 2, w / 2 - 3
        tones = {"up": ("#ffe14a", "#ffb300", "#b86e00"), "over": ("#fff2a0", "#ffc83a", "#c88000"),
                 "disabled": ("#c0c4cc", "#8a909c", "#505662")}[state]
        top, mid, bot = (hexrgb(t) for t in tones)
        ctx.arc(cx, cy + 2, r, 0, TAU)
        ctx.set_source_rgba(0, 0, 0, 0.4)
        ctx.fill()
        ctx.arc(cx, cy, r, 0, TAU)
        ctx.set_source(radial(cx - r * 0.3, cy - r * 0.4, 1, r * 1.3, [(0, top), (0.55, mid), (1, bot)]))
        ctx.fill_preserve()
        ctx.set_source_rgba(*palette.INK)
        ctx.set_line_width(2.5)
        ctx.stroke()
        d = -1 if direction == "prev" else 1
        ctx.move_to(cx + d * r * 0.45, cy)
        ctx.line_to(cx - d * r * 0.25, cy - r * 0.45)
        ctx.line_to(cx - d * r * 0.25, cy + r * 0.45)
        ctx.close_path()
        ctx.set_source_rgba(1, 1, 1, 1 if state != "disabled" else 0.6)
        ctx.fill_preserve()
        ctx.set_source_rgba(*palette.INK)
        ctx.set_line_width(2)
        ctx.stroke()
    return _surface(60, 60, paint)


def _sound_icon(on):
    # as high as the classic bar, which shows it at its drawn size
    return _surface(36, 36, ui._round_button("sound", "up" if on else "disabled"))


def _bar_piece(w, h, kind):
    def paint(ctx, _w, _h):
        r = 12 if kind != "center" else 0
        ctx.rectangle(0, 0, w, h)
        ctx.set_source(linear(0, 0, 0, h, [(0, hexrgb("#4a7ae0")), (1, hexrgb("#1e3f9a"))]))
        ctx.fill()
        ctx.rectangle(0, 0, w, 2)
        ctx.set_source_rgba(1, 1, 1, 0.4)
        ctx.fill()
    return _surface(w, h, paint)


LABEL_HEIGHT = 28


def _label_piece(w, kind):
    """One of the three pieces of a classic bar label: a cream plate with an
    ink rim, rounded at its left ("left") or right ("right") end; the
    centre is a straight slice that tiles sideways. Its labels' text is
    black, so the plate is light."""
    h = LABEL_HEIGHT

    def paint(ctx, _w, _h):
        r = h / 2 - 1
        # the plate runs past the piece's open side(s) so that the rim's
        # arcs stay on the caps and the slices meet without a seam
        x0 = 1 if kind == "left" else -r - 2
        x1 = w - 1 if kind == "right" else w + r + 2
        draw.rrect(ctx, x0, 1, x1 - x0, h - 2, r)
        ctx.set_source(linear(0, 1, 0, h - 1, [(0, hexrgb("#fffbea")), (0.55, palette.CREAM), (1, hexrgb("#f2d9a0"))]))
        ctx.fill_preserve()
        ctx.set_source_rgba(*palette.INK)
        ctx.set_line_width(2)
        ctx.stroke()
        # a soft shine along the top, inside the rim
        ctx.save()
        draw.rrect(ctx, x0 + 2, 2, x1 - x0 - 4, h - 4, r - 1)
        ctx.clip()
        ctx.rectangle(0, 3, w, 2)
        ctx.set_source_rgba(1, 1, 1, 0.7)
        ctx.fill()
        ctx.restore()
    return _surface(w, h, paint)


def _frame_picture(w, h):
    def paint(ctx, _w, _h):
        draw.rrect(ctx, 3, 3, w - 6, h - 6, 16)
        ctx.set_source_rgba(*palette.GOLD)
        ctx.set_line_width(6)
        ctx.stroke()
    return _surface(w, h, paint)


# ---------------------------------------------------------------- game base
def _shared(lib):
    """Pictures every screen of the game base shares, made once."""
    if "backdrop" in lib.cache:
        return lib.cache
    lib.cache["backdrop"] = lib.bitmap("screenBackdrop", _backdrop(400, 300))
    frames = 12
    lib.cache["gameOver"] = lib.bitmap("gameOverTitle", _game_over(frames - 1, frames))
    lib.clip("GameOverAnimation", [{"symbol": lib.cache["gameOver"], "x": -230, "y": -55,
                                    "keyframes": [_pop(i, frames, -230, -55) for i in range(frames)]}], frames)
    pig = lib.bitmap("piggyBankPicture", _piggy(17, 18))
    coin30 = lib.bitmap("piggyCoin", _coin(30))
    pframes = 18
    coin_keys = []
    for i in range(pframes):
        t = i / (pframes - 1)
        if t < 0.66:
            u = t / 0.66
            coin_keys.append({"frame": i + 1, "x": -14, "y": -105 + 70 * u * u, "visible": True})
        else:
            coin_keys.append({"frame": i + 1, "x": -14, "y": -35, "visible": False})
    pig_keys = [{"frame": i + 1, "x": -75, "y": -75 - (4 * math.sin((i / (pframes - 1) - 0.66) / 0.34 * math.pi) if i / (pframes - 1) > 0.66 else 0)}
                for i in range(pframes)]
    lib.clip("PiggyBank", [{"symbol": coin30, "x": -14, "y": -105, "keyframes": coin_keys},
                           {"symbol": pig, "x": -75, "y": -75, "keyframes": pig_keys}], pframes)
    star = lib.bitmap("bestScoreStar", _star_badge(0, 12))
    sframes = 12
    lib.clip("BestScoreIcon", [{"symbol": star, "x": -42, "y": -42, "keyframes": [
        _about(i + 1, 42, 1 + 0.08 * math.sin(i / sframes * TAU), 6 * math.sin(i / sframes * TAU)) for i in range(sframes)]}], sframes)
    lib.clip("BonusLabel", [{"symbol": lib.bitmap("bonusLabelPicture", _surface(150, 40, lambda c, ww, hh: _label(c, "Bonus:", ww / 2, 30, 26, palette.GOLD)))}])
    lib.cache["online"] = lib.bitmap("noteOnline", _note("Online: your ZuzeRodi can be sent"))
    lib.cache["offline"] = lib.bitmap("noteOffline", _note("Offline: connect to send your ZuzeRodi", colour=(1, 0.7, 0.6, 1)))
    lib.clip("ConnectionMsg", [{"symbol": lib.cache["online"], "from": 1, "to": 1}, {"symbol": lib.cache["offline"], "from": 2, "to": 2}],
             2, labels={"true": 1, "false": 2})
    lib.clip("ConnectionMsg2", [{"symbol": lib.cache["online"], "x": 0, "y": -NOTE_HEIGHT, "from": 1, "to": 1},
                                {"symbol": lib.cache["offline"], "x": 0, "y": -NOTE_HEIGHT, "from": 2, "to": 2}], 2)
    sent = _note("ZuzeRodi sent!", colour=(0.6, 1, 0.6, 1))
    lib.picture_clip("ZuzeRodiSentMessage", sent, -sent.get_width() / 2, -NOTE_HEIGHT)
    app = _note("Get the world app", bg="#1e5f2a")
    lib.picture_clip("DownloadAppMessage", app, -app.get_width() / 2, -NOTE_HEIGHT)
    lib.cache["coin"] = lib.bitmap("coinIcon", _coin(36))
    lib.cache["coinBig"] = lib.bitmap("coinIconBig", _coin(44))
    labels = _surface(240, 130, lambda c, ww, hh: (_label(c, "Score:", 0, 30, 26, align="left"), _label(c, "ZuzeRodi:", 0, 80, 26, align="left")))
    lib.cache["valueLabels"] = lib.bitmap("valueLabels", labels)
    lib.cache["field"] = lib.bitmap("inputFieldFrame", _field_frame(410, 70))
    return lib.cache


def _pop(i, frames, x, y):
    t = (i + 1) / frames
    s = 0.3 + 0.7 * (1 - (1 - t) ** 3) + (0.08 * math.sin(t * math.pi) if t < 1 else 0)
    # scale about the picture's centre (230, 55)
    return {"frame": i + 1, "x": -230 * s, "y": -55 * s, "scaleX": s, "scaleY": s}


def _about(frame, half, s, rot):
    r = math.radians(rot)
    # keep the centre (half, half) of the picture on the clip's origin
    cx = s * (half * math.cos(r) - half * math.sin(r))
    cy = s * (half * math.sin(r) + half * math.cos(r))
    return {"frame": frame, "x": -cx, "y": -cy, "scaleX": s, "scaleY": s, "rotation": rot}


def _backdrop_child(lib, w, h):
    return {"symbol": lib.cache["backdrop"], "scaleX": w / 400.0, "scaleY": h / 300.0}


def _end_screen(lib, name, w, h):
    sh = _shared(lib)
    landscape = w > h
    lib.clip(name + "Background", [_backdrop_child(lib, w, h)])
    # The buttons take the lowest third of a wide screen and the lowest
    # quarter of a tall one: the panel ends above them. Above it the
    # screen's message line has room of its own: the line is drawn at a
    # size that follows the screen's larger ratio while the clip follows the
    # smaller, so the strip is as high as the line on a 21:9 screen.
    panel_top, panel_bottom = (MESSAGE_STRIP, 330) if landscape else (44, 594)
    panel = lib.bitmap(name + "PanelPicture", _panel_picture(w - 60 if not landscape else w - 80, panel_bottom - panel_top))
    sv_children = [
        {"symbol": sh["valueLabels"], "x": 0, "y": 0},
        {"symbol": sh["coin"], "x": 150, "y": 52},
        text_field("score", 190, 2, 200, 40, "0", 32, align="left"),
        text_field("cash", 190, 52, 200, 40, "0", 32, align="left"),
        {"name": "bonusLabel", "symbol": "BonusLabel", "x": 30, "y": 96},
        text_field("bonus", 190, 102, 200, 40, "0", 32, "#FFCC33", align="left"),
        {"name": "bestScoreIcon", "symbol": "BestScoreIcon", "x": 430, "y": 20},
    ]
    lib.clip(name + "ScoreValues", sv_children)
    cx = w / 2
    lib.clip(name, [
        {"name": "background", "symbol": name + "Background"},
        {"symbol": panel, "x": 40 if landscape else 30, "y": panel_top},
        {"name": "gameOverAnimation", "symbol": "GameOverAnimation", "x": cx, "y": 110 if landscape else 124},
        {"name": "PiggyBank", "symbol": "PiggyBank", "x": 170 if landscape else cx, "y": 246 if landscape else 289},
        {"name": "scoreValues", "symbol": name + "ScoreValues", "x": 280 if landscape else 100, "y": 176 if landscape else 394},
        {"name": "connectionMsg", "symbol": "ConnectionMsg", "x": cx - 210, "y": h - 150},
        {"name": "connectionMsg2", "symbol": "ConnectionMsg2", "x": 20, "y": h},
        {"name": "zuzeRodiSentMessage", "symbol": "ZuzeRodiSentMessage", "x": cx, "y": h},
        {"name": "downloadAppMessage", "symbol": "DownloadAppMessage", "x": cx, "y": h - 44},
    ])


def _login_panel(lib, name, w, h, landscape):
    sh = _shared(lib)
    lib.clip(name + "Background", [_backdrop_child(lib, w, h)])
    field = sh["field"]
    title = _surface(w, 70, lambda c, ww, hh: _title_text(c, "Send your ZuzeRodi", ww / 2, 52, 40))
    # The title's letters start below the screen's message strip.
    title_y = MESSAGE_STRIP - 22
    mx = (w - 460) / 2
    # The fields' text starts a little inside their frames; the panel ends
    # above the buttons' row.
    inset = 14
    middle = [
        {"symbol": lib.bitmap(name + "Panel", _panel_picture(460, 275)), "x": -25, "y": -30},
        {"name": "userNameHolder", "symbol": name + "UserNameHolder", "x": inset, "y": 14},
        {"name": "passwordHolder", "symbol": name + "PasswordHolder", "x": inset, "y": 100},
        {"symbol": sh["coinBig"], "x": 110, "y": 184},
        text_field("cashShadowTxt", 162, 188, 200, 44, "0", 34, "#1C1030", align="left"),
        text_field("cashTxt", 160, 186, 200, 44, "0", 34, "#FFCC33", align="left"),
    ]
    lib.clip(name + "UserNameHolder", [{"symbol": field, "x": -inset}])
    lib.clip(name + "PasswordHolder", [{"symbol": field, "x": -inset}])
    lib.clip(name + "Middle", middle)
    lib.clip(name, [
        {"name": "background", "symbol": name + "Background"},
        {"symbol": lib.bitmap(name + "Title", title), "y": title_y},
        {"name": "middle", "symbol": name + "Middle", "x": mx + 25, "y": title_y + 90 if landscape else 200},
        {"name": "connectionMsg2", "symbol": "ConnectionMsg2", "x": 20, "y": h},
        {"name": "zuzeRodiSentMessage", "symbol": "ZuzeRodiSentMessage", "x": w / 2, "y": h},
    ])


def game_base(packer, out_path, tmp_dir):
    lib = Library("game-base-assets")
    _end_screen(lib, "GameEndScreenWeb", 800, 500)
    _end_screen(lib, "GameEndScreenMobile", 600, 800)
    _login_panel(lib, "standAlonePanelLandscape", 800, 500, True)
    _login_panel(lib, "standAlonePanePortrait", 600, 800, False)
    for colour, tones in (("Yellow", palette.YELLOW_BTN), ("Blue", palette.BLUE_BTN)):
        lib.picture_clip(colour + "BtnUpState", _button_skin(tones, False))
        lib.picture_clip(colour + "BtnDownState", _button_skin(tones, True))
    for state, look in (("Up", "up"), ("Over", "over"), ("Down", "down"), ("Disabled", "disabled")):
        lib.picture_clip("CloseButton%sState" % state, _close_skin(look))
    for direction, prefix in (("prev", "Previous"), ("next", "Next")):
        for state, look in (("Up", "up"), ("Over", "over"), ("Disabled", "disabled")):
            lib.picture_clip("%sButton%sState" % (prefix, state), _page_skin(direction, look))
    # off-device extras, kept small
    lib.picture_clip("arcadeFrame", _frame_picture(200, 150))
    lib.clip("tallMobileFrame", [{"symbol": lib.bitmap("tallMobileFramePicture", _frame_picture(150, 260))},
                                 {"name": "close_btn", "symbol": "CloseButtonUpState", "x": 112, "y": 8,
                                  "scaleX": 31 / CLOSE_SKIN, "scaleY": 31 / CLOSE_SKIN}])
    for part, w in (("Left", 40), ("Center", 80), ("Right", 40)):
        lib.picture_clip("topBar" + part, _bar_piece(w, 36, part.lower()))
    # The classic bar's label pieces and its ZuzeRodi icon are taken as
    # pictures of the library's loaded content: clips of that instance name
    # whose first child is the picture.
    pieces = [("buttonLeft", _label_piece(30, "left")), ("buttonCenterFill", _label_piece(8, "center")),
              ("buttonRight", _label_piece(30, "right"))]
    for name, surface in pieces:
        lib.picture_clip(name, surface)
    lib.clip("soundBtn", [{"symbol": lib.bitmap("soundBtnOn", _sound_icon(True)), "from": 1, "to": 1},
                          {"symbol": lib.bitmap("soundBtnOff", _sound_icon(False)), "from": 2, "to": 2}], 2)
    lib.bitmap("zuzerodi", _coin(32))
    lib.clip("zuzerodiIcon", [{"symbol": "zuzerodi"}])
    lib.clip("GameAssetContent", [{"name": name, "symbol": name} for name, _ in pieces] +
             [{"name": "zuzerodi", "symbol": "zuzerodiIcon"}])
    lib.root = "GameAssetContent"
    lib.bitmap("BG_Blue", lab.bg_blue())
    snd = sounds.write_system_sounds(tmp_dir)
    for name, path in snd.items():
        s = lib.sound(name + "Sound", path)
        with open(path, "rb") as f:
            data = f.read()
        seconds = (len(data) - 44) / 2 / sounds.RATE
        frames = 2 + math.ceil(seconds * 24) + 1
        lib.clip(name, frames=frames, sounds=[{"frame": 2, "symbol": s}])
    lib.pack(packer, out_path)
    return lib


# ---------------------------------------------------------------- the game
def _splash_backdrop(w, h):
    """What the start menu shows where the lab does not reach: smooth
    gradients only, since it is stretched to the screen's shape."""
    def paint(ctx, _w, _h):
        ctx.set_source(linear(0, 0, 0, h, [(0, hexrgb("#0e1f45")), (0.55, hexrgb("#0a1634")), (1, hexrgb("#050b1c"))]))
        ctx.paint()
        ctx.set_source(radial(w / 2, h * 0.4, 10, max(w, h) * 0.7, [(0, hexrgb("#3a66c8", 0.35)), (1, hexrgb("#3a66c8", 0))]))
        ctx.paint()
    return _surface(w, h, paint)


def _splash_scene(w, h):
    """The lab dimmed behind the title with atoms floating about, fading out
    at its edges into the backdrop."""
    scene, sctx = draw.surface(w, h)
    sctx.save()
    sctx.scale(w / lab.W, h / lab.H)
    sctx.set_source_surface(lab.lab_surface(), 0, 0)
    sctx.paint()
    sctx.restore()
    sctx.set_source(linear(0, 0, 0, h, [(0, (0.02, 0.04, 0.12, 0.35)), (0.6, (0.02, 0.04, 0.12, 0.55)), (1, (0.02, 0.04, 0.12, 0.8))]))
    sctx.paint()
    sctx.set_source(radial(w / 2, 200, 20, 380, [(0, hexrgb("#6fa8ff", 0.35)), (1, hexrgb("#6fa8ff", 0))]))
    sctx.paint()
    rng = __import__("random").Random(12)
    names = list(palette.ATOMS)
    for i in range(14):
        x, y, size = rng.uniform(30, w - 30), rng.uniform(20, h * 0.62), rng.uniform(36, 72)
        if abs(x - w / 2) < 230 and 60 < y < 290:
            continue
        sctx.save()
        sctx.translate(x - size / 2, y - size / 2)
        atoms.paint_atom(sctx, names[i % 8], size=size)
        sctx.restore()
    fade_x, fade_y = 70, 50
    across, actx = draw.surface(w, h)
    actx.set_source_surface(scene, 0, 0)
    actx.mask(linear(0, 0, w, 0, [(0, (0, 0, 0, 0)), (fade_x / w, (0, 0, 0, 1)), (1 - fade_x / w, (0, 0, 0, 1)), (1, (0, 0, 0, 0))]))
    out, octx = draw.surface(w, h)
    octx.set_source_surface(across, 0, 0)
    octx.mask(linear(0, 0, 0, h, [(0, (0, 0, 0, 0)), (fade_y / h, (0, 0, 0, 1)), (1 - fade_y / h, (0, 0, 0, 1)), (1, (0, 0, 0, 0))]))
    return out


def _splash_title(w):
    def paint(ctx, _w, _h):
        _title_text(ctx, "TUMLET'S", w / 2, 150, 80, "#bfffa0", "#2fcf4a")
        _title_text(ctx, "LAB", w / 2, 250, 110)
    return _surface(w, 290, paint)


def _instruction_page(n):
    def paint(ctx, w, h):
        ui.panel(ctx, 0, 0, w - 6, h - 10, 22)
        pad = 30
        if n == 1:
            for i, kind in enumerate(("red", "red", "blue", "red")):
                ctx.save()
                ctx.translate(pad + 40 + i * 56, 60)
                atoms.paint_atom(ctx, kind, 50)
                ctx.restore()
            ctx.set_source_rgba(1, 1, 0.6, 1)
            ctx.set_line_width(4)
            ctx.move_to(pad + 40 + 3 * 56 + 25, 130)
            ctx.curve_to(pad + 40 + 3 * 56, 160, pad + 40 + 2 * 56 + 40, 160, pad + 40 + 2 * 56 + 25, 130)
            ctx.stroke()
        elif n == 2:
            for i, kind in enumerate(("purple",) * 4):
                ctx.save()
                ctx.translate(pad + 40 + i * 56, 60)
                atoms.paint_atom(ctx, kind, 50)
                ctx.restore()
            _label(ctx, "= unstable atom!", pad + 300, 95, 22, palette.GOLD, "left")
        else:
            ctx.save()
            ctx.translate(pad + 40, 40)
            atoms.paint_atom(ctx, "green", 90)
            ctx.restore()
            for k in range(5):
                a = k * TAU / 5
                draw.star_path(ctx, pad + 85 + 60 * math.cos(a), 85 + 60 * math.sin(a), 10, 4, 4, 0)
                ctx.set_source_rgba(1, 1, 0.8, 1)
                ctx.fill()
    return _surface(620, 330, paint)


def _cursor(ctx, w, h):
    ctx.move_to(2, 2)
    ctx.line_to(2, 26)
    ctx.line_to(8, 20)
    ctx.line_to(13, 30)
    ctx.line_to(17, 28)
    ctx.line_to(12, 18)
    ctx.line_to(20, 18)
    ctx.close_path()
    ctx.set_source(linear(0, 0, 0, h, [(0, hexrgb("#ffffff")), (1, hexrgb("#b8ffa0"))]))
    ctx.fill_preserve()
    ctx.set_source_rgba(*palette.INK)
    ctx.set_line_width(2)
    ctx.set_line_join(1)
    ctx.stroke()


def game(packer, out_path, portrait=None):
    lib = Library("vozizid-oru-assets")
    # The backdrop is stretched to the screen; the lab, the title and Tumlet
    # keep their shape, Tumlet in the screen's bottom-right corner.
    w, h = 800, 600
    lib.clip("splashBackground", [{"symbol": lib.bitmap("splashBackdrop", _splash_backdrop(w, h))}])
    children = [{"name": "background", "symbol": "splashBackground"},
                {"name": "labScene", "symbol": lib.bitmap("splashScene", _splash_scene(w, h))},
                {"name": "title", "symbol": lib.bitmap("splashTitle", _splash_title(w))}]
    if portrait is not None:
        children.append({"name": "bottomRight", "symbol": lib.bitmap("splashTumlet", portrait),
                         "x": w - portrait.get_width() - 10, "y": h - portrait.get_height()})
    lib.clip("splash", children)
    texts = {
        1: ("Swap two neighbouring atoms", "to line up three or more", "of the same colour."),
        2: ("Line up four for an unstable atom:", "it blasts its neighbours", "when it is matched."),
        3: ("Five in a line makes a bonus atom.", "Fill the flask to finish the level", "before the time runs out!"),
    }
    pages = []
    for n in (1, 2, 3):
        lines = texts[n]
        cell0 = lib.clip("instructionsCell0_%d" % n, [text_field("cellText", 0, 0, 560, 34, lines[0], 24),
                                                      text_field("cellText2", 0, 36, 560, 34, lines[1], 24),
                                                      text_field("cellText3", 0, 72, 560, 34, lines[2], 24)])
        page = lib.clip("instructionsPage%dSymbol" % n, [{"symbol": lib.bitmap("instructionsPage%dPicture" % n, _instruction_page(n))},
                                                         {"name": "InstructionsCell0", "symbol": cell0, "x": 30, "y": 190}])
        pages.append(page)
    backdrop = lib.bitmap("instructionsBackdrop", _backdrop(400, 300))
    children = [{"name": "background", "symbol": lib.clip("instructionsBackground", [{"symbol": backdrop, "scaleX": 2, "scaleY": 2}])},
                text_field("instructionsTopText", 100, 24, 600, 50, "How to play", 38, "#FFCC33")]
    for n, page in enumerate(pages, start=1):
        children.append({"name": "instructionsPage%d" % n, "symbol": page, "x": 90, "y": 90})
    children.append(text_field("instructionsBottomText", 100, 430, 600, 40, "[X] points earn 1 ZuzeRodi", 24))
    lib.clip("instructions", children)
    lib.picture_clip("cursor", _surface(24, 32, _cursor))
    lib.pack(packer, out_path)
    return lib


# ---------------------------------------------------------------- preview
def render(lib, ctx, name, frame=1):
    """Draws a symbol as the display runtime builds it, for the contact sheet."""
    sym = next((x for x in lib.symbols if x["name"] == name), None)
    if sym is None:
        return
    if sym["type"] == "bitmap":
        ctx.set_source_surface(lib.surfaces[name], 0, 0)
        ctx.paint()
        return
    if sym["type"] != "clip":
        return
    for ch in sym.get("children", []):
        if not (ch.get("from", 1) <= frame <= ch.get("to", sym.get("frames", 1))):
            continue
        place = {k: ch.get(k) for k in ("x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible") if k in ch}
        for k in ch.get("keyframes", []):
            if k["frame"] <= frame:
                place.update({a: v for a, v in k.items() if a != "frame"})
        if place.get("visible") is False:
            continue
        ctx.save()
        ctx.translate(place.get("x", 0), place.get("y", 0))
        ctx.rotate(math.radians(place.get("rotation", 0)))
        ctx.scale(place.get("scaleX", 1), place.get("scaleY", 1))
        alpha = place.get("alpha", 1)
        ctx.push_group()
        if "symbol" in ch:
            render(lib, ctx, ch["symbol"], 1)
        elif "text" in ch:
            t = ch["text"]
            ctx.select_font_face("DejaVu Sans", 0, 1)
            ctx.set_font_size(t.get("size", 12) * 0.85)
            ext = ctx.text_extents(t.get("text", ""))
            w = t.get("width", 100)
            x = {"left": 0, "right": w - ext.x_advance}.get(t.get("align"), (w - ext.x_advance) / 2)
            col = hexrgb(t.get("color", "#000000").replace("0x", "#"))
            ctx.move_to(x, t.get("height", 20) * 0.5 + t.get("size", 12) * 0.3)
            ctx.set_source_rgba(*col)
            ctx.show_text(t.get("text", ""))
        ctx.pop_group_to_source()
        ctx.paint_with_alpha(alpha)
        ctx.restore()
