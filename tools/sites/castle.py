"""The castle: a wooded hilltop above a river, with a stone quarry below, where the road roller,
the digger, the truck and the painter build the road up, dig the moat, raise the stone walls,
the towers and the drawbridge, paint it all and drive the king and queen to their feast."""

import math

from scenegen import (BLUE, DARK, GREEN, ORANGE, PURPLE, RED, SAND, WHITE, WOOD, YELLOW, box,
                      obj, shape)
from sites import (TRUCK, TRUCK_CARGO, VEHICLES, L, Site, car, chk, chk_at, cloud, confetti, cut,
                   deliver, dig, drill_road, drill_rock, ex, fetch_item, fireworks, forks, ground,
                   main, paint, park_last, park_swap, person, resurface, scoop, site_file, sm, tip,
                   tree, tut)

SHIPPED = True

HILL = "#6FA65A"
STONE = "#A39E96"
SITE = Site("Castle", palette=[STONE, HILL, RED, BLUE, YELLOW], walls=13, ground_color=HILL,
            title="castle")

KX, KZ = 0, 30      # the castle's courtyard middle
TAR = "#3D4147"
QX, QZ = -38, -9    # the quarry's gate in its east wall
# The cutter's carrier, where the cut logs ride (tools/make_excavator.py).
CUTTER = VEHICLES["Excavator"] + "/RearArm/Carriage/Swing/Boom/Dipper/Extension/BucketJoint/" \
    "Cutter/Carrier"
TOWERS = [(-9, 21), (9, 21), (9, 39), (-9, 39)]


MOAT = 18           # the moat's four sides stand this far from the courtyard middle


def moat_cells():
    """The moat's 48 dig cells: a straight trench of 12 along each side of the castle, well
    clear of the towers, with room at the corners for the digger to turn left onto the next
    one. Offsets from the middle of the south side (the FP); the digger starts west of it,
    facing along it."""
    run = [-11 + 2 * i for i in range(12)]
    south = [(x, 0) for x in run]
    east = [(MOAT, MOAT + z) for z in run]
    north = [(-x, 2 * MOAT) for x in run]
    west = [(-MOAT, MOAT - z) for z in run]
    return south + east + north + west


# --- What the castle grows -------------------------------------------------------------------

def road_strip(i, z):
    return [box(f"Road{i}", (0, 0.03, z), (4, 0.02, 6), "#8F949B", shadows=False)]


def wall(name, pos, size):
    return box(name, pos, size, STONE)


def wall_one():
    return [wall("WallWest", (KX - 9, 2, KZ), (1.2, 4, 16)),
            box("BattlementsWest", (KX - 9, 4.3, KZ), (1.3, 0.6, 16), "#8A8680")]


def wall_two():
    return [wall("WallEast", (KX + 9, 2, KZ), (1.2, 4, 16)),
            box("BattlementsEast", (KX + 9, 4.3, KZ), (1.3, 0.6, 16), "#8A8680")]


def wall_three():
    return [wall("WallNorth", (KX, 2, KZ + 9), (16, 4, 1.2)),
            box("BattlementsNorth", (KX, 4.3, KZ + 9), (16, 0.6, 1.3), "#8A8680")]


def log_pile(n):
    """The logs of the cleared trees, stacked by the quarry path."""
    return [shape(f"PileLog{n}_{i}", "Cylinder", (-16 + 0.9 * i, 0.35 + 0.6 * n, -4),
                  (0.6, 1.3, 0.6), WOOD, rotation=(90, 0, 0)) for i in range(3)]


def test_stone():
    """The stone the drill is tried on: it wears away and completes nothing."""
    return obj("TestStone", [
        {"type": "BoxCollider", "center": [0, 0.5, 0], "size": [1.4, 1, 1.4]},
        {"type": "Drillable", "drillType": "Rock", "drillTime": 3}], [
        shape("Stone", "Sphere", (0, 0.5, 0), (1.5, 1.1, 1.5), "#B8B2A7")],
        position=(-6, 0, 3))


def quarry_walls():
    """The quarry's stone walls west of the castle: its one way in is the gate in the east
    wall that the rock fills on the drilling level."""
    x0, x1, z0, z1 = QX - 14, QX, QZ - 7, QZ + 7
    gap = 2.3

    def wall(name, pos, size):
        return box(name, pos, size, "#8A8680", collider=True)
    return obj("Quarry", [], [
        wall("WallEastS", (x1, 1, (z0 + QZ - gap) / 2), (0.8, 2, QZ - gap - z0)),
        wall("WallEastN", (x1, 1, (z1 + QZ + gap) / 2), (0.8, 2, z1 - QZ - gap)),
        wall("WallNorth", ((x0 + x1) / 2, 1, z1), (x1 - x0, 2, 0.8)),
        wall("WallSouth", ((x0 + x1) / 2, 1, z0), (x1 - x0, 2, 0.8)),
        wall("WallWest", (x0, 1, (z0 + z1) / 2), (0.8, 2, z1 - z0)),
        box("QuarryFloor", ((x0 + x1) / 2, 0.02, QZ), (x1 - x0, 0.02, z1 - z0), "#B9B4AA",
            shadows=False)])


def tower_base(i):
    """The stone plinth round the foot of tower i (1 to 4), set from the forks' pallet."""
    x, z = TOWERS[i - 1]
    out = []
    for j in range(8):
        a = j * math.pi / 4
        out.append(box(f"Plinth{i}_{j}", (x + 2.1 * math.sin(a), 0.35, z - 2.1 * math.cos(a)),
                       (1.6, 0.7, 0.7), "#8A8680", rotation=(0, -math.degrees(a), 0)))
    return out


def drawbridge():
    return [box("Drawbridge", (KX, 0.2, KZ - 10.5), (4, 0.3, 4), WOOD),
            box("ChainL", (KX - 1.9, 2.2, KZ - 9.5), (0.1, 4, 0.1), DARK),
            box("ChainR", (KX + 1.9, 2.2, KZ - 9.5), (0.1, 4, 0.1), DARK),
            wall("GateWallL", (KX - 5.5, 2, KZ - 9), (7, 4, 1.2)),
            wall("GateWallR", (KX + 5.5, 2, KZ - 9), (7, 4, 1.2))]


def keep_banners():
    return [box(f"Banner{i + 1}", (KX - 1.5 + 3 * i, 5, KZ + 3.4), (1.2, 2.4, 0.05),
                [RED, BLUE][i], shadows=False) for i in range(2)]


def tower_flag(i, x, z, colour):
    return [box(f"FlagPole{i}", (x, 8.5, z), (0.12, 3, 0.12), WHITE),
            box(f"Flag{i}", (x + 0.6, 9.4, z), (1.2, 0.8, 0.05), colour, shadows=False)]


def item(colour, size=(1.4, 1.0, 1.4)):
    return obj("Item", [], [box("Box", (0, size[1] / 2, 0), size, colour)])


# --- The place -------------------------------------------------------------------------------

def towers():
    out = []
    for i, (x, z) in enumerate(TOWERS):
        out.append(obj(f"Tower{i + 1}", [{"type": "CapsuleCollider", "radius": 1.8,
                                          "height": 7, "center": [0, 3.5, 0]}], [
            shape("Drum", "Cylinder", (0, 3.5, 0), (3.6, 3.5, 3.6), STONE),
            shape("Roof", "Cone", (0, 8, 0), (4.2, 2, 4.2), [RED, BLUE][i % 2])],
            position=(x, 0, z)))
    return out


def keep():
    return obj("Keep", [{"type": "BoxCollider", "center": [0, 3, 0], "size": [6, 6, 6]}], [
        box("Hall", (0, 3, 0), (6, 6, 6), "#BDB7AB"),
        box("Door", (0, 1.2, -3.02), (1.6, 2.4, 0.05), WOOD),
        shape("Roof", "Wedge", (0, 6.8, 0), (6.4, 1.6, 6.4), RED)], position=(KX, 0, KZ + 4))


def scenery():
    forest = [(-30, -20, 1.2), (-34, 0, 1.3), (-28, 20, 1.1), (-36, 40, 1.4), (30, -22, 1.1),
              (34, -2, 1.3), (30, 50, 1.2), (-14, 56, 1.0), (16, 58, 1.3), (-22, -40, 1.2),
              (24, -42, 1.0), (-44, 60, 1.3), (44, 20, 1.1)]
    trees = [tree(f"Tree{i + 1}", x, z, s, crown="#2E7D32", top="#43A047")
             for i, (x, z, s) in enumerate(forest)]
    river = [shape("River", "Plane", (56, 0.04, 10), (1.4, 1, 24), "#3E7CB1", shadows=False),
             box("Bridge", (56, 0.4, -30), (16, 0.4, 4), WOOD)]
    quarry = [shape(f"Rock{i}", "Sphere", (QX - 12 + 2.5 * (i % 3), 1.0 + (i // 4),
                                           QZ - 4 + 3 * (i % 4)), (3, 2, 2.6), STONE)
              for i in range(8)]
    hill = [shape("Hill", "Sphere", (0, -18, 110), (140, 40, 60), HILL),
            shape("FarHill", "Sphere", (-90, -20, 60), (80, 36, 80), "#5E9150")]
    clouds = [cloud("Cloud1", -40, 38, 80, 1.4), cloud("Cloud2", 30, 44, 100, 1.8),
              cloud("Cloud3", 90, 40, 20, 1.5)]
    return obj("Scenery", [], trees + river + quarry + [quarry_walls()] + hill + clouds +
               towers() + [keep()])


def site_base():
    return obj("Site", [], [
        box("Courtyard", (KX, 0.02, KZ), (17, 0.02, 17), SAND, shadows=False),
    ])


# --- The levels ------------------------------------------------------------------------------


def paint_walls():
    """Thirteen spots round the castle: four towers, four walls, the gate, the keep twice, the
    chapel and the stable."""
    spots = [  # (at, yaw, wall centre, wall size, colour)
        ((-14, 21), 90, (-10.85, 2, 21), (0.05, 3, 2), RED),
        ((14, 21), -90, (10.85, 2, 21), (0.05, 3, 2), BLUE),
        ((14, 39), -90, (10.85, 2, 39), (0.05, 3, 2), RED),
        ((-14, 39), 90, (-10.85, 2, 39), (0.05, 3, 2), BLUE),
        ((-14, 30), 90, (-9.65, 2, 30), (0.05, 3, 6), YELLOW),
        ((14, 30), -90, (9.65, 2, 30), (0.05, 3, 6), YELLOW),
        ((-5, 44), 180, (-4, 2, 39.65), (5, 3, 0.05), GREEN),
        ((5, 44), 180, (4, 2, 39.65), (5, 3, 0.05), GREEN),
        ((-4, 15), 0, (-4, 2, 20.35), (3, 3, 0.05), ORANGE),
        ((-1, 24), 0, (-1.5, 3, 26.95), (2, 3, 0.05), PURPLE),
        ((5, 28), -90, (3.05, 3, 30), (0.05, 3, 3), PURPLE),
        ((-24, 6), 0, (-24, 1.5, 9.45), (4, 2.6, 0.05), "#F4A261"),
        ((24, 6), 0, (24, 1.5, 9.45), (4, 2.6, 0.05), "#B5E48C"),
    ]
    out = []
    for k, (at, yaw, c, size, colour) in enumerate(spots, start=1):
        out.append(paint(at, yaw, [box(f"Wall{k}", c, size, "#E8D5B0")], colour, k, 13,
                         ((at[0] + c[0]) / 2, (at[1] + c[2]) / 2)))
    return out


def levels():
    wood = CUTTER + "/Wood"
    crate = TRUCK_CARGO + "/Crate"
    blocks = TRUCK_CARGO + "/Vane"
    return [
        L("CastleRoller", cam=main(9, 3.5), text="Build the road up the castle hill!",
          objectives=[
              chk_at((0, -22), road_strip(1, -25), say="Roll to the first flag."),
              chk_at((-4, -12), road_strip(2, -16), say="Roll to the next flag."),
              chk_at((-4, -2), road_strip(3, -6), say="Keep rolling up the hill."),
              chk_at((0, 8), road_strip(4, 4), say="Roll to the top!")]),
        L("Excavator", cam=ex(), spawn=(0, -8, 180), text="Clear the trees off the castle "
          "hill with the cutter and stack the logs!", objectives=[
              cut((-6, 4)),
              deliver((-15, -4), log_pile(0), wood, drop_tag="DropWood", cam=False,
                      what="log pile", say="Put the logs on the pile."),
              cut((6, 6), ring=True, say="Now touch the other tree with the cutter."),
              deliver((-15, -4), log_pile(1), wood, drop_tag="DropWood", what="log pile",
                      say="Put the logs on the pile.")]),
        L("Excavator", cam=ex(), spawn=(-14, KZ - MOAT, 90), text="Drive the digger all round the "
          "castle to dig the moat!", objectives=[
              dig((KX, KZ - MOAT), 0, 0, "Castle3", cells=moat_cells(),
                  say="Drive over all the brown squares round the castle.")]),
        L("Excavator", cam=ex(), spawn=(QX + 24, QZ, 90), text="Practise with the drill, then "
          "break up the old road and the rock in the quarry gate!", objectives=[
              tut(["Tap the drill button, then push the joystick to put the drill on the "
                   "grey stone.",
                   "Hold the drill on a stone or a cracked road until it breaks."],
                  practice=[test_stone()]),
              drill_road((QX + 16, QZ), say="Drill the cracked old road!"),
              drill_road((QX + 10, QZ), say="Drill the next cracked bit!"),
              drill_rock((QX, QZ), (QX - 8, QZ), yaw=90)]),
        L("Truck2", load_object=TRUCK + "/SteelBlocks", cam=main(9, 3.5),
          text="Bring the stone blocks and build three walls!", objectives=[
              deliver((KX - 14, KZ - 12), wall_one(), TRUCK + "/SteelBlocks", what="west wall"),
              fetch_item((-8, -6), item(STONE), blocks, what="blocks"),
              deliver((KX + 14, KZ - 12), wall_two(), blocks, what="east wall"),
              fetch_item((8, -6), item(STONE), blocks, what="blocks"),
              deliver((KX + 14, KZ + 14), wall_three(), blocks, what="north wall")]),
        L("Excavator", cam=ex(), spawn=(0, 4, 0), text="Lift the stone pallets with the forks, "
          "then heap earth round the tower!", objectives=[
              forks((4, 10), (9, 16.2), tower_base(2), what="tower"),
              forks((-4, 10), (-9, 16.2), tower_base(1), what="tower"),
              scoop((-9, 6)),
              tip((-13, 15), (-13, 0.4, 15), heap="Mound", say="Tip the earth round the tower.")]),
        L("Truck2", load_object=TRUCK + "/SeatFrames", cam=main(9, 3.5),
          text="Fit the drawbridge, then pave the road with the roller!", objectives=[
              deliver((KX + 6, KZ - 16), drawbridge(), TRUCK + "/SeatFrames",
                      what="castle gate"),
              park_swap((-5, -21), 0, "CastleRoller", (0, -23), 0, "Truck2", "road roller"),
              resurface([("Tar", (0, -16 + 5 * i), (3.6, 3.6)) for i in range(6)], (0, 14.5),
                        surface=TAR)]),
        L("Painter", cam=sm(8, 4), spawn=(0, -8, 0), text="Paint the whole castle!",
          objectives=paint_walls()),
        L("Truck2", load_object=TRUCK + "/FenceLoad", clock=360, cam=main(9, 3.5),
          text="Hang the flags before the royal feast!", objectives=[
              deliver((KX + 6, KZ - 16), keep_banners(), TRUCK + "/FenceLoad", what="keep"),
              fetch_item((-8, -6), item(RED, (1.2, 0.6, 1.2)), crate, what="flag"),
              deliver((-14, 16), tower_flag(1, -9, 21, RED), crate, what="tower"),
              fetch_item((8, -6), item(BLUE, (1.2, 0.6, 1.2)), crate, what="flag"),
              deliver((14, 16), tower_flag(2, 9, 21, BLUE), crate, what="tower")]),
        L("RoyalCar", cam=car(6, 2.5), text="The castle is ready! Drive the king and queen to "
          "the feast!", objectives=[
              chk((0, -10), say="Drive over the drawbridge."),
              chk((0, 4), say="Drive to the courtyard."),
              park_last((0, 12), 0, (3, 3, 4), (
                  [person("King", -1, 15, PURPLE, 180), person("Queen", 1, 15, RED, 180)],
                  [box("Table", (0, 0.8, 18), (6, 0.2, 1.6), WOOD)],
                  [[box("Coach", (-6, 1.2, 14), (2, 2, 3), YELLOW)],
                   [shape(f"Cake{i}", "Cylinder", (-2 + 2 * i, 1.1, 18), (0.6, 0.3, 0.6),
                          [WHITE, "#F7B2BD", YELLOW][i]) for i in range(3)],
                   confetti(12, 8, 12, 20) + fireworks(0, 22, 36)]),
                  [((10, 6, 6), (0, 2, 16)), ((-16, 16, -6), (0, 5, KZ))],
                  say="Park on the big star!")]),
    ]


def certificate():
    """The award for the finished castle (layers for tools/make_sprites.py, 128 x 128): the
    castle on its green hill behind the moat, flags on its towers and the drawbridge down."""
    from make_sprites import circle, polygon, rounded_rect, union

    def c(h, a=255):
        h = h.lstrip("#")
        return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), a)

    def rect(x0, y0, x1, y1):
        return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1

    def teeth(x0, x1, y, w=6):
        return union(*[rect(x, y - 6, x + w, y) for x in range(int(x0), int(x1) - w + 1, 2 * w)])

    dome = circle(64, 196, 120)

    def hill(x, y):
        return 0 <= x <= 128 and y <= 122 and dome(x, y)
    stone, shade = c(STONE), c("#8A8680")
    towers = [(14, 30, RED), (98, 30, BLUE)]
    layers = [(circle(104, 18, 12), c(YELLOW)),
              (hill, c(HILL)),
              (rounded_rect(4, 100, 124, 116, 8), c("#3E7CB1")),     # the moat
              (rect(24, 56, 104, 102), stone),                         # the curtain wall
              (teeth(24, 104, 56), stone),
              (rect(46, 34, 82, 60), c("#BDB7AB")),                    # the keep
              (teeth(46, 82, 34), c("#BDB7AB")),
              (rect(63, 10, 65, 34), c(DARK)),
              (polygon([(65, 10), (80, 15), (65, 20)]), c(YELLOW))]
    for x0, x1, roof in towers:
        layers += [(rect(x0, 44, x1, 104), shade),
                   (polygon([(x0 - 3, 44), (x1 + 3, 44), ((x0 + x1) / 2, 22)]), c(roof)),
                   (rect((x0 + x1) / 2 - 1, 12, (x0 + x1) / 2 + 1, 24), c(DARK)),
                   (polygon([((x0 + x1) / 2 + 1, 12), ((x0 + x1) / 2 + 12, 16),
                             ((x0 + x1) / 2 + 1, 20)]), c(roof))]
    layers += [(union(rect(54, 78, 74, 102), circle(64, 78, 10)), c("#5C3D2E")),   # the gate
               (polygon([(54, 102), (74, 102), (78, 116), (50, 116)]), c(WOOD)),   # drawbridge
               (rect(34, 66, 40, 74), c(DARK)), (rect(88, 66, 94, 74), c(DARK))]
    return layers


def build():
    return site_file(SITE, levels(), [ground(HILL, SAND, "#8F949B"), scenery(), site_base()])
