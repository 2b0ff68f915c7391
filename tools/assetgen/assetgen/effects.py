"""The "explosion" atlas: fire and smoke puffs, the flash and sparks."""
import math
import random

from . import draw
from .atlas import Item
from .draw import hexrgb, with_alpha, radial

TAU = 2 * math.pi


def _puff(seed, inner, mid, outer, lumps=3, wob=0.2):
    def paint(ctx, w, h):
        rng = random.Random(seed)
        cx, cy, r = w / 2, h / 2, w / 2 - 4
        for k in range(lumps):
            rr = r * (1 - k * 0.22)
            ox, oy = rng.uniform(-4, 4) * k, rng.uniform(-4, 4) * k
            draw.blob(ctx, cx + ox, cy + oy, rr, rng, 10, wob)
            ctx.set_source(radial(cx + ox - rr * 0.25, cy + oy - rr * 0.25, rr * 0.05, rr * 1.15,
                                  [(0, inner), (0.55, mid), (1, outer)]))
            ctx.fill()
    return paint


def _flash(ctx, w, h):
    ctx.set_source(radial(w / 2, h / 2, 0, w / 2, [(0, (1, 1, 0.95, 1)), (0.25, hexrgb("#fff2a0", 0.9)),
                                                   (0.6, hexrgb("#ff9a2a", 0.35)), (1, hexrgb("#ff5a00", 0))]))
    ctx.paint()


def _spark(ctx, w, h):
    draw.soft_glow(ctx, w / 2, h / 2, w / 2, hexrgb("#ffd060", 0.9), 0.2)
    ctx.arc(w / 2, h / 2, 2.5, 0, TAU)
    ctx.set_source_rgba(1, 1, 0.9, 1)
    ctx.fill()


def items():
    return [
        Item("explosionCloud1", 110, 110, _puff(1, hexrgb("#fff6b0"), hexrgb("#ff9a1a"), hexrgb("#c23a00", 0.9))),
        Item("explosionCloud2", 80, 80, _puff(2, hexrgb("#ffffff"), hexrgb("#ffe45a"), hexrgb("#ff8a00", 0.95))),
        Item("explosionCloud3", 100, 100, _puff(3, hexrgb("#ffd24a"), hexrgb("#ff6a10"), hexrgb("#a01a00", 0.9))),
        Item("explosionCloud4", 120, 120, _puff(4, hexrgb("#8a8290"), hexrgb("#4a4450"), hexrgb("#241f2a", 0.9), 3, 0.25)),
        Item("explosionCloud5", 120, 120, _puff(5, hexrgb("#b8b0a8"), hexrgb("#6e665f"), hexrgb("#3a3430", 0.85), 3, 0.25)),
        Item("explosionFlash", 200, 200, _flash),
        Item("explosionSpark", 16, 16, _spark),
    ]
