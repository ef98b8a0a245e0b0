"""The football stadium: an oval bowl of seats with car parks in front, where a pitch with two
goals, four stands, floodlights, roofs and a scoreboard grow from the first drains to the
opening match."""
from scenegen import BLUE, DARK, ORANGE, RED, SKY, WHITE, WOOD, YELLOW, box, obj, shape
from sites import (TRUCK, TRUCK_CARGO, VEHICLES, L, Site, balloons, car, cloud, confetti,
                   deliver, dig, ex, fetch_item, fetch_row, fireworks, ground, lamps, main, paint,
                   park_block, park_cement, park_last, park_swap, person, pour, rods_crane,
                   scoop, site_file, sm, taps, tiles, tip, tree)

TURF = "#4CAF50"
SITE = Site("FootballStadium", palette=[TURF, WHITE, RED, BLUE, "#9AA3AD"], walls=4,
            ground_color="#86C46A", title="stadium")

PX, PZ = 0, 24             # the middle of the pitch (30 x 18)
PW, PD = 30, 18
NORTH_Z, SOUTH_Z = 43, 5   # the middles of the long stands (24 x 4)
END_X = 28                 # the end stands stand at x = -28 and 28 (4 x 16)
CRANE_LOADS = VEHICLES["Crane"] + "/ExtenderRail/Extender/Head/Hook/HookCarrier"
STEEL = "#9AA3AD"
SEAT_GREY = "#B8C2CC"
TRACK = "#C8553D"


# --- The stadium as it grows -------------------------------------------------------------------

def formwork():
    boards = []
    for name, z in (("South", SOUTH_Z), ("North", NORTH_Z)):
        boards += [box(f"{name}Front", (0, 0.2, z - 2.1), (24.4, 0.4, 0.15), WOOD),
                   box(f"{name}Back", (0, 0.2, z + 2.1), (24.4, 0.4, 0.15), WOOD),
                   box(f"{name}Left", (-12.1, 0.2, z), (0.15, 0.4, 4.2), WOOD),
                   box(f"{name}Right", (12.1, 0.2, z), (0.15, 0.4, 4.2), WOOD)]
    return [obj("Formwork", [], boards)]


def footings():
    return [box("SouthFooting", (0, 0.12, SOUTH_Z), (24, 0.24, 4), "#9E9E96", shadows=False),
            box("NorthFooting", (0, 0.12, NORTH_Z), (24, 0.24, 4), "#9E9E96", shadows=False)]


def turf():
    lines = [box("Halfway", (PX, 0.05, PZ), (0.2, 0.01, PD), WHITE, shadows=False),
             shape("CentreCircle", "Cylinder", (PX, 0.045, PZ), (6, 0.01, 6), WHITE,
                   shadows=False),
             shape("CentreInner", "Cylinder", (PX, 0.05, PZ), (5.6, 0.01, 5.6), TURF,
                   shadows=False),
             box("TouchS", (PX, 0.05, PZ - PD / 2), (PW, 0.01, 0.2), WHITE, shadows=False),
             box("TouchN", (PX, 0.05, PZ + PD / 2), (PW, 0.01, 0.2), WHITE, shadows=False),
             box("GoalLineW", (PX - PW / 2, 0.05, PZ), (0.2, 0.01, PD), WHITE, shadows=False),
             box("GoalLineE", (PX + PW / 2, 0.05, PZ), (0.2, 0.01, PD), WHITE, shadows=False)]
    stripes = [box(f"Stripe{i}", (PX - PW / 2 + 1.5 + 3 * i, 0.035, PZ), (3, 0.01, PD),
                   "#5CBF60" if i % 2 else TURF, shadows=False) for i in range(10)]
    return stripes + lines


def goal(name, x, facing):
    back = x + facing * 1.2
    return [obj(name, [], [
        box("PostL", (x, 1.2, PZ - 3.6), (0.15, 2.4, 0.15), WHITE),
        box("PostR", (x, 1.2, PZ + 3.6), (0.15, 2.4, 0.15), WHITE),
        box("Bar", (x, 2.4, PZ), (0.15, 0.15, 7.4), WHITE),
        box("BackL", (back, 1.2, PZ - 3.6), (0.08, 2.4, 0.08), WHITE),
        box("BackR", (back, 1.2, PZ + 3.6), (0.08, 2.4, 0.08), WHITE)])]


def nets():
    out = []
    for name, x, facing in (("West", PX - PW / 2, -1), ("East", PX + PW / 2, 1)):
        out.append(box(f"Net{name}", (x + facing * 1.2, 1.2, PZ), (0.04, 2.3, 7.2), "#F2F2F2",
                       shadows=False))
        out.append(box(f"NetTop{name}", (x + facing * 0.6, 2.38, PZ), (1.2, 0.04, 7.2), "#F2F2F2",
                       shadows=False))
    return out


def stand(name, x, z, w, d, colour, rows=4, yaw=0):
    """A stand of seat rows that rise away from the pitch; its block stops vehicles."""
    step = d / rows
    kids = [box("Block", (0, 0.6, 0), (w, 1.2, d), "#8A96A3")]
    for i in range(rows):
        kids.append(box(f"Row{i}", (0, 1.3 + 0.6 * i, -d / 2 + step * (i + 0.5)),
                        (w, 0.3, step * 0.9), colour if i % 2 else SEAT_GREY))
    kids.append(box("Back", (0, 1.4 + 0.3 * rows, d / 2 - 0.1), (w, 0.6 * rows, 0.2), "#8A96A3"))
    return obj(name, [{"type": "BoxCollider", "center": [0, 1.2, 0], "size": [w, 2.4, d]}], kids,
               position=(x, 0, z), rotation=(0, yaw, 0))


def north_stand():
    return [stand("NorthStand", 0, NORTH_Z, 24, 4, RED)]


def south_stand():
    return [stand("SouthStand", 0, SOUTH_Z, 24, 4, BLUE, yaw=180)]


def seat_frames():
    out = []
    for name, x in (("West", -END_X), ("East", END_X)):
        for i in range(4):
            z = PZ - 6 + 4 * i
            out.append(box(f"Frame{name}{i}", (x, 1.6, z), (4, 0.2, 0.2), STEEL))
            out.append(box(f"Leg{name}{i}", (x + 1.8, 1.6, z), (0.2, 3.2, 0.2), STEEL))
        out.append(box(f"Beam{name}", (x, 3.2, PZ), (0.2, 0.2, 14), STEEL))
    return out


def rod_bundle(name, x):
    return obj(name, [], [shape(f"Rod{i + 1}", "Cylinder", (x, 4.2, PZ - 6 + 3 * i),
                                (0.14, 1.0, 0.14), ORANGE if i % 2 else RED) for i in range(5)])


def top_tier():
    return [rod_bundle("TopTierEast", END_X + 1.4)]


def end_seats():
    out = []
    for name, x, colour in (("West", -END_X, YELLOW), ("East", END_X, SKY)):
        for i in range(3):
            out.append(box(f"Seats{name}{i}", (x - 1.2 + 1.2 * i * (1 if x > 0 else -1) + 1.2,
                                               1.9 + 0.5 * i, PZ), (1.1, 0.3, 14), colour))
    return out


def corner_flag(i, x, y, z, lying=False):
    if lying:
        return obj(f"Flag{i}", [{"type": "BoxCollider", "center": [0, 0, 0],
                                 "size": [1.8, 0.5, 0.5]}], [
            box("Pole", (0, 0, 0), (1.6, 0.1, 0.1), WHITE),
            box("Cloth", (0.7, 0, 0.25), (0.35, 0.04, 0.5), [RED, YELLOW, BLUE, ORANGE][i])],
            position=(x, y, z))
    return obj(f"Flag{i}", [], [
        box("Pole", (0, 0.8, 0), (0.08, 1.6, 0.08), WHITE),
        box("Cloth", (0.25, 1.4, 0), (0.5, 0.35, 0.03), [RED, YELLOW, BLUE, ORANGE][i],
            shadows=False)], position=(x, y, z))


FLAG_CORNERS = [(PX - PW / 2, PZ - PD / 2), (PX + PW / 2, PZ - PD / 2),
                (PX + PW / 2, PZ + PD / 2), (PX - PW / 2, PZ + PD / 2)]
TOWERS = [(-24, -2), (24, -2), (24, 50), (-24, 50)]


def floodlight(i, x, z):
    return [obj(f"Floodlight{i}", [], [
        box("Mast", (0, 6, 0), (0.5, 12, 0.5), STEEL),
        box("Head", (0, 12.4, 0), (3.2, 1.6, 0.4), DARK),
        box("Lights", (0, 12.4, 0.22 if z < PZ else -0.22), (3.0, 1.4, 0.05), "#FFF6C0",
            shadows=False)], position=(x, 0, z))]


def roof(name, x):
    return [obj(name, [], [
        box("Sheet", (0, 6.2, 0), (6, 0.2, 17), WHITE),
        box("PostA", (2.6 if x > 0 else -2.6, 3.1, -7.5), (0.25, 6.2, 0.25), STEEL),
        box("PostB", (2.6 if x > 0 else -2.6, 3.1, 7.5), (0.25, 6.2, 0.25), STEEL)],
        position=(x, 0, PZ))]


def scoreboard():
    return [obj("Scoreboard", [], [
        box("Legs", (0, 3.5, 0), (0.4, 7, 0.4), STEEL),
        box("Screen", (0, 8.4, 0), (8, 3.2, 0.4), DARK),
        box("Home", (-2, 8.4, -0.22), (2.4, 1.6, 0.05), RED, shadows=False),
        box("Away", (2, 8.4, -0.22), (2.4, 1.6, 0.05), BLUE, shadows=False)],
        position=(0, 0, NORTH_Z + 4))]


def ball_rack():
    return [obj("KitRoomBalls", [], [
        shape(f"Ball{i}", "Sphere", (18 + 0.6 * (i % 4), 0.3 + 0.55 * (i // 4), -6.8),
              (0.5, 0.5, 0.5), WHITE if i % 2 else "#222222") for i in range(8)])]


def item(colour, size=(1.4, 1.0, 1.4)):
    return obj("Item", [], [box("Box", (0, size[1] / 2, 0), size, colour)])


def track_lanes():
    """The running track's two polished straights, two lanes each, 22 tiles a lane."""
    spots = []
    for z in (10, 12, 36, 38):
        spots += [(x, z) for x in range(-21, 22, 2)]
    return spots


# --- The place ---------------------------------------------------------------------------------

def bowl():
    """The outer bowl: banks of seats round the work area, open to the south for the road and
    the car parks."""
    import math
    out = []
    rx, rz, n = 48, 42, 44
    for i in range(n):
        a = 2 * math.pi * i / n
        if abs(math.degrees(a) - 270) < 30:
            continue  # the way in from the car parks
        x, z = PX + rx * math.cos(a), PZ + rz * math.sin(a)
        yaw = math.degrees(math.atan2(math.cos(a) / rx, math.sin(a) / rz))
        colour = [RED, WHITE, BLUE, WHITE][i % 4]
        out.append(obj(f"Bank{i}", [{"type": "BoxCollider", "center": [0, 3, 0],
                                     "size": [7.2, 6, 5]}], [
            box("Lower", (0, 1.2, -1), (7.2, 2.4, 3), "#8A96A3"),
            box("Upper", (0, 3.6, 1), (7.2, 2.4, 3), "#7B8794"),
            box("SeatsLow", (0, 2.45, -1.8), (7.0, 0.1, 1.2), colour, shadows=False),
            box("SeatsHigh", (0, 4.85, 0.2), (7.0, 0.1, 1.2), colour, shadows=False)],
            position=(x, 0, z), rotation=(0, yaw, 0)))
    return out


def car_park(name, x0, z0):
    out = [box(name, (x0, 0.02, z0), (18, 0.02, 10), "#6E737A", shadows=False)]
    for i in range(6):
        out.append(box(f"{name}Line{i}", (x0 - 7.5 + 3 * i, 0.035, z0), (0.15, 0.01, 4), WHITE,
                       shadows=False))
    for i, colour in enumerate([RED, BLUE, YELLOW]):
        cx = x0 - 6 + 6 * i
        out.append(obj(f"{name}Car{i}", [{"type": "BoxCollider", "center": [0, 0.7, 0],
                                          "size": [1.8, 1.4, 3.8]}], [
            box("Body", (0, 0.6, 0), (1.8, 0.8, 3.8), colour),
            box("Top", (0, 1.2, -0.2), (1.6, 0.5, 2.0), SKY)], position=(cx, 0, z0 + 1)))
    return out


def scenery():
    trees = [tree(f"Tree{i}", x, z, s) for i, (x, z, s) in enumerate(
        [(-30, -30, 1.1), (30, -30, 1.2), (-56, 0, 1.0), (56, 10, 1.1), (-50, 50, 1.2),
         (52, 56, 1.0), (-20, -44, 0.9), (22, -46, 1.0)])]
    clouds = [cloud("Cloud1", -40, 42, 90, 1.6), cloud("Cloud2", 36, 46, 80, 1.8),
              cloud("Cloud3", 80, 40, 10, 1.4)]
    kit_room = obj("KitRoom", [{"type": "BoxCollider", "center": [0, 1.5, 0], "size": [6, 3, 4]}],
                   [box("Walls", (0, 1.5, 0), (6, 3, 4), "#E8E4DA"),
                    box("Roof", (0, 3.1, 0), (6.4, 0.2, 4.4), BLUE),
                    box("Door", (0, 1.1, -2.02), (1.4, 2.2, 0.05), RED)],
                   position=(22, 0, -12))
    ticket = obj("TicketBooth", [{"type": "BoxCollider", "center": [0, 1.2, 0],
                                  "size": [3, 2.4, 2]}],
                 [box("Booth", (0, 1.2, 0), (3, 2.4, 2), RED),
                  box("Sign", (0, 2.8, -1.02), (2.6, 0.6, 0.05), WHITE)],
                 position=(-14, 0, -20))
    return obj("Scenery", [], bowl() + car_park("CarParkWest", -28, -24) +
               car_park("CarParkEast", 34, -24) + trees + clouds + [kit_room, ticket])


def site_base():
    lane = [box("TrackS", (PX, 0.015, 11), (46, 0.02, 5), TRACK, shadows=False),
            box("TrackN", (PX, 0.015, 37), (46, 0.02, 5), TRACK, shadows=False),
            box("TrackW", (-22, 0.015, PZ), (4, 0.02, 21), TRACK, shadows=False),
            box("TrackE", (22, 0.015, PZ), (4, 0.02, 21), TRACK, shadows=False)]
    return obj("Site", [], [
        box("Pitch", (PX, 0.02, PZ), (PW + 2, 0.02, PD + 2), "#6DBE5B", shadows=False)] + lane)


def dump_truck():
    """The dump truck the excavator fills, parked by the drains."""
    return obj("DumpTruck", [{"type": "BoxCollider", "center": [0, 1.2, 2.3],
                              "size": [2.4, 2.4, 1.6]}], [
        box("Chassis", (0, 0.7, 0), (2.2, 0.4, 6), DARK),
        box("Cab", (0, 1.6, 2.3), (2.4, 1.6, 1.4), ORANGE),
        box("Bed", (0, 1.5, -0.8), (2.6, 0.2, 4), YELLOW),
        box("BedL", (-1.25, 2.0, -0.8), (0.1, 0.9, 4), YELLOW),
        box("BedR", (1.25, 2.0, -0.8), (0.1, 0.9, 4), YELLOW),
        box("BedBack", (0, 2.0, -2.75), (2.6, 0.9, 0.1), YELLOW)] +
        [shape(f"Wheel{i}", "Cylinder", (sx * 1.2, 0.5, sz), (1, 0.3, 1), DARK,
               rotation=(0, 0, 90)) for i, (sx, sz) in enumerate([(-1, 2), (1, 2), (-1, -2),
                                                                   (1, -2)])],
        position=(-28, 0, 4), rotation=(0, 90, 0))


# --- The levels --------------------------------------------------------------------------------

def levels():
    cargo = TRUCK_CARGO
    opening = (
        [person(f"Home{i}", PX - 5 + 2.5 * i, PZ - 3, RED, 90) for i in range(5)],
        [person(f"Away{i}", PX - 5 + 2.5 * i, PZ + 3, BLUE, -90) for i in range(5)],
        [[person("Referee", PX, PZ + 1, DARK, 180)] + balloons(6, PX - 8, 4, PZ - 10),
         [shape("MatchBall", "Sphere", (PX, 0.35, PZ), (0.7, 0.7, 0.7), WHITE)],
         confetti(18, 9, 30, PZ) + fireworks(PX, 20, NORTH_Z + 6)])
    lamp_stops = [(-19, 2), (19, 2), (19, 46), (-19, 46)]
    return [
        L("Excavator", cam=ex(), spawn=(-18, 6, 0), extra=[dump_truck()],
          text="Dig the drains beside the pitch, then load the earth into the truck!",
          objectives=[
              dig((-20, 14), 3, 12, "FootballStadium1"),
              scoop((-24, 8)),
              tip((-28, 4), (-28, 2.0, 3.2), heap="TruckLoad", y=1.5,
                  say="Tip it into the truck.")]),
        L("CementMachine", cam=car(9, 3.5), text="Drive the mixer to the frames and pour the "
          "footings of the stands!", objectives=[
              park_cement((16, 0), 90, frame=formwork(), say="Drive to the frames."),
              pour((0, SOUTH_Z), footings())]),
        L("Truck2", loads="footballfield", cam=main(9, 3.5), text="Lay the grass and set up "
          "both goals!", objectives=[
              deliver((PX, PZ - 4), turf(), TRUCK + "/FootballField", what="pitch",
                      say="Bring the grass to the pitch."),
              fetch_item((-10, -6), item(WHITE, (2.4, 1.0, 1.0)), cargo + "/Goal", what="goal"),
              deliver((PX - PW / 2 + 4, PZ), goal("GoalWest", PX - PW / 2, -1),
                      cargo + "/Goal", what="goal mouth", say="Bring the goal to the west end."),
              fetch_item((10, -6), item(WHITE, (2.4, 1.0, 1.0)), cargo + "/Goal", what="goal"),
              deliver((PX + PW / 2 - 4, PZ), goal("GoalEast", PX + PW / 2, 1),
                      cargo + "/Goal", what="goal mouth",
                      say="Bring the goal to the east end.")]),
        L("Crane", cam=car(16, 7), spawn=(0, 14, 0), text="Lift the big stands into place!",
          objectives=[
              fetch_row((-8, 22), "PickWalls", [box("Seats", (0, 0.6, 0), (2.4, 1.2, 2), RED),
                                                box("Pallet", (0, 0.07, 0), (2.6, 0.14, 2.2),
                                                    WOOD)], what="stand"),
              deliver((0, 36), north_stand(), CRANE_LOADS + "/Walls", what="north side",
                      say="Lower the stand onto the green mark."),
              fetch_row((8, 22), "PickWalls", [box("Seats", (0, 0.6, 0), (2.4, 1.2, 2), BLUE),
                                               box("Pallet", (0, 0.07, 0), (2.6, 0.14, 2.2),
                                                   WOOD)], ring="DropWall", what="stand"),
              deliver((0, 12), south_stand(), CRANE_LOADS + "/Walls", what="south side",
                      say="Lower the stand onto the green mark.")]),
        L("Truck2", loads="footballfieldSeatings", cam=main(9, 3.5), text="Bring the seat "
          "frames, then swap to the crane for the steel of the top tier!", objectives=[
              deliver((20, PZ - 6), seat_frames(), TRUCK + "/SeatFrames", what="ends",
                      say="Bring the seat frames to the pitch end."),
              park_swap((14, -2), 0, "Crane", (19, 2), 0, "Crane", "crane"),
              fetch_row((19, 15), "rodPick", [shape(f"Rod{i}", "Cylinder",
                                                    (-0.6 + 0.4 * i, 0.2, 0), (0.16, 1.2, 0.16),
                                                    RED, rotation=(90, 0, 0)) for i in range(4)],
                        what="steel rods"),
              rods_crane((24, PZ + 2), top_tier(), say="Lower the rods into the top tier.")]),
        L("Truck2", loads="footballSeats", cam=main(9, 3.5), text="Bring the seats, then tap "
          "the corner flags into place!", objectives=[
              deliver((-20, PZ), end_seats(), TRUCK + "/Seats", what="stands",
                      say="Bring the seats to the stands."),
              park_block((0, 15), 0, (0, 26, -2), (0, 0, PZ), say="Park by the pitch."),
              taps([corner_flag(i, -3 + 2 * i, 0.25, 19, lying=True) for i in range(4)],
                   [corner_flag(i, x, 0, z) for i, (x, z) in enumerate(FLAG_CORNERS)],
                   say="Tap a flag to put it in its corner.")]),
        L("Truck2", cam=main(9, 3.5), text="Stop at each tower and tap Lamp to put up the "
          "floodlights!", objectives=[
              lamps(lamp_stops, [floodlight(i, x, z) for i, (x, z) in enumerate(TOWERS)],
                    [TRUCK + f"/Floodlights/Lamp{i}" for i in range(4)], TRUCK + "/Floodlights",
                    spare=[TRUCK + "/Floodlights/Lamp4"])]),
        L("Truck2", cam=main(9, 3.5), text="Put roofs over the fans at both ends!", objectives=[
            deliver((20, PZ + 4), roof("RoofEast", END_X), TRUCK + "/Shades", what="east end",
                    say="Bring the roof to the east end."),
            fetch_item((0, -6), item(WHITE, (2.0, 0.4, 2.4)), cargo + "/Shade", what="roof"),
            deliver((-20, PZ + 4), roof("RoofWest", -END_X), cargo + "/Shade",
                    what="west end", say="Bring the roof to the west end.")]),
        L("Truck2", cam=main(9, 3.5), clock=300, text="Get the stadium ready before the match "
          "starts!", objectives=[
              deliver((0, 37), scoreboard(), TRUCK + "/Scoreboard", what="north stand",
                      say="Bring the scoreboard to the north stand."),
              fetch_item((-8, -6), item(WHITE, (1.6, 0.8, 1.6)), cargo + "/Nets", what="nets"),
              deliver((PX - PW / 2 + 4, PZ - 4), nets(), cargo + "/Nets", what="goals",
                      say="Bring the nets to the goals."),
              fetch_item((8, -6), item("#222222", (1.2, 1.2, 1.2)), cargo + "/Balls",
                         what="balls"),
              deliver((16, -6), ball_rack(), cargo + "/Balls", what="kit room",
                      say="Bring the balls to the kit room.")]),
        L("Painter", cam=sm(8, 4), spawn=(0, PZ, 0), text="Paint the stands in the team "
          "colours!", objectives=[
              paint((-6, NORTH_Z - 6), 0, [box("NorthPaintL", (-6, 1.2, NORTH_Z - 2.05),
                                               (11, 2.2, 0.05), "#E8E4DA")], RED, 1, 4,
                    (-6, NORTH_Z - 4)),
              paint((6, NORTH_Z - 6), 0, [box("NorthPaintR", (6, 1.2, NORTH_Z - 2.05),
                                              (11, 2.2, 0.05), "#E8E4DA")], WHITE, 2, 4,
                    (6, NORTH_Z - 4)),
              paint((6, SOUTH_Z + 6), 180, [box("SouthPaintR", (6, 1.2, SOUTH_Z + 2.05),
                                                (11, 2.2, 0.05), "#E8E4DA")], BLUE, 3, 4,
                    (6, SOUTH_Z + 4)),
              paint((-6, SOUTH_Z + 6), 180, [box("SouthPaintL", (-6, 1.2, SOUTH_Z + 2.05),
                                                 (11, 2.2, 0.05), "#E8E4DA")], YELLOW, 4, 4,
                    (-6, SOUTH_Z + 4))]),
        L("Floor_Grinder", cam=sm(8, 4), spawn=(-23, 10, 90), text="Polish the running track, "
          "then open the stadium!", objectives=[
              tiles((0, 0), 0, 0, spots=track_lanes(), floor_color="#D9735E", shine="#E8866F",
                    say="Drive slowly over every tile of the track."),
              park_last((PX, PZ - 6), 0, (3, 3, 4), opening,
                        [((PX + 16, 8, PZ - 14), (PX, 1, PZ)),
                         ((PX - 18, 14, PZ - 18), (PX, 2, PZ))],
                        say="Drive to the middle of the pitch!")]),
    ]


def certificate():
    """The award for the finished stadium (layers for tools/make_sprites.py, 128 x 128)."""
    return None


def build():
    return site_file(SITE, levels(), [ground("#86C46A", "#D8CBA8"), scenery(), site_base()])

