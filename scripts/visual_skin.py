"""The avatar and the NPCs as skinned meshes: body, head, hair and clothes over the skeleton of
content/templates/characters/PlayerCharacter.json (the bones under its "Figure" node), each vertex
weighted to up to four bones, blended where two bones meet (hips, shoulders, elbows, knees, neck).
The NPCs (content/templates/world/) wear the same figure in clothes of their own (LOOKS). The
Skin and Skeleton here serve the wolf too (scripts/visual_wolf.py).

Used by scripts/make-models; Python 3 standard library only. The mesh is written in the skin text
format that src/engine/render/SkinnedMeshFile.h describes, in the engine's own frame (+x right,
+y up, +z the front, clockwise fronts: each face's normal by the usual cross product of its edges
points out), metres, the figure 1.8 m tall, standing on y = 0 of the Figure node's space.
"""
import math

from visual_models import PALETTE, box, centre, cross, dot, sub, unit

# The skeleton at rest: each bone's path below the Figure node and its place in its parent's
# space, as the template has them (every bone at rest is unrotated). The order is the file's.
SKELETON = [
    ("Hips", None, (0.0, 0.95, 0.0)),
    ("Spine", "Hips", (0.0, 0.06, 0.0)),
    ("Head", "Spine", (0.0, 0.5, 0.0)),
    ("ArmL", "Spine", (-0.21, 0.42, 0.0)),
    ("ForearmL", "ArmL", (0.0, -0.28, 0.0)),
    ("ArmR", "Spine", (0.21, 0.42, 0.0)),
    ("ForearmR", "ArmR", (0.0, -0.28, 0.0)),
    ("LegL", "Hips", (-0.09, -0.08, 0.0)),
    ("ShinL", "LegL", (0.0, -0.42, 0.0)),
    ("LegR", "Hips", (0.09, -0.08, 0.0)),
    ("ShinR", "LegR", (0.0, -0.42, 0.0)),
]


class Skeleton:
    """A skeleton at rest from a table of (name, parent, place in the parent's space): each bone's
    path below the node that draws the mesh, its index in the file and its rest place there."""

    def __init__(self, table, root=""):
        self.bones, by_name = [], {}
        for name, parent, offset in table:
            if parent is None:
                path, at = root + name, offset
            else:
                ppath, pat = by_name[parent]
                path, at = ppath + "/" + name, tuple(p + o for p, o in zip(pat, offset))
            by_name[name] = (path, at)
            self.bones.append((name, path, at))
        self.index = {name: i for i, (name, _, _) in enumerate(self.bones)}
        self.rest = {name: at for name, _, at in self.bones}

    def weighed(self, points, weights):
        """The weights as the file lists them: heaviest first, the bone order breaking ties."""
        listed = sorted(((b, w) for b, w in weights.items() if w > 0), key=lambda bw: (-bw[1], self.index[bw[0]]))
        return [(p, tuple(listed)) for p in points]

    def box_faces(self, lo, hi, weights):
        return [self.weighed(face, weights) for face in box(lo, hi)]


FIGURE = Skeleton(SKELETON)
REST = FIGURE.rest


def circle(radius, y, segments, at=(0.0, 0.0)):
    cx, cz = at
    return [(cx + radius * math.sin(2 * math.pi * s / segments), y, cz + radius * math.cos(2 * math.pi * s / segments))
            for s in range(segments)]


def rectangle(x_half, y, z_back, z_front, x_at=0.0):
    return [(x_at - x_half, y, z_back), (x_at + x_half, y, z_back), (x_at + x_half, y, z_front),
            (x_at - x_half, y, z_front)]


class Skin:
    """Triangles whose corners carry their bone weights; written with 4 decimals so that a run
    repeats byte for byte, corners that agree in every value written once."""

    def __init__(self, comment, skeleton=FIGURE):
        self.comment = comment
        self.skeleton = skeleton
        self.triangles = []  # ((corner, corner, corner), normal, colour); a corner is (point, weights)

    def _add(self, corners, colour, middle=None, outward=None):
        a = corners[0]
        for i in range(1, len(corners) - 1):
            b, c = corners[i], corners[i + 1]
            n = cross(sub(b[0], a[0]), sub(c[0], a[0]))
            if dot(n, n) < 1e-12:
                continue
            facing = outward if outward is not None else sub(centre((a[0], b[0], c[0])), middle)
            if dot(n, facing) < 0:
                b, c = c, b
                n = (-n[0], -n[1], -n[2])
            self.triangles.append(((a, b, c), unit(n), colour))

    def piece(self, faces, colour):
        """A convex piece given as polygons of corners, each face turned away from its centre."""
        middle = centre([p for face in faces for p, _ in face])
        for face in faces:
            self._add(face, colour, middle=middle)

    def tube(self, rings, colours, cap_bottom=True, cap_top=True, axis=(0, 1, 0)):
        """A limb or a trunk: rings of corners (lowest first) with a weight each, joined by flat
        sides, `colours[i]` for the band between ring i and i + 1, closed at its ends."""
        for i in range(len(rings) - 1):
            low, high = rings[i], rings[i + 1]
            faces = []
            for k in range(len(low)):
                j = (k + 1) % len(low)
                faces.append([low[k], low[j], high[j], high[k]])
            middle = centre([p for p, _ in low + high])
            for face in faces:
                self._add(face, colours[i], middle=middle)
        if cap_bottom:
            self._add(rings[0], colours[0], outward=(-axis[0], -axis[1], -axis[2]))
        if cap_top:
            self._add(rings[-1], colours[-1], outward=axis)

    def text(self):
        bones = ["bone %s %s" % (path, " ".join("%.4f" % v for v in inverse_bind(at)))
                 for _, path, at in self.skeleton.bones]
        vertices, index, faces = [], {}, []
        for corners, n, colour in self.triangles:
            ids = []
            for point, weights in corners:
                influences = " ".join("%d %.4f" % (self.skeleton.index[bone], w) for bone, w in weights)
                line = "v %.4f %.4f %.4f %.4f %.4f %.4f %s %s" % (point + n + (colour, influences))
                line = line.replace("-0.0000", "0.0000")
                if line not in index:
                    index[line] = len(vertices)
                    vertices.append(line)
                ids.append(index[line])
            faces.append("f %d %d %d" % tuple(ids))
        text = "\n".join(["# " + self.comment, "skin 1 %d %d %d" % (len(bones), len(vertices), len(faces))] + bones + vertices + faces) + "\n"
        return text.replace("-0.0000", "0.0000")


def inverse_bind(at):
    """The inverse of a bone's rest matrix (a move to its place), row by row."""
    x, y, z = at
    return (1, 0, 0, -x, 0, 1, 0, -y, 0, 0, 1, -z, 0, 0, 0, 1)


weighed = FIGURE.weighed
box_faces = FIGURE.box_faces


def leg(side):
    """A trouser leg from the hip to the ankle, bending at the knee; a shoe under it."""
    s = "L" if side < 0 else "R"
    thigh, shin = "Leg" + s, "Shin" + s
    x = REST[thigh][0]
    at = (x, 0.0)
    rings = [
        weighed(circle(0.045, 0.05, 6, at), {shin: 1}),
        weighed(circle(0.053, 0.25, 6, at), {shin: 1}),
        weighed(circle(0.06, REST[shin][1], 6, at), {thigh: 0.5, shin: 0.5}),
        weighed(circle(0.07, 0.66, 6, at), {thigh: 1}),
        weighed(circle(0.08, 0.9, 6, at), {thigh: 0.6, "Hips": 0.4}),
    ]
    return rings, shin


def arm(side):
    """A sleeve from the shoulder to the elbow, the bare forearm to the wrist, and a hand."""
    s = "L" if side < 0 else "R"
    upper, fore = "Arm" + s, "Forearm" + s
    x = REST[upper][0]
    at = (x, 0.0)
    rings = [
        weighed(circle(0.035, 0.87, 6, at), {fore: 1}),
        weighed(circle(0.039, 1.0, 6, at), {fore: 1}),
        weighed(circle(0.045, REST[fore][1], 6, at), {upper: 0.5, fore: 0.5}),
        weighed(circle(0.047, 1.29, 6, at), {upper: 1}),
        weighed(circle(0.05, 1.45, 6, at), {upper: 0.7, "Spine": 0.3}),
    ]
    return rings, fore, x


# Who wears what: the avatar and each NPC over the same figure, told apart by their clothes'
# colours and one piece of their trade each (palette names of scripts/visual_models.py).
LOOKS = {
    "Avatar": {"comment": "Avatar: one skinned mesh of body, head, hair and clothes on the figure's eleven bones",
               "shirt": "shirt", "trousers": "trousers", "hair": "hair", "wear": ()},
    "Warden": {"comment": "Warden: the avatar's figure in a green jacket and a wide-brimmed hat",
               "shirt": "jacket", "trousers": "trousers", "hair": "hair", "wear": ("hat",)},
    "Trader": {"comment": "Trader: the avatar's figure in a red shirt and a long apron",
               "shirt": "trader_shirt", "trousers": "door", "hair": "grey_hair", "wear": ("apron",)},
    "Drover": {"comment": "Drover: the avatar's figure in a sand shirt, a waistcoat and a peaked cap",
               "shirt": "drover_shirt", "trousers": "trousers", "hair": "hair", "wear": ("waistcoat", "cap")},
}


def hat(m, head):
    """A wide brim over the ears and a crown narrowing to its flat top."""
    brim = PALETTE["hat"]
    m.tube([weighed(circle(0.19, head + 0.15, 10), {"Head": 1}), weighed(circle(0.19, head + 0.17, 10), {"Head": 1})],
           [brim])
    m.tube([weighed(circle(0.11, head + 0.17, 8), {"Head": 1}), weighed(circle(0.09, head + 0.31, 8), {"Head": 1})],
           [brim])


def cap(m, head):
    """A flat cap on the crown with its peak over the eyes."""
    colour = PALETTE["cap"]
    m.tube([weighed(circle(0.112, head + 0.14, 8), {"Head": 1}), weighed(circle(0.095, head + 0.25, 8), {"Head": 1})],
           [colour])
    m.piece(box_faces((-0.08, head + 0.14, 0.08), (0.08, head + 0.16, 0.19), {"Head": 1}), colour)


def apron(m):
    """A bib over the chest on the spine and a skirt to the knees on the hips, just off the front."""
    colour = PALETTE["apron"]
    m.piece(box_faces((-0.13, 1.02, 0.13), (0.13, 1.38, 0.145), {"Spine": 1}), colour)
    m.piece(box_faces((-0.19, 0.52, 0.125), (0.19, 1.02, 0.14), {"Hips": 1}), colour)


def waistcoat(m, width):
    """A waistcoat over the shirt from the waist to under the shoulders."""
    colour = PALETTE["waistcoat"]
    rings = [
        weighed(rectangle(width(0.98) + 0.012, 0.98, -0.122, 0.122), {"Hips": 0.5, "Spine": 0.5}),
        weighed(rectangle(width(1.21) + 0.012, 1.21, -0.128, 0.132), {"Spine": 1}),
        weighed(rectangle(width(1.4) + 0.012, 1.4, -0.132, 0.14), {"Spine": 1}),
    ]
    m.tube(rings, [colour, colour])


def figure(look):
    """The figure in `look`'s clothes (an entry of LOOKS)."""
    m = Skin(look["comment"])
    skin, shirt, trousers = PALETTE["skin"], PALETTE[look["shirt"]], PALETTE[look["trousers"]]
    # Trousers' seat and waistband on the hips.
    m.piece(box_faces((-0.17, 0.85, -0.11), (0.17, 0.99, 0.11), {"Hips": 1}), trousers)
    m.piece(box_faces((-0.175, 0.99, -0.115), (0.175, 1.02, 0.115), {"Hips": 1}), trousers)
    # The shirt: a waist bending with the hips, a chest on the spine narrowing to the shoulders.
    def width(y):
        return 0.17 + 0.06 * (y - REST["Spine"][1])
    torso = [
        weighed(rectangle(width(0.96), 0.96, -0.11, 0.11), {"Hips": 0.5, "Spine": 0.5}),
        weighed(rectangle(width(1.21), 1.21, -0.116, 0.12), {"Spine": 1}),
        weighed(rectangle(width(1.46), 1.46, -0.12, 0.13), {"Spine": 1}),
    ]
    m.tube(torso, [shirt, shirt])
    for side in (-1, 1):
        rings, shin = leg(side)
        m.tube(rings, [trousers] * 4)
        x = REST[shin][0]
        m.piece(box_faces((x - 0.055, -0.02, -0.06), (x + 0.055, 0.05, 0.16), {shin: 1}), PALETTE["shoes"])
        m.piece(box_faces((x - 0.06, -0.04, -0.065), (x + 0.06, -0.02, 0.17), {shin: 1}), PALETTE["shoes"])
        rings, fore, x = arm(side)
        m.tube(rings, [skin, skin, shirt, shirt])
        m.piece(box_faces((x - 0.03, 0.77, -0.035), (x + 0.03, 0.87, 0.035), {fore: 1}), skin)
    # The neck bends between the shoulders and the head; head and hair turn with the head.
    head = REST["Head"][1]
    m.tube([weighed(circle(0.06, head - 0.08, 6), {"Spine": 0.5, "Head": 0.5}),
            weighed(circle(0.06, head + 0.02, 6), {"Head": 1})], [skin], cap_top=False)
    m.tube([weighed(circle(0.1, head, 8), {"Head": 1}), weighed(circle(0.085, head + 0.22, 8), {"Head": 1})], [skin])
    m.tube([weighed(circle(0.108, head + 0.13, 8), {"Head": 1}), weighed(circle(0.06, head + 0.245, 8), {"Head": 1})],
           [PALETTE[look["hair"]]])
    for piece in look["wear"]:
        if piece == "hat":
            hat(m, head)
        elif piece == "cap":
            cap(m, head)
        elif piece == "apron":
            apron(m)
        elif piece == "waistcoat":
            waistcoat(m, width)
    return m


def avatar():
    return figure(LOOKS["Avatar"])


def skins():
    """Every file name under meshes/ and the text it holds."""
    return {name + ".skin": figure(look).text() for name, look in LOOKS.items()}
