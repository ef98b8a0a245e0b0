"""The police station: a town square with two old trees, a cracked street and a boulder on the
plot, where the digger clears the ground, the mixer, the crane and the truck raise a blue and
white station with a lookout tower and a blue light bar, and the first police car drives up."""
from scenegen import (BLUE, CONCRETE, DARK, GREEN, ORANGE, PURPLE, RED, SKY, WHITE, WOOD, YELLOW,
                      box, obj, shape)
from sites import (TRUCK, TRUCK_CARGO, VEHICLES, L, Site, balloons, car, cloud, confetti, cut,
                   deliver, drill_road, drill_rock, ex, fetch_item, fetch_row, fireworks, ground,
                   interior, main, paint, park, park_cement, park_last, park_swap, patch, person,
                   pour, rods_crane, site_file, sm, tiles, tree)

POLICE_BLUE = "#2E5EAA"
NAVY = "#1D3557"
PAVING = "#C9C3B6"
SITE = Site("PoliceStation", palette=[POLICE_BLUE, WHITE, NAVY, PAVING, SKY], walls=3,
            ground_color="#86C06A", title="police station")

SX, SZ = 0, 26        # the station's middle (14 x 8)
TX, TZ = -11, 27      # the lookout tower (4 x 4)
YARD_X, YARD_Z = 20, 8   # the gap in the yard wall the boulder blocks
CUTTER = VEHICLES["Excavator"] + "/RearArm/Carriage/Swing/Boom/Dipper/Extension/BucketJoint/" \
    "Cutter/Carrier"
CRANE_LOADS = VEHICLES["Crane"] + "/ExtenderRail/Extender/Head/Hook/HookCarrier"


# --- The station as it grows -------------------------------------------------------------------

def formwork():
    boards = [box("BoardFront", (SX, 0.2, SZ - 4.1), (14.4, 0.4, 0.15), WOOD),
              box("BoardBack", (SX, 0.2, SZ + 4.1), (14.4, 0.4, 0.15), WOOD),
              box("BoardLeft", (SX - 7.1, 0.2, SZ), (0.15, 0.4, 8.2), WOOD),
              box("BoardRight", (SX + 7.1, 0.2, SZ), (0.15, 0.4, 8.2), WOOD),
              box("TowerFront", (TX, 0.2, TZ - 2.1), (4.4, 0.4, 0.15), WOOD),
              box("TowerBack", (TX, 0.2, TZ + 2.1), (4.4, 0.4, 0.15), WOOD)]
    return [obj("Formwork", [], boards)]


def slab():
    return [box("StationSlab", (SX, 0.15, SZ), (14, 0.3, 8), "#9E9E96"),
            box("TowerSlab", (TX, 0.15, TZ), (4, 0.3, 4), "#9E9E96")]


def rod_bundle(name, points):
    return obj(name, [], [shape(f"Rod{i + 1}", "Cylinder", (x, 1.5, z), (0.14, 1.3, 0.14),
                                ORANGE if i % 2 else RED) for i, (x, z) in enumerate(points)])


def wall_rods(side):
    xs = [SX - 6 + 1.5 * i for i in range(4)] if side < 0 else [SX + 1.5 + 1.5 * i
                                                                  for i in range(4)]
    return [rod_bundle("RodsLeft" if side < 0 else "RodsRight", [(x, SZ - 3.8) for x in xs])]


def station_walls():
    return [box("WallFront", (SX, 1.6, SZ - 3.8), (14, 3.2, 0.4), WHITE, collider=True),
            box("WallBack", (SX, 1.6, SZ + 3.8), (14, 3.2, 0.4), WHITE, collider=True),
            box("WallLeft", (SX - 6.8, 1.6, SZ), (0.4, 3.2, 7.2), WHITE, collider=True),
            box("WallRight", (SX + 6.8, 1.6, SZ), (0.4, 3.2, 7.2), WHITE, collider=True),
            box("Stripe", (SX, 2.6, SZ - 4.02), (14, 0.5, 0.05), POLICE_BLUE, shadows=False),
            box("Door", (SX, 1.2, SZ - 4.03), (2.0, 2.4, 0.05), NAVY, shadows=False),
            box("Sign", (SX, 3.6, SZ - 4.05), (4.4, 0.8, 0.08), POLICE_BLUE)]


def lookout_tower():
    return [box("TowerShaft", (TX, 3.5, TZ), (3.6, 7, 3.6), WHITE, collider=True),
            box("TowerBand", (TX, 5.2, TZ - 1.82), (3.6, 0.4, 0.05), POLICE_BLUE, shadows=False),
            box("TowerWindow", (TX, 6.2, TZ - 1.83), (2.4, 1.0, 0.05), SKY, shadows=False)]


def roof():
    return [box("StationRoof", (SX, 3.4, SZ), (14.6, 0.35, 8.6), NAVY),
            box("RoofEdge", (SX, 3.65, SZ - 4.2), (14.6, 0.2, 0.2), WHITE)]


def tower_top():
    return [box("TowerCap", (TX, 7.2, TZ), (4.2, 0.3, 4.2), NAVY),
            box("LightBar", (TX, 7.6, TZ), (2.4, 0.35, 0.6), DARK),
            box("LightBlueL", (TX - 0.65, 7.65, TZ), (1.0, 0.4, 0.66), "#3A86FF", shadows=False),
            box("LightBlueR", (TX + 0.65, 7.65, TZ), (1.0, 0.4, 0.66), "#4CC9F0", shadows=False)]


def front_windows():
    return [box(f"FrontWindow{i}", (SX - 5 + 2.5 * i if i < 2 else SX + 2.5 + 2.5 * (i - 2),
                                    1.7, SZ - 4.04), (1.6, 1.2, 0.05), SKY, shadows=False)
            for i in range(4)]


def back_windows():
    return [box(f"BackWindow{i}", (SX - 4.5 + 3 * i, 1.7, SZ + 4.04), (1.6, 1.2, 0.05), SKY,
                shadows=False) for i in range(4)]


def equipment():
    out = []
    for i in range(3):
        out.append(obj(f"Desk{i}", [], [
            box("Top", (SX - 4 + 4 * i, 0.8, SZ + 1), (1.8, 0.1, 0.9), WOOD),
            box("Radio", (SX - 4.4 + 4 * i, 1.0, SZ + 1.2), (0.5, 0.3, 0.3), NAVY),
            box("Screen", (SX - 3.6 + 4 * i, 1.1, SZ + 1.3), (0.6, 0.45, 0.05), SKY)]))
    out.append(obj("Siren", [], [box("Box", (SX + 5.5, 1.0, SZ - 2), (0.6, 0.6, 0.6), RED)]))
    return out


def control_room(name, wall, extra):
    return [obj(name, [], [box("Board", (SX, 1.6, SZ + 3.5), (10, 2.2, 0.05), wall,
                               shadows=False)] + extra)]


def log_pile(n):
    return [shape(f"PileLog{n}_{i}", "Cylinder", (-16 + 0.9 * i, 0.35 + 0.6 * n, -6),
                  (0.6, 1.3, 0.6), WOOD, rotation=(90, 0, 0)) for i in range(3)]


# --- The place ---------------------------------------------------------------------------------

def town_house(name, x, z, wall, roof_colour, yaw=90):
    return obj(name, [{"type": "BoxCollider", "center": [0, 2.5, 0], "size": [7, 5, 7]}], [
        box("Walls", (0, 2.5, 0), (7, 5, 7), wall),
        shape("Roof", "Wedge", (0, 5.8, -1.75), (7.4, 1.6, 3.6), roof_colour),
        shape("RoofBack", "Wedge", (0, 5.8, 1.75), (7.4, 1.6, 3.6), roof_colour,
              rotation=(0, 180, 0)),
        box("Window", (0, 3, -3.52), (1.4, 1.1, 0.05), SKY),
        box("Awning", (0, 2.2, -3.7), (3, 0.1, 0.6), [RED, GREEN, YELLOW, BLUE][len(name) % 4]),
    ], position=(x, 0, z), rotation=(0, yaw, 0))


def yard_walls():
    """The walled car yard east of the station: its one way in is the gap the boulder fills
    on the second level."""
    x0, x1, z0, z1 = YARD_X - 7, YARD_X + 7, YARD_Z, YARD_Z + 14
    gap = 2.3

    def wall(name, pos, size):
        return box(name, pos, size, "#B7A58C", collider=True)
    return obj("Yard", [], [
        wall("WallSouthW", ((x0 + YARD_X - gap) / 2, 0.8, z0), (YARD_X - gap - x0, 1.6, 0.5)),
        wall("WallSouthE", ((x1 + YARD_X + gap) / 2, 0.8, z0), (x1 - YARD_X - gap, 1.6, 0.5)),
        wall("WallWest", (x0, 0.8, (z0 + z1) / 2), (0.5, 1.6, z1 - z0)),
        wall("WallEast", (x1, 0.8, (z0 + z1) / 2), (0.5, 1.6, z1 - z0)),
        wall("WallNorth", (YARD_X, 0.8, z1), (x1 - x0, 1.6, 0.5)),
        box("YardFloor", (YARD_X, 0.02, (z0 + z1) / 2), (x1 - x0, 0.02, z1 - z0), "#8F949B",
            shadows=False)])


def fountain():
    return obj("Fountain", [{"type": "CapsuleCollider", "radius": 2.4, "height": 2,
                             "center": [0, 0.5, 0]}], [
        shape("Basin", "Cylinder", (0, 0.35, 0), (4.8, 0.35, 4.8), CONCRETE),
        shape("Water", "Cylinder", (0, 0.66, 0), (4.2, 0.02, 4.2), "#4FA3E0", shadows=False),
        shape("Column", "Cylinder", (0, 1.2, 0), (0.5, 0.9, 0.5), CONCRETE),
        shape("Spray", "Sphere", (0, 2.3, 0), (0.9, 0.6, 0.9), "#BDE0FE", shadows=False)],
        position=(-26, 0, -14))


def scenery():
    trees = [tree(f"Tree{i}", x, z, s) for i, (x, z, s) in enumerate(
        [(-34, 30, 1.1), (-30, 50, 1.2), (30, 48, 1.0), (34, -24, 1.1), (-36, -30, 0.9),
         (14, 54, 1.1), (-14, 54, 1.0)])]
    houses = [town_house("Bakery", -46, -8, "#F4D35E", RED),
              town_house("Shop", -46, 10, "#F7B2BD", "#6C4F3D"),
              town_house("Library", -46, 28, "#BFD7EA", NAVY),
              town_house("Cafe", 46, -8, "#C8E6C9", RED, -90),
              town_house("Bank", 46, 10, "#FFE8D6", "#6C4F3D", -90),
              town_house("Post", 46, 30, "#FFD6A5", NAVY, -90)]
    square = [box("Square", (-8, 0.015, -6), (44, 0.02, 34), PAVING, shadows=False)] + \
        [box(f"Stripe{i}", (-20 + 6 * i, 0.03, -22), (3, 0.01, 0.5), WHITE, shadows=False)
         for i in range(5)]
    lamps = [obj(f"StreetLamp{i}", [], [box("Pole", (0, 2, 0), (0.15, 4, 0.15), DARK),
                                       shape("Lamp", "Sphere", (0, 4.1, 0), (0.5, 0.4, 0.5),
                                             "#FFF6C0", shadows=False)],
                 position=(-4.5, 0, -28 + 10 * i)) for i in range(2)]
    benches = [obj(f"Bench{i}", [], [box("Seat", (0, 0.45, 0), (2, 0.1, 0.6), WOOD),
                                     box("Back", (0, 0.8, 0.28), (2, 0.5, 0.08), WOOD)],
                   position=(-28 + 6 * i, 0, -24)) for i in range(2)]
    clouds = [cloud("Cloud1", -30, 40, 90, 1.5), cloud("Cloud2", 40, 44, 80, 1.8),
              cloud("Cloud3", -80, 42, 20, 1.4)]
    return obj("Scenery", [], trees + houses + square + lamps + benches + clouds +
               [yard_walls(), fountain()])


# --- The levels --------------------------------------------------------------------------------

def paint_spots():
    cream = "#F4F1E8"
    return [
        paint((SX - 3.5, SZ - 8), 0, [box("PaintFrontL", (SX - 3.5, 1.6, SZ - 4.05),
                                           (6.5, 3, 0.05), cream)], "#8ECAE6", 1, 3,
              (SX - 3.5, SZ - 6)),
        paint((SX + 3.5, SZ - 8), 0, [box("PaintFrontR", (SX + 3.5, 1.6, SZ - 4.05),
                                           (6.5, 3, 0.05), cream)], WHITE, 2, 3,
              (SX + 3.5, SZ - 6)),
        paint((TX, TZ - 6), 0, [box("PaintTower", (TX, 2.2, TZ - 1.85), (3.4, 3.4, 0.05),
                                     cream)], POLICE_BLUE, 3, 3, (TX, TZ - 4)),
    ]


def levels():
    wood = CUTTER + "/Wood"
    window_crate = TRUCK_CARGO + "/WindowCrate"
    police_show = (
        [person(f"Officer{i}", SX - 3 + 2 * i, SZ - 7, NAVY, 180) for i in range(4)],
        [box("FlagPole", (SX + 8, 3, SZ - 6), (0.15, 6, 0.15), WHITE)],
        [[box("Flag", (SX + 8.8, 5.4, SZ - 6), (1.5, 1.0, 0.05), POLICE_BLUE, shadows=False)],
         [person(f"Saluting{i}", SX - 4 + 2 * i, SZ - 8.5, POLICE_BLUE, 180) for i in range(5)],
         balloons(6, SX, 4, SZ - 7) + confetti(15, 8, 12, SZ - 8) + fireworks(SX, 16, SZ + 6)])
    return [
        L("Excavator", cam=ex(), spawn=(0, -10, 180), text="Cut down the two old trees with "
          "the cutter and put the logs on the pile!", objectives=[
              cut((-6, 2)),
              deliver((-15, -6), log_pile(0), wood, drop_tag="DropWood", cam=False,
                      what="log pile", say="Put the logs on the pile."),
              cut((6, 4), ring=True, say="Now touch the other tree with the cutter."),
              deliver((-15, -6), log_pile(1), wood, drop_tag="DropWood", what="log pile",
                      say="Put the logs on the pile.")]),
        L("Excavator", cam=ex(), spawn=(YARD_X, -20, 180), text="Drill away the cracked "
          "street, then drill the big rock and drive through the gap!", objectives=[
              drill_road((YARD_X, -12)),
              drill_road((YARD_X, -4), say="Drill the next cracked bit!"),
              drill_rock((YARD_X, YARD_Z), (YARD_X, YARD_Z + 8))]),
        L("CementMachine", cam=car(9, 3.5), text="Drive the mixer to the frame and pour the "
          "station's floor!", objectives=[
              park_cement((0, 15), frame=formwork()),
              pour((SX, SZ), slab())]),
        L("Crane", cam=car(16, 7), spawn=(0, -4, 0), text="Hook the steel rods and lower them "
          "into the walls!", objectives=[
              fetch_row((-12, 10), "rodPick", [rod_bundle("RodPile", [(0.4 * i - 0.4, 0)
                                                                       for i in range(3)])],
                        what="steel rods"),
              rods_crane((-4, 18), wall_rods(-1) + wall_rods(1), shared="WallRods"),
              fetch_row((-16, 4), "rodPick", [rod_bundle("RodPile", [(0.4 * i - 0.4, 0)
                                                                      for i in range(3)])],
                        ring="rodDrop", what="steel rods"),
              rods_crane((4, 18), wall_rods(-1) + wall_rods(1), shared="WallRods")]),
        L("Truck2", loads="t_PoliceBuilding", cam=main(9, 3.5), text="Bring the station's walls, "
          "then build the lookout tower with the crane!", objectives=[
              deliver((-6, 14), station_walls(), TRUCK + "/PoliceParts", what="station"),
              park_swap((6, 4), 0, "Crane", (-4, 4), 0, "Crane", "crane"),
              fetch_row((-18, 10), "PickWalls", [box("Walls", (0, 0.6, 0), (2.4, 1.2, 2),
                                                     WHITE)], what="tower parts"),
              deliver((TX, 18.5), lookout_tower(), CRANE_LOADS + "/Walls", what="tower",
                      say="Lower the tower onto the red mark.")]),
        L("Floor_Grinder", cam=sm(8, 4), spawn=(-4, -18, 180), text="Polish the station's "
          "front hall until it shines!", objectives=[tiles((-4, -14), 5, 15)]),
        L("Crane", cam=car(16, 7), spawn=(0, -4, 0), text="Put the roof on the station and the "
          "blue light on the tower!", objectives=[
              fetch_row((-8, 8), "PickRoof", [box("Roof", (0, 0.5, 0), (2.4, 1, 2), NAVY)],
                        what="roof"),
              deliver((-2, 18.5), roof(), CRANE_LOADS + "/Roof", drop_tag="DropRoof",
                      what="station", say="Lower the roof onto the station."),
              fetch_row((-18, 6), "PickRoof", [box("Light", (0, 0.4, 0), (2, 0.8, 1.4),
                                                   "#3A86FF")],
                        ring="DropRoof", what="blue light"),
              deliver((TX, 18.5), tower_top(), CRANE_LOADS + "/Roof", drop_tag="DropRoof",
                      what="tower", say="Lower the blue light onto the tower.")]),
        L("Truck2", loads="t_windows", cam=main(9, 3.5), text="Fit the windows, then fix the "
          "holes in the car park!", objectives=[
              deliver((-5, 15), front_windows(), TRUCK + "/Windows", what="station",
                      say="Bring the windows to the station."),
              fetch_item((6, -8), obj("Item", [], [box("Box", (0, 0.5, 0), (1.4, 1.0, 1.4),
                                                       SKY)]), window_crate,
                         what="window crate"),
              deliver((5, 15), back_windows(), window_crate, what="station",
                      say="Bring the crate to the station."),
              patch((-16, 4)), patch((-20, 12)), patch((-14, 16))]),
        L("Painter", cam=sm(8, 4), spawn=(-4, 8, 0), text="Paint the station blue and white!",
          objectives=paint_spots()),
        L("Truck2", loads="t_policeEquipment", cam=main(9, 3.5), text="Bring the desks and "
          "radios in, then choose a look for the control room!", objectives=[
              deliver((-7, 14), equipment(), TRUCK + "/PoliceEquipment", what="station",
                      say="Bring the desks to the station."),
              park((SX, 17), say="Park at the door."),
              interior((SX, SZ), [
                  ("MAP", control_room("MapWall", "#CDEAC0", [
                      box("Map", (SX - 2, 1.8, SZ + 3.4), (3, 1.6, 0.05), GREEN)])),
                  ("SCREENS", control_room("Screens", "#1D3557", [
                      box(f"Screen{i}", (SX - 3 + 2 * i, 1.8, SZ + 3.4), (1.6, 1, 0.05), SKY)
                      for i in range(4)])),
                  ("STARS", control_room("Stars", POLICE_BLUE, [
                      shape("Badge", "Sphere", (SX, 2, SZ + 3.4), (1.2, 1.2, 0.2), YELLOW)]))],
                  (SX, 2.2, SZ - 2.8), (SX, 1.5, SZ + 3.5), title="Choose a look for the "
                  "control room!")]),
        L("PoliceCarPlayer", cam=car(6, 2.5), text="The police station is ready! Drive the first "
          "police car to the door!", objectives=[
              park_last((SX, 16), 0, (3, 3, 4), police_show,
                        [((SX + 12, 6, 8), (SX, 3, SZ - 4)), ((SX - 12, 8, 6), (TX, 5, TZ)),
                         ((SX + 4, 20, -12), (SX, 4, SZ))],
                        opening=[person(f"Salute{i}", SX - 3 + 1.5 * i, SZ - 6, NAVY, 180)
                                 for i in range(5)],
                        say="Drive to the station's door!")]),
    ]


def certificate():
    """The award for the finished station: drawn by tools/make_frontend_sprites.py (its
    police(): the station with its stripe and star, the lookout tower and its blue light
    bar), so nothing more is drawn here."""
    return None


def build():
    return site_file(SITE, levels(), [ground("#86C06A", PAVING), scenery()])
