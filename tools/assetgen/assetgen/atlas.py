"""Texture atlases: regions packed on one page, the page as PNG and the
regions as `TextureAtlas` XML of `SubTexture` elements."""
import math
from xml.sax.saxutils import quoteattr

from . import draw, png

PAD = 2


class Item:
    def __init__(self, name, w, h, paint):
        self.name, self.w, self.h, self.paint = name, int(math.ceil(w)), int(math.ceil(h)), paint
        self.x = self.y = 0


def _pack(items, width):
    """Shelf packing, tallest first; returns the page height."""
    x = y = PAD
    shelf = 0
    for it in items:
        if x + it.w + PAD > width:
            x, y = PAD, y + shelf + PAD
            shelf = 0
        it.x, it.y = x, y
        x += it.w + PAD
        shelf = max(shelf, it.h)
    return y + shelf + PAD


def build(items, width=None):
    """Packs and paints the items; gives (surface, items in name order)."""
    order = sorted(items, key=lambda it: (-it.h, -it.w, it.name))
    widest = max(it.w for it in items) + 2 * PAD
    area = sum((it.w + PAD) * (it.h + PAD) for it in items)
    if width is None:
        best = None
        for w in (128, 256, 512, 768, 1024, 1536, 2048):
            if w < widest:
                continue
            h = _pack(order, w)
            if best is None or w * h < best[0] * best[1] * 0.97:
                best = (w, h)
        width = best[0]
    width = max(width, widest)
    height = _pack(order, width)
    page, ctx = draw.surface(width, height)
    for it in order:
        sub, sctx = draw.surface(it.w, it.h)
        it.paint(sctx, it.w, it.h)
        ctx.set_source_surface(sub, it.x, it.y)
        ctx.paint()
    return page, sorted(items, key=lambda it: it.name)


def xml(image_name, items):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<TextureAtlas imagePath=%s>" % quoteattr(image_name)]
    for it in items:
        lines.append(
            '  <SubTexture name=%s x="%d" y="%d" width="%d" height="%d"/>' % (quoteattr(it.name), it.x, it.y, it.w, it.h)
        )
    lines.append("</TextureAtlas>")
    return "\n".join(lines) + "\n"


def write(out_dir, stem, image_file, items, width=None):
    page, placed = build(items, width)
    png.write_surface(f"{out_dir}/{image_file}", page)
    with open(f"{out_dir}/{stem}", "w", encoding="utf-8", newline="\n") as f:
        f.write(xml(image_file, placed))
    return page, placed
