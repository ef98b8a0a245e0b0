#!/usr/bin/env python3
"""Writes the ground textures of content/textures/: grass, bare ground, road and sand, and the
light grey field, gravel and tarmac that the building sites tint with their own colours; small
repeating PNGs made from a seeded noise, so the same script always writes the same files.

    tools/make_textures.py

Scenes use them through tools/scenegen/art.py (textured_ground).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_vehicles import ROOT, write_png  # noqa: E402

SIZE = 64


def _hash(x, y, seed):
    h = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return (h ^ (h >> 16)) / 0xFFFFFFFF


def _value(x, y, cell, seed):
    """Smooth value noise that repeats every SIZE pixels."""
    n = SIZE // cell
    gx, gy = x / cell, y / cell
    x0, y0 = int(math.floor(gx)), int(math.floor(gy))
    fx, fy = gx - x0, gy - y0
    fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)

    def at(i, j):
        return _hash(i % n, j % n, seed)
    top = at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx
    bottom = at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx
    return top * (1 - fy) + bottom * fy


def _noise(x, y, seed):
    return (0.5 * _value(x, y, 16, seed) + 0.3 * _value(x, y, 8, seed + 1) +
            0.2 * _value(x, y, 4, seed + 2))


def _mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(round(a[k] + (b[k] - a[k]) * t)) for k in range(3))


def grass(x, y):
    base = _mix((98, 168, 58), (136, 200, 74), _noise(x, y, 11))
    # Blades: a few darker and lighter specks.
    s = _hash(x, y, 12)
    if s > 0.93:
        return _mix(base, (70, 130, 40), 0.7)
    if s < 0.05:
        return _mix(base, (170, 220, 110), 0.6)
    return base


def ground(x, y):
    base = _mix((132, 96, 60), (168, 126, 82), _noise(x, y, 21))
    if _hash(x, y, 22) > 0.95:
        return (110, 104, 98)  # a pebble
    return base


def road(x, y):
    base = _mix((92, 96, 102), (118, 122, 128), _noise(x, y, 31) * 0.8)
    s = _hash(x, y, 32)
    if s > 0.9:
        return _mix(base, (160, 162, 166), 0.6)  # chippings
    if s < 0.06:
        return _mix(base, (60, 62, 66), 0.6)
    return base


def sand(x, y):
    ripple = 0.5 + 0.5 * math.sin((y + 3 * _value(x, y, 16, 41)) * 2 * math.pi / 16)
    return _mix((214, 176, 110), (236, 204, 140), 0.6 * _noise(x, y, 42) + 0.4 * ripple)


# Light grey versions for the building sites' own ground, which each site tints with its own
# colour (green fields, grey moon dust, pale quay stone): the colour stays the site's, the
# texture adds the grain.
def _tint(v):
    v = max(0, min(255, int(round(v))))
    return (v, v, v)


def field(x, y):
    v = 206 + 40 * _noise(x, y, 51)
    s = _hash(x, y, 52)
    if s > 0.94:
        v -= 34  # tufts and stones
    elif s < 0.04:
        v += 14
    return _tint(v)


def gravel(x, y):
    v = 196 + 44 * _noise(x, y, 61)
    s = _hash(x, y, 62)
    if s > 0.85:
        v += 20 * (s - 0.85) / 0.15 - 30  # pebbles, dark and light
    return _tint(v)


def tarmac(x, y):
    v = 214 + 26 * _noise(x, y, 71) * 0.8
    s = _hash(x, y, 72)
    if s > 0.9:
        v += 24
    elif s < 0.07:
        v -= 30
    return _tint(v)


TEXTURES = {"grass": grass, "ground": ground, "road": road, "sand": sand, "field": field,
            "gravel": gravel, "tarmac": tarmac}


def main():
    for name, pixel in TEXTURES.items():
        write_png(os.path.join(ROOT, "content", "textures", name + ".png"), SIZE, SIZE, pixel)


if __name__ == "__main__":
    main()
