"""The "molecules" atlas and the molecule of every level."""
import math
import random

from . import draw, palette
from .atlas import Item
from .draw import hexrgb, lighten, darken, with_alpha, radial, linear

TAU = 2 * math.pi
SCALE = 1.545           # molecule textures are drawn at their size / 1.545
ATOM_PX = 62
ATOM_PIVOT = ATOM_PX / SCALE / 2
CONNECTOR_PX = (65, 17)
CONNECTOR_PIVOT = (round(CONNECTOR_PX[0] / SCALE / 2, 2), round(CONNECTOR_PX[1] / SCALE / 2, 2))
CENTRE = (271.0, 160.0)  # where a molecule stands on the level board
BOND = 46.0
COLOURS = {"yellow": "yellow", "green": "green", "orange": "orange", "red": "red", "white": "white"}


def _atom(kind):
    from .atoms import paint_atom

    def paint(ctx, w, h):
        paint_atom(ctx, kind, size=w * 45 / 45.0, mark=False)
        # a soft rim light so molecules read on the dark board
        ctx.arc(w / 2, w * 22 / 45, w * 20.6 / 45 - 1, 0, TAU)
        ctx.set_source_rgba(1, 1, 1, 0.25)
        ctx.set_line_width(1.5)
        ctx.stroke()
    return Item(kind + "Molecule", ATOM_PX, ATOM_PX, paint)


def _connector(ctx, w, h):
    draw.rrect(ctx, 1, 2.5, w - 2, h - 5, (h - 5) / 2)
    ctx.set_source(linear(0, 2, 0, h - 2, [(0, hexrgb("#ffffff")), (0.45, hexrgb("#c9d4e6")), (1, hexrgb("#5d6f8e"))]))
    ctx.fill_preserve()
    ctx.set_source_rgba(*with_alpha(palette.INK, 0.6))
    ctx.set_line_width(1.2)
    ctx.stroke()


def items():
    return [_atom(k) for k in ("yellow", "green", "orange", "red", "white")] + [Item("moleculeConnector", *CONNECTOR_PX, _connector)]


# ------------------------------------------------------------- the shapes
def _chain(n, zig=True):
    pts = []
    for i in range(n):
        x = (i - (n - 1) / 2) * BOND * 0.87
        y = (BOND * 0.25 if i % 2 else -BOND * 0.25) if zig else 0
        pts.append((x, y))
    return pts, [(i, i + 1) for i in range(n - 1)]


def _ring(n, r=None, cx=0.0, cy=0.0, rot=-math.pi / 2):
    r = r or BOND / (2 * math.sin(math.pi / n))
    pts = [(cx + r * math.cos(rot + i * TAU / n), cy + r * math.sin(rot + i * TAU / n)) for i in range(n)]
    return pts, [(i, (i + 1) % n) for i in range(n)]


def _star(arms, length=BOND, rot=-math.pi / 2):
    pts = [(0.0, 0.0)] + [(length * math.cos(rot + i * TAU / arms), length * math.sin(rot + i * TAU / arms)) for i in range(arms)]
    return pts, [(0, i + 1) for i in range(arms)]


def _tails(pts, bonds, which, cx=0.0, cy=0.0):
    pts, bonds = list(pts), list(bonds)
    for i in which:
        x, y = pts[i]
        a = math.atan2(y - cy, x - cx)
        pts.append((x + BOND * math.cos(a), y + BOND * math.sin(a)))
        bonds.append((i, len(pts) - 1))
    return pts, bonds


def _shapes():
    s = [([(0.0, 0.0)], [])]
    s.append(_chain(2, False))
    s.append(([(0, -12), (-42, 18), (42, 18)], [(0, 1), (0, 2)]))
    s.append(_star(3))
    s.append(_star(4, rot=-math.pi / 4))
    s.append(_chain(4))
    s.append(_ring(5))
    s.append(_ring(6))
    s.append(_tails(*_ring(5), [0]))
    s.append(_chain(5))
    st = _star(4, rot=-math.pi / 4)
    s.append(_tails(*st, [1, 3]))
    s.append(_tails(*_ring(6), [0]))
    s.append(_tails(*_ring(6), [0, 3]))
    s.append(_tails(*_ring(4, rot=-math.pi / 4), [0, 1, 2]))
    s.append(_chain(6))
    s.append(_tails(*_ring(6), [0, 2, 4]))
    st = _star(3)
    s.append(_tails(*st, [1, 2, 3]))
    s.append(_tails(*_ring(6), [0, 1, 3, 4]))
    s.append(_tails(*_ring(5), [0, 1, 2, 3, 4]))
    a, ab = _ring(6, cx=-48)
    b, bb = _ring(6, cx=48, rot=-math.pi / 2)
    s.append((a + b, ab + [(i + 6, j + 6) for i, j in bb] + [(1, 11)]))
    s.append(_tails(*_ring(6), range(6)))
    return s


def _levels():
    out = []
    rng = random.Random(21)
    kinds = ["yellow", "green", "orange", "red", "white"]
    for n, (pts, bonds) in enumerate(_shapes(), start=1):
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        ox, oy = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2
        atoms = []
        for i, (x, y) in enumerate(pts):
            col = "yellow" if n == 1 else kinds[(i + n) % 5] if n % 3 else rng.choice(kinds)
            atoms.append((round(x - ox, 2), round(y - oy, 2), col))
        out.append((atoms, bonds))
    return out


LEVELS = _levels()
assert len(LEVELS) == 21
