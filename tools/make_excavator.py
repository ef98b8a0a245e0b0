#!/usr/bin/env python3
"""Writes content/prefabs/ExcavatorLoader.json, the excavator-loader: a yellow wheeled body with
a loader at the front (lift, forks or loader bucket) and an excavator arm at the back (bucket,
drill or tree grab), every moving part its own object so the arm visibly bends. Also writes
content/prefabs/FelledLog.json, the trunk the tree grab lays down after a cut.

    tools/make_excavator.py

`panel(vehicle)` builds the machine's control panel for a scene's canvas (drive pedals,
steering, the arm's joystick, the lift slider, tool and colour buttons) bound to the vehicle at
the scene path `vehicle`; `placement(...)` places the prefab in a scene with its slider wired.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scenegen.art import dress  # noqa: E402
from scenegen import (BLUE, DARK, GREEN, ORANGE, PURPLE, RED, SKY, WHITE, WOOD,  # noqa: E402
                      YELLOW, bind, box, image, label, obj, prefab, rect, shape, stretch,
                      write_prefab)

ROOT = "Excavator"
STEEL = "#9AA3AD"
EARTH = "#7A5533"
RUBBER = "#2B2E33"
LEAF = "#3C9A3C"

# Layers (engine/scene/Layers.cpp).
IGNORE_RAYCAST = 2
VEHICLE = 9
VEHICLE_PARTS = 10
TOOL = 14
BUCKET = 15

# The arm's joints, from the body outwards.
ARM = "RearArm"
CARRIAGE = ARM + "/Carriage"
SWING = CARRIAGE + "/Swing"
BOOM = SWING + "/Boom"
DIPPER = BOOM + "/Dipper"
EXTENSION = DIPPER + "/Extension"
BUCKET_JOINT = EXTENSION + "/BucketJoint"

FRONT = "Loader"
BODY_COLOURS = [YELLOW, ORANGE, RED, BLUE, GREEN]


def p(path):
    """A path inside the prefab ("" for its root)."""
    return ROOT + "/" + path if path else ROOT


def layered(o, layer):
    """Puts an object and everything below it on a layer."""
    o["layer"] = layer
    for c in o.get("children", []):
        layered(c, layer)
    return o


def cyl(name, pos, diameter, length, color, axis="y", **kw):
    """A cylinder `length` long along the named local axis."""
    rot = {"x": (0, 0, 90), "y": None, "z": (90, 0, 0)}[axis]
    return shape(name, "Cylinder", pos, (diameter, length / 2, diameter), color, rotation=rot, **kw)


def piston(name, pos, tube, length, diameter, color):
    """Half of a hydraulic ram: it is turned to face its partner, so it reaches along +Z."""
    return obj(name, [], [cyl("Part", (0, 0, length / 2), diameter, length, color, axis="z")],
               position=pos)


def rod(name, pos, length):
    """The other half of a ram: the polished rod that slides in the cylinder."""
    return piston(name, pos, None, length, 0.08, STEEL)


# --- Wheels -----------------------------------------------------------------------------------

# One radius for all four: the drive seats every tyre mesh at the same height over its contact.
# The back tyres are the wide ones.
WHEEL_R = 0.62
WHEELS = [("FL", -1.0, 1.35, 0.38), ("FR", 1.0, 1.35, 0.38),
          ("RL", -1.05, -1.2, 0.56), ("RR", 1.05, -1.2, 0.56)]
SUSPENSION = 0.2


def wheels():
    cols, meshes = [], []
    r = WHEEL_R
    for w, x, z, width in WHEELS:
        y = r + 0.12
        cols.append(layered(obj("Wheel" + w, [
            {"type": "WheelCollider", "radius": r, "suspensionDistance": SUSPENSION, "mass": 60,
             "suspensionSpring": {"spring": 60000, "damper": 6000, "targetPosition": 0.5}}],
            position=(x, y, z)), VEHICLE_PARTS))
        side = 1 if x > 0 else -1
        # The drive turns each tyre by its own rotation (spin, steer, 90 about Z): the parts
        # below are upright and the 90 lays them on their side.
        meshes.append(obj("Tyre" + w, [], [
            shape("Rubber", "Cylinder", (0, 0, 0), (2 * r, width / 2, 2 * r), RUBBER),
            shape("Rim", "Cylinder", (0, -side * 0.04, 0), (1.1 * r, width / 2, 1.1 * r), YELLOW),
            shape("Hub", "Cylinder", (0, -side * 0.08, 0), (0.35 * r, width / 2, 0.35 * r), DARK),
            box("Tread", (0, 0, 0), (0.35 * r, width * 1.02, 2.02 * r), "#3A3E44"),
        ], position=(x, y, z), rotation=(0, 0, 90)))
    return cols, meshes


# --- Body -------------------------------------------------------------------------------------

def body():
    return obj("Body", [], [
        box("Chassis", (0, 1.05, 0.1), (1.9, 0.75, 4.3), YELLOW),
        box("Frame", (0, 0.62, 0.1), (1.2, 0.3, 4.0), DARK),
        box("Hood", (0, 1.72, 1.35), (1.35, 0.62, 1.7), YELLOW),
        box("Grille", (0, 1.5, 2.21), (1.1, 0.45, 0.04), DARK, shadows=False),
        box("LampL", (-0.55, 1.83, 2.21), (0.22, 0.14, 0.04), "#FFF6C0", shadows=False),
        box("LampR", (0.55, 1.83, 2.21), (0.22, 0.14, 0.04), "#FFF6C0", shadows=False),
        cyl("Exhaust", (0.5, 2.3, 1.6), 0.12, 0.8, DARK),
        # The cab: glass all round under a roof on four posts.
        box("CabFloor", (0, 1.48, -0.45), (1.75, 0.1, 1.7), DARK),
        box("Glass", (0, 2.15, -0.45), (1.6, 1.25, 1.55), SKY, shadows=False),
        box("Roof", (0, 2.84, -0.45), (1.9, 0.14, 1.85), YELLOW),
        box("PostFL", (-0.82, 2.15, 0.34), (0.08, 1.3, 0.08), DARK),
        box("PostFR", (0.82, 2.15, 0.34), (0.08, 1.3, 0.08), DARK),
        box("PostRL", (-0.82, 2.15, -1.24), (0.08, 1.3, 0.08), DARK),
        box("PostRR", (0.82, 2.15, -1.24), (0.08, 1.3, 0.08), DARK),
        box("Seat", (0, 1.75, -0.7), (0.5, 0.45, 0.5), DARK),
        # Wing mirrors on the front posts and work lights at the roof's front edge.
        box("MirrorArmL", (-0.95, 2.45, 0.34), (0.22, 0.04, 0.04), DARK, shadows=False),
        box("MirrorL", (-1.07, 2.45, 0.34), (0.05, 0.24, 0.16), DARK),
        box("MirrorArmR", (0.95, 2.45, 0.34), (0.22, 0.04, 0.04), DARK, shadows=False),
        box("MirrorR", (1.07, 2.45, 0.34), (0.05, 0.24, 0.16), DARK),
        box("WorkLightL", (-0.55, 2.95, 0.42), (0.26, 0.16, 0.1), "#FFF6C0", shadows=False),
        box("WorkLightR", (0.55, 2.95, 0.42), (0.26, 0.16, 0.1), "#FFF6C0", shadows=False),
        box("RearLightL", (-0.8, 1.3, -2.39), (0.22, 0.14, 0.04), RED, shadows=False),
        box("RearLightR", (0.8, 1.3, -2.39), (0.22, 0.14, 0.04), RED, shadows=False),
        # Hydraulic hoses down both loader arms.
        cyl("HoseL", (-0.92, 1.72, 1.45), 0.06, 3.0, RUBBER, axis="z", shadows=False),
        cyl("HoseR", (0.92, 1.72, 1.45), 0.06, 3.0, RUBBER, axis="z", shadows=False),
        shape("Beacon", "Sphere", (0.6, 2.98, -0.1), (0.2, 0.16, 0.2), ORANGE, shadows=False),
        # Arches over the big back wheels and the frame the arm hangs on.
        box("ArchL", (-1.05, 1.72, -1.2), (0.55, 0.08, 1.7), YELLOW),
        box("ArchR", (1.05, 1.72, -1.2), (0.55, 0.08, 1.7), YELLOW),
        box("RearFrame", (0, 1.0, -2.2), (2.3, 0.55, 0.35), DARK),
        # The loader's two arms from the cab sides down to the front tool.
        box("LoaderArmL", (-1.02, 1.55, 1.45), (0.14, 0.28, 3.2), YELLOW, rotation=(14, 0, 0)),
        box("LoaderArmR", (1.02, 1.55, 1.45), (0.14, 0.28, 3.2), YELLOW, rotation=(14, 0, 0)),
        box("LoaderCross", (0, 1.12, 3.05), (2.18, 0.16, 0.16), YELLOW),
    ])


def legs():
    out = []
    for side, x in (("L", -1.1), ("R", 1.1)):
        out.append(obj("Stabiliser" + side, [], [
            box("Leg", (0, -0.15, 0), (0.18, 1.0, 0.2), YELLOW),
            box("Foot", (0, -0.68, 0), (0.45, 0.08, 0.4), DARK),
        ], position=(x, 1.15, -2.3)))
    return out


# --- Rear arm ---------------------------------------------------------------------------------

def rear_bucket():
    load = shape("Load", "Sphere", (0, -0.36, 0.14), (0.62, 0.34, 0.5), EARTH, active=False)
    dirt = obj("DirtFall", [{"type": "ParticleSystem", "playOnAwake": False, "loop": False,
                             "duration": 0.8, "startLifetime": 1.1, "startSpeed": 1.2,
                             "startSize": 0.22, "startColor": EARTH, "rateOverTime": 60,
                             "gravityModifier": 1.0, "shapeAngle": 30, "endSize": 0.6,
                             "endColor": "#7A553300"}],
               position=(0, -0.4, 0.2), rotation=(90, 0, 0))
    lip = obj("Lip", [{"type": "BoxCollider", "isTrigger": True, "center": [0, 0, 0],
                       "size": [0.75, 0.25, 0.35]}], position=(0, -0.62, 0.35))
    lip["layer"] = BUCKET
    return _rear_bucket_layers(load, dirt, lip)


def _rear_bucket_layers(load, dirt, lip):
    b = obj("Bucket", [
        {"type": "RearBucket", "machineType": "bucket", "isActive": True,
         "rearArrowAnim": p(ARM), "DirtPile": p(BUCKET_JOINT + "/Bucket/Load"),
         "dirt": p(BUCKET_JOINT + "/Bucket/DirtFall")}], [
        box("Shell", (0, -0.3, -0.08), (0.78, 0.62, 0.1), YELLOW),
        box("Floor", (0, -0.6, 0.15), (0.78, 0.08, 0.55), YELLOW),
        box("SideL", (-0.39, -0.33, 0.12), (0.06, 0.58, 0.5), YELLOW),
        box("SideR", (0.39, -0.33, 0.12), (0.06, 0.58, 0.5), YELLOW),
        box("Teeth", (0, -0.62, 0.45), (0.7, 0.05, 0.12), STEEL),
        load, dirt,
    ])
    b["layer"] = TOOL
    b["children"].append(lip)  # the lip alone is on the Bucket layer
    return b


def driller():
    # The drill looks along its own up, so the tool is turned over: its up points down the bit.
    # Nothing of it may stand in the bit's ray, hence the Ignore Raycast layer on its parts.
    d = obj("Driller", [{"type": "Baffle", "machineType": "driller", "drillDistance": 1.5}], [
        box("Housing", (0, 0.35, 0), (0.34, 0.7, 0.34), YELLOW),
        box("Clamp", (0, 0.05, 0), (0.42, 0.12, 0.42), DARK),
        cyl("Chisel", (0, 0.85, 0), 0.12, 0.3, STEEL),
        shape("Point", "Cone", (0, 1.04, 0), (0.12, 0.08, 0.12), STEEL, rotation=(180, 0, 0)),
    ], rotation=(180, 0, 0), active=False)
    return layered(d, IGNORE_RAYCAST)


def carrier_loads():
    """What the cutter's grab can hold, each small enough to hang under the jaws."""
    held = (0, -0.6, 0.05)

    def load(name, parts):
        return obj(name, [], parts, position=held, active=False)
    return [
        load("Rods", [cyl("Rod%d" % i, (-0.12 + 0.12 * i, 0, 0), 0.06, 1.2, STEEL, axis="x")
                      for i in range(3)]),
        load("Wood", [cyl("Log", (0, 0, 0), 0.3, 1.4, WOOD, axis="x"),
                      cyl("CutEnd", (0.71, 0, 0), 0.26, 0.02, "#E8C38A", axis="x")]),
        load("SteelFence", [box("Panel", (0, 0, 0), (1.2, 0.5, 0.04), STEEL),
                            box("Frame", (0, 0.26, 0), (1.24, 0.05, 0.06), DARK)]),
        load("WoodFence", [box("Panel", (0, 0, 0), (1.2, 0.5, 0.05), WOOD),
                           box("Rail", (0, 0.1, 0.04), (1.24, 0.08, 0.04), "#8A5A2B")]),
        load("Pipe", [cyl("Pipe", (0, 0, 0), 0.32, 1.3, "#5B8FD9", axis="x")]),
        load("Walls", [box("Wall", (0, 0, 0), (1.0, 0.6, 0.12), "#D9583B")]),
        load("Roof", [box("Roof", (0, 0, 0), (1.0, 0.08, 0.7), "#C2372E", rotation=(0, 0, 12))]),
    ]


def cutter():
    grab = obj("Grab", [{"type": "BoxCollider", "isTrigger": True, "size": [0.5, 0.5, 0.5]}],
               position=(0, -0.55, 0.15), tag="Nob")
    # The carrier shows what the grab holds, one child per kind of load in the carrier's own
    # order (rods, wood, steel fence, wooden fence, pipe, walls, roof); the grab comes after.
    carrier = obj("Carrier", [{"type": "BoxCollider", "isTrigger": True,
                               "size": [0.9, 0.9, 0.9]},
                              {"type": "Pipe"}], carrier_loads() + [grab],
                  position=(0, 0, 0), tag="Pipe")
    c = obj("Cutter", [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, -0.45, 0.1],
         "size": [0.8, 0.8, 0.7]},
        {"type": "Ticks", "machineType": "cutter", "rearArrowAnim": p(ARM),
         "target_Ticks": p(BUCKET_JOINT + "/Cutter/Jaw"), "speed": 60, "minValue": 0,
         "maxValue": 40, "myRotAxis": "XAxis", "KeyAB": "Alpha6", "KeyFOR": "E", "KeyBAK": "Q",
         "soundR": p(""), "tree": p(BUCKET_JOINT + "/Cutter/GrabbedTree"),
         "treeTemplate": "prefab:prefabs/FelledLog.json",
         "Piston1A": p(BUCKET_JOINT + "/Cutter/JawRam"),
         "Piston2A": p(BUCKET_JOINT + "/Cutter/Jaw/RamEnd")}], [
        box("Head", (0, -0.15, 0), (0.6, 0.3, 0.4), YELLOW),
        box("FixedJaw", (0, -0.55, -0.15), (0.7, 0.55, 0.1), DARK),
        obj("Jaw", [], [box("Plate", (0, -0.3, 0.05), (0.7, 0.55, 0.1), DARK),
                        obj("RamEnd", [], position=(0, 0.02, 0.05))],
            position=(0, -0.25, 0.2)),
        piston("JawRam", (0, 0.05, -0.1), None, 0.3, 0.08, STEEL),
        obj("GrabbedTree", [], [cyl("Trunk", (0, -0.55, 0), 0.3, 1.6, WOOD, axis="x")],
            scale=(0.001, 0.001, 0.001)),
        carrier,
    ], active=False)
    layered(c, TOOL)
    grab["tag"] = "Nob"
    return c


def rear_arm():
    bucket_joint = obj("BucketJoint", [], [
        rear_bucket(), driller(), cutter(),
        rod("RamEnd", (0, 0.05, 0.28), 0.7),
    ], position=(0, -1.55, -0.32))
    extension = obj("Extension", [], [
        box("Inner", (0, -0.95, -0.2), (0.2, 1.4, 0.24), STEEL, rotation=(11.9, 0, 0)),
        bucket_joint,
    ])
    dipper = obj("Dipper", [], [
        box("Beam", (0, -0.75, -0.16), (0.26, 1.6, 0.3), YELLOW, rotation=(11.9, 0, 0)),
        box("Knuckle", (0, 0.25, 0.12), (0.3, 0.45, 0.2), YELLOW),
        box("Hose", (0.16, -0.7, -0.02), (0.05, 1.5, 0.05), RUBBER, rotation=(11.9, 0, 0),
            shadows=False),
        rod("RamEnd", (0, 0.42, 0.18), 0.7),
        piston("BucketRam", (0, -0.15, 0.12), None, 0.9, 0.14, DARK),
        extension,
    ], position=(0, 1.3, -2.7))
    boom = obj("Boom", [], [
        box("Rise", (0, 0.6, -0.65), (0.32, 0.36, 1.77), YELLOW, rotation=(42.7, 0, 0)),
        box("Reach", (0, 1.25, -2.0), (0.3, 0.34, 1.45), YELLOW, rotation=(4.1, 0, 0)),
        rod("RamEnd", (0, 0.55, -0.75), 0.6),
        piston("DipperRam", (0, 1.5, -1.25), None, 0.9, 0.16, DARK),
        box("HoseL", (-0.19, 0.72, -0.65), (0.05, 0.05, 1.75), RUBBER, rotation=(42.7, 0, 0),
            shadows=False),
        box("HoseR", (0.19, 0.72, -0.65), (0.05, 0.05, 1.75), RUBBER, rotation=(42.7, 0, 0),
            shadows=False),
        box("HoseReach", (0.19, 1.45, -2.0), (0.05, 0.05, 1.45), RUBBER, rotation=(4.1, 0, 0),
            shadows=False),
        dipper,
    ], position=(0, 0.25, -0.2))
    swing = obj("Swing", [], [
        cyl("Post", (0, 0, 0), 0.5, 0.7, YELLOW),
        piston("BoomRam", (0, -0.2, -0.2), None, 0.8, 0.18, DARK),
        boom,
    ], position=(0, 0, -0.25))
    carriage = obj("Carriage", [], [box("Slide", (0, 0, 0), (1.2, 0.45, 0.3), DARK), swing])
    clips = arm_clips()
    return obj(ARM, [{"type": "Animator", "enabled": False, "defaultState": "Idle",
                      "states": clips}], [carriage], position=(0, 1.05, -2.45))


def rot_keys(path, keys, length):
    return {"path": path, "property": "LocalRotation",
            "keys": [{"time": round(t * length, 3), "value": [x, 0, 0]} for t, x in keys]}


def arm_clips():
    j4 = BUCKET_JOINT[len(ARM) + 1:]
    # Every clip is back at the rest pose by 0.85 of its length: the sequences end at 0.9 and
    # leave the joints where the clip has them.
    pick = [(0, 0), (0.3, 45), (0.6, -55), (0.85, 0), (1, 0)]
    drop = [(0, 0), (0.4, 85), (0.6, 85), (0.85, 0), (1, 0)]
    cut = [(0, 0), (0.5, 35), (0.85, 0), (1, 0)]
    return [
        {"name": "Idle", "clip": {"length": 1, "loop": True, "curves": []}},
        {"name": "Pick", "clip": {"length": 1.6, "curves": [rot_keys(j4, pick, 1.6)]}},
        {"name": "Drop", "clip": {"length": 1.4, "curves": [rot_keys(j4, drop, 1.4)]}},
        {"name": "Cutter", "clip": {"length": 1.5, "curves": [
            rot_keys(j4 + "/Cutter/Jaw", cut, 1.5),
            {"path": j4 + "/Cutter/GrabbedTree", "property": "LocalScale", "keys": [
                {"time": 0, "value": [0.001, 0.001, 0.001]}, {"time": 0.75, "value": [1, 1, 1]},
                {"time": 1.5, "value": [1, 1, 1]}]}]}},
    ]


# --- Front tools ------------------------------------------------------------------------------

def front_tools():
    at = (0, 0.95, 3.2)
    lift = obj("Lifter", [
        {"type": "FrontLift", "machineType": "lifter", "targetA_L": p(FRONT + "/Lifter/RailL"),
         "targetB_R": p(FRONT + "/Lifter/RailR"), "speed": 0.6,
         "forwardPos_L": [-0.7, -0.55, 0], "rearPos_L": [-0.7, 0.35, 0],
         "forwardPos_R": [0.7, -0.55, 0], "rearPos_R": [0.7, 0.35, 0],
         "KeyAB_L": "Alpha8", "KeyFOR_L": "E", "KeyBAK_L": "Q",
         "KeyAB_R": "Alpha8", "KeyFOR_R": "E", "KeyBAK_R": "Q", "soundG": p("")}], [
        box("Mast", (0, 0.1, 0), (1.8, 0.12, 0.12), DARK),
        obj("RailL", [], [box("Rail", (0, 0, 0), (0.12, 0.9, 0.12), STEEL),
                          box("Pad", (0, -0.45, 0.3), (0.3, 0.06, 0.6), YELLOW)],
            position=(-0.7, 0.35, 0)),
        obj("RailR", [], [box("Rail", (0, 0, 0), (0.12, 0.9, 0.12), STEEL),
                          box("Pad", (0, -0.45, 0.3), (0.3, 0.06, 0.6), YELLOW)],
            position=(0.7, 0.35, 0)),
    ], position=at, active=False)
    pallet = obj("Pallet", [], [
        box("Boards", (0, -0.18, 0.75), (1.2, 0.14, 1.1), WOOD),
        box("Blocks", (0, 0.12, 0.75), (1.0, 0.45, 0.9), "#C9C9C4"),
    ], active=False)
    forks = obj("Forks", [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, -0.25, 0.7],
         "size": [1.3, 0.4, 1.5]},
        {"type": "Forks", "machineType": "forks", "forkObject": p(FRONT + "/Forks/Pallet")}], [
        box("Backrest", (0, 0.2, 0), (1.5, 0.9, 0.08), DARK),
        box("TineL", (-0.45, -0.3, 0.7), (0.14, 0.07, 1.4), STEEL),
        box("TineR", (0.45, -0.3, 0.7), (0.14, 0.07, 1.4), STEEL),
        pallet,
    ], position=at, active=False, tag="Nob")
    layered(forks, TOOL)
    tilt = obj("Tilt", [], [
        box("Back", (0, 0.05, 0), (2.3, 0.85, 0.1), YELLOW),
        box("Floor", (0, -0.38, 0.38), (2.3, 0.08, 0.8), YELLOW),
        box("Top", (0, 0.46, 0.15), (2.3, 0.08, 0.32), YELLOW),
        box("SideL", (-1.15, 0.0, 0.35), (0.07, 0.8, 0.75), YELLOW),
        box("SideR", (1.15, 0.0, 0.35), (0.07, 0.8, 0.75), YELLOW),
        box("Edge", (0, -0.4, 0.8), (2.3, 0.05, 0.1), STEEL),
        shape("Load", "Sphere", (0, -0.1, 0.35), (2.0, 0.5, 0.7), EARTH, active=False),
        rod("RamEnd", (0, 0.45, -0.05), 0.5),
    ])
    loader_clips = [
        {"name": "Idle", "clip": {"length": 1, "loop": True, "curves": []}},
        {"name": "Pick", "clip": {"length": 1.4, "curves": [
            rot_keys("Tilt", [(0, 0), (0.3, 20), (0.6, -35), (0.85, 0), (1, 0)], 1.4)]}},
        {"name": "Drop", "clip": {"length": 1.4, "curves": [
            rot_keys("Tilt", [(0, 0), (0.45, 60), (0.6, 60), (0.85, 0), (1, 0)], 1.4)]}},
    ]
    # The loader bucket is neither the lift nor the forks (2 is a kind of its own), so the
    # slider moves nothing while it is on.
    bucket = obj("LoaderBucket", [
        {"type": "Animator", "enabled": False, "defaultState": "Idle", "states": loader_clips},
        {"type": "FrontBucket", "machineType": 2, "isActive": True,
         "target": p(FRONT + "/LoaderBucket/Tilt"), "speed": 40, "minValue": -40,
         "maxValue": 60, "myRotAxis": "XAxis", "KeyAB": "Alpha9", "KeyFOR": "E", "KeyBAK": "Q",
         "DirtPile": p(FRONT + "/LoaderBucket/Tilt/Load"),
         "frontAnim": p(FRONT + "/LoaderBucket"), "soundT": p(""),
         "Pis1T": p(FRONT + "/LoaderBucket/TiltRam"),
         "Pis2T": p(FRONT + "/LoaderBucket/Tilt/RamEnd")}], [
        piston("TiltRam", (0, 0.9, -0.9), None, 0.6, 0.14, DARK),
        tilt,
    ], position=at)
    layered(bucket, TOOL)
    return obj(FRONT, [], [lift, forks, bucket])


# --- The prefab -------------------------------------------------------------------------------

def arm_component():
    keys = {}
    # Keyboard pairs: hold the part's number and press E or Q. The joystick and the slider do
    # the same for the boom, the dipper and the legs.
    for part, number in (("_L", "Alpha1"), ("_R", "Alpha1"), ("_Arrow", "Alpha2"),
                         ("_Arrow1", "Alpha3"), ("_Arrow2", "Alpha4"), ("_Arrow3", "Alpha5"),
                         ("_Arrow4", "Alpha6"), ("_Arrow5", "Alpha7")):
        keys["KeyAB" + part] = number
        keys["KeyFOR" + part] = "E"
        keys["KeyBAK" + part] = "Q"
    c = {"type": "RearArron",
         "targetA_L": p("StabiliserL"), "targetB_R": p("StabiliserR"), "speed": 0.8,
         "forwardPos_L": [-1.1, 0.62, -2.3], "rearPos_L": [-1.1, 1.15, -2.3],
         "forwardPos_R": [1.1, 0.62, -2.3], "rearPos_R": [1.1, 1.15, -2.3],
         "arrow0": p(CARRIAGE), "forwardPos_Arrow": [0.45, 0, 0], "rearPos_Arrow": [-0.45, 0, 0],
         "speedRear_Arron": 0.5,
         "Arrow1": p(SWING), "speedRear_Arrow1": 30, "minValue_Arrow1": -70,
         "maxValue_Arrow1": 70, "myRotAxis_Arrow1": "YAxis",
         "Arrow2": p(BOOM), "speedRear_Arrow2": 22, "minValue_Arrow2": -28,
         "maxValue_Arrow2": 38, "myRotAxis_Arrow2": "XAxis",
         "Arrow3": p(DIPPER), "speedRear_Arrow3": 30, "minValue_Arrow3": -45,
         "maxValue_Arrow3": 55, "myRotAxis_Arrow3": "XAxis",
         "Arrow4": p(BUCKET_JOINT), "speedRear_Arrow4": 40, "minValue_Arrow4": -60,
         "maxValue_Arrow4": 90, "myRotAxis_Arrow4": "XAxis",
         "arrow5": p(EXTENSION), "forwardPos_Arrow5": [0, -0.35, -0.07],
         "rearPos_Arrow5": [0, 0, 0], "speedRear_Arron5": 0.4,
         "Piston1F": p(SWING + "/BoomRam"), "Piston2F": p(BOOM + "/RamEnd"),
         "Piston1G": p(BOOM + "/DipperRam"), "Piston2G": p(DIPPER + "/RamEnd"),
         "Piston1B": p(DIPPER + "/BucketRam"), "Piston2B": p(BUCKET_JOINT + "/RamEnd")}
    c.update(keys)
    return c


def excavator():
    cols, meshes = wheels()
    rear_tools = [p(BUCKET_JOINT + "/" + n) for n in ("Bucket", "Driller", "Cutter")]
    front = [p(FRONT + "/" + n) for n in ("Lifter", "Forks", "LoaderBucket")]
    comps = [
        {"type": "Rigidbody", "mass": 2400, "drag": 0.35, "angularDrag": 1.0},
        {"type": "BoxCollider", "center": [0, 1.2, 0.1], "size": [2.0, 1.1, 4.3]},
        {"type": "BoxCollider", "center": [0, 2.15, -0.45], "size": [1.7, 1.3, 1.7]},
        {"type": "InputHandler", "moveThreshold": 0.35, "rearMachines": rear_tools,
         "fronMachines": front, "cabinRenderer": p("Body/Chassis"),
         "bodyMats": [{"color": c} for c in BODY_COLOURS]},
        {"type": "CarControllerEX", "inp": p(""), "mobileInput": True, "rg": p(""),
         "WColForward": [p("WheelFL"), p("WheelFR")], "WColBack": [p("WheelRL"), p("WheelRR")],
         "wheelsF": [p("TyreFL"), p("TyreFR")], "wheelsB": [p("TyreRL"), p("TyreRR")],
         "wheelOffset": 0.1, "wheelRadius": WHEEL_R, "maxSteer": 32, "maxAccel": 1500,
         "maxBrake": 6000, "braking_on_the_go": 5000, "COM": p("COM"),
         "startPitch": 0.7, "minPitch": 0.8, "maxPitch": 1.5,
         "audioSourceCar": p("EngineSound")},
        # The arm's hydraulic note: the arm, the loader bucket and the lift raise its pitch.
        {"type": "AudioSource", "clip": "synth:hydraulic_whine", "loop": True, "volume": 0.12},
        arm_component(),
    ]
    children = [body(), *legs(), rear_arm(), front_tools(), *cols, *meshes,
                obj("COM", [], position=(0, 0.55, 0)),
                obj("EngineSound", [{"type": "AudioSource", "clip": "synth:engine_hum",
                                     "loop": True, "playOnAwake": False, "volume": 0.18}])]
    root = obj(ROOT, comps, children, tag="Player", position=(0, 0.1, 0))
    root["layer"] = VEHICLE
    # The tagged body is the one Player collider; the rest of the machine stays untagged.
    return root


def felled_log():
    return obj("FelledLog", [
        {"type": "Rigidbody", "mass": 120, "angularDrag": 0.5},
        {"type": "CapsuleCollider", "radius": 0.18, "height": 1.8, "direction": 0}], [
        cyl("Trunk", (0, 0, 0), 0.34, 1.7, WOOD, axis="x"),
        cyl("CutEnd", (0.86, 0, 0), 0.3, 0.02, "#E8C38A", axis="x"),
        shape("Leaves", "Sphere", (-0.95, 0.05, 0), (0.7, 0.6, 0.7), LEAF),
    ])


# --- The control panel ------------------------------------------------------------------------

def _hold(name, pos, size, color, icon, axis, value, amin):
    return obj(name, [rect(amin, pos=pos, size=size), image("circle", color),
                      {"type": "TouchButton", "buttonName": name, "axisName": axis,
                       "axisValue": value}], [
        obj("Icon", [rect(pos=(0, 0), size=(size[0] * 0.55, size[1] * 0.55)),
                     image(icon, WHITE, raycast=False)])])


def _tap(name, pos, size, color, icon, clicks, amin):
    children = []
    if icon:
        children.append(obj("Icon", [rect(pos=(0, 0), size=(size[0] * 0.7, size[1] * 0.7)),
                                     image(icon, WHITE, raycast=False)]))
    return obj(name, [rect(amin, pos=pos, size=size), image("button", color, sliced=True),
                      {"type": "Button", "onClick": clicks, "pressedColor": "#C8C8C8"}],
               children)


def panel(vehicle, parent, name="ExcavatorControls", active=False):
    """The excavator-loader's control panel for a canvas, bound to the vehicle at `vehicle`,
    to be placed under the object at the scene path `parent`.

    The pedals and steering buttons set the "Vertical" and "Horizontal" axes while held; two
    relays hand those axes to the machine every frame, so the keyboard and the left stick
    drive it too and letting go hands it a 0. The arm's joystick sets "Horizontal1" and
    "Vertical1"."""
    ih = "InputHandler"
    me = parent + "/" + name
    relays = [
        {"type": "AxisRelay", "axisName": "Vertical", "raw": True,
         "onValue": [{"target": vehicle, "component": ih, "op": "Accel", "dynamic": True}]},
        {"type": "AxisRelay", "axisName": "Horizontal", "raw": True,
         "onValue": [{"target": vehicle, "component": ih, "op": "Steer", "dynamic": True}]},
        {"type": "ToolKeys", "input": vehicle},
    ]
    rear = [("tool_bucket", 0), ("tool_drill", 1), ("tool_cutter", 2)]
    front = [("tool_lift", 0), ("tool_forks", 1), ("tool_loader", 2)]
    children = [
        _hold("Left", (110, 120), (160, 160), BLUE, "arrow_left", "Horizontal", -1, (0, 0)),
        _hold("Right", (290, 120), (160, 160), BLUE, "arrow_right", "Horizontal", 1, (0, 0)),
        _hold("Forward", (-120, 150), (190, 190), GREEN, "arrow_up", "Vertical", 1, (1, 0)),
        _hold("Reverse", (-310, 105), (150, 150), ORANGE, "arrow_down", "Vertical", -1, (1, 0)),
        # The arm's stick on the right above the pedals, clear of the map in the top corner.
        obj("RearJoystick", [rect((1, 0), pos=(-190, 360), size=(200, 200)),
                             image("joystick_base", WHITE),
                             {"type": "Joystick", "movementRange": 80,
                              "horizontalAxisName": "Horizontal1",
                              "verticalAxisName": "Vertical1",
                              "knob": me + "/RearJoystick/Knob"}], [
            obj("Knob", [rect(size=(96, 96)), image("joystick_knob", YELLOW, raycast=False)])]),
        obj("FrontSlider", [rect((0.5, 0), pos=(0, 70), size=(300, 50)),
                            image("button", "#FFFFFF88", sliced=True),
                            {"type": "Slider", "minValue": -1, "maxValue": 1, "value": 0,
                             "handleRect": me + "/FrontSlider/Area/Handle"}], [
            obj("Area", [stretch()], [
                obj("Handle", [rect(size=(60, 70)), image("circle", YELLOW)])])]),
        # Tool buttons in two columns down the left side: arm tools, then loader tools.
        obj("RearTools", [rect((0, 0.5), pos=(70, 30), size=(90, 300))], [
            _tap("Rear%d" % i, (0, 100 - 100 * i), (88, 88), ORANGE, icon,
                 [bind(vehicle, ih, "ChangeRearMachine", i)], (0.5, 0.5))
            for icon, i in rear]),
        obj("FrontTools", [rect((0, 0.5), pos=(170, 30), size=(90, 300))], [
            _tap("Front%d" % i, (0, 100 - 100 * i), (88, 88), BLUE, icon,
                 [bind(vehicle, ih, "ChangeFrontMachine", i)], (0.5, 0.5))
            for icon, i in front]),
        obj("Colours", [rect((0, 1), pos=(300, -160), size=(320, 60))], [
            _tap("Colour%d" % i, (-120 + 60 * i, 0), (52, 52), c, None,
                 [bind(vehicle, ih, "ChangeColor", i)], (0.5, 0.5))
            for i, c in enumerate(BODY_COLOURS)]),
    ]
    return obj(name, [stretch()] + relays, children, active=active)


def placement(name, position, slider, rotation=None):
    """The prefab placed in a scene, its lift slider wired to the panel's slider at `slider`."""
    return prefab("prefabs/ExcavatorLoader.json", name=name, position=position,
                  rotation=rotation,
                  overrides=[{"path": "", "type": "InputHandler",
                              "fields": {"frontSlider": slider}}])


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "content", "prefabs")
    write_prefab(os.path.join(out, "ExcavatorLoader.json"), dress(excavator()))
    write_prefab(os.path.join(out, "FelledLog.json"), felled_log())


if __name__ == "__main__":
    main()
