"""The space station: a grey, cratered moon plain under a dark sky of planets, where the moon
buggy, the mixer, the truck, the floor grinder and the painter build a launch pad, a dome, solar
panels, an antenna, a greenhouse and a rocket, and watch it fly."""

from scenegen import (BLUE, DARK, GREEN, ORANGE, PURPLE, RED, SKY, WHITE, YELLOW, box, obj,
                      shape)
from sites import (TRUCK, TRUCK_CARGO, L, Site, car, chk, chk_at, confetti, deliver, fetch_item,
                   fireworks, ground, interior, main, paint, park, park_block, park_cement,
                   park_last, park_swap, person, pour, rods_truck, site_file, sm, taps, tiles)

MOON = "#A7A9AC"
DUST = "#8E9095"
SITE = Site("SpaceStation", palette=[MOON, WHITE, BLUE, ORANGE, PURPLE], walls=3,
            ground_color=MOON, title="space station")

PX, PZ = 0, 24     # the launch pad's middle (10 x 10)
DX, DZ = -14, 10   # the dome
AX, AZ = 14, 8     # the antenna
METAL = "#D5D8DC"


# --- What the station grows ------------------------------------------------------------------

def beacon(i, at, colour):
    """A lit beacon beside the checkpoint, clear of the way through."""
    return [obj(f"Beacon{i}", [], [
        box("Post", (0, 0.8, 0), (0.2, 1.6, 0.2), METAL),
        shape("Light", "Sphere", (0, 1.8, 0), (0.5, 0.5, 0.5), colour, shadows=False)],
        position=(at[0] + 3.5, 0, at[1]))]


def launch_pad_wet():
    return [box("LaunchPad", (PX, 0.15, PZ), (10, 0.3, 10), "#9E9E96"),
            box("PadCross1", (PX, 0.31, PZ), (8, 0.02, 0.4), YELLOW, shadows=False),
            box("PadCross2", (PX, 0.31, PZ), (0.4, 0.02, 8), YELLOW, shadows=False)]


def pad_frame():
    return [obj("PadFrame", [], [
        box("EdgeFront", (PX, 0.2, PZ - 5.1), (10.4, 0.4, 0.15), ORANGE),
        box("EdgeBack", (PX, 0.2, PZ + 5.1), (10.4, 0.4, 0.15), ORANGE),
        box("EdgeLeft", (PX - 5.1, 0.2, PZ), (0.15, 0.4, 10.4), ORANGE),
        box("EdgeRight", (PX + 5.1, 0.2, PZ), (0.15, 0.4, 10.4), ORANGE)])]


def dome_ribs():
    return [box(f"Rib{i + 1}", (DX, 2.4, DZ), (0.25, 4.8, 9), METAL, rotation=(0, 30 * i, 0))
            for i in range(6)] + [shape("Dome", "Sphere", (DX, 0, DZ), (9, 8, 9), "#BFD7EA")]


def airlock():
    return [box("Airlock", (DX + 4.8, 1.2, DZ), (2.2, 2.4, 2.4), WHITE),
            box("Hatch", (DX + 5.95, 1.1, DZ), (0.05, 1.8, 1.2), ORANGE)]


def panel_stands():
    return [box(f"Stand{i + 1}", (10 + 4 * i, 0.8, -12), (0.3, 1.6, 0.3), METAL)
            for i in range(3)]


def mast():
    return [obj("MastLow", [], [box(f"Leg{i}", (AX + 0.5 * (i % 2) - 0.25, 2.5,
                                                AZ + 0.5 * (i // 2) - 0.25), (0.15, 5, 0.15),
                                    METAL) for i in range(4)]),
            obj("MastHigh", [], [box(f"Leg{i}", (AX + 0.5 * (i % 2) - 0.25, 7.5,
                                                 AZ + 0.5 * (i // 2) - 0.25), (0.12, 5, 0.12),
                                     METAL) for i in range(4)])]


def dish():
    return [shape("Dish", "Sphere", (AX, 10.5, AZ), (3, 0.8, 3), WHITE, rotation=(30, 0, 0)),
            shape("Feed", "Cylinder", (AX, 11.2, AZ - 0.5), (0.15, 0.6, 0.15), RED)]


def greenhouse():
    return [box("GreenhouseBase", (-14, 0.3, -8), (6, 0.6, 4), WHITE),
            box("Glass", (-14, 1.8, -8), (5.8, 2.4, 3.8), "#A9DFBF"),
            shape("Plants", "Sphere", (-14, 1.0, -8), (4, 1, 2.4), GREEN)]


def rocket_lower():
    return [shape("StageLow", "Cylinder", (PX, 3.3, PZ), (2.2, 3, 2.2), WHITE),
            shape("Band", "Cylinder", (PX, 5.2, PZ), (2.25, 0.3, 2.25), RED)] + \
        [box(f"Fin{i}", (PX + 1.3 * (1 if i % 2 else -1) * (i < 2),
                         1.2, PZ + 1.3 * (1 if i % 2 else -1) * (i >= 2)),
             (0.2 if i < 2 else 1.6, 1.8, 1.6 if i < 2 else 0.2), RED) for i in range(4)]


def rocket_top():
    return [shape("StageHigh", "Cylinder", (PX, 8.3, PZ), (1.8, 2, 1.8), WHITE),
            box("Window", (PX, 8.8, PZ - 0.9), (0.7, 0.7, 0.05), SKY, shadows=False),
            shape("Nose", "Cone", (PX, 11.2, PZ), (1.8, 1.8, 1.8), RED)]


def item(colour, size=(1.4, 1.0, 1.4)):
    return obj("Item", [], [box("Box", (0, size[1] / 2, 0), size, colour)])


def craters_filled():
    return [shape("FilledCrater1", "Cylinder", (-6, 0.03, 0), (3, 0.03, 3), "#9E9E96",
                  shadows=False),
            shape("FilledCrater2", "Cylinder", (6, 0.03, 4), (3, 0.03, 3), "#9E9E96",
                  shadows=False)]


def bed(colour):
    return [box("Bed", (0, 0.45, 0.9), (1.6, 0.5, 1.9), colour),
            box("Pillow", (0, 0.8, 0.2), (1.0, 0.2, 0.4), WHITE)]


# --- The place -------------------------------------------------------------------------------

def crater(name, x, z, r):
    return obj(name, [], [
        shape("Rim", "Cylinder", (0, 0.1, 0), (r * 2.2, 0.2, r * 2.2), "#B8BABD", shadows=False),
        shape("Bowl", "Cylinder", (0, 0.22, 0), (r * 1.8, 0.02, r * 1.8), "#7D7F83",
              shadows=False)], position=(x, 0, z))


def scenery():
    spots = [(-40, -20, 3), (-44, 20, 4), (-30, 50, 5), (35, -28, 3), (44, 30, 4), (20, 55, 6),
             (-55, 60, 5), (60, 0, 4), (-12, 60, 3)]
    craters = [crater(f"Crater{i + 1}", x, z, r) for i, (x, z, r) in enumerate(spots)]
    planets = [shape("BluePlanet", "Sphere", (-60, 70, 160), (40, 40, 40), "#3E7CB1",
                     shadows=False),
               shape("RingPlanet", "Sphere", (90, 60, 140), (20, 20, 20), "#E9C46A",
                     shadows=False),
               shape("PlanetRing", "Cylinder", (90, 60, 140), (38, 0.3, 38), "#F4E1A8",
                     rotation=(20, 0, 10), shadows=False)]
    stars = [shape(f"Star{i}", "Sphere", (-120 + 17 * i, 50 + (i * 37) % 40, 170),
                   (1.2, 1.2, 1.2), "#FFF6C0", shadows=False) for i in range(15)]
    modules = [obj("HabitatA", [{"type": "BoxCollider", "center": [0, 1.5, 0],
                                 "size": [8, 3, 4]}], [
        shape("Tube", "Cylinder", (0, 1.5, 0), (3, 4, 3), WHITE, rotation=(0, 0, 90)),
        box("Window", (0, 1.7, -1.52), (3, 0.6, 0.05), SKY, shadows=False)],
        position=(-34, 0, -6)),
        obj("Tower", [], [box("Lattice", (0, 6, 0), (1.2, 12, 1.2), ORANGE),
                          shape("Top", "Sphere", (0, 12.5, 0), (1, 1, 1), RED,
                                shadows=False)], position=(30, 0, 40))]
    return obj("Scenery", [], craters + planets + stars + modules)


def site_base():
    return obj("Site", [], [
        box("PadPlot", (PX, 0.02, PZ), (10.4, 0.02, 10.4), DUST, shadows=False),
        shape("DomePlot", "Cylinder", (DX, 0.02, DZ), (9.4, 0.02, 9.4), DUST, shadows=False),
    ])



# --- The levels ------------------------------------------------------------------------------

def levels():
    cargo = TRUCK_CARGO + "/Vane"
    return [
        L("MoonBuggy", cam=car(6, 2.5), text="Drive the moon buggy to the new space station!",
          objectives=[
              chk_at((0, -18), beacon(1, (0, -18), GREEN), say="Drive through the beacon."),
              chk_at((-6, -6), beacon(2, (-6, -6), BLUE), say="Drive to the next beacon."),
              chk_at((4, 4), beacon(3, (4, 4), PURPLE), say="Drive to the last beacon."),
              park((0, 12), say="Park on the big star.")]),
        L("CementMachine", cam=car(9, 3.5), text="Drive the mixer to the frame and pour the "
          "launch pad!", objectives=[
              park_cement((0, 15), frame=pad_frame()),
              pour((PX, PZ), launch_pad_wet())]),
        L("Truck2", load_object=TRUCK + "/SeatFrames", cam=main(9, 3.5),
          text="Bring the ribs for the big dome, then fit its airlock!", objectives=[
              deliver((DX + 8, DZ - 6), dome_ribs(), TRUCK + "/SeatFrames", what="dome"),
              fetch_item((6, -6), item(WHITE), cargo, what="airlock"),
              deliver((DX + 8, DZ - 6), airlock(), cargo, what="dome",
                      say="Bring the airlock to the dome.")]),
        L("Floor_Grinder", cam=sm(8, 4), spawn=(-1, -15, 180), text="Drive slowly over every "
          "dusty tile to sweep the moon dust off the landing pad!", objectives=[
              tiles((-5, -12), 5, 10, floor_color="#C9CCD1", shine="#EEF1F5")]),
        L("Truck2", load_object=TRUCK + "/FenceLoad", cam=main(9, 3.5),
          text="Set up the stands, then tap the solar panels on!", objectives=[
              deliver((14, -18), panel_stands(), TRUCK + "/FenceLoad", what="solar field"),
              park_block((6, -6), 0, (24, 10, -24), (14, 1, -12),
                         say="Park by the solar field."),
              taps([box(f"Panel{i}", (6 + 3 * i, 0.3, -22), (2.6, 0.1, 1.6), "#1F3A93")
                    for i in range(3)],
                   [box(f"Solar{i}", (10 + 4 * i, 1.7, -12), (2.6, 0.1, 1.6), "#1F3A93",
                        rotation=(-25, 0, 0)) for i in range(3)],
                   say="Tap a solar panel to put it on.")]),
        L("Truck2", load_object=TRUCK + "/SteelRods", cam=main(9, 3.5),
          text="Build a tall antenna and put the dish on top!", objectives=[
              rods_truck((AX - 6, AZ), 90, mast(), say="Back up to the yellow mark."),
              rods_truck((AX, AZ - 6), 0, mast(), say="Back up to the next mark."),
              fetch_item((0, -8), item(WHITE, (1.6, 0.5, 1.6)), cargo, what="dish"),
              deliver((AX - 6, AZ - 6), dish(), cargo, what="antenna",
                      say="Bring the dish to the antenna.")]),
        L("Painter", cam=sm(8, 4), spawn=(0, -8, 0), text="Paint the station, then choose a "
          "bed for the astronaut!", objectives=[
              paint((-34, -14), 0, [box("HabitatSide", (-34, 1.5, -7.55), (6, 2.6, 0.05),
                                        "#E8D5B0")], BLUE, 1, 3, (-36, -10)),
              paint((DX + 8, DZ), -90, [box("AirlockSide", (DX + 5.98, 1.2, DZ + 1.3),
                                            (0.05, 2.0, 0.2), "#E8D5B0")], ORANGE, 2, 3,
                    (DX + 7, DZ)),
              paint((PX + 8, PZ - 8), 0, [box("PadSign", (PX + 6, 1.2, PZ - 5.5),
                                              (2.4, 1.6, 0.05), "#E8D5B0")], RED, 3, 3,
                    (PX + 6, PZ - 6)),
              interior((DX, DZ), [("RED", bed(RED)), ("BLUE", bed(BLUE)),
                                  ("PURPLE", bed(PURPLE))],
                       (DX + 2, 2.4, DZ - 3), (DX, 0.6, DZ + 1), title="Pick a bed!")]),
        L("CementMachine", cam=car(9, 3.5), text="Fill the craters, then take the truck to "
          "bring the greenhouse!", objectives=[
              chk((-6, 0), say="Drive into the crater to fill it."),
              chk_at((6, 4), craters_filled(), say="Drive into the next crater."),
              park_swap((4, -10), 0, "Truck2", (8, -10), 0, "Truck2", "truck"),
              fetch_item((-4, -14), item(GREEN), cargo, what="greenhouse"),
              deliver((-14, -14), greenhouse(), cargo, what="garden",
                      say="Bring the greenhouse to the garden.")]),
        L("Truck2", load_object=TRUCK + "/Pipes", cam=main(9, 3.5),
          text="Build the rocket on the launch pad!", objectives=[
              deliver((PX + 8, PZ - 8), rocket_lower(), TRUCK + "/Pipes", what="launch pad"),
              fetch_item((-4, -4), item(RED, (1.2, 1.2, 1.2)), cargo, what="nose cone"),
              deliver((PX + 8, PZ - 8), rocket_top(), cargo, what="rocket",
                      say="Bring the nose cone to the rocket.")]),
        L("MoonBuggy", cam=car(6, 2.5), text="The station is ready! Drive to the viewing spot "
          "and watch the rocket fly!", objectives=[
              chk((0, -16), say="Drive through the gate."),
              chk((-8, -2), say="Drive to the next flag."),
              park_last((-10, 10), 0, (3, 4, 3), (
                  [person("Astronaut", -6, 12, WHITE, 0), person("Pilot", -4, 12, ORANGE, 0)],
                  [box("Sign", (-8, 2, 8), (3, 1, 0.1), YELLOW)],
                  [[box(f"Count{i}", (PX - 4 + 2 * i, 6, PZ - 6), (1.2, 1.2, 0.1),
                        [RED, YELLOW, GREEN][i], shadows=False) for i in range(3)],
                   [shape("Flame", "Cone", (PX, -1, PZ), (2, 3, 2), ORANGE,
                          rotation=(180, 0, 0), shadows=False),
                    shape("Smoke", "Sphere", (PX, 0.8, PZ), (8, 2, 8), "#ECECEC",
                          shadows=False)],
                   confetti(12, 10, 12, PZ) + fireworks(PX, 22, PZ + 6)]),
                  [((-18, 6, 0), (PX, 4, PZ)), ((PX - 20, 14, PZ - 24), (PX, 10, PZ))],
                  say="Park on the big star!")]),
    ]


def certificate():
    """The award for the finished station (layers for tools/make_sprites.py, 128 x 128)."""
    return None


def build():
    return site_file(SITE, levels(), [ground(MOON, DUST, "#6E737A"), scenery(), site_base()])
