#!/usr/bin/env python3
"""Writes the vehicle prefabs of content/prefabs/ (all but the truck, which the game-play
generator writes, and the excavator-loader) and the crawler-belt texture they use.

    tools/make_vehicles.py

Every machine is built from the engine's primitives, big and bright enough that a child tells
the crane from the mixer at a glance. Moving parts (extender, drum, rollers, light bars, doors)
are objects of their own. Each vehicle's root carries the body collider tagged "Player" on the
Vehicle layer; working parts sit on the Tool layer. The control panels that drive them are made
by the functions at the end, for whichever scene shows the vehicle.
"""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scenegen import (BLUE, DARK, GREEN, ORANGE, RED, SKY, WHITE, YELLOW, bind,  # noqa: E402
                      box, image, obj, rect, shape, stretch, write_prefab)
from scenegen.art import dress  # noqa: E402
from scenegen.meshgen import write_meshes  # noqa: E402
from scenegen import png  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

VEHICLE_LAYER = 9
TOOL_LAYER = 14

GREY = "#9AA3AD"
LAMP = "#FFF6C0"
NAVY = "#1F3A93"
CREAM = "#F4F1E8"
FARM_GREEN = "#2E9E44"
GOLD = "#E5B53A"
WOOD_DARK = "#8B5A2B"
CEMENT = "#D8D4CC"

TRACK_TEXTURE = "textures/crawler_track.png"


# --- Generated textures ----------------------------------------------------------------------

def write_png(path, width, height, pixel):
    """A small RGB PNG of pixel(x, y) -> (r, g, b)."""
    data = b"".join(bytes(pixel(x, y)) for y in range(height) for x in range(width))
    png.write_png(path, width, height, data, channels=3)


def track_texture():
    # Dark track plates with lighter grousers across them, repeating along u.
    def pixel(x, y):
        return (92, 96, 102) if x % 16 < 4 else (46, 49, 54)
    write_png(os.path.join(ROOT, "content", TRACK_TEXTURE), 64, 16, pixel)


# --- Parts -----------------------------------------------------------------------------------

def ref(root, path):
    return f"{root}/{path}"


def wheel_set(root, wheels, y, radius, width, hub=YELLOW, tyre=DARK):
    """Wheel colliders and tyre meshes; wheels are (id, x, z). Returns (colliders, meshes)."""
    cols, meshes = [], []
    for w, x, z in wheels:
        cols.append(obj("Wheel" + w, [{"type": "WheelCollider", "radius": radius,
                                        "suspensionDistance": 0.2, "mass": 25}],
                        position=(x, y, z)))
        side = 1 if x > 0 else -1
        meshes.append(obj("Tyre" + w, [], [
            shape("Rubber", "Cylinder", (0, 0, 0), (2 * radius, width / 2, 2 * radius), tyre,
                  rotation=(0, 0, 90)),
            shape("Hub", "Cylinder", (side * width * 0.3, 0, 0),
                  (radius, width * 0.3, radius), hub, rotation=(0, 0, 90)),
        ], position=(x, y, z)))
    return cols, meshes


def car_controller(root, front, back, torque, steer=32, speed=28, idle=250):
    return {"type": "CarController", "readInputAxes": True, "maxMotorTorque": torque,
            "maxSteerAngle": steer, "maxSpeed": speed, "idleBrakeTorque": idle,
            "steeredWheels": [ref(root, "Wheel" + w) for w in front],
            "drivenWheels": [ref(root, "Wheel" + w) for w in back],
            "steeredWheelMeshes": [ref(root, "Tyre" + w) for w in front],
            "drivenWheelMeshes": [ref(root, "Tyre" + w) for w in back]}


def body_collider(center, size):
    return {"type": "BoxCollider", "center": list(center), "size": list(size)}


def engine_sound(volume=0.18):
    return {"type": "AudioSource", "clip": "synth:engine_hum", "loop": True, "volume": volume}


def windows(x_half, y, z_front, z_back, height, glass=SKY):
    """Windscreen, side windows and a rear window of a cabin whose sides are at +-x_half."""
    zc, zl = (z_front + z_back) / 2, abs(z_front - z_back) * 0.8
    return [
        box("Windscreen", (0, y, z_front + 0.01), (x_half * 1.7, height, 0.04), glass,
            shadows=False),
        box("WindowL", (-x_half - 0.01, y, zc), (0.04, height * 0.85, zl), glass, shadows=False),
        box("WindowR", (x_half + 0.01, y, zc), (0.04, height * 0.85, zl), glass, shadows=False),
        box("RearWindow", (0, y, z_back - 0.01), (x_half * 1.6, height * 0.8, 0.04), glass,
            shadows=False),
    ]


def mirrors(x_half, y, z):
    """Wing mirrors on short arms either side of a cab's front corners."""
    out = []
    for side, sx in (("L", -1), ("R", 1)):
        out.append(box("MirrorArm" + side, (sx * (x_half + 0.08), y, z), (0.16, 0.04, 0.04), DARK,
                       shadows=False))
        out.append(box("Mirror" + side, (sx * (x_half + 0.17), y + 0.02, z), (0.05, 0.22, 0.14),
                       DARK))
    return out


def lamps(z, y, x):
    return [box("LampL", (-x, y, z), (0.3, 0.16, 0.04), LAMP, shadows=False),
            box("LampR", (x, y, z), (0.3, 0.16, 0.04), LAMP, shadows=False)]


def light_bar(y, z, left=RED, right=BLUE):
    """A roof light bar: its two lamps are objects of their own, so a scene can blink them."""
    return obj("LightBar", [], [
        box("Base", (0, 0, 0), (1.2, 0.1, 0.3), DARK),
        box("LampLeft", (-0.32, 0.12, 0), (0.5, 0.16, 0.26), left, shadows=False),
        box("LampRight", (0.32, 0.12, 0), (0.5, 0.16, 0.26), right, shadows=False),
    ], position=(0, y, z))


def nob_and_carrier(center, size, active=True, name="Bed"):
    """The load part that drop zones wait for (tag "Nob") and the carrier round it (tag "Pipe"),
    its box a little larger so it encloses the Nob box, both on the Tool layer."""
    big = [s + 0.3 for s in size]
    return [
        dict(obj(name + "Nob", [dict(body_collider(center, size), isTrigger=True)], tag="Nob",
                 active=active), layer=TOOL_LAYER),
        dict(obj(name + "Carrier", [dict(body_collider(center, big), isTrigger=True)],
                 tag="Pipe", active=active), layer=TOOL_LAYER),
    ]


def rooted(name, comps, children, position=(0, 0, 0), rotation=None):
    o = obj(name, comps, children, tag="Player", position=position, rotation=rotation)
    o["layer"] = VEHICLE_LAYER
    return o


# --- The crane -------------------------------------------------------------------------------

# The extender runs along the jib in local units of -95 (in) to -12 (out); the rail's scale turns
# that into about 5.5 m of reach.
RAIL_SCALE = 0.066
RAIL_Z = 6.8
JIB_Y = 8.0
EXTENDER_START = -50.0


def lattice(name, x, z, y0, y1, width, color):
    """A square lattice mast: four corner posts and cross braces every 1.2 m."""
    h = y1 - y0
    parts = [box(f"Post{i}", (x + sx * width / 2, y0 + h / 2, z + sz * width / 2),
                 (0.14, h, 0.14), color)
             for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])]
    n = int(h / 1.2)
    for i in range(n):
        y = y0 + 0.6 + 1.2 * i
        for j, (dx, dz, rot) in enumerate([(0, width / 2, 0), (0, -width / 2, 0),
                                           (width / 2, 0, 90), (-width / 2, 0, 90)]):
            parts.append(box(f"Brace{i}_{j}", (x + dx, y, z + dz), (width * 1.35, 0.08, 0.08),
                             DARK if color != DARK else GREY,
                             rotation=(0, rot, 45 if i % 2 else -45)))
    return obj(name, [], parts)


def crane():
    root = "Crane"
    hidden = [("FL", -1.1, 1.5), ("FR", 1.1, 1.5), ("RL", -1.1, -1.5), ("RR", 1.1, -1.5)]
    cols, _ = wheel_set(root, hidden, 0.55, 0.55, 0.5)
    # The crawler has no visible wheels: the controller turns empty wheel meshes.
    tyres = [obj("Tyre" + w, [], position=(x, 0.55, z)) for w, x, z in hidden]
    belt_mat = {"color": WHITE, "texture": TRACK_TEXTURE, "textureScale": [4, 1]}
    tracks = obj("Tracks", [], [
        obj("Belt", [{"type": "MeshFilter", "mesh": "Box"},
                     {"type": "MeshRenderer", "material": belt_mat}],
            position=(0, 0.55, 0), scale=(2.9, 0.95, 4.6)),
    ] + [shape(f"Sprocket{i}", "Cylinder", (sx * 1.47, 0.55, sz * 1.9), (0.8, 0.06, 0.8), YELLOW,
               rotation=(0, 0, 90)) for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1),
                                                                   (1, 1)])])
    house = obj("House", [], [
        box("Deck", (0, 1.2, 0), (2.6, 0.3, 3.6), DARK),
        box("Upper", (0, 1.85, -0.3), (2.4, 1.0, 3.0), YELLOW),
        box("Counterweight", (0, 1.9, -2.0), (2.5, 1.1, 0.7), DARK),
        box("Cab", (-0.65, 2.7, 1.25), (1.1, 1.4, 1.2), YELLOW),
        box("CabRoof", (-0.65, 3.45, 1.25), (1.2, 0.1, 1.3), ORANGE),
        box("Stripe", (0, 1.5, 1.21), (2.4, 0.2, 0.02), RED, shadows=False),
    ] + windows(0.55, 2.85, 1.85, 0.65, 0.6) + [
        shape("Beacon", "Sphere", (-0.65, 3.6, 1.25), (0.25, 0.2, 0.25), ORANGE, shadows=False),
    ])
    for w in house["children"]:
        if w["name"].startswith("Window") or w["name"] in ("Windscreen", "RearWindow"):
            w["position"][0] -= 0.65
    mast = lattice("Mast", 0.5, 0.2, 2.35, JIB_Y - 0.25, 0.8, YELLOW)
    jib = obj("Jib", [], [
        box("Boom", (0.5, JIB_Y, 2.6), (0.7, 0.55, 6.2), YELLOW),
        box("BoomTop", (0.5, JIB_Y + 0.32, 2.6), (0.25, 0.1, 6.2), ORANGE),
        box("CounterJib", (0.5, JIB_Y, -1.6), (0.6, 0.45, 2.6), YELLOW),
        box("JibWeight", (0.5, JIB_Y - 0.35, -2.7), (0.9, 0.9, 0.7), DARK),
        shape("Peak", "Cone", (0.5, JIB_Y + 0.9, 0.2), (0.5, 1.3, 0.5), YELLOW),
        box("TieFront", (0.5, JIB_Y + 0.75, 2.2), (0.06, 0.06, 4.6), DARK, rotation=(-14, 0, 0)),
        box("TieBack", (0.5, JIB_Y + 0.6, -1.3), (0.06, 0.06, 3.2), DARK, rotation=(18, 0, 0)),
    ])
    # Under the extender's head the rail's squeeze is undone, so its parts keep their shapes.
    head = obj("Head", [], [
        box("Section", (-3.1, -0.05, 0), (6.4, 0.42, 0.5), ORANGE),
        box("Trolley", (0, -0.35, 0), (0.6, 0.3, 0.6), DARK),
        obj("Rope", [], [
            shape("Cable", "Cylinder", (0, 0.5, 0), (0.06, 0.5, 0.06), DARK, shadows=False),
        ], position=(0, -0.5, 0), scale=(1, -2, 1)),
        obj("Hook", [{"type": "CraneHook", "rope": ref(root, "ExtenderRail/Extender/Head/Rope")}],
            [
                box("Block", (0, -0.2, 0), (0.5, 0.4, 0.35), YELLOW),
                shape("Hook", "Cylinder", (0, -0.55, 0), (0.12, 0.15, 0.12), RED),
                obj("HookLoad", [], [
                    box("Crate", (0, -1.25, 0), (1.2, 1.0, 1.2), ORANGE),
                    box("StrapA", (0, -1.25, 0), (1.24, 1.04, 0.12), DARK, shadows=False),
                    box("StrapB", (0, -1.25, 0), (0.12, 1.04, 1.24), DARK, shadows=False),
                    box("Sling", (0, -0.7, 0), (0.05, 0.3, 0.05), DARK, shadows=False),
                ]),
            ] + nob_and_carrier((0, -1.2, 0), (1.2, 1.1, 1.2), name="Hook")),
    ], scale=(1 / RAIL_SCALE, 1, 1))
    rail = obj("ExtenderRail", [], [
        obj("Extender", [], [head], position=(EXTENDER_START, 0, 0)),
    ], position=(0.5, JIB_Y, RAIL_Z), rotation=(0, -90, 0), scale=(RAIL_SCALE, 1, 1))
    comps = [
        {"type": "Rigidbody", "mass": 4000, "angularDrag": 0.8},
        body_collider((0, 1.25, 0), (2.9, 1.6, 4.6)),
        car_controller(root, ["FL", "FR"], ["RL", "RR"], 1600, steer=28, speed=14, idle=600),
        engine_sound(),
        {"type": "CraneController", "mainArm": ref(root, "ExtenderRail/Extender/Head/Rope"),
         "extenderArm": ref(root, "ExtenderRail/Extender"),
         "box": ref(root, "ExtenderRail/Extender/Head/Hook"),
         "ropeSound": "synth:thud", "extensionSound": "synth:hydraulic_whine",
         "craneButtonPressed": ref(root, "ButtonHum")},
        {"type": "CraneChainMovement", "beltMesh": ref(root, "Tracks/Belt"),
         "textureChangeSpeed": 0.004},
    ]
    hum = obj("ButtonHum", [{"type": "AudioSource", "clip": "synth:hydraulic_whine",
                             "loop": True, "playOnAwake": False, "volume": 0.4}])
    # Hooks on the hook load carrier for the scene: its load visual and the carrier box.
    return rooted(root, comps, cols + tyres + [tracks, house, mast, jib, rail, hum])


# --- Road vehicles ---------------------------------------------------------------------------

def car(root, paint, roof, extra=None, cabin_len=2.0, length=4.0, light=None, name=None):
    wz = length / 2 - 0.75
    wheels = [("FL", -0.85, wz), ("FR", 0.85, wz), ("RL", -0.85, -wz), ("RR", 0.85, -wz)]
    cols, tyres = wheel_set(root, wheels, 0.42, 0.36, 0.3, hub=GREY)
    half = length / 2
    body = [
        box("Chassis", (0, 0.7, 0), (1.8, 0.55, length), paint),
        box("BumperF", (0, 0.55, half + 0.05), (1.85, 0.22, 0.12), GREY),
        box("BumperR", (0, 0.55, -half - 0.05), (1.85, 0.22, 0.12), GREY),
        box("Cabin", (0, 1.3, -0.15), (1.6, 0.7, cabin_len), roof),
    ] + windows(0.8, 1.32, -0.15 + cabin_len / 2, -0.15 - cabin_len / 2, 0.5) + lamps(
        half + 0.01, 0.75, 0.62) + mirrors(0.8, 1.12, -0.15 + cabin_len / 2 - 0.15) + [
        box("Grille", (0, 0.72, half + 0.01), (0.7, 0.2, 0.04), DARK, shadows=False),
        box("TailL", (-0.65, 0.8, -half - 0.01), (0.3, 0.14, 0.04), RED, shadows=False),
        box("TailR", (0.65, 0.8, -half - 0.01), (0.3, 0.14, 0.04), RED, shadows=False),
        obj("DoorLeft", [], [box("Panel", (0, 0, 0.5), (0.04, 0.5, 1.0), paint)],
            position=(-0.91, 0.78, 0.1)),
        obj("DoorRight", [], [box("Panel", (0, 0, 0.5), (0.04, 0.5, 1.0), paint)],
            position=(0.91, 0.78, 0.1)),
    ]
    children = cols + tyres + [obj("Body", [], body + (extra or []))]
    if light:
        children.append(light)
    comps = [
        {"type": "Rigidbody", "mass": 1000, "angularDrag": 0.5},
        body_collider((0, 1.0, 0), (1.8, 1.2, length)),
        car_controller(root, ["FL", "FR"], ["RL", "RR"], 450, steer=34, speed=40, idle=200),
        engine_sound(0.14),
        {"type": "Cabin", "Door_Left": ref(root, "Body/DoorLeft"), "keyLeftDoor": "O",
         "angelFB_LeftDoor": -70, "Door_Right": ref(root, "Body/DoorRight"),
         "keyRightDoor": "P", "angelFB_RightDoor": 70, "doorS": "synth:thud"},
    ]
    return rooted(root, comps, children)


def family_car():
    return car("PlayerCar", BLUE, BLUE)


def follow_me_car():
    checks = [box(f"Check{i}", (-0.6 + 0.4 * i, 1.67, -0.15), (0.4, 0.04, 0.5),
                  DARK if i % 2 else YELLOW, shadows=False) for i in range(4)]
    sign = obj("Sign", [], [box("Board", (0, 0, 0), (1.3, 0.35, 0.06), YELLOW)],
               position=(0, 1.95, -0.3))
    return car("PlayerCar", YELLOW, YELLOW, extra=checks + [sign],
               light=light_bar(1.72, 0.5, ORANGE, ORANGE))


def moon_buggy():
    root = "PlayerCar"
    wheels = [("FL", -1.05, 1.3), ("FR", 1.05, 1.3), ("RL", -1.05, -1.3), ("RR", 1.05, -1.3)]
    cols, tyres = wheel_set(root, wheels, 0.5, 0.5, 0.45, hub=WHITE, tyre=GREY)
    body = [
        box("Frame", (0, 0.9, 0), (1.6, 0.2, 3.4), WHITE),
        box("Seat", (0, 1.2, -0.3), (1.0, 0.4, 0.8), NAVY),
        box("Rail", (0, 1.45, 0.5), (1.6, 0.08, 0.08), GREY),
        shape("Dish", "Sphere", (0.5, 2.0, -1.2), (0.8, 0.2, 0.8), WHITE),
        box("DishPole", (0.5, 1.5, -1.2), (0.06, 1.0, 0.06), GREY),
        shape("Antenna", "Cylinder", (-0.6, 1.7, -1.3), (0.04, 0.6, 0.04), GREY),
        shape("AntennaTip", "Sphere", (-0.6, 2.35, -1.3), (0.14, 0.14, 0.14), RED,
              shadows=False),
    ] + lamps(1.71, 0.95, 0.5)
    comps = [
        {"type": "Rigidbody", "mass": 700, "angularDrag": 0.5},
        body_collider((0, 1.1, 0), (1.7, 0.9, 3.4)),
        car_controller(root, ["FL", "FR"], ["RL", "RR"], 350, steer=30, speed=25, idle=200),
        engine_sound(0.12),
    ]
    return rooted(root, comps, cols + tyres + [obj("Body", [], body)])


def royal_car():
    trims = [box("TrimL", (-0.92, 1.0, 0), (0.04, 0.1, 4.0), GOLD, shadows=False),
             box("TrimR", (0.92, 1.0, 0), (0.04, 0.1, 4.0), GOLD, shadows=False),
             shape("Crown", "Cone", (0, 1.9, -0.15), (0.45, 0.35, 0.45), GOLD),
             shape("CrownGem", "Sphere", (0, 2.1, -0.15), (0.14, 0.14, 0.14), RED, shadows=False)]
    return car("PlayerCar", "#7A2E8E", "#7A2E8E", extra=trims)


def ambulance():
    root = "AmbulancePlayer"
    cross = [box("CrossH", (0, 1.75, -0.6), (0.02, 0.2, 0.7), RED, shadows=False),
             box("CrossV", (0, 1.75, -0.6), (0.02, 0.7, 0.2), RED, shadows=False)]
    side = []
    for s, x in (("L", -1.0), ("R", 1.0)):
        for c in cross:
            side.append(dict(c, name=c["name"] + s, position=[x * 1.01] + c["position"][1:]))
    extra = [
        box("Box", (0, 1.55, -0.6), (2.0, 1.7, 3.0), WHITE),
        box("Stripe", (0, 1.0, 0), (2.02, 0.18, 4.9), RED, shadows=False),
        box("RearCross", (0, 1.75, -2.11), (0.7, 0.2, 0.02), RED, shadows=False),
        box("RearCrossV", (0, 1.75, -2.11), (0.2, 0.7, 0.02), RED, shadows=False),
    ] + side
    v = car(root, WHITE, WHITE, extra=extra, cabin_len=1.2, length=4.8,
            light=light_bar(2.5, 0.7))
    for c in v["children"]:
        if c["name"] == "Body":
            for p in c["children"]:
                if p["name"] == "Cabin":
                    p["position"] = [0, 1.3, 1.3]
                if p["name"] in ("Windscreen", "WindowL", "WindowR", "RearWindow"):
                    p["position"][2] += 1.45
    return v


def police_car():
    extra = [box("DoorStripeL", (-0.915, 0.8, 0.2), (0.02, 0.3, 2.2), WHITE, shadows=False),
             box("DoorStripeR", (0.915, 0.8, 0.2), (0.02, 0.3, 2.2), WHITE, shadows=False),
             box("Bonnet", (0, 0.99, 1.55), (1.6, 0.02, 0.8), WHITE, shadows=False)]
    return car("PoliceCarPlayer", NAVY, WHITE, extra=extra, light=light_bar(1.72, -0.15))


# --- Work trucks -----------------------------------------------------------------------------

def truck_base(root, paint, length=5.6, cab_z=None, torque=800):
    half = length / 2
    cab_z = cab_z if cab_z is not None else half - 0.75
    wheels = [("FL", -0.95, half - 1.05), ("FR", 0.95, half - 1.05),
              ("RL", -0.95, -half + 1.15), ("RR", 0.95, -half + 1.15)]
    cols, tyres = wheel_set(root, wheels, 0.5, 0.45, 0.4)
    body = [
        box("Chassis", (0, 0.62, 0), (1.7, 0.3, length), DARK),
        box("Bumper", (0, 0.62, half + 0.05), (2.1, 0.3, 0.2), GREY),
        box("Cab", (0, 1.45, cab_z), (2.0, 1.35, 1.3), paint),
        box("CabRoof", (0, 2.17, cab_z - 0.05), (2.05, 0.1, 1.4), ORANGE),
        box("Grille", (0, 1.05, cab_z + 0.66), (1.2, 0.35, 0.04), DARK, shadows=False),
    ] + windows(1.0, 1.7, cab_z + 0.65, cab_z - 0.65, 0.55) + lamps(cab_z + 0.67, 1.05, 0.75) + (
        mirrors(1.0, 1.75, cab_z + 0.55))
    comps = [
        {"type": "Rigidbody", "mass": 1500, "angularDrag": 0.5},
        body_collider((0, 1.0, 0), (2.0, 1.0, length)),
        car_controller(root, ["FL", "FR"], ["RL", "RR"], torque),
        engine_sound(),
    ]
    return comps, cols + tyres, body


def cement_mixer():
    root = "CementMachine"
    comps, wheels, body = truck_base(root, "#E84A4A", length=6.0)
    stripes = [box(f"Fin{i}", (0, 0, -1.3 + 0.65 * i), (1.9, 0.12, 0.12), ORANGE,
                   rotation=(0, 0, 30 * i)) for i in range(5)]
    # The drum turns about its own long axis while it mixes; its animator starts with the pour.
    spin = {"path": "", "property": "LocalRotation", "keys": [
        {"time": t, "value": [-12, 0, a]} for t, a in ((0, 0), (1, 180), (2, 360))]}
    drum = obj("Drum", [{"type": "Animator", "enabled": False, "defaultState": "Spin",
                         "states": [{"name": "Spin", "clip": {"length": 2, "loop": True,
                                                          "curves": [spin]}}]}], [
        shape("Barrel", "Capsule", (0, 0, 0), (1.9, 1.6, 1.9), CEMENT, rotation=(90, 0, 0)),
    ] + stripes, position=(0, 2.0, -0.9), rotation=(-12, 0, 0))
    pour = obj("Pour", [{"type": "ParticleSystem", "loop": True, "startLifetime": 0.9,
                         "startSpeed": 1.4, "startSize": 0.3, "startColor": CEMENT,
                         "endColor": "#9C9C9C00", "endSize": 0.7, "rateOverTime": 40,
                         "gravityModifier": 1.0, "shapeAngle": 12}],
               position=(0, -0.1, 1.05), rotation=(90, 0, 0), active=False)
    chute = obj("Chute", [], [box("Trough", (0, 0, 0.5), (0.4, 0.12, 1.1), GREY,
                                  rotation=(20, 0, 0)), pour], position=(0, 1.3, -3.1),
                rotation=(0, 180, 0))
    # The pour: the scene wires `cementBtn` to its Pour button.
    comps.append({"type": "CementMachineWorking", "cementParticles": ref(root, "Chute/Pour"),
                  "cementPartsAnimator": ref(root, "Drum"), "transformSound": "synth:thud"})
    frame = [box("DrumStandF", (0, 1.45, 0.6), (1.2, 0.9, 0.3), DARK),
             box("DrumStandR", (0, 1.3, -2.4), (1.2, 0.6, 0.3), DARK),
             box("Ladder", (0.6, 1.4, -2.7), (0.08, 1.3, 0.08), GREY)]
    return rooted(root, comps, wheels + [obj("Body", [], body + frame), drum, chute])


def farmer_truck():
    root = "FarmerTruck"
    comps, wheels, body = truck_base(root, "#C0392B", length=5.0, torque=650)
    bed = [box("BedFloor", (0, 0.95, -0.9), (2.0, 0.12, 2.6), WOOD_DARK),
           box("BedL", (-0.95, 1.2, -0.9), (0.1, 0.4, 2.6), WOOD_DARK),
           box("BedR", (0.95, 1.2, -0.9), (0.1, 0.4, 2.6), WOOD_DARK),
           box("BedB", (0, 1.2, -2.2), (2.0, 0.4, 0.1), WOOD_DARK),
           box("HayBale", (0.4, 1.3, -1.3), (0.7, 0.55, 1.0), "#E9C46A")]
    return rooted(root, comps, wheels + [obj("Body", [], body + bed)] +
                  nob_and_carrier((0, 1.4, -0.9), (1.8, 0.8, 2.4)))


def tractor(root, tool):
    wheels = [("FL", -0.85, 1.2), ("FR", 0.85, 1.2), ("RL", -0.95, -0.7), ("RR", 0.95, -0.7)]
    cols = []
    tyres = []
    for w, x, z in wheels:
        r = 0.45 if w[0] == "F" else 0.8
        c, t = wheel_set(root, [(w, x, z)], r, r, 0.45 if w[0] == "F" else 0.6, hub=YELLOW)
        cols += c
        tyres += t
    body = [
        box("Hood", (0, 1.15, 0.9), (1.0, 0.8, 1.8), FARM_GREEN),
        box("Grille", (0, 1.15, 1.81), (0.8, 0.6, 0.04), DARK, shadows=False),
        box("Frame", (0, 0.75, 0.2), (0.9, 0.35, 2.6), DARK),
        box("CabFloor", (0, 1.15, -0.65), (1.4, 0.2, 1.3), FARM_GREEN),
        box("Roof", (0, 2.75, -0.65), (1.5, 0.12, 1.5), YELLOW),
        box("Exhaust", (0.35, 2.0, 1.3), (0.1, 1.0, 0.1), DARK),
    ] + [box(f"Pillar{i}", (sx * 0.68, 1.95, -0.65 + sz * 0.68), (0.08, 1.6, 0.08), DARK)
         for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])] + [
        box("Seat", (0, 1.5, -0.9), (0.6, 0.5, 0.5), DARK),
        box("MudguardL", (-0.95, 1.65, -0.7), (0.6, 0.08, 1.5), FARM_GREEN),
        box("MudguardR", (0.95, 1.65, -0.7), (0.6, 0.08, 1.5), FARM_GREEN),
    ] + lamps(1.83, 1.3, 0.35)
    comps = [
        {"type": "Rigidbody", "mass": 1800, "angularDrag": 0.6},
        body_collider((0, 1.2, 0.2), (1.8, 1.4, 3.6)),
        car_controller(root, ["FL", "FR"], ["RL", "RR"], 900, steer=34, speed=20, idle=400),
        engine_sound(),
    ]
    return rooted(root, comps, cols + tyres + [obj("Body", [], body), tool])


def plough_tractor():
    tines = [box(f"Tine{i}", (-0.75 + 0.5 * i, -0.25, 0), (0.12, 0.55, 0.12), GREY,
                 rotation=(25, 0, 0)) for i in range(4)]
    tool = obj("Plough", [dict(body_collider((0, -0.3, 0), (2.0, 0.5, 0.6)), isTrigger=True)], [
        box("Bar", (0, 0, 0), (2.2, 0.15, 0.15), RED),
        box("Hitch", (0, 0.1, 0.5), (0.15, 0.15, 1.0), DARK),
    ] + tines, position=(0, 0.75, -2.2))
    tool["layer"] = TOOL_LAYER
    return tractor("FarmingVehicle", tool)


def seeder_tractor():
    tool = obj("Seeder", [dict(body_collider((0, 0, 0), (2.0, 0.6, 1.0)), isTrigger=True)], [
        box("Hopper", (0, 0.35, 0), (2.0, 0.6, 0.8), ORANGE),
        box("HopperLid", (0, 0.68, 0), (2.05, 0.06, 0.85), YELLOW),
        box("Hitch", (0, 0.0, 0.7), (0.15, 0.15, 0.8), DARK),
    ] + [shape(f"Drill{i}", "Cylinder", (-0.8 + 0.4 * i, -0.15, 0), (0.08, 0.2, 0.08), DARK)
         for i in range(5)], position=(0, 0.7, -2.3), tag="Nob")
    tool["layer"] = TOOL_LAYER
    return tractor("FarmingVehicle", tool)


def road_builder():
    """A road roller: a big steel drum in front, a tyred rear axle, the driver under a canopy.
    It carries the guide-arrow chain its road levels advance."""
    root = "RoadBuilder"
    wheels = [("FL", -0.7, 1.5), ("FR", 0.7, 1.5), ("RL", -0.85, -1.2), ("RR", 0.85, -1.2)]
    cols, _ = wheel_set(root, wheels, 0.6, 0.6, 0.5)
    tyres = [obj("TyreFL", [], position=(-0.7, 0.6, 1.5)),
             obj("TyreFR", [], position=(0.7, 0.6, 1.5))]
    _, rear = wheel_set(root, [w for w in wheels if w[0][0] == "R"], 0.6, 0.6, 0.5)
    drum = obj("Roller", [dict(body_collider((0, 0, 0), (2.0, 1.2, 1.2)), isTrigger=True)], [
        shape("Drum", "Cylinder", (0, 0, 0), (1.2, 0.95, 1.2), GREY, rotation=(0, 0, 90)),
        shape("CapL", "Cylinder", (-0.97, 0, 0), (0.7, 0.03, 0.7), YELLOW, rotation=(0, 0, 90)),
        shape("CapR", "Cylinder", (0.97, 0, 0), (0.7, 0.03, 0.7), YELLOW, rotation=(0, 0, 90)),
    ], position=(0, 0.6, 1.5))
    drum["layer"] = TOOL_LAYER
    body = [
        box("DrumFrame", (0, 1.35, 1.5), (2.2, 0.3, 1.4), YELLOW),
        box("Engine", (0, 1.2, -1.0), (1.8, 1.0, 1.8), YELLOW),
        box("Deck", (0, 1.75, -0.4), (1.6, 0.12, 1.2), DARK),
        box("Seat", (0, 2.05, -0.6), (0.6, 0.5, 0.5), DARK),
        box("Canopy", (0, 3.2, -0.4), (1.8, 0.1, 1.6), ORANGE),
        box("Wheel", (0, 2.25, 0.1), (0.5, 0.06, 0.5), DARK),
    ] + [box(f"Pillar{i}", (sx * 0.8, 2.45, -0.4 + sz * 0.7), (0.08, 1.5, 0.08), DARK)
         for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])] + [
        shape("Beacon", "Sphere", (0, 3.35, -0.4), (0.25, 0.2, 0.25), ORANGE, shadows=False)]
    guides = obj("Guides", [], [
        obj(f"Guide{i}", [], [shape("Arrow", "Cone", (0, 0, 0), (0.5, 0.6, 0.5), GREEN,
                                    rotation=(90, 0, 0), shadows=False)],
            active=False, position=(0, 4.0, 2.0 + 0.8 * i)) for i in range(3)])
    arrow = obj("GuideArrow", [], [shape("Arrow", "Cone", (0, 0, 0), (0.7, 0.8, 0.7), YELLOW,
                                         rotation=(90, 0, 0), shadows=False)],
                active=False, position=(0, 4.2, 0))
    chain = [ref(root, f"Guides/Guide{i}") for i in range(3)]
    comps = [
        {"type": "Rigidbody", "mass": 3000, "angularDrag": 0.8},
        body_collider((0, 1.3, 0.2), (2.2, 1.6, 4.0)),
        car_controller(root, ["FL", "FR"], ["RL", "RR"], 1400, steer=30, speed=12, idle=700),
        engine_sound(),
        {"type": "Player", "arrowPointing": chain, "arrow": ref(root, "GuideArrow"),
         "arrowPointingLevelSix": chain, "arrowPointingLevel3_2": chain},
    ]
    return rooted(root, comps, cols + tyres + rear + [obj("Body", [], body), drum, guides, arrow])


# --- Pad machines (front = local -Z) ---------------------------------------------------------

def pad_machine(root, parts, size, target):
    # The arrows alone turn it (MoveMachine turns the transform): with its yaw left to the
    # physics, the ground's friction swung it round to the left whenever it drove ahead.
    comps = [
        {"type": "Rigidbody", "mass": 400, "drag": 2.0, "angularDrag": 4.0,
         "constraints": 16 | 32 | 64},
        body_collider((0, size[1] / 2 + 0.1, 0), size),
        {"type": "MoveMachine", "speed": 600},
        {"type": "AudioSource", "clip": "synth:hydraulic_whine", "loop": True, "volume": 0.12},
    ]
    # Child 0 is what the chase camera follows: turned round, so it looks the machine's way.
    return rooted(root, comps, [target] + parts)


def floor_grinder():
    target = obj("CameraTarget", [], position=(0, 1.0, 0), rotation=(0, 180, 0))
    drum = obj("GrinderDrum", [dict(body_collider((0, 0, 0), (1.3, 0.3, 1.3)), isTrigger=True)],
               [shape("Disc", "Cylinder", (0, 0, 0), (1.3, 0.12, 1.3), GREY),
                shape("Hub", "Cylinder", (0, 0.14, 0), (0.4, 0.05, 0.4), RED)],
               position=(0, 0.2, -0.35))
    drum["layer"] = TOOL_LAYER
    parts = [drum, obj("Body", [], [
        box("Housing", (0, 0.55, -0.3), (1.4, 0.5, 1.4), ORANGE),
        box("Motor", (0, 1.0, -0.1), (0.7, 0.5, 0.8), DARK),
        shape("Wheel", "Cylinder", (0, 0.2, 0.55), (0.4, 0.7, 0.4), DARK, rotation=(0, 0, 90)),
        box("HandleL", (-0.4, 1.2, 0.75), (0.08, 1.3, 0.08), GREY, rotation=(-35, 0, 0)),
        box("HandleR", (0.4, 1.2, 0.75), (0.08, 1.3, 0.08), GREY, rotation=(-35, 0, 0)),
        box("Grip", (0, 1.73, 1.12), (0.95, 0.1, 0.1), RED),
        box("Panel", (0, 1.3, 0.5), (0.5, 0.3, 0.08), YELLOW, rotation=(-35, 0, 0)),
    ])]
    return pad_machine("Floor_Grinder", parts, (1.4, 1.2, 2.0), target)


def painter():
    target = obj("Chassis", [], [obj("CameraTarget", [], position=(0, 1.0, 0),
                                     rotation=(0, 180, 0))], position=(0, 0, 0))
    legs = []
    for i in range(3):
        y = 0.9 + 0.55 * i
        legs.append(box(f"ScissorA{i}", (-0.6, y, 0), (0.08, 0.08, 1.4), YELLOW,
                        rotation=(22, 0, 0)))
        legs.append(box(f"ScissorB{i}", (-0.6, y, 0), (0.08, 0.08, 1.4), YELLOW,
                        rotation=(-22, 0, 0)))
        legs.append(box(f"ScissorC{i}", (0.6, y, 0), (0.08, 0.08, 1.4), YELLOW,
                        rotation=(22, 0, 0)))
        legs.append(box(f"ScissorD{i}", (0.6, y, 0), (0.08, 0.08, 1.4), YELLOW,
                        rotation=(-22, 0, 0)))
    roller = obj("PaintRoller", [], [
        box("Arm", (0, 0, -0.45), (0.06, 0.06, 0.9), GREY),
        shape("Roller", "Cylinder", (0, 0, -0.95), (0.22, 0.5, 0.22), "#3CB4E6",
              rotation=(0, 0, 90)),
    ], position=(0, 2.75, -0.6))
    parts = [obj("Body", [], [
        box("Base", (0, 0.45, 0), (1.5, 0.45, 2.0), BLUE),
    ] + [shape(f"Wheel{i}", "Cylinder", (sx * 0.75, 0.22, sz * 0.7), (0.44, 0.1, 0.44), DARK,
               rotation=(0, 0, 90)) for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1),
                                                                   (1, 1)])] + legs + [
        box("Platform", (0, 2.35, 0), (1.5, 0.1, 1.8), GREY),
        box("RailF", (0, 2.85, -0.88), (1.5, 0.06, 0.06), YELLOW),
        box("RailB", (0, 2.85, 0.88), (1.5, 0.06, 0.06), YELLOW),
        box("RailL", (-0.73, 2.85, 0), (0.06, 0.06, 1.8), YELLOW),
        box("RailR", (0.73, 2.85, 0), (0.06, 0.06, 1.8), YELLOW),
        box("PaintCan", (0.4, 2.6, 0.4), (0.35, 0.4, 0.35), "#3CB4E6"),
    ]), roller]
    return pad_machine("Painter", parts, (1.5, 1.0, 2.0), target)


PREFABS = {
    "Crane.json": crane,
    "CementMachine.json": cement_mixer,
    "Floor_Grinder.json": floor_grinder,
    "Painter.json": painter,
    "PlayerCar.json": family_car,
    "PlayerCar_FollowMe.json": follow_me_car,
    "PlayerCar_MoonBuggy.json": moon_buggy,
    "PlayerCar_Royal.json": royal_car,
    "AmbulancePlayer.json": ambulance,
    "PoliceCarPlayer.json": police_car,
    "FarmingVehicle_Plough.json": plough_tractor,
    "FarmingVehicle_Seeder.json": seeder_tractor,
    "FarmerTruck.json": farmer_truck,
    "RoadBuilder.json": road_builder,
}


# --- Control panels --------------------------------------------------------------------------

def hold_button(name, pos, size, color, icon, amin, press=(), release=(), changed=(),
                held=(), button_name=None):
    """A round on-screen hold button. `changed` gets true on press and false on release."""
    tb = {"type": "TouchButton", "onPressed": list(press), "onReleased": list(release),
          "onPressChanged": list(changed), "whileHeld": list(held)}
    if button_name:
        tb["buttonName"] = button_name
    return obj(name, [rect(amin, pos=pos, size=size), image("circle", color), tb], [
        obj("Icon", [rect(pos=(0, 0), size=(size[0] * 0.55, size[1] * 0.55)),
                     image(icon, WHITE, raycast=False)]),
    ])


def crane_panel(crane_path, base, slider_name="RopeSlider"):
    """Extend and retract hold buttons and the rope slider (1 to 6) on the right-hand side."""
    cc = "CraneController"
    dyn = {"target": crane_path, "component": cc, "op": "OnExtenderUp", "dynamic": True}
    keys = {"type": "CraneKeys", "crane": crane_path,
            "rope": f"{base}/CraneControls/{slider_name}"}
    return obj("CraneControls", [stretch(), keys], [
        hold_button("Extend", (-230, 480), (140, 140), GREEN, "arrow_right", (1, 0),
                    changed=[dyn]),
        hold_button("Retract", (-390, 480), (140, 140), ORANGE, "arrow_left", (1, 0),
                    changed=[dict(dyn, op="OnExtenderDown")]),
        obj(slider_name, [rect((1, 0.5), pos=(-70, 90), size=(60, 400)),
                          image("panel", "#FFFFFF88", sliced=True),
                          {"type": "Slider", "minValue": 1, "maxValue": 6, "value": 2,
                           "direction": "TopToBottom",
                           "fillRect": f"{base}/CraneControls/{slider_name}/Fill",
                           "handleRect": f"{base}/CraneControls/{slider_name}/Area/Handle",
                           "onValueChanged": [bind(crane_path, cc, "RopeLengthChange")]}], [
            obj("Fill", [rect((0, 0), (1, 1), size=(0, 0)), image(None, "#2E86DE99",
                                                                   raycast=False)]),
            obj("Area", [rect((0, 0), (1, 1), size=(0, -60))], [
                obj("Handle", [rect(size=(90, 60)), image("circle", YELLOW)]),
            ]),
        ]),
    ], active=False)


def arrow_pad(name):
    """Four arrows on a pad that register the virtual buttons the arrow-pad machines read."""
    arrows = [("Forward", (0, 110), "arrow_up"), ("Reverse", (0, -110), "arrow_down"),
              ("Left", (-110, 0), "arrow_left"), ("Right", (110, 0), "arrow_right")]
    return obj(name, [stretch(), {"type": "ArrowPadKeys"}], [
        obj("joyStick_BG", [rect((0, 0), pos=(260, 260), size=(380, 380)),
                            image("joystick_base", "#FFFFFFCC")], [
            obj("joystick", [rect(size=(90, 90)), image("joystick_knob", WHITE, raycast=False)]),
        ] + [hold_button(n, p, (120, 120), BLUE, icon, (0.5, 0.5), button_name=n)
             for n, p, icon in arrows]),
    ], active=False)


def main():
    track_texture()
    write_meshes(os.path.join(ROOT, "content"))
    for file, make in PREFABS.items():
        write_prefab(os.path.join(ROOT, "content", "prefabs", file), dress(make()))


if __name__ == "__main__":
    main()
