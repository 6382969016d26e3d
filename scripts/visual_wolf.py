"""The wolf as one skinned mesh on a quadruped's skeleton of its own: a body from the hips to the
chest, a neck, a head with ears, eyes and a snout whose lower jaw opens, four legs bending at the
knee and hock, and a tail; the skeleton is the one under the "Figure" node of
content/templates/characters/WolfMonster.json and NavWolfMonster.json.

Used by scripts/make-models; Python 3 standard library only. Same frame and format as
scripts/visual_skin.py (+z the wolf's front), metres, the wolf 0.85 m high at the ears, standing
on y = 0 of the Figure node's space.
"""
import math

from visual_models import PALETTE
from visual_skin import Skeleton, Skin

# Each bone, its parent and its place in the parent's space at rest (unrotated).
SKELETON = [
    ("Pelvis", None, (0.0, 0.56, -0.28)),
    ("Chest", "Pelvis", (0.0, 0.02, 0.56)),
    ("Neck", "Chest", (0.0, 0.06, 0.16)),
    ("Head", "Neck", (0.0, 0.12, 0.14)),
    ("Jaw", "Head", (0.0, -0.06, 0.08)),
    ("ForeLegL", "Chest", (-0.1, -0.06, 0.02)),
    ("ForeShinL", "ForeLegL", (0.0, -0.26, 0.0)),
    ("ForeLegR", "Chest", (0.1, -0.06, 0.02)),
    ("ForeShinR", "ForeLegR", (0.0, -0.26, 0.0)),
    ("HindLegL", "Pelvis", (-0.1, -0.04, -0.02)),
    ("HindShinL", "HindLegL", (0.0, -0.26, 0.0)),
    ("HindLegR", "Pelvis", (0.1, -0.04, -0.02)),
    ("HindShinR", "HindLegR", (0.0, -0.26, 0.0)),
    ("Tail", "Pelvis", (0.0, 0.04, -0.16)),
]

WOLF = Skeleton(SKELETON)
REST = WOLF.rest


def ring(z, cy, rx, ry, segments=8, cx=0.0):
    """An upright ring across the body's length at `z`: a flattened circle about (cx, cy)."""
    return [(cx + rx * math.sin(2 * math.pi * s / segments), cy + ry * math.cos(2 * math.pi * s / segments), z)
            for s in range(segments)]


def level(y, radius, at, segments=6):
    """A level ring about the upright line through `at` (x, z), as a leg has them."""
    cx, cz = at
    return [(cx + radius * math.sin(2 * math.pi * s / segments), y, cz + radius * math.cos(2 * math.pi * s / segments))
            for s in range(segments)]


def frustum(z0, near, z1, far):
    """A tapering block along z between two rectangles (centre x, centre y, half width, half
    height) at z0 and z1, as faces of corners."""
    def corners(z, rect):
        cx, cy, hx, hy = rect
        return [(cx - hx, cy - hy, z), (cx + hx, cy - hy, z), (cx + hx, cy + hy, z), (cx - hx, cy + hy, z)]
    a, b = corners(z0, near), corners(z1, far)
    faces = [a, b]
    for k in range(4):
        j = (k + 1) % 4
        faces.append([a[k], a[j], b[j], b[k]])
    return faces


def pyramid(base_y, x0, x1, z0, z1, apex):
    """An ear: a four-sided point standing on a level rectangle."""
    base = [(x0, base_y, z0), (x1, base_y, z0), (x1, base_y, z1), (x0, base_y, z1)]
    faces = [base]
    for k in range(4):
        faces.append([base[k], base[(k + 1) % 4], apex])
    return faces


def leg(m, fore, side):
    """A leg from the body down to its paw, bending where the thigh meets the shin."""
    s = "L" if side < 0 else "R"
    upper, lower = ("ForeLeg" if fore else "HindLeg") + s, ("ForeShin" if fore else "HindShin") + s
    body = "Chest" if fore else "Pelvis"
    x, knee, z = REST[upper][0], REST[lower][1], REST[upper][2]
    thick = 0.06 if fore else 0.07
    w = WOLF.weighed
    rings = [
        w(level(0.05, 0.03, (x, z)), {lower: 1}),
        w(level(0.16, 0.033, (x, z)), {lower: 1}),
        w(level(knee, 0.038, (x, z)), {upper: 0.5, lower: 0.5}),
        w(level(0.42, thick - 0.01, (x, z)), {upper: 1}),
        w(level(0.6, thick, (x, z)), {upper: 0.6, body: 0.4}),
    ]
    m.tube(rings, [PALETTE["fur_dark"], PALETTE["fur"], PALETTE["fur"], PALETTE["fur"]], cap_top=False)
    m.piece(WOLF.box_faces((x - 0.038, 0.0, z - 0.04), (x + 0.038, 0.05, z + 0.07), {lower: 1}), PALETTE["fur_dark"])


def head(m):
    """Skull, ears, eyes, the snout on the head and its lower half on the jaw."""
    w, box = WOLF.weighed, WOLF.box_faces
    fur, dark = PALETTE["fur"], PALETTE["fur_dark"]
    hy, hz = REST["Head"][1], REST["Head"][2]
    m.piece([w(f, {"Head": 1}) for f in frustum(hz - 0.1, (0, hy + 0.01, 0.09, 0.08), hz + 0.08,
                                                       (0, hy + 0.0, 0.075, 0.07))], fur)
    m.piece([w(f, {"Head": 1}) for f in frustum(hz + 0.08, (0, hy + 0.01, 0.055, 0.035), hz + 0.27,
                                                       (0, hy - 0.005, 0.03, 0.022))], fur)
    jy, jz = REST["Jaw"][1], REST["Jaw"][2]
    m.piece([w(f, {"Jaw": 1}) for f in frustum(jz - 0.03, (0, jy - 0.005, 0.05, 0.022), jz + 0.17,
                                                       (0, jy + 0.005, 0.025, 0.012))], PALETTE["belly"])
    m.piece(box((-0.02, hy - 0.0, hz + 0.255), (0.02, hy + 0.025, hz + 0.285), {"Head": 1}), PALETTE["shoes"])
    for side in (-1, 1):
        m.piece([w(f, {"Head": 1}) for f in pyramid(hy + 0.07, side * 0.085 - 0.03, side * 0.085 + 0.03, hz - 0.08,
                                                    hz - 0.03, (side * 0.075, hy + 0.2, hz - 0.07))], dark)
        m.piece(box((side * 0.07 - 0.015, hy + 0.025, hz + 0.06), (side * 0.07 + 0.015, hy + 0.045, hz + 0.085),
                    {"Head": 1}), PALETTE["shoes"])


def wolf():
    m = Skin("Wolf: one skinned mesh of body, head, legs and tail on the wolf's fourteen bones", WOLF)
    w = WOLF.weighed
    fur, belly, dark = PALETTE["fur"], PALETTE["belly"], PALETTE["fur_dark"]
    pz, cz = REST["Pelvis"][2], REST["Chest"][2]
    # The trunk from the rump to the chest, deepest at the ribs, bending between hips and chest.
    body = [
        w(ring(pz - 0.2, 0.6, 0.1, 0.11), {"Pelvis": 1}),
        w(ring(pz - 0.05, 0.59, 0.13, 0.14), {"Pelvis": 1}),
        w(ring(pz + 0.2, 0.59, 0.13, 0.14), {"Pelvis": 0.7, "Chest": 0.3}),
        w(ring(cz - 0.2, 0.6, 0.15, 0.17), {"Pelvis": 0.3, "Chest": 0.7}),
        w(ring(cz, 0.61, 0.15, 0.18), {"Chest": 1}),
        w(ring(cz + 0.14, 0.63, 0.12, 0.15), {"Chest": 0.6, "Neck": 0.4}),
    ]
    m.tube(body, [fur] * 5, axis=(0, 0, 1))
    # A pale ruff under the chest and along the belly.
    m.piece(WOLF.box_faces((-0.08, 0.43, cz - 0.1), (0.08, 0.47, cz + 0.12), {"Chest": 1}), belly)
    m.piece(WOLF.box_faces((-0.07, 0.45, pz + 0.05), (0.07, 0.48, cz - 0.1), {"Pelvis": 0.5, "Chest": 0.5}), belly)
    # The neck rising to the head.
    ny, nz, hy, hz = REST["Neck"][1], REST["Neck"][2], REST["Head"][1], REST["Head"][2]
    m.tube([w(ring(nz - 0.04, ny + 0.0, 0.1, 0.12), {"Chest": 0.5, "Neck": 0.5}),
            w(ring(nz + 0.07, ny + 0.07, 0.09, 0.1), {"Neck": 1}),
            w(ring(hz - 0.06, hy + 0.0, 0.08, 0.08), {"Neck": 0.3, "Head": 0.7})], [fur, fur], axis=(0, 0.5, 1))
    head(m)
    for fore in (True, False):
        for side in (-1, 1):
            leg(m, fore, side)
    # The tail hanging back and down from the rump, darker at its tip.
    ty, tz = REST["Tail"][1], REST["Tail"][2]
    m.tube([w(ring(tz, ty, 0.045, 0.05, 6), {"Pelvis": 0.5, "Tail": 0.5}),
            w(ring(tz - 0.14, ty - 0.05, 0.055, 0.06, 6), {"Tail": 1}),
            w(ring(tz - 0.3, ty - 0.15, 0.04, 0.045, 6), {"Tail": 1}),
            w(ring(tz - 0.4, ty - 0.24, 0.015, 0.015, 6), {"Tail": 1})], [fur, fur, dark], axis=(0, -0.5, -1))
    return m


def skins():
    """The wolf's file name under meshes/ and the text it holds."""
    return {"Wolf.skin": wolf().text()}
