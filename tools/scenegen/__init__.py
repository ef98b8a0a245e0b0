"""Writers for the game's scene, prefab and site files, shared by every generator under tools/
and by the test fixtures' generators.

    import scenegen as sg
    sg.write_scene(path, [sg.obj("Ground", [sg.box_collider(size=[40, 1, 40])])])

A scene file is {"objects": [OBJECT, ...]}, a prefab file {"object": OBJECT}; an OBJECT is a
dict with "name", optional "tag", "active", "position", "rotation", "scale", its "components"
and optional "children". References to other objects are paths of names from the file's roots
("Canvas/Controls/Forward"); inside a prefab, from the prefab's root.

The files are written one object a line where it fits, so they read like a scene outline and
diff well when a generator changes.
"""
import json
import os

# The bright palette of the game's sites, for small players.
YELLOW = "#FFC928"
ORANGE = "#FF8C1A"
RED = "#E84A4A"
BLUE = "#2E86DE"
SKY = "#7EC8F2"
GREEN = "#3CB44B"
GRASS = "#7CC242"
PURPLE = "#8E5CD9"
WHITE = "#FFFFFF"
INK = "#1D3557"
BRICK = "#D9583B"
SAND = "#DDAF63"
ROAD = "#8F949B"
DARK = "#34383D"
CONCRETE = "#C9C9C4"
WOOD = "#B5763A"
ROOF = "#C2372E"


# --- Objects and components ------------------------------------------------------------------

def _vec(v):
    return [round(x, 3) for x in v]


def obj(name, components=None, children=None, active=True, tag=None, position=None,
        rotation=None, scale=None):
    """A scene object. Vectors are rounded to millimetres and thousandths of a degree."""
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = _vec(position)
    if rotation is not None:
        o["rotation"] = _vec(rotation)
    if scale is not None:
        o["scale"] = _vec(scale)
    o["components"] = components or []
    if children:
        o["children"] = children
    return o


def prefab(file, name=None, position=None, rotation=None, overrides=None):
    """An instance of a prefab file ("prefabs/Truck2.json") placed in a scene."""
    p = {"prefab": file}
    if name:
        p["name"] = name
    if position is not None:
        p["position"] = _vec(position)
    if rotation is not None:
        p["rotation"] = _vec(rotation)
    if overrides:
        p["overrides"] = overrides
    return p


def copy(value):
    """A deep copy, for objects placed twice."""
    return json.loads(json.dumps(value))


def mesh(prim, color, shadows=True, shader=None):
    """A primitive mesh ("Box", "Sphere", "Cylinder", "Cone", "Plane", "Wedge") and its
    renderer."""
    mat = {"color": color}
    if shader:
        mat["shader"] = shader
    r = {"type": "MeshRenderer", "material": mat}
    if not shadows:
        r["castShadows"] = False
    return [{"type": "MeshFilter", "mesh": prim}, r]


def shape(name, prim, pos, size, color, rotation=None, collider=False, shadows=True,
          active=True, shader=None):
    comps = mesh(prim, color, shadows, shader)
    if collider:
        comps.append({"type": "BoxCollider"})
    return obj(name, comps, position=pos, rotation=rotation, scale=size, active=active)


def box(name, pos, size, color, **kw):
    return shape(name, "Box", pos, size, color, **kw)


# --- Events ----------------------------------------------------------------------------------

def bind(target, component, op, arg=None):
    """One binding of an event list: call `op` of `component` on the object at `target`."""
    b = {"target": target, "component": component, "op": op}
    if arg is not None:
        b["arg"] = arg
    return b


def show(path, on):
    return bind(path, "GameObject", "SetActive", on)


# --- Interface -------------------------------------------------------------------------------

def rect(amin=(0.5, 0.5), amax=None, pos=(0, 0), size=(100, 100), pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax or amin),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def stretch():
    return rect((0, 0), (1, 1), size=(0, 0))


def text(s, size=24):
    """A plain text component."""
    return {"type": "Text", "text": s, "fontSize": size}


def image(sprite=None, color=WHITE, sliced=False, raycast=True):
    i = {"type": "Image", "color": color}
    if sprite:
        i["sprite"] = f"sprites/{sprite}.png"
    if sliced:
        i["imageType"] = "Sliced"
    if not raycast:
        i["raycastTarget"] = False
    return i


def label(name, s, size, color=WHITE, box_size=(600, 80), pos=(0, 0), bold=True,
          align="MiddleCenter", amin=(0.5, 0.5)):
    """An object that shows one text and lets the pointer through."""
    t = {"type": "Text", "text": s, "fontSize": size, "color": color, "alignment": align,
         "raycastTarget": False}
    if bold:
        t["fontStyle"] = "Bold"
    return obj(name, [rect(amin, pos=pos, size=box_size), t])


# --- Files -----------------------------------------------------------------------------------

def dumps(value):
    """The text of a file: one object a line where it fits in 100 columns."""
    def enc(v, depth):
        flat = json.dumps(v)
        if len(flat) + depth <= 100 or not isinstance(v, (dict, list)):
            return flat
        pad = " " * (depth + 1)
        if isinstance(v, list):
            return "[\n" + ",\n".join(pad + enc(x, depth + 1) for x in v) + "\n" + " " * depth + "]"
        items = [pad + json.dumps(k) + ": " + enc(x, depth + 1) for k, x in v.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * depth + "}"
    return enc(value, 0) + "\n"


def dump(value, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(dumps(value))


def write_scene(path, objects):
    dump({"objects": objects}, path)


def write_prefab(path, root):
    dump({"object": root}, path)


# --- Sites -----------------------------------------------------------------------------------
#
# The game-play scene holds what every site shares (cameras, vehicles, the interface); each
# site's world, level records and hints live in content/sites/<folder>/site.json, which the
# scene's SiteLoader adds when that site is played. A site file is a scene file whose
# references may also name the game-play scene's objects ("Sounds/Thud", "Canvas/Controls").

# Site names as scene files write them, and their folders, by site number.
SITES = [("House", "house"), ("Hospital", "hospital"), ("PoliceStation", "police_station"),
         ("AnimalFarm", "animal_farm"), ("FootballStadium", "football_stadium"),
         ("SpaceStation", "space_station"), ("ShipPort", "ship_port"), ("Airport", "airport"),
         ("Castle", "castle")]


def site_file(content_dir, site):
    """The path of a site's file; `site` is its scene-file name ("House")."""
    folder = dict(SITES)[site]
    return os.path.join(content_dir, "sites", folder, "site.json")


def site_content(site, levels, site_objects=None, overlay=None, overlay_parent=None,
                 rollers=None):
    """The root object that hands a site file's records to the level controller.

    levels:         the site's level records, level 1 first
    site_objects:   {controller field: path in the site file}, e.g. {"houseBase": "Site/Base"}
    overlay:        a root of the site file that joins the scene's canvas...
    overlay_parent: ...under this object of the game-play scene ("Canvas/Hints")
    rollers:        [{"level", "roller", "patchParent", "pad", "newRoadMaterial"}]: the scene's
                    road machine that resurfaces the site's patches on that level
    """
    c = {"type": "SiteContent", "site": site, "Levels": levels}
    if site_objects:
        c["siteObjects"] = [{"field": k, "object": v} for k, v in site_objects.items()]
    if rollers:
        c["rollers"] = list(rollers)
    if overlay:
        c["overlay"] = overlay
        c["overlayParent"] = overlay_parent
    return obj("SiteContent", [c])


def write_site(content_dir, site, objects):
    write_scene(site_file(content_dir, site), objects)
