"""The open world's ground: one height field per cluster, written into the cluster's terrain scene
(content/world/terrain/Terrain_<x>_<z>.json) as its "Ground" object.

Used by scripts/make-visual-content; Python 3 standard library only. The heights come from one
function of the world position, so neighbouring clusters meet without a step. The ground is flat
(height 0) where the game is played: within FLAT_RADIUS of the first cluster's centre, which
holds the start, the race locations and their tracks, the stations and the props, and around the
spawn point at the centre of every other cluster. Beyond, it rises into rolling hills.
"""
import json
import math
import os

CLUSTER = 2000.0  # metres along a side
SAMPLES = 65  # heights along a side (31.25 m apart)
FLAT_RADIUS = 700.0  # around the first cluster's centre
SPAWN_RADIUS = 150.0  # around the other clusters' centres
RISE = 300.0  # metres over which the ground leaves the flat
HILLS = 45.0  # highest hill, metres


def smoothstep(edge0, edge1, x):
    t = min(1.0, max(0.0, (x - edge0) / (edge1 - edge0)))
    return t * t * (3 - 2 * t)


def height(x, z, centres):
    rise = 1.0
    for (cx, cz), radius in centres:
        rise = min(rise, smoothstep(radius, radius + RISE, math.hypot(x - cx, z - cz)))
    if rise <= 0:
        return 0.0
    hills = (0.55 + 0.25 * math.sin(x / 173.0 + 1.3) * math.cos(z / 231.0 - 0.7) +
             0.2 * math.sin((x + z) / 97.0) * math.sin((x - z) / 131.0))
    return round(HILLS * rise * max(0.0, hills), 2)


def cluster_heights(cx, cz, centres):
    x0, z0 = cx - CLUSTER / 2, cz - CLUSTER / 2
    step = CLUSTER / (SAMPLES - 1)
    return [height(x0 + i * step, z0 + j * step, centres) for j in range(SAMPLES) for i in range(SAMPLES)]


def ground(cx, cz, centres):
    return {
        "name": "Ground",
        "position": [cx - CLUSTER / 2, 0, cz - CLUSTER / 2],
        "layer": 19,  # the terrain layer: drawn to the far clip, whatever the draw distance
        "components": [
            {"type": "ClusterTerrain", "samples": SAMPLES, "size": [CLUSTER, 0, CLUSTER],
             "heights": cluster_heights(cx, cz, centres)},
            {"type": "Renderer", "color": "#FFFFFF", "texture": "textures/Grass.png", "isStatic": True},
            # The surface the feet step on (the grass ground record).
            {"type": "ObjectGroundEntity", "groundConfig": "GroundGrass"},
            {"type": "SurfaceType", "surfaceType": "Default"},
        ],
    }


def write(content):
    folder = os.path.join(content, "world", "terrain")
    with open(os.path.join(content, "world", "OpenWorldClusters.json")) as f:
        clusters = json.load(f)["worldClusters"]
    first = clusters[0]["bounds"]["center"]
    centres = [((first[0], first[2]), FLAT_RADIUS)]
    centres += [((c["spawnPoint"][0], c["spawnPoint"][2]), SPAWN_RADIUS) for c in clusters[1:]]
    for cluster in clusters:
        cx, cz = cluster["bounds"]["center"][0], cluster["bounds"]["center"][2]
        name = cluster["sceneName"].replace("Cluster_", "Terrain_") + ".json"
        path = os.path.join(folder, name)
        with open(path) as f:
            scene = json.load(f)
        root = scene["objects"][0]
        # The height field is the ground and draws it: the old flat box and grass plane go.
        kept = [c for c in root.get("children", []) if c.get("name") not in ("Ground", "Surface")]
        root["children"] = [ground(cx, cz, centres)] + kept
        with open(path, "w") as f:
            f.write(json.dumps(scene, indent=2) + "\n")
