#!/usr/bin/env python3
"""Draws the game's application icon: a yellow digger with its arm up on a sky-blue tile, in
every size a desktop asks for (packaging/icons/NxN/buildsite.png). Standard library only: the
picture is a list of filled shapes in a 0..1 square, sampled on a 4x4 grid per pixel, so each
size is drawn afresh instead of scaled down from a big one.

    tools/make_icons.py [OUTPUT_DIR]
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sprites import capsule, circle, polygon, rounded_rect  # noqa: E402
from scenegen.png import write_png  # noqa: E402

SIZES = (16, 24, 32, 48, 64, 128, 256)
SAMPLES = 4


# --- Shapes: (x, y) -> bool in the unit square, y down (the sprite tool's own shapes) -------
beam = capsule  # a straight arm from a to b with rounded ends


def clip(shape, region):
    return lambda x, y: shape(x, y) and region(x, y)


# --- The picture ---------------------------------------------------------------------------

SKY_TOP = (86, 180, 240)
SKY_LOW = (160, 218, 250)
GRASS = (92, 178, 74)
DIRT = (150, 104, 62)
YELLOW = (255, 196, 30)
YELLOW_DARK = (214, 150, 10)
GLASS = (190, 232, 255)
TYRE = (48, 48, 56)
HUB = (170, 170, 176)
OUTLINE = (40, 40, 48)

TILE = rounded_rect(0.02, 0.02, 0.98, 0.98, 0.2)


def sky(x, y):
    t = max(0.0, min(1.0, (y - 0.02) / 0.7))
    return tuple(round(a + (b - a) * t) for a, b in zip(SKY_TOP, SKY_LOW))


def layers():
    """(shape, colour or colour function) from back to front."""
    ground = clip(lambda x, y: y >= 0.74, TILE)
    pile = clip(circle(0.86, 0.86, 0.17), TILE)
    body = rounded_rect(0.16, 0.50, 0.62, 0.70, 0.04)
    cab = rounded_rect(0.20, 0.30, 0.44, 0.54, 0.04)
    window = rounded_rect(0.24, 0.34, 0.40, 0.48, 0.02)
    boom = beam(0.54, 0.56, 0.70, 0.22, 0.045)
    dipper = beam(0.70, 0.22, 0.84, 0.48, 0.035)
    bucket = polygon([(0.78, 0.46), (0.92, 0.44), (0.90, 0.60), (0.80, 0.58)])
    track = rounded_rect(0.12, 0.66, 0.66, 0.82, 0.08)
    wheels = [circle(cx, 0.74, 0.055) for cx in (0.22, 0.39, 0.56)]
    hubs = [circle(cx, 0.74, 0.022) for cx in (0.22, 0.39, 0.56)]
    out = [
        (TILE, sky),
        (ground, GRASS),
        (pile, DIRT),
        (beam(0.54, 0.56, 0.70, 0.22, 0.065), OUTLINE),
        (beam(0.70, 0.22, 0.84, 0.48, 0.055), OUTLINE),
        (boom, YELLOW_DARK),
        (dipper, YELLOW_DARK),
        (polygon([(0.765, 0.44), (0.935, 0.42), (0.915, 0.62), (0.785, 0.60)]), OUTLINE),
        (bucket, TYRE),
        (rounded_rect(0.14, 0.48, 0.64, 0.72, 0.05), OUTLINE),
        (rounded_rect(0.18, 0.28, 0.46, 0.56, 0.05), OUTLINE),
        (body, YELLOW),
        (cab, YELLOW),
        (window, GLASS),
        (track, TYRE),
    ]
    out += [(w, HUB) for w in wheels]
    out += [(h, TYRE) for h in hubs]
    return out


def draw(size):
    pixels = bytearray(size * size * 4)
    shapes = layers()
    step = 1.0 / (size * SAMPLES)
    for py in range(size):
        for px in range(size):
            r = g = b = a = 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px * SAMPLES + sx + 0.5) * step
                    y = (py * SAMPLES + sy + 0.5) * step
                    colour = None
                    for shape, c in shapes:
                        if shape(x, y):
                            colour = c(x, y) if callable(c) else c
                    if colour is not None:
                        r += colour[0]
                        g += colour[1]
                        b += colour[2]
                        a += 1
            i = (py * size + px) * 4
            if a:
                pixels[i:i + 4] = bytes((round(r / a), round(g / a), round(b / a),
                                         round(255 * a / (SAMPLES * SAMPLES))))
    return pixels


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "packaging", "icons")
    for size in SIZES:
        folder = os.path.join(root, "%dx%d" % (size, size))
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, "buildsite.png")
        write_png(path, size, size, draw(size))
        print("wrote", os.path.relpath(path))


if __name__ == "__main__":
    main()
