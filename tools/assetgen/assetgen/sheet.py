"""The contact sheet: the game as it looks, then every atlas, font,
picture and animation, so the art can be reviewed at a glance."""
import math
import random
import xml.etree.ElementTree as ET

import cairo

from . import draw, lab
from .draw import hexrgb
from .sprite import Preview

SHEET_W = 1640


def cut(page, it):
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, it.w, it.h)
    ctx = cairo.Context(s)
    ctx.set_source_surface(page, -it.x, -it.y)
    ctx.paint()
    return s


def bitmap_text(ctx, page_xml, text, x, y, size=None, colour=(1, 1, 1)):
    page, xml = page_xml
    root = ET.fromstring(xml)
    native = float(root.find("info").get("size"))
    k = (size or native) / native
    chars = {int(c.get("id")): c for c in root.find("chars")}
    mask = cairo.ImageSurface(cairo.FORMAT_ARGB32, 1, 1)
    pen = x
    for ch in text:
        c = chars.get(ord(ch))
        if c is None:
            continue
        gx, gy, w, h = (int(c.get(a)) for a in ("x", "y", "width", "height"))
        if w:
            ctx.save()
            ctx.translate(pen + int(c.get("xoffset")) * k, y + int(c.get("yoffset")) * k)
            ctx.scale(k, k)
            ctx.rectangle(0, 0, w, h)
            ctx.clip()
            # the glyph's own pixels, tinted by the colour as the game does
            pat = cairo.SurfacePattern(page)
            pat.set_matrix(cairo.Matrix(x0=gx, y0=gy))
            ctx.push_group()
            ctx.set_source(pat)
            ctx.paint()
            ctx.set_operator(cairo.OPERATOR_MULTIPLY)
            ctx.set_source_rgb(*colour)
            ctx.mask(pat)
            ctx.pop_group_to_source()
            ctx.paint()
            ctx.restore()
        pen += int(c.get("xadvance")) * k
    return pen - x


def _title(ctx, text, x, y, size=22):
    ctx.select_font_face("DejaVu Sans", 0, 1)
    ctx.set_font_size(size)
    ctx.set_source_rgb(1, 0.9, 0.55)
    ctx.move_to(x, y)
    ctx.show_text(text)


def _checker(ctx, x, y, w, h):
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    ctx.set_source_rgb(0.16, 0.18, 0.24)
    ctx.paint()
    ctx.set_source_rgb(0.2, 0.22, 0.29)
    for yy in range(int(y), int(y + h), 16):
        for xx in range(int(x) + ((yy - int(y)) // 16 % 2) * 16, int(x + w), 32):
            ctx.rectangle(xx, yy, 16, 16)
    ctx.fill()
    ctx.restore()


def scene(ctx, tex, descs, fonts, burnt_lab=None, explosion_frame=None, lab_surface=None, fill=0.62, speech=None, frame=0):
    """Lays the lab out as the game does on an 800 × 497 screen."""
    pv = Preview(tex)
    ctx.set_source_surface(burnt_lab if burnt_lab is not None else lab_surface, 0, 0)
    ctx.paint()
    rng = random.Random(3)
    names = ["ablue", "agreen", "aorange", "apink", "apurple", "ared", "awhite", "ayellow"]
    bx, by = lab.BOARD_X0, lab.BOARD_Y0
    if burnt_lab is None:
        for r in range(8):
            for c in range(8):
                n = rng.choice(names)
                x, y = bx + c * lab.PITCH, by + r * lab.PITCH
                if (r, c) == (3, 4):
                    ctx.set_source_surface(tex["highlight"], x - 2, y - 2)
                    ctx.paint()
                if (r, c) == (5, 2):
                    ctx.set_source_surface(tex["glowGray"], x + 0.5, y)
                    ctx.paint()
                    ctx.set_source_surface(tex["glowYellow"], x + 0.5, y)
                    ctx.paint()
                ctx.set_source_surface(tex[n], x, y)
                ctx.paint()
                if (r, c) == (3, 4):
                    ctx.set_source_surface(tex["over003"], x - 6, y - 6)
                    ctx.paint()
                if (r, c) == (5, 2):
                    ctx.set_source_surface(tex["outlineWhiteBright"], x + 2, y + 1)
                    ctx.paint()
                    for s, (sx, sy) in zip(("star1", "star2", "star3", "star4"), ((6, 6), (28, 10), (30, 30), (10, 30))):
                        ctx.set_source_surface(tex[s], x + sx, y + sy)
                        ctx.paint()
                if (r, c) == (6, 6):
                    ctx.set_source_surface(tex["explode004"], x - 13.5, y - 13.5)
                    ctx.paint()
                if (r, c) == (1, 1):
                    ctx.set_source_surface(tex["unstable"], x + 30, y - 2)
                    ctx.paint()
        for c in range(8):
            t = tex["dropTubeClosed"]
            ctx.set_source_surface(t, bx + 22.5 + c * lab.PITCH - t.get_width() / 2, by + 22.5 - 22 - t.get_height())
            ctx.paint()
        ctx.save()
        ctx.translate(bx + 22.5 + 2 * lab.PITCH + 0.35 * 45, by + 22.5 + 6 * lab.PITCH - 0.2 * 45)
        pv.draw(ctx, descs["hintHand.xml"], 3)
        ctx.restore()
    # the character, the jars and the flask, placed by the game's layout
    # rules from their bounds: the character centred between the board and
    # the screen's right edge (its first idle frame's bounds), reaching 30
    # below the screen; jar 2 on the right edge, 25 below; jar 1 55 to its
    # left and 20 lower; the flask at 482 on the bottom edge
    tum = descs["dadareDprites.xml"]
    idx = 0 if speech is None else speech
    box = pv.bounds(tum.children[0], 0)
    board_w = 7 * lab.PITCH + lab.TILE
    ctx.save()
    ctx.translate((800 + board_w + box[2] - box[0]) / 2 - box[2], 497 + 30 - box[3])
    pv.draw(ctx, tum.children[idx], frame)
    ctx.restore()
    jar2 = pv.bounds(descs["jarSprite2.xml"], 0)
    j2x, j2y = 800 - jar2[2], 497 + 25 - jar2[3]
    for jar, (jx, jy) in ((descs["jarSprite1.xml"], (j2x - 55, j2y + 20)), (descs["jarSprite2.xml"], (j2x, j2y))):
        ctx.save()
        ctx.translate(jx, jy)
        pv.draw(ctx, jar, 30)
        ctx.restore()
    # flask
    fx, fy = 482, 497 - tex["backGlass"].get_height()
    ctx.save()
    ctx.translate(fx, fy)
    ctx.set_source_surface(tex["backGlass"], 0, 0)
    ctx.paint()
    mask = tex["flaskMask"]
    height = 241.5 * fill
    top = 261 - height
    ctx.push_group()
    if fill >= 1:
        ctx.save()
        pv.draw(ctx, descs["flask-glowing-liquid.xml"], 9)
        ctx.restore()
    ctx.save()
    ctx.translate(5.5, top)
    ctx.scale(1, height / 16.0)
    ctx.set_source_surface(tex["liquid"], 0, 0)
    ctx.paint()
    ctx.restore()
    ctx.save()
    ctx.translate(5.5, top - 7)
    pv.draw(ctx, descs["flask-liquid-animation-3.xml"], 5)
    ctx.restore()
    liquid = ctx.pop_group()
    ctx.set_source(liquid)
    ctx.mask_surface(mask, 5.5, 19.5)
    ctx.set_source_surface(tex["frontGlass"], 0, 6)
    ctx.paint()
    ctx.restore()
    if burnt_lab is not None and explosion_frame is not None:
        for m in ((0.897552490234375, 0, 0, 1.2947845458984375, 189.6, 98.3), (-0.802703857421875, 0, 0, 1.157958984375, 627.2, 110.05)):
            ctx.save()
            ctx.transform(cairo.Matrix(*m))
            pv.draw(ctx, descs["explosionSprite.xml"], explosion_frame)
            ctx.restore()
    if burnt_lab is None and speech is None:
        w = bitmap_text(cairo.Context(cairo.ImageSurface(cairo.FORMAT_ARGB32, 1, 1)), fonts["pomarlyMed64RW"], "5 ATOM BONUS!", 0, 0, 72)
        bitmap_text(ctx, fonts["pomarlyMed64RW"], "5 ATOM BONUS!", 400 - w / 2, 190, 72)


def portrait(tex, descs, scale=0.95, room=8):
    """Tumlet waving, for the start menu: the picture holds the whole
    drawing with room round it, but for the bottom, where he stands on the
    screen's edge."""
    pv = Preview(tex)
    speech = descs["dadareDprites.xml"].children[1]
    rec = cairo.RecordingSurface(cairo.CONTENT_COLOR_ALPHA, None)
    pv.draw(cairo.Context(rec), speech, 16)
    x, y, w, h = rec.ink_extents()
    bottom = y + h
    width, height = int(math.ceil(w * scale)) + 2 * room, int(math.ceil((bottom - y) * scale)) + room
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    ctx = cairo.Context(s)
    ctx.translate(room, room)
    ctx.scale(scale, scale)
    ctx.translate(-x, -y)
    pv.draw(ctx, speech, 16)
    return s


def level_board_view(ctx, tex, descs, fonts, level):
    pv = Preview(tex, texts_shown=False)
    pv.draw(ctx, descs["levelBoardSprite.xml"], 0)
    bitmap_text(ctx, fonts["pomarlyFont44RY"], "Level %d Complete" % level, 60, -20, 44)
    bitmap_text(ctx, fonts["pomarlyFont44RY"], "Level Bonus:", 120, 322, 44)
    bitmap_text(ctx, fonts["pomarlyMed64RW"], "1500", 411, 318, 50, (1, 0.85, 0.25))
    ctx.save()
    ctx.scale(1, 1)
    m = descs["levelMoleculesCollection.xml"].children[level - 1]
    pv.draw(ctx, m, 0, 1.545)
    ctx.restore()
    # the NEXT LEVEL button as the game builds it (200 × 54 at 1.2)
    ctx.save()
    ctx.translate(180, 380)
    ctx.scale(240 / 200.0, 65 / 44.0)
    ctx.set_source_surface(tex.get("YellowBtnUpState", tex["levelBoard"]) if "YellowBtnUpState" in tex else tex["UIField184"], 0, 0)
    ctx.restore()


def _library_views(ctx, y, libs):
    from . import libraries
    base, game = libs
    _title(ctx, "Game-base library: end screens, log-in panel, skins; lab library: start menu, instructions", 20, y + 20)
    y += 34
    rows = [[(base, "GameEndScreenWeb", 800, 500, 0.5), (base, "GameEndScreenMobile", 800, 600, 0.5),
             (base, "standAlonePanelLandscape", 800, 500, 0.5)],
            [(game, "splash", 800, 600, 0.5), (game, "instructions", 800, 600, 0.5),
             (base, "standAlonePanePortrait", 600, 800, 0.375)]]
    for row in rows:
        x = 20
        for lib, name, w, h, k in row:
            ctx.save()
            ctx.translate(x, y)
            ctx.scale(k, k)
            ctx.rectangle(0, 0, w, h)
            ctx.clip()
            libraries.render(lib, ctx, name, 1)
            ctx.restore()
            x += w * k + 12
        y += 312
    x = 20
    skins = ["YellowBtnUpState", "YellowBtnDownState", "BlueBtnUpState", "BlueBtnDownState", "CloseButtonUpState",
             "CloseButtonOverState", "CloseButtonDownState", "CloseButtonDisabledState", "PreviousButtonUpState",
             "PreviousButtonOverState", "PreviousButtonDisabledState", "NextButtonUpState", "NextButtonOverState",
             "NextButtonDisabledState", "soundBtn", "zuzerodi", "buttonLeft", "buttonCenterFill", "buttonRight", "cursor", "BestScoreIcon", "PiggyBank"]
    for name in skins:
        lib = game if name == "cursor" else base
        ctx.save()
        ctx.translate(x + (75 if name in ("BestScoreIcon", "PiggyBank") else 0), y + (75 if name in ("BestScoreIcon", "PiggyBank") else 0))
        libraries.render(lib, ctx, name, 1)
        ctx.restore()
        x += {"YellowBtnUpState": 210, "YellowBtnDownState": 210, "BlueBtnUpState": 210, "BlueBtnDownState": 210,
              "BestScoreIcon": 160, "PiggyBank": 160}.get(name, 70)
        if x > SHEET_W - 220:
            x, y = 20, y + 160
    return y + 170


def contact_sheet(pages, font_pages, pictures, descs, tex, lab_surface, libs=None):
    blocks = []
    y = 20

    # compute height lazily: draw into a tall surface, then crop
    H = 6200
    surf, ctx = draw.surface(SHEET_W, H)
    ctx.set_source_rgb(0.1, 0.11, 0.16)
    ctx.paint()
    _title(ctx, "Tumlet's Lab — contact sheet", 20, 40, 30)
    y = 60
    # the game, clean and burnt, with a speech frame
    for i, kw in enumerate(({}, {"speech": 1, "frame": 20, "fill": 1.0})):
        ctx.save()
        ctx.translate(20 + i * 810, y)
        ctx.rectangle(0, 0, 800, 497)
        ctx.clip()
        ctx.set_source_rgb(0.08, 0.1, 0.2)
        ctx.paint()
        ctx.translate(0, 22 * 497 / 519.0)
        ctx.scale(497 / 519.0, 497 / 519.0)
        scene(ctx, tex, descs, font_pages, lab_surface=lab_surface, **kw)
        ctx.restore()
    y += 510
    for i, f in enumerate((2, 8)):
        ctx.save()
        ctx.translate(20 + i * 810, y)
        ctx.rectangle(0, 0, 800, 497)
        ctx.clip()
        scene(ctx, tex, descs, font_pages, burnt_lab=pictures["burntBoard"], explosion_frame=f, speech=16, frame=20)
        ctx.restore()
    y += 520
    # the character: every animation at a telling frame
    _title(ctx, "Tumlet: idle, 17 speeches, smudged idle", 20, y + 20)
    y += 34
    pv = Preview(tex)
    tum = descs["dadareDprites.xml"]
    for i, anim in enumerate(tum.children):
        col, row = i % 10, i // 10
        cx, cy = 20 + col * 160, y + row * 250
        _checker(ctx, cx, cy, 150, 240)
        ctx.save()
        ctx.translate(cx + 75, cy + 236)
        ctx.scale(0.62, 0.62)
        ctx.translate(-358, -366)
        f = 60 if i in (0, 18) else min(anim.total() - 1, 7 + 6)
        pv.draw(ctx, anim, f)
        ctx.restore()
        ctx.select_font_face("DejaVu Sans", 0, 0)
        ctx.set_font_size(11)
        ctx.set_source_rgb(1, 1, 1)
        ctx.move_to(cx + 4, cy + 14)
        ctx.show_text(anim.attrs["id"].replace("tumlet.", "") + " (%d)" % anim.total())
    y += 510
    # level boards
    _title(ctx, "Level board with molecules 1, 12 and 21; all molecules", 20, y + 20)
    y += 40
    for i, lv in enumerate((1, 12, 21)):
        ctx.save()
        ctx.translate(50 + i * 540, y + 50)
        ctx.scale(0.85, 0.85)
        level_board_view(ctx, tex, descs, font_pages, lv)
        ctx.restore()
    y += 480
    for i, m in enumerate(descs["levelMoleculesCollection.xml"].children):
        cx, cy = 20 + (i % 11) * 146, y + (i // 11) * 150
        _checker(ctx, cx, cy, 140, 140)
        ctx.save()
        ctx.translate(cx + 70, cy + 70)
        ctx.scale(0.45, 0.45)
        ctx.translate(-270, -170)
        pv.draw(ctx, m, 0, 1.545)
        ctx.restore()
    y += 310
    if libs:
        y = _library_views(ctx, y, libs)
    # explosion frames
    _title(ctx, "explosionSprite.xml, frames 0–64 (every 4th)", 20, y + 20)
    y += 30
    for i, f in enumerate(range(0, 65, 4)):
        cx, cy = 20 + (i % 9) * 178, y + (i // 9) * 178
        _checker(ctx, cx, cy, 172, 172)
        ctx.save()
        ctx.rectangle(cx, cy, 172, 172)
        ctx.clip()
        ctx.translate(cx + 86, cy + 86)
        ctx.scale(0.4, 0.4)
        ctx.translate(-130, -150)
        pv.draw(ctx, descs["explosionSprite.xml"], f)
        ctx.restore()
    y += 370
    # fonts
    _title(ctx, "Bitmap fonts (white glyphs, tinted here)", 20, y + 20)
    y += 40
    sample = "Level 12 Complete! Score: 98,765 - Go? 'OK'"
    for stem, tint in (("pomarlyMed64RW", (1, 0.85, 0.2)), ("pomarlyFont44RY", (1, 1, 1)), ("comicSansMS48", (0.5, 0.9, 1))):
        bitmap_text(ctx, font_pages[stem], sample, 20, y, None, tint)
        y += int(ET.fromstring(font_pages[stem][1]).find("common").get("lineHeight")) + 8
    y += 10
    # atlases
    for name, (page, placed) in pages.items():
        w, h = page.get_width(), page.get_height()
        k = min(1.0, (SHEET_W - 40) / w)
        _title(ctx, "%s (%d × %d, %d regions)" % (name, w, h, len(placed)), 20, y + 20)
        y += 30
        _checker(ctx, 20, y, w * k, h * k)
        ctx.save()
        ctx.translate(20, y)
        ctx.scale(k, k)
        ctx.set_source_surface(page, 0, 0)
        ctx.paint()
        ctx.restore()
        y += h * k + 16
    for stem, (page, _xml) in font_pages.items():
        w, h = page.get_width(), page.get_height()
        _title(ctx, "%s.png (%d × %d)" % (stem, w, h), 20, y + 20)
        y += 30
        _checker(ctx, 20, y, w, h)
        ctx.set_source_surface(page, 20, y)
        ctx.paint()
        y += h + 16
    # pictures
    _title(ctx, "backgroundExportImage3 (filler) and the shell's BG_Blue", 20, y + 20)
    y += 30
    ctx.save()
    ctx.translate(20, y)
    ctx.scale(0.6, 0.6)
    ctx.set_source_surface(pictures["backgroundExportImage3"], 0, 0)
    ctx.paint()
    ctx.restore()
    if "BG_Blue" in pictures:
        ctx.set_source_surface(pictures["BG_Blue"], 400, y)
        ctx.paint()
    y += 440
    out = cairo.ImageSurface(cairo.FORMAT_ARGB32, SHEET_W, int(y))
    c2 = cairo.Context(out)
    c2.set_source_surface(surf, 0, 0)
    c2.paint()
    return out
