"""The level-complete board ("levelBoard" atlas) and the device HUD
("UI" atlas), plus the panel and button painters the game-base art shares."""
import math

from . import draw, palette
from .atlas import Item
from .draw import hexrgb, lighten, darken, with_alpha, radial, linear

TAU = 2 * math.pi


def panel(ctx, x, y, w, h, r=24, rim=palette.GOLD, face=None):
    """A glossy framed panel: drop shadow, metal rim, deep blue face."""
    face = face or (hexrgb("#2a3f7a"), hexrgb("#141f45"))
    draw.rrect(ctx, x + 2, y + 6, w, h, r)
    ctx.set_source_rgba(0, 0, 0, 0.35)
    ctx.fill()
    draw.rrect(ctx, x, y, w, h, r)
    ctx.set_source(linear(0, y, 0, y + h, [(0, lighten(rim, 0.45)), (0.5, rim), (1, darken(rim, 0.45))]))
    ctx.fill()
    draw.rrect(ctx, x + 7, y + 7, w - 14, h - 14, r - 6)
    ctx.set_source(linear(0, y, 0, y + h, [(0, face[0]), (1, face[1])]))
    ctx.fill_preserve()
    ctx.set_source_rgba(*with_alpha(palette.INK, 0.8))
    ctx.set_line_width(2)
    ctx.stroke()
    # gloss on the upper half
    ctx.save()
    draw.rrect(ctx, x + 7, y + 7, w - 14, h - 14, r - 6)
    ctx.clip()
    ctx.set_source(linear(0, y, 0, y + h * 0.45, [(0, (1, 1, 1, 0.16)), (1, (1, 1, 1, 0.02))]))
    draw.ellipse(ctx, x + w / 2, y + 7, w * 0.62, h * 0.32)
    ctx.fill()
    ctx.restore()


def button(ctx, w, h, tones, pressed=False, r=None):
    top, mid, bottom = (hexrgb(t) for t in tones)
    r = h / 2 if r is None else r
    dy = 2 if pressed else 0
    draw.rrect(ctx, 1, 3, w - 2, h - 4, r)
    ctx.set_source_rgba(*with_alpha(darken(bottom, 0.35), 1))
    ctx.fill()
    draw.rrect(ctx, 1, 1 + dy, w - 2, h - 5, r)
    if pressed:
        top, mid = darken(top, 0.12), darken(mid, 0.12)
    ctx.set_source(linear(0, 1 + dy, 0, h - 4 + dy, [(0, top), (0.55, mid), (1, bottom)]))
    ctx.fill_preserve()
    ctx.set_source_rgba(*with_alpha(darken(bottom, 0.4), 1))
    ctx.set_line_width(1.5)
    ctx.stroke()
    # gloss
    draw.rrect(ctx, 5, 3 + dy, w - 10, (h - 6) * 0.45, r * 0.8)
    ctx.set_source(linear(0, 3 + dy, 0, 3 + dy + (h - 6) * 0.45, [(0, (1, 1, 1, 0.7 if not pressed else 0.4)), (1, (1, 1, 1, 0.08))]))
    ctx.fill()


def _level_board(ctx, w, h):
    panel(ctx, 4, 4, w - 10, h - 14, 30)
    # title ribbon
    draw.rrect(ctx, 30, 14, w - 64, 52, 18)
    ctx.set_source(linear(0, 14, 0, 66, [(0, hexrgb("#4a7ae0")), (1, hexrgb("#1e3f9a"))]))
    ctx.fill_preserve()
    ctx.set_source_rgba(*with_alpha(palette.INK, 0.8))
    ctx.set_line_width(2)
    ctx.stroke()
    # molecule window
    draw.rrect(ctx, 40, 78, w - 84, 200, 18)
    ctx.set_source(radial(w / 2, 178, 10, 230, [(0, hexrgb("#3a5fb0")), (1, hexrgb("#0e1838"))]))
    ctx.fill_preserve()
    ctx.set_source_rgba(*with_alpha(palette.GOLD, 0.6))
    ctx.set_line_width(2)
    ctx.stroke()
    for i in range(1, 8):
        x = 40 + i * (w - 84) / 8
        ctx.move_to(x, 82)
        ctx.line_to(x, 274)
    for i in range(1, 4):
        y = 78 + i * 50
        ctx.move_to(44, y)
        ctx.line_to(w - 48, y)
    ctx.set_source_rgba(1, 1, 1, 0.06)
    ctx.set_line_width(1)
    ctx.stroke()
    # bonus strip
    draw.rrect(ctx, 30, 266, w - 64, 60, 16)
    ctx.set_source(linear(0, 266, 0, 326, [(0, hexrgb("#0f1a3d", 0.9)), (1, hexrgb("#1d2c5c", 0.9))]))
    ctx.fill()
    # rivets
    for x, y in ((22, 22), (w - 28, 22), (22, h - 32), (w - 28, h - 32)):
        ctx.arc(x, y, 5, 0, TAU)
        ctx.set_source(radial(x - 1.5, y - 1.5, 0.5, 6, [(0, hexrgb("#fff3c0")), (1, palette.GOLD_DARK)]))
        ctx.fill()


def level_board_items():
    return [Item("levelBoard", 513, 440, _level_board)]


# ------------------------------------------------------------------- HUD
def _field(icon, text_rect):
    def paint(ctx, w, h):
        draw.rrect(ctx, 1, 2, w - 2, h - 3, 12)
        ctx.set_source_rgba(0, 0, 0, 0.4)
        ctx.fill()
        draw.rrect(ctx, 1, 0, w - 2, h - 3, 12)
        ctx.set_source(linear(0, 0, 0, h, [(0, hexrgb("#6fa0ff")), (1, hexrgb("#2a4aa8"))]))
        ctx.fill()
        x, y, tw, th = text_rect
        draw.rrect(ctx, x - 4, y - 1, tw + 8, th + 2, 8)
        ctx.set_source(linear(0, y, 0, y + th, [(0, hexrgb("#0c1636")), (1, hexrgb("#1d2d60"))]))
        ctx.fill()
        if icon == "coin":
            cx, cy, r = 24, h / 2 - 1, 15
            ctx.arc(cx, cy, r, 0, TAU)
            ctx.set_source(radial(cx - 4, cy - 4, 1, r + 2, [(0, hexrgb("#fff6b0")), (0.6, palette.GOLD), (1, palette.GOLD_DARK)]))
            ctx.fill_preserve()
            ctx.set_source_rgba(*palette.INK)
            ctx.set_line_width(1.5)
            ctx.stroke()
            draw.star_path(ctx, cx, cy + 1, 8, 3.5)
            ctx.set_source_rgba(*with_alpha(palette.GOLD_DARK, 1))
            ctx.fill()
        elif icon == "clock":
            cx, cy, r = 27, h / 2 + 1, 17
            ctx.arc(cx, cy, r, 0, TAU)
            ctx.set_source(radial(cx - 4, cy - 4, 1, r + 2, [(0, hexrgb("#ffffff")), (1, hexrgb("#b8c8e8"))]))
            ctx.fill_preserve()
            ctx.set_source_rgba(*palette.INK)
            ctx.set_line_width(2)
            ctx.stroke()
            ctx.move_to(cx, cy)
            ctx.line_to(cx, cy - 11)
            ctx.move_to(cx, cy)
            ctx.line_to(cx + 8, cy + 3)
            ctx.set_line_cap(1)
            ctx.set_line_width(2.5)
            ctx.stroke()
        draw.rrect(ctx, 4, 2, w - 8, (h - 4) * 0.4, 10)
        ctx.set_source_rgba(1, 1, 1, 0.14)
        ctx.fill()
    return paint


def _round_button(glyph, state):
    def paint(ctx, w, h):
        cx, cy, r = w / 2, h / 2, w / 2 - 3
        tones = {"up": ("#7fd0ff", "#2f8fff", "#1446a8"), "down": ("#4aa0e0", "#1f6fd0", "#0f3a88"),
                 "over": ("#b0e4ff", "#55aaff", "#1e58c0"), "disabled": ("#9aa4b4", "#6a7486", "#3c4456")}[state]
        if glyph == "close" and state != "disabled":
            tones = {"up": ("#ff9a8a", "#f0323c", "#8c0c16"), "down": ("#e07060", "#c02028", "#700810"),
                     "over": ("#ffc0b0", "#ff5a5a", "#a01a20")}[state]
        top, mid, bot = (hexrgb(t) for t in tones)
        dy = 2 if state == "down" else 0
        ctx.arc(cx, cy + 2, r, 0, TAU)
        ctx.set_source_rgba(0, 0, 0, 0.45)
        ctx.fill()
        ctx.arc(cx, cy + dy, r, 0, TAU)
        ctx.set_source(radial(cx - r * 0.3, cy - r * 0.4 + dy, 1, r * 1.3, [(0, top), (0.55, mid), (1, bot)]))
        ctx.fill_preserve()
        ctx.set_source_rgba(*palette.INK)
        ctx.set_line_width(2.5)
        ctx.stroke()
        ctx.set_source_rgba(1, 1, 1, 0.95 if state != "disabled" else 0.6)
        ctx.set_line_cap(1)
        ctx.set_line_join(1)
        if glyph == "close":
            k = r * 0.38
            ctx.set_line_width(r * 0.22)
            ctx.move_to(cx - k, cy - k + dy)
            ctx.line_to(cx + k, cy + k + dy)
            ctx.move_to(cx + k, cy - k + dy)
            ctx.line_to(cx - k, cy + k + dy)
            ctx.stroke()
        else:
            k = r / 20.0
            ctx.move_to(cx - 11 * k, cy - 5 * k + dy)
            ctx.line_to(cx - 5 * k, cy - 5 * k + dy)
            ctx.line_to(cx + 3 * k, cy - 12 * k + dy)
            ctx.line_to(cx + 3 * k, cy + 12 * k + dy)
            ctx.line_to(cx - 5 * k, cy + 5 * k + dy)
            ctx.line_to(cx - 11 * k, cy + 5 * k + dy)
            ctx.close_path()
            ctx.fill()
            ctx.set_line_width(2.2 * k)
            if state == "disabled":
                ctx.move_to(cx + 7 * k, cy - 5 * k + dy)
                ctx.line_to(cx + 15 * k, cy + 5 * k + dy)
                ctx.move_to(cx + 15 * k, cy - 5 * k + dy)
                ctx.line_to(cx + 7 * k, cy + 5 * k + dy)
                ctx.stroke()
            else:
                for rr in (7, 12):
                    ctx.arc(cx + 3 * k, cy + dy, rr * k, -0.7, 0.7)
                    ctx.stroke()
        ctx.arc(cx - r * 0.3, cy - r * 0.45 + dy, r * 0.28, 0, TAU)
        ctx.set_source_rgba(1, 1, 1, 0.35)
        ctx.fill()
    return paint


def hud_items():
    out = [
        Item("UIField144", 144, 47, _field(None, (12, 7, 120, 33))),
        Item("UIZuzeRodi126", 126, 47, _field("coin", (51, 7, 62, 33))),
        Item("UITimer144", 144, 54, _field("clock", (55, 11, 70, 33))),
        Item("UIField184", 184, 47, _field(None, (12, 7, 160, 33))),
    ]
    states = ("up", "down", "over", "disabled")
    close_states = {"0001": "up", "0002": "over", "0003": "down", "0004": "disabled"}
    for i, s in enumerate(states):
        out.append(Item("sound_btn%04d" % (i + 1), 66, 66, _round_button("sound", s)))
    for num, s in close_states.items():
        out.append(Item("close_btn" + num, 66, 66, _round_button("close", s)))
    return out
