"""The house: a sunny cul-de-sac plot with a site fence and an office cabin, where ten vehicles
from the family car to the family car build a family home: flags, slab, rods, walls, polished
floor, upper walls and rafters, roof, paint and sofa, garden, and the family moving in."""
from scenegen import (BLUE, BRICK, CONCRETE, DARK, GRASS, GREEN, ORANGE, PURPLE, RED, ROOF,
                      SAND, SKY, WHITE, WOOD, YELLOW, box, obj, shape)
from sites import (GATE, VEHICLES, L, Site, balloons, car, chk, cloud, confetti, deliver, fence,
                   fetch_row, fireworks, ground, interior, main, paint, park, park_block,
                   park_cement, park_last, person, pour, rods_truck, site_file, sm, taps, tiles,
                   tree, tut)

SITE = Site("House", palette=[YELLOW, ORANGE, BRICK, ROOF, SKY], walls=3, ground_color=GRASS,
            title="house")

HX, HZ = 0, 22  # centre of the house's slab (10 x 8)
CRANE_LOADS = VEHICLES["Crane"] + "/ExtenderRail/Extender/Head/Hook/HookCarrier"
TRUCK = VEHICLES["Truck2"]


# --- The house as it grows ---------------------------------------------------------------------

def corner_flags():
    return [obj(f"CornerFlag{i}", [], [
        box("Pole", (0, 0.8, 0), (0.08, 1.6, 0.08), WHITE),
        box("Cloth", (0.3, 1.4, 0), (0.6, 0.35, 0.03), ORANGE, shadows=False)],
        position=(HX + sx * 5.2, 0, HZ + sz * 4.2))
        for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (1, 1), (-1, 1)])]


def bunting():
    colours = [RED, YELLOW, BLUE, GREEN, PURPLE, ORANGE]
    return [shape(f"Pennant{i}", "Cone", (-5 + i * 0.9, 2.7, 0), (0.45, 0.6, 0.1),
                  colours[i % 6], rotation=(180, 0, 0), shadows=False) for i in range(12)]


def formwork():
    return [obj("Formwork", [], [
        box("BoardFront", (HX, 0.2, HZ - 4.1), (10.4, 0.4, 0.15), WOOD),
        box("BoardBack", (HX, 0.2, HZ + 4.1), (10.4, 0.4, 0.15), WOOD),
        box("BoardLeft", (HX - 5.1, 0.2, HZ), (0.15, 0.4, 8.4), WOOD),
        box("BoardRight", (HX + 5.1, 0.2, HZ), (0.15, 0.4, 8.4), WOOD)])]


def rod_bundle(name, points):
    return obj(name, [], [shape(f"Rod{i + 1}", "Cylinder", (x, 1.3, z), (0.14, 1.2, 0.14),
                                ORANGE if i % 2 else RED) for i, (x, z) in enumerate(points)])


def frame_bundles():
    left = [(HX - 4.5, HZ - 3.2 + 1.6 * i) for i in range(5)]
    back = [(HX - 4 + 2 * i, HZ + 3.7) for i in range(5)]
    right = [(HX + 4.5, HZ - 3.2 + 1.6 * i) for i in range(5)]
    return [rod_bundle("Left", left), rod_bundle("Back", back), rod_bundle("Right", right)]


def walls(level, names):
    y = 1.25 if level == 1 else 3.75
    col = BRICK if level == 1 else "#F28C5A"
    sides = {"Front": ((HX, y, HZ - 3.8), (9.6, 2.5, 0.4)),
            "Back": ((HX, y, HZ + 3.8), (9.6, 2.5, 0.4)),
            "Left": ((HX - 4.6, y, HZ), (0.4, 2.5, 7.2)),
            "Right": ((HX + 4.6, y, HZ), (0.4, 2.5, 7.2))}
    out = []
    for n in names:
        pos, size = sides[n]
        w = box(f"Wall{n}{level}", pos, size, col, collider=level == 1)
        if n == "Front" and level == 1:
            # The front wall has its door and windows.
            w = obj(f"WallFront{level}", [{"type": "BoxCollider", "center": [0, 0, 0],
                                           "size": [9.6, 2.5, 0.4]}], [
                box("Brick", (0, 0, 0), (9.6, 2.5, 0.4), col),
                box("Door", (0, -0.15, -0.22), (1.4, 2.2, 0.05), BLUE),
                box("WindowL", (-2.8, 0.25, -0.22), (1.4, 1.1, 0.05), SKY),
                box("WindowR", (2.8, 0.25, -0.22), (1.4, 1.1, 0.05), SKY)], position=pos)
        out.append(w)
    return out


def rafters():
    return [box(f"Rafter{i + 1}", (HX, 5.3, HZ - 3.6 + 1.8 * i), (10.2, 0.25, 0.3), WOOD)
            for i in range(5)]


def roof():
    return [shape("RoofFront", "Wedge", (HX, 6.2, HZ - 2.0), (10.4, 1.8, 4.2), ROOF),
            shape("RoofBack", "Wedge", (HX, 6.2, HZ + 2.0), (10.4, 1.8, 4.2), ROOF,
                  rotation=(0, 180, 0)),
            box("Chimney", (HX + 3, 7.1, HZ + 1.5), (0.9, 1.6, 0.9), BRICK)]


def roof_tiles():
    return [box(f"TileRow{i + 1}", (HX, 5.4 + 0.28 * i, HZ - 4.0 + 0.62 * i),
                (10.6, 0.12, 0.7), "#A52A22", rotation=(-24, 0, 0), shadows=False)
            for i in range(6)]


def garden_fence(side):
    x = HX + (-9 if side == "L" else 9)
    out = []
    for i in range(8):
        z = HZ - 10 + 2.4 * i
        out.append(obj(f"Section{side}{i + 1}", [], [
            box("RailLow", (0, 0.35, 0), (0.08, 0.12, 2.3), WHITE),
            box("RailTop", (0, 0.85, 0), (0.08, 0.12, 2.3), WHITE),
            box("PicketA", (0, 0.55, -0.6), (0.06, 1.1, 0.16), WHITE),
            box("PicketB", (0, 0.55, 0), (0.06, 1.1, 0.16), WHITE),
            box("PicketC", (0, 0.55, 0.6), (0.06, 1.1, 0.16), WHITE)],
            position=(x, 0, z)))
    return out


def stone(i, x, z):
    return shape(f"Stone{i}", "Cylinder", (x, 0.08, z), (1.1, 0.08, 0.8), "#BDB7AB")


def sofa(name, colour):
    return [obj(name, [], [
        box("Seat", (HX, 0.5, HZ + 1.5), (3.0, 0.5, 1.1), colour),
        box("Back", (HX, 1.0, HZ + 2.0), (3.0, 0.9, 0.3), colour),
        box("ArmL", (HX - 1.45, 0.75, HZ + 1.5), (0.3, 0.7, 1.1), colour),
        box("ArmR", (HX + 1.45, 0.75, HZ + 1.5), (0.3, 0.7, 1.1), colour),
        box("Rug", (HX, 0.32, HZ - 0.2), (3.2, 0.02, 2.0), "#F4D35E", shadows=False)])]


# --- The closing show ------------------------------------------------------------------------

def family():
    return [person("Mum", HX - 1.5, HZ - 6, RED, 180), person("Dad", HX + 1.5, HZ - 6, BLUE, 180),
            person("Kid", HX, HZ - 5.5, YELLOW, 180)]


def ribbon():
    return [box("RibbonL", (HX - 1.6, 1.2, HZ - 7.5), (0.1, 2.4, 0.1), WHITE),
            box("RibbonR", (HX + 1.6, 1.2, HZ - 7.5), (0.1, 2.4, 0.1), WHITE),
            box("Ribbon", (HX, 1.8, HZ - 7.5), (3.2, 0.25, 0.04), RED, shadows=False)]


# --- The place -------------------------------------------------------------------------------

def fence_ring():
    """Orange-and-white site fence round the plot, open at the gate in front of the road."""
    parts, n, half, cz = [], 0, 30, 14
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
                box("RailTop", (0, 1.0, 0), (size[0], 0.18, size[2]), ORANGE if n % 2 else WHITE),
                box("RailLow", (0, 0.5, 0), (size[0], 0.18, size[2]), WHITE if n % 2 else ORANGE),
            ], position=pos))
    for x in (-6, 6):
        parts.append(obj(f"GatePost{'L' if x < 0 else 'R'}", [
            {"type": "BoxCollider", "center": [0, 1.2, 0], "size": [0.5, 2.4, 0.5]}], [
            box("Pole", (0, 1.2, 0), (0.4, 2.4, 0.4), RED),
            box("Band", (0, 1.6, 0), (0.44, 0.4, 0.44), WHITE),
            shape("Lamp", "Sphere", (0, 2.55, 0), (0.4, 0.4, 0.4), YELLOW, shadows=False),
        ], position=(x, 0, cz - half)))
    return obj("SiteFence", [], parts)


def neighbour(name, x, z, wall, roof_colour, yaw=0):
    return obj(name, [{"type": "BoxCollider", "center": [0, 2, 0], "size": [8, 4, 7]}], [
        box("Walls", (0, 2, 0), (8, 4, 7), wall),
        shape("Roof", "Wedge", (0, 4.9, -1.75), (8.4, 1.8, 3.6), roof_colour),
        shape("RoofBack", "Wedge", (0, 4.9, 1.75), (8.4, 1.8, 3.6), roof_colour,
              rotation=(0, 180, 0)),
        box("Door", (0, 1.1, -3.52), (1.2, 2.2, 0.05), BLUE),
        box("Window", (2.2, 2.5, -3.52), (1.4, 1.1, 0.05), SKY),
    ], position=(x, 0, z), rotation=(0, yaw, 0))


def office():
    return obj("Office", [{"type": "BoxCollider", "center": [0, 1.3, 0], "size": [3, 2.6, 5]}], [
        box("Cabin", (0, 1.3, 0), (3, 2.4, 5), "#2E86DE"),
        box("Roof", (0, 2.6, 0), (3.3, 0.15, 5.3), WHITE),
        box("Door", (-1.52, 1.0, 0.8), (0.05, 2.0, 1.0), YELLOW),
        box("Window", (-1.52, 1.6, -1.2), (0.05, 0.9, 1.6), SKY),
        box("Sign", (0, 3.0, 0), (0.1, 0.6, 3.0), YELLOW),
    ], position=(9, 0, 6))


def scenery():
    spots = [(-40, -20, 1.2), (-44, 5, 1.0), (-38, 30, 1.3), (-42, 52, 1.1), (40, -25, 1.1),
             (44, 0, 1.3), (39, 28, 1.0), (43, 50, 1.2), (-16, 54, 1.0), (14, 56, 1.2),
             (-18, -50, 1.0), (18, -52, 1.3), (-12, -24, 0.8), (12, -20, 0.9)]
    trees = [tree(f"Tree{i + 1}", x, z, s) for i, (x, z, s) in enumerate(spots)]
    clouds = [cloud("Cloud1", -40, 38, 80, 1.4), cloud("Cloud2", 30, 44, 90, 1.8),
              cloud("Cloud3", 80, 40, 20, 1.5), cloud("Cloud4", -90, 46, 10, 1.7),
              cloud("Cloud5", 5, 50, 130, 2.2)]
    houses = [neighbour("NeighbourL1", -48, -2, "#F4D35E", RED, 90),
              neighbour("NeighbourL2", -50, 26, "#BFD7EA", "#2E5EAA", 90),
              neighbour("NeighbourR1", 48, 12, "#F7B2BD", "#6C4F3D", -90),
              neighbour("NeighbourR2", 50, 40, "#C8E6C9", RED, -90)]
    heaps = [shape("SandHeap", "Sphere", (-20, 0, 34), (7, 3, 6), "#D9A85B"),
             shape("GravelHeap", "Sphere", (20, 0, 38), (6, 2.4, 5), "#A39E96")]
    return obj("Scenery", [], trees + clouds + houses + heaps + [office(), fence_ring()])


def site_base():
    return obj("Site", [], [
        obj("HouseBase", [{"type": "BoxCollider", "center": [0, 0.15, 0], "size": [10, 0.3, 8]}], [
            box("Slab", (0, 0.15, 0), (10, 0.3, 8), CONCRETE),
            box("Step", (0, 0.08, -4.5), (2.4, 0.16, 1.0), CONCRETE),
        ], active=False, position=(HX, 0, HZ)),
        obj("Plot", [], [
            box("LineFront", (HX, 0.03, HZ - 4.1), (10.4, 0.02, 0.2), WHITE, shadows=False),
            box("LineBack", (HX, 0.03, HZ + 4.1), (10.4, 0.02, 0.2), WHITE, shadows=False),
            box("LineLeft", (HX - 5.1, 0.03, HZ), (0.2, 0.02, 8.4), WHITE, shadows=False),
            box("LineRight", (HX + 5.1, 0.03, HZ), (0.2, 0.02, 8.4), WHITE, shadows=False),
        ]),
    ])


def pile(name, colour, size=(2.4, 1.2, 2.0)):
    return [box(name, (0, size[1] / 2, 0), size, colour),
            box(name + "Pallet", (0, 0.07, 0), (size[0] + 0.2, 0.14, size[2] + 0.2), WOOD)]


def balloon_line():
    """Balloons along the street that pop as the family car drives through them."""
    out = []
    for i, z in enumerate((-26, -18, -10)):
        out.append(obj(f"Balloon{i + 1}", [
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 1.5, 0],
             "size": [5, 3, 1.5]},
            {"type": "Detection"}], balloons(3, 0, 2.5, 0), position=(0, 0, z)))
    return [obj("StreetBalloons", [], out)]


# --- The levels --------------------------------------------------------------------------------

def levels():
    crane_walls = CRANE_LOADS + "/Walls"
    crane_roof = CRANE_LOADS + "/Roof"
    return [
        L("FamilyCar", cam=car(6, 2.5), text="Drive the family car through the gate and park "
          "at the site office!", objectives=[
              tut(["Hold the green arrow to drive, the orange one to back up.",
                   "The blue arrows steer left and right.",
                   "Follow the big arrow and the map!"]),
              chk((0, -16), bunting(), say="Drive through the gate."),
              chk((0, -4), corner_flags(), say="Drive to the flag."),
              park((0, 6), say="Park at the site office.")]),
        L("CementMachine", cam=car(9, 3.5), text="Drive the mixer to the wooden frame and pour "
          "the floor!", objectives=[
              park_cement((0, 13), frame=formwork()),
              pour((HX, HZ), [box("WetSlab", (HX, 0.15, HZ), (10, 0.3, 8), "#9E9E96")])]),
        L("Truck2", loads="t_steelRods", cam=main(9, 3.5), text="Back the truck up to the three "
          "yellow marks. The rods pop into the slab!", objectives=[
              rods_truck((HX - 8, HZ), 90, frame_bundles(), say="Back up to the yellow mark."),
              rods_truck((HX, HZ + 8), 180, frame_bundles(), say="Back up to the next mark."),
              rods_truck((HX + 8, HZ), -90, frame_bundles(), say="Back up to the last mark.")]),
        L("Crane", cam=car(16, 7), spawn=(0, -6, 0), text="Hook the wall panels and lower them "
          "onto the red marks!", objectives=[
              tut(["Drive the crane with the arrows.",
                   "The green and orange buttons move the hook in and out.",
                   "The slider lowers and lifts the hook."]),
              fetch_row((-10, 8), "PickWalls", pile("Walls", BRICK), what="wall panels"),
              deliver((-2, 16.5), walls(1, ["Front", "Left"]), crane_walls, what="house",
                      say="Lower the walls onto the red mark."),
              fetch_row((-10, 8), "PickWalls", pile("Walls", BRICK), ring="DropWall",
                        what="wall panels"),
              deliver((2, 16.5), walls(1, ["Back", "Right"]), crane_walls, what="house",
                      say="Lower the walls onto the red mark.")]),
        L("Floor_Grinder", cam=sm(8, 4), spawn=(-1, -15, 180), text="Drive slowly over every "
          "dusty tile until the floor shines!", objectives=[
              tiles((-1, -12), 2, 13)]),
        L("Truck2", loads="t_SteelBlocks", cam=main(9, 3.5), text="Unload the blocks for "
          "upstairs, then bring the wood for the roof!", objectives=[
              deliver((-6, 0), walls(2, ["Front", "Back", "Left", "Right"]), TRUCK +
                      "/SteelBlocks", what="house", say="Bring the blocks to the house."),
              fetch_row((-11, 10), "PickWood", [obj("WoodPile", [], [
                  box(f"Plank{i}", (0, 0.2 + 0.25 * i, 0), (1.2, 0.22, 3.4), WOOD)
                  for i in range(4)])], what="wood"),
              deliver((-14, 21), rafters(), TRUCK + "/Carrier/Wood", drop_tag="DropWood",
                      what="house", say="Bring the wood to the house.")]),
        L("Crane", cam=car(16, 7), spawn=(0, -6, 0), text="Lift the roof on, then touch the "
          "roof top to lay the tiles!", objectives=[
              fetch_row((-10, 8), "PickRoof", pile("Roof", ROOF), what="roof"),
              deliver((0, 16.5), roof(), crane_roof, drop_tag="DropRoof", what="house",
                      say="Lower the roof onto the house."),
              fence((0, 16.5), 0, "RoofTiles", roof_tiles(), 4, show_roof=(
                  (HX + 12, 12, HZ - 14), (HX, 6, HZ)), say="Touch the roof with the hook.")]),
        L("Painter", cam=sm(8, 4), spawn=(0, 4, 0), text="Paint the three walls, then pick a "
          "sofa!", objectives=[
              paint((HX - 9, HZ - 3), 90, [box("LeftPaint", (HX - 4.85, 1.25, HZ),
                                              (0.05, 2.4, 7), "#E8D5B0")], "#8ECAE6", 1, 3,
                    (HX - 6, HZ)),
              paint((HX, HZ - 8), 0, [box("FrontPaint", (HX, 1.25, HZ - 4.05),
                                            (9.2, 2.4, 0.05), "#E8D5B0")], "#F4A261", 2, 3,
                    (HX - 2, HZ - 5)),
              paint((HX + 9, HZ - 3), -90, [box("RightPaint", (HX + 4.85, 1.25, HZ),
                                               (0.05, 2.4, 7), "#E8D5B0")], "#B5E48C", 3, 3,
                    (HX + 6, HZ)),
              interior((HX, HZ), [("RED", sofa("SofaRed", RED)), ("BLUE", sofa("SofaBlue", BLUE)),
                                  ("GREEN", sofa("SofaGreen", GREEN))],
                       (HX, 2.2, HZ - 2.5), (HX, 0.8, HZ + 1.5), title="Pick a sofa!")]),
        L("Truck2", loads="t_Fence", cam=main(9, 3.5), text="Drive along the two green lines "
          "to raise the fence, then tap the stones onto the path!", objectives=[
              fence((HX - 9, HZ - 1.6), 0, "Wood", garden_fence("L"), 18),
              fence((HX + 9, HZ - 1.6), 0, "Wood", garden_fence("R"), 18,
                    hide_on_done=[TRUCK + "/FenceLoad"]),
              park_block((HX + 12, HZ + 9), 0, (HX + 14, 9, HZ + 3), (HX + 10, 0, HZ + 14),
                         say="Park at the garden gate."),
              taps([stone(i, HX + 13 + (i % 2) * 1.4, HZ + 14 + (i // 2) * 1.2) for i in range(4)],
                   [stone(i, HX + 8, HZ + 11 + 1.6 * i) for i in range(4)])]),
        L("FamilyCar", cam=car(6, 2.5), text="The house is ready! Bring the family home and "
          "watch the party!", extra=balloon_line(), objectives=[
              park_last((HX, 10), 0, (3, 3, 4), (ribbon(), family(), [
                  confetti(15, 7, 10, HZ - 8), balloons(6, HX - 6, 3, HZ - 7),
                  fireworks(HX, 14, HZ + 6)]),
                  [((HX + 12, 7, 2), (HX, 2, HZ - 4)), ((HX - 12, 7, 4), (HX, 3, HZ)),
                   ((HX, 22, -16), (HX, 2, HZ))],
                  opening=[obj("WelcomeSign", [], [
                      box("Board", (HX, 9, HZ - 4.4), (6, 1.4, 0.1), YELLOW),
                      box("Post", (HX, 7.5, HZ - 4.4), (0.1, 1.6, 0.1), WHITE)])] +
                  balloons(6, HX + 6, 3, HZ - 6), say="Park in front of the house!")]),
    ]


def certificate():
    """The award for the finished house (layers for tools/make_sprites.py, 128 x 128)."""
    return None


def build():
    return site_file(SITE, levels(), [ground(GRASS, SAND), scenery(), site_base()],
                     {"houseBase": "Site/HouseBase"})
