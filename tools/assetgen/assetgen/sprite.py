"""Sprite descriptions: a small element tree written as the game's keyframe
XML, and a preview renderer of the same tree for the contact sheet."""
import math
from xml.sax.saxutils import escape, quoteattr

import cairo


def num(v, places=3):
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, int):
        return str(v)
    s = "%.*f" % (places, v)
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def mat(frame, tx=0.0, ty=0.0, rot=0.0, sx=1.0, sy=1.0, pivot=None, alpha=None, visible=None, texture=None):
    """A `matrix` keyframe: scale, then rotation (degrees, clockwise), then
    translation, about the pivot."""
    r = math.radians(rot)
    cs, sn = math.cos(r), math.sin(r)
    k = {"frame": frame, "a": cs * sx, "b": sn * sx, "c": -sn * sy, "d": cs * sy, "tx": tx, "ty": ty}
    if pivot is not None:
        k["pivotX"], k["pivotY"] = pivot
    if alpha is not None:
        k["alpha"] = alpha
    if visible is not None:
        k["visible"] = visible
    if texture is not None:
        k["texture"] = texture
    return ("matrix", k)


class El:
    def __init__(self, tag, **attrs):
        self.tag = tag
        self.attrs = {k: v for k, v in attrs.items() if v is not None}
        self.keys = []
        self.children = []
        self.texts = []  # (frame or None, text)

    def key(self, kf):
        self.keys.append(kf)
        return self

    def add(self, child):
        self.children.append(child)
        return child

    # ------------------------------------------------------------ output
    def xml(self, indent=0):
        pad = "  " * indent
        attrs = "".join(" %s=%s" % (k, quoteattr(num(v) if not isinstance(v, str) else v)) for k, v in self.attrs.items())
        inner = []
        for tag, k in self.keys:
            inner.append("%s  <%s%s/>" % (pad, tag, "".join(" %s=%s" % (a, quoteattr(num(v) if not isinstance(v, str) else v)) for a, v in k.items())))
        for frame, text in self.texts:
            fa = "" if frame is None else ' frame="%d"' % frame
            inner.append("%s  <text%s>%s</text>" % (pad, fa, escape(text)))
        for c in self.children:
            inner.append(c.xml(indent + 1))
        if not inner:
            return "%s<%s%s/>" % (pad, self.tag, attrs)
        return "%s<%s%s>\n%s\n%s</%s>" % (pad, self.tag, attrs, "\n".join(inner), pad, self.tag)

    # ------------------------------------------------------------ model
    def total(self):
        t = int(self.attrs.get("totalFrames", 0) or 0)
        if t > 0:
            return t
        m = [k for tag, k in self.keys if tag == "matrix"]
        if m:
            return len(m)
        return len([k for tag, k in self.keys if tag == "transform"])


def document(root):
    return '<?xml version="1.0" encoding="utf-8"?>\n' + root.xml() + "\n"


def sprites(children):
    root = El("sprites")
    root.children = list(children)
    return root


# ------------------------------------------------------------------ preview
class Preview:
    """Draws frame f of an element tree with textures from the atlases
    (name → cairo surface), applying keyframes as the game's player does."""

    def __init__(self, textures, texts_shown=True):
        self.textures = textures
        self.texts_shown = texts_shown

    def state(self, el, f):
        total = el.total()
        if total <= 0:
            f = 0
        else:
            f %= total
        st = {"m": (1, 0, 0, 1, 0, 0), "p": (0, 0), "alpha": 1.0, "visible": True, "texture": None}
        transforms = [k for tag, k in el.keys if tag == "transform"]
        mats = [k for tag, k in el.keys if tag == "matrix"]
        if transforms:
            for k in transforms[: f + 1]:
                sx = sy = None
                if "scale" in k:
                    sx = sy = k["scale"] / 100.0
                else:
                    sx, sy = k.get("scaleX", 100) / 100.0, k.get("scaleY", 100) / 100.0
                r = math.radians(k.get("rotation", 0))
                st["m"] = (math.cos(r) * sx, math.sin(r) * sx, -math.sin(r) * sy, math.cos(r) * sy, k.get("x", st["m"][4]), k.get("y", st["m"][5]))
                st["p"] = (k.get("pivotX", st["p"][0]), k.get("pivotY", st["p"][1]))
                st["visible"] = k.get("visible", True) is not False
                st["alpha"] = k.get("alpha", st["alpha"])
        else:
            for k in mats:
                if k["frame"] > f:
                    break
                if all(a in k for a in ("a", "b", "c", "d", "tx", "ty")):
                    st["m"] = (k["a"], k["b"], k["c"], k["d"], k["tx"], k["ty"])
                st["p"] = (k.get("pivotX", st["p"][0]), k.get("pivotY", st["p"][1]))
                st["visible"] = k.get("visible", True) is not False
                st["alpha"] = k.get("alpha", st["alpha"])
                if "texture" in k:
                    st["texture"] = k["texture"]
        return st

    def draw(self, ctx, el, f, scale_mod=1.0, symbols=None):
        st = self.state(el, f)
        if not st["visible"] or st["alpha"] <= 0:
            return
        sm = float(el.attrs.get("scaleModifier", scale_mod))
        ctx.save()
        a, b, c, d, tx, ty = st["m"]
        ctx.transform(cairo.Matrix(a, b, c, d, tx, ty))
        ctx.translate(-st["p"][0], -st["p"][1])
        alpha = st["alpha"]
        if el.tag == "image" or el.tag == "movieClip":
            name = el.attrs.get("texture") if el.tag == "image" else st["texture"]
            if el.tag == "movieClip" and name is None:
                name = next((k["texture"] for _, k in el.keys if "texture" in k), None)
            tex = self.textures.get(name)
            if tex is not None:
                ctx.scale(1 / sm, 1 / sm)
                ctx.set_source_surface(tex, 0, 0)
                ctx.paint_with_alpha(alpha)
        elif el.tag == "textField" and self.texts_shown:
            text = el.texts[0][1] if el.texts else ""
            w, h = float(el.attrs.get("width", 131)), float(el.attrs.get("height", 75))
            size = float(el.attrs.get("fontSize", 24))
            col = int(el.attrs.get("fontColor", 0))
            ctx.select_font_face("DejaVu Sans", 0, 1)
            ctx.set_font_size(size * 0.8)
            ext = ctx.text_extents(text)
            align = el.attrs.get("horizontalAlign", "center")
            x = 0 if align == "left" else (w - ext.x_advance if align == "right" else (w - ext.x_advance) / 2)
            ctx.move_to(x, h / 2 + size * 0.3)
            ctx.set_source_rgba(((col >> 16) & 255) / 255, ((col >> 8) & 255) / 255, (col & 255) / 255, alpha)
            ctx.show_text(text)
        elif el.tag == "sprite":
            syms = symbols
            for ch in el.children:
                if ch.tag == "symbols" and syms is None:
                    syms = {s.attrs.get("id"): s for s in ch.children}
                    continue
                if ch.tag not in ("sprite", "image", "movieClip", "textField"):
                    continue
                if ch.tag == "sprite" and ch.attrs.get("symbol") and syms and ch.attrs["symbol"] in syms:
                    ctx.push_group()
                    self.draw_children_and_symbol(ctx, ch, f, sm, syms)
                    ctx.pop_group_to_source()
                    ctx.paint_with_alpha(1)
                    continue
                if alpha < 1:
                    ctx.push_group()
                    self.draw(ctx, ch, f, sm, syms)
                    ctx.pop_group_to_source()
                    ctx.paint_with_alpha(alpha)
                else:
                    self.draw(ctx, ch, f, sm, syms)
        ctx.restore()

    def bounds(self, el, f, parent=None, scale_mod=1.0):
        """The frame's bounds (x0, y0, x1, y1) in the parent's space, as the
        game measures them: every picture's whole texture, visible or not
        transparent; None when nothing shows."""
        st = self.state(el, f)
        if not st["visible"]:
            return None
        a, b, c, d, tx, ty = st["m"]
        m = cairo.Matrix(1, 0, 0, 1, -st["p"][0], -st["p"][1]).multiply(cairo.Matrix(a, b, c, d, tx, ty))
        if parent is not None:
            m = m.multiply(parent)
        sm = float(el.attrs.get("scaleModifier", scale_mod))
        boxes = []
        if el.tag in ("image", "movieClip"):
            name = el.attrs.get("texture") if el.tag == "image" else st["texture"]
            if el.tag == "movieClip" and name is None:
                name = next((k["texture"] for _, k in el.keys if "texture" in k), None)
            tex = self.textures.get(name)
            if tex is not None:
                w, h = tex.get_width() / sm, tex.get_height() / sm
                pts = [m.transform_point(x, y) for x, y in ((0, 0), (w, 0), (0, h), (w, h))]
                boxes.append((min(p[0] for p in pts), min(p[1] for p in pts), max(p[0] for p in pts), max(p[1] for p in pts)))
        elif el.tag == "sprite":
            for ch in el.children:
                if ch.tag in ("sprite", "image", "movieClip"):
                    r = self.bounds(ch, f, m, sm)
                    if r is not None:
                        boxes.append(r)
        if not boxes:
            return None
        return (min(r[0] for r in boxes), min(r[1] for r in boxes), max(r[2] for r in boxes), max(r[3] for r in boxes))

    def draw_children_and_symbol(self, ctx, el, f, sm, syms):
        sym = syms[el.attrs["symbol"]]
        ext = El(el.tag, **el.attrs)
        ext.keys = el.keys
        ext.children = list(el.children) + [sym]
        self.draw(ctx, ext, f, sm, syms)
