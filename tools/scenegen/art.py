"""The models' livelier look, for the scene and prefab generators: generated meshes (bevelled
boxes, rounded cylinders, treaded tyres, from meshgen) and generated ground textures (from
tools/make_textures.py), offered as scene-file pieces.

`dress(tree)` goes over a finished model and swaps the plain primitives of its visual parts
for their generated twins: big boxes get bevelled edges, tyres get treads, hubs and drums get
rounded rims. It touches only MeshFilter meshes; names, colliders, layers, tags and every other
field stay as they are, so a dressed prefab behaves exactly like the plain one.
"""
from . import mesh, obj
from .meshgen import mesh_path

TEXTURES = {
    "grass": "textures/grass.png",
    "ground": "textures/ground.png",
    "road": "textures/road.png",
    "sand": "textures/sand.png",
    "field": "textures/field.png",
    "gravel": "textures/gravel.png",
    "tarmac": "textures/tarmac.png",
}


def texture_path(name):
    return TEXTURES[name]


def mshape(name, generated, pos, size, color, rotation=None, shadows=True, active=True):
    """An object showing one of meshgen's meshes, placed and scaled like a primitive."""
    comps = mesh("Box", color, shadows)
    comps[0]["mesh"] = mesh_path(generated)
    return obj(name, comps, position=pos, rotation=rotation, scale=size, active=active)


def bbox(name, pos, size, color, soft=False, **kw):
    """A box with bevelled edges."""
    return mshape(name, "bevel_box_soft" if soft else "bevel_box", pos, size, color, **kw)


def textured_ground(name, texture, pos, size, metres_per_tile, color="#FFFFFF"):
    """A Plane (10 x 10 units at scale 1) scaled to `size` = (x, z) metres, its texture repeated
    every `metres_per_tile`."""
    comps = mesh("Plane", color, shadows=False)
    comps[1]["material"]["texture"] = texture_path(texture)
    comps[1]["material"]["textureScale"] = [round(size[0] / metres_per_tile, 3),
                                            round(size[1] / metres_per_tile, 3)]
    return obj(name, comps, position=pos, scale=(size[0] / 10, 1, size[1] / 10))


def _scale(o):
    return o.get("scale") or [1, 1, 1]


def _swap(o):
    mf = next((c for c in o.get("components", []) if c.get("type") == "MeshFilter"), None)
    if not mf:
        return
    s = [abs(v) for v in _scale(o)]
    lo, hi = min(s), max(s)
    if mf["mesh"] == "Box":
        # Bevels read on parts of some size and even proportions; thin plates, rods and
        # glass stay crisp (and a bevel on a long beam would be squashed out of shape).
        if lo >= 0.25 and hi / lo <= 8.0:
            mf["mesh"] = mesh_path("bevel_box")
    elif mf["mesh"] == "Cylinder":
        if o.get("name") == "Rubber":
            mf["mesh"] = mesh_path("tyre_big" if s[0] >= 1.1 else "tyre")
        elif lo >= 0.05:
            mf["mesh"] = mesh_path("rounded_cylinder")


def dress(tree):
    """Swaps the plain meshes of a model (an object tree) for generated ones, in place."""
    _swap(tree)
    for child in tree.get("children", []):
        dress(child)
    return tree
