"""The building sites: one module per site, and the builders every site's levels are made of.

tools/make_sites.py writes content/sites/<folder>/site.json for every site module listed in
MODULES below. The game-play scene (tools/make_gameplay.py) holds what all sites share: the
vehicles, the control panels, the cameras and the scene's helpers; a site file holds one site's
world, its level records and its hints, and may name the scene's objects in its references
("Canvas/Controls", "Sounds/Done", VEHICLES["Truck2"]).

How a site module is written
----------------------------

    from sites import Site, car, main, sm, ex, tut, chk, park, deliver, ...

    SITE = Site("Hospital", palette=..., walls=4)   # scene-file name, as scenegen.SITES has it

    def scenery(site):            # the site's own setting, kept clear of the work area
        return [obj(...), ...]    # (the gate spot GATE and the road in from it stay free)

    LEVELS = [                    # one compact row per level, level 1 first
        L(vehicle="Excavator", cam=ex(), text="Dig the pit for the hospital!",
          objectives=[tut([...]), dig(cells=grid(...))]),
        L(vehicle="Truck2", loads="t_steelRods", cam=main(9, 3.5), objectives=[...]),
        ...
    ]

    def certificate():            # the picture of the finished site for the awards gallery
        return [...]              # layers as tools/make_sprites.py draws them (128 x 128)

A row names the vehicle (a key of VEHICLES, the slots of the scene's `Players`), the load the
truck shows (a level record flag such as "t_steelRods", or a truck load object for
`truckLoadObject`), the camera framing (`car(d, h)`, `main(d, h)`, `sm(d, h)`, `ex()`), the
clock in seconds (`clock=300`; none on most levels), the instruction box's text and its
objectives in order. Each objective is one call of a pattern builder below (`chk(...)`,
`park(...)`, `deliver(...)`); a builder makes the objective's finish point (FP) with its task
objects, its minimap marker and its hint banner (shown while the objective is current, with a
chime as it passes), and the objective's record with the pattern's default instruction unless
`say="..."` gives one. Pieces a builder makes appear (a delivered wall, the rods that pop up)
are also left standing on every later level of the site: each level's `LevelObject` shows what
the earlier levels built, plus its own task objects, so a replayed or skipped level always shows
a consistent site.

The rules every level follows (all made here, so a site module cannot forget them):
- `DelayTime` 2 s (scene), every level pays coins: an untimed level 10, a timed one 10, 20 or 30
  by the time left; the house's `h_Base` on levels 3 to 10 only.
- Every level's reset spot is the one open spot at the site gate (GATE), kept clear everywhere.
- Triggers that complete on any entry sit on a layer of their own: road checkpoints answer only
  vehicle bodies, dirt piles only the bucket's lip, dig cells and floor tiles only work parts.
- A finish point that a task destroys is never the FP itself; build cameras re-show mainCam
  through a relay when the level is seen through it.
"""
import copy as _copy
import importlib
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from scenegen import (BLUE, DARK, GREEN, INK, ORANGE, PURPLE, RED, WHITE, WOOD,  # noqa: E402
                      YELLOW, bind, box, image, label, mesh, obj, rect, shape, show, site_content,
                      stretch)
from scenegen.art import textured_ground  # noqa: E402

# The site modules make_sites.py writes, in site order. A new site: write tools/sites/<name>.py
# after the pattern of house.py and add its module name here.
MODULES = ["house", "hospital", "police_station", "animal_farm", "football_stadium",
           "space_station", "ship_port", "airport", "castle"]

# --- What the game-play scene holds ------------------------------------------------------------

# Layers of the scene (engine/scene/Layers.cpp names 9 to 15; the game-play scene's
# TriggerLayer objects name 16 to 18 and say who touches them).
VEHICLE = 9
TOOL = 14
BUCKET = 15
CHECKPOINT = 16  # seen by vehicle bodies only
PILE = 17        # seen by the bucket's lip only
CELL = 18        # seen by work parts only
TRIGGER_LAYERS = [(CHECKPOINT, "Checkpoint", [VEHICLE]), (PILE, "DirtPile", [BUCKET]),
                  (CELL, "WorkCell", [TOOL])]

# The vehicles of the scene's `Players` list: slot name -> scene path. Vehicles that share a
# name (the site code tells vehicles apart by name) each sit under a holder of their own.
VEHICLES = {
    "FamilyCar": "Vehicles/FamilyCar/PlayerCar",
    "CementMachine": "Vehicles/CementMachine",
    "Truck2": "Vehicles/Truck2",
    "Crane": "Vehicles/Crane",
    "Floor_Grinder": "Vehicles/Floor_Grinder",
    "Painter": "Vehicles/Painter",
    "Excavator": "Vehicles/Excavator",
    "AmbulancePlayer": "Vehicles/AmbulancePlayer",
    "PoliceCarPlayer": "Vehicles/PoliceCarPlayer",
    "Plough": "Vehicles/Plough/FarmingVehicle",
    "Seeder": "Vehicles/Seeder/FarmingVehicle",
    "FarmerTruck": "Vehicles/FarmerTruck",
    "FarmRoller": "Vehicles/FarmRoller/RoadBuilder",
    "RunwayRoller": "Vehicles/RunwayRoller/RoadBuilder",
    "TaxiwayRoller": "Vehicles/TaxiwayRoller/RoadBuilder",
    "CastleRoller": "Vehicles/CastleRoller/RoadBuilder",
    "FollowMeCar": "Vehicles/FollowMeCar/PlayerCar",
    "MoonBuggy": "Vehicles/MoonBuggy/PlayerCar",
    "RoyalCar": "Vehicles/RoyalCar/PlayerCar",
}
# `Players`, in the order the house's levels drive them, then the vehicles other sites name.
PLAYERS = ["FamilyCar", "CementMachine", "Truck2", "Crane", "Floor_Grinder", "Truck2", "Crane",
           "Painter", "Truck2", "FamilyCar", "Excavator", "AmbulancePlayer", "PoliceCarPlayer",
           "Plough", "Seeder", "FarmerTruck", "FarmRoller", "RunwayRoller", "TaxiwayRoller",
           "CastleRoller", "FollowMeCar", "MoonBuggy", "RoyalCar"]

# The panel each kind of vehicle is driven with; build-ups hide it and give it back.
PANELS = {"drive": "Canvas/Controls/SimpleControls", "crane": "Canvas/Controls/CraneControls",
          "excavator": "Canvas/Controls/ExcavatorControls",
          "grinder": "Canvas/Controls/GrinderControls",
          "painter": "Canvas/Controls/PainterControls"}
VEHICLE_PANEL = {"Crane": "drive", "Excavator": "excavator", "Floor_Grinder": "grinder",
                 "Painter": "painter"}
# Vehicles seen through car_Cam; the others through mainCam or the excavator's rig.
CAR_CAMERA_VEHICLES = {"Crane", "CementMachine", "FamilyCar", "AmbulancePlayer",
                       "PoliceCarPlayer", "FollowMeCar", "MoonBuggy", "RoyalCar"}

# The scene's own objects a site's task objects use.
POUR_BUTTON = "Canvas/Controls/PourButton"
LAMP_BUTTON = "Canvas/Controls/LampButton"
UNLOAD_BUTTON = "Canvas/Controls/UnloadButton"
WORK_BAR = "Canvas/WorkBar"            # progress bar of counted jobs (tiles, paint)
WORK_TEXT = "Canvas/WorkBar/Text"
MAIN_CAM = "Cameras/MainCam"
CHIME = bind("Sounds/Done", "AudioSource", "Play")
THUD = bind("Sounds/Thud", "AudioSource", "Play")
# Where the truck shows its loads: the bed's carrier rows (Pipe's load kinds) and the cargo of
# a picked-up item.
TRUCK = VEHICLES["Truck2"]
TRUCK_CARGO = TRUCK + "/Cargo"
TRUCK_ROD_BUNDLES = [TRUCK + f"/SteelRods/Bundle{i}" for i in (1, 2, 3)]

# The common spot at the site gate where every level's reset puts the vehicle back, the same on
# every site; each site keeps it and the road from it clear.
GATE = (0, 0.35, -34)
GATE_YAW = 0

HINTS = "SiteHints"


# --- Level rows --------------------------------------------------------------------------------

def car(d, h):
    return ("car", d, h)


def main(d, h):
    return ("main", d, h)


def sm(d, h):
    return ("sm", d, h)


def ex():
    return ("ex", 9, 4)


class L:
    """One level row: see the module docstring."""

    def __init__(self, vehicle, objectives, text, cam=None, loads=None, clock=0, load_object=None,
                 spawn=None, extra=None):
        self.vehicle = vehicle
        self.objectives = objectives
        self.text = text
        self.cam = cam or main(9, 3.5)
        self.loads = loads
        self.clock = clock
        self.load_object = load_object
        self.spawn = spawn  # (x, z, yaw); the gate spot by default
        self.extra = extra or []  # more objects of the level (scenery that comes and goes)


class Site:
    def __init__(self, name, palette, walls, ground_color, title):
        self.name = name
        self.palette = palette
        self.walls = walls
        self.ground_color = ground_color
        self.title = title  # "hospital": the last level's banner says "You built the whole <title>!"


# --- The level being built ---------------------------------------------------------------------

class Ctx:
    """What the builders of one level share: the level's path, its finish points, objectives,
    hints and the pieces it leaves standing."""

    def __init__(self, site, number, row, stages):
        self.site = site
        self.n = number
        self.row = row
        self.root = f"Levels/{site.name}{number}"
        self.fps = []        # objects under the level object (finish points and helpers)
        self.objectives = []
        self.hints = []      # overlay objects
        self.left = []       # pieces that stay on later levels
        self.stages = stages
        self.record = {}
        self.k = 0           # objective number being built
        self.used = set()    # names under the level object
        self.handed_to = None  # the vehicle a hand-over gave the level
        self.rollers = []    # the scene's road machines this level resurfaces with

    @property
    def vehicle(self):
        """The vehicle driven at the objective being built: a hand-over changes it."""
        return self.handed_to or self.row.vehicle

    @property
    def vehicle_path(self):
        return VEHICLES[self.vehicle]

    @property
    def panel(self):
        """The panels a build-up takes away and gives back."""
        if self.vehicle == "Crane":
            return [PANELS["drive"], PANELS["crane"]]
        return [PANELS[VEHICLE_PANEL.get(self.vehicle, "drive")]]

    @property
    def chase_camera(self):
        """True while the level is seen through mainCam (chase or smooth follow)."""
        if self.handed_to:
            return self.handed_to not in CAR_CAMERA_VEHICLES
        return self.row.cam[0] in ("main", "sm")

    def name(self, base):
        n, i = base, 1
        while n in self.used:
            i += 1
            n = f"{base}{i}"
        self.used.add(n)
        return n

    def path(self, *parts):
        return "/".join([self.root] + list(parts))

    def hint(self, text):
        """The hint banner of the current objective; returns the relay that shows it while the
        FP is shown and chimes when the FP goes."""
        name = f"L{self.n}_{self.k}"
        self.hints.append(obj(name, [rect((0.5, 1), pos=(0, -150), size=(760, 62)),
                                     image("panel", YELLOW, sliced=True, raycast=False)],
                              [label("Text", text, 32, INK, (740, 58))], active=False))
        return relay(on=[show(f"{HINTS}/{name}", True)],
                     off=[show(f"{HINTS}/{name}", False), CHIME])

    def overlay(self, o):
        self.hints.append(o)
        return f"{HINTS}/{o['name']}"

    def leave(self, pieces):
        for p in pieces:
            self.left.append(_copy.deepcopy(p))

    def objective(self, fp_path, instruction):
        self.objectives.append({"FinishPoint": fp_path, "Instruction": instruction})


def relay(on=None, off=None):
    c = {"type": "OnEnableDisable"}
    if on:
        c["onEnableEvent"] = on
    if off:
        c["onDisableEvent"] = off
    return c


def trigger(size, center=None, layer_only=False):
    c = {"type": "BoxCollider", "isTrigger": True, "size": list(size)}
    c["center"] = list(center) if center else [0, size[1] / 2, 0]
    return c


def marker(color, size=22):
    return {"type": "MinimapMarker", "color": color, "size": size}


def arrow(color, h=6.8):
    return obj("Arrow", [], [
        shape("Head", "Cone", (0, h, 0), (1.4, 1.4, 1.4), color, rotation=(180, 0, 0),
              shadows=False),
        shape("Shaft", "Cylinder", (0, h + 1.4, 0), (0.6, 0.8, 0.6), color, shadows=False),
    ])


def pad(color, size=(4, 5)):
    return [shape("Pad", "Plane", (0, 0.04, 0), (size[0] / 10, 1, size[1] / 10), color,
                  shadows=False),
            box("LineL", (-size[0] / 2, 0.05, 0), (0.2, 0.01, size[1] + 0.4), WHITE, shadows=False),
            box("LineR", (size[0] / 2, 0.05, 0), (0.2, 0.01, size[1] + 0.4), WHITE, shadows=False)]


def inactive(pieces):
    out = []
    for p in pieces:
        p = _copy.deepcopy(p)
        p["active"] = False
        out.append(p)
    return out


def thudding(pieces):
    """Pieces that land with a thud as a build-up switches them on."""
    out = inactive(pieces)
    for p in out:
        p["components"] = p["components"] + [relay(on=[THUD])]
    return out


def look_from(eye, target):
    dx, dy, dz = (target[i] - eye[i] for i in range(3))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = math.degrees(math.atan2(-dy, math.hypot(dx, dz)))
    return (pitch, yaw, 0)


def camera_at(name, eye, target, depth=4, active=False, tag=None, extra=None):
    comps = [{"type": "Camera", "fieldOfView": 55, "nearClipPlane": 0.3, "farClipPlane": 500,
              "depth": depth}] + (extra or [])
    return obj(name, comps, active=active, tag=tag, position=eye,
               rotation=look_from(eye, target))


def centre_of(pieces, fallback):
    pts = [p["position"] for p in pieces if "position" in p]
    if not pts:
        return fallback
    return tuple((min(p[i] for p in pts) + max(p[i] for p in pts)) / 2 for i in range(3))


def build_camera(ctx, name, pieces, at):
    """A show camera framed on `pieces`. On a level seen through mainCam, its relay shows
    mainCam again as the build-up gives the vehicle back (which switches car_Cam on, below
    mainCam)."""
    c = centre_of(pieces, at)
    xs = [p["position"][0] for p in pieces if "position" in p] or [at[0]]
    zs = [p["position"][2] for p in pieces if "position" in p] or [at[2]]
    span = max(max(xs) - min(xs), max(zs) - min(zs), 5)
    d = 0.9 * span + 7
    eye = (c[0] + 0.6 * d, c[1] + 0.5 * d + 3, c[2] - 0.9 * d)
    extra = []
    if ctx.chase_camera:
        extra.append(relay(off=[show(MAIN_CAM, True)]))
    return camera_at(name, eye, c, extra=extra)


# --- Pattern builders --------------------------------------------------------------------------
#
# Each returns a function of the level context that adds one objective (some add several, and
# say so). `at` is a position (x, z) on the ground; `yaw` turns the FP.

def _fp(ctx, name, comps, children, at, yaw=0, y=0, color=YELLOW, say="", with_hint=True):
    comps = list(comps) + [marker(color)]
    if with_hint:
        comps.append(ctx.hint(say))
    return obj(name, comps, children, active=False, position=(at[0], y, at[1]),
               rotation=(0, yaw, 0))


def tut(messages, say=None, practice=()):
    """Tut(n): a tip card per message, each with an OK button; 3 s after the last OK.
    `practice`: objects to try the tips on while they show (placed from the FP, which stands
    at the level's spawn), such as a stone to drill that completes nothing."""
    def make(ctx):
        text = say or "Read the tips and tap OK."
        fp = ctx.name(f"FP{ctx.k}")
        panel_name = f"L{ctx.n}_{ctx.k}_Tips"
        panel = f"{HINTS}/{panel_name}"
        msgs = []
        for i, m in enumerate(messages):
            # Kept clear of the drive buttons and the top bar at every window size.
            msgs.append(obj(f"Tip{i + 1}", [rect(size=(760, 330)),
                                            image("panel", WHITE, sliced=True),
                                            {"type": "CardFit", "top": 130}], [
                label("Title", f"TIP {i + 1} OF {len(messages)}", 40, ORANGE, (700, 60),
                      (0, 120)),
                label("Text", m, 38, INK, (700, 150), (0, 20)),
                obj("OK", [rect(pos=(0, -110), size=(220, 96)),
                           image("button", GREEN, sliced=True),
                           {"type": "Button", "pressedColor": "#C8C8C8", "onClick": [
                               bind("Sounds/Click", "AudioSource", "Play"),
                               bind(ctx.path(fp), "GameTutorial", "ShowInstruction", i + 1)]}],
                    [label("Label", "OK", 46, WHITE, (200, 90))]),
            ], active=False))
        ctx.overlay(obj(panel_name, [stretch(), image(None, "#0B1E3344", raycast=False)], msgs,
                        active=False))
        ctx.fps.append(_fp(ctx, fp, [
            {"type": "GameTutorial", "Instruction": [f"{panel}/Tip{i + 1}"
                                                     for i in range(len(messages))],
             "MsgPanel": panel}], [_copy.deepcopy(p) for p in practice],
            ctx.row.spawn[:2] if ctx.row.spawn else (GATE[0], GATE[2]), say=text))
        ctx.objective(ctx.path(fp), text)
    return make


def chk(at, pieces=(), say=None, size=4, color=GREEN):
    """Chk: a road checkpoint that only vehicle bodies pass; `pieces` pop up as it is passed."""
    def make(ctx):
        text = say or "Drive to the next flag."
        fp = ctx.name(f"FP{ctx.k}")
        pops = inactive(pieces)
        ctx.leave(pieces)
        kids = [
            box("PoleL", (-size / 2 - 0.3, 1.6, 0), (0.2, 3.2, 0.2), WHITE),
            box("PoleR", (size / 2 + 0.3, 1.6, 0), (0.2, 3.2, 0.2), WHITE),
            box("Banner", (0, 3.0, 0), (size + 0.6, 0.5, 0.08), color, shadows=False),
            shape("Ring", "Plane", (0, 0.04, 0), (size / 10, 1, size / 10), color, shadows=False),
            arrow(color),
        ] + pops
        f = _fp(ctx, fp, [trigger((size, 3, size)), {
            "type": "BuildRoad", "crops": False,
            "roadPieces": [ctx.path(fp, p["name"]) for p in pops]}], kids, at, say=text,
            color=color)
        f["layer"] = CHECKPOINT
        ctx.fps.append(f)
        ctx.objective(ctx.path(fp), text)
    return make


def chk_at(at, pieces, say=None):
    """A checkpoint whose pieces are placed where they stand on the site: they pop up under the
    checkpoint as it is passed and stay in the same spot on the later levels."""
    local = []
    for p in pieces:
        p = _copy.deepcopy(p)
        x, y, z = p.get("position", (0, 0, 0))
        p["position"] = [x - at[0], y, z - at[1]]
        local.append(p)
    inner = chk(at, local, say=say)

    def make(ctx):
        inner(ctx)
        del ctx.left[len(ctx.left) - len(local):]
        ctx.leave(pieces)
    return make


def _park_fp(ctx, fp, at, yaw, fields, kids, say, size=(4, 5), color=YELLOW):
    comps = [trigger((size[0], 3, size[1])),
             dict({"type": "ParkingPoint", "ParkingPosition": ctx.path(fp, "Park")}, **fields)]
    kids = pad(color, size) + [arrow(color), obj("Park", [], position=(0, 0.35, 0))] + kids
    ctx.fps.append(_fp(ctx, fp, comps, kids, at, yaw, say=say, color=color))
    ctx.objective(ctx.path(fp), say)


def park(at, yaw=0, say=None):
    """Park: the vehicle parks and is held for good (last objective, or only Pour, Taps or
    Interior after it)."""
    def make(ctx):
        _park_fp(ctx, ctx.name(f"FP{ctx.k}"), at, yaw, {}, [], say or "Park on the big star.")
    return make


def park_cement(at, yaw=0, frame=(), say=None):
    """Park·cement: the mixer parks by the formwork and its Pour button shows."""
    def make(ctx):
        _park_fp(ctx, ctx.name(f"FP{ctx.k}"), at, yaw,
                 {"isCementMachine": True, "cementMachineBtn": POUR_BUTTON}, [],
                 say or "Drive to the frame.")
        ctx.fps.extend(frame)  # the formwork stays in the level while the slab is poured
    return make


def pour(at, wet, say=None):
    """Pour: the Pour button pours (9 s); the FP's relay shows the wet concrete as it goes."""
    def make(ctx):
        text = say or "Tap Pour!"
        fp = ctx.name(f"FP{ctx.k}")
        wet_objs = inactive(wet)
        name = ctx.name("WetConcrete")
        ctx.fps.append(obj(name, [], wet_objs))
        ctx.leave(wet)
        ctx.fps.append(_fp(ctx, fp, [relay(off=[show(ctx.path(name, w["name"]), True)
                                                for w in wet_objs])],
                           [arrow(GREY_BLUE)], at, say=text, color=GREY_BLUE))
        ctx.objective(ctx.path(fp), text)
    return make


GREY_BLUE = "#7FA7C9"


def _job_button(ctx, name, word, colour, clicks):
    """A big button of one objective, off until the job's own trigger shows it."""
    btn_name = f"L{ctx.n}_{ctx.k}_{name}"
    ctx.overlay(obj(btn_name, [rect((1, 0), pos=(-190, 420), size=(300, 130)),
                               image("button", colour, sliced=True),
                               {"type": "Button", "pressedColor": "#C8C8C8",
                                "onClick": [bind("Sounds/Click", "AudioSource", "Play")] +
                                clicks}],
                    [label("Label", word, 50, WHITE, (280, 120))], active=False))
    return f"{HINTS}/{btn_name}"


def _sensor(size=(3.5, 3, 3.5), on_gone=()):
    """A ground sensor the vehicle's body drives into: it vanishes as the body arrives, and
    its relay brings up what `on_gone` shows."""
    s = obj("Sensor", [trigger(size), {"type": "Detection"}, relay(off=list(on_gone))])
    s["layer"] = CHECKPOINT
    return s


def lamps(stops, towers, truck_lamps, parent, spare=(), say=None):
    """Lamps(n): the truck stops at each of the n stops in turn and the Lamp button takes a
    lamp off the truck (2 s), which stands up at that stop; the next stop shows; the n-th lamp
    ends the job. `stops` = (x, z) spots; `towers` = per stop the pieces that stand up there
    (they stay on later levels); `truck_lamps` = the n lamps on the truck's load `parent`;
    `spare` = lamps of that load this level does not use (hidden while the job runs)."""
    def make(ctx):
        text = say or "Stop at the light and tap Lamp."
        fp = ctx.name(f"FP{ctx.k}")
        btn = _job_button(ctx, "Lamp", "LAMP", YELLOW,
                          [bind(ctx.path(fp), "Level6", "LampPlacement")])
        x0, z0 = stops[0]
        group = ctx.name(f"Lamps{ctx.k}")
        standing = []
        for i, pieces in enumerate(towers):
            standing.append(obj(f"Tower{i}", [relay(on=[THUD])], _copy.deepcopy(list(pieces)),
                                active=False))
            ctx.leave(pieces)
        ctx.fps.append(obj(group, [], standing))
        kids = []
        for i, (x, z) in enumerate(stops):
            kids.append(obj(f"Stop{i}", [marker(YELLOW, 18)], [
                shape("Ring", "Cylinder", (0, 0.03, 0), (3.4, 0.02, 3.4), YELLOW, shadows=False),
                shape("Spot", "Cylinder", (0, 0.04, 0), (2.6, 0.02, 2.6), "#FFF6C0",
                      shadows=False),
                arrow(YELLOW), _sensor(on_gone=[show(btn, True)])],
                active=i == 0, position=(x - x0, 0, z - z0)))
        hide_spare = [relay(on=[show(p, False) for p in spare])] if spare else []
        ctx.fps.append(_fp(ctx, fp, [
            {"type": "Level6", "lampBtn": btn, "truckLampParent": parent,
             "truckLamp": list(truck_lamps),
             "parkingPoints": [ctx.path(fp, f"Stop{i}") for i in range(len(stops))],
             "streetLamps": [ctx.path(group, f"Tower{i}") for i in range(len(stops))]}] +
            hide_spare, kids, (x0, z0), say=text, color=YELLOW))
        ctx.objective(ctx.path(fp), text)
    return make


def _concrete_truck(name, at, yaw, active):
    """A waiting concrete truck with its full drum ("Drum", emptied as it pours)."""
    return obj(name, [], [
        box("Chassis", (0, 0.7, 0), (2.2, 0.4, 6), DARK),
        box("Cab", (0, 1.6, 2.3), (2.4, 1.6, 1.4), "#7FA7C9"),
        obj("Drum", [], [shape("Barrel", "Cylinder", (0, 0, 0), (1.9, 1.8, 1.9), "#E8E4DA",
                               rotation=(90, 0, 0)),
                         box("Stripe", (0, 0, 0), (2.0, 0.3, 3.2), ORANGE)],
            position=(0, 2.0, -0.8))] +
        [shape(f"Wheel{i}", "Cylinder", (sx * 1.2, 0.5, sz), (1, 0.3, 1), DARK,
               rotation=(0, 0, 90)) for i, (sx, sz) in enumerate([(-1, 2), (1, 2), (-1, -2),
                                                                   (1, -2)])],
        active=active, position=(at[0], 0, at[1]), rotation=(0, yaw, 0))


def pour2(spots, truck_spots, heaps, say=None):
    """Pour2: the vehicle leads two concrete trucks to their pour spots in turn; at each the
    Unload button shows and empties that truck (10 s) into a growing heap; after the second
    the job is done. One Level2 on an always-active object of the level (its own trigger is
    the first spot), the second spot's sensor shows the button; `spots`, `truck_spots`
    ((x, z, yaw) where each truck waits) and `heaps` ((x, z) of each heap) are level
    positions."""
    def make(ctx):
        text = say or "Drive to the truck and tap Pour."
        fp = ctx.name(f"FP{ctx.k}")
        job = ctx.name("PourJob")
        # The truck's unload button reads POUR, as the instruction the child hears says.
        btn = _job_button(ctx, "Unload", "POUR", GREY_BLUE,
                          [bind(ctx.path(job), "Level2", "UnloadTruck")])
        (x0, z0), (x1, z1) = spots
        trucks = [_concrete_truck(f"ConcreteTruck{i}", truck_spots[i][:2], truck_spots[i][2],
                                  i == 0) for i in range(2)]
        # Each heap grows from next to nothing to its poured size as its truck empties.
        piles = [obj(f"Heap{i}", [], [shape("Concrete", "Sphere", (0, 0, 0), (4, 3.6, 4),
                                            "#9E9E96")], position=(hx, 0.2, hz),
                     scale=(0.01, 0.01, 0.01)) for i, (hx, hz) in enumerate(heaps)]
        # Later levels find the poured concrete spread flat where the heaps stood.
        ctx.leave([box(f"Poured{i}", (hx, 0.03, hz), (4, 0.04, 5.4), "#9E9E96", shadows=False)
                   for i, (hx, hz) in enumerate(heaps)])
        ctx.fps.append(obj(job, [
            trigger((3.5, 3, 3.5)),
            {"type": "Level2", "animatorButton": btn,
             "trucks": [ctx.path(job, t["name"]) for t in trucks],
             "concreteLoad": [ctx.path(job, t["name"], "Drum") for t in trucks],
             "concreteUnload": [ctx.path(job, p["name"]) for p in piles],
             "parkingArea": [ctx.path(fp, "Spot0"), ctx.path(fp, "Spot1")],
             "arrowPointingParent": [ctx.path(fp, "Spot0", "Arrow"),
                                     ctx.path(fp, "Spot1", "Arrow")],
             "concreteSound": "Sounds/Thud"}],
            [_relative(t, (x0, z0)) for t in trucks] + [_relative(p, (x0, z0)) for p in piles],
            position=(x0, 0, z0)))
        ctx.fps[-1]["layer"] = CHECKPOINT

        def spot(i, x, z, sensor):
            return obj(f"Spot{i}", [marker(GREY_BLUE, 18)],
                       pad(GREY_BLUE, (3.5, 3.5)) + [arrow(GREY_BLUE)] + sensor,
                       active=i == 0, position=(x - x0, 0, z - z0))
        ctx.fps.append(_fp(ctx, fp, [], [
            spot(0, x0, z0, []), spot(1, x1, z1, [_sensor(on_gone=[show(btn, True)])])],
            (x0, z0), say=text, color=GREY_BLUE))
        ctx.objective(ctx.path(fp), text)
    return make


def _relative(o, origin):
    o = _copy.deepcopy(o)
    x, y, z = o.get("position", (0, 0, 0))
    o["position"] = [x - origin[0], y, z - origin[1]]
    return o


def park_block(at, yaw, cam_eye, cam_target, say=None):
    """Park·block: the truck parks and the view goes to the block camera, tagged MainCamera,
    from which the following Taps are tapped."""
    def make(ctx):
        fp = ctx.name(f"FP{ctx.k}")
        cam = camera_at("BlockCamera", cam_eye, cam_target, depth=5, tag="MainCamera")
        _park_fp(ctx, fp, at, yaw, {"block": True, "parkingPoint": ctx.path(fp, "Park"),
                                    "blocksCamera": ctx.path("BlockCamera")}, [],
                 say or "Park on the big star.")
        ctx.fps.append(cam)
    return make


def park_swap(at, yaw, extra, extra_at, extra_yaw, new_name, what, say=None):
    """Park·swap→V "N": park beside the waiting vehicle V, which takes over 2 s later."""
    def make(ctx):
        fp = ctx.name(f"FP{ctx.k}")
        spot = ctx.name("HandOverSpot")
        ctx.fps.append(obj(spot, [], position=(extra_at[0], 0.35, extra_at[1]),
                           rotation=(0, extra_yaw, 0)))
        _park_fp(ctx, fp, at, yaw, {"updatePlayer": True, "extraPlayer": VEHICLES[extra],
                                    "extraPlayerSpawnPoint": ctx.path(spot),
                                    "updatePlayerName": new_name}, [],
                 say or f"Park next to the {what}.")
        ctx.handed_to = extra
    return make


def park_last(at, yaw, times, show_objects, cams, opening=None, say=None):
    """Park·last(t1, t2, t3): the closing show. `show_objects` = (livers, rrrr, [three
    animation children]); `cams` = (eye, target) pairs for sideCamera, sideCamera2 and, with
    `opening`, sideCamera1 (the opening fly-around, whose `livers1` is opening's objects)."""
    def make(ctx):
        fp = ctx.name(f"FP{ctx.k}")
        # The show sits beside the FP, not under it: the FP goes when the objective completes,
        # and the final camera and what the show leaves standing must stay on behind the win.
        show_name = ctx.name(f"{fp}Show")
        base = ctx.path(show_name)
        livers, rrrr, steps = show_objects
        cam_objs = [camera_at("SideCamera", *cams[0], depth=6),
                    camera_at("FinalCamera", *cams[1], depth=6)]
        fields = {"last_Level": True, "livers": base + "/Livers", "rrrr": base + "/Rrrr",
                  "sideCamera": base + "/SideCamera", "sideCamera2": base + "/FinalCamera",
                  "animObjects": base + "/Steps", "animTime": list(times)}
        kids = [obj("Livers", [relay(on=[show(p, False) for p in ctx.panel])], livers,
                    active=False),
                obj("Rrrr", [], rrrr, active=False),
                obj("Steps", [], [obj(f"Step{i + 1}", [], s, active=False)
                                  for i, s in enumerate(steps)])]
        if opening:
            cam_objs.append(camera_at("FlyCamera", *cams[2], depth=6))
            fields.update({"sideCamera1": base + "/FlyCamera", "livers1": base + "/Welcome"})
            kids.append(obj("Welcome", [], opening, active=False))
        ctx.fps.append(obj(show_name, [], cam_objs + kids))
        _park_fp(ctx, fp, at, yaw, fields, [], say or "Park on the big star!", size=(5, 6))
    return make


def rods_truck(at, yaw, frame_bundles, say=None):
    """Rods·truck: the truck backs onto the mark; a bed bundle goes and a frame bundle pops up,
    rod by rod. `frame_bundles` are the three bundles of the level (objects whose children are
    the rods), shared by the level's three Rods·truck objectives; they sit under the level
    object."""
    def make(ctx):
        text = say or "Back up to the yellow mark."
        fp = ctx.name(f"FP{ctx.k}")
        group = "RodFrame"
        if group not in ctx.used:
            ctx.used.add(group)
            bundles = []
            for b in frame_bundles:
                b = _copy.deepcopy(b)
                b["active"] = False
                b["children"] = inactive(b.get("children", []))
                bundles.append(b)
            ctx.fps.append(obj(group, [], bundles))
            ctx.leave(frame_bundles)
        names = [b["name"] for b in frame_bundles]
        arrow_name = "MarkArrow"
        kids = [shape("Mark", "Plane", (0, 0.04, 0), (0.3, 1, 0.3), YELLOW, shadows=False),
                box("Stop", (0, 0.3, -1.8), (3, 0.6, 0.2), YELLOW),
                obj(arrow_name, [], [arrow(YELLOW, 4.5)], active=False)]
        ctx.fps.append(_fp(ctx, fp, [
            trigger((3, 3, 3)),
            {"type": "SteelRodsActivation", "drop": True, "popDelayTime": 0.15,
             "s_Rods": [ctx.path(group, n) for n in names], "controls": ctx.panel},
            {"type": "SteelRodsActivation", "pick": True,
             "s_Rods": [ctx.path(fp, "Placeholder")] + TRUCK_ROD_BUNDLES},
            {"type": "CraneArrow", "arrow": ctx.path(fp, arrow_name)},
        ], kids + [obj("Placeholder", [], active=False)], at, yaw, say=text))
        ctx.objective(ctx.path(fp), text)
    return make


def fetch_row(at, tag, pile, zone=(3, 3, 3), ring=None, y=0, say=None, what="load"):
    """Fetch·row(tag): the carrier takes a load from a pile ("PickWalls", "PickRoof",
    "PickWood", "rodPick", "PickSteelFence"); after a row Deliver a spare reset ring tagged
    `ring` sits round the pick zone."""
    def make(ctx):
        text = say or f"Pick up the {what}."
        fp = ctx.name(f"FP{ctx.k}")
        kids = list(pile) + [obj("PickZone", [trigger(zone, (0, 0, 0))], tag=tag,
                                 position=(0, y + zone[1] / 2, 0)),
                             arrow(ORANGE, max(6.8, y + 4))]
        if ring:
            kids.append(obj("SpareReset", [trigger((zone[0] * 2.5, zone[1] * 2.5, zone[2] * 2.5),
                                                   (0, 0, 0))],
                            tag=ring, position=(0, y + zone[1] / 2, 0)))
        ctx.fps.append(_fp(ctx, fp, [], kids, at, say=text, color=ORANGE))
        ctx.objective(ctx.path(fp), text)
    return make


def deliver(at, pieces, dropped_item, drop_tag="DropWall", zone=(4, 3, 4), y=0, say=None,
            what="site", cam=True, marker_mesh=True, footpath=None):
    """Deliver(X): the carried load meets the drop zone (a "Nob" entry) and X's pieces appear
    one by one, 0.3 s apart, seen through a build camera. The drop sits inside a reset zone
    1.5 times its size tagged with the carried row's drop tag."""
    def make(ctx):
        text = say or f"Bring it to the {what}."
        fp = ctx.name(f"FP{ctx.k}")
        build = ctx.name(f"Build{ctx.k}")
        ctx.fps.append(obj(build, [], thudding(pieces)))
        ctx.leave(pieces)
        comps = [trigger(zone, (0, 0, 0)),
                 {"type": "DropOffItem", "droppedItem": dropped_item, "turnOnDelay": 0.3,
                  "turnOnItem": ctx.path(build), "controllers": ctx.panel}]
        if cam:
            cam_name = ctx.name(f"BuildCamera{ctx.k}")
            ctx.fps.append(build_camera(ctx, cam_name, pieces, (at[0], y, at[1])))
            comps[1].update({"showCam": True, "newCamera": ctx.path(cam_name),
                             "returnToPlayer": True})
        drop_kids = []
        if marker_mesh:
            drop_kids.append(shape("Zone", "Plane", (0, -zone[1] / 2 + 0.04, 0),
                                   (zone[0] / 10, 1, zone[2] / 10), "#5BD66B", shadows=False))
        if footpath:
            # The path's slabs go down as the carrier passes, one per drop of the level.
            drop_kids.append(obj("FootPath", [trigger(zone, (0, 0, 0)),
                                              {"type": "FootPathActivation", "drop": True,
                                               "pipes": [ctx.path(footpath[0], n)
                                                         for n in footpath[1]]}]))
        kids = [obj("Drop", comps, drop_kids, position=(0, y + zone[1] / 2, 0)),
                obj("Reset", [trigger((zone[0] * 1.5, zone[1] * 1.5, zone[2] * 1.5), (0, 0, 0))],
                    tag=drop_tag, position=(0, y + zone[1] / 2, 0)),
                arrow("#5BD66B", max(6.8, y + 4))]
        ctx.fps.append(_fp(ctx, fp, [], kids, at, say=text, color="#5BD66B"))
        ctx.objective(ctx.path(fp), text)
    return make


def fetch_item(at, item, cargo, say=None, what="load"):
    """Fetch·item: a "PickUpItem" zone on the item; the empty carrier picks it up, the item
    goes and `cargo` shows on the vehicle."""
    def make(ctx):
        text = say or f"Pick up the {what}."
        fp = ctx.name(f"FP{ctx.k}")
        it = _copy.deepcopy(item)
        it["name"] = "Item"
        it.setdefault("children", []).append(
            obj("PickZone", [trigger((3, 3, 3), (0, 1.5, 0)),
                             {"type": "PickUpItem", "pickUpObject": cargo}], tag="PickUpItem"))
        ctx.fps.append(_fp(ctx, fp, [], [it, arrow(ORANGE)], at, say=text, color=ORANGE))
        ctx.objective(ctx.path(fp), text)
    return make


# The loader's forks (front tool 1 of the excavator, tools/make_excavator.py) and the pallet
# they show while loaded.
FORKS = VEHICLES["Excavator"] + "/Loader/Forks"
FORK_LOAD = FORKS + "/Pallet"


def pallet_load(name, color="#A39E96", active=True):
    """A wooden pallet stacked with blocks, as it stands on the ground."""
    blocks = [box(f"Block{i}", (-0.45 + 0.9 * (i % 2), 0.42 + 0.42 * (i // 4),
                                -0.45 + 0.9 * ((i // 2) % 2)), (0.8, 0.4, 0.8), color)
              for i in range(8)]
    return obj(name, [], [box("Deck", (0, 0.16, 0), (2.0, 0.12, 2.0), WOOD),
                          box("SkidL", (-0.8, 0.05, 0), (0.2, 0.1, 2.0), WOOD),
                          box("SkidR", (0.8, 0.05, 0), (0.2, 0.1, 2.0), WOOD)] + blocks,
               active=active)


def forks(at, drop_at, pieces, color="#A39E96", zone=(2.6, 1.6, 2.6), say=None, what="tower"):
    """Forks: the forks slide under the pallet at `at` (a fork pick point) and carry it to
    `drop_at`, where a fork drop point sets it down inside a Deliver of the forks' load and
    X's pieces appear one by one. Both points answer work parts only, and the drop place shows
    only once the pallet is up, so empty forks deliver nothing."""
    def make(ctx):
        text = say or f"Lift the pallet with the forks and bring it to the {what}."
        fp = ctx.name(f"FP{ctx.k}")
        build = ctx.name(f"Build{ctx.k}")
        ctx.fps.append(obj(build, [], thudding(pieces)))
        drop = ctx.path(fp, "Drop")
        load = pallet_load("Load", color)
        load["components"].append(relay(off=[show(drop, True)]))
        pick = obj("Pallet", [trigger((1.8, 1.2, 1.8)),
                              {"type": "ForkLiftObject", "liftType": "pick",
                               "forkObject": ctx.path(fp, "Pallet", "Load")}],
                   [load, arrow(ORANGE, 4.5)])
        pick["layer"] = CELL
        box_ = trigger(zone)
        deliver_ = obj("Deliver", [box_, {
            "type": "DropOffItem", "droppedItem": FORK_LOAD, "turnOnDelay": 0.3,
            "turnOnItem": ctx.path(build), "controllers": ctx.panel}],
            [shape("Zone", "Plane", (0, 0.04, 0), (zone[0] / 10, 1, zone[2] / 10), "#5BD66B",
                   shadows=False)])
        deliver_["layer"] = CELL
        # The same box as the Deliver's, so the forks meet both in one step and the pallet is
        # set down before the build-up holds the machine still.
        set_down = obj("SetDown", [_copy.deepcopy(box_), {
            "type": "ForkLiftObject", "liftType": "drop",
            "forkObject": ctx.path(fp, "Drop", "SetDown", "Load")}],
            [pallet_load("Load", color, active=False)])
        set_down["layer"] = CELL
        dx, dz = drop_at[0] - at[0], drop_at[1] - at[1]
        ctx.leave(pieces + [obj("Pallet", [], pallet_load("Load", color)["children"],
                                position=(drop_at[0], 0, drop_at[1]))])
        ctx.fps.append(_fp(ctx, fp, [], [
            pick, obj("Drop", [], [deliver_, set_down, arrow("#5BD66B")], active=False,
                      position=(dx, 0, dz))], at, say=text, color=ORANGE))
        ctx.objective(ctx.path(fp), text)
    return make


def rods_crane(at, bundles, y=0, say=None, shared=None):
    """Rods·crane: the hook lowers its rods into the wall; the bundle pops up rod by rod.
    Drops count up through the level, so several drops of one level share their bundles:
    give each the level's whole list and the same `shared` group name (the n-th drop fills
    bundle n)."""
    def make(ctx):
        text = say or "Lower the rods into the wall."
        fp = ctx.name(f"FP{ctx.k}")
        if shared and shared in ctx.used:
            group = shared
        else:
            group = ctx.name(shared or "RodWall")
            bs_ = []
            for b in bundles:
                b = _copy.deepcopy(b)
                b["active"] = False
                b["children"] = inactive(b.get("children", []))
                bs_.append(b)
            ctx.fps.append(obj(group, [], bs_))
            ctx.leave(bundles)
        kids = [obj("Drop", [trigger((3, 3, 3), (0, 0, 0)),
                             {"type": "SteelRodsActivation", "drop": True, "popDelayTime": 0.15,
                              "s_Rods": [ctx.path(group, b["name"]) for b in bundles],
                              "controls": ctx.panel}], position=(0, y + 1.5, 0)),
                obj("Reset", [trigger((4.5, 4.5, 4.5), (0, 0, 0))], tag="rodDrop",
                    position=(0, y + 1.5, 0)),
                shape("Mark", "Plane", (0, y + 0.04, 0), (0.3, 1, 0.3), "#5BD66B",
                      shadows=False),
                arrow("#5BD66B", max(6.8, y + 4))]
        ctx.fps.append(_fp(ctx, fp, [], kids, at, say=text, color="#5BD66B"))
        ctx.objective(ctx.path(fp), text)
    return make


def _local_to(at, y, yaw, pieces):
    """Copies of site-placed pieces in the frame of an FP at `at` turned by `yaw`."""
    a = math.radians(yaw)
    out = []
    for p in pieces:
        p = _copy.deepcopy(p)
        px, py, pz = p.get("position", (0, 0, 0))
        dx, dz = px - at[0], pz - at[1]
        p["position"] = [round(dx * math.cos(a) - dz * math.sin(a), 4), py - y,
                         round(dx * math.sin(a) + dz * math.cos(a), 4)]
        if yaw:
            r = list(p.get("rotation", (0, 0, 0)))
            r[1] -= yaw
            p["rotation"] = r
        out.append(p)
    return out


def fence(at, yaw, kind, sections, length, y=0, show_roof=None, hide_on_done=(), say=None):
    """Fence(kind, n): the vehicle's Nob runs into the line and its n sections rise ("Wood"
    0.1 s a section, anything else 0.5 s). `sections` are placed where they stand on the site:
    they rise there under the FP and stay there on the later levels. `show_roof` = (eye,
    target) of the roof camera, only on a level's last objective."""
    def make(ctx):
        text = say or "Drive along the green line."
        fp = ctx.name(f"FP{ctx.k}")
        secs = inactive(_local_to(at, 0, yaw, sections))
        name = ctx.name(kind if kind == "Wood" else kind.replace(" ", ""))
        line = obj(name if kind != "Wood" else "Wood", [], secs)
        ctx.leave(sections)
        comps = [trigger((2.5, 3, length), (0, y + 1.5, 0)),
                 {"type": "FenceActivation", "fence": ctx.path(fp, line["name"]),
                  "controls": ctx.panel}]
        kids = [line, box("Line", (0, y + 0.05, 0), (0.5, 0.02, length), "#5BD66B",
                          shadows=False), arrow("#5BD66B", max(6.8, y + 4))]
        if show_roof:
            kids.append(camera_at("RoofCamera", show_roof[0], show_roof[1], depth=5))
            comps[1].update({"showRoof": True, "roofCam": ctx.path(fp, "RoofCamera")})
        relays = [relay(off=[show(p, False) for p in hide_on_done])] if hide_on_done else []
        ctx.fps.append(_fp(ctx, fp, comps + relays, kids, at, yaw, say=text, color="#5BD66B"))
        ctx.objective(ctx.path(fp), text)
    return make


def tiles(origin, lanes, per_lane, say=None, pitch=2.0, floor_color="#E8E4DA",
          shine="#F7F3EA", spots=None):
    """Tiles(n): exactly lanes x per_lane dusty tiles tagged "Texture", 2 m apart, that only
    work parts touch; the grinder's drum polishes each in turn. `spots` gives the tiles'
    (x, z) offsets instead of a grid (a track that is no rectangle)."""
    def make(ctx):
        text = say or "Drive slowly over every tile."
        fp = ctx.name(f"FP{ctx.k}")
        kids = []
        if spots:
            grid = [(f"Tile{i}", x, z) for i, (x, z) in enumerate(spots)]
        else:
            grid = [(f"Tile{a}_{b}", a * pitch, b * pitch) for a in range(lanes)
                    for b in range(per_lane)]
        for name, x, z in grid:
            t = obj(name, mesh("Box", floor_color, shadows=False) + [
                trigger((1, 1, 1), (0, 0, 0))], [
                shape("Dust", "Plane", (0, 0.6, 0), (0.17, 1, 0.17), "#B8A98C",
                      shadows=False)],
                tag="Texture", position=(x, 0.05, z), scale=(1.8, 0.1, 1.8))
            t["layer"] = CELL
            kids.append(t)
        if spots:
            ctx.leave([box(f"Polished{i}", (origin[0] + x, 0.06, origin[1] + z),
                           (pitch, 0.1, pitch), shine, shadows=False)
                       for i, (x, z) in enumerate(spots)])
        else:
            w, d = lanes * pitch, per_lane * pitch
            ctx.leave([box("PolishedFloor", (origin[0] + w / 2 - pitch / 2, 0.06,
                                             origin[1] + d / 2 - pitch / 2), (w, 0.1, d), shine,
                           shadows=False)])
        ctx.fps.append(_fp(ctx, fp, [], kids + [obj("ArrowAt", [], [arrow(ORANGE)],
                                                    position=(0, 0, -1.5))],
                           origin, say=text, color=ORANGE))
        ctx.objective(ctx.path(fp), text)
    return make


def paint(at, yaw, wall, paint_color, k, total, man_at, say=None):
    """Paint(k/N): the painter stands in the zone and taps its own Paint button once; 7 s."""
    def make(ctx):
        text = say or "Drive to the wall and tap Paint."
        fp = ctx.name(f"FP{ctx.k}")
        btn_name = f"L{ctx.n}_{ctx.k}_Paint"
        btn = f"{HINTS}/{btn_name}"
        # On the right above the drive buttons' corner, away from the painter's arrow pad.
        ctx.overlay(obj(btn_name, [rect((1, 0), pos=(-200, 350), size=(300, 120)),
                                   image("button", PURPLE, sliced=True),
                                   {"type": "Button", "pressedColor": "#C8C8C8",
                                    "padButton": "JoystickButton2", "onClick": [
                                       bind("Sounds/Click", "AudioSource", "Play"),
                                       bind(ctx.path(fp), "Painter", "paintPaint"),
                                       show(btn, False)]}],
                        [label("Label", "PAINT", 52, WHITE, (280, 110))], active=False))
        walls = _copy.deepcopy(wall)
        painted = _copy.deepcopy(wall)
        for p in painted:
            for c in p["components"]:
                if c["type"] == "MeshRenderer":
                    c["material"] = {"color": paint_color}
        ctx.leave(painted)
        wall_name = ctx.name(f"Wall{k}")
        ctx.fps.append(obj(wall_name, [], walls))
        ctx.fps.append(obj(ctx.name(f"PainterMan{k}"), [], [
            shape("Body", "Cylinder", (0, 0.9, 0), (0.5, 0.9, 0.5), BLUE),
            shape("Head", "Sphere", (0, 2.0, 0), (0.45, 0.45, 0.45), "#F2C6A0"),
            shape("Cap", "Sphere", (0, 2.2, 0), (0.5, 0.25, 0.5), YELLOW)],
            position=(man_at[0], 0, man_at[1] - 3)))
        man = ctx.path(f"PainterMan{k}")
        ctx.fps.append(_fp(ctx, fp, [
            trigger((3.5, 3, 3.5)),
            {"type": "Painter", "paintingPos": ctx.path(fp, "PaintSpot"),
             "Wall": [ctx.path(wall_name, p["name"]) for p in walls],
             "wallPaintSlider": WORK_BAR, "painterMan": man,
             "changeMaterial": {"color": paint_color}, "paintText": WORK_TEXT,
             "paintBtn": btn, "joyStick_BG": PANELS["painter"] + "/joyStick_BG",
             "joystick": PANELS["painter"] + "/joyStick_BG/joystick"}],
            [shape("Zone", "Plane", (0, 0.04, 0), (0.35, 1, 0.35), "#C9A3F0", shadows=False),
             obj("PaintSpot", [], position=(man_at[0] - at[0], 0, man_at[1] - at[1])),
             arrow(PURPLE)], at, yaw, say=text, color=PURPLE))
        ctx.objective(ctx.path(fp), text)
    return make


def taps(slabs, placed, say=None):
    """Taps(n): n objectives on one FP "SlabGroup" that holds the MoveManager and the slabs
    "0".."n-1" (tag "Paste", solid); each tap sends its slab to its placed spot (3.75 s).
    The MoveObject sits on an always-active object of the level. `slabs` and `placed` are
    lists of pieces (positions in the level)."""
    def make(ctx):
        text = say or "Tap a piece to put it in place."
        n = len(slabs)
        group = ctx.name("SlabGroup")
        kids = []
        for i, s in enumerate(slabs):
            s = _copy.deepcopy(s)
            s["name"] = str(i)
            s["tag"] = "Paste"
            if not any(c["type"] == "BoxCollider" for c in s["components"]):
                s["components"].append({"type": "BoxCollider"})
            kids.append(s)
        placed_objs = []
        for i, p in enumerate(placed):
            p = _copy.deepcopy(p)
            p["name"] = str(i)
            p["active"] = False
            placed_objs.append(p)
        flying = []
        for i, p in enumerate(placed):
            f = _copy.deepcopy(slabs[i])
            f["name"] = f"Flying{i}"
            f["active"] = False
            pos = [(a + b) / 2 for a, b in zip(slabs[i]["position"], p["position"])]
            pos[1] += 2
            f["position"] = pos
            flying.append(f)
        ctx.leave(_copy.deepcopy(placed))
        ctx.fps.append(obj("Placed", [], placed_objs))
        ctx.fps.append(obj("Mover", [{"type": "MoveObject", "currentObject": ctx.path(group),
                                      "desinatedPos": ctx.path("Placed"), "doAnimObj2": True,
                                      "otherObjects": [ctx.path("Mover", f["name"])
                                                       for f in flying]}], flying))
        # One banner for the taps; the group shows once for all n objectives.
        g = obj(group, [{"type": "MoveManager"}, marker(ORANGE), ctx.hint(text)], kids,
                active=False)
        ctx.fps.append(g)
        for i in range(n):
            ctx.objective(ctx.path(group), text)
    return make


def interior(at, choices, cam_eye, cam_target, title="Choose one you like!", reward=None,
             say=None):
    """Interior(...): pick a look with the choice buttons, then Done (1 s). `choices` =
    [(button text, [pieces])]; the FP's relay switches the interior camera on."""
    def make(ctx):
        text = say or "Choose one you like!"
        fp = ctx.name(f"FP{ctx.k}")
        ui = f"L{ctx.n}_{ctx.k}_Choices"
        base = f"{HINTS}/{ui}"
        btns = []
        for i, (word, _) in enumerate(choices):
            x = (i - (len(choices) - 1) / 2) * 260
            # Above the drive buttons, which stay on screen while the child chooses.
            btns.append(obj(f"Choice{i}", [rect((0.5, 0), pos=(x, 340), size=(240, 110)),
                                          image("button", [BLUE, ORANGE, GREEN, PURPLE][i % 4],
                                                sliced=True),
                                          {"type": "Button", "pressedColor": "#C8C8C8",
                                           "onClick": [bind("Sounds/Click", "AudioSource",
                                                            "Play"),
                                                       bind(ctx.path(fp), "InteriorSelection",
                                                            "SelectObject", i)]}],
                            [label("Label", word, 36, WHITE, (230, 100))], active=False))
        btns.append(obj("Done", [rect((1, 0), pos=(-160, 340), size=(220, 110)),
                                 image("button", GREEN, sliced=True),
                                 {"type": "Button", "pressedColor": "#C8C8C8", "onClick": [
                                     bind("Sounds/Click", "AudioSource", "Play"),
                                     bind(ctx.path(fp), "InteriorSelection", "Done")]}],
                        [label("Label", "DONE", 44, WHITE, (200, 100))], active=False))
        ctx.overlay(obj(ui, [stretch()], btns))
        looks = []
        for i, (_, pieces) in enumerate(choices):
            looks.append(obj(f"Look{i}", [], pieces, active=False))
        ctx.leave(choices[0][1])
        cam = camera_at("InteriorCamera", cam_eye, cam_target, depth=5)
        ctx.fps.append(cam)
        ctx.fps.append(_fp(ctx, fp, [
            {"type": "InteriorSelection", "interiorText": title,
             "rewardText": reward or "Lovely choice!",
             "selctionBtns": [f"{base}/Choice{i}" for i in range(len(choices))],
             "doneBtn": f"{base}/Done",
             "interiorObjects": [ctx.path(fp, f"Look{i}") for i in range(len(choices))]},
            relay(on=[show(ctx.path("InteriorCamera"), True)])], looks, at, say=text,
            color=PURPLE))
        ctx.objective(ctx.path(fp), text)
    return make


def patch(at, of=3, hole_color="#5C4A3A", say=None):
    """Patch: drive over the hole; the old patch goes, the new one shows and the repair bar
    (out of the level's `of` holes) fills by one."""
    def make(ctx):
        text = say or "Drive over the hole to fix it."
        fp = ctx.name(f"FP{ctx.k}")
        kids = [shape("Hole", "Cylinder", (0, 0.02, 0), (2.4, 0.02, 2.4), hole_color,
                      shadows=False),
                obj("NewPatch", [], [shape("Tar", "Cylinder", (0, 0.03, 0), (2.6, 0.02, 2.6),
                                           DARK, shadows=False)], active=False),
                obj("Stones", [], [shape(f"Stone{i}", "Sphere", (math.cos(i) * 0.8, 0.1,
                                                               math.sin(i) * 0.8),
                                         (0.3, 0.2, 0.3), "#A39E96") for i in range(5)]),
                arrow(ORANGE)]
        ctx.leave([shape("Patched", "Cylinder", (at[0], 0.03, at[1]), (2.6, 0.02, 2.6), DARK,
                         shadows=False)])
        ctx.fps.append(_fp(ctx, fp, [
            trigger((3, 3, 3)),
            {"type": "PatchReplacement", "existingPatch": ctx.path(fp, "Hole"),
             "replacingPatch": ctx.path(fp, "NewPatch"), "stones": ctx.path(fp, "Stones"),
             "missionCompletionBar": WORK_BAR, "missionCompletionMaxValue": of},
            relay(on=[show(WORK_BAR, True)], off=[show(WORK_BAR, False)])],
            kids, at, say=text, color=ORANGE))
        ctx.objective(ctx.path(fp), text)
    return make


ROAD_PATCH_TAGS = ("MudRoad", "Tar", "CarpetedRoad", "PaintRoad")
# What a patch looks like before the roller has been over it.
ROAD_PATCH_LOOKS = {"MudRoad": "#6B4A2B", "Tar": "#8A7F72", "CarpetedRoad": "#C9B28A",
                    "PaintRoad": "#F2F2F2"}


def _roller_of(vehicle):
    return VEHICLES[vehicle] + "/Roller"


def resurface(patches, pad_at, surface=DARK, sprinkler=None, say=None):
    """Resurface(tags x n): the road machine's roller rolls over every patch and off it again
    (a "MudRoad" patch only once the sprinkler has watered the site), then the pad appears and
    the machine parks on it (1.5 s). `patches` = [(tag, (x, z), (w, d))] in the level; the FP
    holds them under "Patches" (nothing else, the roller counts its children) and the pad, which
    the roller shows and sizes once the last patch is done. `surface` = the finished road's
    colour. `sprinkler` = (x, z) of a Mud sprinkler on the way in (see `mud`)."""
    def make(ctx):
        roller = ctx.vehicle
        if not roller.endswith("Roller"):
            raise ValueError(f"{ctx.root}: a road is resurfaced with a road machine, not {roller}")
        if any(r["roller"] == _roller_of(roller) for r in ctx.rollers):
            raise ValueError(f"{ctx.root}: one resurfacing a level for the {roller}")
        muddy = any(tag == "MudRoad" for tag, _, _ in patches)
        text = say or ("Stop under the sprinkler, then roll the mud."
                       if muddy and sprinkler else "Roll over every patch, then park on the pad.")
        fp = ctx.name(f"FP{ctx.k}")
        # Once the road is done the banner says where to go: the pad's own banner takes over.
        pad_hint = f"L{ctx.n}_{ctx.k}_Pad"
        ctx.overlay(obj(pad_hint, [rect((0.5, 1), pos=(0, -150), size=(760, 62)),
                                   image("panel", YELLOW, sliced=True, raycast=False)],
                        [label("Text", "Park on the big star!", 32, INK, (740, 58))],
                        active=False))
        ox, oz = patches[0][1]
        kids = []
        for i, (tag, (x, z), (w, d)) in enumerate(patches):
            if tag not in ROAD_PATCH_TAGS:
                raise ValueError(f"{ctx.root}: {tag} is no road patch the roller knows")
            # The box's trigger stands 1.6 m tall over the flat patch, so the roller's drum
            # meets it whatever the suspension does.
            pt = obj(f"Patch{i}", mesh("Box", ROAD_PATCH_LOOKS[tag], shadows=False) + [
                trigger((1, 40, 1), (0, 20, 0))], tag=tag, position=(x - ox, 0.03, z - oz),
                scale=(w, 0.04, d))
            pt["layer"] = CELL
            kids.append(pt)
            ctx.leave([box(f"Road{ctx.k}_{i}", (x, 0.03, z), (w, 0.04, d), surface,
                           shadows=False)])
        patch_parent = obj("Patches", [], kids)
        # The pad: its box is stretched by the roller to a 3 m tall trigger as it appears.
        px, pz = pad_at[0] - ox, pad_at[1] - oz
        arrow_name = "PadArrow"
        pad_obj = obj("Pad", [
            {"type": "BoxCollider", "isTrigger": True, "size": [1, 120, 1], "center": [0, 60, 0]},
            {"type": "ParkingPoint"},
            relay(on=[show(ctx.path(fp, arrow_name), True),
                      show(ctx.path(fp, "PatchArrow"), False),
                      show(f"{HINTS}/L{ctx.n}_{ctx.k}", False), show(f"{HINTS}/{pad_hint}", True),
                      THUD])], [
            shape("Star", "Plane", (0, 1.5, 0), (0.1, 1, 0.1), YELLOW, shadows=False),
            box("LineL", (-0.5, 2, 0), (0.03, 1, 1.04), WHITE, shadows=False),
            box("LineR", (0.5, 2, 0), (0.03, 1, 1.04), WHITE, shadows=False)],
            active=False, position=(px, 0.02, pz))
        kids = [patch_parent, pad_obj,
                obj(arrow_name, [], [arrow(YELLOW)], active=False, position=(px, 0, pz)),
                obj("PatchArrow", [], [arrow(ORANGE)])]
        if sprinkler:
            kids.append(_sprinkler(ctx, fp, (sprinkler[0] - ox, sprinkler[1] - oz)))
        ctx.rollers.append({"level": ctx.n, "roller": _roller_of(roller),
                            "patchParent": ctx.path(fp, "Patches"), "pad": ctx.path(fp, "Pad"),
                            "newRoadMaterial": {"color": surface}})
        ctx.fps.append(_fp(ctx, fp, [relay(off=[show(f"{HINTS}/{pad_hint}", False)])], kids,
                           (ox, oz), say=text, color=ORANGE))
        ctx.objective(ctx.path(fp), text)
    return make


def _sprinkler(ctx, fp, at):
    """The Mud sprinkler: standing under it (body only) waters the site, so the roller can
    finish mud from then on; the water shows while the vehicle stands there."""
    water = obj("Water", [], [
        shape("Spray", "Cone", (0, 2.2, 0), (3.2, 2.0, 3.2), "#9ED8F5", shadows=False,
              rotation=(180, 0, 0))] + [
        shape(f"Drop{i}", "Sphere", (math.cos(i * 0.9) * 1.4, 1.0 + (i % 3) * 0.6,
                                      math.sin(i * 0.9) * 1.4), (0.18, 0.26, 0.18), "#5DADE2",
              shadows=False) for i in range(8)], active=False)
    area = obj("Sprinkler", [trigger((4.5, 3, 4.5)),
                             {"type": "ContructionArea",
                              "waterSplitter": ctx.path(fp, "Sprinkler", "Water")}], [
        box("Post", (2.6, 1.7, 0), (0.15, 3.4, 0.15), GREY_BLUE),
        box("Boom", (1.3, 3.4, 0), (2.8, 0.12, 0.12), GREY_BLUE),
        shape("Head", "Sphere", (0, 3.3, 0), (0.45, 0.3, 0.45), BLUE),
        shape("Ring", "Plane", (0, 0.05, 0), (0.45, 1, 0.45), "#9ED8F5", shadows=False),
        water], position=(at[0], 0, at[1]))
    area["layer"] = CHECKPOINT
    return area


def mud(patches, pad_at, sprinkler, surface="#A58A64", say=None):
    """Resurface("MudRoad" x n) + Mud: the sprinkler on the way in waters the site, then the
    roller rolls the mud flat and parks on the pad."""
    return resurface([("MudRoad", at, size) for at, size in patches], pad_at, surface=surface,
                     sprinkler=sprinkler, say=say)


def seed(origin, rows, per_row, pitch=(3.0, 3.0), crop="#7BC950", say=None):
    """Seed(21): exactly 21 field patches (`rows` x `per_row`, `pitch` = (x, z) apart) that only the
    seeder's Nob sows; a sown patch goes and its sprouts come up beside it (under "Sprouted",
    so they stay), and the work bar, shown while the FP is, counts them; the 21st completes the
    field."""
    def make(ctx):
        if rows * per_row != 21:
            raise ValueError(f"{ctx.root}: a field has 21 patches, not {rows * per_row}")
        text = say or "Drive over every brown patch."
        fp = ctx.name(f"FP{ctx.k}")
        patches, sprouted = [], []
        for r in range(rows):
            for c in range(per_row):
                name = f"Patch{r}_{c}"
                at = (c * pitch[0], 0, r * pitch[1])
                p = obj(name, [trigger((2.4, 1.6, 2.4)), {
                    "type": "BuildRoad", "crops": True,
                    "roadPieces": [ctx.path(fp, "Sprouted", name)]}], [
                    shape("Soil", "Box", (0, 0.03, 0), (2.4, 0.06, 2.4), "#8B5A2B",
                          shadows=False)], position=at)
                p["layer"] = CELL
                patches.append(p)
                sprouted.append(obj(name, [], [
                    shape(f"Sprout{i}", "Cone", ((i - 1) * 0.6, 0.25, (i % 2) * 0.4 - 0.2),
                          (0.25, 0.5, 0.25), crop, shadows=False) for i in range(3)],
                    active=False, position=at))
        ctx.leave([box(f"Sown{ctx.k}", (origin[0] + (per_row - 1) * pitch[0] / 2, 0.02,
                                        origin[1] + (rows - 1) * pitch[1] / 2),
                       (per_row * pitch[0], 0.02, rows * pitch[1]), "#6B8E3A",
                       shadows=False)])
        ctx.fps.append(_fp(ctx, fp, [relay(on=[show(WORK_BAR, True)],
                                           off=[show(WORK_BAR, False)])],
                           patches + [obj("Sprouted", [], sprouted),
                                      obj("ArrowAt", [], [arrow(ORANGE)],
                                          position=(0, 0, -2.5))],
                           origin, say=text, color=ORANGE))
        ctx.objective(ctx.path(fp), text)
    return make


# The excavator's dig edges, one per dig level, each shown only while its level digs (the
# game-play scene puts them on the excavator behind its rear wheels), and the heap each one
# raises beside its pit.
DIG_EDGES = {"Hospital1": (-12, 20), "FootballStadium1": (-16, 6), "Castle3": (16, 18)}


def dig_edge_path(name):
    return VEHICLES["Excavator"] + "/DigEdge" + name


def dig(origin, lanes, per_lane, edge, say=None, pitch=2.0, cells=None):
    """Dig(n): exactly n cells tagged "Digged" (one-cell lanes, 2 m apart) that only work parts
    touch; the level's own dig edge (DIG_EDGES) shows while the FP does and counts them; 1 s
    after the n-th the job is done. `cells` gives the cells' (x, z) offsets instead of a grid.
    `edge` None: the vehicle's own tool digs (the plough's GroundDigging)."""
    def make(ctx):
        text = say or "Drive over all the brown squares."
        fp = ctx.name(f"FP{ctx.k}")
        spots = cells or [(a * pitch, b * pitch) for a in range(lanes) for b in range(per_lane)]
        kids = []
        for i, (x, z) in enumerate(spots):
            c = obj(f"Cell{i}", [trigger((1.8, 1.2, 1.8), (0, 0.4, 0))], [
                shape("Hole", "Box", (0, -0.02, 0), (1.9, 0.06, 1.9), "#5C3D24", active=False,
                      shadows=False),
                shape("Edge", "Plane", (0, 0.02, 0), (0.2, 1, 0.2), "#8B6B4A", shadows=False),
                shape("Ground", "Box", (0, 0.05, 0), (1.7, 0.1, 1.7), "#A0522D", shadows=False),
            ], tag="Digged", position=(x, 0, z))
            c["layer"] = CELL
            kids.append(c)
        xs = [x for x, _ in spots]
        zs = [z for _, z in spots]
        if cells:
            # Cells laid out freely (a ring, a trench) leave their own dug squares behind.
            ctx.leave([box(f"Dug{i}", (origin[0] + x, 0.01, origin[1] + z), (1.9, 0.02, 1.9),
                           "#5C3D24", shadows=False) for i, (x, z) in enumerate(spots)])
        else:
            ctx.leave([box("DugPit", (origin[0] + (min(xs) + max(xs)) / 2, 0.01,
                                      origin[1] + (min(zs) + max(zs)) / 2),
                           (max(xs) - min(xs) + pitch, 0.02, max(zs) - min(zs) + pitch),
                           "#5C3D24", shadows=False)])
        # A machine whose dig tool is always on (the plough) needs no edge switched on.
        comps = []
        if edge:
            e = dig_edge_path(edge)
            comps.append(relay(on=[show(e, True)], off=[show(e, False)]))
        ctx.fps.append(_fp(ctx, fp, comps,
                           kids + [obj("ArrowAt", [], [arrow(ORANGE)], position=(0, 0, -2))],
                           origin, say=text, color=ORANGE))
        ctx.objective(ctx.path(fp), text)
    return make


def _heap(ctx, name, at, color="#7A5533"):
    if name not in ctx.used:
        ctx.used.add(name)
        ctx.fps.append(obj(name, [], [shape("Earth", "Sphere", (0, 0, 0), (2.4, 1.0, 2.2),
                                            color)], active=False,
                           position=(at[0], at[1], at[2]), scale=(1, 0.4, 1)))
    return ctx.path(name)


def scoop(at, guide=None, pile_color="#7A5533", say=None):
    """Scoop: the bucket's lip (and nothing else) reaches into the pile; the control panel comes
    back as the scoop ends. `guide` = a hint image of the overlay that shows the joystick as
    the excavator first nears the pile."""
    def make(ctx):
        text = say or "Scoop the earth."
        fp = ctx.name(f"FP{ctx.k}")
        zone = obj("ScoopZone", [trigger((3, 2.5, 3), (0, 0, 0)),
                                 {"type": "ExcavateDirtPile", "pileType": "pick"}],
                   position=(0, 1.0, 0))
        zone["layer"] = PILE
        kids = [shape("Pile", "Sphere", (0, 0, 0), (3.6, 2.2, 3.4), pile_color),
                shape("Top", "Sphere", (0.4, 0.8, 0.2), (2.0, 1.2, 1.8), "#8B6B4A"),
                zone, arrow(ORANGE)]
        comps = []
        if guide:
            kids.append(obj("Guide", [trigger((10, 3, 10)),
                                      {"type": "ExcavatorGuide", "joyStickAnim": guide,
                                       "selfCollider": ctx.path(fp, "Guide")}]))
        ctx.fps.append(_fp(ctx, fp, comps, kids, at, say=text, color=ORANGE))
        ctx.objective(ctx.path(fp), text)
    return make


def tip(at, heap_at, heap="Heap", y=1.2, then=(), say=None):
    """Tip: the loaded bucket's lip reaches the drop place; the heap grows (0.2 a tip, 0.5 s
    later). Tips of a level onto the same `heap` grow one heap. `then`: paths of the level's
    objects that show as the tip is done (the pond's water)."""
    def make(ctx):
        text = say or "Tip it out."
        fp = ctx.name(f"FP{ctx.k}")
        heap_path = _heap(ctx, heap, heap_at)
        zone = obj("TipZone", [trigger((3, 2.5, 3), (0, 0, 0)),
                               {"type": "ExcavateDirtPile", "pileType": "drop",
                                "dropPile": heap_path}], position=(0, y, 0))
        zone["layer"] = PILE
        ctx.leave([shape("TippedEarth", "Sphere", heap_at, (2.4, 1.0, 2.2), "#7A5533")])
        done = [relay(off=[show(p, True) for p in then])] if then else []
        ctx.fps.append(_fp(ctx, fp, done, [zone, shape("Mark", "Plane", (0, 0.04, 0),
                                                     (0.3, 1, 0.3), "#5BD66B", shadows=False),
                                         arrow("#5BD66B")], at, say=text, color="#5BD66B"))
        ctx.objective(ctx.path(fp), text)
    return make


# The heap of broken road a drilled-through road turns into. The road copies it from a prefab
# file (a copy of a level object could not report anything), and it reports the job done
# itself as it appears, with a thud.
RUBBLE = "prefab:prefabs/DrillRubble.json"
RUBBLE_FILE = "prefabs/DrillRubble.json"


def rubble_prefab():
    stones = [shape(f"Stone{i}", "Sphere", (math.cos(i * 1.3) * (0.4 + 0.25 * (i % 3)),
                                            0.12 + 0.05 * (i % 2),
                                            math.sin(i * 1.3) * (0.4 + 0.25 * (i % 3))),
                    (0.45 + 0.1 * (i % 3), 0.28, 0.4), ["#8F949B", "#6F747B", "#A39E96"][i % 3])
              for i in range(9)]
    return obj("DrillRubble", [
        {"type": "GSFDemo"},
        {"type": "AudioSource", "clip": "synth:thud", "playOnAwake": True, "volume": 0.6},
        relay(on=[bind("DrillRubble", "GSFDemo", "TaskComplete")])], stones)


def _rock_look(size, color="#8E8A84"):
    w, h, d = size
    return [shape("Boulder", "Sphere", (0, h * 0.5, 0), (w * 1.05, h * 1.1, d * 1.05), color),
            shape("Lump", "Sphere", (w * 0.2, h * 0.8, -d * 0.1), (w * 0.6, h * 0.6, d * 0.6),
                  "#A39E96"),
            box("Crack", (0, h * 0.75, -d * 0.5), (0.08, h * 0.5, 0.02), DARK, shadows=False)]


def cut(tree_at, s=1.0, ring=False, say=None):
    """Cut: the cutter (rear tool 2) touches the tree (`TreeTick`), which stands in the level
    from its start; as it falls its relay lays the cut logs by the stump, and the cutter's
    carrier takes them from there ("PickWood", at once), so the job ends only once the tree is
    down. A tree cut before its turn leaves its logs waiting. `ring`: the spare "DropWood"
    reset round the logs, for a cut after a wood Deliver."""
    def make(ctx):
        text = say or "Touch the tree with the cutter."
        fp = ctx.name(f"FP{ctx.k}")
        tree_name = ctx.name(f"CutTree{ctx.k}")
        stump_name = ctx.name(f"Stump{ctx.k}")
        stump = [shape("Stump", "Cylinder", (tree_at[0], 0.2, tree_at[1]),
                       (0.5 * s, 0.2, 0.5 * s), WOOD),
                 shape("StumpTop", "Cylinder", (tree_at[0], 0.41, tree_at[1]),
                       (0.44 * s, 0.01, 0.44 * s), "#E8C38A", shadows=False)]
        ctx.leave(stump)
        ctx.fps.append(obj(stump_name, [], _copy.deepcopy(stump), active=False))
        t = tree(tree_name, tree_at[0], tree_at[1], s)
        t["components"] += [{"type": "TreeTick"},
                            relay(off=[show(ctx.path(fp, "Logs"), True),
                                       show(ctx.path(stump_name), True)])]
        ctx.fps.append(t)
        logs = obj("Logs", [], [
            shape(f"Log{i}", "Cylinder", (-0.6 + 1.2 * i, 0.2, 1.0), (0.34, 0.75, 0.34), WOOD,
                  rotation=(90, 20 * i, 0)) for i in range(2)] + [
            obj("PickZone", [trigger((3.6, 3.2, 3.6), (0, 0, 0))], tag="PickWood",
                position=(0, 1.4, 0))], active=False)
        kids = [logs, arrow(ORANGE, 6.8 * s + 1)]
        if ring:
            kids.append(obj("SpareReset", [trigger((8, 7, 8), (0, 0, 0))], tag="DropWood",
                            position=(0, 1.4, 0)))
        ctx.fps.append(_fp(ctx, fp, [], kids, tree_at, say=text, color=ORANGE))
        ctx.objective(ctx.path(fp), text)
    return make


def drill_road(at, size=(3, 3), yaw=0, say=None):
    """DrillRoad: a slab of cracked road on a solid collider (just proud of the ground, so the
    wheels roll over it) that the drill (rear tool 1) wears through in 3 s; it turns into the
    rubble prefab, which reports the job. Later levels show fresh gravel in its place."""
    def make(ctx):
        text = say or "Drill the cracked road!"
        fp = ctx.name(f"FP{ctx.k}")
        w, d = size
        cracks = [box(f"Crack{i}", ((i - 1) * w / 4, 0.07, (i % 2 - 0.5) * d / 3),
                      (0.07, 0.01, d * 0.6), DARK, rotation=(0, 25 * (i - 1), 0), shadows=False)
                  for i in range(3)]
        road = obj("CrackedRoad", [
            {"type": "BoxCollider", "center": [0, -0.07, 0], "size": [w, 0.26, d]},
            {"type": "DrillRoad", "drillType": "Road", "drillTime": 3,
             "destroyReplace": RUBBLE}],
            [box("Tar", (0, 0.03, 0), (w, 0.06, d), "#5F646B", shadows=False)] + cracks)
        ctx.leave([box("Gravel", (at[0], 0.025, at[1]), (w, 0.02, d), "#B9B4AA",
                       rotation=(0, yaw, 0), shadows=False)])
        ctx.fps.append(_fp(ctx, fp, [], [road, arrow(ORANGE)], at, yaw, say=text,
                           color=ORANGE))
        ctx.objective(ctx.path(fp), text)
    return make


def drill_rock(rock_at, chk_at, size=(3.2, 1.1, 2.4), yaw=0, say=None):
    """DrillRock: a boulder on a solid collider filling the only way through a gap (the site's
    own walls make the gap) that the drill wears away in 4 s; the job ends as the body drives
    into the checkpoint behind it (`chk_at`, 8 m or more past the rock, beyond the arm's
    reach)."""
    def make(ctx):
        text = say or "Drill the rock, then drive through the gap."
        fp = ctx.name(f"FP{ctx.k}")
        w, h, d = size
        rock = obj("Rock", [
            {"type": "BoxCollider", "center": [0, h / 2, 0], "size": [w, h, d]},
            {"type": "DrillRock", "drillType": "Rock", "drillTime": 4}],
            _rock_look(size) + [arrow(ORANGE, h + 4)],
            position=(rock_at[0] - chk_at[0], 0, rock_at[1] - chk_at[1]), rotation=(0, yaw, 0))
        ctx.leave([shape(f"Chip{i}", "Sphere", (rock_at[0] + (i - 1) * 0.9, 0.1,
                                                 rock_at[1] + (i % 2) * 0.6 - 0.3),
                         (0.35, 0.2, 0.3), "#8E8A84") for i in range(3)])
        size_chk = 4
        kids = [shape("Ring", "Plane", (0, 0.04, 0), (size_chk / 10, 1, size_chk / 10), GREEN,
                      shadows=False),
                box("PoleL", (-size_chk / 2 - 0.3, 1.6, 0), (0.2, 3.2, 0.2), WHITE),
                box("PoleR", (size_chk / 2 + 0.3, 1.6, 0), (0.2, 3.2, 0.2), WHITE),
                box("Banner", (0, 3.0, 0), (size_chk + 0.6, 0.5, 0.08), GREEN, shadows=False),
                rock]
        f = _fp(ctx, fp, [trigger((size_chk, 3, size_chk)),
                          {"type": "BuildRoad", "crops": False, "roadPieces": []}], kids,
                chk_at, say=text, color=ORANGE)
        f["layer"] = CHECKPOINT
        ctx.fps.append(f)
        ctx.objective(ctx.path(fp), text)
    return make


# --- A site file -------------------------------------------------------------------------------

def reward_bands(timed):
    """Coins for a win: a timed level pays more the more time is left; an untimed level (which
    counts as no time left) always pays 10."""
    def band(lo, hi, coins):
        return {"MinTime": lo, "MaxTime": hi,
                "RewardInfo": [{"RewardType": "Coins", "RewardAmount": coins}]}
    bands = [band(0, 39, 10), band(40, 69, 20), band(70, 100, 30)] if timed else \
        [band(0, 100, 10)]
    return {"GiveReward": True, "RewardLevels": bands}


def build_levels(site, rows):
    """The level objects, spawn points, records and hint overlay of a site's rows."""
    levels, spawns, records, hints = [], [], [], []
    site.rollers = []  # the scene's road machines the site resurfaces with, level by level
    left = []  # what the earlier levels built, level by level
    spawns.append(obj("Reset", [], position=GATE, rotation=(0, GATE_YAW, 0)))
    for n, row in enumerate(rows, start=1):
        ctx = Ctx(site, n, row, left)
        for k, make in enumerate(row.objectives, start=1):
            ctx.k = len(ctx.objectives) + 1
            make(ctx)
        built = []
        for lv, pieces in enumerate(left, start=1):
            for p in pieces:
                p = _copy.deepcopy(p)
                p["name"] = f"L{lv}_{p['name']}"
                p.pop("active", None)
                built.append(p)
        kids = ctx.fps + ([obj("Built", [], built)] if built else []) + row.extra
        d, h = row.cam[1], row.cam[2]
        stats = {"type": "LevelStats", "distance": float(d), "height": float(h),
                 "level_Instructions": row.text}
        levels.append(obj(f"{site.name}{n}", [stats], kids, active=False))
        sx, sz, syaw = row.spawn if row.spawn else (GATE[0], GATE[2], GATE_YAW)
        spawns.append(obj(f"{site.name}{n}_Spawn", [], position=(sx, GATE[1], sz),
                          rotation=(0, syaw, 0)))
        rec = {"LevelObject": f"Levels/{site.name}{n}", "SpawnPoint": f"Spawns/{site.name}{n}_Spawn",
               "resetPosition": "Spawns/Reset", "Objectives": ctx.objectives}
        if site.name != "House":
            rec["levelPlayer"] = VEHICLES[row.vehicle]
        else:
            rec["h_Base"] = n >= 3
        if row.loads:
            rec[row.loads] = True
        if row.load_object:
            rec["truckLoadObject"] = row.load_object
        if row.clock:
            rec.update({"isTimeBased": True, "Minutes": row.clock // 60,
                        "Seconds": row.clock % 60})
        rec.update(reward_bands(bool(row.clock)))
        records.append(rec)
        hints.extend(ctx.hints)
        site.rollers.extend(ctx.rollers)
        left.append(ctx.left)
    return levels, spawns, records, hints


def site_file(site, rows, scenery, site_objects=None, overlay=None):
    """The roots of a site's file. `overlay`: more objects of the site's interface (hint
    pictures a task shows)."""
    levels, spawns, records, hints = build_levels(site, rows)
    overlay = obj(HINTS, [stretch()], hints + list(overlay or []))
    return scenery + [
        obj("Levels", [], levels),
        obj("Spawns", [], spawns),
        overlay,
        site_content(site.name, records, site_objects, HINTS, "Canvas/Hints", site.rollers),
    ]


def modules():
    """The site modules present, in site order."""
    out = []
    for m in MODULES:
        try:
            out.append(importlib.import_module(f"sites.{m}"))
        except ModuleNotFoundError as e:
            if e.name != f"sites.{m}":
                raise
    return out


# Shared scenery helpers -------------------------------------------------------------------------

def tree(name, x, z, s=1.0, crown="#4FB848", top="#69CC55"):
    return obj(name, [{"type": "CapsuleCollider", "radius": 0.35 * s, "height": 3 * s,
                       "center": [0, 1.5 * s, 0]}], [
        shape("Trunk", "Cylinder", (0, 1.1 * s, 0), (0.45 * s, 1.1 * s, 0.45 * s), WOOD),
        shape("Crown", "Sphere", (0, 3.0 * s, 0), (2.6 * s, 2.4 * s, 2.6 * s), crown),
        shape("Top", "Sphere", (0.3 * s, 4.0 * s, 0.2 * s), (1.6 * s, 1.5 * s, 1.6 * s), top),
    ], position=(x, 0, z))


def cloud(name, x, y, z, s):
    return obj(name, [], [
        shape("A", "Sphere", (0, 0, 0), (6 * s, 3 * s, 4 * s), WHITE, shadows=False),
        shape("B", "Sphere", (3 * s, 0.6 * s, 0.5 * s), (5 * s, 3.4 * s, 4 * s), WHITE,
              shadows=False),
        shape("C", "Sphere", (-3 * s, -0.2 * s, 0), (4 * s, 2.4 * s, 3 * s), WHITE, shadows=False),
    ], position=(x, y, z))


def ground(color, yard_color, road_color="#8F949B"):
    """The ground every site stands on, with the road in from the gate spot."""
    # Textured in the site's own colours: the field's grain, the yard's gravel, the road's tarmac.
    return obj("Ground", [{"type": "BoxCollider", "center": [0, -0.5, 0], "size": [400, 1, 400]}],
               [textured_ground("Grass", "field", (0, 0, 0), (400, 400), 5, color),
                textured_ground("Yard", "gravel", (0, 0.01, 14), (60, 60), 3, yard_color),
                textured_ground("Road", "tarmac", (0, 0.02, -38), (8, 16), 4, road_color)] +
               [box(f"Dash{i}", (0, 0.03, -50 + 5 * i), (0.25, 0.01, 2.0), WHITE, shadows=False)
                for i in range(4)])


def confetti(n, y0, spread, z):
    colors = [RED, YELLOW, BLUE, GREEN, PURPLE, ORANGE]
    return [box(f"Bit{i}", (-spread / 2 + spread * i / n, y0 + (i * 37 % 5), z + (i * 13 % 4)),
                (0.3, 0.3, 0.05), colors[i % 6], shadows=False) for i in range(n)]


def balloons(n, x, y, z):
    colors = [RED, YELLOW, BLUE, GREEN, PURPLE, ORANGE]
    return [shape(f"Balloon{i}", "Sphere", (x + (i % 3) * 1.1 - 1.1, y + (i % 2) * 1.2,
                                             z + (i // 3) * 1.0), (1, 1.2, 1), colors[i % 6],
                  shadows=False) for i in range(n)]


def fireworks(x, y, z):
    colors = [RED, YELLOW, BLUE, GREEN, PURPLE, ORANGE, WHITE]
    out = []
    for b in range(3):
        cx, cy = x + (b - 1) * 8, y + (b % 2) * 4
        for i in range(10):
            a = i * math.pi / 5
            out.append(shape(f"Spark{b}_{i}", "Sphere", (cx + math.cos(a) * 2.5,
                                                          cy + math.sin(a) * 2.5, z),
                             (0.5, 0.5, 0.5), colors[(b + i) % 7], shadows=False))
    return out


def person(name, x, z, shirt, yaw=0):
    return obj(name, [], [
        shape("Legs", "Cylinder", (0, 0.45, 0), (0.45, 0.45, 0.3), DARK),
        shape("Body", "Cylinder", (0, 1.2, 0), (0.55, 0.4, 0.4), shirt),
        shape("Head", "Sphere", (0, 1.85, 0), (0.42, 0.42, 0.42), "#F2C6A0"),
        box("ArmL", (-0.4, 1.6, 0), (0.15, 0.7, 0.15), shirt, rotation=(0, 0, 30)),
        box("ArmR", (0.4, 1.6, 0), (0.15, 0.7, 0.15), shirt, rotation=(0, 0, -30)),
    ], position=(x, 0, z), rotation=(0, yaw, 0))


__all__ = [n for n in dir() if not n.startswith("_")]
