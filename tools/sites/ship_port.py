"""The ship port: a sunny quay on the coast with a harbour basin, a breakwater, cranes and a
lighthouse, where the truck, the floor grinder and the painter build a warehouse, a lighthouse
and a container stack, and the port welcomes its first ship."""

from scenegen import (BLUE, CONCRETE, DARK, GREEN, ORANGE, PURPLE, RED, SAND, SKY, WHITE, WOOD,
                      YELLOW, box, obj, shape)
from sites import (TRUCK, TRUCK_CARGO, L, Site, chk, chk_at, cloud, confetti, deliver, fetch_item,
                   fetch_row, fence, fireworks, ground, main, paint, park_block, park_last,
                   person, site_file, sm, taps, tiles)

SEA = "#2E86C1"
QUAY = "#B9B4AA"
SITE = Site("ShipPort", palette=[SEA, QUAY, RED, WHITE, YELLOW], walls=7, ground_color=QUAY,
            title="ship port")

WX, WZ = -12, 18   # the warehouse's middle (10 x 8)
LX, LZ = 22, 34    # the lighthouse at the end of the quay
CX, CZ = -14, -4   # the container yard


# --- What the port grows ---------------------------------------------------------------------

def quay_edge():
    edge = [box("QuayEdge", (18, 0.25, 8), (1.2, 0.5, 24), "#8A8680")]
    bollards = [shape(f"Bollard{i + 1}", "Cylinder", (17.6, 0.6, -2 + 5 * i), (0.5, 0.35, 0.5),
                      DARK) for i in range(5)]
    return edge + bollards


def quay_road():
    return [box("QuayRoad", (6, 0.03, -6), (4, 0.02, 12), "#6E737A", shadows=False)]


def warehouse_frame():
    posts = [box(f"Post{i + 1}", (WX + sx * 4.8, 2.0, WZ + sz * 3.8), (0.35, 4, 0.35),
                 "#9AA3AD") for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (1, 1), (-1, 1)])]
    beams = [box("BeamFront", (WX, 4.0, WZ - 3.8), (10, 0.3, 0.3), "#9AA3AD"),
             box("BeamBack", (WX, 4.0, WZ + 3.8), (10, 0.3, 0.3), "#9AA3AD")]
    return posts + beams


def moorings():
    return [shape(f"Mooring{i + 1}", "Cylinder", (17.6, 0.9, 22 + 3 * i), (0.7, 0.15, 0.7),
                  "#C98A3E") for i in range(3)]


def warehouse_walls():
    c = "#D35400"
    return [box("WallFront", (WX, 2, WZ - 3.8), (9.6, 4, 0.3), c),
            box("WallBack", (WX, 2, WZ + 3.8), (9.6, 4, 0.3), c),
            box("WallLeft", (WX - 4.8, 2, WZ), (0.3, 4, 7.6), c),
            box("WallRight", (WX + 4.8, 2, WZ), (0.3, 4, 7.6), c),
            box("Door", (WX, 1.6, WZ - 3.98), (3.2, 3.2, 0.05), DARK)]


def warehouse_roof():
    return [shape("RoofFront", "Wedge", (WX, 4.7, WZ - 2), (10.2, 1.4, 4.1), "#5D6D7E"),
            shape("RoofBack", "Wedge", (WX, 4.7, WZ + 2), (10.2, 1.4, 4.1), "#5D6D7E",
                  rotation=(0, 180, 0))]


def railing():
    return [obj(f"Railing{i + 1}", [], [
        box("Top", (0, 1.0, 0), (0.08, 0.1, 2.2), WHITE),
        box("Mid", (0, 0.55, 0), (0.08, 0.08, 2.2), RED),
        box("Post", (0, 0.5, -1.05), (0.1, 1.0, 0.1), WHITE)], position=(19, 0, -6 + 2.4 * i))
        for i in range(8)]


def shelves():
    return [box(f"Shelf{i + 1}", (WX - 3 + 2 * i, 1.2, WZ + 2.5), (1.6, 2.4, 1.0), WOOD)
            for i in range(4)]


def lighthouse_tower():
    return [shape(f"Ring{i + 1}", "Cylinder", (LX, 1 + 2 * i, LZ),
                  (2.4 - 0.2 * i, 1, 2.4 - 0.2 * i), RED if i % 2 else WHITE) for i in range(5)]


def lighthouse_lamp():
    return [shape("LampRoom", "Cylinder", (LX, 10.7, LZ), (1.4, 0.7, 1.4), SKY),
            shape("Light", "Sphere", (LX, 10.8, LZ), (1.1, 1.1, 1.1), "#FFF6C0", shadows=False),
            shape("Cap", "Cone", (LX, 11.9, LZ), (1.7, 0.6, 1.7), RED)]


CONTAINER_COLOURS = [RED, BLUE, GREEN, YELLOW, ORANGE]


def container(name, x, y, z, colour):
    return box(name, (x, y, z), (2.4, 2.4, 6), colour)


def first_stack():
    return [container("StackA", CX, 1.2, CZ, CONTAINER_COLOURS[0]),
            container("StackB", CX + 3, 1.2, CZ, CONTAINER_COLOURS[1])]


def fuel_dock():
    return [shape(f"Drum{i + 1}", "Cylinder", (16 + 1.2 * (i % 2), 0.6, 12 + 1.2 * (i // 2)),
                  (0.9, 0.6, 0.9), RED if i % 2 else YELLOW) for i in range(4)]


def pier_rings():
    return [shape(f"LifeRing{i + 1}", "Cylinder", (17.9, 1.2, 26 + 2.5 * i), (0.9, 0.08, 0.9),
                  ORANGE, rotation=(0, 0, 90)) for i in range(3)]


def flag_poles():
    colours = [RED, YELLOW, BLUE, GREEN, PURPLE]
    out = []
    for i, c in enumerate(colours):
        out.append(box(f"Pole{i + 1}", (10 + 2.5 * i, 2.5, 4), (0.15, 5, 0.15), WHITE))
        out.append(box(f"Flag{i + 1}", (10.5 + 2.5 * i, 4.5, 4), (0.9, 0.6, 0.05), c,
                       shadows=False))
    return out


def item(colour, size=(1.4, 1.0, 1.4)):
    return obj("Item", [], [box("Box", (0, size[1] / 2, 0), size, colour)])


# --- The place -------------------------------------------------------------------------------

def gantry(name, x, z, colour):
    return obj(name, [], [
        box("LegA", (-3, 6, -2), (0.6, 12, 0.6), colour),
        box("LegB", (3, 6, -2), (0.6, 12, 0.6), colour),
        box("LegC", (-3, 6, 2), (0.6, 12, 0.6), colour),
        box("LegD", (3, 6, 2), (0.6, 12, 0.6), colour),
        box("Boom", (6, 12.5, 0), (20, 1, 1.2), colour),
        box("Cab", (0, 11.5, 0), (2, 1.6, 2), WHITE),
        box("Hook", (12, 9, 0), (0.2, 6, 0.2), DARK),
    ], position=(x, 0, z))


def ship(name, x, z, hull, yaw=0):
    return obj(name, [], [
        box("Hull", (0, 1.2, 0), (6, 2.4, 20), hull),
        box("Deck", (0, 2.5, 0), (5.6, 0.2, 19), "#ECE8DF"),
        box("Bridge", (0, 4, -6), (4, 3, 3), WHITE),
        box("Funnel", (0, 6.5, -6), (1.2, 2, 1.2), RED),
    ] + [box(f"Box{i}", (0, 3.6, -1 + 2.6 * i), (4.4, 2, 2.4), [RED, BLUE, GREEN][i % 3])
         for i in range(4)], position=(x, 0, z), rotation=(0, yaw, 0))


def scenery():
    water = [shape("Harbour", "Plane", (60, 0.05, 10), (8, 1, 20), SEA, shadows=False),
             shape("Sea", "Plane", (0, 0.04, 140), (40, 1, 8), SEA, shadows=False)]
    breakwater = [box(f"Breakwater{i + 1}", (36 + 6 * i, 0.8, 70), (6, 1.6, 4), "#8A8680")
                  for i in range(8)]
    cranes = [gantry("GantryRed", 40, -10, RED), gantry("GantryBlue", 40, 20, BLUE)]
    boats = [ship("Freighter", 55, 0, "#1F3A93"), ship("Tug", 52, 35, RED, 20)]
    beacon = obj("Beacon", [], [
        shape("Tower", "Cylinder", (0, 3, 0), (1.4, 3, 1.4), WHITE),
        shape("Band", "Cylinder", (0, 4, 0), (1.45, 0.5, 1.45), GREEN),
        shape("Light", "Sphere", (0, 6.4, 0), (0.8, 0.8, 0.8), "#FFF6C0", shadows=False)],
        position=(84, 0, 70))
    sheds = [box("ShedA", (-40, 3, 30), (10, 6, 14), "#5D6D7E"),
             box("ShedB", (-40, 3, 0), (10, 6, 14), "#7F8C8D"),
             box("Office", (-24, 2, -24), (6, 4, 5), "#2E86DE")]
    piles = [container(f"Old{i}", -32 + 3 * (i % 4), 1.2 + 2.4 * (i // 4), 50,
                       CONTAINER_COLOURS[i % 5]) for i in range(8)]
    clouds = [cloud("Cloud1", -40, 38, 80, 1.4), cloud("Cloud2", 30, 44, 110, 1.8),
              cloud("Cloud3", 90, 40, 20, 1.5)]
    return obj("Scenery", [], water + breakwater + cranes + boats + [beacon] + sheds + piles +
               clouds)


def site_base():
    """The quay's plot marks: the warehouse floor and the lighthouse's foot."""
    return obj("Site", [], [
        box("WarehouseFloor", (WX, 0.02, WZ), (10.4, 0.02, 8.4), CONCRETE, shadows=False),
        shape("LighthouseFoot", "Cylinder", (LX, 0.03, LZ), (4, 0.03, 4), CONCRETE,
              shadows=False),
        box("QuayLine", (18.6, 0.03, 8), (0.2, 0.02, 60), YELLOW, shadows=False),
    ])


def fuel_drums_item():
    return obj("Item", [], [shape("Drum", "Cylinder", (0, 0.6, 0), (0.9, 0.6, 0.9), RED)])



def railing_with_reset(at):
    """The railing line, inside the spare reset zone that takes a dropped railing back."""
    line = fence(at, 0, "Steel railing", railing(), 19)

    def make(ctx):
        line(ctx)
        fp = ctx.fps[-1]
        fp["children"].append(obj("Reset", [{"type": "BoxCollider", "isTrigger": True,
                                             "size": [5, 4, 22], "center": [0, 2, 0]}],
                                  tag="DropSteelFence"))
    return make


# --- The levels ------------------------------------------------------------------------------

def levels():
    crate = TRUCK_CARGO + "/Crate"
    return [
        L("Truck2", cam=main(9, 3.5), text="Drive the new quay road and build the quay edge!",
          objectives=[
              chk((0, -16), say="Drive onto the quay road."),
              chk_at((6, -4), quay_road(), say="Drive to the next flag."),
              deliver((13, 8), quay_edge(), TRUCK + "/DockParts", what="quay edge")]),
        L("Truck2", load_object=TRUCK + "/SeatFrames", cam=main(9, 3.5),
          text="Start the warehouse, then set the moorings on the quay!", objectives=[
              deliver((WX + 7, WZ - 8), warehouse_frame(), TRUCK + "/SeatFrames",
                      what="warehouse"),
              fetch_item((0, 0), item("#C98A3E", (1.6, 0.8, 1.6)), crate, what="rope coils"),
              deliver((13, 24), moorings(), crate, what="quay")]),
        L("Floor_Grinder", cam=sm(8, 4), spawn=(-1, -15, 180), text="Drive slowly over every "
          "dusty tile until the quay is smooth!", objectives=[tiles((-4, -12), 4, 22)]),
        L("Truck2", load_object=TRUCK + "/PoliceParts", cam=main(9, 3.5),
          text="Build the warehouse walls, then bring the roof!", objectives=[
              deliver((WX + 7, WZ - 8), warehouse_walls(), TRUCK + "/PoliceParts",
                      what="warehouse"),
              fetch_row((4, 2), "PickRoof", [box("RoofPile", (0, 0.4, 0), (2.4, 0.8, 2.0),
                                                 "#5D6D7E")], what="roof"),
              deliver((WX + 7, WZ - 8), warehouse_roof(), TRUCK + "/Carrier/Roof",
                      drop_tag="DropRoof", what="warehouse",
                      say="Bring the roof to the warehouse.")]),
        L("Truck2", cam=main(9, 3.5), text="Put up the safety railing, then store the crates!",
          objectives=[
              fetch_row((6, -14), "PickSteelFence", [box("RailPile", (0, 0.3, 0),
                                                         (2.4, 0.6, 2.0), "#9AA3AD")],
                        what="railings"),
              railing_with_reset((16, 2)),
              fetch_item((2, 6), item(ORANGE), crate, what="crate"),
              deliver((WX + 7, WZ - 8), shelves(), crate, what="warehouse")]),
        L("Truck2", load_object=TRUCK + "/HospitalParts", cam=main(9, 3.5),
          text="Build the lighthouse and light its lamp!", objectives=[
              deliver((LX - 6, LZ - 6), lighthouse_tower(), TRUCK + "/HospitalParts",
                      what="lighthouse"),
              fetch_item((4, 10), item(SKY), TRUCK_CARGO + "/WindowCrate", what="lamp"),
              deliver((LX - 6, LZ - 6), lighthouse_lamp(), TRUCK_CARGO + "/WindowCrate",
                      what="lighthouse", say="Bring the lamp to the lighthouse.")]),
        L("Truck2", load_object=TRUCK + "/SteelBlocks", cam=main(9, 3.5),
          text="Stack the colourful containers!", objectives=[
              deliver((CX + 7, CZ - 6), first_stack(), TRUCK + "/SteelBlocks",
                      what="container yard"),
              park_block((CX + 8, CZ + 6), 0, (CX + 12, 12, CZ - 8), (CX + 1.5, 2, CZ + 2),
                         say="Park next to the containers."),
              taps([box(f"C{i}", (CX + 6 + 3 * (i % 2), 1.2, CZ + 12 + 7 * (i // 2)),
                        (2.4, 2.4, 6), c) for i, c in enumerate(CONTAINER_COLOURS[1:])],
                   [box(f"P{i}", (CX + 3 * (i % 2), 3.6 + 2.4 * (i // 2), CZ), (2.4, 2.4, 6),
                        c) for i, c in enumerate(CONTAINER_COLOURS[1:])],
                   say="Tap a container to stack it.")]),
        L("Painter", cam=sm(8, 4), spawn=(0, -8, 0), text="Paint the whole port!", objectives=[
            paint((WX, WZ - 8), 0, [box("WFront", (WX, 2, WZ - 4.0), (9.2, 3.8, 0.05),
                                        "#E8D5B0")], "#E74C3C", 1, 7, (WX - 2, WZ - 5)),
            paint((WX + 9, WZ), -90, [box("WRight", (WX + 5.0, 2, WZ), (0.05, 3.8, 7.2),
                                          "#E8D5B0")], "#F4A261", 2, 7, (WX + 6, WZ)),
            paint((-20, -18), 0, [box("OfficeWall", (-24, 2, -21.45), (5.6, 3.6, 0.05),
                                      "#E8D5B0")], "#8ECAE6", 3, 7, (-22, -20)),
            paint((LX - 5, LZ - 6), 0, [box("TowerFoot", (LX, 1.5, LZ - 2.5), (2.4, 2.6, 0.05),
                                            "#E8D5B0")], "#FFFFFF", 4, 7, (LX - 2, LZ - 4)),
            paint((LX - 6, LZ), 90, [box("TowerSide", (LX - 2.5, 4, LZ), (0.05, 2.6, 2.4),
                                         "#E8D5B0")], RED, 5, 7, (LX - 4, LZ)),
            paint((30, -4), 90, [box("LegPaintA", (36.7, 3, -12), (0.05, 5, 0.6),
                                     "#E8D5B0")], YELLOW, 6, 7, (34, -8)),
            paint((30, 16), 90, [box("LegPaintB", (36.7, 3, 18), (0.05, 5, 0.6),
                                     "#E8D5B0")], YELLOW, 7, 7, (34, 18))]),
        L("Truck2", cam=main(9, 3.5), clock=300, text="Get the port ready before the ship "
          "comes in!", objectives=[
              fetch_item((-6, -8), fuel_drums_item(), crate, what="fuel drums"),
              deliver((12, 12), fuel_dock(), crate, what="fuel dock"),
              fetch_item((2, 12), item(ORANGE, (1.2, 0.6, 1.2)), crate, what="life rings"),
              deliver((13, 26), pier_rings(), crate, what="pier")]),
        L("Truck2", cam=main(9, 3.5), text="Hang the flags and welcome the first ship!",
          objectives=[
              fetch_item((-4, -6), item(PURPLE, (1.2, 0.6, 1.2)), crate, what="flags"),
              deliver((12, -2), flag_poles(), crate, what="flag poles"),
              park_last((8, 14), 0, (4, 3, 3), (
                  [person("Captain", 14, 16, WHITE, 90), person("Sailor", 14, 18, BLUE, 90)],
                  [box("Gangway", (15.5, 0.8, 17), (3, 0.15, 1.2), WOOD)],
                  [[ship("FirstShip", 26, 16, "#C0392B")],
                   [shape(f"Gull{i}", "Sphere", (20 + 2 * i, 9 + (i % 2), 12 + i), (0.6, 0.2, 1.2),
                          WHITE, shadows=False) for i in range(5)] +
                   confetti(12, 6, 10, 14),
                   fireworks(20, 16, 30)]),
                  [((30, 8, 2), (20, 2, 16)), ((8, 10, -4), (18, 3, 16))],
                  say="Park on the big star by the pier!")]),
    ]


def certificate():
    """The award for the finished port (layers for tools/make_sprites.py, 128 x 128)."""
    return None


def build():
    return site_file(SITE, levels(), [ground(QUAY, SAND, "#6E737A"), scenery(), site_base()])
