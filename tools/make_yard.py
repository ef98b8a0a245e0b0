#!/usr/bin/env python3
"""Writes content/scenes/Yard.json: the machine yard, where every vehicle of the game stands
parked in a row beside the things its tools work on (a dirt pile, a tree, a drillable rock, a
fork pallet, a crane load and the crane's mark). It is not part of the level flow; start it with

    buildsite --scene Yard

The buttons along the top choose the machine to drive; its camera and its control panel come
with it. Run tools/make_vehicles.py first when a vehicle changed.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scenegen import (BLUE, DARK, GRASS, GREEN, ORANGE, SAND, WHITE, WOOD,  # noqa: E402
                      YELLOW, bind, box, image, label, obj, rect, shape, show, stretch,
                      write_scene)
from make_vehicles import (EXTENDER_START, RAIL_SCALE, RAIL_Z, ROOT, arrow_pad,  # noqa: E402
                           crane_panel, hold_button)
import make_excavator as ex  # noqa: E402
from scenegen.art import textured_ground  # noqa: E402

# The sky of the house site, so the yard looks like the game.
SKYBOX = {"shader": "Skybox/Gradient", "top": "#2F7FE0", "horizon": "#D6EEFF",
          "bottom": "#9CB88A", "exponent": 0.8}

GROUND_Y = 0.0
ROW_Z = 0.0

# The row, left to right: (object name, prefab file, button text, set-up).
#   set-up "car": car controller + chase camera; "pad": arrow pad + follow camera;
#   "crane": car controller, crane panel and the crane's chase view.
ROW = [
    ("ExcavatorSpot", None, "Digger", "spot"),
    ("Crane", "Crane.json", "Crane", "crane"),
    ("Truck2", "Truck2.json", "Truck", "car"),
    ("CementMachine", "CementMachine.json", "Mixer", "car"),
    ("Floor_Grinder", "Floor_Grinder.json", "Grinder", "pad"),
    ("Painter", "Painter.json", "Painter", "pad"),
    ("PlayerCar", "PlayerCar.json", "Car", "car"),
    ("FollowMeCar", "PlayerCar_FollowMe.json", "Follow", "car"),
    ("MoonBuggy", "PlayerCar_MoonBuggy.json", "Buggy", "car"),
    ("RoyalCar", "PlayerCar_Royal.json", "Royal", "car"),
    ("AmbulancePlayer", "AmbulancePlayer.json", "Ambulance", "car"),
    ("PoliceCarPlayer", "PoliceCarPlayer.json", "Police", "car"),
    ("Plough", "FarmingVehicle_Plough.json", "Plough", "car"),
    ("Seeder", "FarmingVehicle_Seeder.json", "Seeder", "car"),
    ("FarmerTruck", "FarmerTruck.json", "Farm truck", "car"),
    ("RoadBuilder", "RoadBuilder.json", "Roller", "car"),
]
SPACING = 7.0
FIRST_X = -SPACING * (len(ROW) - 1) / 2
START = "Crane"

EXCAVATOR_PANEL = "Canvas/Panels/ExcavatorControls"
EXCAVATOR_SLIDER = EXCAVATOR_PANEL + "/FrontSlider"
EXCAVATOR_YAW = 180

# The excavator's dig corner behind its bay. Backing out of the bay puts its bucket over the
# pile; once it has scooped, the arm swung to its stop on the right hangs the bucket over the
# bed of the tipper parked beside the pile.
PILE_AT = (FIRST_X - 0.6, 11.3)
DUMP_TRUCK_AT = (FIRST_X + 2.75, 10.4)
DUMP_TRUCK_YAW = 0


def BED_AT(x, z):
    """The middle of the tipper's bed, just above its floor, for the truck parked at (x, z)."""
    a = math.radians(DUMP_TRUCK_YAW)
    lz = -0.75  # behind the cab, in the truck's own frame
    return (x + math.sin(a) * lz, 1.3, z + math.cos(a) * lz)


# In front of the bay (the excavator faces -Z): the pallet, and its drop point beyond it.
PALLET_AT = (FIRST_X, -8.5)
PALLET_CARRY = 7.0

ROCK_DRILL_TIME = 3.0

# The crane's extender starts at local x -50 and its mark lies under local x -20: 15 s of
# holding the extend button, then the rope let out to 5.5 sets the load down on the mark.
CRANE_EXTENDER_START = EXTENDER_START
CRANE_MARK_X = -20.0


def slot_x(name):
    for i, row in enumerate(ROW):
        if row[0] == name:
            return FIRST_X + SPACING * i
    raise KeyError(name)


def crane_hook_z(extender_x):
    return ROW_Z + RAIL_Z + RAIL_SCALE * extender_x


def vehicles():
    out = []
    for name, prefab, _, kind in ROW:
        x = slot_x(name)
        if not prefab:
            # Kept free for the excavator-loader: a marked bay with its name on a board.
            out.append(obj(name, [], [
                box("Bay", (0, 0.02, 0), (4.5, 0.02, 6.5), "#E0C9A0", shadows=False),
                box("Post", (0, 1.0, -3.6), (0.15, 2.0, 0.15), DARK),
                box("Board", (0, 2.0, -3.6), (1.6, 0.6, 0.1), YELLOW),
            ], position=(x, 0, ROW_Z)))
            # The excavator-loader parks in its bay back to front, its arm towards the dig
            # corner behind the row; the "Digger" button hands it its own panel.
            out.append(ex.placement("Excavator", (x, 0.1, ROW_Z), EXCAVATOR_SLIDER,
                                    rotation=(0, EXCAVATOR_YAW, 0)))
            continue
        inst = {"prefab": "prefabs/" + prefab, "name": name,
                "position": [x, 0.35, ROW_Z]}
        overrides = []
        if kind in ("car", "crane"):
            overrides.append({"path": "", "type": "CarController",
                              "fields": {"canControl": name == START}})
        if kind == "crane":
            overrides.append({"path": "", "type": "CraneController",
                              "fields": {"ropeLength": "Canvas/Panels/CraneControls/RopeSlider"}})
        if overrides:
            inst["overrides"] = overrides
        out.append(inst)
    return obj("Vehicles", [], out)


def dirt_pile(x, z):
    """The pile the excavator's rear bucket scoops from (three scoops take it all)."""
    return obj("DirtPile", [{"type": "BoxCollider", "center": [0, 0.8, 0], "size": [3, 1.6, 3],
                             "isTrigger": True},
                            {"type": "ExcavateDirtPile", "pileType": "pick"}], [
        shape("Heap", "Sphere", (0, 0, 0), (3.4, 2.6, 3.2), "#8B5A2B"),
        shape("Top", "Sphere", (-0.3, 0.9, 0.2), (1.8, 1.4, 1.7), "#9C6B3A"),
    ], position=(x, 0, z), tag="DirtPile")


def dump_truck(x, z):
    """A tipper parked for good beside the pile (the house truck, held still), with the place in
    its bed where the bucket tips: a heap there grows with every load."""
    truck = {"prefab": "prefabs/Truck2.json", "name": "DumpTruck", "position": [x, 0.35, z],
             "rotation": [0, DUMP_TRUCK_YAW, 0],
             "overrides": [{"path": "", "type": "Rigidbody", "fields": {"isKinematic": True}},
                           {"path": "", "type": "CarController", "fields": {"canControl": False}}]}
    # The trigger stands well above the bed, so the bucket stays inside it while it tips.
    bed = obj("TruckBed", [{"type": "BoxCollider", "center": [0, 1.0, 0],
                            "size": [2.0, 2.0, 2.7], "isTrigger": True},
                           {"type": "ExcavateDirtPile", "pileType": "drop",
                            "dropPile": "Yard/TruckBed/Heap"}], [
        shape("Heap", "Sphere", (0, 0, 0), (1.7, 0.3, 2.2), "#8B5A2B", active=False),
    ], position=BED_AT(x, z), rotation=(0, DUMP_TRUCK_YAW, 0))
    return truck, bed


def tree(x, z):
    """The tree the cutter fells: the cutter's touch starts the cut."""
    return obj("Tree", [{"type": "CapsuleCollider", "radius": 0.35, "height": 3,
                         "center": [0, 1.5, 0]}, {"type": "TreeTick"}], [
        shape("Trunk", "Cylinder", (0, 1.1, 0), (0.45, 1.1, 0.45), WOOD),
        shape("Crown", "Sphere", (0, 3.0, 0), (2.6, 2.4, 2.6), "#4FB848"),
        shape("Top", "Sphere", (0.3, 4.0, 0.2), (1.6, 1.5, 1.6), "#69CC55"),
    ], position=(x, 0, z), tag="Tree")


def rock(x, z):
    """The boulder the drill wears down; drilled through, it is gone."""
    return obj("DrillRock", [{"type": "BoxCollider", "center": [0, 1.0, 0], "size": [2.6, 2, 2.2]},
                             {"type": "DrillRock", "drillType": "Rock", "drillTime": ROCK_DRILL_TIME}], [
        shape("Boulder", "Sphere", (0, 1.0, 0), (2.8, 2.0, 2.4), "#8E8E8E"),
        shape("Chunk", "Sphere", (0.9, 0.6, 0.6), (1.2, 1.0, 1.1), "#A3A3A3"),
        box("Cracks", (0, 1.2, 1.15), (1.2, 0.06, 0.04), DARK, shadows=False),
    ], position=(x, 0, z), tag="Drillable")


def pallet_load(name, with_bricks=True, active=True):
    bricks = [box(f"Brick{i}", (-0.45 + 0.9 * (i % 2), 0.45 + 0.42 * (i // 4),
                                -0.45 + 0.9 * ((i // 2) % 2)), (0.8, 0.4, 0.8), "#D9583B")
              for i in range(8)] if with_bricks else []
    return obj(name, [], [
        box("Deck", (0, 0.16, 0), (2.0, 0.12, 2.0), WOOD),
        box("SkidL", (-0.8, 0.05, 0), (0.2, 0.1, 2.0), WOOD),
        box("SkidM", (0, 0.05, 0), (0.2, 0.1, 2.0), WOOD),
        box("SkidR", (0.8, 0.05, 0), (0.2, 0.1, 2.0), WOOD),
    ] + bricks, active=active)


def pallet(x, z):
    """The pallet of bricks waiting in front of the excavator's bay: a fork pick point that
    hands it to the forks, and the marked drop point further on where the forks set it down."""
    pick = obj("ForkPallet", [{"type": "BoxCollider", "center": [0, 0.6, 0],
                               "size": [1.8, 1.2, 1.8], "isTrigger": True},
                              {"type": "ForkLiftObject", "liftType": "pick",
                               "forkObject": "Yard/ForkPallet/Load"}],
               [pallet_load("Load")], position=(x, 0, z), tag="ForkLift")
    drop = obj("PalletDrop", [{"type": "BoxCollider", "center": [0, 0.6, 0],
                               "size": [1.8, 1.2, 1.8], "isTrigger": True},
                              {"type": "ForkLiftObject", "liftType": "drop",
                               "forkObject": "Yard/PalletDrop/Load"}], [
        box("Square", (0, 0.03, 0), (2.6, 0.02, 2.6), YELLOW, shadows=False),
        box("Inner", (0, 0.04, 0), (2.0, 0.02, 2.0), BLUE, shadows=False),
        pallet_load("Load", active=False),
    ], position=(x, 0, z - PALLET_CARRY))
    return [pick, drop]


def crane_work_area():
    """The crane's load on the ground (a pick-up zone for the hook's carrier) and its mark, a
    drop zone that sets the hook's load down there."""
    cx = slot_x("Crane")
    load_z = crane_hook_z(CRANE_EXTENDER_START)
    mark_z = crane_hook_z(CRANE_MARK_X)
    ground_load = obj("CraneLoad", [], [
        obj("PickZone", [{"type": "BoxCollider", "center": [0, 0.9, 0], "size": [1.6, 1.8, 1.6],
                          "isTrigger": True},
                         {"type": "PickUpItem", "itemId": 1,
                          "pickUpObject": "Vehicles/Crane/ExtenderRail/Extender/Head/Hook/HookLoad"}],
            tag="PickUpItem"),
        box("Crate", (0, 0.5, 0), (1.2, 1.0, 1.2), "#F4A259"),
        box("StrapA", (0, 0.5, 0), (1.24, 1.04, 0.12), DARK, shadows=False),
        box("StrapB", (0, 0.5, 0), (0.12, 1.04, 1.24), DARK, shadows=False),
    ], position=(cx - 3.5, 0, load_z))
    placed = obj("Placed", [], [obj("Crate", [], [
        box("Box", (0, 0.5, 0), (1.2, 1.0, 1.2), ORANGE),
        box("StrapA", (0, 0.5, 0), (1.24, 1.04, 0.12), DARK, shadows=False),
        box("StrapB", (0, 0.5, 0), (0.12, 1.04, 1.24), DARK, shadows=False),
    ], active=False)])
    mark = obj("CraneMark", [
        {"type": "BoxCollider", "center": [0, 1.0, 0], "size": [2.2, 2.0, 2.2], "isTrigger": True},
        {"type": "DropOffItem",
         "droppedItem": "Vehicles/Crane/ExtenderRail/Extender/Head/Hook/HookLoad",
         "turnOnItem": "Yard/CraneMark/Placed", "turnOnDelay": 0.3},
    ], [
        box("Square", (0, 0.03, 0), (2.4, 0.02, 2.4), YELLOW, shadows=False),
        box("Inner", (0, 0.04, 0), (1.8, 0.02, 1.8), GREEN, shadows=False),
        placed,
    ], position=(cx + 0.5, 0, mark_z))
    mark["layer"] = 12
    return [ground_load, mark]


def yard():
    x0 = FIRST_X
    props_z = 14
    truck, bed = dump_truck(*DUMP_TRUCK_AT)
    return [obj("Yard", [], [
        dirt_pile(*PILE_AT),
        bed,
        tree(x0 + 9, props_z + 2),
        rock(x0 + 16, props_z),
        *pallet(*PALLET_AT),
    ] + crane_work_area() + [
        box(f"Line{i}", (FIRST_X + SPACING * (i - 0.5), 0.03, ROW_Z), (0.2, 0.02, 7), WHITE,
            shadows=False) for i in range(len(ROW) + 1)
    ]), truck]


def ground():
    half = SPACING * len(ROW) / 2 + 10
    return obj("Ground", [{"type": "BoxCollider", "center": [0, -0.5, 0], "size": [400, 1, 400]}], [
        textured_ground("Grass", "grass", (0, 0, 0), (400, 400), 4),
        textured_ground("Apron", "sand", (0, 0.01, 6), (half * 2, 26), 5),
        # The lane in front of the bays, and the bare earth of the excavator's dig corner.
        textured_ground("Lane", "road", (0, 0.015, -10), (half * 2, 8), 4),
        textured_ground("DigCorner", "ground", (FIRST_X + 0.5, 0.02, 10.5), (9, 8), 3),
    ])


def cameras():
    cam = {"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 400}
    out = []
    for name, prefab, _, kind in ROW:
        if not prefab:
            # The excavator's chase view, from its front since its arm works behind it.
            x = slot_x(name)
            out.append(obj("Cam_Excavator", [dict(cam), {
                "type": "VehicleCamera", "target": "Vehicles/Excavator", "smooth": 0.3,
                "distance": 11, "height": 6, "Angle": 18}],
                active=False, position=(x, 6, ROW_Z - 12), rotation=(16, 0, 0)))
            continue
        path = "Vehicles/" + name
        active = name == START
        if kind == "pad":
            target = path + ("/CameraTarget" if name == "Floor_Grinder" else
                             "/Chassis/CameraTarget")
            comps = [dict(cam), {"type": "SmoothFollow", "target": target, "distance": 6,
                                 "height": 3.5}]
        elif kind == "crane":
            comps = [dict(cam), {"type": "VehicleCamera", "target": path, "smooth": 0.3,
                                 "distance": 16, "height": 7, "Angle": 16}]
        else:
            comps = [dict(cam), {"type": "VehicleCamera", "target": path, "smooth": 0.3,
                                 "distance": 9, "height": 4.2, "Angle": 14}]
        x = slot_x(name)
        out.append(obj("Cam_" + name, comps, active=active, position=(x, 6, ROW_Z - 12),
                       rotation=(16, 0, 0)))
    # The overview: an orbit rig round the middle of the yard, turned by swiping.
    rig = obj("OverviewRig", [{"type": "CameraManager", "target": "Yard", "addDefualtAsNormal":
                               True, "turnSmooth": 0.1, "targetPosOffset": [0, 2, 4],
                               "ignoreLayers": 0}], [
        obj("Pivot", [], [obj("Holder", [], [
            obj("Camera", [dict(cam)], tag="MainCamera"),
        ], position=(0, 0, -34))]),
    ], active=False, position=(0, 2, 4))
    out.append(rig)
    return obj("Cameras", [], out)


# --- Interface -------------------------------------------------------------------------------

def choose_bindings(chosen):
    b = []
    for name, prefab, _, kind in ROW:
        b.append(show("Cameras/Cam_" + camera_of(name), name == chosen))
        if kind in ("car", "crane"):
            b.append(bind("Vehicles/" + name, "CarController", "SetCanControl", name == chosen))
    b.append(show("Cameras/OverviewRig", False))
    kind = next(k for n, _, _, k in ROW if n == chosen)
    b.append(show("Canvas/Panels/DriveControls", kind in ("car", "crane")))
    b.append(show("Canvas/Panels/CraneControls", kind == "crane"))
    b.append(show("Canvas/Panels/PadControls", kind == "pad"))
    b.append(show(EXCAVATOR_PANEL, kind == "spot"))
    return b


def camera_of(row_name):
    """The camera object's name for a row entry: the bay's machine is the excavator."""
    return "Excavator" if row_name == "ExcavatorSpot" else row_name


def chooser():
    buttons = []
    usable = ROW
    w = 1560 / len(usable)
    for i, (name, _, text, _) in enumerate(usable):
        x = -780 + w * (i + 0.5)
        color = ORANGE if name == START else BLUE
        buttons.append(obj("Choose_" + camera_of(name), [
            rect((0.5, 1), pos=(x, -40), size=(w - 6, 60)), image("button", color, sliced=True),
            {"type": "Button", "onClick": choose_bindings(name), "pressedColor": "#C8C8C8"}], [
            label("Label", text, 18 if len(text) > 7 else 20, WHITE, (w - 8, 56)),
        ]))
    overview = obj("Choose_Overview", [
        rect((0.5, 1), pos=(0, -110), size=(200, 56)), image("button", GREEN, sliced=True),
        {"type": "Button", "pressedColor": "#C8C8C8", "onClick": [
            show("Cameras/Cam_" + camera_of(n), False) for n, p, _, _ in usable] + [
            show("Cameras/OverviewRig", True),
            show("Canvas/Panels/DriveControls", False), show("Canvas/Panels/CraneControls", False),
            show("Canvas/Panels/PadControls", False), show(EXCAVATOR_PANEL, False)]}], [
        label("Label", "Look around", 22, WHITE, (190, 50)),
    ])
    return obj("Chooser", [stretch()], buttons + [overview])


def drive_panel():
    """The pedals and steering of every wheeled or tracked machine in the row; only the one
    whose controller may drive moves. The pedals also set the crane's belt sense."""
    cars = [("Vehicles/" + n) for n, p, _, k in ROW if k in ("car", "crane")]
    cc = "CarController"

    def each(op, v):
        return [bind(c, cc, op, v) for c in cars]
    belt = "CraneChainMovement"
    return obj("DriveControls", [stretch()], [
        hold_button("Left", (130, 130), (170, 170), BLUE, "arrow_left", (0, 0),
                    press=each("Steer", -1.0), release=each("Steer", 0.0)),
        hold_button("Right", (330, 130), (170, 170), BLUE, "arrow_right", (0, 0),
                    press=each("Steer", 1.0), release=each("Steer", 0.0)),
        hold_button("Forward", (-140, 150), (200, 200), GREEN, "arrow_up", (1, 0),
                    press=each("Throttle", 1.0) + [bind("Vehicles/Crane", belt, "AccelatorUp")],
                    release=each("Throttle", 0.0) + [bind("Vehicles/Crane", belt,
                                                          "AccelatorOff")]),
        hold_button("Reverse", (-350, 110), (150, 150), ORANGE, "arrow_down", (1, 0),
                    press=each("Throttle", -1.0) + [bind("Vehicles/Crane", belt,
                                                         "AccelatorDown")],
                    release=each("Throttle", 0.0) + [bind("Vehicles/Crane", belt,
                                                          "AccelatorOff")]),
    ], active=START_KIND in ("car", "crane"))


START_KIND = next(k for n, _, _, k in ROW if n == START)


def canvas():
    base = "Canvas/Panels"
    crane = crane_panel("Vehicles/Crane", base)
    crane["active"] = START_KIND == "crane"
    pad = arrow_pad("PadControls")
    digger = ex.panel("Vehicles/Excavator", base, active=START_KIND == "spot")
    # The machines' tool routines fade the panels out while they play, through the canvas.
    return obj("Canvas", [{"type": "Canvas", "referenceResolution": [1600, 900]},
                          {"type": "PlayerCanvas", "playerUICanvasGroup": base}], [
        obj("Panels", [stretch(), {"type": "CanvasGroup"}], [drive_panel(), crane, pad, digger]),
        chooser(),
    ])


def scene():
    return [
        obj("Environment", [{"type": "RenderEnvironment", "skybox": SKYBOX,
                             "ambientLight": [0.55, 0.58, 0.65, 1], "fog": True,
                             "fogColor": "#D6EEFF", "fogStartDistance": 90,
                             "fogEndDistance": 280}]),
        obj("Sun", [{"type": "Light", "lightType": "Directional", "color": "#FFF4E0",
                     "intensity": 1.1, "shadows": "Soft", "shadowStrength": 0.6,
                     "shadowDistance": 70}], rotation=(50, -30, 0)),
        obj("Listener", [{"type": "AudioListener"}]),
        ground(),
        *yard(),
        vehicles(),
        cameras(),
        canvas(),
    ]


def main():
    write_scene(os.path.join(ROOT, "content", "scenes", "Yard.json"), scene())


if __name__ == "__main__":
    main()
