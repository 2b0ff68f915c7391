"""Drawing helpers over pycairo shared by every picture."""
import math

import cairo


def hexrgb(h, a=1.0):
    h = h.lstrip("#")
    return (int(h[0:2], 16) / 255.0, int(h[2:4], 16) / 255.0, int(h[4:6], 16) / 255.0, a)


def mix(c1, c2, t):
    return tuple(c1[i] + (c2[i] - c1[i]) * t for i in range(4))


def lighten(c, t):
    return mix(c, (1, 1, 1, c[3]), t)


def darken(c, t):
    return mix(c, (0, 0, 0, c[3]), t)


def with_alpha(c, a):
    return (c[0], c[1], c[2], a)


def surface(w, h):
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, int(w), int(h))
    ctx = cairo.Context(s)
    ctx.set_antialias(cairo.ANTIALIAS_BEST)
    return s, ctx


def radial(cx, cy, r0, r1, stops, fx=None, fy=None):
    g = cairo.RadialGradient(cx if fx is None else fx, cy if fy is None else fy, r0, cx, cy, r1)
    for off, col in stops:
        g.add_color_stop_rgba(off, *col)
    return g


def linear(x0, y0, x1, y1, stops):
    g = cairo.LinearGradient(x0, y0, x1, y1)
    for off, col in stops:
        g.add_color_stop_rgba(off, *col)
    return g


def rrect(ctx, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def ellipse(ctx, cx, cy, rx, ry):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def star_path(ctx, cx, cy, r_out, r_in, points=5, rot=-math.pi / 2):
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = rot + i * math.pi / points
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        if i == 0:
            ctx.move_to(x, y)
        else:
            ctx.line_to(x, y)
    ctx.close_path()


def soft_glow(ctx, cx, cy, r, col, inner=0.0):
    ctx.set_source(radial(cx, cy, 0, r, [(0, col), (inner, col), (1, with_alpha(col, 0))]))
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.fill()


def fill_stroke(ctx, fill, stroke=None, width=1.0):
    ctx.set_source_rgba(*fill) if isinstance(fill, tuple) else ctx.set_source(fill)
    if stroke is None:
        ctx.fill()
        return
    ctx.fill_preserve()
    ctx.set_source_rgba(*stroke) if isinstance(stroke, tuple) else ctx.set_source(stroke)
    ctx.set_line_width(width)
    ctx.stroke()


def blob(ctx, cx, cy, r, rng, lumps=9, wobble=0.25):
    """A closed lumpy outline (clouds, smoke, soot), smooth through curves."""
    pts = []
    for i in range(lumps):
        a = 2 * math.pi * i / lumps + rng.uniform(-0.15, 0.15)
        rr = r * (1 + rng.uniform(-wobble, wobble))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    n = len(pts)
    ctx.new_sub_path()
    # Catmull-Rom through the points, as cubic curves
    ctx.move_to(*pts[0])
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        ctx.curve_to(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
    ctx.close_path()
