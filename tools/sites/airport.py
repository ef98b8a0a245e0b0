"""The airport: a wide green plain with a long runway and big hangars, where the Follow-Me car,
the truck, the road rollers and the painter build the runway, a terminal and a control tower,
light the runway and meet the first plane."""

from scenegen import (BLUE, DARK, GREEN, ORANGE, PURPLE, RED, SAND, SKY, WHITE, YELLOW, box, obj,
                      shape)
from sites import (TRUCK, TRUCK_CARGO, L, Site, car, chk_at, cloud, confetti, deliver,
                   fetch_item, fireworks, ground, lamps, main, paint, park, park_last, park_swap,
                   patch, person, pour2, resurface, site_file, sm, tree)

FIELD = "#8CC084"
SITE = Site("Airport", palette=[SKY, WHITE, ORANGE, DARK, YELLOW], walls=8, ground_color=FIELD,
            title="airport")

RZ = 46            # the runway's middle line (it runs along x)
TX, TZ = -14, 14   # the terminal (12 x 6)
CX, CZ = 14, 16    # the control tower
HX, HZ = -36, 10   # the hangars
TAR = "#3D4147"


# --- What the airport grows ------------------------------------------------------------------

def cone(i, x, z):
    return shape(f"Cone{i}", "Cone", (x, 0.4, z), (0.6, 0.8, 0.6), ORANGE)


def asphalt(i, x):
    return [box(f"Asphalt{i}", (x, 0.03, -2), (3.2, 0.02, 8), TAR, shadows=False)]


def terminal_walls():
    return [box("TermBack", (TX, 2, TZ + 3), (12, 4, 0.3), WHITE),
            box("TermLeft", (TX - 6, 2, TZ), (0.3, 4, 6), WHITE),
            box("TermRight", (TX + 6, 2, TZ), (0.3, 4, 6), WHITE),
            box("TermRoof", (TX, 4.1, TZ), (12.4, 0.25, 6.4), "#5D6D7E")]


def terminal_windows():
    return [box(f"Window{i + 1}", (TX - 4.5 + 3 * i, 2, TZ - 3), (2.8, 3.6, 0.1), SKY)
            for i in range(4)]


def tower():
    return [shape("TowerShaft", "Cylinder", (CX, 4, CZ), (1.8, 4, 1.8), WHITE),
            shape("TowerCab", "Cylinder", (CX, 8.8, CZ), (3.4, 0.8, 3.4), SKY),
            shape("TowerCap", "Cylinder", (CX, 9.7, CZ), (3.6, 0.12, 3.6), DARK)]


def radar():
    return [box("RadarMast", (CX, 10.4, CZ), (0.15, 1.2, 0.15), DARK),
            box("RadarDish", (CX, 11.1, CZ), (1.8, 0.5, 0.15), WHITE)]


def runway_lamp(i, x, z):
    return [shape(f"Lamp{i}", "Sphere", (x, 0.3, z), (0.5, 0.3, 0.5), "#FFF6C0", shadows=False)]


def plane(name, x, y, z, yaw=0, colour=WHITE):
    return obj(name, [], [
        shape("Body", "Cylinder", (0, 1.6, 0), (2, 7, 2), colour, rotation=(90, 0, 0)),
        shape("Nose", "Sphere", (0, 1.6, 7), (2, 2, 2.4), colour),
        box("Wing", (0, 1.4, 0.5), (16, 0.25, 2.6), colour),
        box("Tail", (0, 3.4, -6), (0.25, 2.6, 1.8), RED),
        box("TailWing", (0, 2.0, -6.2), (5, 0.2, 1.2), colour),
        box("Stripe", (0, 1.9, 0), (2.05, 0.3, 12), BLUE),
    ], position=(x, y, z), rotation=(0, yaw, 0))


def bag_stack(x, z):
    return [box(f"Bag{i}", (x + 0.7 * (i % 3), 0.35 + 0.6 * (i // 3), z), (0.6, 0.5, 0.9),
                [RED, BLUE, GREEN, PURPLE, YELLOW, ORANGE][i]) for i in range(6)]


def item(colour, size=(1.4, 1.0, 1.4)):
    return obj("Item", [], [box("Box", (0, size[1] / 2, 0), size, colour)])


# --- The place -------------------------------------------------------------------------------

def hangar(name, x, z, colour):
    return obj(name, [{"type": "BoxCollider", "center": [0, 4, 0], "size": [14, 8, 12]}], [
        box("Walls", (0, 3.5, 0), (14, 7, 12), colour),
        shape("Roof", "Cylinder", (0, 7, 0), (14, 7, 6.2), "#D5D8DC", rotation=(0, 0, 90)),
        box("Door", (7.02, 3, 0), (0.05, 6, 9), DARK)], position=(x, 0, z))


def scenery():
    runway = [box("Runway", (0, 0.025, RZ), (220, 0.02, 14), TAR, shadows=False),
              box("RunwayEdgeN", (0, 0.035, RZ + 6.6), (220, 0.01, 0.3), WHITE, shadows=False),
              box("RunwayEdgeS", (0, 0.035, RZ - 6.6), (220, 0.01, 0.3), WHITE, shadows=False)]
    dashes = [box(f"Centre{i}", (-100 + 10 * i, 0.04, RZ), (5, 0.01, 0.4), WHITE, shadows=False)
              for i in range(21)]
    numbers = [box("End09", (-104, 0.04, RZ), (2, 0.01, 8), WHITE, shadows=False),
               box("End27", (104, 0.04, RZ), (2, 0.01, 8), WHITE, shadows=False)]
    hangars = [hangar("HangarA", HX, HZ, "#2E86DE"), hangar("HangarB", HX, HZ + 16, "#5DADE2")]
    parked = [plane("ParkedPlane", -60, 0, 20, 90, "#ECF0F1")]
    sock = obj("Windsock", [], [box("Pole", (0, 2.5, 0), (0.15, 5, 0.15), WHITE),
                                shape("Sock", "Cone", (0.9, 4.7, 0), (0.6, 1.8, 0.6), ORANGE,
                                      rotation=(0, 0, 90))], position=(30, 0, 30))
    trees = [tree(f"Tree{i + 1}", x, z, s) for i, (x, z, s) in enumerate(
        [(-44, -20, 1.1), (44, -18, 1.2), (-50, -40, 1.0), (40, -45, 1.3), (50, 0, 1.0)])]
    clouds = [cloud("Cloud1", -40, 38, 80, 1.4), cloud("Cloud2", 30, 44, 100, 1.8),
              cloud("Cloud3", 90, 40, 20, 1.5)]
    return obj("Scenery", [], runway + dashes + numbers + hangars + parked + [sock] + trees +
               clouds)


def site_base():
    return obj("Site", [], [
        box("Apron", (0, 0.015, 22), (60, 0.02, 24), "#B9B4AA", shadows=False),
        box("TerminalPlot", (TX, 0.03, TZ), (12.4, 0.02, 6.4), "#D5D8DC", shadows=False),
    ])


# --- The levels ------------------------------------------------------------------------------


def levels():
    cargo = TRUCK_CARGO + "/Crate"
    lamp_spots = [(-8, -14), (8, -6), (-6, 2), (10, 6), (0, 12)]
    return [
        L("FollowMeCar", cam=car(6, 2.5), text="Drive the Follow-Me car round the new airport!",
          objectives=[
              chk_at((0, -16), [cone(1, 3, -16)], say="Drive past the cones."),
              chk_at((-8, -4), [cone(2, -5, -4)], say="Drive to the next cones."),
              chk_at((6, 4), [cone(3, 9, 4)], say="Drive to the last cones."),
              park((-2, 14), say="Park at the new terminal.")]),
        L("Truck2", load_object=TRUCK + "/FenceLoad", cam=main(9, 3.5),
          text="Lead the two concrete trucks to pour, then drive the road roller along the "
          "runway!",
          objectives=[
              pour2([(6, -18), (12, -6)], [(10.5, -17, 0), (16.5, -5, 0)],
                    [(10.5, -22), (16.5, -10)]),
              park_swap((-6, -8), 0, "RunwayRoller", (-10, -8), 0, "Truck2", "road roller"),
              chk_at((-10, 2), asphalt(1, -10), say="Roll along the new runway."),
              chk_at((-10, 12), asphalt(2, -10), say="Keep rolling."),
              chk_at((-10, 22), asphalt(3, -10), say="Roll to the last strip.")]),
        L("RunwayRoller", cam=main(9, 3.5), text="Fix the two holes, then roll new tarmac "
          "over every cracked patch!", objectives=[
              patch((-4, -10)), patch((6, 0)),
              resurface([("Tar", (0, 8 + 4.5 * i), (3.6, 3.6)) for i in range(8)], (0, 52),
                        surface=TAR)]),
        L("Truck2", load_object=TRUCK + "/PoliceParts", cam=main(9, 3.5),
          text="Build the terminal and fit its big windows!", objectives=[
              deliver((TX + 4, TZ - 9), terminal_walls(), TRUCK + "/PoliceParts",
                      what="terminal"),
              fetch_item((6, -8), item(SKY), TRUCK_CARGO + "/WindowCrate", what="glass"),
              deliver((TX + 4, TZ - 9), terminal_windows(), TRUCK_CARGO + "/WindowCrate",
                      what="terminal", say="Bring the glass to the terminal.")]),
        L("Truck2", load_object=TRUCK + "/HospitalParts", cam=main(9, 3.5),
          text="Build the control tower and put the radar on top!", objectives=[
              deliver((CX - 6, CZ - 7), tower(), TRUCK + "/HospitalParts", what="tower"),
              fetch_item((-4, -6), item(WHITE, (1.6, 0.6, 1.2)), TRUCK_CARGO + "/Vane",
                         what="radar"),
              deliver((CX - 6, CZ - 7), radar(), TRUCK_CARGO + "/Vane", what="tower",
                      say="Bring the radar to the tower.")]),
        L("Truck2", load_object=TRUCK + "/Floodlights", cam=main(9, 3.5),
          text="Stop at each light spot and tap Lamp to light the way to the runway!",
          objectives=[
              lamps(lamp_spots, [runway_lamp(i + 1, at[0] + 3, at[1])
                                 for i, at in enumerate(lamp_spots)],
                    [TRUCK + f"/Floodlights/Lamp{i}" for i in range(5)], TRUCK + "/Floodlights",
                    say="Stop at each light and tap Lamp.")]),
        L("Painter", cam=sm(8, 4), spawn=(0, -8, 0), text="Paint the whole airport!",
          objectives=[
              paint((TX - 9, TZ), 90, [box("TLeft", (TX - 6.2, 2, TZ), (0.05, 3.6, 5.6),
                                           "#E8D5B0")], "#F4A261", 1, 8, (TX - 8, TZ)),
              paint((TX + 9, TZ), -90, [box("TRight", (TX + 6.2, 2, TZ), (0.05, 3.6, 5.6),
                                            "#E8D5B0")], "#8ECAE6", 2, 8, (TX + 8, TZ)),
              paint((TX - 4, TZ + 7), 180, [box("TBackL", (TX - 3, 2, TZ + 3.2),
                                                (5.6, 3.6, 0.05), "#E8D5B0")], YELLOW, 3, 8,
                    (TX - 3, TZ + 6)),
              paint((TX + 4, TZ + 7), 180, [box("TBackR", (TX + 3, 2, TZ + 3.2),
                                                (5.6, 3.6, 0.05), "#E8D5B0")], GREEN, 4, 8,
                    (TX + 3, TZ + 6)),
              paint((CX, CZ - 6), 0, [box("TowerFoot", (CX, 1.5, CZ - 1.85), (1.6, 2.6, 0.05),
                                          "#E8D5B0")], RED, 5, 8, (CX, CZ - 4)),
              paint((CX + 6, CZ), -90, [box("TowerSide", (CX + 1.85, 1.5, CZ), (0.05, 2.6, 1.6),
                                            "#E8D5B0")], BLUE, 6, 8, (CX + 4, CZ)),
              paint((HX + 12, HZ - 2), -90, [box("HangarDoorA", (HX + 7.05, 3, HZ - 3),
                                                 (0.05, 5, 3), "#E8D5B0")], ORANGE, 7, 8,
                    (HX + 10, HZ - 3)),
              paint((HX + 12, HZ + 16), -90, [box("HangarDoorB", (HX + 7.05, 3, HZ + 13),
                                                  (0.05, 5, 3), "#E8D5B0")], PURPLE, 8, 8,
                    (HX + 10, HZ + 13))]),
        L("TaxiwayRoller", cam=main(9, 3.5), text="Build the taxiway and park on the pad!",
          objectives=[
              chk_at((8, -14), [box("Taxi1", (8, 0.03, -10), (4, 0.02, 6), TAR,
                                    shadows=False)], say="Roll along the taxiway."),
              chk_at((8, -2), [box("Taxi2", (8, 0.03, 2), (4, 0.02, 6), TAR, shadows=False)],
                     say="Keep rolling."),
              resurface([("PaintRoad", (8, 8 + 4.5 * i), (3.6, 3.6)) for i in range(4)] +
                        [("CarpetedRoad", (8, 26 + 4.5 * i), (3.6, 3.6)) for i in range(6)],
                        (8, 60), surface=TAR, say="Roll off the old paint and lay the taxiway.")]),
        L("Truck2", cam=main(9, 3.5), clock=300, text="Load the bags before the plane leaves!",
          objectives=[
              fetch_item((-6, -8), item(RED, (1.4, 0.9, 1.0)), cargo, what="luggage"),
              deliver((10, 24), bag_stack(14, 28), cargo, what="plane hold",
                      say="Bring the bags to the plane."),
              fetch_item((4, -4), item(WHITE, (1.2, 0.8, 1.2)), cargo, what="food boxes"),
              deliver((TX + 4, TZ - 9), bag_stack(TX + 2, TZ - 5), cargo, what="gate",
                      say="Bring the food to the gate.")],
          extra=[plane("WaitingPlane", 18, 0, 32, -90)]),
        L("FollowMeCar", cam=car(6, 2.5), text="The airport is ready! Meet the first plane!",
          objectives=[
              chk_at((0, -14), runway_lamp(11, 3, -14), say="Drive through the lights."),
              chk_at((-6, 0), runway_lamp(12, -3, 0), say="Drive to the next light."),
              park_last((0, 14), 0, (4, 3, 3), (
                  [person("Pilot", 4, 18, WHITE, 0), person("Guest", 6, 18, RED, 0)],
                  [box("Carpet", (5, 0.04, 22), (1.6, 0.02, 6), RED, shadows=False)],
                  [[plane("FirstPlane", 0, 0, RZ, 90)],
                   [person("Passenger1", 2, 24, BLUE, 180), person("Passenger2", 4, 24, GREEN,
                                                                   180)],
                   confetti(12, 8, 12, 20) + fireworks(0, 22, RZ)]),
                  [((14, 6, 8), (2, 2, 24)), ((-20, 14, 10), (0, 3, RZ))],
                  say="Park on the big star!")]),
    ]


def certificate():
    """The award for the finished airport (layers for tools/make_sprites.py, 128 x 128)."""
    return None


def build():
    return site_file(SITE, levels(), [ground(FIELD, SAND, "#6E737A"), scenery(), site_base()])
