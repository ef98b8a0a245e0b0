"""The animal farm: green fields by a stream, a windmill turning on the hill, a farmhouse and the
big red barn that grows level by level, where the digger, the tractors, the road roller, the
truck, the crane and the painter make a farm for the animals, up to the harvest-day parade."""

import math

from scenegen import (BLUE, DARK, GREEN, ORANGE, PURPLE, RED, SAND, SKY, WHITE, WOOD, YELLOW,
                      box, obj, shape)
from sites import (HINTS, TRUCK, TRUCK_CARGO, VEHICLES, L, Site, balloons, cloud, confetti,
                   deliver, dig, ex, fence, fetch_item, fetch_row, fireworks, ground, main, mud,
                   paint, park_last, park_swap, person, scoop, seed, site_file, sm, tip, tree,
                   chk_at)

MEADOW = "#86C75A"
SITE = Site("AnimalFarm", palette=[MEADOW, RED, WHITE, SAND, SKY], walls=3, ground_color=MEADOW,
            title="animal farm")


BX, BZ = 0, 24      # the red barn (10 x 8)
SX, SZ = -12, 26    # the silo
HX, HZ = -26, 22    # the farmhouse (8 x 6)
PX, PZ = -16, 2     # the duck pond
FIELD = (-30, -28)  # the field's corner: 9 lanes of 10 cells, 2 m apart
TRACK_X = 20        # the farm track the roller makes, north towards the stream
PADDOCK = (28, 40, -20, -6)  # x0, x1, z0, z1
STREAM_Z = 50
BARN_RED = "#C0392B"
CRANE_LOADS = VEHICLES["Crane"] + "/ExtenderRail/Extender/Head/Hook/HookCarrier"
FARM_TRUCK_CARGO = VEHICLES["FarmerTruck"] + "/Cargo"


# --- What the farm grows ---------------------------------------------------------------------

def barn_walls():
    return [box("BarnBack", (BX, 2.5, BZ + 4), (10, 5, 0.3), BARN_RED),
            box("BarnLeft", (BX - 5, 2.5, BZ), (0.3, 5, 8), BARN_RED),
            box("BarnRight", (BX + 5, 2.5, BZ), (0.3, 5, 8), BARN_RED),
            box("BarnFrontL", (BX - 3.2, 2.5, BZ - 4), (3.6, 5, 0.3), BARN_RED),
            box("BarnFrontR", (BX + 3.2, 2.5, BZ - 4), (3.6, 5, 0.3), BARN_RED),
            box("BarnDoorX1", (BX, 1.6, BZ - 4.05), (2.8, 0.2, 0.05), WHITE,
                rotation=(0, 0, 45)),
            box("BarnDoorX2", (BX, 1.6, BZ - 4.05), (2.8, 0.2, 0.05), WHITE,
                rotation=(0, 0, -45))]


def hay_loft():
    return [shape("LoftRoofL", "Wedge", (BX, 6.2, BZ), (10.6, 2.4, 8.6), "#8E2B20"),
            box("LoftDoor", (BX, 5.6, BZ - 4.2), (1.6, 1.4, 0.1), WHITE),
            box("Hay1", (BX - 0.5, 5.3, BZ - 4.3), (0.9, 0.5, 0.4), "#E9C46A"),
            box("Hay2", (BX + 0.5, 5.3, BZ - 4.3), (0.9, 0.5, 0.4), "#E9C46A")]


def vane():
    return [box("VanePole", (BX, 8.2, BZ), (0.1, 1.6, 0.1), DARK),
            shape("VaneCock", "Wedge", (BX, 9.0, BZ), (0.2, 0.6, 1.0), "#9AA3AD"),
            box("VaneNS", (BX, 8.6, BZ), (0.06, 0.06, 1.4), DARK),
            box("VaneEW", (BX, 8.6, BZ), (1.4, 0.06, 0.06), DARK)]


def gravel(i, x, z):
    return [box(f"Gravel{i}", (x, 0.03, z), (4, 0.03, 7), "#B8AE9C", shadows=False)]


def paddock_line(side):
    x0, x1, z0, z1 = PADDOCK
    out = []
    for i in range(10):
        if side == "W":
            at, yaw = (x0, z0 + 0.7 + 1.4 * i), 0
        elif side == "N":
            at, yaw = (x0 + 0.7 + 1.2 * i, z1), 90
        else:
            at, yaw = (x1, z0 + 0.7 + 1.4 * i), 0
        out.append(obj(f"Rail{side}{i + 1}", [], [
            box("Post", (0, 0.6, -0.6), (0.16, 1.2, 0.16), WOOD),
            box("RailLow", (0, 0.4, 0), (0.08, 0.12, 1.4), WOOD),
            box("RailTop", (0, 0.9, 0), (0.08, 0.12, 1.4), WOOD)],
            position=(at[0], 0, at[1]), rotation=(0, yaw, 0)))
    return out


def meadow():
    return [box(f"Meadow{i}", (-4 + 3 * (i % 3), 0.03, -12 + 3 * (i // 3)), (2.9, 0.03, 2.9),
                "#5FB84A", shadows=False) for i in range(6)]


def silo():
    return [shape(f"SiloRing{i}", "Cylinder", (SX, 1 + 2 * i, SZ), (5, 1, 5),
                  "#D5D8DC" if i % 2 else "#BFC5CC") for i in range(4)] + [
        shape("SiloDome", "Sphere", (SX, 8, SZ), (5, 2.4, 5), "#9AA3AD")]


def animals():
    x0, x1, z0, z1 = PADDOCK
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    return [cow("Cow1", cx - 3, cz + 2, 30), cow("Cow2", cx + 2, cz + 4, -60),
            sheep("Sheep1", cx - 2, cz - 3), sheep("Sheep2", cx + 3, cz - 1),
            sheep("Sheep3", cx, cz + 1)]


def cow(name, x, z, yaw=0):
    return obj(name, [], [
        box("Body", (0, 1.0, 0), (0.9, 0.8, 1.8), WHITE),
        box("Spot1", (0.46, 1.1, 0.2), (0.02, 0.4, 0.5), DARK, shadows=False),
        box("Spot2", (-0.46, 1.0, -0.4), (0.02, 0.35, 0.45), DARK, shadows=False),
        box("Head", (0, 1.3, 1.1), (0.55, 0.5, 0.6), WHITE),
        box("Nose", (0, 1.2, 1.42), (0.45, 0.25, 0.1), "#F4A6B8"),
    ] + [box(f"Leg{i}", (sx * 0.3, 0.3, sz * 0.65), (0.18, 0.6, 0.18), WHITE)
         for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])],
        position=(x, 0, z), rotation=(0, yaw, 0))


def sheep(name, x, z, yaw=0):
    return obj(name, [], [
        shape("Wool", "Sphere", (0, 0.75, 0), (0.9, 0.7, 1.2), "#F7F3EA"),
        shape("Head", "Sphere", (0, 0.85, 0.65), (0.35, 0.35, 0.4), DARK),
    ] + [box(f"Leg{i}", (sx * 0.25, 0.2, sz * 0.35), (0.12, 0.4, 0.12), DARK)
         for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])],
        position=(x, 0, z), rotation=(0, yaw, 0))


def hen(name, x, z):
    return obj(name, [], [
        shape("Body", "Sphere", (0, 0.35, 0), (0.45, 0.4, 0.55), "#F4F1E8"),
        shape("Comb", "Sphere", (0, 0.62, 0.2), (0.12, 0.14, 0.16), RED),
        shape("Beak", "Cone", (0, 0.52, 0.34), (0.1, 0.14, 0.1), ORANGE, rotation=(90, 0, 0))],
        position=(x, 0, z))


def hen_house():
    x, z = 10, 34
    return [box("HenHouse", (x, 1.0, z), (3, 2, 2.4), "#E9C46A"),
            shape("HenRoof", "Wedge", (x, 2.5, z), (3.4, 1, 2.8), BARN_RED),
            box("HenRamp", (x, 0.3, z - 1.6), (0.8, 0.06, 1.2), WOOD, rotation=(20, 0, 0)),
            hen("Hen1", x - 1, z - 2.6), hen("Hen2", x + 0.6, z - 3), hen("Hen3", x + 1.4, z - 2.2)]


def stall(i, x, z, produce):
    out = [box(f"Stall{i}Table", (x, 0.9, z), (3, 0.12, 1.4), WOOD),
           box(f"Stall{i}Roof", (x, 2.6, z), (3.4, 0.1, 1.8), RED if i == 1 else BLUE),
           box(f"Stall{i}PostL", (x - 1.4, 1.3, z - 0.6), (0.1, 2.6, 0.1), WOOD),
           box(f"Stall{i}PostR", (x + 1.4, 1.3, z - 0.6), (0.1, 2.6, 0.1), WOOD)]
    for k in range(5):
        out.append(shape(f"Stall{i}Produce{k}", "Sphere", (x - 1.1 + 0.55 * k, 1.15, z),
                         (0.45, 0.4, 0.45), produce))
    return out


def item(colour, size=(1.4, 1.0, 1.4), kind="Box"):
    return obj("Item", [], [shape("Box", kind, (0, size[1] / 2, 0), size, colour)])


def pumpkin_pile():
    return obj("Item", [], [shape(f"Pumpkin{i}", "Sphere", ((i % 3) * 0.7 - 0.7, 0.35,
                                                             (i // 3) * 0.7),
                                  (0.7, 0.55, 0.7), ORANGE) for i in range(5)])


def apple_crates():
    return obj("Item", [], [box("Crate", (0, 0.4, 0), (1.2, 0.8, 1.0), WOOD)] +
               [shape(f"Apple{i}", "Sphere", (-0.35 + 0.35 * (i % 3), 0.85, -0.2 + 0.4 * (i // 3)),
                      (0.3, 0.3, 0.3), RED) for i in range(6)])


# --- The place -------------------------------------------------------------------------------

def windmill():
    sails = []
    for i in range(4):
        a = i * 90 + 20
        sails.append(box(f"Sail{i}", (math.sin(math.radians(a)) * 2.6, 9 +
                                      math.cos(math.radians(a)) * 2.6, -1.6),
                         (0.9, 5, 0.08), WHITE, rotation=(0, 0, -a)))
    return obj("Windmill", [{"type": "BoxCollider", "center": [0, 4, 0], "size": [4, 8, 4]}], [
        shape("Tower", "Cylinder", (0, 4, 0), (3.6, 4, 3.6), "#F4F1E8"),
        shape("Cap", "Cone", (0, 9, 0), (3.8, 1.6, 3.8), BARN_RED),
        shape("Hub", "Sphere", (0, 9, -1.5), (0.6, 0.6, 0.6), DARK)] + sails,
        position=(-44, 0, 36), rotation=(0, 30, 0))


def farmhouse():
    return obj("Farmhouse", [{"type": "BoxCollider", "center": [0, 2, 0], "size": [8, 4, 6]}], [
        box("Walls", (0, 1.8, 0), (8, 3.6, 6), "#F4F1E8"),
        shape("Roof", "Wedge", (0, 4.4, 0), (8.6, 1.8, 6.6), "#8E2B20"),
        box("Door", (0, 1.1, -3.02), (1.1, 2.2, 0.05), WOOD),
        box("WindowL", (-2.4, 2.2, -3.02), (1.2, 1, 0.05), SKY),
        box("WindowR", (2.4, 2.2, -3.02), (1.2, 1, 0.05), SKY),
        box("Chimney", (2.4, 5, 1), (0.7, 1.6, 0.7), "#A0522D")],
        position=(HX, 0, HZ))


def stream():
    return obj("Stream", [{"type": "BoxCollider", "center": [0, 0.5, 0], "size": [240, 1, 8]}], [
        box("Water", (0, 0.03, 0), (240, 0.03, 8), "#5DADE2", shadows=False),
        box("BankN", (0, 0.04, 4.3), (240, 0.03, 0.8), "#C2A878", shadows=False),
        box("BankS", (0, 0.04, -4.3), (240, 0.03, 0.8), "#C2A878", shadows=False)] + [
        shape(f"Reed{i}", "Cylinder", (-60 + 13 * i, 0.5, -3.6 + (i % 2) * 7.2),
              (0.15, 0.5, 0.15), "#4F8A3A") for i in range(10)],
        position=(0, 0, STREAM_Z))


def scenery():
    trees = [tree(f"Tree{i + 1}", x, z, s) for i, (x, z, s) in enumerate(
        [(-44, -10, 1.2), (-40, 14, 1.0), (44, 20, 1.3), (40, 36, 1.1), (-48, -32, 1.0),
         (48, -30, 1.2), (30, 44, 0.9)])]
    clouds = [cloud("Cloud1", -40, 36, 80, 1.4), cloud("Cloud2", 30, 42, 100, 1.7),
              cloud("Cloud3", 80, 38, 20, 1.3)]
    hay = [shape(f"HayBale{i}", "Cylinder", (34 + 2.2 * i, 0.7, 28), (1.4, 0.7, 1.4),
                 "#E9C46A", rotation=(0, 0, 90)) for i in range(3)]
    return obj("Scenery", [], [windmill(), farmhouse(), stream()] + trees + clouds + hay)


def site_base():
    x0, x1, z0, z1 = PADDOCK
    return obj("Site", [], [
        box("BarnPlot", (BX, 0.015, BZ), (11, 0.02, 9), "#C2A878", shadows=False),
        box("Yard", (0, 0.012, 8), (24, 0.02, 10), "#D8C9A3", shadows=False),
        shape("SiloPlot", "Cylinder", (SX, 0.015, SZ), (6, 0.01, 6), "#C9C9C4", shadows=False),
        box("PaddockGrass", ((x0 + x1) / 2, 0.012, (z0 + z1) / 2), (x1 - x0, 0.02, z1 - z0),
            "#74B94C", shadows=False),
        shape("PondHole", "Cylinder", (PX, 0.012, PZ), (7, 0.01, 6), "#8B6B4A",
              shadows=False),
    ])


def pond_water(shown=False):
    """The duck pond's water and its ducks: they come with the last tip of level 1 and stay."""
    return obj("PondWater", [], [
        shape("Water", "Cylinder", (PX, 0.03, PZ), (6.4, 0.02, 5.4), "#5DADE2", shadows=False),
        duck("Duck1", PX - 1, PZ + 0.5), duck("Duck2", PX + 1.2, PZ - 0.6),
        duck("Duck3", PX + 0.2, PZ + 1.4)], active=shown)


def duck(name, x, z):
    return obj(name, [], [
        shape("Body", "Sphere", (0, 0.15, 0), (0.5, 0.3, 0.7), YELLOW),
        shape("Head", "Sphere", (0, 0.4, 0.3), (0.28, 0.28, 0.28), YELLOW),
        shape("Beak", "Cone", (0, 0.38, 0.48), (0.1, 0.16, 0.1), ORANGE, rotation=(90, 0, 0))],
        position=(x, 0, z))


# --- The levels ------------------------------------------------------------------------------

def levels():
    rows = level_rows()
    # The pond dug on level 1 holds its water and ducks on every later level.
    for row in rows[1:]:
        row.extra = row.extra + [pond_water(True)]
    return rows


def level_rows():
    x0, x1, z0, z1 = PADDOCK
    patches = [((TRACK_X, 2 + 5 * i), (4, 4)) for i in range(6)]
    return [
        L("Excavator", cam=ex(), spawn=(-8, -8, -90), extra=[pond_water()],
          text="Dig a pond for the ducks and pile the earth up!", objectives=[
              scoop((PX, PZ), say="Scoop the earth out of the pond."),
              tip((PX - 8, PZ + 6), (PX - 8, 0.4, PZ + 9), heap="PondHeap",
                  say="Tip it onto the heap."),
              scoop((PX, PZ), say="Scoop some more earth."),
              tip((PX - 8, PZ + 6), (PX - 8, 0.4, PZ + 9), heap="PondHeap",
                  then=["Levels/AnimalFarm1/PondWater"], say="Tip it onto the heap.")]),
        L("Plough", cam=main(9, 3.5), spawn=(-22, -34, 0),
          text="Plough the field row by row!", objectives=[
              dig(FIELD, 9, 10, None, say="Drive the plough over all the brown squares.")]),
        L("FarmRoller", cam=main(9, 3.5), text="Drive the farm track, then roll the mud flat!",
          objectives=[
              chk_at((TRACK_X - 12, -22), gravel(0, TRACK_X - 12, -22),
                     say="Drive along the new track."),
              chk_at((TRACK_X - 6, -13), gravel(1, TRACK_X - 6, -13),
                     say="Drive to the next flag."),
              mud(patches, (TRACK_X, 39), (TRACK_X, -4))]),
        L("Truck2", loads="farmBuildings", cam=main(9, 3.5),
          text="Build the big red barn!", objectives=[
              deliver((BX, BZ - 10), barn_walls(), TRUCK + "/FarmParts", what="barn"),
              fetch_item((10, -2), item("#E9C46A", (1.6, 1.0, 1.2), "Cylinder"),
                         TRUCK_CARGO + "/Hay", what="hay bales"),
              deliver((BX, BZ - 10), hay_loft(), TRUCK_CARGO + "/Hay", what="barn",
                      say="Bring the hay to the barn."),
              fetch_item((-6, -4), item("#9AA3AD", (1.0, 0.6, 1.4)), TRUCK_CARGO + "/Vane",
                         what="weather vane"),
              deliver((BX, BZ - 10), vane(), TRUCK_CARGO + "/Vane", what="barn",
                      say="Bring the weather vane to the barn.")]),
        L("Truck2", loads="t_Fence", cam=main(9, 3.5), spawn=(34, -30, 0),
          text="Drive along the three green lines to fence the paddock!", objectives=[
              fence((x0 + 1.5, (z0 + z1) / 2), 0, "Wood", paddock_line("W"), 14),
              fence(((x0 + x1) / 2, z1 - 1.5), 90, "Wood", paddock_line("N"), 12,
                       say="Drive along the next green line."),
              fence((x1 - 1.5, (z0 + z1) / 2), 0, "Wood", paddock_line("E"), 14,
                       hide_on_done=[TRUCK + "/FarmFence"], say="Drive along the last line.")]),
        L("Seeder", cam=main(9, 3.5), spawn=(-22, -34, 0),
          text="Sow the ploughed field!", objectives=[
              seed((FIELD[0] + 1, FIELD[1] + 2), 3, 7, pitch=(2.6, 6.5))]),
        L("Truck2", loads="grass", cam=main(9, 3.5),
          text="Lay the meadow, then stack the silo with the crane!", objectives=[
              deliver((-1, -9), meadow(), TRUCK + "/Grass", what="meadow",
                      say="Bring the grass to the meadow."),
              park_swap((4, 6), 0, "Crane", (0, 8), 0, "Crane", "crane"),
              fetch_row((-4, 14), "PickWalls", [shape("Rings", "Cylinder", (0, 0.6, 0),
                                                      (2.4, 0.6, 2.4), "#D5D8DC")],
                        what="silo rings"),
              deliver((SX, SZ), silo(), CRANE_LOADS + "/Walls", what="silo",
                      say="Lower the rings onto the silo plot.")]),
        L("Truck2", loads="animals", cam=main(9, 3.5),
          text="Bring the animals home!", objectives=[
              deliver(((x0 + x1) / 2, z0 + 3), animals(), TRUCK + "/Animals", what="paddock",
                      say="Bring the cows and sheep to the paddock."),
              fetch_item((8, -6), item("#F4A261", (1.2, 0.8, 1.2)), TRUCK_CARGO + "/Chickens",
                         what="chicken crate"),
              deliver((10, 28), hen_house(), TRUCK_CARGO + "/Chickens", what="hen house",
                      say="Bring the hens to the hen house.")]),
        L("Painter", cam=sm(8, 4), spawn=(0, -8, 0), text="Paint the barn, the house and the "
          "silo!", objectives=[
              paint((BX, BZ - 9), 0, [box("BarnPaint", (BX, 2.2, BZ - 4.2), (9, 3.6, 0.05),
                                          "#E8D5B0")], BARN_RED, 1, 3, (BX, BZ - 6)),
              paint((HX, HZ - 8), 0, [box("HousePaint", (HX, 1.8, HZ - 3.06), (7.6, 3.2, 0.05),
                                          "#E8D5B0")], "#FFF3B0", 2, 3, (HX, HZ - 5)),
              paint((SX, SZ - 8), 0, [box("SiloPaint", (SX, 2.5, SZ - 2.56), (3.2, 4.4, 0.05),
                                          "#E8D5B0")], "#8ECAE6", 3, 3, (SX, SZ - 5))]),
        L("FarmerTruck", cam=main(9, 3.5), text="Harvest day! Fill the market stalls!",
          objectives=[
              fetch_item((10, -8), pumpkin_pile(), FARM_TRUCK_CARGO + "/Pumpkins",
                         what="pumpkins"),
              deliver((12, 8), stall(1, 12, 12, ORANGE), FARM_TRUCK_CARGO + "/Pumpkins",
                      what="first stall", say="Bring the pumpkins to the stall."),
              fetch_item((-8, -8), apple_crates(), FARM_TRUCK_CARGO + "/Apples", what="apples"),
              deliver((-6, 8), stall(2, -6, 12, RED), FARM_TRUCK_CARGO + "/Apples",
                      what="second stall", say="Bring the apples to the stall."),
              park_last((3, 2), 0, (3, 3, 4), (
                  [person("Farmer", 2, 14, "#2E86DE", 180), person("Kid", 4, 14, ORANGE, 180)],
                  balloons(6, 3, 4, 16),
                  [[person(f"Band{i}", -6 + 3 * i, 4, [RED, YELLOW, GREEN, PURPLE][i], 90)
                    for i in range(4)],
                   [dict(cow("DancingCow", -2, 6, 45), rotation=(0, 200, 10)),
                    dict(sheep("DancingSheep", 2, 6), rotation=(0, 160, -10)),
                    hen("DancingHen", 0, 5)],
                   confetti(12, 8, 12, 16) + fireworks(0, 20, 30)]),
                  [((14, 6, -6), (0, 2, 8)), ((-12, 12, -10), (0, 4, 20))],
                  say="Park on the big star!")]),
    ]


def certificate():
    """The award for the finished farm: drawn by tools/make_frontend_sprites.py (its farm():
    the red barn, the windmill and the duck pond), so nothing more is drawn here."""
    return None


def build():
    return site_file(SITE, levels(), [ground(MEADOW, SAND, "#A58A64"), scenery(), site_base()])
