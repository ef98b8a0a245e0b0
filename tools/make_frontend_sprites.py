#!/usr/bin/env python3
"""Draws the menus' pictures (content/sprites/frontend/*.png): the nine site pictures, the
level button looks, the builders' faces, the country flags, the site certificates and a few
icons. Uses the shape toolkit of make_sprites.py.

    tools/make_frontend_sprites.py [OUTPUT_DIR]
"""
import importlib
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_sprites as ms  # noqa: E402
from make_sprites import (arc, capsule, circle, minus, polygon, ring, rounded_rect,  # noqa: E402
                          star_points, union, write_png)


def rgb(h, a=255):
    h = h.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), a)


WHITE = rgb("FFFFFF")
INK = rgb("1D3557")
SHADOW = (0, 0, 0, 55)
GOLD = rgb("FFC420")
GOLD_EDGE = rgb("D68C00")


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def moved(shape, dx, dy, s=1.0):
    """shape drawn in a 128 box, placed at (dx, dy) and scaled by s."""
    return lambda x, y: shape((x - dx) / s, (y - dy) / s)


def place(layers, dx, dy, s):
    return [(moved(f, dx, dy, s), c) for f, c in layers]


# --- Site pictures (128 x 128, transparent background) ---------------------------------------

def house():
    return [(polygon([(64, 14), (118, 60), (10, 60)]), rgb("C2372E")),
            (rect(22, 58, 106, 114), rgb("F4D35E")),
            (rect(54, 78, 76, 114), rgb("8B5A2B")),
            (rect(30, 68, 48, 86), rgb("7EC8F2")), (rect(82, 68, 100, 86), rgb("7EC8F2")),
            (rect(90, 22, 102, 46), rgb("8F949B"))]


def hospital():
    return [(rect(16, 26, 112, 116), WHITE), (rect(16, 26, 112, 36), rgb("BFD7EA")),
            (union(rect(54, 40, 74, 92), rect(38, 56, 90, 76)), rgb("E63946")),
            (rect(50, 98, 78, 116), rgb("7EC8F2"))]


def police():
    # A white station with its blue stripe and door, the lookout tower at its side and the
    # blue light bar on the tower's top, a gold star over the door.
    return [(rect(6, 16, 40, 118), rgb("1D3557")), (rect(36, 50, 124, 118), rgb("1D3557")),
            (rect(8, 18, 38, 116), WHITE), (rect(6, 14, 40, 22), rgb("1D3557")),
            (rect(12, 4, 34, 14), rgb("34383D")), (rect(14, 6, 23, 12), rgb("3A86FF")),
            (rect(24, 6, 32, 12), rgb("4CC9F0")), (rect(14, 30, 32, 42), rgb("A8DADC")),
            (rect(38, 52, 122, 116), WHITE), (rect(34, 46, 126, 56), rgb("1D3557")),
            (rect(38, 66, 122, 74), rgb("2E5EAA")),
            (polygon(star_points(80, 88, 12, 5)), GOLD),
            (rect(72, 98, 88, 116), rgb("1D3557")),
            (rect(46, 80, 62, 94), rgb("A8DADC")), (rect(98, 80, 114, 94), rgb("A8DADC"))]


def farm():
    # The red barn on the green field, the windmill behind it and a duck on the pond.
    barn = polygon([(30, 64), (50, 40), (92, 40), (112, 64), (112, 112), (30, 112)])
    sails = [(capsule(16, 30, 16 + dx, 30 + dy, 3), rgb("B5763A"))
             for dx, dy in ((-14, -14), (14, -14), (-14, 14), (14, 14))]
    return [(rect(0, 104, 128, 128), rgb("86C75A")),
            (polygon([(10, 104), (13, 40), (19, 40), (22, 104)]), rgb("F4F1E8"))] + sails + [
            (circle(16, 30, 4), rgb("34383D")),
            (barn, rgb("C0392B")), (polygon([(30, 64), (50, 40), (92, 40), (112, 64)]),
                                    rgb("8E2B20")),
            (rect(56, 76, 86, 112), WHITE), (rect(59, 79, 83, 112), rgb("C0392B")),
            (capsule(59, 79, 83, 110, 3), WHITE), (capsule(83, 79, 59, 110, 3), WHITE),
            (lambda x, y: ((x - 20) / 16) ** 2 + ((y - 116) / 6) ** 2 <= 1, rgb("5DADE2")),
            (circle(22, 112, 4), rgb("FFC928")), (circle(26, 108, 2.5), rgb("FFC928")),
            (polygon([(28, 108), (32, 109), (28, 110)]), rgb("FF8C1A"))]


def stadium():
    def bowl(x, y):
        return ((x - 64) / 58) ** 2 + ((y - 74) / 38) ** 2 <= 1

    def pitch(x, y):
        return ((x - 64) / 46) ** 2 + ((y - 74) / 27) ** 2 <= 1
    # Home stands in red behind the pitch, away stands in blue in front, floodlights above.
    masts = []
    for mx in (14, 114):
        masts += [(rect(mx - 2, 12, mx + 2, 56), rgb("9AA3AD")),
                  (rect(mx - 10, 4, mx + 10, 16), rgb("34383D")),
                  (rect(mx - 8, 6, mx + 8, 14), rgb("FFE066"))]
    return masts + [
        (lambda x, y: bowl(x, y) and y < 74, rgb("E84A4A")),
        (lambda x, y: bowl(x, y) and y >= 74, rgb("2E86DE")),
        (pitch, rgb("3CB44B")),
        (lambda x, y: pitch(x, y) and int(x) // 9 % 2 == 0, rgb("52C05A")),
        (rect(63, 48, 65, 100), WHITE), (ring(64, 74, 8, 11), WHITE),
        (circle(92, 84, 6), WHITE)]


def space():
    body = union(polygon([(64, 6), (86, 40), (86, 96), (42, 96), (42, 40)]))
    return [(polygon([(42, 70), (20, 104), (42, 96)]), rgb("E63946")),
            (polygon([(86, 70), (108, 104), (86, 96)]), rgb("E63946")),
            (body, rgb("ECEFF4")), (circle(64, 52, 12), rgb("7EC8F2")),
            (ring(64, 52, 11, 15), rgb("8F949B")),
            (polygon([(48, 98), (80, 98), (72, 122), (56, 122)]), rgb("FF8C1A"))]


def ship():
    return [(polygon([(8, 76), (120, 76), (100, 110), (24, 110)]), rgb("1D3557")),
            (rect(8, 74, 120, 80), rgb("E63946")),
            (rect(30, 48, 90, 76), WHITE), (rect(40, 28, 62, 48), rgb("FF8C1A")),
            (rect(36, 56, 46, 66), rgb("7EC8F2")), (rect(54, 56, 64, 66), rgb("7EC8F2")),
            (rect(72, 56, 82, 66), rgb("7EC8F2")),
            (lambda x, y: 8 <= x <= 120 and abs(math.sin(x / 8.0)) * 5 + 112 < y < 122, rgb("2E86DE"))]


def airport():
    plane = union(capsule(18, 64, 112, 64, 10), polygon([(50, 60), (80, 60), (58, 18), (48, 18)]),
                  polygon([(50, 68), (80, 68), (58, 110), (48, 110)]),
                  polygon([(18, 56), (30, 56), (22, 36), (14, 36)]))
    return [(plane, WHITE), (capsule(30, 64, 104, 64, 3), rgb("2E86DE")),
            (circle(106, 64, 5), rgb("7EC8F2"))]


def castle():
    wall = union(rect(14, 56, 114, 116), rect(14, 40, 34, 56), rect(94, 40, 114, 56),
                 rect(46, 30, 82, 56))
    teeth = union(*[rect(14 + i * 10, 32 + (0 if i % 2 == 0 else 8), 20 + i * 10, 42)
                    for i in range(0, 2)],
                  rect(46, 20, 54, 30), rect(60, 20, 68, 30), rect(74, 20, 82, 30),
                  rect(14, 30, 20, 40), rect(28, 30, 34, 40), rect(94, 30, 100, 40),
                  rect(108, 30, 114, 40))
    gate = union(rect(50, 86, 78, 116), circle(64, 86, 14))
    return [(union(wall, teeth), rgb("A9A9A9")), (gate, rgb("5C3D2E")),
            (polygon([(64, 2), (64, 20), (80, 8)]), rgb("E63946")), (rect(63, 2, 65, 22), INK)]


SITES = [house, hospital, police, farm, stadium, space, ship, airport, castle]
SITE_FILES = ["site_house", "site_hospital", "site_police", "site_farm", "site_stadium",
              "site_space", "site_ship", "site_airport", "site_castle"]


# --- Faces (128 x 128): builders with hard hats ----------------------------------------------

AVATARS = [  # skin, hair, hat
    ("F2C7A5", "5C3D2E", "FFC928"),
    ("C68642", "1B1B1B", "FF8C1A"),
    ("8D5524", "1B1B1B", "3CB44B"),
    ("FFDBAC", "E0A526", "2E86DE"),
    ("E0AC69", "7B3F00", "E84A4A"),
    ("F1C27D", "2B1B0E", "8E5CD9"),
]


def face(skin, hair, hat, long_hair):
    layers = []
    if long_hair:
        layers.append((rounded_rect(26, 46, 102, 116, 20), rgb(hair)))
    layers += [(circle(64, 70, 38), rgb(skin)),
               (circle(50, 68, 5), INK), (circle(78, 68, 5), INK),
               (arc(64, 80, 14, 18, 200, 340), rgb("B5473A")),
               (circle(42, 84, 6), rgb("F4A6A6", 120)), (circle(86, 84, 6), rgb("F4A6A6", 120)),
               (minus(circle(64, 44, 40), rect(0, 44, 128, 128)), rgb(hat)),
               (rounded_rect(16, 40, 112, 50, 5), rgb(hat)),
               (rect(60, 6, 68, 44), (255, 255, 255, 90))]
    return layers


# --- Flags (128 x 96 in a 128 box) ------------------------------------------------------------

def vstripes(colors):
    w = 112 / len(colors)
    return [(rect(8 + i * w, 20, 8 + (i + 1) * w, 108), rgb(c)) for i, c in enumerate(colors)]


def hstripes(colors):
    h = 88 / len(colors)
    return [(rect(8, 20 + i * h, 120, 20 + (i + 1) * h), rgb(c)) for i, c in enumerate(colors)]


COUNTRIES = [
    ("Brazil", [(rect(8, 20, 120, 108), rgb("009C3B")),
                (polygon([(64, 28), (112, 64), (64, 100), (16, 64)]), rgb("FFDF00")),
                (circle(64, 64, 20), rgb("002776"))]),
    ("France", vstripes(["0055A4", "FFFFFF", "EF4135"])),
    ("Germany", hstripes(["000000", "DD0000", "FFCE00"])),
    ("India", hstripes(["FF9933", "FFFFFF", "138808"]) + [(ring(64, 64, 9, 12), rgb("000080"))]),
    ("Italy", vstripes(["009246", "FFFFFF", "CE2B37"])),
    ("Japan", [(rect(8, 20, 120, 108), WHITE), (circle(64, 64, 24), rgb("BC002D"))]),
    ("Nigeria", vstripes(["008751", "FFFFFF", "008751"])),
    ("Sweden", [(rect(8, 20, 120, 108), rgb("006AA7")), (rect(38, 20, 54, 108), rgb("FECC00")),
                (rect(8, 56, 120, 72), rgb("FECC00"))]),
]


def flag(layers):
    return [(rect(6, 18, 122, 110), SHADOW)] + layers


# --- Level button looks and icons ------------------------------------------------------------

def level_button(color, lock=False, glow=False):
    layers = [(rounded_rect(6, 12, 122, 124, 26), SHADOW)]
    if glow:
        layers.append((rounded_rect(0, 0, 128, 122, 30), rgb("FFE066")))
    layers.append((rounded_rect(8, 6, 120, 116, 24), rgb(color)))
    layers.append((rounded_rect(16, 12, 112, 40, 14), (255, 255, 255, 50)))
    if lock:
        # A gold padlock with a dark shackle: a closed level at a glance.
        layers += place([(minus(rounded_rect(32, 14, 96, 78, 32), rounded_rect(46, 28, 82, 78, 18)),
                          INK), (rounded_rect(22, 58, 106, 120, 14), GOLD_EDGE),
                         (rounded_rect(26, 60, 102, 114, 12), GOLD),
                         (circle(64, 84, 9), INK), (capsule(64, 84, 64, 102, 5), INK)],
                        22, 14, 0.66)
    return layers


def coin():
    return [(circle(64, 66, 54), GOLD_EDGE), (circle(64, 62, 52), GOLD),
            (ring(64, 62, 36, 42), GOLD_EDGE), (rect(58, 38, 70, 86), GOLD_EDGE)]


def truck_side():
    return [(rect(10, 44, 84, 86), rgb("FFC928")), (polygon([(84, 56), (108, 56), (120, 74),
                                                              (120, 92), (84, 92)]),
                                                     rgb("FF8C1A")),
            (rect(92, 60, 108, 74), rgb("7EC8F2")), (rect(10, 84, 120, 96), rgb("34383D")),
            (circle(30, 100, 14), rgb("222222")), (circle(30, 100, 6), rgb("BBBBBB")),
            (circle(98, 100, 14), rgb("222222")), (circle(98, 100, 6), rgb("BBBBBB"))]


# The site modules (tools/sites/) by the name of the menu picture drawn for the site.
SITE_MODULES = {"house": "house", "hospital": "hospital", "police": "police_station",
                "farm": "animal_farm", "stadium": "football_stadium", "ship": "ship_port",
                "airport": "airport", "space": "space_station", "castle": "castle"}


def site_certificate(name):
    """The picture a site module draws for its own certificate (its `certificate()`), or None
    when the site has none yet and its menu picture stands in."""
    try:
        m = importlib.import_module("sites." + SITE_MODULES[name])
    except ModuleNotFoundError:
        return None
    draw = getattr(m, "certificate", None)
    return draw() if draw else None


def certificate(site_layers, w=256, h=192):
    sx, sy = w / 128.0, h / 128.0
    layers = [(rounded_rect(4, 6, w - 4, h - 2, 14), SHADOW),
              (rounded_rect(4, 2, w - 4, h - 6, 14), rgb("FFF6DA")),
              (minus(rounded_rect(14, 12, w - 14, h - 16, 10),
                     rounded_rect(20, 18, w - 20, h - 22, 8)), GOLD_EDGE)]
    layers += place(site_layers, w / 2 - 48, 36, 0.75)
    for i, x in enumerate((w / 2 - 70, w / 2, w / 2 + 70)):
        layers.append((polygon(star_points(x, 30 if i != 1 else 26, 14, 6)), GOLD))
    layers += [(polygon([(w - 62, h - 60), (w - 50, h - 14), (w - 40, h - 40)]), rgb("E63946")),
               (polygon([(w - 38, h - 60), (w - 50, h - 14), (w - 60, h - 40)]), rgb("C1121F")),
               (circle(w - 50, h - 62, 20), GOLD_EDGE), (circle(w - 50, h - 62, 15), GOLD)]
    del sx, sy
    return layers


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content", "sprites",
                                                             "frontend")
    os.makedirs(out, exist_ok=True)

    def save(name, layers, w=128, h=128):
        write_png(os.path.join(out, name + ".png"), w, h, ms.render(layers, w, h))

    for f, name in zip(SITES, SITE_FILES):
        save(name, f())
    for i, (skin, hair, hat) in enumerate(AVATARS):
        save("avatar%d" % i, face(skin, hair, hat, i % 2 == 1))
    for i, (_, layers) in enumerate(COUNTRIES):
        save("flag%d" % i, flag(layers))
    for i, site in enumerate([house, hospital, police, farm, stadium, ship, airport, space,
                              castle]):
        save("certificate%d" % i, certificate(site_certificate(site.__name__) or site()), 256,
             192)
    save("level_open", level_button("3CB44B"))
    save("level_next", level_button("FF8C1A", glow=True))
    save("level_locked", level_button("9AA0A8", lock=True))
    save("coin", coin())
    save("truck_side", truck_side())
    save("ring", [(ring(64, 64, 50, 62), WHITE)])


if __name__ == "__main__":
    main()
