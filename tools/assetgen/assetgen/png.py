"""Deterministic PNG writing from cairo surfaces.

Cairo keeps premultiplied BGRA; the files hold straight RGBA (or RGB when
every pixel is opaque), each row filtered with the filter that gives the
smallest sum of absolute differences, compressed with zlib at level 9 and
no time or text chunks, so the same pixels always give the same bytes."""
import struct
import zlib

import numpy as np


def surface_rgba(surface):
    """Straight-alpha RGBA array (h, w, 4) of an ARGB32 cairo surface."""
    surface.flush()
    w, h, stride = surface.get_width(), surface.get_height(), surface.get_stride()
    buf = np.frombuffer(surface.get_data(), dtype=np.uint8).reshape(h, stride)[:, : w * 4]
    bgra = buf.reshape(h, w, 4).astype(np.uint32)
    a = bgra[:, :, 3]
    out = np.zeros((h, w, 4), dtype=np.uint8)
    nz = a > 0
    for dst, src in ((0, 2), (1, 1), (2, 0)):
        c = bgra[:, :, src]
        v = np.zeros_like(c)
        v[nz] = (c[nz] * 255 + a[nz] // 2) // a[nz]
        out[:, :, dst] = np.minimum(v, 255).astype(np.uint8)
    out[:, :, 3] = a.astype(np.uint8)
    # Fully transparent pixels carry no colour: zero them so they compress.
    out[~nz] = 0
    return out


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _filtered_rows(img, bpp):
    h, rowlen = img.shape
    x = img.astype(np.int16)
    up = np.zeros_like(x)
    up[1:] = x[:-1]
    left = np.zeros_like(x)
    left[:, bpp:] = x[:, :-bpp]
    upleft = np.zeros_like(x)
    upleft[1:, bpp:] = x[:-1, :-bpp]
    p = left + up - upleft
    pa, pb, pc = np.abs(p - left), np.abs(p - up), np.abs(p - upleft)
    paeth = np.where((pa <= pb) & (pa <= pc), left, np.where(pb <= pc, up, upleft))
    cands = [
        x,
        x - left,
        x - up,
        x - ((left + up) >> 1),
        x - paeth,
    ]
    cands = [(c & 0xFF).astype(np.uint8) for c in cands]
    scores = np.stack([np.minimum(c, 256 - c.astype(np.int32)).sum(axis=1) for c in cands])
    best = np.argmin(scores, axis=0)
    out = bytearray()
    for r in range(h):
        f = int(best[r])
        out.append(f)
        out += cands[f][r].tobytes()
    return bytes(out)


def encode(rgba, allow_gray=False):
    """PNG bytes of a straight RGBA array."""
    h, w, _ = rgba.shape
    opaque = bool((rgba[:, :, 3] == 255).all())
    gray = allow_gray and bool(((rgba[:, :, 0] == rgba[:, :, 1]) & (rgba[:, :, 1] == rgba[:, :, 2])).all())
    if gray and opaque:
        pix, ctype, bpp = rgba[:, :, 0:1], 0, 1
    elif gray:
        pix, ctype, bpp = rgba[:, :, [0, 3]], 4, 2
    elif opaque:
        pix, ctype, bpp = rgba[:, :, :3], 2, 3
    else:
        pix, ctype, bpp = rgba, 6, 4
    raw = _filtered_rows(np.ascontiguousarray(pix).reshape(h, w * bpp), bpp)
    ihdr = struct.pack(">IIBBBBB", w, h, 8, ctype, 0, 0, 0)
    comp = zlib.compressobj(9, zlib.DEFLATED, 15, 9, zlib.Z_DEFAULT_STRATEGY)
    idat = comp.compress(raw) + comp.flush()
    return b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", ihdr) + _chunk(b"IDAT", idat) + _chunk(b"IEND", b"")


def write_surface(path, surface, allow_gray=False):
    data = encode(surface_rgba(surface), allow_gray)
    with open(path, "wb") as f:
        f.write(data)
    return data
