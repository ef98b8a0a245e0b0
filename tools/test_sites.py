#!/usr/bin/env python3
"""Checks of the site builders (tools/sites) on small sites of their own: what the game's code
needs of a fence line, a resurfaced road and a sown field, seen in the objects they write."""
import math
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sites  # noqa: E402
from scenegen import box  # noqa: E402
from sites import L, Site  # noqa: E402

SITE = Site("TestFarm", palette=[], walls=1, ground_color="#00FF00", title="test farm")


def build(*rows):
    """The site file's roots for level rows [(vehicle, [objectives])]."""
    return sites.site_file(SITE, [L(v, objs, text="Test") for v, objs in rows], [])


def root(objects, name):
    return next(o for o in objects if o.get("name") == name)


def find(objects, path):
    """The object at a scene path ("Levels/TestFarm1/FP1"), or None."""
    parts = path.split("/")
    level = objects
    o = None
    for p in parts:
        o = next((c for c in level if c.get("name") == p), None)
        if o is None:
            return None
        level = o.get("children", [])
    return o


def component(o, kind):
    return next((c for c in o.get("components", []) if c["type"] == kind), None)


def world(fp, local):
    """A point given in an FP's frame, in the level's (the FP turned by its yaw)."""
    x, y, z = local
    a = math.radians(fp.get("rotation", (0, 0, 0))[1])
    fx, fy, fz = fp["position"]
    return (fx + x * math.cos(a) + z * math.sin(a), fy + y, fz - x * math.sin(a) + z * math.cos(a))


def content(objects):
    return component(root(objects, "SiteContent"), "SiteContent")


class FenceTest(unittest.TestCase):
    def test_sections_rise_where_they_stay(self):
        for yaw in (0, 90, -30):
            with self.subTest(yaw=yaw):
                piece = box("Post", (6, 0, 9), (0.2, 1, 0.2), "#FFFFFF")
                objects = build(("Truck2", [sites.fence((5, 7), yaw, "Wood", [piece], 6)]),
                                ("Truck2", [sites.park((0, 0))]))
                fp = find(objects, "Levels/TestFarm1/FP1")
                rising = find(fp["children"], "Wood/Post")
                self.assertFalse(rising.get("active", True), "the section waits to rise")
                for got, want in zip(world(fp, rising["position"]), (6, 0, 9)):
                    self.assertAlmostEqual(got, want, places=3)
                stays = find(objects, "Levels/TestFarm2/Built/L1_Post")
                self.assertEqual(list(stays["position"]), [6, 0, 9])


class ResurfaceTest(unittest.TestCase):
    PATCHES = [("Tar", (0, 4), (3, 3)), ("PaintRoad", (0, 9), (3, 3)),
               ("CarpetedRoad", (0, 14), (3, 3))]

    def test_the_roller_gets_exactly_the_patches_and_the_pad(self):
        objects = build(("CastleRoller", [sites.chk((0, -10))]),
                        ("CastleRoller", [sites.chk((0, -10)),
                                          sites.resurface(self.PATCHES, (0, 24))]))
        fp = "Levels/TestFarm2/FP2"
        rollers = content(objects)["rollers"]
        self.assertEqual(len(rollers), 1, "only the level that resurfaces names the roller")
        r = rollers[0]
        self.assertEqual(r["level"], 2)
        self.assertEqual(r["roller"], sites.VEHICLES["CastleRoller"] + "/Roller")
        self.assertEqual(r["patchParent"], fp + "/Patches")
        self.assertEqual(r["pad"], fp + "/Pad")
        # The roller counts the children: every one a patch with its tag and a box trigger.
        patches = find(objects, r["patchParent"])["children"]
        self.assertEqual([p["tag"] for p in patches], [t for t, _, _ in self.PATCHES])
        for p in patches:
            trig = component(p, "BoxCollider")
            self.assertTrue(trig and trig["isTrigger"], p["name"])
            self.assertEqual(p.get("children", []), [], "a patch holds nothing else")
        # The pad: hidden until the last patch; a box the code stretches to 3 m tall.
        pad = find(objects, r["pad"])
        self.assertFalse(pad["active"])
        self.assertNotIn("scale", pad)
        trig = component(pad, "BoxCollider")
        self.assertEqual((trig["size"], trig["center"]), ([1, 120, 1], [0, 60, 0]))
        self.assertTrue(trig["isTrigger"])
        park = component(pad, "ParkingPoint")
        self.assertIsNotNone(park)
        self.assertNotIn("ParkingPosition", park, "the machine stops where it rolls on")
        self.assertIsNone(component(find(objects, fp), "ParkingPoint"))
        # As the pad appears, the banner changes from the road to the pad.
        shown = {(e["target"], e["arg"]) for e in component(pad, "OnEnableDisable")[
            "onEnableEvent"] if e.get("op") == "SetActive"}
        self.assertIn((f"{sites.HINTS}/L2_2", False), shown)
        self.assertIn((f"{sites.HINTS}/L2_2_Pad", True), shown)
        self.assertIsNotNone(find(objects, f"{sites.HINTS}/L2_2_Pad"))

    def test_mud_is_watered_by_a_sprinkler_on_the_way_in(self):
        objects = build(("FarmRoller", [sites.mud([((0, 4), (3, 3)), ((0, 9), (3, 3))],
                                                  (0, 20), (0, -4))]))
        fp = find(objects, "Levels/TestFarm1/FP1")
        area = find(fp["children"], "Sprinkler")
        self.assertEqual(area["layer"], sites.CHECKPOINT, "only the vehicle's body waters")
        water = component(area, "ContructionArea")["waterSplitter"]
        self.assertIsNotNone(find(objects, water))
        patches = find(fp["children"], "Patches")["children"]
        self.assertEqual({p["tag"] for p in patches}, {"MudRoad"})

    def test_only_a_road_machine_resurfaces(self):
        with self.assertRaises(ValueError):
            build(("Truck2", [sites.resurface(self.PATCHES, (0, 24))]))
        with self.assertRaises(ValueError):
            build(("FarmRoller", [sites.resurface([("Grass", (0, 4), (3, 3))], (0, 24))]))


class SeedTest(unittest.TestCase):
    def test_twenty_one_patches_whose_sprouts_stay_when_the_patch_goes(self):
        objects = build(("Seeder", [sites.seed((0, 0), 3, 7)]))
        fp = find(objects, "Levels/TestFarm1/FP1")
        patches = [c for c in fp["children"] if component(c, "BuildRoad")]
        self.assertEqual(len(patches), 21)
        for p in patches:
            road = component(p, "BuildRoad")
            self.assertTrue(road["crops"])
            (sprouts,) = road["roadPieces"]
            shown = find(objects, sprouts)
            self.assertIsNotNone(shown, sprouts)
            self.assertFalse(shown["active"])
            # A sown patch hides itself: its sprouts must not be under it.
            self.assertFalse(sprouts.startswith(f"Levels/TestFarm1/FP1/{p['name']}/"))
        relays = [c for c in fp["components"] if c["type"] == "OnEnableDisable"]
        shows = [e for c in relays for e in c.get("onEnableEvent", [])]
        self.assertIn(sites.WORK_BAR, [e.get("target") for e in shows], "the tally is shown")

    def test_a_field_has_twenty_one_patches(self):
        with self.assertRaises(ValueError):
            build(("Seeder", [sites.seed((0, 0), 4, 5)]))


if __name__ == "__main__":
    unittest.main()
