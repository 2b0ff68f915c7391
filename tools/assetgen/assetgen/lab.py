"""The lab pictures: the two halves of the lab, the filler for wide or tall
screens, the burnt lab, and the shell's blue start-up background."""
import math
import random

import cairo

from . import draw, palette
from .draw import hexrgb, lighten, darken, with_alpha, radial, linear

TAU = 2 * math.pi
W, H = 800, 497
BENCH_TOP = 452       # bench top, measured from the lab's top (45 above the bottom)
BOARD_X0, BOARD_Y0 = 26, 16   # top-left corner of the top-left atom
PITCH, TILE = 59, 45


def wall(ctx, x0, y0, w, h, oy=0):
    """Back wall with tiles; oy is this picture's top in lab coordinates."""
    ctx.rectangle(x0, y0, w, h)
    ctx.set_source(linear(0, -oy, 0, H - oy, [(0, hexrgb("#1b2448")), (0.6, hexrgb("#2c3c6e")), (1, hexrgb("#22305a"))]))
    ctx.fill()
    # tiles
    ctx.set_line_width(1.2)
    size = 40
    for row in range(-20, 20):
        y = row * size - oy % size
        if y > y0 + h or y + size < y0:
            continue
        off = (row % 2) * size / 2
        ctx.move_to(x0, y)
        ctx.line_to(x0 + w, y)
        ctx.set_source_rgba(0.05, 0.07, 0.16, 0.55)
        ctx.stroke()
        ctx.move_to(x0, y + 1.2)
        ctx.line_to(x0 + w, y + 1.2)
        ctx.set_source_rgba(1, 1, 1, 0.035)
        ctx.stroke()
        for col in range(int(w / size) + 2):
            x = x0 + col * size + off - size
            ctx.move_to(x, y)
            ctx.line_to(x, y + size)
            ctx.set_source_rgba(0.05, 0.07, 0.16, 0.45)
            ctx.stroke()


def bench(ctx, x0, w, top, h):
    """The lab bench the flask, jars and character stand behind."""
    ctx.rectangle(x0, top, w, h - top)
    ctx.set_source(linear(0, top, 0, h, [(0, hexrgb("#6a4026")), (0.12, palette.WOOD_DARK), (1, hexrgb("#2a150c"))]))
    ctx.fill()
    ctx.rectangle(x0, top - 10, w, 12)
    ctx.set_source(linear(0, top - 10, 0, top + 2, [(0, hexrgb("#c98a5a")), (0.5, palette.WOOD), (1, palette.WOOD_DARK)]))
    ctx.fill()
    ctx.rectangle(x0, top - 10, w, 2)
    ctx.set_source_rgba(1, 0.9, 0.75, 0.45)
    ctx.fill()
    # drawer fronts and handles
    for k in range(int(w // 150) + 2):
        dx = x0 + 12 + k * 150
        draw.rrect(ctx, dx, top + 10, 130, h - top - 4, 6)
        ctx.set_source_rgba(0, 0, 0, 0.18)
        ctx.fill()
        draw.rrect(ctx, dx + 50, top + 18, 30, 6, 3)
        ctx.set_source(linear(0, top + 18, 0, top + 24, [(0, hexrgb("#ffe49a")), (1, palette.BRASS_DARK)]))
        ctx.fill()


def _window(ctx, x, y, w, h, oy=0):
    y -= oy
    ctx.save()
    draw.rrect(ctx, x, y, w, h, w / 2)
    ctx.clip()
    ctx.set_source(linear(0, y, 0, y + h, [(0, hexrgb("#0b1430")), (1, hexrgb("#28406e"))]))
    ctx.paint()
    rng = random.Random(4)
    for _ in range(26):
        sx, sy = rng.uniform(x, x + w), rng.uniform(y, y + h * 0.7)
        ctx.arc(sx, sy, rng.uniform(0.6, 1.6), 0, TAU)
        ctx.set_source_rgba(1, 1, 0.9, rng.uniform(0.4, 0.9))
        ctx.fill()
    mx, my = x + w * 0.68, y + h * 0.3
    draw.soft_glow(ctx, mx, my, 46, hexrgb("#fff6c8", 0.35))
    ctx.arc(mx, my, 17, 0, TAU)
    ctx.set_source(radial(mx - 4, my - 4, 2, 18, [(0, hexrgb("#fffbe8")), (1, hexrgb("#f0d890"))]))
    ctx.fill()
    # distant rooftops
    ctx.move_to(x, y + h)
    for i in range(9):
        bx = x + i * w / 8
        ctx.line_to(bx, y + h * (0.72 + 0.08 * ((i * 37) % 5) / 4))
        ctx.line_to(bx + w / 8, y + h * (0.72 + 0.08 * ((i * 37) % 5) / 4))
    ctx.line_to(x + w, y + h)
    ctx.close_path()
    ctx.set_source_rgba(*hexrgb("#0a1026"))
    ctx.fill()
    ctx.restore()
    # frame and mullions
    draw.rrect(ctx, x, y, w, h, w / 2)
    ctx.set_source_rgba(*hexrgb("#5a6f95"))
    ctx.set_line_width(8)
    ctx.stroke()
    ctx.move_to(x + w / 2, y)
    ctx.line_to(x + w / 2, y + h)
    ctx.move_to(x, y + h * 0.55)
    ctx.line_to(x + w, y + h * 0.55)
    ctx.set_line_width(5)
    ctx.stroke()
    ctx.rectangle(x - 10, y + h - 2, w + 20, 10)
    ctx.set_source(linear(0, y + h - 2, 0, y + h + 8, [(0, hexrgb("#8fa3bf")), (1, hexrgb("#3a4a66"))]))
    ctx.fill()


def _shelf(ctx, x, y, w, seed):
    rng = random.Random(seed)
    # bottles on the shelf
    bx = x + 10
    while bx < x + w - 30:
        bw = rng.uniform(16, 30)
        bh = rng.uniform(28, 58)
        col = hexrgb(rng.choice(["#ff5fb4", "#3fcf4a", "#ffd21f", "#2f7bff", "#9a4dff", "#ff8a1f"]))
        kind = rng.randrange(3)
        if kind == 0:  # round flask
            ctx.arc(bx + bw / 2, y - bw / 2 - 2, bw / 2, 0, TAU)
            ctx.rectangle(bx + bw * 0.35, y - bh, bw * 0.3, bh - bw / 2)
        elif kind == 1:  # bottle
            draw.rrect(ctx, bx, y - bh * 0.7, bw, bh * 0.7, 4)
            ctx.rectangle(bx + bw * 0.3, y - bh, bw * 0.4, bh * 0.32)
        else:  # cone flask
            ctx.move_to(bx, y)
            ctx.line_to(bx + bw * 0.38, y - bh * 0.75)
            ctx.line_to(bx + bw * 0.38, y - bh)
            ctx.line_to(bx + bw * 0.62, y - bh)
            ctx.line_to(bx + bw * 0.62, y - bh * 0.75)
            ctx.line_to(bx + bw, y)
            ctx.close_path()
        ctx.set_source(linear(bx, 0, bx + bw, 0, [(0, with_alpha(lighten(col, 0.2), 0.75)), (1, with_alpha(darken(col, 0.45), 0.8))]))
        ctx.fill()
        ctx.rectangle(bx + bw * 0.2, y - bh * 0.6, 3, bh * 0.35)
        ctx.set_source_rgba(1, 1, 1, 0.35)
        ctx.fill()
        bx += bw + rng.uniform(6, 16)
    ctx.rectangle(x, y, w, 8)
    ctx.set_source(linear(0, y, 0, y + 8, [(0, hexrgb("#b07a4a")), (1, palette.WOOD_DARK)]))
    ctx.fill()
    ctx.rectangle(x, y + 8, w, 6)
    ctx.set_source_rgba(0, 0, 0, 0.3)
    ctx.fill()


def _pipes(ctx, oy=0):
    ctx.set_line_cap(1)
    for path, width in (([(520, -10), (520, 60), (560, 60), (560, 140)], 12), ([(790, -10), (790, 220), (700, 220)], 10)):
        for lw, col in ((width + 4, hexrgb("#1a2238")), (width, hexrgb("#7f93b5")), (width * 0.3, hexrgb("#d8e4f6", 0.7))):
            ctx.move_to(path[0][0], path[0][1] - oy)
            for p in path[1:]:
                ctx.line_to(p[0], p[1] - oy)
            ctx.set_source_rgba(*col)
            ctx.set_line_width(lw)
            ctx.set_line_join(1)
            ctx.stroke()
    # gauge
    gx, gy = 560, 150 - oy
    ctx.arc(gx, gy, 17, 0, TAU)
    ctx.set_source(linear(0, gy - 17, 0, gy + 17, [(0, hexrgb("#ffe49a")), (1, palette.BRASS_DARK)]))
    ctx.fill()
    ctx.arc(gx, gy, 12.5, 0, TAU)
    ctx.set_source_rgba(*palette.CREAM)
    ctx.fill()
    ctx.move_to(gx, gy)
    ctx.line_to(gx + 8, gy - 6)
    ctx.set_source_rgba(*hexrgb("#e02a36"))
    ctx.set_line_width(2)
    ctx.stroke()


def _chalkboard(ctx, x, y, w, h):
    draw.rrect(ctx, x - 6, y - 6, w + 12, h + 12, 6)
    ctx.set_source(linear(0, y, 0, y + h, [(0, hexrgb("#b07a4a")), (1, palette.WOOD_DARK)]))
    ctx.fill()
    ctx.rectangle(x, y, w, h)
    ctx.set_source(radial(x + w / 2, y + h / 2, 10, w * 0.7, [(0, hexrgb("#2f5a48")), (1, hexrgb("#1a3328"))]))
    ctx.fill()
    ctx.set_source_rgba(1, 1, 1, 0.6)
    ctx.set_line_width(1.6)
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_OBLIQUE, 0)
    ctx.set_font_size(13)
    for i, t in enumerate(("H\u2082O + C \u2192 ?", "E = mc\u00b2", "\u2234 more atoms!")):
        ctx.move_to(x + 10, y + 22 + i * 20)
        ctx.show_text(t)
    # a little sketched molecule
    pts = [(x + w - 40, y + 28), (x + w - 22, y + 42), (x + w - 40, y + 56), (x + w - 58, y + 42)]
    for i in range(4):
        ctx.move_to(*pts[i])
        ctx.line_to(*pts[(i + 1) % 4])
    ctx.stroke()
    for p in pts:
        ctx.arc(p[0], p[1], 4.5, 0, TAU)
        ctx.stroke()


def board_tray(ctx, oy=0):
    """The board's tray: a deep glass panel in a brass-bolted steel frame,
    with a recessed slot under every atom cell."""
    x0, y0 = BOARD_X0 - 16, BOARD_Y0 - 12 - oy
    w, h = 7 * PITCH + TILE + 32, 7 * PITCH + TILE + 26
    draw.rrect(ctx, x0 + 6, y0 + 10, w, h, 22)
    ctx.set_source_rgba(0, 0, 0, 0.45)
    ctx.fill()
    draw.rrect(ctx, x0, y0, w, h, 22)
    ctx.set_source(linear(0, y0, 0, y0 + h, [(0, hexrgb("#aab8d0")), (0.5, hexrgb("#5d6f8e")), (1, hexrgb("#2e3a52"))]))
    ctx.fill()
    draw.rrect(ctx, x0 + 8, y0 + 8, w - 16, h - 16, 16)
    ctx.set_source(radial(x0 + w / 2, y0 + h * 0.4, 20, w * 0.75, [(0, hexrgb("#1c3a78")), (1, hexrgb("#0a1230"))]))
    ctx.fill_preserve()
    ctx.set_source_rgba(*palette.INK)
    ctx.set_line_width(2)
    ctx.stroke()
    for r in range(8):
        for c in range(8):
            cx = BOARD_X0 + c * PITCH + TILE / 2
            cy = BOARD_Y0 + r * PITCH + TILE / 2 - oy
            draw.rrect(ctx, cx - 26, cy - 26, 52, 52, 14)
            ctx.set_source(linear(0, cy - 26, 0, cy + 26, [(0, hexrgb("#050a1c", 0.85)), (1, hexrgb("#2a4a8f", 0.7))]))
            ctx.fill()
            draw.rrect(ctx, cx - 24, cy - 24, 48, 48, 12)
            ctx.set_source(radial(cx, cy - 4, 4, 34, [(0, hexrgb("#1f3f86", 0.95)), (1, hexrgb("#0d1a3e", 0.95))]))
            ctx.fill()
    # glass sheen over the tray
    ctx.save()
    draw.rrect(ctx, x0 + 8, y0 + 8, w - 16, h - 16, 16)
    ctx.clip()
    ctx.move_to(x0, y0)
    ctx.line_to(x0 + w * 0.55, y0)
    ctx.line_to(x0 + w * 0.2, y0 + h)
    ctx.line_to(x0, y0 + h)
    ctx.close_path()
    ctx.set_source(linear(x0, y0, x0 + w * 0.5, y0 + h * 0.5, [(0, (1, 1, 1, 0.08)), (1, (1, 1, 1, 0.0))]))
    ctx.fill()
    ctx.restore()
    for bx, by in ((x0 + 12, y0 + 12), (x0 + w - 12, y0 + 12), (x0 + 12, y0 + h - 12), (x0 + w - 12, y0 + h - 12)):
        ctx.arc(bx, by, 5, 0, TAU)
        ctx.set_source(radial(bx - 1.5, by - 1.5, 0.5, 6, [(0, hexrgb("#fff3c0")), (1, palette.BRASS_DARK)]))
        ctx.fill()


def _lamp(ctx, oy=0):
    lx, ly = 655, 34 - oy
    ctx.move_to(lx, -oy - 5)
    ctx.line_to(lx, ly - 10)
    ctx.set_source_rgba(*hexrgb("#1a2238"))
    ctx.set_line_width(3)
    ctx.stroke()
    # cone of light
    ctx.move_to(lx - 22, ly + 8)
    ctx.line_to(lx + 22, ly + 8)
    ctx.line_to(lx + 150, H - oy)
    ctx.line_to(lx - 150, H - oy)
    ctx.close_path()
    ctx.set_source(linear(0, ly, 0, H - oy, [(0, hexrgb("#fff2c0", 0.22)), (1, hexrgb("#fff2c0", 0.0))]))
    ctx.fill()
    ctx.move_to(lx - 26, ly + 10)
    ctx.curve_to(lx - 24, ly - 12, lx + 24, ly - 12, lx + 26, ly + 10)
    ctx.close_path()
    ctx.set_source(linear(0, ly - 12, 0, ly + 10, [(0, hexrgb("#6a8ac0")), (1, hexrgb("#2a3a60"))]))
    ctx.fill()
    draw.soft_glow(ctx, lx, ly + 10, 30, hexrgb("#fff6c8", 0.8), 0.2)


def _vignette(ctx, w, h):
    ctx.set_source(radial(w * 0.5, h * 0.45, min(w, h) * 0.35, max(w, h) * 0.75, [(0, (0, 0, 0, 0)), (1, (0, 0, 0, 0.45))]))
    ctx.paint()


def paint_lab(ctx):
    wall(ctx, 0, 0, W, H)
    _window(ctx, 610, 40, 140, 180)
    _chalkboard(ctx, 520, 232, 150, 84)
    _shelf(ctx, 690, 300, 110, 2)
    _shelf(ctx, 500, 140, 150, 1)
    _pipes(ctx)
    _lamp(ctx)
    bench(ctx, 470, W - 470, BENCH_TOP, H)
    board_tray(ctx)
    _vignette(ctx, W, H)


def lab_surface():
    s, ctx = draw.surface(W, H)
    paint_lab(ctx)
    return s


def halves(lab):
    out = []
    for x in (0, W // 2):
        s, ctx = draw.surface(W // 2, H)
        ctx.set_source_surface(lab, -x, 0)
        ctx.paint()
        out.append(s)
    return out


def filler():
    """1100 × 720: the lab's wall and bench beyond the right and bottom
    edges, for screens wider or taller than the lab; on screens up to
    19.5:9 it also fills the strip above the board where the drop tubes
    hang (the renderer cuts it to the screen, so its size costs little)."""
    w, h = 1100, 720
    s, ctx = draw.surface(w, h)
    oy = H - h  # its top, in lab coordinates, when bottoms line up
    ctx.translate(0, 0)
    ctx.save()
    ctx.translate(0, 0)
    wall(ctx, 0, 0, w, h, oy)
    ctx.restore()
    _shelf(ctx, w - 240, 160, 200, 7)
    _shelf(ctx, w - 540, 330, 170, 8)
    bench(ctx, 0, w, h - (H - BENCH_TOP), h)
    _vignette(ctx, w, h)
    return s


def burnt(lab):
    """The lab after the blast: soot, scorch marks, cracks, smoke stains."""
    s, ctx = draw.surface(W, H)
    ctx.set_source_surface(lab, 0, 0)
    ctx.paint()
    ctx.set_source_rgba(0.12, 0.06, 0.03, 0.35)
    ctx.paint()
    rng = random.Random(99)
    for _ in range(40):
        x, y, r = rng.uniform(0, W), rng.uniform(0, H), rng.uniform(30, 120)
        ctx.set_source(radial(x, y, 0, r, [(0, (0.04, 0.03, 0.03, 0.55)), (1, (0.04, 0.03, 0.03, 0))]))
        ctx.arc(x, y, r, 0, TAU)
        ctx.fill()
    # scorch rings around the blast centres
    for cx, cy in ((307, 292), (523, 283)):
        ctx.set_source(radial(cx, cy, 10, 230, [(0, (0.0, 0.0, 0.0, 0.55)), (0.5, (0.1, 0.04, 0.0, 0.35)), (1, (0, 0, 0, 0))]))
        ctx.arc(cx, cy, 230, 0, TAU)
        ctx.fill()
        ctx.set_source(radial(cx, cy, 0, 60, [(0, hexrgb("#ff7a1a", 0.35)), (1, hexrgb("#ff3a00", 0))]))
        ctx.arc(cx, cy, 60, 0, TAU)
        ctx.fill()
    # cracks
    ctx.set_line_cap(1)
    for _ in range(10):
        x, y = rng.uniform(60, W - 60), rng.uniform(40, H - 60)
        ctx.move_to(x, y)
        a = rng.uniform(0, TAU)
        for k in range(6):
            a += rng.uniform(-0.7, 0.7)
            x += 16 * math.cos(a)
            y += 16 * math.sin(a)
            ctx.line_to(x, y)
        ctx.set_source_rgba(0.02, 0.02, 0.03, 0.8)
        ctx.set_line_width(2.2)
        ctx.stroke()
    # embers
    for _ in range(40):
        x, y = rng.uniform(0, W), rng.uniform(H * 0.5, H)
        draw.soft_glow(ctx, x, y, rng.uniform(2, 5), hexrgb("#ff9a2a", 0.8))
    return s


def bg_blue():
    w, h = 512, 384
    s, ctx = draw.surface(w, h)
    ctx.set_source(radial(w / 2, h * 0.42, 10, w * 0.75, [(0, hexrgb("#3f8cff")), (0.55, hexrgb("#1f4fb8")), (1, hexrgb("#0c1f5c"))]))
    ctx.paint()
    rng = random.Random(17)
    for _ in range(24):
        x, y, r = rng.uniform(0, w), rng.uniform(0, h), rng.uniform(6, 26)
        ctx.arc(x, y, r, 0, TAU)
        ctx.set_source(radial(x - r * 0.3, y - r * 0.3, 0, r, [(0, (1, 1, 1, 0.16)), (1, (1, 1, 1, 0.03))]))
        ctx.fill()
    return s
