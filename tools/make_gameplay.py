#!/usr/bin/env python3
"""Writes content/scenes/GamePlay.json, the game-play scene that every site shares, and the
truck prefab content/prefabs/Truck2.json. The scene holds every vehicle of the game in
`Players` (all switched off until a level hands one to the player), every control panel, the
cameras, the scene's helpers and the interface; each site's world, level records and hints are
in content/sites/<site>/site.json, written by tools/make_sites.py from tools/sites/.

    tools/make_gameplay.py [CONTENT_DIR]

CONTENT_DIR defaults to the repository's content/ folder. Run tools/make_vehicles.py and
tools/make_excavator.py first when a vehicle changed, and tools/make_sites.py after this.
Everything is modelled from primitives. Run it again after changing it; the JSON it writes is
what the game and its tests read.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_excavator import panel as excavator_panel  # noqa: E402
from make_vehicles import arrow_pad, crane_panel, hold_button, mirrors  # noqa: E402
from scenegen import (BLUE, BRICK, CONCRETE, DARK, GREEN, INK, ORANGE, PURPLE,  # noqa: E402
                      RED, ROOF, SKY, WHITE, WOOD, YELLOW, bind, box, image, label, obj, rect,
                      shape, show, stretch, write_prefab, write_scene)
from scenegen.art import dress  # noqa: E402
from scenegen.settings import NAME as SETTINGS, settings_panel  # noqa: E402
from sites import (DIG_EDGES, PLAYERS, TOOL, TRIGGER_LAYERS, VEHICLE, VEHICLES, VEHICLE_PANEL,  # noqa: E402
                   arrow)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GC = "GameController"

# --- Truck -----------------------------------------------------------------------------------

WHEELS = [("FL", -0.95, 1.45), ("FR", 0.95, 1.45), ("RL", -0.95, -1.35), ("RR", 0.95, -1.35)]
WHEEL_Y = 0.5
WHEEL_R = 0.45
BED = (0, 1.4, -0.75)  # centre of the bed's load space


def crate(name, color, size=(1.2, 0.9, 1.2), pos=(0, 0, 0), active=True):
    return obj(name, [], [
        box("Box", (pos[0], 1.25 + pos[1], -0.75 + pos[2]), size, color),
        box("BandA", (pos[0], 1.25 + pos[1], -0.75 + pos[2]),
            (size[0] + 0.04, size[1] + 0.04, 0.1), DARK, shadows=False),
    ], active=active)


def bed_load(name, parts):
    return obj(name, [], parts, active=False)


def stack(colour, n=3, size=(1.7, 0.3, 2.4), gap=0.34):
    return [box(f"Layer{i}", (0, 1.15 + gap * i, -0.75), size, colour) for i in range(n)]


# The loads a level can show on the truck's bed: object name -> (controller field, parts).
# The level record's flag (or the site's rule) says which one shows.
def truck_loads():
    rods = [obj(f"Bundle{b + 1}", [], [
        shape(f"Rod{i}", "Cylinder", (-0.6 + 0.24 * (2 * b + i), 1.25 + 0.12 * (i % 2), -0.7),
              (0.16, 1.35, 0.16), ORANGE if i % 2 else RED, rotation=(90, 0, 0))
        for i in range(2)]) for b in range(3)]
    bricks = [box(f"Brick{i}", (-0.45 + 0.9 * (i % 2), 1.3 + 0.42 * (i // 4),
                                -1.4 + 0.9 * ((i // 2) % 2) + 0.3), (0.8, 0.4, 0.8), BRICK)
              for i in range(8)]
    pallet = box("Pallet", (0, 1.07, -0.75), (1.9, 0.14, 2.2), WOOD)
    panels = [box(f"Panel{i}", (0, 1.15 + 0.16 * i, -0.75), (1.7, 0.08, 2.4),
                  WHITE if i != 1 else "#F4F1E8") for i in range(3)]
    pipes = [obj(f"Pipe{i + 1}", [], [shape("Tube", "Cylinder", (-0.55 + 0.55 * i, 1.35, -0.75),
                                            (0.45, 1.3, 0.45), "#5DADE2", rotation=(90, 0, 0))])
             for i in range(3)]
    return {
        "SteelRods": ("steelRods", rods),
        "SteelBlocks": ("steelBlocks", [pallet] + bricks),
        "FenceLoad": ("fence", panels),
        "Pipes": ("steelPipes", pipes),
        "HospitalParts": ("hospitalBuild", stack(WHITE) + [box("Cross", (0, 2.0, -0.75),
                                                               (0.8, 0.1, 0.25), RED)]),
        "HospitalEquipment": ("hospitalEquipment", [crate("Beds", "#BFD7EA"),
                                                   crate("Chairs", "#7FA7C9", pos=(0, 0.9, 0))]),
        "PoliceParts": ("policeBuild", stack("#2E5EAA")),
        "Windows": ("policeWindows", stack(SKY, 4, (1.6, 0.12, 2.2), 0.2)),
        "PoliceEquipment": ("policeEquipment", [crate("Desks", "#8B5A2B"),
                                               crate("Radios", "#1F3A93", pos=(0, 0.9, 0))]),
        "FarmParts": ("farmBuildingParts", stack("#C0392B")),
        "FarmFence": ("farmFence", stack(WOOD, 4, (1.7, 0.12, 2.4), 0.18)),
        "Grass": ("grassObj", [shape(f"Roll{i}", "Cylinder", (-0.6 + 0.6 * i, 1.4, -0.75),
                                     (0.55, 1.2, 0.55), "#5FB84A", rotation=(90, 0, 0))
                               for i in range(3)]),
        "Animals": ("farmAnimals", [crate("Cow", WHITE), crate("Sheep", "#EDEDED",
                                                                pos=(0, 0.9, 0))]),
        "FootballField": ("footballFieldParts", [shape(f"Turf{i}", "Cylinder",
                                                       (-0.6 + 0.6 * i, 1.4, -0.75),
                                                       (0.55, 1.2, 0.55), "#3CB44B",
                                                       rotation=(90, 0, 0)) for i in range(3)]),
        "SeatFrames": ("footballSeatParts", stack("#9AA3AD")),
        "Seats": ("realFootballSeats", stack(RED, 4, (1.6, 0.25, 2.2), 0.3)),
        # Five lamp poles: the lamp jobs take them off the bed one at a time.
        "Floodlights": ("floodLights", [shape(f"Lamp{i}", "Cylinder", (-0.7 + 0.35 * i, 1.3, -0.75),
                                              (0.2, 1.2, 0.2), "#9AA3AD", rotation=(90, 0, 0))
                                        for i in range(5)]),
        "Shades": ("sittingShades", stack(WHITE, 2, (1.7, 0.1, 2.5), 0.2)),
        "Scoreboard": ("scoreBoard", [box("Board", (0, 1.6, -0.75), (1.6, 1.0, 0.2), DARK)]),
        "DockParts": ("DockParts", stack(CONCRETE)),
    }


# The carrier's load visuals, one per kind of row load, in the order the carrier's task reads
# them: rods, wood, steel fence, wooden fence, pipe, walls, roof.
def carrier_rows(y=1.3, z=-0.75):
    def row(name, parts):
        return obj(name, [], parts, active=False)
    return [
        row("Rods", [shape(f"Rod{i}", "Cylinder", (-0.4 + 0.4 * i, y, z), (0.16, 1.3, 0.16),
                           RED, rotation=(90, 0, 0)) for i in range(3)]),
        row("Wood", [box(f"Plank{i}", (0, y - 0.1 + 0.22 * i, z), (1.2, 0.2, 2.6), WOOD)
                     for i in range(3)]),
        row("SteelFence", [box("Rail", (0, y, z), (1.6, 0.5, 2.4), "#9AA3AD")]),
        row("WoodFence", [box("Panel", (0, y, z), (1.6, 0.5, 2.4), WOOD)]),
        row("Pipe", [shape("Tube", "Cylinder", (0, y, z), (0.5, 1.3, 0.5), "#5DADE2",
                           rotation=(90, 0, 0))]),
        row("Walls", [box("Panel", (0, y, z), (1.6, 0.6, 2.4), BRICK)]),
        row("Roof", [shape("Panel", "Wedge", (0, y, z), (1.6, 0.6, 2.4), ROOF)]),
    ]


# What a picked-up item shows on the truck (a PickUpItem zone names one of these).
CARGO = {"Crate": ORANGE, "Goal": WHITE, "Hay": "#E9C46A", "Vane": "#9AA3AD", "Chickens":
         "#F4A261", "Pumpkins": ORANGE, "Apples": RED, "WindowCrate": SKY, "Shade": WHITE,
         "Nets": WHITE, "Balls": "#FFFFFF", "Kit": BLUE}


def truck():
    wheels, wheel_meshes = [], []
    for w, x, z in WHEELS:
        wheels.append(obj("Wheel" + w, [{"type": "WheelCollider", "radius": WHEEL_R,
                                          "suspensionDistance": 0.25, "mass": 30}],
                          position=(x, WHEEL_Y, z)))
        side = 1 if x > 0 else -1
        wheel_meshes.append(dress(obj("Tyre" + w, [], [
            shape("Rubber", "Cylinder", (0, 0, 0), (0.9, 0.2, 0.9), DARK, rotation=(0, 0, 90)),
            shape("Hub", "Cylinder", (side * 0.1, 0, 0), (0.45, 0.12, 0.45),
                  YELLOW, rotation=(0, 0, 90)),
            # The hub's cap and its nuts, so the wheel is seen to turn.
            shape("HubCap", "Cylinder", (side * 0.17, 0, 0), (0.16, 0.04, 0.16), "#9AA3AD",
                  rotation=(0, 0, 90), shadows=False),
        ] + [shape(f"Nut{i}", "Cylinder", (side * 0.17, 0.13 * (1 if i < 2 else -1) * (i % 2),
                                            0.13 * (1 if i < 2 else -1) * ((i + 1) % 2)),
                   (0.05, 0.03, 0.05), DARK, rotation=(0, 0, 90), shadows=False)
             for i in range(4)], position=(x, WHEEL_Y, z))))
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
        # Details: the rear window, a grille's bars, an exhaust stack, steps up to the doors,
        # door lines and handles, tail lamps and the bed's ribs.
        box("RearWindow", (0, 1.75, 0.94), (1.5, 0.45, 0.04), SKY, shadows=False),
        box("DoorLineL", (-1.005, 1.35, 1.3), (0.02, 1.0, 0.03), DARK, shadows=False),
        box("DoorLineR", (1.005, 1.35, 1.3), (0.02, 1.0, 0.03), DARK, shadows=False),
        box("HandleL", (-1.02, 1.35, 1.75), (0.04, 0.05, 0.2), DARK, shadows=False),
        box("HandleR", (1.02, 1.35, 1.75), (0.04, 0.05, 0.2), DARK, shadows=False),
        box("StepL", (-1.05, 0.72, 1.6), (0.25, 0.06, 0.6), "#9AA3AD"),
        box("StepR", (1.05, 0.72, 1.6), (0.25, 0.06, 0.6), "#9AA3AD"),
        shape("Exhaust", "Cylinder", (0.85, 1.9, 0.85), (0.14, 0.55, 0.14), "#9AA3AD"),
        shape("ExhaustCap", "Cylinder", (0.85, 2.47, 0.85), (0.17, 0.03, 0.17), DARK,
              shadows=False),
        box("TailLampL", (-0.85, 0.95, -2.21), (0.3, 0.16, 0.04), RED, shadows=False),
        box("TailLampR", (0.85, 0.95, -2.21), (0.3, 0.16, 0.04), RED, shadows=False),
    ] + [box(f"GrilleBar{i}", (0, 0.95 + 0.1 * i, 2.285), (1.1, 0.04, 0.03), "#9AA3AD",
             shadows=False) for i in range(3)] + [
        box(f"Rib{i}L", (-1.06, 1.2, -1.9 + 0.6 * i), (0.04, 0.45, 0.08), ORANGE, shadows=False)
        for i in range(5)] + [
        box(f"Rib{i}R", (1.06, 1.2, -1.9 + 0.6 * i), (0.04, 0.45, 0.08), ORANGE, shadows=False)
        for i in range(5)] + mirrors(1.0, 1.75, 2.1)
    base = "Truck2/"
    comps = [
        {"type": "Rigidbody", "mass": 1200, "angularDrag": 0.5},
        {"type": "BoxCollider", "center": [0, 0.95, 0.1], "size": [2.0, 0.9, 4.6]},
        {"type": "CarController", "readInputAxes": True, "canControl": False,
         "maxMotorTorque": 700, "maxSteerAngle": 32, "maxSpeed": 28, "idleBrakeTorque": 250,
         "steeredWheels": [base + "WheelFL", base + "WheelFR"],
         "drivenWheels": [base + "WheelRL", base + "WheelRR"],
         "steeredWheelMeshes": [base + "TyreFL", base + "TyreFR"],
         "drivenWheelMeshes": [base + "TyreRL", base + "TyreRR"]},
        {"type": "AudioSource", "clip": "synth:engine_hum", "loop": True, "volume": 0.18},
    ]
    # The bed answers drop places whatever the load ("Nob"); the carrier round it takes and
    # gives row loads and picked-up items.
    nob = obj("BedNob", [{"type": "BoxCollider", "isTrigger": True, "center": list(BED),
                         "size": [1.8, 0.8, 2.6]}], tag="Nob")
    nob["layer"] = TOOL
    carrier = obj("Carrier", [{"type": "BoxCollider", "isTrigger": True, "center": list(BED),
                               "size": [2.1, 1.1, 2.9]}, {"type": "Pipe"}], carrier_rows(),
                  tag="Pipe")
    carrier["layer"] = TOOL
    cargo = obj("Cargo", [], [crate(n, c, active=False) for n, c in CARGO.items()])
    loads = [bed_load(n, parts) for n, (_, parts) in truck_loads().items()]
    # Bevelled panels on the body and treaded tyres; colliders, triggers and loads as they were.
    children = [dress(obj("Body", [], body))] + wheels + wheel_meshes + [nob, carrier, cargo] + loads
    root = obj("Truck2", comps, children, tag="Player", position=(0, 0.3, -60))
    root["layer"] = VEHICLE
    return root


# --- Interface -------------------------------------------------------------------------------

CLICK = bind("Sounds/Click", "AudioSource", "Play")


def button(name, pos, size, color, icon, clicks, text=None, amin=(0.5, 0.5), active=True):
    children = []
    isz = 0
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


# The gamepad button that presses a job's own button (Pour, Paint) wherever the pad's focus is.
JOB_PAD_BUTTON = "JoystickButton2"


def pad_button(o, key=JOB_PAD_BUTTON):
    for c in o["components"]:
        if c["type"] == "Button":
            c["padButton"] = key
    return o


def dim_panel(name, children, active=False, events=None):
    comps = [stretch(), image(None, "#0B1E3366")]
    if events:
        comps.append(events)
    return obj(name, comps, children, active=active)


def card(name, size, children, color=WHITE, pos=(0, 0), fit=None):
    """A card on a veil; `fit` (CardFit's fields) keeps it clear of the drive buttons."""
    comps = [rect(pos=pos, size=size), image("panel", color, sliced=True)]
    if fit is not None:
        comps.append(dict({"type": "CardFit"}, **fit))
    return obj(name, comps, children)


FINAL_BANNER = "Canvas/LevelComplete/Card/FinalComplete"
FINAL_NEXT = "Canvas/LevelComplete/Card/NextButton"

MAP_TOGGLE = {"type": "OnEnableDisable", "onEnableEvent": [show("Minimap", False)],
              "onDisableEvent": [show("Minimap", True)]}

# Vehicles driven with the drive panel: all but the excavator and the arrow-pad machines.
DRIVEN = [k for k in VEHICLES if k not in ("Excavator", "Floor_Grinder", "Painter")]


def drive_panel():
    """The pedals and steering: they feed every drive-panel vehicle; only the one whose
    controller may drive moves. The pedals also run the crane's tracks."""
    cc = "CarController"
    crane = VEHICLES["Crane"]
    belt = "CraneChainMovement"

    def each(op, v):
        return [bind(VEHICLES[k], cc, op, v) for k in DRIVEN]
    return obj("SimpleControls", [stretch()], [
        hold_button("Left", (130, 130), (180, 180), BLUE, "arrow_left", (0, 0),
                    press=each("Steer", -1.0), release=each("Steer", 0.0), button_name="Left"),
        hold_button("Right", (340, 130), (180, 180), BLUE, "arrow_right", (0, 0),
                    press=each("Steer", 1.0), release=each("Steer", 0.0), button_name="Right"),
        hold_button("Forward", (-140, 160), (210, 210), GREEN, "arrow_up", (1, 0),
                    press=each("Throttle", 1.0) + [bind(crane, belt, "AccelatorUp")],
                    release=each("Throttle", 0.0) + [bind(crane, belt, "AccelatorOff")],
                    button_name="Forward"),
        hold_button("Reverse", (-360, 110), (160, 160), ORANGE, "arrow_down", (1, 0),
                    press=each("Throttle", -1.0) + [bind(crane, belt, "AccelatorDown")],
                    release=each("Throttle", 0.0) + [bind(crane, belt, "AccelatorOff")],
                    button_name="Reverse"),
    ], active=False)


def controls():
    base = "Canvas/Controls"
    crane = crane_panel(VEHICLES["Crane"], base)
    return obj("Controls", [stretch(), {"type": "CanvasGroup"}], [
        drive_panel(),
        crane,
        excavator_panel(VEHICLES["Excavator"], base),
        arrow_pad("GrinderControls"),
        arrow_pad("PainterControls"),
        # The mixer's pour button, shown as it parks by the formwork.
        pad_button(button("PourButton", (-170, 420), (280, 130), "#7FA7C9", None,
                          [bind(VEHICLES["CementMachine"], "CementMachineWorking",
                                "CementThrower")],
                          text="POUR", amin=(1, 0), active=False)),
    ])


def work_bar():
    """The progress bar of the counted jobs (tiles polished, walls painted, patches sown)."""
    return obj("WorkBar", [rect((0.5, 1), pos=(0, -215), size=(520, 46)),
                           image("panel", "#FFFFFFCC", sliced=True, raycast=False),
                           {"type": "Slider", "minValue": 0, "maxValue": 10, "value": 0,
                            "fillRect": "Canvas/WorkBar/Fill"}], [
        obj("Fill", [rect((0, 0), (1, 1), size=(0, 0)), image(None, "#3CB44BCC",
                                                               raycast=False)]),
        label("Text", " ", 30, INK, (500, 44)),
    ], active=False)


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


def canvas():
    ctl = "GSF_GameController"
    home = button("HomeButton", (-110, -140), (170, 110), BLUE, "icon_home",
                  [bind(GC, ctl, "MainMenu")])
    retry = button("RetryButton", (110, -140), (170, 110), ORANGE, "icon_retry",
                   [bind(GC, ctl, "RetryLevel")])
    return obj("Canvas", [{"type": "Canvas", "referenceResolution": [1280, 720]},
                          {"type": "PlayerCanvas", "playerUICanvasGroup": "Canvas/Controls"}], [
        controls(),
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
        obj("Hints", [stretch()]),  # the site's hints, tips and task buttons join here
        work_bar(),
        obj("InteriorText", [rect((0.5, 1), pos=(0, -220), size=(700, 70)),
                             image("panel", WHITE, sliced=True, raycast=False)],
            [label("Text", " ", 36, INK, (680, 66))], active=False),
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
            ], fit={}),
        ], active=True, events=MAP_TOGGLE),
        dim_panel("HelpBox", [
            card("Card", (820, 470), [
                label("Title", "HOW TO DRIVE", 52, PURPLE, (700, 80), (0, 170)),
                label("Text", "Hold the green arrow to drive and the orange arrow to back up. "
                      "The blue arrows steer. Follow the big arrows!", 36, INK, (740, 190),
                      (0, 20)),
                button("CloseButton", (0, -160), (220, 100), GREEN, "icon_check",
                       [bind(GC, ctl, "CancelHelpBox")]),
            ], fit={}),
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
                # The site's last level has no next level: the final banner takes the next
                # button's place on the card.
                obj("FinalComplete", [rect(pos=(200, -170), size=(290, 120)),
                                      image("panel", YELLOW, sliced=True, raycast=False),
                                      {"type": "OnEnableDisable", "onEnableEvent": [
                                          show(FINAL_NEXT, False)]}], [
                    label("Text", "You finished the whole site!", 34, INK, (270, 110)),
                ], active=False),
            ], fit={}),
        ], events=MAP_TOGGLE),
        dim_panel("LevelFailed", [
            card("Card", (700, 420), [
                label("Title", "TIME IS UP!", 64, RED, (600, 90), (0, 130)),
                label("Text", "Let's try again!", 40, INK, (600, 70), (0, 30)),
                button("RetryButton", (110, -130), (200, 110), ORANGE, "icon_retry",
                       [bind(GC, ctl, "RetryLevel")]),
                button("HomeButton", (-110, -130), (200, 110), BLUE, "icon_home",
                       [bind(GC, ctl, "MainMenu")]),
            ], fit={}),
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

SKYBOX = {"shader": "Skybox/Gradient", "top": "#2F7FE0", "horizon": "#D6EEFF",
          "bottom": "#9CB88A", "exponent": 0.8}

# The prefab of each vehicle slot.
PREFABS = {
    "FamilyCar": "PlayerCar.json", "CementMachine": "CementMachine.json",
    "Truck2": "Truck2.json", "Crane": "Crane.json", "Floor_Grinder": "Floor_Grinder.json",
    "Painter": "Painter.json", "Excavator": "ExcavatorLoader.json",
    "AmbulancePlayer": "AmbulancePlayer.json", "PoliceCarPlayer": "PoliceCarPlayer.json",
    "Plough": "FarmingVehicle_Plough.json", "Seeder": "FarmingVehicle_Seeder.json",
    "FarmerTruck": "FarmerTruck.json", "FarmRoller": "RoadBuilder.json",
    "RunwayRoller": "RoadBuilder.json", "TaxiwayRoller": "RoadBuilder.json",
    "CastleRoller": "RoadBuilder.json", "FollowMeCar": "PlayerCar_FollowMe.json",
    "MoonBuggy": "PlayerCar_MoonBuggy.json", "RoyalCar": "PlayerCar_Royal.json",
}
CRANE_CARRIER = "ExtenderRail/Extender/Head/Hook/HookCarrier"


def guide_arrow(height):
    """The big arrow over the vehicle that points at the current objective."""
    return obj("GuideArrow", [{"type": "DirectionalArrow"}], [
        shape("Head", "Cone", (0, 0, 0.9), (0.7, 0.9, 0.7), "#FFE14D", rotation=(90, 0, 0),
              shadows=False),
        box("Shaft", (0, 0, -0.1), (0.3, 0.12, 1.2), "#FFE14D", shadows=False),
    ], position=(0, height, 0))


def vehicle(slot, index):
    """A vehicle of `Players`, switched off in the file. Drive-panel vehicles wait with their
    controller unable to drive: spawning and hand-overs give that to one vehicle at a time."""
    path = VEHICLES[slot]
    name = path.split("/")[-1]
    x = -150 + 9 * index
    inst = {"prefab": "prefabs/" + PREFABS[slot], "name": name, "active": False,
            "position": [x, 0.35, -150]}
    overrides = []
    if slot in DRIVEN:
        overrides.append({"path": "", "type": "CarController", "fields": {"canControl": False}})
    height = {"Crane": 10.5, "Excavator": 4.5}.get(slot, 3.8)
    adds = [guide_arrow(height)]
    if slot == "Crane":
        overrides.append({"path": "", "type": "CraneController",
                          "fields": {"ropeLength": "Canvas/Controls/CraneControls/RopeSlider"}})
        overrides.append({"path": CRANE_CARRIER, "components": [{"type": "Pipe"}],
                          "children": carrier_rows(-1.2, 0)})
    if slot == "Excavator":
        overrides.append({"path": "", "type": "InputHandler",
                          "fields": {"frontSlider":
                                     "Canvas/Controls/ExcavatorControls/FrontSlider"}})
        # One dig edge behind the rear wheels per dig level, shown while that level digs.
        for name in DIG_EDGES:
            edge = obj("DigEdge" + name, [
                {"type": "BoxCollider", "isTrigger": True, "center": [0, 0, 0],
                 "size": [2.0, 1.0, 1.2]},
                {"type": "GroundDigging", "textureCount": "Canvas/WorkBar",
                 "percentage": "Canvas/WorkBar/Text", "maxNum": 36,
                 "dirtPile": "DigHeaps/" + name, "digging": "synth:thud"},
                {"type": "AudioSource", "playOnAwake": False, "volume": 0.5}],
                active=False, position=(0, 0.3, -2.4))
            edge["layer"] = TOOL
            adds.append(edge)
    if slot == "CementMachine":
        # The mixer pours with the scene's Pour button.
        overrides.append({"path": "", "type": "CementMachineWorking",
                          "fields": {"cementBtn": "Canvas/Controls/PourButton"}})
    if slot == "Plough":
        # The plough digs the farm's field with its own tally of cells.
        overrides.append({"path": "Plough", "components": [
            {"type": "GroundDigging", "textureCount": "Canvas/WorkBar",
             "percentage": "Canvas/WorkBar/Text", "maxNum": 90, "digging": "synth:thud"},
            {"type": "AudioSource", "playOnAwake": False, "volume": 0.4}]})
    if slot == "FarmerTruck":
        # The farm's own truck takes picked-up produce on its bed like the big truck does.
        overrides.append({"path": "BedCarrier", "components": [{"type": "Pipe"}],
                          "children": carrier_rows(1.4, -0.9)})
        adds.append(obj("Cargo", [], [crate(n, CARGO[n], pos=(0, 0, -0.15), active=False)
                                      for n in ("Pumpkins", "Apples")]))
    if PREFABS[slot] == "RoadBuilder.json":
        # The roller finishes a road's patches; the site that resurfaces with it names them.
        overrides.append({"path": "Roller", "components": [{"type": "CollideWithRoadPatch"}]})
    if slot == "Floor_Grinder":
        overrides.append({"path": "GrinderDrum", "components": [
            {"type": "FloorTexture", "textureCount": "Canvas/WorkBar",
             "percentage": "Canvas/WorkBar/Text",
             "changeMaterial": {"color": "#F7F3EA"}}]})
    overrides.append({"path": "", "children": adds})
    inst["overrides"] = overrides
    if "/" in path[len("Vehicles/"):]:
        holder = path.split("/")[1]
        return obj(holder, [], [inst])
    return inst


def vehicles():
    seen, out = set(), []
    for i, slot in enumerate(PLAYERS):
        if slot in seen:
            continue
        seen.add(slot)
        out.append(vehicle(slot, i))
    return obj("Vehicles", [], out)


def controller():
    c = {
        "type": "GSF_GameController",
        "PreviousScene": "MainMenu",
        "NextScene": "GamePlay",
        # The house's level N drives Players[N - 1]; the other sites name theirs per level.
        "Players": [VEHICLES[s] for s in PLAYERS],
        "Game_Elements": {
            "LevelComplete": "Canvas/LevelComplete",
            "FinalComplete": FINAL_BANNER,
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
        "DelayTime": 2.0,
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
        "interiorObjectText": "Canvas/InteriorText",
        "CounterFiller": "Canvas/WorkBar",
        "counterText": "Canvas/WorkBar/Text",
        "storyImg_1": "Canvas/StoryImg1",
        "storyImg_2": "Canvas/StoryImg2",
        "swipeImg": "Canvas/SwipeImg",
        "storyDialog": "Canvas/StoryDialog",
        "instrctions": "Canvas/InstructionBox/Card/Text",
        "instruction_Box": "Canvas/InstructionBox",
        "cancelInsBtn": "Canvas/InstructionBox/Card/CloseButton",
    }
    for name, (field, _) in truck_loads().items():
        c[field] = VEHICLES["Truck2"] + "/" + name
    return c


def cameras():
    cam = {"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 500}
    # Low to high: the physics camera, the excavator's rig, the chase camera, the show cameras.
    return obj("Cameras", [], [
        obj("CarCam", [dict(cam, depth=0), {"type": "CarCamera", "car": VEHICLES["Crane"],
                                            "distance": 16, "height": 7}],
            active=False, position=(0, 8, -50)),
        obj("ExcavatorCam", [{"type": "CameraManager", "target": VEHICLES["Excavator"],
                              "addDefualtAsNormal": True, "turnSmooth": 0.1,
                              "targetPosOffset": [0, 2, 0], "ignoreLayers": 1}], [
            obj("Pivot", [], [obj("Holder", [], [
                obj("Camera", [dict(cam, depth=1)], tag="MainCamera"),
            ], position=(0, 0, -10))]),
        ], active=False),
        obj("MainCam", [dict(cam, depth=2), {"type": "MainCamera"},
                        {"type": "VehicleCamera", "target": VEHICLES["Truck2"],
                         "smooth": 0.3, "distance": 9, "height": 3.5, "Angle": 14},
                        {"type": "SmoothFollow", "enabled": False, "distance": 8,
                         "height": 4}],
            active=False, position=(0, 5, -44), rotation=(14, 0, 0)),
        obj("SideCamera", [dict(cam, depth=3)], active=False, position=(20, 12, -2),
            rotation=(22, -40, 0)),
    ])


def scene():
    """The game-play scene: what every site shares."""
    return {"objects": [
        obj("Environment", [{"type": "RenderEnvironment", "skybox": SKYBOX,
                             "ambientLight": [0.55, 0.58, 0.65, 1], "fog": True,
                             "fogColor": "#D6EEFF", "fogStartDistance": 80,
                             "fogEndDistance": 260}]),
        obj("Sun", [{"type": "Light", "lightType": "Directional", "color": "#FFF4E0",
                     "intensity": 1.1, "shadows": "Soft", "shadowStrength": 0.6,
                     "shadowDistance": 60}], rotation=(50, -30, 0)),
        obj(GC, [controller(), {"type": "Counter"}, {"type": "GSFDemo"}, {"type": "SiteLoader"},
                 {"type": "AudioListener"}], tag="GameController"),
        # Task triggers that complete on any entry answer only the part meant to pass them.
        obj("TriggerLayers", [{"type": "TriggerLayer", "layer": layer, "layerName": name,
                               "seenBy": seen} for layer, name, seen in TRIGGER_LAYERS]),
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
        obj("Effects", [{"type": "EffectsManager", "drillEffect": "Effects/DrillDust"}], [
            obj("DrillDust", [{"type": "ParticleSystem", "startColor": "#B8A98C",
                               "startSize": 0.35, "startLifetime": 0.8, "startSpeed": 2.0,
                               "rateOverTime": 40, "playOnAwake": False}]),
        ]),
        cameras(),
        obj("Minimap", [{"type": "MinimapController", "player": VEHICLES["Truck2"],
                         "worldRadius": 38, "frame": "Canvas/TopBar/MapFrame",
                         "backgroundColor": "#6DB352"}]),
        vehicles(),
        # The heaps the dig edges raise beside each site's pit as it is dug.
        obj("DigHeaps", [], [shape(name, "Sphere", (x, 0, z), (4, 2, 4), "#7A5533", active=False)
                             for name, (x, z) in DIG_EDGES.items()]),
        canvas(),
    ]}


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "content")
    write_prefab(os.path.join(content, "prefabs", "Truck2.json"), truck())
    write_scene(os.path.join(content, "scenes", "GamePlay.json"), scene()["objects"])


if __name__ == "__main__":
    main()
