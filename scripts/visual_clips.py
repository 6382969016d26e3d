"""The avatar's clips with their bone tracks: idle and its turns, walk, run and sprint (forward,
backward, sideways), crouching, jumping, falling and sitting in a car; and the wolf's: idle, trot,
gallop, bite, flinch and death, on its own skeleton (scripts/visual_wolf.py).

Used by scripts/make-models; Python 3 standard library only. Each clip keys the jointed figure of
content/templates/characters/PlayerCharacter.json (bones under "Figure") at a few even times over
its length; the ClipPoser eases between keys. Angles are Euler degrees about the bone's own axes:
+x swings a limb back (a shin bends at the knee), -x swings it forward; +z turns a left arm out.
"""
import json

FIGURE = "Figure/Hips"
SPINE = FIGURE + "/Spine"
BONES = {
    "Hips": FIGURE,
    "Spine": SPINE,
    "Head": SPINE + "/Head",
    "ArmL": SPINE + "/ArmL",
    "ForearmL": SPINE + "/ArmL/ForearmL",
    "ArmR": SPINE + "/ArmR",
    "ForearmR": SPINE + "/ArmR/ForearmR",
    "LegL": FIGURE + "/LegL",
    "ShinL": FIGURE + "/LegL/ShinL",
    "LegR": FIGURE + "/LegR",
    "ShinR": FIGURE + "/LegR/ShinR",
}


def gait(swing, arm, knee, elbow, lean):
    """A stride in four beats: the left leg forward, passing, back, passing; the arms opposite."""
    return {
        "LegL": [(-swing, 0, 0), (0, 0, 0), (swing, 0, 0), (0, 0, 0), (-swing, 0, 0)],
        "LegR": [(swing, 0, 0), (0, 0, 0), (-swing, 0, 0), (0, 0, 0), (swing, 0, 0)],
        "ShinL": [(5, 0, 0), (knee * 0.4, 0, 0), (knee, 0, 0), (knee * 0.4, 0, 0), (5, 0, 0)],
        "ShinR": [(knee, 0, 0), (knee * 0.4, 0, 0), (5, 0, 0), (knee * 0.4, 0, 0), (knee, 0, 0)],
        "ArmL": [(arm, 0, 0), (0, 0, 0), (-arm, 0, 0), (0, 0, 0), (arm, 0, 0)],
        "ArmR": [(-arm, 0, 0), (0, 0, 0), (arm, 0, 0), (0, 0, 0), (-arm, 0, 0)],
        "ForearmL": [(-elbow, 0, 0)] * 5,
        "ForearmR": [(-elbow, 0, 0)] * 5,
        "Spine": [(lean, -4, 0), (lean, 0, 0), (lean, 4, 0), (lean, 0, 0), (lean, -4, 0)],
    }


def backward(keys):
    """The same stride stepped backward: the beats in reverse order."""
    return {bone: list(reversed(angles)) for bone, angles in keys.items()}


def strafe(side):
    """Sideways steps: the legs open and close about the forward axis, the arms hang."""
    a = 18 * side
    return {
        "LegL": [(0, 0, -a), (0, 0, 0), (0, 0, a * 0.3), (0, 0, 0), (0, 0, -a)],
        "LegR": [(0, 0, a * 0.3), (0, 0, 0), (0, 0, -a), (0, 0, 0), (0, 0, a * 0.3)],
        "ShinL": [(10, 0, 0), (25, 0, 0), (10, 0, 0), (25, 0, 0), (10, 0, 0)],
        "ShinR": [(10, 0, 0), (25, 0, 0), (10, 0, 0), (25, 0, 0), (10, 0, 0)],
        "ForearmL": [(-20, 0, 0)] * 5,
        "ForearmR": [(-20, 0, 0)] * 5,
    }


def turn(side):
    keys = idle()
    keys["LegL"] = [(-10 * side, 0, 0), (0, 0, 0), (10 * side, 0, 0), (0, 0, 0), (-10 * side, 0, 0)]
    keys["LegR"] = [(10 * side, 0, 0), (0, 0, 0), (-10 * side, 0, 0), (0, 0, 0), (10 * side, 0, 0)]
    keys["Hips"] = [(0, -8 * side, 0), (0, 0, 0), (0, 8 * side, 0), (0, 0, 0), (0, -8 * side, 0)]
    return keys


def crouch(stride):
    keys = gait(stride, 10, 20, 30, 25) if stride else idle()
    for side in "LR":
        legs = keys.get("Leg" + side, [(0, 0, 0)] * 5)
        shins = keys.get("Shin" + side, [(0, 0, 0)] * 5)
        keys["Leg" + side] = [(x - 60, y, z) for x, y, z in legs]
        keys["Shin" + side] = [(x + 95, y, z) for x, y, z in shins]
    keys["Spine"] = [(25, 0, 0)] * 5
    return keys


def jump():
    # Take-off, knees tucked at the top, legs reaching for the landing.
    return {
        "LegL": [(-10, 0, 0), (-45, 0, 0), (-60, 0, 0), (-35, 0, 0), (-15, 0, 0)],
        "LegR": [(-5, 0, 0), (-35, 0, 0), (-55, 0, 0), (-30, 0, 0), (-10, 0, 0)],
        "ShinL": [(20, 0, 0), (70, 0, 0), (90, 0, 0), (45, 0, 0), (20, 0, 0)],
        "ShinR": [(20, 0, 0), (60, 0, 0), (85, 0, 0), (40, 0, 0), (15, 0, 0)],
        "ArmL": [(20, 0, 10), (-60, 0, 20), (-80, 0, 25), (-40, 0, 20), (0, 0, 10)],
        "ArmR": [(20, 0, -10), (-60, 0, -20), (-80, 0, -25), (-40, 0, -20), (0, 0, -10)],
    }


def fall():
    return {
        "ArmL": [(-20, 0, 60), (-20, 0, 75), (-20, 0, 60), (-20, 0, 75), (-20, 0, 60)],
        "ArmR": [(-20, 0, -60), (-20, 0, -75), (-20, 0, -60), (-20, 0, -75), (-20, 0, -60)],
        "LegL": [(-20, 0, 0), (-5, 0, 0), (-20, 0, 0), (-5, 0, 0), (-20, 0, 0)],
        "LegR": [(-5, 0, 0), (-20, 0, 0), (-5, 0, 0), (-20, 0, 0), (-5, 0, 0)],
        "ShinL": [(30, 0, 0)] * 5,
        "ShinR": [(30, 0, 0)] * 5,
    }


def idle():
    return {
        "Spine": [(0, 0, 0), (2, 0, 0), (0, 0, 0), (2, 0, 0), (0, 0, 0)],
        "Head": [(0, -6, 0), (0, 0, 0), (0, 6, 0), (0, 0, 0), (0, -6, 0)],
        "ArmL": [(0, 0, 4), (0, 0, 6), (0, 0, 4), (0, 0, 6), (0, 0, 4)],
        "ArmR": [(0, 0, -4), (0, 0, -6), (0, 0, -4), (0, 0, -6), (0, 0, -4)],
        "ForearmL": [(-8, 0, 0)] * 5,
        "ForearmR": [(-8, 0, 0)] * 5,
    }


def drive_sit():
    # A driver's seat: the back leaned against the seat, the thighs forward and up to the knees,
    # the shins reaching down to the pedals, the hands forward on the wheel, the head level again.
    # The hips drop to the seat's point (the hip joint there), so a 1.8 m figure fits under a
    # car's roof.
    still = {
        "LegL": (-110, 0, 0), "LegR": (-110, 0, 0),
        "ShinL": (65, 0, 0), "ShinR": (65, 0, 0),
        "ArmL": (-60, 0, 8), "ArmR": (-60, 0, -8),
        "ForearmL": (-30, 0, 0), "ForearmR": (-30, 0, 0),
        "Spine": (-20, 0, 0),
    }
    keys = {bone: [angle] * 5 for bone, angle in still.items()}
    keys["Head"] = [(12, 0, 0), (12, -8, 0), (12, 0, 0), (12, 8, 0), (12, 0, 0)]
    return keys


WALK = gait(25, 20, 35, 15, 2)
RUN = gait(42, 38, 70, 65, 10)

# Name, length and loop as the game's clips have them; the tracks' keys; the hips' drop.
CLIPS = [
    ("Avatar_Idle", 2.0, True, idle(), None),
    ("Avatar_IdleTurnLeft", 0.8, True, turn(-1), None),
    ("Avatar_IdleTurnRight", 0.8, True, turn(1), None),
    ("Avatar_Walk", 1.1, True, WALK, None),
    ("Avatar_WalkBack", 1.1, True, backward(WALK), None),
    ("Avatar_Run", 0.8, True, RUN, None),
    ("Avatar_RunBack", 0.8, True, backward(RUN), None),
    ("Avatar_StrafeLeft", 0.8, True, strafe(-1), None),
    ("Avatar_StrafeRight", 0.8, True, strafe(1), None),
    ("Avatar_Sprint", 0.6, True, gait(55, 50, 90, 80, 16), None),
    ("Avatar_CrouchIdle", 2.0, True, crouch(0), (0, -0.3, 0)),
    ("Avatar_CrouchWalk", 1.2, True, crouch(15), (0, -0.3, 0)),
    ("Avatar_Jump", 0.9, False, jump(), None),
    ("Avatar_Fall", 0.6, True, fall(), None),
    ("Avatar_DriveSit", 2.0, True, drive_sit(), (0, -0.95, 0)),
]


def clip_text(length, loop, keys, hips_offset, bones=None, root="Hips"):
    """A clip record: a track for each bone of `bones` (name to path) that `keys` names, and the
    `root` bone's track moved by `hips_offset` (one offset for every key, or one per key)."""
    bones = bones or BONES
    times = [round(length * i / 4, 4) for i in range(5)]
    tracks = []
    for name in bones:
        if name not in keys and not (name == root and hips_offset):
            continue
        track = {"bone": bones[name], "times": times,
                 "angles": [list(a) for a in keys.get(name, [(0, 0, 0)] * 5)]}
        if name == root and hips_offset:
            offsets = hips_offset if isinstance(hips_offset, list) else [hips_offset] * 5
            track["offsets"] = [list(o) for o in offsets]
        tracks.append(track)
    record = {"type": "AnimationClip", "length": length, "loop": loop, "tracks": tracks}
    return json.dumps(record, indent=2) + "\n"


def clips():
    """Every file name under data/animation/avatar/ and the text it holds."""
    return {name + ".json": clip_text(length, loop, keys, offset) for name, length, loop, keys, offset in CLIPS}


# The wolf's bones by their path below its root (content/templates/characters/WolfMonster.json).
WOLF_PELVIS = "Figure/Pelvis"
WOLF_CHEST = WOLF_PELVIS + "/Chest"
WOLF_BONES = {
    "Pelvis": WOLF_PELVIS,
    "Chest": WOLF_CHEST,
    "Neck": WOLF_CHEST + "/Neck",
    "Head": WOLF_CHEST + "/Neck/Head",
    "Jaw": WOLF_CHEST + "/Neck/Head/Jaw",
    "ForeLegL": WOLF_CHEST + "/ForeLegL",
    "ForeShinL": WOLF_CHEST + "/ForeLegL/ForeShinL",
    "ForeLegR": WOLF_CHEST + "/ForeLegR",
    "ForeShinR": WOLF_CHEST + "/ForeLegR/ForeShinR",
    "HindLegL": WOLF_PELVIS + "/HindLegL",
    "HindShinL": WOLF_PELVIS + "/HindLegL/HindShinL",
    "HindLegR": WOLF_PELVIS + "/HindLegR",
    "HindShinR": WOLF_PELVIS + "/HindLegR/HindShinR",
    "Tail": WOLF_PELVIS + "/Tail",
}


def swing(a, b=None):
    """Four beats of a leg swinging from `a` to `-a` and back (+x swings it back)."""
    b = -a if b is None else b
    return [(a, 0, 0), (0, 0, 0), (b, 0, 0), (0, 0, 0), (a, 0, 0)]


def wolf_trot(reach, knee, sway):
    """A trot: each foreleg moving with the hind leg across from it, the tail swaying."""
    return {
        "ForeLegL": swing(-reach), "HindLegR": swing(-reach),
        "ForeLegR": swing(reach), "HindLegL": swing(reach),
        "ForeShinL": [(0, 0, 0), (-knee * 0.5, 0, 0), (-knee, 0, 0), (-knee * 0.5, 0, 0), (0, 0, 0)],
        "ForeShinR": [(-knee, 0, 0), (-knee * 0.5, 0, 0), (0, 0, 0), (-knee * 0.5, 0, 0), (-knee, 0, 0)],
        "HindShinR": [(0, 0, 0), (knee * 0.5, 0, 0), (knee, 0, 0), (knee * 0.5, 0, 0), (0, 0, 0)],
        "HindShinL": [(knee, 0, 0), (knee * 0.5, 0, 0), (0, 0, 0), (knee * 0.5, 0, 0), (knee, 0, 0)],
        "Head": [(4, 0, 0), (0, 0, 0), (4, 0, 0), (0, 0, 0), (4, 0, 0)],
        "Tail": [(15, -sway, 0), (15, 0, 0), (15, sway, 0), (15, 0, 0), (15, -sway, 0)],
    }


def wolf_gallop():
    """A gallop: the forelegs together and the hind legs together, the back flexing between."""
    fore = [(-45, 0, 0), (-10, 0, 0), (35, 0, 0), (10, 0, 0), (-45, 0, 0)]
    hind = [(30, 0, 0), (10, 0, 0), (-40, 0, 0), (-10, 0, 0), (30, 0, 0)]
    return {
        "ForeLegL": fore, "ForeLegR": [(x + 8, y, z) for x, y, z in fore],
        "HindLegL": hind, "HindLegR": [(x - 8, y, z) for x, y, z in hind],
        "ForeShinL": [(0, 0, 0), (-30, 0, 0), (-60, 0, 0), (-20, 0, 0), (0, 0, 0)],
        "ForeShinR": [(0, 0, 0), (-30, 0, 0), (-60, 0, 0), (-20, 0, 0), (0, 0, 0)],
        "HindShinL": [(50, 0, 0), (20, 0, 0), (10, 0, 0), (30, 0, 0), (50, 0, 0)],
        "HindShinR": [(50, 0, 0), (20, 0, 0), (10, 0, 0), (30, 0, 0), (50, 0, 0)],
        "Chest": [(6, 0, 0), (0, 0, 0), (-6, 0, 0), (0, 0, 0), (6, 0, 0)],
        "Neck": [(10, 0, 0), (14, 0, 0), (6, 0, 0), (14, 0, 0), (10, 0, 0)],
        "Tail": [(25, 0, 0), (35, 0, 0), (25, 0, 0), (35, 0, 0), (25, 0, 0)],
    }


def wolf_idle():
    """Standing: the chest breathing, the head looking about, the tail low and swaying."""
    return {
        "Chest": [(0, 0, 0), (1.5, 0, 0), (0, 0, 0), (1.5, 0, 0), (0, 0, 0)],
        "Head": [(0, -12, 0), (4, 0, 0), (0, 12, 0), (4, 0, 0), (0, -12, 0)],
        "Tail": [(-5, -8, 0), (-5, 0, 0), (-5, 8, 0), (-5, 0, 0), (-5, -8, 0)],
    }


def wolf_bite():
    """A lunge: the neck drawn back, the head thrown forward and down with the jaw open, then
    snapped shut."""
    return {
        "Neck": [(0, 0, 0), (-20, 0, 0), (25, 0, 0), (10, 0, 0), (0, 0, 0)],
        "Head": [(0, 0, 0), (-10, 0, 0), (10, 0, 0), (5, 0, 0), (0, 0, 0)],
        "Jaw": [(0, 0, 0), (35, 0, 0), (40, 0, 0), (0, 0, 0), (0, 0, 0)],
        "Chest": [(0, 0, 0), (-5, 0, 0), (8, 0, 0), (3, 0, 0), (0, 0, 0)],
        "HindLegL": [(0, 0, 0), (-15, 0, 0), (10, 0, 0), (0, 0, 0), (0, 0, 0)],
        "HindLegR": [(0, 0, 0), (-15, 0, 0), (10, 0, 0), (0, 0, 0), (0, 0, 0)],
        "Tail": [(0, 0, 0), (20, 0, 0), (30, 0, 0), (10, 0, 0), (0, 0, 0)],
    }


def wolf_hurt():
    """A flinch: the head jerked up and aside, the back hunched, the tail tucked."""
    return {
        "Head": [(0, 0, 0), (-25, 15, 0), (-15, 10, 0), (-5, 4, 0), (0, 0, 0)],
        "Chest": [(0, 0, 0), (-6, 0, 8), (-4, 0, 5), (-1, 0, 2), (0, 0, 0)],
        "Tail": [(0, 0, 0), (-35, 0, 0), (-30, 0, 0), (-10, 0, 0), (0, 0, 0)],
    }


def wolf_dead():
    """Falling on its side and lying still, legs loose and the head down."""
    return {
        "Pelvis": [(0, 0, 0), (0, 0, 30), (0, 0, 70), (0, 0, 86), (0, 0, 88)],
        "ForeLegL": [(0, 0, 0), (-10, 0, -10), (-20, 0, -20), (-25, 0, -25), (-25, 0, -25)],
        "HindLegL": [(0, 0, 0), (10, 0, -10), (20, 0, -20), (25, 0, -25), (25, 0, -25)],
        "Head": [(0, 0, 0), (10, 0, 0), (20, 0, 10), (25, 0, 15), (25, 0, 15)],
        "Jaw": [(0, 0, 0), (0, 0, 0), (10, 0, 0), (12, 0, 0), (12, 0, 0)],
        "Tail": [(0, 0, 0), (-10, 0, 0), (-20, 0, 0), (-25, 0, 0), (-25, 0, 0)],
    }


# Lying on its side the wolf's hips come down to the ground.
WOLF_FALL = [(0, 0, 0), (0, -0.08, 0), (0, -0.25, 0), (0, -0.38, 0), (0, -0.4, 0)]

WOLF_CLIPS = [
    ("Wolf_Idle", 2.4, True, wolf_idle(), None),
    ("Wolf_Walk", 1.0, True, wolf_trot(22, 30, 10), None),
    ("Wolf_Run", 0.5, True, wolf_gallop(), None),
    ("Wolf_Bite", 0.6, False, wolf_bite(), None),
    ("Wolf_Hurt", 0.4, False, wolf_hurt(), None),
    ("Wolf_Dead", 1.0, False, wolf_dead(), WOLF_FALL),
]


def wolf_clips():
    """Every file name under data/animation/wolf/ and the text it holds."""
    return {name + ".json": clip_text(length, loop, keys, offset, WOLF_BONES, "Pelvis")
            for name, length, loop, keys, offset in WOLF_CLIPS}
