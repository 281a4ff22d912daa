#!/usr/bin/env python3
"""Writes the UI templates of the levels (assets/prefabs): the in-game UI
(level number, percentage bar, coin counter, pause button and menu), the start
screen with its three upgrade cards, the level-complete and level-failed popups
and the first level's tutorial overlay. Buttons a player would press carry a
BotHint for the autoplay. Run it after changing a template:

    python3 scripts/make-ui.py
"""

import os

from asset_json import write as write_json

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "prefabs")

WHITE = [1, 1, 1, 1]
DARK = [0.12, 0.13, 0.18, 1]
PANEL = [0.16, 0.2, 0.3, 0.92]
BUTTON = [0.98, 0.62, 0.12, 1]
BUTTON_GREEN = [0.3, 0.75, 0.3, 1]
BUTTON_BLUE = [0.25, 0.55, 0.95, 1]
GOLD = [1, 0.82, 0.1, 1]
BAR_BACK = [0.1, 0.1, 0.12, 0.8]
TEXT = [1, 1, 1, 1]


def rect(amin, amax=None, pivot=(0.5, 0.5), pos=(0, 0), size=(0, 0)):
    return {"anchorMin": list(amin), "anchorMax": list(amax or amin), "pivot": list(pivot), "pos": list(pos),
            "size": list(size)}


FULL = rect((0, 0), (1, 1))


def n(name, r, components=(), children=(), **extra):
    d = {"name": name, "rect": r}
    d.update(extra)
    if components:
        d["components"] = list(components)
    if children:
        d["children"] = list(children)
    return d


def image(color, target=False, **extra):
    d = {"type": "Image", "color": color}
    if not target:
        d["raycastTarget"] = False
    d.update(extra)
    return d


def text(t, color=TEXT, kind="Text"):
    return {"type": kind, "text": t, "color": color, "raycastTarget": False}


def button(color):
    return [image(color, True), {"type": "Button"}, {"type": "GameObjectEntity"}, {"type": "ButtonSerialized"}]


def hint(action):
    return {"type": "BotHint", "action": action}


def canvas(order):
    return [{"type": "Canvas", "sortingOrder": order},
            {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
             "matchWidthOrHeight": 0.5}]


def label(name, t, r, kind="Text", color=TEXT):
    return n(name, r, [text(t, color, kind)])


def bar(root, name, r):
    """The percentage bar: a dark back, the fill and the goal marker."""
    path = f"#{root}/{name}"
    return [
        n(name + "Back", r, [image(BAR_BACK)]),
        n(name, r, [
            image([1, 0.29, 0.29, 1], fillMethod="Horizontal", fillAmount=0),
            {"type": "GameObjectEntity"},
            {"type": "PercentageSerialized", "component": {
                "percentageBar": path, "percentageBarIcon": path + "/Goal", "levelNo": f"#{root}/LevelNo"}}],
          [n("Goal", rect((0, 0.5), pos=(0, 0), size=(10, 80)), [image(WHITE)])]),
    ]


def in_game_ui():
    root = "ui"
    top = rect((0, 1), (1, 1), pivot=(0.5, 1), pos=(0, 0), size=(0, 300))
    toggles = []
    for i, (kind, title) in enumerate([("Vibration", "VIBRATION"), ("Sound", "SOUND"), ("Music", "MUSIC")]):
        path = f"#{root}/Menu/{kind}"
        toggles.append(n(kind, rect((0.5, 0.5), pos=(0, 260 - 260 * i), size=(560, 200)), button(PANEL) + [
            {"type": "SettingToggleSerialized", "component": {
                "type": kind, "icon": path + "/Icon", "enabledColor": [0.3, 0.85, 0.3, 1],
                "disabledColor": [0.5, 0.5, 0.5, 1]}}], [
            n("Icon", rect((0, 0.5), pos=(110, 0), size=(120, 120)), [image(WHITE)]),
            label("Label", title, rect((0, 0.5), pivot=(0, 0.5), pos=(210, 0), size=(330, 100)))]))
    return {"id": root, "name": "InGameUI", "rect": FULL, "components": canvas(1), "children": [
        n("Top", top, children=[
            label("LevelLabel", "LEVEL", rect((0.5, 1), pos=(-60, -70), size=(200, 70))),
            n("LevelNo", rect((0.5, 1), pos=(70, -70), size=(120, 70)), [
                text("1", kind="UiTextMesh"), {"type": "GameObjectEntity"},
                {"type": "TextSerialized", "meshUIText": f"#{root}/Top/LevelNo"}, {"type": "LevelNoSerialized"}]),
        ] + bar(f"{root}/Top", "Bar", rect((0.5, 1), pos=(0, -170), size=(640, 56)))),
        n("Counter", rect((0, 1), pos=(150, -70), size=(240, 90)), [
            {"type": "GameObjectEntity"},
            {"type": "CollectibleUICompSerialized", "component": {
                "collectibleIconRectTransform": f"#{root}/Counter/Icon", "textRectTransform": f"#{root}/Counter/Text",
                "collectibleText": f"#{root}/Counter/Text", "scaleEffectDuration": 0.3}}], [
            n("Back", rect((0.5, 0.5), size=(240, 90)), [image(BAR_BACK)]),
            n("Icon", rect((0, 0.5), pos=(45, 0), size=(70, 70)), [
                image(GOLD), {"type": "GameObjectEntity"}, {"type": "CollectibleTargetSerialized"}]),
            label("Text", "0", rect((0, 0.5), pivot=(0, 0.5), pos=(95, 0), size=(140, 80)))]),
        n("Menu", FULL, [image([0, 0, 0, 0.6])], [
            label("Title", "PAUSED", rect((0.5, 0.5), pos=(0, 560), size=(600, 120)))] + toggles),
        n("Pause", rect((1, 1), pivot=(1, 1), pos=(-30, -30), size=(130, 130)), button(PANEL) + [
            {"type": "PauseButtonSerialized", "component": {"pauseMenuContainer": f"#{root}/Menu"}}], [
            n("BarL", rect((0.5, 0.5), pos=(-18, 0), size=(22, 70)), [image(WHITE)]),
            n("BarR", rect((0.5, 0.5), pos=(18, 0), size=(22, 70)), [image(WHITE)])]),
    ]}


def card(root, kind, title, x):
    path = f"#{root}/Panel/{kind}"
    return n(kind, rect((0.5, 0.5), pos=(x, 0), size=(320, 420)), [
        image(PANEL), {"type": "GameObjectEntity"},
        {"type": "UpgradeCardSerialized", "component": {
            "upgradeName": kind, "upgradeScriptable": f"asset:upgrades/{kind}", "btnGoe": path + "/Button",
            "buyInfo": path + "/Button/Buy", "adInfo": path + "/Button/Ad", "costTxt": path + "/Button/Buy/Cost",
            "btnMaxTxt": path + "/Button/Max", "levelTxt": path + "/Level"}}], [
        label("Title", title, rect((0.5, 1), pos=(0, -60), size=(300, 70))),
        label("Level", "LEVEL 1", rect((0.5, 1), pos=(0, -150), size=(300, 60)), kind="UiTextMesh"),
        n("Button", rect((0.5, 0), pos=(0, 90), size=(280, 130)), button(BUTTON) + [
            {"type": "UpgradeBtnSerialized", "panelGoe": f"#{root}/Panel", "cardGoe": path}], [
            n("Buy", rect((0.5, 0.5), size=(260, 110)), [hint("upgrade")], [
                n("Coin", rect((0, 0.5), pos=(50, 0), size=(60, 60)), [image(GOLD)]),
                label("Cost", "0", rect((0, 0.5), pivot=(0, 0.5), pos=(95, 0), size=(150, 90)), kind="UiTextMesh")]),
            n("Ad", rect((0.5, 0.5), size=(260, 110)), children=[
                label("Label", "FREE (AD)", rect((0.5, 0.5), size=(260, 90)))], active=False),
            n("Max", rect((0.5, 0.5), size=(260, 110)), [text("MAX", kind="UiTextMesh")], active=False)])])


def start_ui():
    root = "start"
    return {"id": root, "name": "StartUI", "rect": FULL,
            "components": canvas(5) + [image([0, 0, 0, 0], True), {"type": "Button"}, {"type": "GameObjectEntity"},
                                       {"type": "ButtonSerialized"}, {"type": "ContinueButtonSerialized"},
                                       hint("start")],
            "children": [
                label("TapToPlay", "TAP TO PLAY", rect((0.5, 0.55), size=(800, 140))),
                n("Panel", rect((0.5, 0), pos=(0, 330), size=(1040, 460)), [
                    {"type": "GameObjectEntity"},
                    {"type": "UpgradePanelSerialized",
                     "upgrades": [f"#{root}/Panel/Hook", f"#{root}/Panel/Radius", f"#{root}/Panel/Income"],
                     "component": {"upgradeSound": "clip:purchase", "soundVolume": 0.5}}], [
                    card(root, "Hook", "HOOKS", -345), card(root, "Radius", "RADIUS", 0),
                    card(root, "Income", "INCOME", 345)])]}


def popup_root(root, name, title, title_color, serialized):
    return {"id": root, "name": name, "rect": FULL,
            "components": canvas(20) + [image([0, 0, 0, 0.55], True), {"type": "GameObjectEntity"}, serialized,
                                        {"type": "UpdateDataSerialized"}],
            "children": [
                label("Title", title, rect((0.5, 0.82), size=(900, 160)), color=title_color),
                n("LevelNo", rect((0.5, 0.74), size=(300, 90)), [text("1", kind="UiTextMesh")]),
            ] + bar(root, "Bar", rect((0.5, 0.66), size=(700, 60)))}


def level_complete_popup():
    root = "popup"
    p = popup_root(root, "LevelCompletePopup", "LEVEL COMPLETE!", [0.45, 0.95, 0.35, 1], {
        "type": "LevelEndSerialized", "percentageBar": f"#{root}/Bar", "levelNo": f"#{root}/LevelNo"})
    m = f"#{root}/Multiplier"
    zones = [(-420, -370, [0.55, 0.55, 0.6, 1]), (-370, -140, [0.3, 0.6, 0.95, 1]), (-140, 100, [1, 0.7, 0.1, 1]),
             (100, 330, [0.3, 0.6, 0.95, 1]), (330, 420, [0.55, 0.55, 0.6, 1])]
    scale = [n(f"Zone{i}", rect((0.5, 1), pos=((a + b) / 2, -60), size=(b - a, 50)), [image(c)])
             for i, (a, b, c) in enumerate(zones)]
    for i, (t, x) in enumerate([("x2", -395), ("x3", -255), ("x5", -20), ("x3", 215), ("x2", 375)]):
        scale.append(label(f"Mark{i}", t, rect((0.5, 1), pos=(x, -130), size=(120, 60))))
    p["children"].append(n("Multiplier", rect((0.5, 0.38), size=(900, 560)), [
        {"type": "GameObjectEntity"},
        {"type": "RewardedSerialized", "component": {
            "arrowAnimator": m + "/Track/Arrow", "multiplierBtnEntity": m + "/Button", "arrow": m + "/Track/Arrow",
            "arrowContainer": m + "/Track", "continueBtnDuration": 1.5, "multiplierBtnTxt": m + "/Button/Label",
            "multiplierBtnCoinCountTxt": m + "/Button/Coins", "coinCountTxt": m + "/Claim/Coins",
            "coinCountBtn": m + "/Claim"}}], scale + [
        n("Track", rect((0.5, 1), pos=(0, -60), size=(200, 50)), children=[
            n("Arrow", rect((0.5, 0.5), pos=(-400, 40), size=(24, 90)), [
                image(WHITE), {"type": "Animator", "controller": "anim:Arrow"}, {"type": "GameObjectEntity"},
                {"type": "TweenSerialized", "timeLineDataList": [{
                    "isLocal": True, "loopType": "PingPong", "loopCount": 0, "tweens": [
                        {"kind": "MoveTD", "duration": 0.9, "movement": [800, 0, 0], "easingFunction": 0}]}]}])]),
        n("Button", rect((0.5, 0.5), pos=(0, -40), size=(520, 170)), button(BUTTON_GREEN), [
            label("Label", "x5", rect((0.5, 0.5), pos=(-120, 0), size=(160, 110))),
            label("Coins", "0", rect((0.5, 0.5), pos=(90, 0), size=(260, 110)))]),
        n("Claim", rect((0.5, 0), pos=(0, 60), size=(420, 120)), button(BUTTON) + [hint("claim")], [
            label("Label", "CLAIM", rect((0.5, 0.5), pos=(-90, 0), size=(200, 90))),
            label("Coins", "0", rect((0.5, 0.5), pos=(100, 0), size=(180, 90)))])]))
    return p


def level_failed_popup():
    root = "popup"
    p = popup_root(root, "LevelFailedPopup", "LEVEL FAILED", [1, 0.4, 0.35, 1], {
        "type": "LevelEndSerialized", "percentageBar": f"#{root}/Bar", "levelNo": f"#{root}/LevelNo",
        "restartBtn": f"#{root}/Restart", "skipBtn": f"#{root}/Skip"})
    # Both start active: the popup's set-up hides them until they are on offer.
    p["children"] += [
        n("Restart", rect((0.5, 0.22), size=(460, 150)), button(BUTTON) + [
            {"type": "RestartButtonSerialized"}, hint("restart")], [
            label("Label", "TRY AGAIN", rect((0.5, 0.5), size=(440, 110)))]),
        n("Skip", rect((0.5, 0.36), size=(460, 150)), button(BUTTON_BLUE) + [hint("skip")], [
            label("Label", "SKIP LEVEL (AD)", rect((0.5, 0.5), size=(440, 110)))]),
    ]
    return p


def tutorial_ui():
    root = "tut"
    dark = [0, 0, 0, 0.55]
    hole = 300
    big = 6000
    h = hole / 2
    frame = [
        n("Above", rect((0.5, 0.5), pivot=(0.5, 0), pos=(0, h), size=(big, big)), [image(dark)]),
        n("Below", rect((0.5, 0.5), pivot=(0.5, 1), pos=(0, -h), size=(big, big)), [image(dark)]),
        n("Left", rect((0.5, 0.5), pivot=(1, 0.5), pos=(-h, 0), size=(big, hole)), [image(dark)]),
        n("Right", rect((0.5, 0.5), pivot=(0, 0.5), pos=(h, 0), size=(big, hole)), [image(dark)]),
    ]
    return {"id": root, "name": "TutorialUI", "rect": FULL, "components": canvas(3), "children": [
        n("Hole", rect((0.5, 0.5), size=(hole, hole)), children=frame),
        n("Hand", rect((0.5, 0.5), size=(10, 10)), children=[
            n("Palm", rect((0.5, 0.5), pos=(40, -150), size=(110, 140)), [image([0.98, 0.82, 0.68, 1])]),
            n("Finger", rect((0.5, 0.5), pos=(10, -60), size=(40, 110)), [image([0.98, 0.82, 0.68, 1])]),
            label("Hint", "TAP HERE", rect((0.5, 0.5), pos=(0, -290), size=(500, 100)))])]}


def main():
    for name, make in [("InGameUI", in_game_ui), ("StartUI", start_ui), ("LevelCompletePopup", level_complete_popup),
                       ("LevelFailedPopup", level_failed_popup), ("TutorialUI", tutorial_ui)]:
        write_json(os.path.join(OUT, name + ".prefab.json"), make())


if __name__ == "__main__":
    main()
