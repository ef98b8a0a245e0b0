#!/usr/bin/env python3
"""Writes content/scenes/GamePlay.json, the game-play scene that every site shares (cameras,
the truck, the interface), the house site's own file content/sites/house/site.json (its world,
its ten level records and their hints) and the truck prefab content/prefabs/Truck2.json.
Everything in the level is modelled from primitives.

    tools/make_gameplay.py [CONTENT_DIR]

CONTENT_DIR defaults to the repository's content/ folder.

The house is built over ten levels by one truck: level 1 parks it, the later levels carry
steel rods, bricks and fence panels to drop zones where each load builds the next part of the
house, then park it again. Level N shows what levels 1 to N - 1 built. Levels 3, 6 and 9 run
against a countdown; level 10 ends with the closing show of the finished house.

Run it again after changing it; the JSON it writes is what the game and its tests read.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scenegen import (BLUE, BRICK, CONCRETE, DARK, GRASS, GREEN, INK, ORANGE,  # noqa: E402
                      PURPLE, RED, ROAD, ROOF, SAND, SKY, WHITE, WOOD, YELLOW, bind, box, copy,
                      image, label, mesh, obj, rect, shape, show, site_content, stretch,
                      write_prefab, write_scene, write_site)
from scenegen.settings import NAME as SETTINGS, settings_panel  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GC = "GameController"

# --- Truck -----------------------------------------------------------------------------------

WHEELS = [("FL", -0.95, 1.45), ("FR", 0.95, 1.45), ("RL", -0.95, -1.35), ("RR", 0.95, -1.35)]
WHEEL_Y = 0.5
WHEEL_R = 0.45


def truck_loads():
    """The three loads a house truck level can show on the bed; each carries the "Nob"
    collider that drop zones wait for."""
    rods = [shape(f"Rod{i}", "Cylinder", (-0.6 + 0.24 * i, 1.25 + 0.12 * (i % 2), -0.7),
                  (0.16, 1.35, 0.16), ORANGE if i % 2 else RED, rotation=(90, 0, 0))
            for i in range(6)]
    bricks = [box(f"Brick{i}", (-0.45 + 0.9 * (i % 2), 1.3 + 0.42 * (i // 4),
                                -1.4 + 0.9 * ((i // 2) % 2) + 0.3), (0.8, 0.4, 0.8), BRICK)
              for i in range(8)]
    pallet = box("Pallet", (0, 1.07, -0.75), (1.9, 0.14, 2.2), WOOD)
    panels = []
    for i in range(3):
        y = 1.15 + 0.16 * i
        panels.append(box(f"Panel{i}", (0, y, -0.75), (1.7, 0.08, 2.4), WHITE if i != 1 else
                          "#F4F1E8"))
    nob = {"type": "BoxCollider", "center": [0, 1.4, -0.75], "size": [1.8, 0.8, 2.6]}
    return [
        obj("SteelRods", [nob], rods, active=False, tag="Nob"),
        obj("SteelBlocks", [nob], [pallet] + bricks, active=False, tag="Nob"),
        obj("FenceLoad", [nob], panels, active=False, tag="Nob"),
    ]


def truck():
    wheels, wheel_meshes = [], []
    for w, x, z in WHEELS:
        wheels.append(obj("Wheel" + w, [{"type": "WheelCollider", "radius": WHEEL_R,
                                          "suspensionDistance": 0.25, "mass": 30}],
                          position=(x, WHEEL_Y, z)))
        wheel_meshes.append(obj("Tyre" + w, [], [
            shape("Rubber", "Cylinder", (0, 0, 0), (0.9, 0.2, 0.9), DARK, rotation=(0, 0, 90)),
            shape("Hub", "Cylinder", (0.1 if x > 0 else -0.1, 0, 0), (0.45, 0.12, 0.45),
                  YELLOW, rotation=(0, 0, 90)),
        ], position=(x, WHEEL_Y, z)))
    body = [
        box("Chassis", (0, 0.62, 0), (1.7, 0.3, 4.6), DARK),
        box("Bumper", (0, 0.62, 2.35), (2.1, 0.3, 0.2), "#9AA3AD"),
        box("Cab", (0, 1.45, 1.6), (2.0, 1.35, 1.3), YELLOW),
        box("CabRoof", (0, 2.17, 1.55), (2.05, 0.1, 1.4), ORANGE),
        box("Windscreen", (0, 1.7, 2.26), (1.7, 0.6, 0.04), SKY, shadows=False),
        box("WindowL", (-1.01, 1.7, 1.65), (0.04, 0.5, 0.8), SKY, shadows=False),
        box("WindowR", (1.01, 1.7, 1.65), (0.04, 0.5, 0.8), SKY, shadows=False),
        box("Grille", (0, 1.05, 2.26), (1.2, 0.35, 0.04), DARK, shadows=False),
        box("LampL", (-0.75, 1.05, 2.27), (0.3, 0.2, 0.04), "#FFF6C0", shadows=False),
        box("LampR", (0.75, 1.05, 2.27), (0.3, 0.2, 0.04), "#FFF6C0", shadows=False),
        shape("Beacon", "Sphere", (0, 2.3, 1.55), (0.28, 0.22, 0.28), ORANGE, shadows=False),
        box("BedFloor", (0, 0.95, -0.75), (2.1, 0.14, 2.9), ORANGE),
        box("BedLeft", (-1.0, 1.2, -0.75), (0.1, 0.45, 2.9), YELLOW),
        box("BedRight", (1.0, 1.2, -0.75), (0.1, 0.45, 2.9), YELLOW),
        box("BedBack", (0, 1.2, -2.15), (2.1, 0.45, 0.1), YELLOW),
        box("BedFront", (0, 1.3, 0.7), (2.1, 0.65, 0.1), YELLOW),
        box("MudguardL", (-0.95, 0.98, 1.45), (0.32, 0.08, 1.1), DARK),
        box("MudguardR", (0.95, 0.98, 1.45), (0.32, 0.08, 1.1), DARK),
    ]
    base = "Truck2/"
    comps = [
        {"type": "Rigidbody", "mass": 1200, "angularDrag": 0.5},
        {"type": "BoxCollider", "center": [0, 0.95, 0.1], "size": [2.0, 0.9, 4.6]},
        {"type": "CarController", "readInputAxes": True, "maxMotorTorque": 700,
         "maxSteerAngle": 32, "maxSpeed": 28, "idleBrakeTorque": 250,
         "steeredWheels": [base + "WheelFL", base + "WheelFR"],
         "drivenWheels": [base + "WheelRL", base + "WheelRR"],
         "steeredWheelMeshes": [base + "TyreFL", base + "TyreFR"],
         "drivenWheelMeshes": [base + "TyreRL", base + "TyreRR"]},
        {"type": "AudioSource", "clip": "synth:engine_hum", "loop": True, "volume": 0.18},
    ]
    children = [obj("Body", [], body)] + wheels + wheel_meshes + truck_loads()
    return obj("Truck2", comps, children, tag="Player", position=(0, 0.3, -60))


# --- The site --------------------------------------------------------------------------------

SPAWN = (0, 0.35, -34)
HOUSE = (0, 0, 22)  # centre of the house base


def tree(name, x, z, s=1.0):
    return obj(name, [{"type": "CapsuleCollider", "radius": 0.35 * s, "height": 3 * s,
                       "center": [0, 1.5 * s, 0]}], [
        shape("Trunk", "Cylinder", (0, 1.1 * s, 0), (0.45 * s, 1.1 * s, 0.45 * s), WOOD),
        shape("Crown", "Sphere", (0, 3.0 * s, 0), (2.6 * s, 2.4 * s, 2.6 * s), "#4FB848"),
        shape("Top", "Sphere", (0.3 * s, 4.0 * s, 0.2 * s), (1.6 * s, 1.5 * s, 1.6 * s),
              "#69CC55"),
    ], position=(x, 0, z))


def cloud(name, x, y, z, s):
    return obj(name, [], [
        shape("A", "Sphere", (0, 0, 0), (6 * s, 3 * s, 4 * s), WHITE, shadows=False),
        shape("B", "Sphere", (3 * s, 0.6 * s, 0.5 * s), (5 * s, 3.4 * s, 4 * s), WHITE,
              shadows=False),
        shape("C", "Sphere", (-3 * s, -0.2 * s, 0), (4 * s, 2.4 * s, 3 * s), WHITE, shadows=False),
    ], position=(x, y, z))


def fence_ring():
    """Orange-and-white site fence round the yard, open at the gate in front of the road."""
    parts = []
    half = 30
    cz = 14
    n = 0
    for side in ("N", "S", "E", "W"):
        for k in range(-half, half, 4):
            a = k + 2
            if side in ("N", "S"):
                z = cz + (half if side == "N" else -half)
                x = a
                if side == "S" and abs(x) < 6:
                    continue  # the gate
                pos, size = (x, 0, z), (4, 1.2, 0.2)
            else:
                x = half if side == "E" else -half
                z = cz + a
                pos, size = (x, 0, z), (0.2, 1.2, 4)
            n += 1
            parts.append(obj(f"Fence{n}", [{"type": "BoxCollider", "center": [0, 0.6, 0],
                                             "size": list(size)}], [
                box("Post", (size[0] / 2 - 0.1 if size[0] > 1 else 0, 0.65,
                             size[2] / 2 - 0.1 if size[2] > 1 else 0), (0.22, 1.3, 0.22), WHITE),
                box("RailTop", (0, 1.0, 0), (size[0], 0.18, size[2]),
                    ORANGE if n % 2 else WHITE),
                box("RailLow", (0, 0.5, 0), (size[0], 0.18, size[2]),
                    WHITE if n % 2 else ORANGE),
            ], position=pos))
    # Gate posts with striped tops.
    for x in (-6, 6):
        parts.append(obj(f"GatePost{'L' if x < 0 else 'R'}", [
            {"type": "BoxCollider", "center": [0, 1.2, 0], "size": [0.5, 2.4, 0.5]}], [
            box("Pole", (0, 1.2, 0), (0.4, 2.4, 0.4), RED),
            box("Band", (0, 1.6, 0), (0.44, 0.4, 0.44), WHITE),
            shape("Lamp", "Sphere", (0, 2.55, 0), (0.4, 0.4, 0.4), YELLOW, shadows=False),
        ], position=(x, 0, cz - half)))
    return obj("SiteFence", [], parts)


def garage():
    g = (0, 0, -53)
    return obj("Garage", [{"type": "BoxCollider", "center": [0, 2, -1], "size": [12, 4, 6]}], [
        box("WallBack", (0, 2, -3.8), (12, 4, 0.4), BLUE),
        box("WallL", (-5.8, 2, -1), (0.4, 4, 6), BLUE),
        box("WallR", (5.8, 2, -1), (0.4, 4, 6), BLUE),
        shape("Roof", "Wedge", (0, 4.6, -1), (12.6, 1.2, 6.6), RED, rotation=(0, 180, 0)),
        box("Sign", (0, 3.6, 2.05), (5, 0.9, 0.1), YELLOW),
    ], position=g)


def ground():
    return [
        obj("Ground", [{"type": "BoxCollider", "center": [0, -0.5, 0], "size": [400, 1, 400]}], [
            shape("Grass", "Plane", (0, 0, 0), (40, 1, 40), GRASS),
            shape("Yard", "Plane", (0, 0.01, 14), (6, 1, 6), SAND),
            shape("Road", "Plane", (0, 0.02, -30), (0.8, 1, 3.0), ROAD),
            shape("Apron", "Plane", (0, 0.02, -48), (1.6, 1, 0.8), ROAD),
        ] + [box(f"Dash{i}", (0, 0.03, -46 + 5 * i), (0.25, 0.01, 2.0), WHITE, shadows=False)
             for i in range(6)]),
    ]


def scenery():
    trees = []
    spots = [(-40, -20, 1.2), (-44, 5, 1.0), (-38, 30, 1.3), (-42, 52, 1.1), (40, -25, 1.1),
             (44, 0, 1.3), (39, 28, 1.0), (43, 50, 1.2), (-16, 54, 1.0), (14, 56, 1.2),
             (-18, -50, 1.0), (18, -52, 1.3), (-12, -24, 0.8), (12, -20, 0.9)]
    for i, (x, z, s) in enumerate(spots):
        trees.append(tree(f"Tree{i + 1}", x, z, s))
    clouds = [cloud("Cloud1", -40, 38, 80, 1.4), cloud("Cloud2", 30, 44, 90, 1.8),
              cloud("Cloud3", 80, 40, 20, 1.5), cloud("Cloud4", -90, 46, 10, 1.7),
              cloud("Cloud5", 5, 50, 130, 2.2)]
    cones = [obj(f"Cone{i}", [], [
        shape("Cone", "Cone", (0, 0.4, 0), (0.6, 0.8, 0.6), ORANGE),
        box("Stripe", (0, 0.45, 0), (0.42, 0.1, 0.42), WHITE),
    ], position=(x, 0, z)) for i, (x, z) in enumerate([(-4, -18), (4, -18), (-4, -10), (4, -10)])]
    heaps = [shape("SandHeap", "Sphere", (-20, 0, 30), (7, 3, 6), "#D9A85B"),
             shape("GravelHeap", "Sphere", (20, 0, 34), (6, 2.4, 5), "#A39E96")]
    return obj("Scenery", [], trees + clouds + cones + heaps + [garage(), fence_ring()])


# --- What each level builds ------------------------------------------------------------------

def picket_panel(name, pos, along_x, length):
    """A white garden-fence panel: two rails and a row of pickets."""
    n = max(3, int(length / 0.55))
    kids = []
    for r, y in (("RailLow", 0.35), ("RailTop", 0.85)):
        kids.append(box(r, (0, y, 0), (length, 0.12, 0.08) if along_x else (0.08, 0.12, length),
                        WHITE))
    for i in range(n):
        o = -length / 2 + (i + 0.5) * length / n
        kids.append(box(f"Picket{i + 1}", (o, 0.55, 0) if along_x else (0, 0.55, o),
                        (0.16, 1.1, 0.06) if along_x else (0.06, 1.1, 0.16), WHITE))
    return obj(name, [], kids, position=pos)


def house_part(level):
    """The pieces that the drop at level `level` builds, in the order they appear."""
    hx, _, hz = HOUSE
    p = []
    if level == 2:  # a rack of steel rods beside the house
        p.append(box("Sleeper1", (-12, 0.15, 12.5), (3.4, 0.3, 0.4), WOOD))
        p.append(box("Sleeper2", (-12, 0.15, 15.5), (3.4, 0.3, 0.4), WOOD))
        for i in range(9):
            row = 0 if i < 5 else 1
            x = -13.2 + 0.6 * (i if row == 0 else i - 5 + 0.5)
            p.append(shape(f"Rod{i + 1}", "Cylinder", (x, 0.55 + 0.45 * row, 14),
                           (0.4, 2.3, 0.4), ORANGE if i % 2 else RED, rotation=(90, 0, 0)))
    elif level == 3:  # garden fence, front row
        for i in range(6):
            p.append(picket_panel(f"Panel{i + 1}", (hx - 7.5 + 3 * i, 0, hz - 9), True, 2.9))
    elif level in (4, 6):  # brick walls, ground then upper floor
        y = 1.25 if level == 4 else 3.75
        col = BRICK if level == 4 else "#F28C5A"
        solid = level == 4  # the ground-floor walls stop the truck
        p += [box("WallBack", (hx, y, hz + 3.8), (9.6, 2.5, 0.4), col, collider=solid),
              box("WallLeft", (hx - 4.6, y, hz), (0.4, 2.5, 7.2), col, collider=solid),
              box("WallRight", (hx + 4.6, y, hz), (0.4, 2.5, 7.2), col, collider=solid),
              box("WallFront", (hx, y, hz - 3.8), (9.6, 2.5, 0.4), col, collider=solid)]
    elif level == 5:  # steel frame for the upper floor
        for i, (dx, dz) in enumerate([(-4.5, -3.6), (4.5, -3.6), (-4.5, 3.6), (4.5, 3.6),
                                      (0, -3.6), (0, 3.6)]):
            p.append(shape(f"Column{i + 1}", "Cylinder", (hx + dx, 3.75, hz + dz),
                           (0.3, 1.25, 0.3), "#6C7A89"))
        p.append(box("Floor", (hx, 2.55, hz), (9.6, 0.15, 7.6), CONCRETE))
    elif level == 7:  # garden fence, the sides
        for i in range(4):
            p.append(picket_panel(f"SideL{i + 1}", (hx - 9, 0, hz - 7.5 + 3.5 * i), False, 3.4))
            p.append(picket_panel(f"SideR{i + 1}", (hx + 9, 0, hz - 7.5 + 3.5 * i), False, 3.4))
    elif level == 8:  # roof beams
        for i in range(5):
            p.append(box(f"Beam{i + 1}", (hx, 5.3, hz - 3.6 + 1.8 * i), (10.2, 0.25, 0.3),
                         "#6C7A89"))
    elif level == 9:  # the roof, chimney and front door
        p += [shape("Roof", "Wedge", (hx, 6.2, hz - 2.0), (10.4, 1.8, 4.2), ROOF,
                    rotation=(0, 0, 0)),
              shape("RoofBack", "Wedge", (hx, 6.2, hz + 2.0), (10.4, 1.8, 4.2), ROOF,
                    rotation=(0, 180, 0)),
              box("Chimney", (hx + 3, 7.1, hz + 1.5), (0.9, 1.6, 0.9), BRICK),
              box("Door", (hx, 1.1, hz - 4.02), (1.4, 2.2, 0.1), BLUE),
              box("WindowL", (hx - 2.8, 1.5, hz - 4.02), (1.4, 1.1, 0.1), SKY),
              box("WindowR", (hx + 2.8, 1.5, hz - 4.02), (1.4, 1.1, 0.1), SKY)]
    return p


def built_before(level):
    """What levels 1 to level - 1 left standing, for the level object of `level`."""
    parts = []
    for k in range(2, level):
        for piece in house_part(k):
            piece = copy(piece)
            piece["name"] = f"L{k}_{piece['name']}"
            parts.append(piece)
    return obj("Built", [], parts) if parts else None


# The levels of the house site: (load flag, drop zone centre, park spot, seconds or 0, text).
DROP_ZONES = {
    2: (-12, 0, 9), 3: (0, 0, 9), 4: (-8, 0, 10), 5: (8, 0, 10), 6: (-8, 0, 10),
    7: (10, 0, 6), 8: (8, 0, 10), 9: (-8, 0, 10),
}
PARK_SPOTS = {
    1: ((0, 0, -14), 0), 2: ((-8, 0, -4), 0), 3: ((8, 0, -4), 0), 4: ((0, 0, -8), 0),
    5: ((-12, 0, -2), 0), 6: ((12, 0, -2), 0), 7: ((0, 0, -10), 0), 8: ((-10, 0, 2), 0),
    9: ((10, 0, 2), 0), 10: ((0, 0, 8), 0),
}
LOADS = {2: "t_steelRods", 3: "t_Fence", 4: "t_SteelBlocks", 5: "t_steelRods",
         6: "t_SteelBlocks", 7: "t_Fence", 8: "t_steelRods", 9: "t_SteelBlocks"}
LOAD_OBJECT = {"t_steelRods": "SteelRods", "t_SteelBlocks": "SteelBlocks", "t_Fence": "FenceLoad"}
LOAD_WORDS = {"t_steelRods": "steel rods", "t_SteelBlocks": "bricks", "t_Fence": "fence"}
TIMED = {3: 150, 6: 150, 9: 180}
LEVEL_TEXT = {
    1: "Drive the truck to the yellow parking spot!",
    2: "Bring the steel rods to the green zone. Then park on the yellow spot.",
    3: "Bring the fence to the green zone for the garden. Then park. Be quick!",
    4: "Bring the bricks to the green zone to build the walls. Then park.",
    5: "Bring the steel rods to the green zone for the upper floor. Then park.",
    6: "Bring more bricks for the upper walls. Then park. Be quick!",
    7: "Bring the fence to the green zone for the garden sides. Then park.",
    8: "Bring the steel rods for the roof beams. Then park.",
    9: "Bring the last bricks for the roof and the door. Then park. Be quick!",
    10: "The house is ready! Park in front of it and watch.",
}


def level_text(n):
    return LEVEL_TEXT[n]


def marker_arrow(color):
    return obj("Arrow", [], [
        shape("Head", "Cone", (0, 6.8, 0), (1.4, 1.4, 1.4), color, rotation=(180, 0, 0),
              shadows=False),
        shape("Shaft", "Cylinder", (0, 8.2, 0), (0.6, 0.8, 0.6), color, shadows=False),
    ])


# The site's objective hints: a root of the site file that the loader moves under the scene's
# Canvas/Hints, where the scene keeps their place among its panels.
HINTS = "SiteHints"


def hint_toggle(path):
    # The objective's hint shows while it is current; passing it chimes.
    return {"type": "OnEnableDisable", "onEnableEvent": [show(path, True)],
            "onDisableEvent": [show(path, False), bind("Sounds/Done", "AudioSource", "Play")]}


def parking_point(level, index, spot, hints):
    pos, yaw = spot
    name = f"FP{index}"
    hint = f"{HINTS}/L{level}_{index}"
    hints.append((hint.split("/")[-1], "Park on the yellow spot!" if level != 10 else
                  "Park in front of the house!"))
    comps = [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1.5, 0], "size": [4.0, 3.0, 5.0]},
        {"type": "ParkingPoint", "ParkingPosition": f"Levels/House{level}/{name}/Park"},
        {"type": "MinimapMarker", "color": YELLOW, "size": 22},
        hint_toggle(hint),
    ]
    children = [
        shape("Pad", "Plane", (0, 0.04, 0), (0.45, 1, 0.55), YELLOW, shadows=False),
        box("LineL", (-2.2, 0.05, 0), (0.2, 0.01, 5.4), WHITE, shadows=False),
        box("LineR", (2.2, 0.05, 0), (0.2, 0.01, 5.4), WHITE, shadows=False),
        marker_arrow(YELLOW),
        obj("Park", [], position=(0, SPAWN[1], 0)),
    ]
    if level == 10:
        comps[1].update(closing_show_fields())
        children += closing_show_objects()
    return obj(name, comps, children, active=False, position=pos, rotation=(0, yaw, 0))


def drop_zone(level, index, zone, hints):
    name = f"FP{index}"
    load = LOADS[level]
    hint = f"{HINTS}/L{level}_{index}"
    hints.append((hint.split("/")[-1], f"Bring the {LOAD_WORDS[load]} to the green zone!"))
    lvl = f"Levels/House{level}"
    zone_obj = obj("Zone", [
        *mesh("Plane", "#5BD66B", shadows=False),
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 2, 0], "size": [13, 4, 13]},
        {"type": "DropOffItem", "droppedItem": f"Vehicles/Truck2/{LOAD_OBJECT[load]}",
         "controllers": ["Canvas/Controls"], "turnOnDelay": 0.6, "turnOnItem": f"{lvl}/Build",
         "showCam": True, "newCamera": f"{lvl}/BuildCamera", "returnToPlayer": True},
    ], position=(0, 0.04, 0), scale=(0.5, 1, 0.5))
    return obj(name, [{"type": "MinimapMarker", "color": "#5BD66B", "size": 22},
                      hint_toggle(hint)],
               [zone_obj, marker_arrow("#5BD66B")], active=False, position=zone)


def look_from(eye, target):
    """Euler angles (pitch, yaw) that aim a camera at `eye` towards `target`."""
    dx, dy, dz = (target[i] - eye[i] for i in range(3))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = math.degrees(math.atan2(-dy, math.hypot(dx, dz)))
    return (pitch, yaw, 0)


def build_camera(level):
    # Framed on the pieces this level builds, from the front right and above.
    pieces = house_part(level)
    xs = [p["position"][0] for p in pieces]
    ys = [p["position"][1] for p in pieces]
    zs = [p["position"][2] for p in pieces]
    centre = ((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2, (min(zs) + max(zs)) / 2)
    span = max(max(xs) - min(xs), max(zs) - min(zs), 4)
    d = 0.9 * span + 6
    eye = (centre[0] + 0.6 * d, centre[1] + 0.55 * d + 2, centre[2] - 0.9 * d)
    return obj("BuildCamera", [{"type": "Camera", "fieldOfView": 55, "farClipPlane": 500,
                                "depth": 2}],
               active=False, position=eye, rotation=look_from(eye, centre))


def closing_show_fields():
    base = "Levels/House10/FP1/Show/"
    return {"last_Level": True, "livers": base + "Balloons", "livers1": base + "Welcome",
            "sideCamera": base + "SideCamera", "sideCamera1": base + "FlyCamera",
            "sideCamera2": base + "FinalCamera", "animObjects": base + "Steps",
            "animTime": [2.0, 2.0], "rrrr": base + "Flag"}


def closing_show_objects():
    # The finish point is at the house's front; these sit relative to it.
    colours = [RED, YELLOW, BLUE, GREEN, PURPLE, ORANGE]
    balloons = [shape(f"Balloon{i}", "Sphere", (side * (7 + (i % 3) * 0.9), 3.5 + (i % 3) * 1.1,
                                                 10 + (i % 2)), (1, 1.2, 1), colours[i],
                      shadows=False)
                for i, side in enumerate([-1, -1, -1, 1, 1, 1])]
    confetti = [box(f"Bit{i}", (-5 + 0.7 * i, 7 + (i * 37 % 5), 10 + (i * 13 % 4)),
                    (0.3, 0.3, 0.05), [RED, YELLOW, BLUE, GREEN, PURPLE, ORANGE][i % 6],
                    shadows=False) for i in range(15)]
    flowers = [shape(f"Flower{i}", "Sphere", (-6 + 1.2 * i, 0.35, 3), (0.6, 0.6, 0.6),
                     [RED, YELLOW, PURPLE, WHITE][i % 4], shadows=False) for i in range(11)]
    cam = {"type": "Camera", "fieldOfView": 55, "farClipPlane": 500, "depth": 3}
    return [obj("Show", [], [
        obj("SideCamera", [cam], active=False, position=(14, 8, -6), rotation=(20, -45, 0)),
        obj("FlyCamera", [cam], active=False, position=(0, 22, -34), rotation=(30, 0, 0)),
        obj("FinalCamera", [cam], active=False, position=(-12, 7, -8), rotation=(18, 40, 0)),
        obj("Welcome", [], copy(balloons), active=False),
        obj("Balloons", [], balloons, active=False),
        obj("Flag", [], [
            shape("Pole", "Cylinder", (3, 9.2, 15.5), (0.12, 1.4, 0.12), WHITE),
            box("Cloth", (3.6, 10.2, 15.5), (1.2, 0.7, 0.05), RED, shadows=False),
        ], active=False),
        obj("Steps", [], [
            obj("Confetti", [], confetti, active=False),
            obj("Garden", [], flowers, active=False),
        ]),
    ])]


def reward_bands(timed):
    """Coins for a win, spent in the garage's paint shop: a timed level pays more the more time
    is left; an untimed level (which counts as no time left) always pays 10."""
    def band(lo, hi, coins):
        return {"MinTime": lo, "MaxTime": hi,
                "RewardInfo": [{"RewardType": "Coins", "RewardAmount": coins}]}
    bands = [band(0, 39, 10), band(40, 69, 20), band(70, 100, 30)] if timed else \
        [band(0, 100, 10)]
    return {"GiveReward": True, "RewardLevels": bands}


def levels():
    out, spawns, records, hints = [], [], [], []
    for n in range(1, 11):
        fps, objectives = [], []
        lvl = f"Levels/House{n}"
        if n in DROP_ZONES:
            fps.append(drop_zone(n, 1, DROP_ZONES[n], hints))
            objectives.append({"FinishPoint": f"{lvl}/FP1",
                               "Instruction": f"Bring the {LOAD_WORDS[LOADS[n]]} to the zone."})
        k = len(fps) + 1
        fps.append(parking_point(n, k, PARK_SPOTS[n], hints))
        objectives.append({"FinishPoint": f"{lvl}/FP{k}", "Instruction": "Park the truck."})
        children = list(fps)
        if n in DROP_ZONES:
            pieces = house_part(n)
            for p in pieces:
                p["active"] = False
                p["components"].append({"type": "OnEnableDisable", "onEnableEvent": [
                    bind("Sounds/Thud", "AudioSource", "Play")]})
            children.append(obj("Build", [], pieces))
            children.append(build_camera(n))
        built = built_before(n)
        if built:
            children.append(built)
        stats = {"type": "LevelStats", "distance": 9.0, "height": 4.2,
                 "level_Instructions": level_text(n)}
        out.append(obj(f"House{n}", [stats], children, active=False))
        spawns.append(obj(f"House{n}_Spawn", [], position=SPAWN))
        spawns.append(obj(f"House{n}_Reset", [], position=SPAWN))
        rec = {"LevelObject": lvl, "SpawnPoint": f"Spawns/House{n}_Spawn",
               "resetPosition": f"Spawns/House{n}_Reset", "Objectives": objectives,
               "h_Base": n >= 4}
        if n in LOADS:
            rec[LOADS[n]] = True
        if n in TIMED:
            rec.update({"isTimeBased": True, "Minutes": TIMED[n] // 60, "Seconds": TIMED[n] % 60})
        rec.update(reward_bands(n in TIMED))
        records.append(rec)
    return out, spawns, records, hints


# --- Interface -------------------------------------------------------------------------------

CLICK = bind("Sounds/Click", "AudioSource", "Play")


def button(name, pos, size, color, icon, clicks, text=None, amin=(0.5, 0.5), active=True):
    children = []
    if icon:
        isz = min(size) * 0.62 if not text else min(size) * 0.55
        ipos = (0, 0) if not text else (-size[0] / 2 + isz * 0.75, 0)
        children.append(obj("Icon", [rect(pos=ipos, size=(isz, isz)),
                                     image(icon, WHITE, raycast=False)]))
    if text:
        tx = isz * 0.45 if icon else 0
        children.append(label("Label", text, int(size[1] * 0.42), WHITE,
                              (size[0] - (isz * 1.2 if icon else 20), size[1]), (tx, 2)))
    return obj(name, [rect(amin, pos=pos, size=size), image("button", color, sliced=True),
                      {"type": "Button", "onClick": [CLICK] + clicks,
                       "pressedColor": "#C8C8C8"}], children, active=active)


def hold(name, pos, size, color, icon, press, release, amin):
    return obj(name, [rect(amin, pos=pos, size=size), image("circle", color),
                      {"type": "TouchButton", "buttonName": name,
                       "onPressed": [press], "onReleased": [release]}], [
        obj("Icon", [rect(pos=(0, 0), size=(size[0] * 0.55, size[1] * 0.55)),
                     image(icon, WHITE, raycast=False)]),
    ])


def dim_panel(name, children, active=False, events=None):
    comps = [stretch(), image(None, "#0B1E3366")]
    if events:
        comps.append(events)
    return obj(name, comps, children, active=active)


def card(name, size, children, color=WHITE, pos=(0, 0)):
    return obj(name, [rect(pos=pos, size=size), image("panel", color, sliced=True)], children)


MAP_TOGGLE = {"type": "OnEnableDisable", "onEnableEvent": [show("Minimap", False)],
              "onDisableEvent": [show("Minimap", True)]}


def drive_controls():
    car = "Vehicles/Truck2"
    cc = "CarController"
    return obj("Controls", [stretch()], [
        obj("SimpleControls", [stretch()], [
            hold("Left", (130, 130), (180, 180), BLUE, "arrow_left", bind(car, cc, "Steer", -1.0),
                 bind(car, cc, "Steer", 0.0), (0, 0)),
            hold("Right", (340, 130), (180, 180), BLUE, "arrow_right", bind(car, cc, "Steer", 1.0),
                 bind(car, cc, "Steer", 0.0), (0, 0)),
            hold("Forward", (-140, 160), (210, 210), GREEN, "arrow_up",
                 bind(car, cc, "Throttle", 1.0), bind(car, cc, "Throttle", 0.0), (1, 0)),
            hold("Reverse", (-360, 110), (160, 160), ORANGE, "arrow_down",
                 bind(car, cc, "Throttle", -1.0), bind(car, cc, "Throttle", 0.0), (1, 0)),
        ], active=False),
        obj("CraneControls", [stretch()], active=False),
        obj("ExcavatorControls", [stretch()], active=False),
        obj("GrinderControls", [stretch()], active=False),
        obj("PainterControls", [stretch()], active=False),
    ])


def stars():
    out = []
    for i in range(3):
        x = -150 + 150 * i
        y = 20 if i != 1 else 45
        out.append(obj(f"Slot{i + 1}", [rect(pos=(x, y), size=(130, 130)),
                                        image("star_empty", "#FFFFFFAA", raycast=False)]))
    for i in range(6):
        x = -150 + 150 * (i % 3)
        y = 20 if i % 3 != 1 else 45
        # Each star pops in as the win panel switches it on.
        out.append(obj(f"Star{i + 1}", [rect(pos=(x, y), size=(140, 140)),
                                        image("star", YELLOW, raycast=False),
                                        {"type": "CompletionStar"}], active=False))
    return obj("Stars", [rect(pos=(0, 30), size=(600, 200))], out)


def hint_overlay(hints):
    return obj(HINTS, [stretch()], [
        obj(n, [rect((0.5, 1), pos=(0, -150), size=(700, 62)),
                image("panel", YELLOW, sliced=True, raycast=False)],
            [label("Text", s, 32, INK, (680, 58))], active=False) for n, s in hints])


def canvas():
    ctl = "GSF_GameController"
    home = button("HomeButton", (-110, -140), (170, 110), BLUE, "icon_home",
                  [bind(GC, ctl, "MainMenu")])
    retry = button("RetryButton", (110, -140), (170, 110), ORANGE, "icon_retry",
                   [bind(GC, ctl, "RetryLevel")])
    return obj("Canvas", [{"type": "Canvas", "referenceResolution": [1280, 720]}], [
        drive_controls(),
        obj("TopBar", [stretch()], [
            button("PauseButton", (70, -70), (104, 104), ORANGE, "icon_pause",
                   [bind(GC, ctl, "PauseGame"), show("Canvas/PauseMenu", True)], amin=(0, 1)),
            obj("LevelBadge", [rect((0, 1), pos=(275, -70), size=(270, 90)),
                               image("panel", BLUE, sliced=True, raycast=False)], [
                label("LevelText", "LEVEL 1", 50, WHITE, (260, 86), (0, 2)),
            ]),
            button("HelpButton", (480, -70), (96, 96), PURPLE, "icon_help",
                   [bind(GC, ctl, "HelpBoxAct")], amin=(0, 1)),
            button("ResetButton", (-330, -70), (96, 96), "#21A8A0", "icon_retry",
                   [bind(GC, ctl, "ResetPosition")], amin=(1, 1)),
            obj("Timer", [rect((0.5, 1), pos=(0, -64), size=(230, 88)),
                          image("panel", WHITE, sliced=True, raycast=False)], [
                label("TimerText", "00:00", 56, INK, (220, 84), (0, 2)),
            ], active=False),
            obj("MapFrame", [rect((1, 1), pos=(-135, -135), size=(230, 230))]),
        ]),
        obj("Hints", [stretch()]),  # the site's hints join here
        obj("InstructionText", [rect((0.5, 1), pos=(0, -250), size=(800, 50)),
                                {"type": "Text", "text": "", "fontSize": 30, "color": INK,
                                 "raycastTarget": False}]),
        obj("SwipeImg", [rect(size=(200, 200)), image("arrow_right", WHITE)], active=False),
        obj("StoryDialog", [rect(size=(600, 120)), image("panel", WHITE, sliced=True)],
            [label("Text", " ", 30, INK)], active=False),
        obj("StoryImg1", [rect(size=(400, 300)), image("panel", WHITE)], active=False),
        obj("StoryImg2", [rect(size=(400, 300)), image("panel", WHITE)], active=False),
        dim_panel("InstructionBox", [
            card("Card", (820, 470), [
                label("Title", "YOUR JOB", 54, ORANGE, (700, 80), (0, 175)),
                obj("Text", [rect(pos=(0, 22), size=(740, 240)),
                             {"type": "Text", "text": "", "fontSize": 40, "color": INK,
                              "fontStyle": "Bold", "alignment": "MiddleCenter",
                              "raycastTarget": False}]),
                button("CloseButton", (0, -165), (260, 110), GREEN, "icon_check",
                       [bind(GC, ctl, "CancelInstruction")], text="GO!", active=False),
            ]),
        ], active=True, events=MAP_TOGGLE),
        dim_panel("HelpBox", [
            card("Card", (820, 470), [
                label("Title", "HOW TO DRIVE", 52, PURPLE, (700, 80), (0, 170)),
                label("Text", "Hold the green arrow to drive and the orange arrow to back up. "
                      "The blue arrows steer. Follow the big arrows!", 36, INK, (740, 190),
                      (0, 20)),
                button("CloseButton", (0, -160), (220, 100), GREEN, "icon_check",
                       [bind(GC, ctl, "CancelHelpBox")]),
            ]),
        ], events=MAP_TOGGLE),
        dim_panel("PauseMenu", [
            card("Card", (700, 420), [
                label("Title", "PAUSED", 64, BLUE, (600, 90), (0, 130)),
                home, retry,
                button("ResumeBig", (0, 10), (300, 120), GREEN, "icon_play",
                       [bind(GC, ctl, "ResumeGame"), show("Canvas/PauseMenu", False)],
                       text="PLAY"),
            ]),
            button("SettingsButton", (0, -275), (300, 96), PURPLE, None,
                   [show(f"Canvas/{SETTINGS}", True)], text="Settings"),
        ], events=MAP_TOGGLE),
        dim_panel("LevelComplete", [
            card("Card", (760, 500), [
                label("Title", "WELL DONE!", 70, GREEN, (700, 100), (0, 180)),
                stars(),
                button("HomeButton", (-230, -170), (170, 110), BLUE, "icon_home",
                       [bind(GC, ctl, "MainMenu")]),
                button("RetryButton", (-40, -170), (170, 110), ORANGE, "icon_retry",
                       [bind(GC, ctl, "RetryLevel")]),
                button("NextButton", (200, -170), (240, 110), GREEN, "icon_next",
                       [bind(GC, ctl, "NextLevel")], text="NEXT"),
            ]),
        ], events=MAP_TOGGLE),
        # The site's last level has no next level: its button goes with the final banner.
        obj("FinalComplete", [rect((0.5, 1), pos=(0, -50), size=(900, 80)),
                              image("panel", YELLOW, sliced=True, raycast=False),
                              {"type": "OnEnableDisable", "onEnableEvent": [
                                  show("Canvas/LevelComplete/Card/NextButton", False)]}], [
            label("Text", "You built the whole house!", 44, INK, (880, 76)),
        ], active=False),
        dim_panel("LevelFailed", [
            card("Card", (700, 420), [
                label("Title", "TIME IS UP!", 64, RED, (600, 90), (0, 130)),
                label("Text", "Let's try again!", 40, INK, (600, 70), (0, 30)),
                button("RetryButton", (110, -130), (200, 110), ORANGE, "icon_retry",
                       [bind(GC, ctl, "RetryLevel")]),
                button("HomeButton", (-110, -130), (200, 110), BLUE, "icon_home",
                       [bind(GC, ctl, "MainMenu")]),
            ]),
        ], events=MAP_TOGGLE),
        dim_panel("GameExit", [
            card("Card", (700, 380), [
                label("Title", "Leave the level?", 50, INK, (600, 90), (0, 100)),
                button("YesButton", (-120, -100), (200, 110), GREEN, "icon_check",
                       [bind(GC, ctl, "MainMenu")]),
                button("NoButton", (120, -100), (200, 110), RED, "icon_close",
                       [show("Canvas/GameExit", False)]),
            ]),
        ]),
        settings_panel("Canvas", click=CLICK),
        obj("LoadingScreen", [stretch(), image(None, BLUE), MAP_TOGGLE], [
            label("Text", "Loading...", 72, WHITE, (800, 120)),
            obj("Truck", [rect(pos=(0, -120), size=(140, 140)),
                          image("arrow_right", YELLOW, raycast=False)]),
        ], active=False),
    ])


# --- The scene -------------------------------------------------------------------------------

def controller():
    site = {name: None for name in [
        "steelBlocks_1", "steelPipes", "hospitalBuild", "policeBuild", "hospitalEquipment",
        "policeWindows", "policeEquipment", "farmBuildingParts", "footballFieldParts",
        "footballSeatParts", "realFootballSeats", "floodLights", "sittingShades", "scoreBoard",
        "DockParts", "shipPortBase", "farmFence", "grassObj", "farmAnimals"]}
    c = {
        "type": "GSF_GameController",
        "PreviousScene": "MainMenu",
        "NextScene": "GamePlay",
        # The house's level N drives Players[N - 1]: one truck builds the whole house.
        "Players": ["Vehicles/Truck2"] * 10,
        "Game_Elements": {
            "LevelComplete": "Canvas/LevelComplete",
            "FinalComplete": "Canvas/FinalComplete",
            "LevelFailed": "Canvas/LevelFailed",
            "GameExit": "Canvas/GameExit",
            "PauseMenu": "Canvas/PauseMenu",
            "HelpScreen": "Canvas/HelpBox",
            "LoadingScreen": "Canvas/LoadingScreen",
            "Timer": "Canvas/TopBar/Timer",
            "Timer_txt": "Canvas/TopBar/Timer/TimerText",
            "InstructionText": "Canvas/InstructionText",
        },
        "SFX_Elements": {
            "BGMusicLoops": ["Sounds/Music"],
            "LevelCompleteSFX": "synth:win_jingle",
            "LevelFailedSFX": "synth:lose_jingle",
            "CountDown": "Sounds/CountDown",
        },
        "DelayTime": 1.5,
        "levelCompletionStars": [f"Canvas/LevelComplete/Card/Stars/Star{i}" for i in
                                 range(1, 7)],
        "LoadingScreen": "Canvas/LoadingScreen",
        "Skyboxes": [SKYBOX, {"shader": "Skybox/Gradient", "top": "#FF9E5E",
                              "horizon": "#FFE3B8", "bottom": "#A08A70"}],
        "simpleControls": "Canvas/Controls/SimpleControls",
        "cranControls": "Canvas/Controls/CraneControls",
        "excavatorController": "Canvas/Controls/ExcavatorControls",
        "grinderControls": "Canvas/Controls/GrinderControls",
        "painterControls": "Canvas/Controls/PainterControls",
        "helpBox": "Canvas/HelpBox",
        "levelText": "Canvas/TopBar/LevelBadge/LevelText",
        "mainCam": "Cameras/MainCam",
        "excavatorCam": "Cameras/ExcavatorCam",
        "car_Cam": "Cameras/CarCam",
        "sideCamera": "Cameras/SideCamera",
        "steelRods": "Vehicles/Truck2/SteelRods",
        "steelBlocks": "Vehicles/Truck2/SteelBlocks",
        "fence": "Vehicles/Truck2/FenceLoad",
        "storyImg_1": "Canvas/StoryImg1",
        "storyImg_2": "Canvas/StoryImg2",
        "swipeImg": "Canvas/SwipeImg",
        "storyDialog": "Canvas/StoryDialog",
        "instrctions": "Canvas/InstructionBox/Card/Text",
        "instruction_Box": "Canvas/InstructionBox",
        "cancelInsBtn": "Canvas/InstructionBox/Card/CloseButton",
    }
    c.update({k: v for k, v in site.items() if v})
    return c


SKYBOX = {"shader": "Skybox/Gradient", "top": "#2F7FE0", "horizon": "#D6EEFF",
          "bottom": "#9CB88A", "exponent": 0.8}


def scene():
    """The game-play scene: what every site shares."""
    hx, _, hz = HOUSE
    cam = {"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 500}
    return {"objects": [
        obj("Environment", [{"type": "RenderEnvironment", "skybox": SKYBOX,
                             "ambientLight": [0.55, 0.58, 0.65, 1], "fog": True,
                             "fogColor": "#D6EEFF", "fogStartDistance": 80,
                             "fogEndDistance": 260}]),
        obj("Sun", [{"type": "Light", "lightType": "Directional", "color": "#FFF4E0",
                     "intensity": 1.1, "shadows": "Soft", "shadowStrength": 0.6,
                     "shadowDistance": 60}], rotation=(50, -30, 0)),
        obj(GC, [controller(), {"type": "SiteLoader"}, {"type": "AudioListener"}],
            tag="GameController"),
        obj("SFXController", [], position=(0, 1, 0)),
        obj("Sounds", [], [
            obj("Music", [{"type": "AudioSource", "clip": "synth:music_loop", "loop": True,
                           "volume": 0.35, "music": True}]),
            obj("CountDown", [{"type": "AudioSource", "clip": "synth:countdown_beep",
                               "loop": True, "volume": 0.6}], active=False),
            obj("Click", [{"type": "AudioSource", "clip": "synth:chime", "playOnAwake": False,
                           "volume": 0.5, "ignoreListenerPause": True}]),
            obj("Done", [{"type": "AudioSource", "clip": "synth:chime", "playOnAwake": False}]),
            obj("Thud", [{"type": "AudioSource", "clip": "synth:thud", "playOnAwake": False}]),
        ]),
        obj("SoundManager", [{"type": "SoundManager", "weaponPick": "Sounds/Thud",
                              "Blast": "Sounds/Thud", "ObjectiveCompleteSound": "Sounds/Done"}]),
        obj("Cameras", [], [
            obj("MainCam", [dict(cam, depth=0), {"type": "MainCamera"},
                            {"type": "VehicleCamera", "target": "Vehicles/Truck2",
                             "smooth": 0.3, "distance": 9, "height": 4.2, "Angle": 14},
                            {"type": "SmoothFollow", "enabled": False, "distance": 9,
                             "height": 4.2}],
                position=(0, 5, SPAWN[2] - 10), rotation=(14, 0, 0)),
            obj("CarCam", [dict(cam, depth=-1), {"type": "CarCamera", "car": "Vehicles/Truck2",
                                                 "distance": 9, "height": 4.2}],
                active=False, position=(0, 5, SPAWN[2] - 10)),
            obj("ExcavatorCam", [dict(cam, depth=1)], active=False),
            obj("SideCamera", [dict(cam, depth=2)], active=False,
                position=(hx + 20, 12, hz - 24), rotation=(22, -40, 0)),
        ]),
        obj("Minimap", [{"type": "MinimapController", "player": "Vehicles/Truck2",
                         "worldRadius": 38, "frame": "Canvas/TopBar/MapFrame",
                         "backgroundColor": "#6DB352"}]),
        obj("Vehicles", [], [{"prefab": "prefabs/Truck2.json", "name": "Truck2",
                              "position": [0, 0.3, -60]}]),
        canvas(),
    ]}


def house_site():
    """The house site's own file: its world, its level records and its hints."""
    lvls, spawns, records, hints = levels()
    hx, _, hz = HOUSE
    return ground() + [
        scenery(),
        obj("Site", [], [
            obj("HouseBase", [{"type": "BoxCollider", "center": [0, 0.15, 0],
                               "size": [10, 0.3, 8]}], [
                box("Slab", (0, 0.15, 0), (10, 0.3, 8), CONCRETE),
                box("Step", (0, 0.08, -4.5), (2.4, 0.16, 1.0), CONCRETE),
            ], active=False, position=HOUSE),
            # The plot marked out on the sand where the house will stand.
            obj("Plot", [], [
                box("LineFront", (hx, 0.03, hz - 4.1), (10.4, 0.02, 0.2), WHITE, shadows=False),
                box("LineBack", (hx, 0.03, hz + 4.1), (10.4, 0.02, 0.2), WHITE, shadows=False),
                box("LineLeft", (hx - 5.1, 0.03, hz), (0.2, 0.02, 8.4), WHITE, shadows=False),
                box("LineRight", (hx + 5.1, 0.03, hz), (0.2, 0.02, 8.4), WHITE, shadows=False),
            ]),
        ]),
        obj("Levels", [], lvls),
        obj("Spawns", [], spawns),
        hint_overlay(hints),
        site_content("House", records, {"houseBase": "Site/HouseBase"}, HINTS, "Canvas/Hints"),
    ]


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "content")
    write_prefab(os.path.join(content, "prefabs", "Truck2.json"), truck())
    write_scene(os.path.join(content, "scenes", "GamePlay.json"), scene()["objects"])
    write_site(content, "House", house_site())


if __name__ == "__main__":
    main()
