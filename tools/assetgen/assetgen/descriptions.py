"""The twelve sprite descriptions of the lab game."""
import math
import random

from . import character, molecules
from .sprite import El, mat, sprites

TAU = 2 * math.pi
SPEECH_FRAME = 7  # the character's line starts on this frame


def _q(v, step=0.1):
    return round(v / step) * step


class Track:
    """Per-frame states of one element; writes a keyframe where the state
    changes (the player holds a keyframe until the next)."""

    def __init__(self, el):
        self.el, self.last, self.pivot = el, None, None

    def put(self, frame, **st):
        # quarter pixels and half degrees are finer than the eye follows
        for k in ("tx", "ty"):
            if k in st:
                st[k] = _q(st[k], 0.25)
        if "rot" in st:
            st["rot"] = _q(st["rot"], 0.5)
        key = tuple(sorted((k, v) for k, v in st.items()))
        if key == self.last:
            return
        self.last = key
        # the player remembers a pivot until a keyframe gives another
        if st.get("pivot") == self.pivot:
            st.pop("pivot", None)
        else:
            self.pivot = st["pivot"]
        self.el.key(mat(frame, **st))


# ------------------------------------------------------------------ Tumlet
MOODS = {
    # rest mouth, brow lift (px), brow tilt (deg), arm raise (deg), head bob (px), look (px)
    "joy": ("mouthGrin", -7, -12, 120, 5, 0),
    "happy": ("mouthSmile", -3, -6, 55, 3, 3),
    "surprise": ("mouthO", -10, -4, 75, 2, 0),
    "worry": ("mouthFrown", -2, 16, 150, 2, -4),
    "dazed": ("mouthFlat", 2, 8, 20, 3, 0),
}


def _mouth_for(v, mood, f):
    if v < 0.12:
        return None
    if mood == "surprise" and v > 0.5:
        return "mouthO" if f % 4 < 2 else "mouthWide"
    if v < 0.35:
        return "mouthOpen"
    return "mouthWide" if v > 0.62 else ("mouthGrin" if mood in ("joy", "happy") else "mouthOpen")


# The character is drawn at this scale, so that he fits between the flask
# and the screen's right edge on 16:10 and 16:9 screens.
TUMLET_SCALE = 0.84
# The left end of his bounds, in his own units: the layout centres his bounds
# between the board and the screen's right edge, and the flask stands at the
# left of that room, so his bounds reach this far left of him (behind the
# flask) and his face keeps clear of the flask.
TUMLET_ROOM_X = -230


def _at(texture, x, y):
    """Where a picture goes for its drawing's top-left corner to be at (x, y)."""
    left, top, _, _ = character.room(texture)
    return x - left, y - top


def _pivot(texture, px, py):
    """A pivot given in the drawing's coordinates, in the picture's."""
    left, top, _, _ = character.room(texture)
    return px + left, py + top


def _tumlet(anim_id, total, smudged, mood=None, env=None, idle=True):
    root = El("sprite", id=anim_id, totalFrames=total)
    root.key(mat(0, 358, 366, sx=TUMLET_SCALE, sy=TUMLET_SCALE))
    body = root.add(El("sprite", id="body", totalFrames=1))
    body.key(mat(0))
    body.add(El("image", texture="tumletRoom")).key(mat(0, TUMLET_ROOM_X, -40))
    arm_l = body.add(El("image", texture="tumletArm", totalFrames=total))
    arm_r = body.add(El("image", texture="tumletArm", totalFrames=total))
    for texture, x, y in (("tumletTuxedo", -76, -176), ("tumletCollarL", -29, -182), ("tumletCollarR", -1, -182),
                          ("tumletBadge", 26, -120)):
        body.add(El("image", texture=texture)).key(mat(0, *_at(texture, x, y)))
    if smudged:
        body.add(El("image", texture="tumletSootBody")).key(mat(0, *_at("tumletSootBody", -75, -172), alpha=0.9))
    head = root.add(El("sprite", id="head", totalFrames=total))
    ear_l = head.add(El("image", texture="tumletEarL", totalFrames=total))
    ear_r = head.add(El("image", texture="tumletEarR", totalFrames=total))
    skin = "tumletHeadSooty" if smudged else "tumletHead"
    head.add(El("image", texture=skin)).key(mat(0, *_at(skin, -72, -126)))
    eyes = head.add(El("movieClip", totalFrames=total))
    pupils = head.add(El("image", texture="tumletPupils", totalFrames=total))
    mouth = head.add(El("movieClip", totalFrames=total))
    brow_l = head.add(El("image", texture="tumletBrowL", totalFrames=total))
    brow_r = head.add(El("image", texture="tumletBrowR", totalFrames=total))
    wig = "tumletWigFrazzled" if smudged else "tumletWig"
    head.add(El("image", texture=wig)).key(mat(0, *_at(wig, -98, -178)))
    goggles = "tumletGogglesSooty" if smudged else "tumletGoggles"
    head.add(El("image", texture=goggles)).key(mat(0, *_at(goggles, -62, -152)))

    tr = {n: Track(e) for n, e in (("al", arm_l), ("ar", arm_r), ("head", head), ("el", ear_l), ("er", ear_r),
                                   ("pupils", pupils), ("bl", brow_l), ("br", brow_r))}
    eye_tex, mouth_tex = None, None
    rest_mouth, lift, tilt, raise_, bob, look = MOODS[mood or ("dazed" if smudged else "happy")]
    if idle:
        rest_mouth, lift, tilt, raise_, bob, look = ("mouthFlat" if smudged else "mouthSmile"), 0, 0, 0, 2, 0
    talk_end = SPEECH_FRAME + (len(env) if env else 0)
    for f in range(total):
        fr = f
        f = f - f % 2  # body motion moves on twos, as hand-keyed animation does
        ph = f / total * TAU
        # how far into the reaction: ramps in over 5 frames, out over the last 6
        k = 1.0 if idle else min(1.0, f / 5.0, max(0.0, (total - f) / 6.0))
        talking = env is not None and SPEECH_FRAME <= fr < talk_end
        v = env[fr - SPEECH_FRAME] if talking else 0.0
        # head: bob and tilt
        if idle:
            hy, hr = bob * math.sin(ph), 2.0 * math.sin(ph + 1.0) * (3 if smudged else 1)
        else:
            v2 = env[f - SPEECH_FRAME] if env is not None and SPEECH_FRAME <= f < talk_end else 0.0
            hy = -bob * k * abs(math.sin(f * 0.45)) - 3 * v2
            hr = (4 * math.sin(f * 0.3) if mood in ("joy", "dazed") else 2 * math.sin(f * 0.2)) * k
        tr["head"].put(fr, tx=0.0, ty=-170.0 + hy, rot=hr, pivot=(0, 0))
        tr["el"].put(fr, tx=-78.0, ty=-96.0, rot=(-6 * math.sin(f * 0.9) * k if not idle else 0.0),
                     pivot=_pivot("tumletEarL", 30, 25))
        tr["er"].put(fr, tx=78.0, ty=-96.0, rot=(6 * math.sin(f * 0.9) * k if not idle else 0.0),
                     pivot=_pivot("tumletEarR", 8, 25), sx=1.0)
        # arms: the left one gestures, the right one follows a beat later
        if idle:
            al, ar = 10 + 2 * math.sin(ph), -10 - 2 * math.sin(ph + 0.5)
        else:
            wave = math.sin(f * 0.5)
            al = 10 + raise_ * k + (12 * wave if mood in ("joy", "happy") else 4 * wave) * k
            ar = -10 - (raise_ * 0.5 if mood in ("joy", "surprise") else 10) * k - 6 * math.sin(f * 0.5 - 1) * k
        tr["al"].put(fr, tx=-62.0, ty=-160.0, rot=al, pivot=_pivot("tumletArm", 22, 12))
        tr["ar"].put(fr, tx=62.0, ty=-160.0, rot=ar, pivot=_pivot("tumletArm", 22, 12), sx=-1.0)
        # brows
        by = -104 + lift * k - (4 * (env[f - SPEECH_FRAME] if env is not None and SPEECH_FRAME <= f < talk_end else 0.0))
        tr["bl"].put(fr, tx=-30.0, ty=by, rot=-tilt * k, pivot=_pivot("tumletBrowL", 16, 7))
        tr["br"].put(fr, tx=30.0, ty=by, rot=tilt * k, pivot=_pivot("tumletBrowR", 16, 7))
        # eyes: blink on frames 59..62 of the idle, twice in long speeches
        f = fr
        blink = None
        bf = f - 59 if idle else (f - 3) % 40
        if total > 62 or not idle:
            if bf == 0 or bf == 3:
                blink = "tumletEyesHalf"
            elif bf in (1, 2):
                blink = "tumletEyesShut"
        if smudged and blink is None:
            blink = "tumletEyesHalf" if (idle or mood == "dazed") and f % 30 < 20 else None
        tex = blink or "tumletEyesOpen"
        if tex != eye_tex:
            eye_tex = tex
            eyes.key(mat(f, *_at(tex, -48, -88), pivot=(0, 0), texture=tex))
        px = look * k
        if idle and not smudged:
            px = -5.0 if 18 <= f < 34 else (5.0 if 40 <= f < 52 else 0.0)
        hidden = tex != "tumletEyesOpen" and not (smudged and tex == "tumletEyesHalf")
        pupil_x, pupil_y = _at("tumletPupils", -31.0 + px, -75.0 + (2.0 if smudged else 0.0))
        tr["pupils"].put(f, tx=pupil_x, ty=pupil_y, visible=not hidden)
        mt = (_mouth_for(v, mood, f) if talking else None) or rest_mouth
        if mt != mouth_tex:
            mouth_tex = mt
            mouth.key(mat(f, *_at(mt, -28, -46), texture=mt))
    return root


def tumlet(envelopes):
    from .sounds import LINES
    anims = [_tumlet("tumlet.idle_nosmudge", 71, False)]
    order = ["02Tumlet", "03Tumlet", "04Tumlet", "05Tumlet", "06Tumlet", "07Tumlet", "08Tumlet", "09Tumlet",
             "10Tumlet", "11Tumlet", "12Tumlet", "13Tumlet", "14Tumlet", "15Tumlet", "01Tumlet_sm", "03Tumlet_sm",
             "16Tumlet_sm"]
    for name in order:
        env = envelopes[name]
        total = max(SPEECH_FRAME + len(env) + 8, 24)
        if name == "06Tumlet":
            total = min(total, 74)
        anims.append(_tumlet("tumlet." + name, total, name.endswith("_sm"), LINES[name][1], env, idle=False))
    anims.append(_tumlet("tumlet.idle_smudge", 71, True))
    return sprites(anims)


# --------------------------------------------------------------- explosion
def explosion():
    root = El("sprite", id="explosion", totalFrames=65)
    rng = random.Random(65)
    cx, cy = 130.0, 150.0

    def centred(name, size):
        return size / 2.0, size / 2.0

    # flash under everything
    fl = root.add(El("image", texture="explosionFlash", totalFrames=65))
    for f in range(65):
        if f < 7:
            s = 1.2 + f * 0.5
            fl.key(mat(f, cx, cy, sx=s, sy=s, pivot=(100, 100), alpha=max(0.0, 1 - f / 7.0)))
        elif f == 7:
            fl.key(mat(f, cx, cy, pivot=(100, 100), visible=False))
    # smoke that lingers, rising
    for i in range(7):
        el = root.add(El("image", texture="explosionCloud4" if i % 2 else "explosionCloud5", totalFrames=65))
        a = rng.uniform(0, TAU)
        start = 4 + i
        x0, y0 = cx + 40 * math.cos(a), cy + 30 * math.sin(a)
        for f in range(65):
            if f < start:
                if f == 0:
                    el.key(mat(0, x0, y0, pivot=(60, 60), visible=False))
                continue
            t = (f - start) / (64.0 - start)
            s = 0.6 + 1.3 * t
            el.key(mat(f, x0 + 30 * t * math.cos(a), y0 - 90 * t + 20 * math.sin(a) * t, rot=40 * t * (1 if i % 2 else -1),
                       sx=s, sy=s, pivot=(60, 60), alpha=max(0.0, 0.85 * (1 - t ** 1.5))))
    # central puff grows on frames 0..2
    c2 = root.add(El("image", texture="explosionCloud2", totalFrames=65))
    for f, s in ((0, 1.03), (1, 2.0), (2, 2.99)):
        c2.key(mat(f, cx, cy, sx=s, sy=s, pivot=(40, 40)))
    c2.key(mat(3, cx, cy, sx=2.99, sy=2.99, pivot=(40, 40), visible=False))
    # big fire puffs fly out from frame 3 and are gone from frame 9
    for i in range(6):
        el = root.add(El("image", texture="explosionCloud3", totalFrames=65))
        a = i * TAU / 6 + 0.3
        el.key(mat(0, cx, cy, pivot=(50, 50), visible=False))
        for f in range(3, 9):
            t = (f - 3) / 5.0
            s = 1.28 * (1 - t) + 0.13 * t
            d = 20 + 150 * t
            el.key(mat(f, cx + d * math.cos(a), cy + d * 0.8 * math.sin(a), rot=t * 90, sx=s, sy=s, pivot=(50, 50)))
        el.key(mat(9, cx, cy, pivot=(50, 50), visible=False))
    # later fireballs and sparks
    for i in range(5):
        el = root.add(El("image", texture="explosionCloud1", totalFrames=65))
        a = rng.uniform(0, TAU)
        start = 6 + 3 * i
        el.key(mat(0, cx, cy, pivot=(55, 55), visible=False))
        for f in range(start, start + 10):
            t = (f - start) / 9.0
            s = 0.9 * (1 - t) + 0.2
            el.key(mat(f, cx + 70 * math.cos(a) * (0.3 + t), cy + 50 * math.sin(a) * (0.3 + t) - 30 * t, sx=s, sy=s,
                       pivot=(55, 55), alpha=1 - t * 0.8))
        el.key(mat(start + 10, cx, cy, pivot=(55, 55), visible=False))
    for i in range(14):
        el = root.add(El("image", texture="explosionSpark", totalFrames=65))
        a = rng.uniform(0, TAU)
        sp = rng.uniform(8, 16)
        el.key(mat(0, cx, cy, pivot=(8, 8), visible=False))
        for f in range(3, 26):
            t = f - 3
            x = cx + sp * t * math.cos(a)
            y = cy + sp * t * math.sin(a) * 0.8 + 0.6 * t * t
            el.key(mat(f, x, y, pivot=(8, 8), alpha=max(0.0, 1 - t / 23.0)))
        el.key(mat(26, cx, cy, pivot=(8, 8), visible=False))
    return root


# -------------------------------------------------------------------- flask
def glowing_liquid():
    from .flask import MASK_W, MASK_H
    root = El("sprite", id="glowingLiquid", totalFrames=20)
    root.key(mat(0, 5.5, 20.2))
    root.add(El("image", texture="glowingLiquidFrame10")).key(mat(0, 0, -0.7))
    top = root.add(El("image", texture="glowingLiquidFrame1", totalFrames=20))
    halo = root.add(El("image", texture="haloFrame11", totalFrames=20))
    hw, hh = 150, 300  # the halo's picture
    for f in range(20):
        u = f / 9.0 if f <= 9 else (19 - f) / 10.0  # 0 → 1 → 0
        top.key(mat(f, 0, -0.7, alpha=round(1 - u, 3)))
        sx, sy = 0.66 + 0.22 * u, 0.55 + 0.10 * u
        px, py = 15.8, 82.9
        # keep the halo's centre on the liquid's centre
        tx = MASK_W / 2 - sx * (hw / 2 - px)
        ty = MASK_H / 2 - sy * (hh / 2 - py)
        halo.key(mat(f, tx, ty, sx=sx, sy=sy, pivot=(px, py), alpha=round(0.3 + 0.7 * u, 3)))
    return root


def _surface_clip(frames, dys):
    clip = El("movieClip", totalFrames=len(frames))
    for f, (tex, dy) in enumerate(zip(frames, dys)):
        clip.key(mat(f, 2, dy, texture=tex))
    return clip


def liquid1():
    root = El("sprite", id="liquid-animation-1", totalFrames=7)
    root.add(_surface_clip(["level1000", "level1001", "level1002", "level1003", "level1002", "level1001", "level1000"],
                           [0, -0.5, -1, -1.5, -1, -0.5, 0]))
    return root


def liquid2():
    root = El("sprite", id="liquid-animation-2", totalFrames=7)
    root.add(_surface_clip(["level2000", "level2001", "level2000", "level2003", "level2004", "level2005", "level2000"],
                           [0, -1, -1.5, -1, -0.5, 0, 0]))
    return root


def liquid3():
    root = El("sprite")
    for f in range(27):
        root.key(("matrix", {"frame": f}))
    root.add(_surface_clip(["level2000", "level2001", "level2003", "level2004", "level2005", "level2003", "level2001"],
                           [0, -1, -1.5, -1, -0.5, -1, 0]))
    syms = root.add(El("symbols"))
    bub = syms.add(El("sprite", id="bubbleAnimation1", totalFrames=19))
    for j, (bx, delay) in enumerate(((0, 0), (9, 6), (-7, 11))):
        b = bub.add(El("image", texture="greenBubbleX2", scaleModifier=2, totalFrames=19))
        for f in range(19):
            t = (f - delay) % 19 / 18.0
            s = 0.3 + 1.0 * math.sin(min(t, 0.8) / 0.8 * math.pi / 2) if t < 0.8 else 1.3 * (1 - (t - 0.8) / 0.2)
            b.key(mat(f, bx, 8 - 16 * t, sx=max(s, 0.05), sy=max(s, 0.05), pivot=(6, 6), visible=t < 0.98))
    from .flask import MASK_W
    for i, x in enumerate(MASK_W * k for k in (0.14, 0.36, 0.6, 0.84)):
        inst = root.add(El("sprite", id="bubbles%d" % (i + 1), symbol="bubbleAnimation1", totalFrames=27))
        inst.key(mat(0, x, 6 + (i % 2) * 2, sx=0.8 + 0.1 * i, sy=0.8 + 0.1 * i))
    return root


def liquid4():
    root = El("sprite", id="liquid-animation-4", totalFrames=27)
    root.add(_surface_clip(["level2003", "level2004", "level2005", "level2004", "level2003", "level2001", "level2000"],
                           [0, -1, -2, -1, 0, -1, 0]))
    syms = root.add(El("symbols"))
    drop = syms.add(El("sprite", id="waterDropletAnimation", totalFrames=12))
    for j, dirn in enumerate((-1, 1)):
        d = drop.add(El("image", texture="greenDropletX2", scaleModifier=2, totalFrames=12))
        for f in range(12):
            t = f / 11.0
            d.key(mat(f, dirn * 18 * t, 4 - 30 * t + 34 * t * t, rot=dirn * 60 * t, pivot=(4.5, 6.5), visible=f < 11))
    from .flask import MASK_W
    for i, (x, show) in enumerate(((MASK_W * 0.19, 0), (MASK_W * 0.49, 6), (MASK_W * 0.75, 3))):
        inst = root.add(El("sprite", id="droplets%d" % (i + 1), symbol="waterDropletAnimation", totalFrames=27))
        inst.key(mat(0, x, 4, visible=show == 0))
        if show:
            inst.key(mat(show, x, 4))
    return root


# --------------------------------------------------------------------- jars
def _bubbles(root, total, speed, count, top, bottom, xs, seed):
    rng = random.Random(seed)
    for i in range(count):
        el = root.add(El("image", texture="bubble", totalFrames=total))
        x0 = xs[i % len(xs)]
        phase = rng.uniform(0, 1)
        span = bottom - top
        for f in range(total):
            y = bottom - ((f * speed + phase * span) % span)
            t = (bottom - y) / span
            s = 1.0 - 0.35 * t
            x = x0 + 3 * math.sin(f * 0.35 + i)
            el.key(mat(f, x, y, sx=s, sy=s, pivot=(6, 6), alpha=round(min(1.0, (1 - t) * 4), 2)))


def jar1():
    from .flask import JAR_SIDE as X, JAR_TOP as Y
    root = El("sprite", id="jar-1", totalFrames=100)
    root.add(El("image", texture="jarBack1")).key(mat(0))
    _bubbles(root, 100, 1.0, 5, Y + 36, Y + 76, tuple(X + x for x in (20, 34, 50, 60, 28)), 1)
    root.add(El("image", texture="jarFront")).key(mat(0))
    return root


def jar2():
    from .flask import JAR_SIDE as X, JAR_TOP as Y
    root = El("sprite", id="jar-1", totalFrames=140)
    root.add(El("image", texture="jarBack2")).key(mat(0))
    root.add(El("image", texture="merkyWater")).key(mat(0, X + 6, Y + 24, sy=1.1))
    brain = root.add(El("image", texture="brainJarBg", totalFrames=140))
    for f in range(0, 140, 2):
        brain.key(mat(f, X + 6 + 1.5 * math.sin(f / 140 * TAU * 2), Y + 18 + 2.5 * math.sin(f / 140 * TAU),
                      rot=2 * math.sin(f / 140 * TAU)))
    _bubbles(root, 140, 0.4, 4, Y + 30, Y + 78, tuple(X + x for x in (18, 56, 26, 50)), 2)
    root.add(El("image", texture="jarFront")).key(mat(0))
    return root


# -------------------------------------------------------------- level board
def _text(id_, w, h, font, size, align, x, y, text):
    t = El("textField", id=id_, width=w, height=h, font=font, fontSize=size, fontColor=16777215,
           horizontalAlign=align, verticalAlign="center", totalFrames=1)
    t.key(mat(0, x, y))
    t.texts.append((None, text))
    return t


def level_board():
    root = El("sprite", id="endLevelBoard", totalFrames=1)
    root.add(El("image", texture="levelBoard", totalFrames=1)).key(mat(0, -29.05, -49, sx=1.17, sy=1.17))
    root.add(_text("level_txt", 580, 62, "pomarlyFontRY", 44, "center", -32.45, -27, "Level 1 Complete"))
    root.add(_text("bonusLabel_txt", 420, 62, "pomarlyFontRY", 44, "right", -32.45, 317, "Level Bonus"))
    root.add(_text("bonus_txt", 150, 67.5, "font", 50, "left", 411.45, 314.55, "88888"))
    return root


def molecule_collection():
    out = []
    for n, (atoms, bonds) in enumerate(molecules.LEVELS, start=1):
        root = El("sprite", id="molecule%02d" % n, totalFrames=1)
        root.key(mat(0, molecules.CENTRE[0], molecules.CENTRE[1]))
        half = molecules.CONNECTOR_PIVOT
        for a, b in bonds:
            (x1, y1, _), (x2, y2, _) = atoms[a], atoms[b]
            ang = math.degrees(math.atan2(y2 - y1, x2 - x1))
            length = math.hypot(x2 - x1, y2 - y1)
            sx = length / (2 * half[0])
            root.add(El("image", texture="moleculeConnector")).key(
                mat(0, (x1 + x2) / 2, (y1 + y2) / 2, rot=ang, sx=sx, sy=1.0, pivot=half))
        for x, y, col in atoms:
            s = 2.0 if n == 1 else 1.0
            root.add(El("image", texture=col + "Molecule")).key(
                mat(0, x, y, sx=s, sy=s, pivot=(molecules.ATOM_PIVOT, molecules.ATOM_PIVOT)))
        out.append(root)
    return sprites(out)


def hint_hand():
    root = El("sprite", id="hintHand", totalFrames=11)
    hand = root.add(El("image", texture="hintHand", totalFrames=11))
    slide = [-8.4 * f / 6 for f in range(7)] + [-8.4 * (1 - (f - 6) / 4) for f in range(7, 11)]
    for f, dx in enumerate(slide):
        hand.key(mat(f, -4 + dx, -22, rot=-8, sx=0.28, sy=0.32))
    return root


def all_descriptions(envelopes):
    return {
        "dadareDprites.xml": tumlet(envelopes),
        "explosionSprite.xml": explosion(),
        "flask-glowing-liquid.xml": glowing_liquid(),
        "flask-liquid-animation-1.xml": liquid1(),
        "flask-liquid-animation-2.xml": liquid2(),
        "flask-liquid-animation-3.xml": liquid3(),
        "flask-liquid-animation-4.xml": liquid4(),
        "jarSprite1.xml": jar1(),
        "jarSprite2.xml": jar2(),
        "levelBoardSprite.xml": level_board(),
        "levelMoleculesCollection.xml": molecule_collection(),
        "hintHand.xml": hint_hand(),
    }
