"""The settings screen, shared by the main menu and the game-play scene's pause panel.

    from scenegen.settings import settings_panel
    canvas_children.append(settings_panel("Canvas", click=CLICK))

It is one full-screen panel named GameSettings under `parent` (a path from the scene's roots),
hidden until a button shows it; its SettingsScreen component stores every change at once.
Sounds on the left (two sliders), switches on the right; every control is finger-sized and the
card stays inside the 1100 x 640 box that every screen from 800 x 600 to 2400 x 1080 shows.
"""
from . import BLUE, GREEN, INK, ORANGE, PURPLE, RED, WHITE, bind, image, label, obj, rect, show
from . import stretch

NAME = "GameSettings"
CREAM = "#FFF6DA"
SWITCH_Y = [140, 30, -80, -190]


def _switch(path, name, caption, op, y, color, click):
    clicks = ([click] if click else []) + [bind(path, "SettingsScreen", op)]
    return [
        label(f"{name}Label", caption, 36, INK, (250, 96), (145, y), align="MiddleLeft"),
        obj(name, [rect(pos=(385, y), size=(210, 96)), image("button", color, sliced=True),
                   {"type": "Button", "onClick": clicks, "pressedColor": "#C8C8C8"}],
            [label("Value", "ON", 36, WHITE, (200, 90))]),
    ]


def _slider(path, name, caption, op, y):
    me = f"{path}/Card/{name}"
    return [
        label(f"{name}Label", caption, 38, INK, (420, 60), (-280, y + 70), align="MiddleLeft"),
        obj(name, [rect(pos=(-280, y), size=(420, 96)), image("panel", "#D6DEE8", sliced=True),
                   {"type": "Slider", "minValue": 0, "maxValue": 100, "wholeNumbers": True,
                    "value": 100, "fillRect": f"{me}/Fill",
                    "handleRect": f"{me}/Area/Handle",
                    "onValueChanged": [{"target": path, "component": "SettingsScreen",
                                        "op": op, "dynamic": True}]}], [
            obj("Fill", [rect((0, 0), (1, 1), size=(0, 0)), image("panel", GREEN, sliced=True,
                                                                   raycast=False)]),
            obj("Area", [rect((0, 0), (1, 1), size=(-90, 0))], [
                obj("Handle", [rect(size=(96, 96)), image("circle", ORANGE)]),
            ]),
        ]),
    ]


def settings_panel(parent, click=None):
    """The panel; `click` is the binding of the scene's click sound, if it has one."""
    path = f"{parent}/{NAME}"
    close_clicks = ([click] if click else []) + [show(path, False)]
    card = obj("Card", [rect(size=(1080, 600)), image("panel", CREAM, sliced=True)], [
        label("Heading", "Settings", 56, INK, (700, 80), (0, 245)),
        *_slider(path, "MusicSlider", "Music", "SetMusicVolume", 60),
        *_slider(path, "SoundSlider", "Sounds and voice", "SetSoundVolume", -150),
        *_switch(path, "VoiceSwitch", "Voice", "ToggleVoice", SWITCH_Y[0], GREEN, click),
        *_switch(path, "QualitySwitch", "Picture", "NextQuality", SWITCH_Y[1], BLUE, click),
        *_switch(path, "AdsSwitch", "Ads", "ToggleAds", SWITCH_Y[2], PURPLE, click),
        *_switch(path, "HandSwitch", "Drive buttons", "ToggleHand", SWITCH_Y[3], ORANGE, click),
        obj("Close", [rect((1, 1), pos=(-58, -58), size=(96, 96)), image("circle", RED),
                      {"type": "Button", "onClick": close_clicks, "pressedColor": "#C8C8C8"}],
            [obj("Icon", [rect(size=(52, 52)), image("icon_close", WHITE, raycast=False)])]),
    ])
    card_path = f"{path}/Card"
    screen = {"type": "SettingsScreen",
              "musicSlider": f"{card_path}/MusicSlider",
              "soundSlider": f"{card_path}/SoundSlider",
              "voiceText": f"{card_path}/VoiceSwitch/Value",
              "qualityText": f"{card_path}/QualitySwitch/Value",
              "adsText": f"{card_path}/AdsSwitch/Value",
              "handText": f"{card_path}/HandSwitch/Value"}
    return obj(NAME, [stretch(), image(None, "#0B1E33AA"), screen], [card], active=False)
