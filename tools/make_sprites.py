#!/usr/bin/env python3
"""Draws the game's UI sprites (content/sprites/*.png) and their slice borders
(content/sprites/sprites.json). Standard library only: shapes are coverage functions sampled
on a 3x3 grid per pixel, written as RGBA PNG by scenegen.png.

    tools/make_sprites.py [OUTPUT_DIR]
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scenegen.png import write_png  # noqa: E402

SIZE = 128
SAMPLES = 3


# --- Shapes: functions (x, y) -> bool, in pixels with y down --------------------------------

def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r0, r1):
    return lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1


def rounded_rect(x0, y0, x1, y1, r):
    def f(x, y):
        if x < x0 or x > x1 or y < y0 or y > y1:
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return f


def polygon(points):
    def f(x, y):
        inside = False
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            if (ay > y) != (by > y):
                t = (y - ay) / (by - ay)
                if x < ax + t * (bx - ax):
                    inside = not inside
        return inside
    return f


def capsule(ax, ay, bx, by, r):
    def f(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        px, py = ax + t * dx, ay + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= r * r
    return f


def arc(cx, cy, r0, r1, a0, a1):
    """Ring part between angles a0..a1 (degrees, counter-clockwise on screen, 0 = right)."""
    ring_f = ring(cx, cy, r0, r1)

    def f(x, y):
        if not ring_f(x, y):
            return False
        a = math.degrees(math.atan2(cy - y, x - cx)) % 360
        return (a0 <= a <= a1) if a0 <= a1 else (a >= a0 or a <= a1)
    return f


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def minus(a, b):
    return lambda x, y: a(x, y) and not b(x, y)


def star_points(cx, cy, r_out, r_in, n=5):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = -math.pi / 2 + i * math.pi / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def render(layers, w=SIZE, h=SIZE):
    """layers: list of (shape, (r, g, b, a)) painted in order."""
    px = bytearray(w * h * 4)
    offs = [(i + 0.5) / SAMPLES for i in range(SAMPLES)]
    n = SAMPLES * SAMPLES
    for y in range(h):
        for x in range(w):
            r = g = b = a = 0.0
            for shape, (cr, cg, cb, ca) in layers:
                cov = sum(1 for oy in offs for ox in offs if shape(x + ox, y + oy)) / n
                if cov == 0:
                    continue
                sa = ca / 255.0 * cov
                # Straight alpha "over".
                out_a = sa + a * (1 - sa)
                if out_a > 0:
                    r = (cr * sa + r * a * (1 - sa)) / out_a
                    g = (cg * sa + g * a * (1 - sa)) / out_a
                    b = (cb * sa + b * a * (1 - sa)) / out_a
                a = out_a
            i = (y * w + x) * 4
            px[i:i + 4] = bytes((int(round(r)), int(round(g)), int(round(b)),
                                 int(round(a * 255))))
    return px


WHITE = (255, 255, 255, 255)
GOLD = (255, 196, 32, 255)
GOLD_EDGE = (214, 140, 0, 255)
GREY = (150, 156, 166, 255)
DARK = (90, 96, 106, 255)
SHADOW = (0, 0, 0, 60)

S = SIZE
C = S / 2


def sprites():
    out = {}
    # Panels and buttons: white so scenes tint them; sliced with these borders.
    out["panel"] = [(rounded_rect(2, 2, S - 2, S - 2, 30), WHITE)]
    out["button"] = [(rounded_rect(4, 8, S - 4, S - 2, 24), SHADOW),
                     (rounded_rect(4, 2, S - 4, S - 8, 24), WHITE)]
    out["circle"] = [(circle(C, C, C - 2), WHITE)]
    out["joystick_base"] = [(circle(C, C, C - 2), (255, 255, 255, 70)),
                            (ring(C, C, C - 10, C - 2), WHITE)]
    out["joystick_knob"] = [(circle(C, C + 3, C - 14), SHADOW), (circle(C, C, C - 16), WHITE)]
    # Stars for the level outcome, the lock of closed sites and levels.
    out["star"] = [(polygon(star_points(C, C + 4, C - 4, C * 0.42)), GOLD_EDGE),
                   (polygon(star_points(C, C + 4, C - 14, C * 0.34)), GOLD)]
    out["star_empty"] = [(polygon(star_points(C, C + 4, C - 4, C * 0.42)), DARK),
                         (polygon(star_points(C, C + 4, C - 14, C * 0.34)), GREY)]
    out["lock"] = [(minus(rounded_rect(32, 14, 96, 78, 32), rounded_rect(46, 28, 82, 78, 18)), DARK),
                   (rounded_rect(22, 58, 106, 120, 14), GREY),
                   (circle(C, 84, 9), DARK), (capsule(C, 84, C, 102, 5), DARK)]
    # Arrows (white, tinted by the scene).
    right = polygon([(20, 46), (70, 46), (70, 18), (112, C), (70, 110), (70, 82), (20, 82)])
    out["arrow_right"] = [(right, WHITE)]
    out["arrow_left"] = [(lambda x, y: right(S - x, y), WHITE)]
    out["arrow_up"] = [(lambda x, y: right(S - y, x), WHITE)]
    out["arrow_down"] = [(lambda x, y: right(y, x), WHITE)]
    # Icons.
    out["icon_play"] = [(polygon([(40, 24), (104, C), (40, 104)]), WHITE)]
    out["icon_pause"] = [(rounded_rect(30, 24, 54, 104, 8), WHITE),
                         (rounded_rect(74, 24, 98, 104, 8), WHITE)]
    out["icon_next"] = [(polygon([(22, 28), (66, C), (22, 100)]), WHITE),
                        (polygon([(62, 28), (106, C), (62, 100)]), WHITE)]
    out["icon_home"] = [(polygon([(C, 14), (116, 64), (100, 64), (100, 112), (28, 112),
                                  (28, 64), (12, 64)]), WHITE),
                        (rounded_rect(54, 76, 74, 112, 4), (255, 255, 255, 0))]
    out["icon_home"] = [(minus(out["icon_home"][0][0], rounded_rect(54, 78, 74, 113, 3)), WHITE)]
    out["icon_retry"] = [(arc(C, C + 4, 28, 44, 100, 420 - 360 + 330 - 60), WHITE),
                         (polygon([(62, 8), (62, 46), (30, 27)]), WHITE)]
    out["icon_close"] = [(capsule(34, 34, 94, 94, 11), WHITE), (capsule(94, 34, 34, 94, 11), WHITE)]
    out["icon_help"] = [(arc(C, 46, 18, 32, 330, 200), WHITE),
                        (capsule(C + 14, 66, C, 78, 8), WHITE),
                        (capsule(C, 78, C, 86, 8), WHITE), (circle(C, 108, 9), WHITE)]
    out["icon_camera"] = [(minus(union(rounded_rect(14, 38, 114, 106, 14),
                                       rounded_rect(40, 24, 88, 48, 8)),
                                 circle(C, 72, 22)), WHITE),
                          (circle(C, 72, 13), WHITE)]
    out["icon_check"] = [(capsule(28, 68, 54, 94, 11), WHITE), (capsule(54, 94, 102, 36, 11), WHITE)]
    # The excavator-loader's tools, as a child sees them on its tool buttons.
    out["tool_bucket"] = [(polygon([(18, 30), (110, 30), (96, 96), (32, 96)]), WHITE),
                          (polygon([(34, 96), (46, 96), (40, 116)]), WHITE),
                          (polygon([(58, 96), (70, 96), (64, 116)]), WHITE),
                          (polygon([(82, 96), (94, 96), (88, 116)]), WHITE)]
    out["tool_drill"] = [(rounded_rect(38, 10, 90, 70, 10), WHITE),
                         (polygon([(50, 70), (78, 70), (78, 96), (C, 122), (50, 96)]), WHITE)]
    out["tool_cutter"] = [(circle(C, 46, 36), WHITE), (rounded_rect(54, 70, 74, 118, 4), WHITE),
                          (capsule(22, 96, 44, 86, 7), WHITE), (capsule(106, 96, 84, 86, 7), WHITE)]
    out["tool_lift"] = [(rounded_rect(16, 56, 112, 72, 6), WHITE),
                        (polygon([(C, 8), (86, 38), (42, 38)]), WHITE),
                        (polygon([(C, 120), (86, 90), (42, 90)]), WHITE)]
    out["tool_forks"] = [(rounded_rect(20, 12, 40, 112, 6), WHITE),
                         (rounded_rect(20, 52, 116, 66, 6), WHITE),
                         (rounded_rect(20, 96, 116, 110, 6), WHITE)]
    out["tool_loader"] = [(minus(rounded_rect(10, 28, 118, 108, 18), rounded_rect(24, 14, 104, 90, 12)),
                           WHITE), (rounded_rect(10, 98, 118, 112, 6), WHITE)]
    # The hand that shows a first-time player where to press: a finger pointing up.
    hand = union(capsule(54, 18, 54, 70, 11),
                 rounded_rect(34, 58, 100, 118, 20),
                 capsule(72, 62, 72, 74, 10), capsule(88, 66, 88, 76, 9),
                 capsule(30, 96, 18, 74, 9))
    out["hand"] = [(lambda x, y: hand(x + 2, y - 3), SHADOW), (hand, WHITE),
                   (capsule(54, 24, 54, 34, 5), (255, 255, 255, 0))]
    # Confetti: a small rounded bit of paper, tinted by the celebration.
    out["confetti"] = [(rounded_rect(28, 44, 100, 84, 10), WHITE)]
    # The banner's picture strip: the machine, the place and what to do there.
    out["icon_truck"] = [(rounded_rect(10, 36, 76, 92, 8), WHITE),
                         (rounded_rect(78, 52, 118, 92, 10), WHITE),
                         (circle(34, 98, 14), WHITE), (circle(94, 98, 14), WHITE)]
    out["icon_excavator"] = [(rounded_rect(14, 62, 76, 96, 8), WHITE),
                             (capsule(60, 66, 92, 26, 8), WHITE),
                             (capsule(92, 26, 112, 60, 7), WHITE),
                             (polygon([(100, 56), (124, 56), (118, 78), (104, 78)]), WHITE),
                             (rounded_rect(10, 98, 82, 116, 9), WHITE)]
    out["icon_spot"] = [(minus(rounded_rect(16, 16, 112, 112, 18),
                               rounded_rect(26, 26, 102, 102, 12)), WHITE),
                        (rounded_rect(44, 34, 60, 94, 4), WHITE),
                        (minus(union(circle(68, 52, 20), rounded_rect(52, 32, 68, 72, 2)),
                               union(circle(68, 52, 8), rounded_rect(52, 44, 68, 60, 1))),
                         WHITE)]
    out["icon_zone"] = [(minus(circle(C, C, 54), circle(C, C, 42)), WHITE),
                        (minus(circle(C, C, 30), circle(C, C, 18)), WHITE), (circle(C, C, 8), WHITE)]
    out["icon_unload"] = [(polygon([(46, 10), (82, 10), (82, 44), (102, 44), (C, 78), (26, 44),
                                    (46, 44)]), WHITE),
                          (minus(rounded_rect(14, 70, 114, 118, 10),
                                 rounded_rect(26, 60, 102, 106, 6)), WHITE)]
    out["icon_park"] = [(polygon([(20, 70), (50, 70), (50, 48), (90, 84), (50, 120), (50, 98),
                                  (20, 98)]), WHITE),
                        (rounded_rect(96, 30, 112, 120, 5), WHITE)]
    return out


BORDERS = {
    # left, bottom, right, top in sprite pixels
    "panel": [36, 36, 36, 36],
    "button": [32, 32, 32, 32],
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content", "sprites")
    os.makedirs(out_dir, exist_ok=True)
    for name, layers in sorted(sprites().items()):
        write_png(os.path.join(out_dir, name + ".png"), SIZE, SIZE, render(layers))
    meta = {"sprites/%s.png" % n: {"border": b} for n, b in sorted(BORDERS.items())}
    with open(os.path.join(out_dir, "sprites.json"), "w") as f:
        json.dump(meta, f, indent=2, sort_keys=True)
        f.write("\n")


if __name__ == "__main__":
    main()
