"""The game's low-poly models: cars' bodies, glass, lights and trim, wheels' tyres and rims,
buildings with their windows and doors, trees and road props (the avatar is one skinned mesh:
scripts/visual_skin.py).

Used by scripts/make-models; Python 3 standard library only. Every model is a list of convex
pieces, each drawn flat-shaded (one normal per triangle, pointing away from its piece's centre),
written as Wavefront OBJ in the right-handed frame the engine's OBJ loader mirrors (+y up, +z the
front). One piece of a model is one colour: a model with parts of other colours is several files,
each drawn by its own renderer in the colour its template gives from the palette below.
"""
import math

# The palette every template draws these models in (hex as the templates write it).
PALETTE = {
    "glass": "#2B3A4A",
    "headlight": "#FFF2C0",
    "taillight": "#C8281E",
    "trim": "#2A2C30",
    "tyre": "#202226",
    "rim": "#B8BCC4",
    "window": "#3D5A73",
    "door": "#5A4632",
    "roof": "#6B4A3A",
    "trunk": "#6A4A2E",
    "leaves": "#3F7A3A",
    "pine": "#2F5E3A",
    "lamp": "#4A4D52",
    "bulb": "#FFE9A8",
    "barrier": "#D83030",
    "cone": "#F07820",
    "stand": "#8C9199",
    "seats": "#3B6EA8",
    # The avatar's skin, clothes and hair (scripts/visual_skin.py).
    "skin": "#E0B48E",
    "shirt": "#3B6EA8",
    "trousers": "#2E3440",
    "hair": "#3A2A20",
    "shoes": "#1E1E22",
    # The NPCs' clothes over the same figure.
    "jacket": "#4E6B3C",
    "hat": "#6A4A2E",
    "trader_shirt": "#A8453A",
    "apron": "#D8CCB0",
    "grey_hair": "#8C8A86",
    "drover_shirt": "#C49A5E",
    "waistcoat": "#4A3A2E",
    "cap": "#5C5E62",
    # The wolf's coat (scripts/visual_wolf.py).
    "fur": "#6E6A64",
    "belly": "#B4ADA2",
    "fur_dark": "#45413D",
}


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def unit(v):
    length = math.sqrt(dot(v, v))
    return (v[0] / length, v[1] / length, v[2] / length) if length > 0 else (0.0, 1.0, 0.0)


def centre(points):
    n = float(len(points))
    return (sum(p[0] for p in points) / n, sum(p[1] for p in points) / n, sum(p[2] for p in points) / n)


class Model:
    """Triangles with a normal each; written with 4 decimals so that a run repeats byte for byte."""

    def __init__(self, comment):
        self.comment = comment
        self.triangles = []

    def piece(self, faces):
        """A convex piece given as polygons (lists of corners): each fanned into triangles that
        face away from the piece's centre."""
        middle = centre([p for face in faces for p in face])
        for face in faces:
            for i in range(1, len(face) - 1):
                a, b, c = face[0], face[i], face[i + 1]
                n = cross(sub(b, a), sub(c, a))
                if dot(n, n) < 1e-12:
                    continue
                if dot(n, sub(centre((a, b, c)), middle)) < 0:
                    b, c = c, b
                    n = (-n[0], -n[1], -n[2])
                self.triangles.append(((a, b, c), unit(n)))
        return self

    def panel(self, corners, outward):
        """A flat convex face seen from the side `outward` points to (a window, a door)."""
        for i in range(1, len(corners) - 1):
            a, b, c = corners[0], corners[i], corners[i + 1]
            n = cross(sub(b, a), sub(c, a))
            if dot(n, outward) < 0:
                b, c = c, b
            self.triangles.append(((a, b, c), unit(outward)))
        return self

    def text(self):
        lines = ["# " + self.comment]
        for (a, b, c), n in self.triangles:
            for p in (a, b, c):
                lines.append("v %.4f %.4f %.4f" % p)
        normals = {}
        for _, n in self.triangles:
            key = "%.4f %.4f %.4f" % n
            if key not in normals:
                normals[key] = len(normals) + 1
                lines.append("vn " + key)
        for i, (_, n) in enumerate(self.triangles):
            k = normals["%.4f %.4f %.4f" % n]
            v = 3 * i
            lines.append("f %d//%d %d//%d %d//%d" % (v + 1, k, v + 2, k, v + 3, k))
        return "\n".join(lines).replace("-0.0000", "0.0000") + "\n"


def made(comment, *pieces):
    """A model of the given convex pieces."""
    m = Model(comment)
    for faces in pieces:
        m.piece(faces)
    return m


def box(lo, hi):
    (x0, y0, z0), (x1, y1, z1) = lo, hi
    return [
        [(x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)],
        [(x0, y0, z0), (x1, y0, z0), (x1, y1, z0), (x0, y1, z0)],
        [(x1, y0, z0), (x1, y1, z0), (x1, y1, z1), (x1, y0, z1)],
        [(x0, y0, z0), (x0, y1, z0), (x0, y1, z1), (x0, y0, z1)],
        [(x0, y1, z0), (x1, y1, z0), (x1, y1, z1), (x0, y1, z1)],
        [(x0, y0, z0), (x1, y0, z0), (x1, y0, z1), (x0, y0, z1)],
    ]


def prism(profile, half_width):
    """A side profile of (z, y) corners extruded across x, `half_width(y)` wide at each height
    (narrower higher up gives a car's cabin its slope)."""
    left = [(-half_width(y), y, z) for z, y in profile]
    right = [(half_width(y), y, z) for z, y in profile]
    faces = [left, right]
    for i in range(len(profile)):
        j = (i + 1) % len(profile)
        faces.append([left[i], left[j], right[j], right[i]])
    return faces


def inset(face, amount, push):
    """The face shrunk toward its centre by `amount` (0..1) and moved `push` along its normal:
    a window or a light on a surface."""
    middle = centre(face)
    n = unit(cross(sub(face[1], face[0]), sub(face[2], face[0])))
    moved = [tuple(m + (p - m) * (1 - amount) for p, m in zip(point, middle)) for point in face]
    return moved, n, push


def slab(face, amount, push, depth=0.004):
    """A thin convex slab on a face (its outward side `push` off the surface)."""
    moved, n, push = inset(face, amount, push)
    # The normal's sign is unknown here: the caller passes the face's outward direction.
    outer = [tuple(p[k] + n[k] * push for k in range(3)) for p in moved]
    inner = [tuple(p[k] + n[k] * (push - depth if push > 0 else push + depth) for k in range(3)) for p in moved]
    faces = [outer, inner]
    for i in range(len(moved)):
        j = (i + 1) % len(moved)
        faces.append([outer[i], outer[j], inner[j], inner[i]])
    return faces


def cylinder(radius, y0, y1, segments, r1=None, at=(0.0, 0.0)):
    """An upright cylinder (or a cone or frustum with `r1` at the top) about (x, z) = `at`."""
    r1 = radius if r1 is None else r1
    cx, cz = at
    bottom, top = [], []
    for s in range(segments):
        a = 2 * math.pi * s / segments
        bottom.append((cx + radius * math.sin(a), y0, cz + radius * math.cos(a)))
        top.append((cx + max(r1, 1e-4) * math.sin(a), y1, cz + max(r1, 1e-4) * math.cos(a)))
    faces = [bottom, top]
    for i in range(segments):
        j = (i + 1) % segments
        faces.append([bottom[i], bottom[j], top[j], top[i]])
    return faces


def disc_x(radius, x0, x1, segments, spin=0.0):
    """A cylinder about the x axis (a wheel's parts)."""
    a_side, b_side = [], []
    for s in range(segments):
        a = spin + 2 * math.pi * s / segments
        a_side.append((x0, radius * math.sin(a), radius * math.cos(a)))
        b_side.append((x1, radius * math.sin(a), radius * math.cos(a)))
    faces = [a_side, b_side]
    for i in range(segments):
        j = (i + 1) % segments
        faces.append([a_side[i], a_side[j], b_side[j], b_side[i]])
    return faces


# Cars: every car's body node scales the unit box (-0.5..0.5 on each axis) to its size; the cabin
# rises above it, tall enough over the seats for a seated 1.8 m driver on every car's scale.
CHASSIS = [(-0.5, -0.3), (-0.46, -0.45), (0.46, -0.45), (0.5, -0.28), (0.49, -0.08), (0.3, 0.05),
           (-0.44, 0.05), (-0.5, -0.02)]
CABIN = [(-0.4, 0.05), (0.3, 0.05), (0.1, 1.5), (-0.34, 1.5)]


def chassis_width(y):
    return 0.5 if y < 0 else 0.47


def cabin_width(y):
    return 0.45 - 0.08 * (y - 0.05)


def car_body():
    m = Model("Car body: chassis with a sloped hood and a cabin narrowing to its roof")
    m.piece(prism(CHASSIS, chassis_width))
    m.piece(prism(CABIN, cabin_width))
    return m


def car_glass():
    # Windscreen, rear window and the side windows, a hair proud of the cabin.
    m = Model("Car glass: windscreen, rear window and side windows on the cabin")
    (r0, f0, f1, r1) = CABIN
    def at(zy, side):
        z, y = zy
        return (side * cabin_width(y), y, z)
    lift = 0.06  # the glass starts above the cabin's waist
    height = f1[1] - f0[1]
    def raised(zy, toward, t):
        return (zy[0] + (toward[0] - zy[0]) * t, zy[1] + (toward[1] - zy[1]) * t)
    fl, rl = raised(f0, f1, lift / height), raised(r0, r1, lift / height)
    screen = [at(fl, -1), at(fl, 1), at(f1, 1), at(f1, -1)]
    rear = [at(rl, -1), at(rl, 1), at(r1, 1), at(r1, -1)]
    m.piece(slab(screen, 0.12, 0.006))
    m.piece(slab(rear, 0.12, -0.006))
    for side in (-1, 1):
        window = [at(rl, side), at(fl, side), at(f1, side), at(r1, side)]
        m.piece(slab(window, 0.1, -0.006 * side))
    return m


def car_lights(front):
    m = Model("Car %s: two lamps on the chassis's %s face" % (("headlights", "front") if front else
                                                              ("tail lights", "rear")))
    z0, z1 = (0.485, 0.503) if front else (-0.503, -0.485)
    y0, y1 = (-0.2, -0.1) if front else (-0.16, -0.06)
    for x in (-0.36, 0.36):
        m.piece(box((x - 0.09, y0, z0), (x + 0.09, y1, z1)))
    return m


def car_trim():
    m = Model("Car trim: bumpers, sills and a grille below the body's paint")
    m.piece(box((-0.51, -0.46, 0.44), (0.51, -0.3, 0.52)))
    m.piece(box((-0.51, -0.46, -0.52), (0.51, -0.32, -0.45)))
    m.piece(box((-0.2, -0.26, 0.49), (0.2, -0.14, 0.505)))
    for x in (-0.5, 0.5):
        m.piece(box((x - 0.012, -0.45, -0.3), (x + 0.012, -0.38, 0.3)))
    return m


def tyre(segments=12):
    return made("Tyre: diameter 1 and width 1 about the x axis", disc_x(0.5, -0.5, 0.5, segments))


def rim(spokes=5):
    # Hub and spokes a little outside each face of the tyre, so that the wheel's turn shows.
    m = Model("Rim: a hub and %d spokes on each face of the tyre" % spokes)
    for x0, x1 in ((0.5, 0.54), (-0.54, -0.5)):
        m.piece(disc_x(0.14, x0, x1, 6))
        for s in range(spokes):
            a = 2 * math.pi * s / spokes
            along = (math.sin(a), math.cos(a))
            across = (math.cos(a) * 0.05, -math.sin(a) * 0.05)
            corners = []
            for r, sign in ((0.1, -1), (0.36, -1), (0.36, 1), (0.1, 1)):
                corners.append((r * along[0] + sign * across[0], r * along[1] + sign * across[1]))
            faces = []
            near = [(x0, y, z) for y, z in corners]
            far = [(x1, y, z) for y, z in corners]
            faces += [near, far]
            for i in range(4):
                j = (i + 1) % 4
                faces.append([near[i], near[j], far[j], far[i]])
            m.piece(faces)
    return m


# Buildings: the unit box (-0.5..0.5) a building's node scales; the door on the front (-z).
def building_shell(floors):
    m = Model("Building shell: walls, a cornice and a parapet roof (%d floors)" % floors)
    m.piece(box((-0.5, -0.5, -0.5), (0.5, 0.47, 0.5)))
    m.piece(box((-0.52, 0.47, -0.52), (0.52, 0.5, 0.52)))
    return m


def building_windows(floors, columns):
    m = Model("Building windows: %d floors of %d on each side, none over the door" % (floors, columns))
    storey = 0.97 / floors
    for f in range(floors):
        y0 = -0.5 + storey * (f + 0.35)
        y1 = -0.5 + storey * (f + 0.8)
        for c in range(columns):
            u0 = -0.5 + (c + 0.25) / columns
            u1 = -0.5 + (c + 0.75) / columns
            door_column = f == 0 and c == columns // 2
            if not door_column:
                m.panel([(u0, y0, -0.505), (u1, y0, -0.505), (u1, y1, -0.505), (u0, y1, -0.505)], (0, 0, -1))
            m.panel([(u0, y0, 0.505), (u1, y0, 0.505), (u1, y1, 0.505), (u0, y1, 0.505)], (0, 0, 1))
            m.panel([(-0.505, y0, u0), (-0.505, y0, u1), (-0.505, y1, u1), (-0.505, y1, u0)], (-1, 0, 0))
            m.panel([(0.505, y0, u0), (0.505, y0, u1), (0.505, y1, u1), (0.505, y1, u0)], (1, 0, 0))
    return m


def building_door(floors, columns):
    m = Model("Building door: the ground floor's middle bay on the front, with a step")
    storey = 0.97 / floors
    c = columns // 2
    u0 = -0.5 + (c + 0.2) / columns
    u1 = -0.5 + (c + 0.8) / columns
    m.piece(box((u0, -0.5, -0.512), (u1, -0.5 + storey * 0.8, -0.5)))
    m.piece(box((u0 - 0.02, -0.5, -0.54), (u1 + 0.02, -0.5 + 0.015, -0.5)))
    return m


# Trees and props, in metres, standing on y = 0.
def tree_trunk():
    return made("Tree trunk: a tapered hexagonal post 2.2 m high", cylinder(0.22, 0, 2.2, 6, r1=0.14))


def tree_crown():
    return made("Tree crown: three stacked low-poly blobs over the trunk", cylinder(1.5, 1.8, 3.2, 7, r1=1.1),
                cylinder(1.1, 3.2, 4.2, 7, r1=0.6), cylinder(0.6, 4.2, 4.8, 7, r1=0.05))


def pine_crown():
    m = Model("Pine crown: three cones over the trunk")
    for y0, r in ((1.2, 1.6), (2.6, 1.2), (3.8, 0.8)):
        m.piece(cylinder(r, y0, y0 + 1.9, 8, r1=0.0))
    return m


def lamp_post():
    m = Model("Street lamp: a post 5 m high with an arm over the road (+z)")
    m.piece(cylinder(0.18, 0, 0.3, 6))
    m.piece(cylinder(0.08, 0.3, 5.0, 6, r1=0.06))
    m.piece(box((-0.05, 4.85, 0.0), (0.05, 4.95, 1.3)))
    m.piece(box((-0.16, 4.7, 1.1), (0.16, 4.88, 1.55)))
    return m


def lamp_bulb():
    return made("Street lamp bulb: the lit underside of the lamp's head", cylinder(0.15, 4.66, 4.7, 8, at=(0.0, 1.325)))


def barrier():
    # Fills the unit box a barrier's look node scales: a beam on two legs.
    m = Model("Road barrier: a beam on two feet in the unit box")
    m.piece(box((-0.5, 0.1, -0.3), (0.5, 0.5, 0.3)))
    for x in (-0.42, 0.42):
        m.piece(box((x - 0.05, -0.5, -0.15), (x + 0.05, 0.1, 0.15)))
        m.piece(box((x - 0.12, -0.5, -0.5), (x + 0.12, -0.42, 0.5)))
    return m


def tyre_stack():
    # Three tyres on end, as a tyre wall is stacked along a bend.
    m = Model("Tyre stack: three tyres 0.7 across stacked 0.75 high")
    for k in range(3):
        m.piece(cylinder(0.35, k * 0.25, k * 0.25 + 0.23, 10))
    return m


# A grandstand beside the start straight: the front (-z) faces the road, metres, on y = 0.
STAND_WIDTH, STAND_DEPTH, STAND_ROWS = 24.0, 8.0, 5


def grandstand_steps():
    m = Model("Grandstand: %d stepped rows of seating rising away from the road" % STAND_ROWS)
    half = STAND_WIDTH / 2
    row = STAND_DEPTH / STAND_ROWS
    for k in range(STAND_ROWS):
        z0 = -STAND_DEPTH / 2 + k * row
        m.piece(box((-half, 0, z0), (half, 0.6 + k * 0.6, z0 + row)))
    return m


def grandstand_roof():
    m = Model("Grandstand roof: a slab over the rows on four posts at its back and sides")
    half = STAND_WIDTH / 2
    back = STAND_DEPTH / 2
    for x in (-half + 0.2, half - 0.2):
        for z in (-back + 0.2, back - 0.2):
            m.piece(box((x - 0.15, 0, z - 0.15), (x + 0.15, 6.0, z + 0.15)))
    m.piece(box((-half - 0.3, 6.0, -back - 0.8), (half + 0.3, 6.25, back + 0.3)))
    return m


def models():
    """Every file name under meshes/ and the text it holds."""
    out = {
        "CarBody.obj": car_body(),
        "CarGlass.obj": car_glass(),
        "CarHeadlights.obj": car_lights(True),
        "CarTailLights.obj": car_lights(False),
        "CarTrim.obj": car_trim(),
        "Wheel.obj": tyre(),
        "WheelRim.obj": rim(),
        "TreeTrunk.obj": tree_trunk(),
        "TreeCrown.obj": tree_crown(),
        "PineCrown.obj": pine_crown(),
        "LampPost.obj": lamp_post(),
        "LampBulb.obj": lamp_bulb(),
        "Barrier.obj": barrier(),
        "TyreStack.obj": tyre_stack(),
        "GrandstandSteps.obj": grandstand_steps(),
        "GrandstandRoof.obj": grandstand_roof(),
    }
    for floors, columns, name in ((2, 3, "Low"), (5, 4, "Tall")):
        out["Building%sShell.obj" % name] = building_shell(floors)
        out["Building%sWindows.obj" % name] = building_windows(floors, columns)
        out["Building%sDoor.obj" % name] = building_door(floors, columns)
    return {name: model.text() for name, model in out.items()}
