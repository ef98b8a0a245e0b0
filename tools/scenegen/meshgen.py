"""Generated meshes for the models: bevelled boxes, rounded cylinders and tyres with treads,
built from a few parameters and written as mesh files (content/meshes/*.json) that a
MeshFilter names like a primitive ("mesh": "meshes/tyre.json").

Every mesh is unit-sized like the primitive it stands in for (a box of 1 x 1 x 1, a cylinder of
diameter 1 and height 2 along Y), so a model swaps a primitive for its generated twin without
touching the object's scale. Output is rounded and ordered, so the same parameters always
write the same file.
"""
import json
import math
import os


class Builder:
    def __init__(self):
        self.v, self.n, self.uv, self.i = [], [], [], []

    def add(self, p, n, uv=(0, 0)):
        self.v.append(p)
        ln = math.sqrt(sum(c * c for c in n)) or 1.0
        self.n.append(tuple(c / ln for c in n))
        self.uv.append(uv)
        return len(self.v) - 1

    def tri(self, a, b, c, outward):
        # The engine's winding: fixed from the direction the face points.
        pa, pb, pc = self.v[a], self.v[b], self.v[c]
        e1 = [pb[k] - pa[k] for k in range(3)]
        e2 = [pc[k] - pa[k] for k in range(3)]
        cr = (e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
              e1[0] * e2[1] - e1[1] * e2[0])
        if sum(cr[k] * outward[k] for k in range(3)) < 0:
            b, c = c, b
        self.i += [a, b, c]

    def quad(self, p, normals, outward, uvs=((0, 0), (1, 0), (1, 1), (0, 1))):
        ids = [self.add(p[k], normals[k], uvs[k]) for k in range(4)]
        self.tri(ids[0], ids[1], ids[2], outward)
        self.tri(ids[0], ids[2], ids[3], outward)

    def data(self):
        r = lambda x: round(x, 4) + 0.0  # noqa: E731  (-0.0 written as 0.0)
        return {"vertices": [r(c) for p in self.v for c in p],
                "normals": [r(c) for p in self.n for c in p],
                "uv": [r(c) for p in self.uv for c in p],
                "indices": self.i}


def bevel_box(bevel=0.08):
    """A 1 x 1 x 1 box whose edges and corners are cut at 45 degrees, `bevel` in from each face
    (in the box's own units, so keep it for parts of about even size)."""
    b = Builder()
    h = 0.5
    inner = h - bevel
    cuts = [-h, -inner, inner, h]
    for axis in range(3):
        for s in (-1, 1):
            ua, va = (axis + 1) % 3, (axis + 2) % 3
            for a in range(3):
                for c in range(3):
                    quad, norms = [], []
                    for du, dv in ((0, 0), (1, 0), (1, 1), (0, 1)):
                        q = [0.0, 0.0, 0.0]
                        q[axis] = s * h
                        q[ua] = cuts[a + du]
                        q[va] = cuts[c + dv]
                        core = [max(-inner, min(inner, q[k])) for k in range(3)]
                        d = [q[k] - core[k] for k in range(3)]
                        ln = math.sqrt(sum(x * x for x in d))
                        p = [core[k] + bevel * d[k] / ln for k in range(3)]
                        quad.append(tuple(p))
                        norms.append(tuple(d))
                    out = [0, 0, 0]
                    out[axis] = s
                    uvs = [((q[ua] + h), (q[va] + h)) for q in quad]
                    b.quad(quad, norms, out, uvs)
    return b.data()


def _lathe(b, profile, segments):
    """Turns a profile of (radius, y) points, top to bottom, round the Y axis."""
    for k in range(len(profile) - 1):
        (r0, y0), (r1, y1) = profile[k], profile[k + 1]
        for s in range(segments):
            a0 = 2 * math.pi * s / segments
            a1 = 2 * math.pi * (s + 1) / segments
            pts = [(r0 * math.cos(a0), y0, r0 * math.sin(a0)),
                   (r0 * math.cos(a1), y0, r0 * math.sin(a1)),
                   (r1 * math.cos(a1), y1, r1 * math.sin(a1)),
                   (r1 * math.cos(a0), y1, r1 * math.sin(a0))]
            # Smooth round the axis: each corner's normal points out from the axis there,
            # tilted up or down with the profile's slope.
            dy, dr = y0 - y1, r1 - r0
            norms = [(dy * math.cos(a), -dr if dy else 0, dy * math.sin(a)) if dy else
                     (0, 1 if y0 > 0 else -1, 0) for a in (a0, a1, a1, a0)]
            am = (a0 + a1) / 2
            out = (dy * math.cos(am), -dr, dy * math.sin(am)) if dy else (0, 1 if y0 > 0 else -1, 0)
            v = k / (len(profile) - 1)
            w = (k + 1) / (len(profile) - 1)
            b.quad(pts, norms, out, ((s / segments, v), ((s + 1) / segments, v),
                                     ((s + 1) / segments, w), (s / segments, w)))


def _cap(b, r, y, up, segments):
    n = (0, up, 0)
    centre = b.add((0, y, 0), n, (0.5, 0.5))
    prev = None
    for s in range(segments + 1):
        a = 2 * math.pi * s / segments
        v = b.add((r * math.cos(a), y, r * math.sin(a)), n,
                  (0.5 + 0.5 * math.cos(a), 0.5 + 0.5 * math.sin(a)))
        if prev is not None:
            b.tri(centre, prev, v, n)
        prev = v


def rounded_cylinder(bevel=0.08, segments=20):
    """A cylinder of diameter 1 and height 2 along Y with its rims cut round by `bevel`."""
    b = Builder()
    r = 0.5
    profile = [(r - bevel, 1.0), (r, 1.0 - bevel), (r, -1.0 + bevel), (r - bevel, -1.0)]
    _lathe(b, profile, segments)
    _cap(b, r - bevel, 1.0, 1, segments)
    _cap(b, r - bevel, -1.0, -1, segments)
    return b.data()


def tyre(treads=14, depth=0.06, rim=0.62, segments=28):
    """A tyre of diameter 1 and width 2 along Y (as a cylinder): rounded shoulders, a tread of
    `treads` raised blocks round the running surface and a recessed rim of diameter `rim` in
    each side wall."""
    b = Builder()
    r = 0.5
    shoulder = 0.25
    for s in range(segments):
        # Blocks and grooves take turns round the tyre.
        block = (s * treads // segments) % 2 == 0 if treads else True
        ro = r if block else r - depth
        a0 = 2 * math.pi * s / segments
        a1 = 2 * math.pi * (s + 1) / segments
        am = (a0 + a1) / 2
        out = (math.cos(am), 0, math.sin(am))
        profile = [(rim / 2, 1.0), (ro - 0.08, 1.0), (ro, 1.0 - shoulder), (ro, -1.0 + shoulder),
                   (ro - 0.08, -1.0), (rim / 2, -1.0)]
        for k in range(len(profile) - 1):
            (r0, y0), (r1, y1) = profile[k], profile[k + 1]
            pts = [(r0 * math.cos(a0), y0, r0 * math.sin(a0)),
                   (r0 * math.cos(a1), y0, r0 * math.sin(a1)),
                   (r1 * math.cos(a1), y1, r1 * math.sin(a1)),
                   (r1 * math.cos(a0), y1, r1 * math.sin(a0))]
            if abs(y1 - y0) < 1e-9:
                o = (0, 1 if y0 > 0 else -1, 0)
            elif abs(r1 - r0) < 1e-9:
                o = out
            else:
                o = (out[0], 0.8 if y0 > 0 else -0.8, out[2])
            b.quad(pts, [o] * 4, o)
        if not block:
            continue
        # The block's two ends, facing along the turn.
        for a, sign in ((a0, -1), (a1, 1)):
            t = (-math.sin(a) * sign, 0, math.cos(a) * sign)
            ri = r - depth
            pts = [(ri * math.cos(a), 1.0 - shoulder, ri * math.sin(a)),
                   (r * math.cos(a), 1.0 - shoulder, r * math.sin(a)),
                   (r * math.cos(a), -1.0 + shoulder, r * math.sin(a)),
                   (ri * math.cos(a), -1.0 + shoulder, ri * math.sin(a))]
            b.quad(pts, [t] * 4, t)
    # The rims, set back into the side walls.
    for y, up in ((0.9, 1), (-0.9, -1)):
        _cap(b, rim / 2, y, up, segments)
    for s in range(segments):
        a0 = 2 * math.pi * s / segments
        a1 = 2 * math.pi * (s + 1) / segments
        am = (a0 + a1) / 2
        inward = (-math.cos(am), 0, -math.sin(am))
        for y0, y1 in ((1.0, 0.9), (-0.9, -1.0)):
            rr = rim / 2
            pts = [(rr * math.cos(a0), y0, rr * math.sin(a0)), (rr * math.cos(a1), y0, rr * math.sin(a1)),
                   (rr * math.cos(a1), y1, rr * math.sin(a1)), (rr * math.cos(a0), y1, rr * math.sin(a0))]
            b.quad(pts, [inward] * 4, inward)
    return b.data()


MESHES = {
    "bevel_box": lambda: bevel_box(0.08),
    "bevel_box_soft": lambda: bevel_box(0.16),
    "rounded_cylinder": lambda: rounded_cylinder(0.08),
    "tyre": lambda: tyre(treads=10, segments=20),
    "tyre_big": lambda: tyre(treads=14, depth=0.07, rim=0.55, segments=28),
}


def mesh_path(name):
    """The content path a MeshFilter names for one of MESHES."""
    if name not in MESHES:
        raise KeyError(name)
    return "meshes/%s.json" % name


def write_meshes(content_dir):
    out = os.path.join(content_dir, "meshes")
    os.makedirs(out, exist_ok=True)
    for name in sorted(MESHES):
        with open(os.path.join(out, name + ".json"), "w") as f:
            json.dump(MESHES[name](), f, separators=(",", ":"))
            f.write("\n")
