"""The view service's pictures in the in-world framework's library: the
gradient behind every view on a device (`BG_Gradient`), one tile of the paw
pattern laid over it (`LoadingScreenPaws`) and the brand logo of the loading
cover (`MagicP`). Same look as the game: the deep blues of the start
screen's backdrop, soft light paws.

Each entry of VIEW_SYMBOLS is a symbol name and the function that defines it
in a library (the form of the framework library's own symbol list)."""
import math

from . import draw, palette
from .draw import hexrgb, radial, linear

TAU = 2 * math.pi

# The tile: two paws, the second half a tile across and down, so that the
# pattern reads as staggered rows when tiled.
PAW_TILE_W, PAW_TILE_H = 180, 150


def _surface(w, h, paint):
    s, ctx = draw.surface(w, h)
    paint(ctx, w, h)
    return s


def _gradient(size=512):
    def paint(ctx, w, h):
        ctx.set_source(radial(w * 0.42, h * 0.32, 8, w * 0.78,
                              [(0, hexrgb("#3f8cff")), (0.5, hexrgb("#1f4fb8")), (1, hexrgb("#0c1f5c"))]))
        ctx.paint()
        # a gentle light from the top
        ctx.set_source(linear(0, 0, 0, h, [(0, (1, 1, 1, 0.10)), (0.45, (1, 1, 1, 0.0)), (1, (0, 0, 0.1, 0.18))]))
        ctx.paint()
    return _surface(size, size, paint)


def _paw(ctx, cx, cy, scale, angle):
    """One paw print: a rounded main pad and four toes above it."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(angle)
    ctx.scale(scale, scale)
    # main pad: a rounded heart-like blob
    ctx.save()
    ctx.scale(1.0, 0.82)
    ctx.arc(0, 10, 17, 0, TAU)
    ctx.restore()
    ctx.fill()
    for x, y, rx, ry in ((-19, -12, 6.5, 8.5), (-7, -23, 7, 9.5), (7, -23, 7, 9.5), (19, -12, 6.5, 8.5)):
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(x * 0.02)
        ctx.scale(rx, ry)
        ctx.arc(0, 0, 1, 0, TAU)
        ctx.restore()
        ctx.fill()
    ctx.restore()


def _paws():
    def paint(ctx, w, h):
        for (cx, cy, s, a) in ((w * 0.27, h * 0.30, 1.0, -0.35), (w * 0.77, h * 0.80, 0.9, 0.3)):
            # a soft shadow, then the light print
            ctx.set_source_rgba(0, 0, 0.15, 0.12)
            _paw(ctx, cx + 2, cy + 3, s, a)
            ctx.set_source_rgba(0.75, 0.86, 1.0, 0.22)
            _paw(ctx, cx, cy, s, a)
    return _surface(PAW_TILE_W, PAW_TILE_H, paint)


def bg_gradient(lib, name):
    """The gradient, as a picture the background stretches to its square."""
    lib.picture_clip(name, _gradient())


def loading_screen_paws(lib, name):
    """One transparent tile of the paw pattern."""
    lib.picture_clip(name, _paws())


def magic_p(lib, name, size=512):
    """The brand's letter logo, large enough for a third of the screen, its
    rim and shadow inside the picture."""
    from . import inworld
    lib.picture_clip(name, inworld._letter_logo(size, inset=size * 0.025 + 8))


VIEW_SYMBOLS = [
    ("BG_Gradient", bg_gradient),
    ("LoadingScreenPaws", loading_screen_paws),
    ("MagicP", magic_p),
]
