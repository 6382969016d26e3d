"""The avatar's clips with their bone tracks: idle, walk, run, sprint and sitting in a car.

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
    # Thighs forward, shins down to the pedals, hands forward on the wheel; the hips drop onto the
    # seat (the figure stands on the seat's point).
    still = {
        "LegL": (-85, 0, 0), "LegR": (-85, 0, 0),
        "ShinL": (80, 0, 0), "ShinR": (80, 0, 0),
        "ArmL": (-55, 0, 8), "ArmR": (-55, 0, -8),
        "ForearmL": (-25, 0, 0), "ForearmR": (-25, 0, 0),
        "Spine": (-6, 0, 0),
    }
    keys = {bone: [angle] * 5 for bone, angle in still.items()}
    keys["Head"] = [(0, 0, 0), (0, -8, 0), (0, 0, 0), (0, 8, 0), (0, 0, 0)]
    return keys


# Name, length and loop as the game's clips have them; the tracks' keys.
CLIPS = [
    ("Avatar_Idle", 2.0, idle(), None),
    ("Avatar_Walk", 1.1, gait(25, 20, 35, 15, 2), None),
    ("Avatar_Run", 0.8, gait(42, 38, 70, 65, 10), None),
    ("Avatar_Sprint", 0.6, gait(55, 50, 90, 80, 16), None),
    ("Avatar_DriveSit", 2.0, drive_sit(), (0, -0.5, 0.05)),
]


def clip_text(length, keys, hips_offset):
    times = [round(length * i / 4, 4) for i in range(5)]
    tracks = []
    if hips_offset:
        keys = dict(keys)
    for name in BONES:
        if name not in keys and not (name == "Hips" and hips_offset):
            continue
        track = {"bone": BONES[name], "times": times,
                 "angles": [list(a) for a in keys.get(name, [(0, 0, 0)] * 5)]}
        if name == "Hips" and hips_offset:
            track["offsets"] = [list(hips_offset)] * 5
        tracks.append(track)
    record = {"type": "AnimationClip", "length": length, "loop": True, "tracks": tracks}
    return json.dumps(record, indent=2) + "\n"


def clips():
    """Every file name under data/animation/avatar/ and the text it holds."""
    return {name + ".json": clip_text(length, keys, offset) for name, length, keys, offset in CLIPS}
