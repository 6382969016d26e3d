"""The avatar's clips with their bone tracks: idle and its turns, walk, run and sprint (forward,
backward, sideways), crouching, jumping, falling and sitting in a car.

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


def clip_text(length, loop, keys, hips_offset):
    times = [round(length * i / 4, 4) for i in range(5)]
    tracks = []
    for name in BONES:
        if name not in keys and not (name == "Hips" and hips_offset):
            continue
        track = {"bone": BONES[name], "times": times,
                 "angles": [list(a) for a in keys.get(name, [(0, 0, 0)] * 5)]}
        if name == "Hips" and hips_offset:
            track["offsets"] = [list(hips_offset)] * 5
        tracks.append(track)
    record = {"type": "AnimationClip", "length": length, "loop": loop, "tracks": tracks}
    return json.dumps(record, indent=2) + "\n"


def clips():
    """Every file name under data/animation/avatar/ and the text it holds."""
    return {name + ".json": clip_text(length, loop, keys, offset) for name, length, loop, keys, offset in CLIPS}
