#!/usr/bin/env python3
"""Writes the level scenes (assets/scenes/LevelNN.scene.json) and the default
level list (assets/resources/DefLevelList.asset.json) from the table below.

A level is a building of box walls and one to three shooters around it, a
camera spline with one stop per shooter and a last stop for the destruction, the
level's goal and bonus, and the shared parts every level holds (host, camera,
light, ground, in-game UI, upgrade tables). Run it after changing the table:

    python3 scripts/make-levels.py
"""

import math
import os

from asset_json import write

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

# Upgrade tables shared by every level: values per level, prices of the next level.
UPGRADES = {
    "hookValues": [2, 3, 4, 5, 6],
    "hookCosts": [60, 150, 300, 500],
    "incomeValues": [1, 1.25, 1.5, 1.75, 2, 2.5],
    "incomeCosts": [50, 100, 200, 350, 500],
    "radiusValues": [2.1, 2.3, 2.5, 2.7, 2.9, 3.1],
    "radiusCosts": [50, 120, 250, 400, 600],
}

PIECE_DEPTH = 0.3


def facade(material, cols, rows, w=1.5, h=1.5, z=0.0):
    """A wall of pieces side by side along x, centred on x = 0 in the plane z."""
    x0 = -cols * w / 2
    pieces = [([x0 + (c + 0.5) * w, (r + 0.5) * h, z], [w, h, PIECE_DEPTH]) for r in range(rows) for c in range(cols)]
    return {"material": material, "pieces": pieces}


def side(material, x, length, cols, rows, h=1.5):
    """A wall of pieces along z in the plane x, from the front wall's face at
    z = -PIECE_DEPTH / 2 over `length`; its inner face meets the ends of the front
    and back walls, so that the walls hold together at the corners."""
    w = length / cols
    z0 = -PIECE_DEPTH / 2
    pieces = [([x, (r + 0.5) * h, z0 + (c + 0.5) * w], [PIECE_DEPTH, h, w]) for r in range(rows) for c in range(cols)]
    return {"material": material, "pieces": pieces}


def house(material, cols, depth_cols, rows, w=1.5, h=1.5, walls="flbr", side_material=None):
    """A front wall (f) at z = 0, side walls (l, r) going back along +z and a back
    wall (b), joined at the corners."""
    width = cols * w
    depth = depth_cols * w
    sides = side_material or material
    out = []
    if "f" in walls:
        out.append(facade(material, cols, rows, w, h, 0.0))
    if "l" in walls:
        out.append(side(sides, -width / 2 - PIECE_DEPTH / 2, depth + PIECE_DEPTH, depth_cols, rows, h))
    if "r" in walls:
        out.append(side(sides, width / 2 + PIECE_DEPTH / 2, depth + PIECE_DEPTH, depth_cols, rows, h))
    if "b" in walls:
        out.append(facade(material, cols, rows, w, h, depth))
    return out


# Where shooters stand, by the side of the building they face: in front (and
# a little to the left or right of its middle), or beside its left or right wall.
def shooter_spots(spots, walls):
    left, right, front, back = bounds(walls)
    middle = (front + back) / 2
    places = {
        "front": [0.0, 0.0, front - 5.0], "frontL": [-2.0, 0.0, front - 5.0], "frontR": [2.0, 0.0, front - 5.0],
        "left": [left - 5.0, 0.0, middle], "right": [right + 5.0, 0.0, middle],
    }
    return [places[s] for s in spots]


def bounds(walls):
    """The building's extent on the ground: left, right, front and back."""
    xs = [c[0] + sign * size[0] / 2 for wall in walls for c, size in wall["pieces"] for sign in (-1, 1)]
    zs = [c[2] + sign * size[2] / 2 for wall in walls for c, size in wall["pieces"] for sign in (-1, 1)]
    return min(xs), max(xs), min(zs), max(zs)


def height(walls):
    return max(c[1] + size[1] / 2 for wall in walls for c, size in wall["pieces"])


# name, walls, fragments, shooter spots, goal (%), bonus, base money, tutorial
LEVELS = [
    ("Level01", [facade("Brick", 2, 2)], 100, ["front"], 60, 1, 40, True),
    ("Level02", [facade("Concrete", 3, 2, w=1.2)], 120, ["front"], 40, 1, 45, False),
    ("Level03", [facade("Wood", 3, 3)], 150, ["frontL", "frontR"], 55, 1, 50, False),
    ("Level04", house("Brick", 3, 2, 2, walls="fl"), 160, ["front", "left"], 65, 1, 55, False),
    ("Level05", [facade("Glass", 2, 4, w=1.4, h=1.2)], 180, ["frontL", "frontR"], 85, 2, 60, False),
    ("Level06", house("Concrete", 2, 2, 2), 200, ["left", "front", "right"], 65, 1, 65, False),
    ("Level07", house("Brick", 2, 2, 2), 220, ["left", "front", "right"], 70, 1, 70, False),
    ("Level08", [facade("Wood", 4, 2, w=1.25), facade("Wood", 4, 2, w=1.25, z=1.8)], 240,
     ["frontL", "front", "frontR"], 50, 2, 75, False),
    ("Level09", house("Concrete", 2, 2, 3, w=1.6, h=1.3, side_material="Brick"), 260, ["left", "front", "right"],
     70, 2, 80, False),
    ("Level10", house("Brick", 3, 2, 3, w=1.4, h=1.3), 300, ["left", "front", "right"], 72, 3, 90, False),
    ("Level11", house("Glass", 2, 2, 4, w=1.4, h=1.2, side_material="Concrete"), 300, ["left", "front", "right"],
     85, 2, 95, False),
    ("Level12", house("Concrete", 3, 3, 3, w=1.3, h=1.3, side_material="Wood"), 300, ["left", "front", "right"],
     78, 3, 100, False),
]


WEIGHT = {"Brick": 1.0, "Concrete": 1.2, "Wood": 0.6, "Glass": 0.8}
FIELD_OF_VIEW = 50


def ref(*path):
    return "#" + "/".join(path)


def node(name, components=(), **extra):
    n = {"name": name}
    n.update(extra)
    if components:
        n["components"] = list(components)
    return n


def building_nodes(walls, fragments):
    children = []
    for i, wall in enumerate(walls):
        pieces = []
        for j, (centre, size) in enumerate(wall["pieces"]):
            pieces.append(node(
                f"Piece{j}", [
                    {"type": "MeshFilter", "sharedMesh": "mesh:cube"},
                    {"type": "MeshRenderer", "sharedMaterials": ["mat:" + wall["material"]]},
                ],
                transform={"pos": centre, "scale": size}))
        children.append(node(
            f"Wall{i}", [{
                "type": "WallDataMono", "materialType": wall["material"],
                "innerMaterial": "mat:" + wall["material"] + "Inner", "weight": WEIGHT[wall["material"]]}],
            children=pieces))
    return node("Building", [{
        "type": "BuildingCreatorMono", "fragmentAmount": fragments, "fragmentSeed": 5,
        "audioClips": ["clip:crumble", "clip:crash"]}], id="building", children=children)


def centre(walls):
    left, right, front, back = bounds(walls)
    return [(left + right) / 2, 0.0, (front + back) / 2]


def camera_stops(shooters, walls):
    """One stop behind each shooter, on the line from the building's middle
    through the shooter and high enough that the building shows above the
    shooters, then the destruction view from the front, a little farther back."""
    left, right, front, back = bounds(walls)
    c = centre(walls)
    size = max(right - left, back - front, 0.8 * height(walls))
    distance = max(11.0, 1.5 * size + 5.0) + (back - front) / 2
    rise = 0.4 * distance + 1.0
    stops = []
    for s in shooters:
        dx, dz = s[0] - c[0], s[2] - c[2]
        n = (dx * dx + dz * dz) ** 0.5
        # Shooters in front stand apart; the camera follows them halfway.
        ax, az = (dx / n, dz / n) if abs(dx) > abs(dz) else (dx / (2 * n), dz / n)
        stops.append([c[0] + ax * distance, rise, c[2] + az * distance])
    stops.append([c[0], rise + 2.0, c[2] - distance - 3.0])
    return stops


def look_at(walls):
    c = centre(walls)
    return [c[0], min(1.5, height(walls) * 0.4), c[2]]


def facing(shooter, walls):
    """The yaw (degrees) that turns a shooter's forward (+z) to the building's middle."""
    c = centre(walls)
    return math.degrees(math.atan2(c[0] - shooter[0], c[2] - shooter[2]))


def spline_points(stops):
    """Cubic curves between consecutive stops; the first stop starts the spline."""
    points = [stops[0]]
    if len(stops) == 1:
        stops = stops + [stops[0]]
    for a, b in zip(stops, stops[1:]):
        for t in (1 / 3, 2 / 3):
            points.append([a[k] + (b[k] - a[k]) * t for k in range(3)])
        points.append(b)
    return points


def tutorial_nodes(point):
    return [
        node("TutorialPoint", [{"type": "SphereCollider", "radius": 0.45}], id="tutpoint", layer="TutorialPoint",
             transform={"pos": point}),
        {"prefab": "TutorialUI", "id": "tutui"},
        node("Tutorial", [
            {"type": "GameObjectEntity"},
            {"type": "FirstLevelTutorialSerialized", "component": {
                "tutorialUIHand": ref("tutui", "Hand"), "tutorialUIHoleContainer": ref("tutui", "Hole"),
                "tutorialPoint": ref("tutpoint"), "canvasRect": ref("tutui"), "radius": 2.6}},
            {"type": "InputListenerSerialized"}]),
    ]


def level_scene(name, walls, fragments, spots, goal, bonus, money, tutorial):
    shooters = shooter_spots(spots, walls)
    shooter_count = len(shooters)
    shooter_ids = [f"shooter{i + 1}" for i in range(shooter_count)]
    guns = ["GunBlue", "GunRed", "GunGreen"]
    stops = camera_stops(shooters, walls)
    nodes = [
        node("Level", [
            {"type": "PrefabReferences", "levelCompletePopup": "prefab:LevelCompletePopup",
             "levelFailedPopup": "prefab:LevelFailedPopup", "startUI": "prefab:StartUI", "coinEntity": "prefab:Coin"},
            {"type": "LevelController", "prefabReferences": ref("level")}], id="level"),
        node("LevelSettings", [{
            "type": "LevelSettingsMono", "levelSettings": {
                "shooters": [ref(s) for s in shooter_ids], "camSpline": ref("spline"), "camLookAt": ref("lookat"),
                "levelBonus": bonus, "completePercentage": goal}}]),
        node("UpgradeSettings", [{"type": "UpgradeSettingsMono", "upgradeSettings": UPGRADES}]),
        node("EventSystem", [{"type": "UiEventSystem"}]),
        node("LookAt", id="lookat", transform={"pos": look_at(walls)}),
        node("Main Camera", [
            {"type": "Camera", "fieldOfView": FIELD_OF_VIEW, "backgroundColor": [0.55, 0.78, 0.95, 1]},
            {"type": "GameObjectEntity"}, {"type": "CameraSoundMono"}, {"type": "AudioListener"}],
             tag="MainCamera", transform={"pos": stops[0]}),
        node("Sun", [{"type": "Light", "color": [1, 0.97, 0.9, 1], "intensity": 1.0}],
             transform={"euler": [50, -30, 0]}),
        node("CamSpline", [{"type": "BezierSpline", "points": spline_points(stops),
                            "modes": ["Free"] * (shooter_count + 1)}], id="spline"),
        node("Controller", [
            {"type": "GameObjectEntity"},
            {"type": "ControllerSerialized", "component": {
                "levelMoney": money, "shooterMoveDuration": 2.0, "shooterMoveDistance": 6.0, "camMoveDuration": 1.5,
                "percentageBar": ref("hud", "Top", "Bar"), "ropePrefab": "prefab:Hook", "ropeMaxScale": 2.0,
                "ropeGrowAmount": 0.15, "soundVolumeMultiplier": 1.0, "currencyWinMultiplier": 1.5,
                "coinSoundDelay": 0.08}},
            {"type": "RopeSerialized", "component": {"pullForce": 3.0, "reachTime": 0.35}},
            {"type": "InputListenerSerialized"}], id="controller"),
        {"prefab": "InGameUI", "id": "hud"},
        building_nodes(walls, fragments),
        node("Ground", [
            {"type": "MeshFilter", "sharedMesh": "mesh:cube"},
            {"type": "MeshRenderer", "sharedMaterials": ["mat:Ground"]},
            {"type": "BoxCollider"}], layer="Ground", transform={"pos": [0, -0.5, 0], "scale": [80, 1, 80]}),
    ]
    for i, (sid, pos) in enumerate(zip(shooter_ids, shooters)):
        nodes.append({"prefab": "Shooter", "id": sid, "name": f"Shooter{i + 1}",
                      "transform": {"pos": pos, "euler": [0, facing(pos, walls), 0]},
                      "set": {"Gun/Barrel:MeshRenderer.sharedMaterials": ["mat:" + guns[i]]}})
    if tutorial:
        front = walls[0]["pieces"][0][0]
        nodes.extend(tutorial_nodes([front[0] + 0.5, front[1], front[2] - 0.4]))
    return nodes


def main():
    names = []
    for level in LEVELS:
        name = level[0]
        write(os.path.join(ROOT, "scenes", name + ".scene.json"), level_scene(*level))
        names.append(name)
    write(os.path.join(ROOT, "resources", "DefLevelList.asset.json"),
          {"levels": [{"scenePath": ""}] + [{"scenePath": n} for n in names]})


if __name__ == "__main__":
    main()
