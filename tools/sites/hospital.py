"""The hospital: the edge of town by a river, where a white hospital with three wings, a big
red cross and a helipad on its roof grows from a dug pit to the first ambulance's arrival."""
from scenegen import (BLUE, CONCRETE, DARK, GREEN, ORANGE, PURPLE, RED, SKY, WHITE, WOOD, YELLOW,
                      box, image, obj, rect, shape)
from sites import (HINTS, VEHICLES, L, Site, balloons, car, cloud, confetti, deliver, dig, ex,
                   fetch_row, ground, interior, main, park, park_cement, park_last, park_swap,
                   patch, person, pour, rods_truck, scoop, site_file, sm, tiles, tip, tree, tut,
                   paint)

SITE = Site("Hospital", palette=[WHITE, RED, SKY, "#BFD7EA", GREEN], walls=4,
            ground_color="#8CCB5E", title="hospital")

HX, HZ = 0, 26      # centre of the main wing (14 x 8)
WINGS = [(-11, 31), (11, 31)]  # centres of the two side wings (8 x 10)
TRUCK = VEHICLES["Truck2"]
CRANE_LOADS = VEHICLES["Crane"] + "/ExtenderRail/Extender/Head/Hook/HookCarrier"
CREAM = "#F4F1E8"


# --- The hospital as it grows ------------------------------------------------------------------

def formwork():
    boards = [box("BoardFront", (HX, 0.2, HZ - 4.1), (14.4, 0.4, 0.15), WOOD),
              box("BoardBack", (HX, 0.2, HZ + 4.1), (14.4, 0.4, 0.15), WOOD)]
    for i, (x, z) in enumerate(WINGS):
        boards += [box(f"Wing{i}Front", (x, 0.2, z - 5.1), (8.4, 0.4, 0.15), WOOD),
                   box(f"Wing{i}Back", (x, 0.2, z + 5.1), (8.4, 0.4, 0.15), WOOD),
                   box(f"Wing{i}Side", (x + (-4.1 if x < 0 else 4.1), 0.2, z), (0.15, 0.4, 10.2),
                       WOOD)]
    return [obj("Formwork", [], boards)]


def slab():
    # The forecourt is poured with the floor: it covers the front of the dug pit, where the
    # ambulances pull up to the door.
    return [box("MainSlab", (HX, 0.15, HZ), (14, 0.3, 8), "#9E9E96"),
            box("Forecourt", (HX, 0.03, 18.6), (12.6, 0.04, 7.4), "#C9C6BD", shadows=False),
            box("WingSlabL", (WINGS[0][0], 0.15, WINGS[0][1]), (8, 0.3, 10), "#9E9E96"),
            box("WingSlabR", (WINGS[1][0], 0.15, WINGS[1][1]), (8, 0.3, 10), "#9E9E96")]


def rod_bundle(name, points):
    return obj(name, [], [shape(f"Rod{i + 1}", "Cylinder", (x, 1.5, z), (0.14, 1.3, 0.14),
                                ORANGE if i % 2 else RED) for i, (x, z) in enumerate(points)])


def frame_bundles():
    left = [(WINGS[0][0] - 3.5, WINGS[0][1] - 4 + 2 * i) for i in range(5)]
    back = [(HX - 6 + 3 * i, HZ + 3.7) for i in range(5)]
    right = [(WINGS[1][0] + 3.5, WINGS[1][1] - 4 + 2 * i) for i in range(5)]
    return [rod_bundle("LeftWing", left), rod_bundle("MainWing", back),
            rod_bundle("RightWing", right)]


def storey(level, colour=WHITE):
    """The walls of one storey of all three wings, with windows."""
    y = 1.6 + 3.2 * (level - 1)
    out = [box(f"MainFront{level}", (HX, y, HZ - 3.8), (14, 3.2, 0.4), colour,
               collider=level == 1),
           box(f"MainBack{level}", (HX, y, HZ + 3.8), (14, 3.2, 0.4), colour, collider=level == 1)]
    for i, (x, z) in enumerate(WINGS):
        out.append(box(f"Wing{i}Walls{level}", (x, y, z + 0.5), (8, 3.2, 9), colour,
                       collider=level == 1))
    for i in range(5):
        out.append(box(f"Window{level}_{i}", (HX - 5 + 2.5 * i, y + 0.3, HZ - 4.02),
                       (1.4, 1.2, 0.05), SKY, shadows=False))
    return out


def ground_floor():
    return storey(1) + [box("Entrance", (HX, 1.3, HZ - 4.05), (2.4, 2.6, 0.05), "#7FA7C9",
                            shadows=False)]


def first_floor():
    return storey(2, CREAM) + [
        obj("RedCross", [], [box("Bar", (HX, 5.2, HZ - 4.1), (2.8, 0.8, 0.1), RED),
                             box("Post", (HX, 5.2, HZ - 4.1), (0.8, 2.8, 0.1), RED)])]


def roof():
    return [box("RoofMain", (HX, 6.5, HZ), (14.6, 0.4, 8.6), "#BFD7EA"),
            box("RoofWingL", (WINGS[0][0], 6.5, WINGS[0][1] + 0.5), (8.6, 0.4, 9.6), "#BFD7EA"),
            box("RoofWingR", (WINGS[1][0], 6.5, WINGS[1][1] + 0.5), (8.6, 0.4, 9.6), "#BFD7EA")]


def helipad():
    return [shape("Pad", "Cylinder", (HX, 6.8, HZ), (6, 0.1, 6), GREEN),
            shape("Ring", "Cylinder", (HX, 6.86, HZ), (5, 0.05, 5), WHITE),
            shape("Inner", "Cylinder", (HX, 6.9, HZ), (4.4, 0.05, 4.4), GREEN),
            box("HLeft", (HX - 0.8, 6.95, HZ), (0.35, 0.04, 2.4), WHITE, shadows=False),
            box("HRight", (HX + 0.8, 6.95, HZ), (0.35, 0.04, 2.4), WHITE, shadows=False),
            box("HBar", (HX, 6.95, HZ), (1.6, 0.04, 0.35), WHITE, shadows=False)]


def path_slab(i):
    return box(f"Slab{i}", (8, 0.06, -6 + 8 * i), (2.4, 0.1, 7.6), CONCRETE, shadows=False)


def laid_pipe(i):
    return shape(f"LaidPipe{i}", "Cylinder", (9.6, 0.25, -6 + 8 * i), (0.5, 3.8, 0.5), "#5DADE2",
                 rotation=(90, 0, 0))


def equipment():
    out = []
    for i in range(4):
        out.append(obj(f"Bed{i}", [], [
            box("Frame", (HX - 4.5 + 3 * i, 0.6, HZ + 1), (1.0, 0.3, 2.0), WHITE),
            box("Pillow", (HX - 4.5 + 3 * i, 0.8, HZ + 1.8), (0.8, 0.15, 0.35), SKY)]))
    out.append(obj("Wheelchair", [], [
        shape("WheelL", "Cylinder", (HX + 5.5, 0.4, HZ - 2), (0.8, 0.05, 0.8), DARK,
              rotation=(0, 0, 90)),
        box("Seat", (HX + 5.8, 0.6, HZ - 2), (0.6, 0.1, 0.6), BLUE)]))
    return out


def playroom(name, wall, extra):
    return [obj(name, [], [box("Mural", (HX, 1.6, HZ + 3.5), (10, 2.6, 0.05), wall,
                               shadows=False)] + extra)]


# --- The place ---------------------------------------------------------------------------------

def river():
    return obj("River", [{"type": "BoxCollider", "center": [0, -0.3, 0], "size": [12, 0.6, 160]}],
               [shape("Water", "Plane", (0, 0.03, 0), (1.2, 1, 16), "#4FA3E0", shadows=False),
                box("BankL", (-6.2, 0.15, 0), (0.6, 0.3, 160), "#C2B280"),
                box("BankR", (6.2, 0.15, 0), (0.6, 0.3, 160), "#C2B280"),
                obj("Bridge", [{"type": "BoxCollider", "center": [0, 0.4, 0],
                                "size": [14, 0.3, 6]}], [
                    box("Deck", (0, 0.4, 0), (14, 0.3, 6), "#B5763A"),
                    box("RailN", (0, 1.0, 3), (14, 0.15, 0.15), WHITE),
                    box("RailS", (0, 1.0, -3), (14, 0.15, 0.15), WHITE)], position=(0, 0, -20))],
               position=(42, 0, 10))


def town_house(name, x, z, wall, roof_colour):
    return obj(name, [{"type": "BoxCollider", "center": [0, 2.5, 0], "size": [7, 5, 7]}], [
        box("Walls", (0, 2.5, 0), (7, 5, 7), wall),
        shape("Roof", "Wedge", (0, 5.8, -1.75), (7.4, 1.6, 3.6), roof_colour),
        shape("RoofBack", "Wedge", (0, 5.8, 1.75), (7.4, 1.6, 3.6), roof_colour,
              rotation=(0, 180, 0)),
        box("Window", (0, 3, -3.52), (1.4, 1.1, 0.05), SKY),
    ], position=(x, 0, z), rotation=(0, 90, 0))


def cross_sign():
    return obj("CrossSign", [{"type": "BoxCollider", "center": [0, 2, 0], "size": [0.4, 4, 0.4]}],
               [box("Post", (0, 1.6, 0), (0.25, 3.2, 0.25), "#9AA3AD"),
                box("Board", (0, 3.6, 0), (2.6, 2.6, 0.15), WHITE),
                box("Bar", (0, 3.6, -0.1), (2.0, 0.6, 0.05), RED),
                box("Post2", (0, 3.6, -0.1), (0.6, 2.0, 0.05), RED)], position=(-9, 0, -18))


def ground_helipad():
    return obj("RiverHelipad", [], [
        shape("Pad", "Cylinder", (0, 0.05, 0), (8, 0.1, 8), "#9AA3AD"),
        shape("Ring", "Cylinder", (0, 0.1, 0), (6.8, 0.05, 6.8), YELLOW),
        shape("Inner", "Cylinder", (0, 0.12, 0), (6.2, 0.05, 6.2), "#9AA3AD"),
        box("HLeft", (-1, 0.16, 0), (0.45, 0.04, 3.2), WHITE, shadows=False),
        box("HRight", (1, 0.16, 0), (0.45, 0.04, 3.2), WHITE, shadows=False),
        box("HBar", (0, 0.16, 0), (2, 0.04, 0.45), WHITE, shadows=False)], position=(28, 0, 40))


def scenery():
    trees = [tree(f"Tree{i}", x, z, s) for i, (x, z, s) in enumerate(
        [(-30, -24, 1.1), (-34, 0, 1.2), (-30, 48, 1.0), (26, -26, 1.0), (30, 58, 1.2),
         (-14, 52, 1.1), (14, 54, 1.0), (-24, -40, 0.9), (22, -40, 1.1)])]
    houses = [town_house("TownHouse1", -46, -10, "#F4D35E", RED),
              town_house("TownHouse2", -46, 8, "#F7B2BD", "#6C4F3D"),
              town_house("TownHouse3", -46, 26, "#BFD7EA", "#2E5EAA"),
              town_house("TownHouse4", -46, 44, "#C8E6C9", RED)]
    clouds = [cloud("Cloud1", -30, 40, 90, 1.5), cloud("Cloud2", 40, 44, 80, 1.8),
              cloud("Cloud3", -80, 42, 20, 1.4)]
    lamps = [obj(f"StreetLamp{i}", [], [box("Pole", (0, 2, 0), (0.15, 4, 0.15), DARK),
                                       shape("Lamp", "Sphere", (0, 4.1, 0), (0.5, 0.4, 0.5),
                                             "#FFF6C0", shadows=False)],
                 position=(-4.5, 0, -28 + 10 * i)) for i in range(3)]
    return obj("Scenery", [], trees + houses + clouds + lamps +
               [river(), cross_sign(), ground_helipad()])


def dump_truck():
    """The dump truck the excavator fills; it stands in the level where the earth goes."""
    return obj("DumpTruck", [{"type": "BoxCollider", "center": [0, 1.2, 2.3], "size": [2.4, 2.4, 1.6]}], [
        box("Chassis", (0, 0.7, 0), (2.2, 0.4, 6), DARK),
        box("Cab", (0, 1.6, 2.3), (2.4, 1.6, 1.4), ORANGE),
        box("Bed", (0, 1.5, -0.8), (2.6, 0.2, 4), YELLOW),
        box("BedL", (-1.25, 2.0, -0.8), (0.1, 0.9, 4), YELLOW),
        box("BedR", (1.25, 2.0, -0.8), (0.1, 0.9, 4), YELLOW),
        box("BedBack", (0, 2.0, -2.75), (2.6, 0.9, 0.1), YELLOW)] +
        [shape(f"Wheel{i}", "Cylinder", (sx * 1.2, 0.5, sz), (1, 0.3, 1), DARK,
               rotation=(0, 0, 90)) for i, (sx, sz) in enumerate([(-1, 2), (1, 2), (-1, -2),
                                                                   (1, -2)])],
        position=(-16, 0, 4), rotation=(0, 90, 0))


def swipe_guide():
    """The glow over the arm's stick as the digger first nears the pile: it sits inside the
    stick's pad, clear of where the drive panel's buttons are on other levels."""
    return obj("JoystickGuide", [rect((1, 0), pos=(-190, 360), size=(180, 180)),
                                 image("circle", "#FFE14D88", raycast=False)], active=False)


# --- The levels --------------------------------------------------------------------------------

def levels():
    ambulance_show = (
        [person(f"Nurse{i}", HX - 3 + 2 * i, HZ - 7, WHITE, 180) for i in range(4)],
        [person("Doctor1", HX - 1.2, HZ - 6, "#7FA7C9", 180),
         person("Doctor2", HX + 1.2, HZ - 6, "#7FA7C9", 180)],
        [[obj("Helicopter", [], [box("Body", (HX, 10, HZ), (2, 1.4, 4), RED),
                                 box("Rotor", (HX, 11, HZ), (8, 0.1, 0.4), DARK),
                                 box("Tail", (HX, 10.2, HZ + 3), (0.4, 0.4, 3), RED)])],
         [person(f"Staff{i}", HX - 4 + 2 * i, HZ - 8, [WHITE, SKY][i % 2], 180)
          for i in range(5)],
         balloons(6, HX, 4, HZ - 7) + confetti(15, 8, 12, HZ - 8)])
    return [
        L("Excavator", cam=ex(), spawn=(0, 6, 0), text="Drive the digger over every brown "
          "square to dig the pit for the hospital!", objectives=[
              tut(["Swipe the screen to look around.",
                   "Hold the green arrow to drive, the blue arrows to steer.",
                   "Drive over the brown squares to dig them."]),
              dig((-5, 16), 6, 8, "Hospital1")]),
        L("Excavator", cam=ex(), spawn=(-6, 10, -90), extra=[dump_truck()],
          text="Scoop the earth out of the pit and tip it into the truck, twice!", objectives=[
              scoop((-10, 16), guide=f"{HINTS}/JoystickGuide"),
              tip((-16, 4), (-16, 2.0, 3.2), heap="TruckLoad", y=1.5,
                  say="Tip it into the truck."),
              scoop((-10, 16)),
              tip((-16, 4), (-16, 2.0, 3.2), heap="TruckLoad", y=2.2,
                  say="Tip it into the truck.")]),
        L("CementMachine", cam=car(9, 3.5), text="Drive the mixer to the frame and pour the "
          "hospital's floor!", objectives=[
              park_cement((0, 15), frame=formwork()),
              pour((HX, HZ), slab())]),
        L("Truck2", loads="t_steelRods", cam=main(9, 3.5), text="Back up to each wing's yellow "
          "mark. The rods pop up!", objectives=[
              rods_truck((WINGS[0][0] - 8, WINGS[0][1]), 90, frame_bundles(),
                         say="Back up to the left wing's mark."),
              rods_truck((HX, HZ - 8), 0, frame_bundles(), say="Back up to the middle mark."),
              rods_truck((WINGS[1][0] + 8, WINGS[1][1]), -90, frame_bundles(),
                         say="Back up to the right wing's mark.")]),
        L("Truck2", loads="t_HospitalBuilding", cam=main(9, 3.5), text="Bring the ground floor, "
          "then swap to the crane for the first floor!", objectives=[
              deliver((-6, 12), ground_floor(), TRUCK + "/HospitalParts", what="hospital"),
              park_swap((8, 8), 0, "Crane", (12, 12), 0, "Crane", "crane"),
              fetch_row((16, 18), "PickWalls", [box("Walls", (0, 0.6, 0), (2.4, 1.2, 2), CREAM)],
                        what="wall panels"),
              deliver((6, 18), first_floor(), CRANE_LOADS + "/Walls", what="hospital",
                      say="Lower the walls onto the red mark.")]),
        L("Floor_Grinder", cam=sm(8, 4), spawn=(-5, -15, 180), text="Polish all the floors "
          "until they shine!", objectives=[tiles((-5, -12), 6, 13)]),
        L("Truck2", loads="t_Pipes", cam=main(9, 3.5), text="Lay three water pipes along the "
          "path, then fix the holes in the road!",
          extra=[obj("PathSlabs", [], [dict(path_slab(i), active=False) for i in range(3)])],
          objectives=[
              deliver((8, -6 + 8 * i), [laid_pipe(i)], TRUCK + f"/Pipes/Pipe{i + 1}",
                      drop_tag="DropWall", what="path", cam=False,
                      footpath=("PathSlabs", [f"Slab{j}" for j in range(3)]),
                      say="Bring a pipe to the path.") for i in range(3)] + [
              patch((14, 18)), patch((20, 10)), patch((24, 2))]),
        L("Crane", cam=car(16, 7), spawn=(0, -4, 0), text="Lift the roof and the helipad on top "
          "of the hospital!", objectives=[
              fetch_row((-12, 10), "PickRoof", [box("Roof", (0, 0.5, 0), (2.4, 1, 2), "#BFD7EA")],
                        what="roof"),
              deliver((-3, 18.5), roof(), CRANE_LOADS + "/Roof", drop_tag="DropRoof",
                      what="hospital", say="Lower the roof onto the hospital."),
              fetch_row((12, 10), "PickRoof", [shape("Helipad", "Cylinder", (0, 0.3, 0),
                                                     (2.4, 0.3, 2.4), GREEN)],
                        ring="DropRoof", what="helipad"),
              deliver((3, 18.5), helipad(), CRANE_LOADS + "/Roof", drop_tag="DropRoof",
                      what="roof", say="Lower the helipad onto the roof.")]),
        L("Painter", cam=sm(8, 4), spawn=(-6, 8, 0), text="Paint the hospital bright and "
          "cheerful!", objectives=[
              paint((WINGS[0][0], 22.5), 0, [box("WingPaintL", (WINGS[0][0], 1.6, 25.9),
                                                  (7.6, 3, 0.05), CREAM)], "#FFB5C2", 1, 4,
                    (WINGS[0][0], 24.5)),
              paint((HX - 3, 18.5), 0, [box("MainPaintL", (HX - 3.5, 1.6, HZ - 4.05),
                                             (6.5, 3, 0.05), CREAM)], "#BDE0FE", 2, 4,
                    (HX - 3, 20.5)),
              paint((HX + 3, 18.5), 0, [box("MainPaintR", (HX + 3.5, 1.6, HZ - 4.05),
                                             (6.5, 3, 0.05), CREAM)], "#CDEAC0", 3, 4,
                    (HX + 3, 20.5)),
              paint((WINGS[1][0], 22.5), 0, [box("WingPaintR", (WINGS[1][0], 1.6, 25.9),
                                                  (7.6, 3, 0.05), CREAM)], "#FFF3B0", 4, 4,
                    (WINGS[1][0], 24.5))]),
        L("Truck2", loads="t_HospitalEquipment", cam=main(9, 3.5), text="Bring the beds and "
          "wheelchairs in, then pick a look for the children's room!", objectives=[
              deliver((-7, 14), equipment(), TRUCK + "/HospitalEquipment", what="hospital",
                      say="Bring the beds to the hospital."),
              park((HX, 17), say="Park at the entrance."),
              interior((HX, HZ), [
                  ("JUNGLE", playroom("Jungle", "#6BBF59", [
                      shape("Palm", "Cone", (HX - 3, 1.5, HZ + 3), (1.2, 3, 1.2), GREEN)])),
                  ("SEA", playroom("Sea", "#4FA3E0", [
                      shape("Fish", "Sphere", (HX + 2, 1.6, HZ + 3.3), (1.2, 0.6, 0.3),
                            ORANGE)])),
                  ("SPACE", playroom("Space", "#1D3557", [
                      shape("Planet", "Sphere", (HX, 2.2, HZ + 3.3), (1, 1, 0.3), PURPLE)]))],
                  (HX, 2.2, HZ - 2.8), (HX, 1.5, HZ + 3.5), title="Pick a look for the "
                  "children's room!")]),
        L("AmbulancePlayer", cam=car(6, 2.5), text="The hospital is ready! Drive the first "
          "ambulance to the red cross!", objectives=[
              park_last((HX, 16), 0, (4, 3, 3), ambulance_show,
                        [((HX + 12, 6, 8), (HX, 3, HZ - 4)), ((HX - 12, 8, 6), (HX, 4, HZ)),
                         ((HX + 4, 20, -12), (HX, 4, HZ))],
                        opening=[person(f"Wave{i}", HX - 3 + 1.5 * i, HZ - 6, WHITE, 180)
                                 for i in range(5)],
                        say="Drive to the red cross!")]),
    ]


def certificate():
    """The award for the finished hospital (layers for tools/make_sprites.py, 128 x 128): the
    three white wings by the river, the big red cross over the door and the helipad on top."""
    from make_sprites import circle, polygon, rounded_rect, union

    def rgba(h):
        h = h.lstrip("#")
        return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), 255)

    def rect(x0, y0, x1, y1):
        return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1

    wing_l, wing_r, main_wing = rect(8, 54, 38, 106), rect(90, 54, 120, 106), rect(32, 36, 96, 106)
    windows = [rect(x, y, x + 7, y + 7) for x in (13, 25, 97, 109) for y in (62, 80)]
    return [
        (rounded_rect(0, 100, 128, 128, 4), rgba("8CCB5E")),                 # the lawn
        (polygon([(0, 114), (128, 108), (128, 124), (0, 128)]), rgba("4FA3E0")),  # the river
        (union(wing_l, wing_r), rgba("F4F1E8")), (main_wing, rgba("FFFFFF")),
        (union(rect(6, 50, 40, 55), rect(88, 50, 122, 55), rect(30, 32, 98, 37)),
         rgba("BFD7EA")),                                                     # the roofs
        (circle(64, 24, 13), rgba("3CB44B")), (circle(64, 24, 9), rgba("FFFFFF")),
        (circle(64, 24, 7), rgba("3CB44B")),                                  # the helipad
        (union(rect(60, 19, 62, 29), rect(66, 19, 68, 29), rect(60, 23, 68, 25)),
         rgba("FFFFFF")),                                                     # its H
        (union(rect(57, 44, 71, 80), rect(46, 55, 82, 69)), rgba("E63946")),  # the red cross
        (rect(54, 86, 74, 106), rgba("7FA7C9")),                              # the door
        (union(*windows), rgba("7EC8F2")),
    ]


def build():
    return site_file(SITE, levels(), [ground("#8CCB5E", "#D8CBA8"), scenery()],
                     overlay=[swipe_guide()])
