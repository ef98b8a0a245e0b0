#!/usr/bin/env python3
"""Writes the front-end scenes: Consent, Startup (the hand-over to the menu), MainMenu (with the
profile wizard, the certificate gallery and the grown-up check), LevelSelection and
PlayerSelection (the garage and its coin store).

    tools/make_frontend.py

Layout rule: every screen is laid out on a 1280 x 720 canvas that scales with the screen (half
width, half height). From 800 x 600 to 2400 x 1080 the canvas is at least 1108 units wide and
644 high, so content stays inside a centred 1100 x 640 box; bars hug the corners above it.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scenegen import (BLUE, GREEN, INK, ORANGE, PURPLE, RED, SKY, WHITE, YELLOW,  # noqa: E402
                      bind, box, dump, obj, rect, shape, show, stretch)
from scenegen.settings import NAME as SETTINGS, settings_panel  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

GREY = "#9AA0A8"
CREAM = "#FFF6DA"

SITES = ["House", "Hospital", "Police Station", "Animal Farm", "Football Stadium",
         "Space Station", "Ship Port", "Airport", "Castle"]
SITE_ICONS = ["house", "hospital", "police", "farm", "stadium", "space", "ship", "airport",
              "castle"]
SITE_COLORS = ["#F4A259", "#5FB7E5", "#5C7CFA", "#8BC34A", "#43AA8B", "#6C5CE7", "#00A8CC",
               "#FF7F50", "#B08968"]
# Order of the site buttons on the panel: the unlock chain, so the next site to open is
# always the next button.
CHAIN = [0, 1, 2, 3, 4, 6, 7, 5, 8]
LOCKS = {1: "hospitalLock", 2: "policeLock", 3: "animalLock", 4: "footballLock",
         5: "spaceStationLock", 6: "ship_portLock", 7: "airPortLock", 8: "castleLock"}
# Level panels: field of the panel, field of its buttons, number of buttons (the most levels
# of the sites that share it).
PANELS = [("levelSelection", "LevelButtons", "HousePanel", 10),
          ("levelSelectionHospital", "LevelButtonsHos", "HospitalPanel", 11),
          ("levelSelectionPolice", "LevelButtonsPolice", "PolicePanel", 11),
          ("leveselectionAirport", "LevelButtonsAirport", "AirportPanel", 10),
          ("levelSelectionCastle", "LevelButtonsCastle", "CastlePanel", 10)]
AVATAR_COUNT = 6
COUNTRIES = ["Brazil", "France", "Germany", "India", "Italy", "Japan", "Nigeria", "Sweden"]
TIPS = ["Tip: the green arrow drives forward!",
        "Tip: park on the yellow spot to finish a job.",
        "Tip: the map in the corner shows where to go.",
        "Tip: win levels to open new building sites!",
        "Tip: every job you finish earns coins for the garage."]


# --- Objects ---------------------------------------------------------------------------------











def image(sprite=None, color=WHITE, sliced=False, raycast=True, aspect=False):
    i = {"type": "Image", "color": color}
    if sprite:
        i["sprite"] = sprite if sprite.startswith("sprites/") else f"sprites/{sprite}.png"
    if sliced:
        i["imageType"] = "Sliced"
    if not raycast:
        i["raycastTarget"] = False
    if aspect:
        i["preserveAspect"] = True
    return i


def fe(name):
    return f"sprites/frontend/{name}.png"


def text(s, size, color=WHITE, bold=True, align="MiddleCenter", fit=False):
    t = {"type": "Text", "text": s, "fontSize": size, "color": color, "alignment": align,
         "raycastTarget": False}
    if bold:
        t["fontStyle"] = "Bold"
    if fit:
        t.update({"resizeTextForBestFit": True, "resizeTextMinSize": max(14, size // 2),
                  "resizeTextMaxSize": size})
    return t


def label(name, s, size, color=WHITE, box=(600, 80), pos=(0, 0), amin=(0.5, 0.5), **kw):
    return obj(name, [rect(amin, pos=pos, size=box), text(s, size, color, **kw)])


def pic(name, sprite, pos=(0, 0), size=(100, 100), color=WHITE, active=True, amin=(0.5, 0.5)):
    return obj(name, [rect(amin, pos=pos, size=size), image(sprite, color, raycast=False,
                                                            aspect=True)], active=active)


CLICK = bind("Sounds/Click", "AudioSource", "Play")


def button(name, pos, size, color, clicks, caption=None, icon=None, amin=(0.5, 0.5),
           active=True, font=None, extra=None):
    """A big rounded button: an optional picture at the left (or centred) and a caption."""
    children = []
    w, h = size
    if icon:
        isz = h * 0.7
        ipos = (0, 0) if not caption else (-w / 2 + isz * 0.5 + 18, 0)
        children.append(pic("Icon", icon, ipos, (isz, isz)))
    if caption:
        tx = (isz * 0.5 + 8) if icon else 0
        tw = w - (isz + 40 if icon else 30)
        children.insert(0, label("Label", caption, font or int(h * 0.36), WHITE, (tw, h - 10),
                                 (tx, 2), fit=True))
    children += extra or []
    return obj(name, [rect(amin, pos=pos, size=size), image("button", color, sliced=True),
                      {"type": "Button", "onClick": [CLICK] + clicks,
                       "pressedColor": "#C8C8C8"}], children, active=active)


def round_button(name, pos, color, icon, clicks, amin, size=100):
    return obj(name, [rect(amin, pos=pos, size=(size, size)), image("circle", color),
                      {"type": "Button", "onClick": [CLICK] + clicks,
                       "pressedColor": "#C8C8C8"}],
               [pic("Icon", f"sprites/{icon}.png", (0, 0), (size * 0.55, size * 0.55))])


def veil(name, children, active=False, color="#0B1E33AA", extra=None):
    """A full-screen panel that takes every tap, so nothing under it can be pressed."""
    return obj(name, [stretch(), image(None, color)] + (extra or []), children, active=active)


def card(name, size, children, color=WHITE, pos=(0, 0)):
    return obj(name, [rect(pos=pos, size=size), image("panel", color, sliced=True)], children)


def sounds():
    return obj("Sounds", [], [
        obj("Click", [{"type": "AudioSource", "clip": "synth:chime", "playOnAwake": False,
                       "volume": 0.35}]),
        obj("Music", [{"type": "AudioSource", "clip": "synth:music_loop", "loop": True,
                       "volume": 0.25, "music": True}]),
    ])


def diorama():
    with open(os.path.join(ROOT, "content", "prefabs", "SiteDiorama.json")) as f:
        return json.load(f)["object"]["children"]


def camera_only(color="#7EC8F2"):
    return [obj("Main Camera", [{"type": "Camera", "clearFlags": "SolidColor",
                                 "backgroundColor": color}])]


def loading_panel(name, title, extra_children=None, tips=True, active=False):
    """The loading panel: a title, a truck driving across and a tip for the child."""
    path = f"Canvas/{name}"
    kids = [label("Title", title, 72, WHITE, (1000, 100), (0, 150)),
            obj("Road", [rect(pos=(0, -60), size=(1000, 16)), image(None, "#34383D",
                                                                    raycast=False)]),
            obj("Track", [rect(pos=(0, 0), size=(1000, 10))], [
                pic("Truck", fe("truck_side"), (-450, 0), (150, 150)),
            ]),
            pic("Coin", fe("coin"), (0, -160), (70, 70)),
            label("Tip", TIPS[0], 38, WHITE, (1000, 70), (0, -240), fit=True)]
    kids += extra_children or []
    comps = [{"type": "LoadingTips", "tipText": f"{path}/Tip", "tips": TIPS if tips else [],
              "machine": f"{path}/Track/Truck", "travel": 900, "speed": 200,
              "pulse": f"{path}/Coin"}]
    return veil(name, kids, color="#2E86DEF2", extra=comps, active=active)


def gate_panel(owner_path):
    """The grown-up check in front of links: a sum written in words and three answers."""
    g = f"{owner_path}/Gate"
    answers = []
    for i in range(3):
        answers.append(button(f"Answer{i}", (-220 + 220 * i, -60), (180, 110), BLUE,
                              [bind(g, "ParentGate", "Answer", i)], caption="0", font=54))
    return veil("Gate", [card("Card", (900, 420), [
        label("Heading", "For grown-ups", 50, INK, (800, 70), (0, 150)),
        label("Question", "", 40, INK, (820, 100), (0, 60), fit=True),
        *answers,
        round_button("Close", (-50, -50), RED, "icon_close", [bind(g, "ParentGate", "Close")],
                     (1, 1), 90),
    ], color=CREAM)], extra=[{"type": "ParentGate", "panel": g, "question": f"{g}/Card/Question",
                              "answers": [f"{g}/Card/Answer{i}" for i in range(3)]}])


def canvas(children, sort=0):
    return obj("Canvas", [{"type": "Canvas", "referenceResolution": [1280, 720],
                           "sortingOrder": sort}], children)


def scene(objects):
    return {"objects": objects}


# --- Consent ---------------------------------------------------------------------------------

def consent_scene():
    c = "Canvas/Consent"
    dialog = card("Dialog", (1000, 560), [
        label("Heading", "Hello, grown-ups!", 56, INK, (900, 80), (0, 210)),
        label("Body", "Build Site keeps your child's progress on this device. Please read our "
                      "privacy policy and terms, then tap I agree.", 34, INK, (880, 150),
              (0, 90), bold=False, fit=True),
        button("Privacy", (-230, -40), (400, 100), BLUE,
               [bind(c, "ConsentScript", "openPrivacyPolicy")], caption="Privacy policy"),
        button("Terms", (230, -40), (400, 100), BLUE,
               [bind(c, "ConsentScript", "openTermPolicy")], caption="Terms"),
        button("No", (-230, -185), (400, 120), GREY, [bind(c, "ConsentScript", "No")],
               caption="Not now"),
        button("Yes", (230, -185), (400, 120), GREEN, [bind(c, "ConsentScript", "Yes")],
               caption="I agree", icon="sprites/icon_check.png"),
    ], color=CREAM)
    # The dialogue must be the first child of the consent object; the object comes after the
    # loading panel so that it draws on top.
    consent = obj("Consent", [stretch(), {"type": "ConsentScript", "nextSceneIndex": 1,
                                          "LoadingScreen": "Canvas/LoadingScreen",
                                          "gate": f"{c}/Gate"}],
                  [veil("Dialog", [dialog], active=False, color="#0B1E3366"), gate_panel(c)])
    root = canvas([loading_panel("LoadingScreen", "Build Site", tips=False, active=True), consent])
    return scene(camera_only() + [root, sounds()])


# --- Start-up hand-over ----------------------------------------------------------------------

def startup_scene():
    ui = canvas([
        obj("Title", [rect((0.5, 1), pos=(0, -110), size=(760, 160)),
                      image("panel", BLUE, sliced=True, raycast=False)],
            [label("Text", "Build Site", 104, WHITE, (740, 150))]),
        obj("Loading", [rect((0.5, 0), pos=(0, 110), size=(1000, 160))], [
            obj("Track", [rect(pos=(0, 0), size=(900, 10))], [
                pic("Truck", fe("truck_side"), (-450, 0), (140, 140))]),
            label("Text", "Getting the machines ready...", 40, WHITE, (1000, 60), (0, -70)),
        ], ),
        # Up only when no menu would open: one big button to try again.
        veil("LoadFailed", [card("Card", (860, 420), [
            label("Heading", "Oops! The menu did not open.", 48, INK, (780, 80), (0, 110),
                  fit=True),
            # The title has no click sound of its own, so the button is made here without one.
            obj("TryAgain", [rect(pos=(0, -70), size=(420, 130)),
                             image("button", GREEN, sliced=True),
                             {"type": "Button", "onClick": [bind("Handover", "off", "Retry")],
                              "pressedColor": "#C8C8C8"}],
                [label("Label", "Try again", 50, WHITE, (390, 120), (0, 2), fit=True)]),
        ], color=CREAM)]),
    ])
    ui["components"].append({"type": "LoadingTips", "tips": [], "machine":
                             "Canvas/Loading/Track/Truck", "travel": 900, "speed": 160})
    handover = obj("Handover", [{"type": "off", "LoadingPanel": "Canvas/Loading",
                                 "FailedPanel": "Canvas/LoadFailed"}])
    # The ad facade and the reminders start here and live for the whole process.
    services = [{"prefab": "prefabs/AdsManager.json", "name": "AdsManager"},
                {"prefab": "prefabs/Reminders.json", "name": "Reminders"}]
    return scene(diorama() + [ui, handover] + services)


# --- Main menu -------------------------------------------------------------------------------

# What drives each machine, for the grown-up who reads the help screen to the child. One row a
# machine: touch, keyboard, gamepad.
CONTROLS = [
    ("Truck, cars, crane", "The big round buttons", "Arrows or W A S D; Space brakes",
     "Left stick, or the triggers as pedals"),
    ("Excavator", "Round buttons, the arm's stick, tool buttons",
     "Arrows or W A S D drive; I J K L the arm; R and F tools",
     "Left stick drives, right stick digs; shoulders tools"),
    ("Crane's arm and rope", "Hold the arrows; slide the rope", "J and L the arm; I and K the rope",
     "Right stick: sideways the arm, up and down the rope"),
    ("Grinder, painter", "The four-arrow pad", "Arrows or W A S D", "Left stick"),
    ("Pour, Paint", "Tap the button", "-", "X"),
    ("Every screen", "Tap", "Escape goes back or pauses",
     "D-pad picks, A presses; B back, Start pauses"),
]


def controls_help_panel():
    cols = [(-360, 230, "Machine"), (-110, 250, "Touch"), (150, 260, "Keys"),
            (410, 250, "Gamepad")]
    rows = [label(f"Head{i}", c[2], 30, BLUE, (c[1], 50), (c[0], 178)) for i, c in enumerate(cols)]
    for r, row in enumerate(CONTROLS):
        y = 110 - r * 72
        for i, c in enumerate(cols):
            rows.append(label(f"R{r}C{i}", row[i], 24, INK, (c[1] - 10, 68), (c[0], y),
                              bold=(i == 0), fit=True))
    return veil("ControlsHelp", [card("Card", (1100, 600), [
        label("Heading", "Keys and gamepad", 48, INK, (800, 70), (0, 260)),
        *rows,
        round_button("Close", (-56, -56), RED, "icon_close",
                     [show("Canvas/ControlsHelp", False)], (1, 1), 96),
    ], color=CREAM)])


def menu_scene():
    m = "Menu"
    mm = bind(m, "GSF_MainMenu", "PlayBtn")
    overlays = ["Canvas/Certificates", "Canvas/Settings", f"Canvas/{SETTINGS}",
                "Canvas/ControlsHelp", "Canvas/ResetConfirm"]
    profile = obj("Profile", [rect((0, 1), pos=(200, -75), size=(370, 120)),
                              image("panel", "#FFFFFFE6", sliced=True, raycast=False)], [
        obj("Avatars", [rect((0, 0.5), pos=(65, 0), size=(100, 100))],
            [pic(f"Avatar{i}", fe(f"avatar{i}"), size=(100, 100), active=False)
             for i in range(AVATAR_COUNT)]),
        obj("Flags", [rect((0, 0.5), pos=(162, -26), size=(56, 56))],
            [pic(f"Flag{i}", fe(f"flag{i}"), size=(56, 56), active=False)
             for i in range(len(COUNTRIES))]),
        label("Name", "Guest", 40, INK, (220, 56), (245, 20), amin=(0, 0.5), fit=True,
              align="MiddleLeft"),
    ])
    help_panel = veil("HelpScreen", [card("Card", (1000, 560), [
        label("Heading", "How to play", 56, INK, (900, 80), (0, 220)),
        pic("Arrows", "sprites/arrow_up.png", (-380, 110), (110, 110), GREEN),
        label("Drive", "Hold the big arrows to drive.", 38, INK, (640, 90), (60, 110),
              align="MiddleLeft", fit=True),
        pic("Star", "sprites/star.png", (-380, -10), (110, 110), YELLOW),
        label("Jobs", "Bring loads to the green place and park on the yellow spot.", 38,
              INK, (640, 110), (60, -10), align="MiddleLeft", fit=True),
        pic("Lock", fe("level_locked"), (-380, -130), (110, 110)),
        label("Open", "Win levels to open new sites!", 38, INK, (640, 90), (60, -130),
              align="MiddleLeft", fit=True),
        button("Keys", (280, -225), (360, 96), BLUE, [show("Canvas/ControlsHelp", True)],
               caption="Keys and gamepad", font=28),
        round_button("Close", (-50, -50), RED, "icon_close", [show("Canvas/HelpScreen", False)],
                     (1, 1), 96),
    ], color=CREAM)])
    exit_dialogue = veil("ExitDialogue", [card("Card", (820, 420), [
        label("Heading", "Leave the game?", 60, INK, (760, 100), (0, 100)),
        button("No", (-190, -80), (320, 130), GREEN, [show("Canvas/ExitDialogue", False)],
               caption="Stay", icon="sprites/icon_play.png"),
        button("Yes", (190, -80), (320, 130), RED, [bind(m, "GSF_MainMenu", "Exit")],
               caption="Leave", icon="sprites/icon_close.png"),
    ], color=CREAM)])
    settings = veil("Settings", [card("Card", (860, 520), [
        label("Heading", "For grown-ups", 56, INK, (780, 80), (0, 190)),
        button("RateUs", (0, 80), (560, 100), BLUE, [bind(m, "GSF_MainMenu", "ShowRateUs")],
               caption="Rate the game", icon="sprites/star.png"),
        button("MoreGames", (0, -35), (560, 100), PURPLE,
               [bind(m, "GSF_MainMenu", "MoreFunBtn")], caption="More games",
               icon="sprites/icon_play.png"),
        button("Reset", (0, -150), (560, 100), RED, [show("Canvas/ResetConfirm", True)],
               caption="Start over", icon="sprites/icon_retry.png"),
        round_button("Close", (-50, -50), RED, "icon_close", [show("Canvas/Settings", False)],
                     (1, 1), 96),
    ], color=CREAM)])
    reset_confirm = veil("ResetConfirm", [card("Card", (860, 440), [
        label("Heading", "Start the house again from level 1?", 46, INK, (780, 150), (0, 100),
              fit=True),
        button("No", (-200, -100), (340, 130), GREEN, [show("Canvas/ResetConfirm", False)],
               caption="Keep it"),
        button("Yes", (200, -100), (340, 130), RED,
               [bind(m, "GSF_MainMenu", "ResetSaveData"), show("Canvas/ResetConfirm", False),
                show("Canvas/Settings", False)], caption="Start over"),
    ], color=CREAM)])
    ui = canvas([
        obj("Title", [rect((0.5, 0.5), pos=(0, 150), size=(680, 120)),
                      image("panel", BLUE, sliced=True, raycast=False)],
            [label("Text", "Build Site", 90, WHITE, (660, 114))]),
        profile,
        round_button("ExitButton", (-65, -65), RED, "icon_close",
                     [show("Canvas/ExitDialogue", True)], (1, 1)),
        round_button("HelpButton", (-180, -65), BLUE, "icon_help",
                     [bind(m, "GSF_MainMenu", "ShowHelp")], (1, 1)),
        button("SettingsButton", (-570, -65), (180, 96), ORANGE,
               [show(f"Canvas/{SETTINGS}", True)], caption="Settings", amin=(1, 1), font=30),
        button("GrownUps", (-360, -65), (200, 90), GREY, [show("Canvas/Settings", True)],
               caption="Grown-ups", amin=(1, 1), font=30),
        button("Play", (0, 0), (460, 170), GREEN, [mm], caption="PLAY",
               icon="sprites/icon_play.png", font=84),
        button("House", (-370, -190), (330, 140), ORANGE,
               [bind(m, "GSF_MainMenu", "HouseDesignDirect")], caption="My House",
               icon=fe("site_house"), font=44),
        button("Garage", (0, -190), (330, 140), PURPLE, [bind(m, "GSF_MainMenu", "OpenGarage")],
               caption="Garage", icon=fe("truck_side"), font=44),
        button("CertificatesButton", (370, -190), (330, 140), BLUE,
               [show("Canvas/Certificates", True)], caption="Awards",
               icon=fe("certificate0"), font=44),
        help_panel, controls_help_panel(), exit_dialogue, settings, reset_confirm,
        settings_panel("Canvas", click=CLICK),
        certificate_gallery(),
        gate_panel("Canvas"),
        wizard_panel(),
        loading_panel("LoadingScreen", "Let's go!"),
    ])
    menu = obj(m, [{"type": "GSF_MainMenu", "NextScene": "LevelSelection",
                    "HelpScreen": "Canvas/HelpScreen", "ExitDialogue": "Canvas/ExitDialogue",
                    "LoadingScreen": "Canvas/LoadingScreen", "gate": "Canvas/Gate",
                    "overlays": overlays, "wizard": "Canvas/Wizard",
                    "GarageScene": "PlayerSelection"}])
    return scene(diorama() + [ui, menu, sounds()])


def certificate_gallery():
    g = "Canvas/Certificates"
    btns = []
    for i in range(9):
        x = -420 + (i % 3) * 150
        y = 130 - (i // 3) * 150
        btns.append(obj(f"Cert{i}", [rect(pos=(x, y), size=(136, 136)),
                                     image("panel", SITE_COLORS[CHAIN[i]], sliced=True),
                                     {"type": "Button", "onClick": [
                                         CLICK, bind(g, "CertificateHandler", "SelectCertificate",
                                                     i)], "pressedColor": "#C8C8C8"}], [
            pic("Icon", fe("site_" + SITE_ICONS[CHAIN[i]]), size=(100, 100)),
            obj("Highlight", [rect(pos=(0, 0), size=(156, 156)),
                              image(fe("ring"), YELLOW, raycast=False)], active=False),
            obj("Lock", [stretch(), image("panel", "#1D3557B0", sliced=True)],
                [pic("Padlock", fe("level_locked"), size=(90, 90))]),
        ]))
    return veil("Certificates", [card("Card", (1100, 600), [
        label("Heading", "My awards", 52, INK, (460, 70), (-270, 250)),
        *btns,
        obj("Big", [rect(pos=(250, -20), size=(520, 390)),
                    image(fe("certificate0"), WHITE, raycast=False, aspect=True)],
            active=False),
        label("Hint", "Win a site's levels to earn its award!", 34, INK, (480, 120),
              (250, -20), fit=True),
        round_button("Close", (-50, -50), RED, "icon_close",
                     [show("Canvas/Certificates", False)], (1, 1), 96),
    ], color=CREAM)], extra=[{
        "type": "CertificateHandler",
        "certificateBtns": [f"{g}/Card/Cert{i}" for i in range(9)],
        "certificateImg": f"{g}/Card/Big",
        "modeCertificateImgs": [fe(f"certificate{i}") for i in range(9)],
        "selectedHighlighters": [f"{g}/Card/Cert{i}/Highlight" for i in range(9)],
        "certificateLocks": [f"{g}/Card/Cert{i}/Lock" for i in range(9)],
        "hint": f"{g}/Card/Hint",
    }])


# --- Profile wizard --------------------------------------------------------------------------

def input_field(name, path, pos, size, placeholder, content):
    return obj(name, [rect(pos=pos, size=size), image("panel", WHITE, sliced=True),
                      {"type": "InputField", "textComponent": f"{path}/{name}/Text",
                       "placeholder": f"{path}/{name}/Placeholder", "contentType": content,
                       "characterLimit": 12 if content == "Name" else 3}], [
        label("Placeholder", placeholder, 40, "#9AA0A8", (size[0] - 30, size[1] - 10),
              align="MiddleLeft", bold=False),
        label("Text", "", 42, INK, (size[0] - 30, size[1] - 10), align="MiddleLeft"),
    ])


def wizard_panel():
    w = "Canvas/Wizard"
    ps = "ProfileSelection"
    av_path = f"{w}/AvatarPage/Card"
    co_path = f"{w}/CountryPage/Card"
    first = veil("FirstPage", [card("Card", (1000, 560), [
        label("Heading", "Hello, builder!", 64, INK, (900, 90), (0, 200)),
        *[pic(f"Face{i}", fe(f"avatar{i}"), (-375 + 150 * i, 40), (130, 130))
          for i in range(AVATAR_COUNT)],
        label("Body", "Let's make your builder.", 44, INK, (900, 80), (0, -90), bold=False),
        button("Next", (0, -200), (360, 120), GREEN, [bind(w, ps, "OnNextNameSelect")],
               caption="Next", icon="sprites/icon_next.png"),
    ], color=CREAM)], active=True, color="#7EC8F2")
    faces = []
    for i in range(AVATAR_COUNT):
        x = -420 + 150 * (i % 3)
        y = 130 - 150 * (i // 3)
        faces.append(obj(f"Avatar{i}", [rect(pos=(x, y), size=(136, 136)),
                                        image("circle", "#FFFFFF"),
                                        {"type": "Button", "onClick": [CLICK],
                                         "pressedColor": "#C8C8C8"}], [
            pic("Face", fe(f"avatar{i}"), size=(120, 120)),
            obj("Selected", [rect(pos=(0, 0), size=(150, 150)),
                             image(fe("ring"), ORANGE, raycast=False)], active=False),
        ]))
    genders = []
    for i, word in enumerate(["Boy", "Girl"]):
        genders.append(button(f"Gender{i}", (-390 + 200 * i, -195), (180, 100), BLUE,
                              [bind(w, ps, "GenderSelect", i)], caption=word, extra=[
            obj("Mark", [rect((1, 1), pos=(-10, -10), size=(50, 50)),
                         image("sprites/icon_check.png", GREEN, raycast=False)],
                active=False)]))
    avatar_page = veil("AvatarPage", [card("Card", (1100, 620), [
        label("Heading", "Pick your builder", 54, INK, (700, 80), (-170, 250)),
        *faces,
        *genders,
        *[pic(f"Big{i}", fe(f"avatar{i}"), (300, 190), (150, 150), active=False)
          for i in range(AVATAR_COUNT)],
        label("NameLabel", "Name", 34, INK, (160, 60), (120, 75), align="MiddleLeft"),
        input_field("NameInput", av_path, (330, 75), (300, 90), "Your name", "Name"),
        label("NameHint", "Type your name", 28, WHITE, (420, 40), (300, 15), bold=False),
        label("AgeLabel", "Age", 34, INK, (160, 60), (120, -50), align="MiddleLeft"),
        input_field("AgeInput", av_path, (330, -50), (300, 90), "Your age", "IntegerNumber"),
        label("AgeHint", "Type your age", 28, WHITE, (420, 40), (300, -110), bold=False),
        button("Next", (300, -210), (320, 110), GREEN, [bind(w, ps, "OnNextButtonPressed")],
               caption="Next", icon="sprites/icon_next.png"),
    ], color=CREAM)], color="#7EC8F2")
    flags = []
    for i, country in enumerate(COUNTRIES):
        x = -445 + 150 * (i % 4)
        y = 120 - 175 * (i // 4)
        flags.append(obj(f"Country{i}", [rect(pos=(x, y), size=(140, 160)),
                                         image("panel", "#FFFFFF", sliced=True),
                                         {"type": "Button", "onClick": [
                                             CLICK, bind(w, ps, "SelectCountry", i)],
                                          "pressedColor": "#C8C8C8"}], [
            obj("Selected", [rect(pos=(0, 0), size=(156, 176)),
                             image("panel", ORANGE, sliced=True, raycast=False)], active=False),
            obj("Back", [rect(pos=(0, 0), size=(140, 160)),
                         image("panel", "#FFFFFF", sliced=True, raycast=False)]),
            pic("Flag", fe(f"flag{i}"), (0, 20), (110, 110)),
            label("Name", country, 26, INK, (136, 40), (0, -55), fit=True),
        ]))
    country_page = veil("CountryPage", [card("Card", (1100, 620), [
        label("Heading", "Where do you live?", 54, INK, (700, 80), (-190, 250)),
        *flags,
        *[pic(f"Face{i}", fe(f"avatar{i}"), (300, 170), (150, 150), active=False)
          for i in range(AVATAR_COUNT)],
        *[pic(f"SmallFlag{i}", fe(f"flag{i}"), (390, 110), (70, 70), active=False)
          for i in range(len(COUNTRIES))],
        label("Name", "", 44, INK, (400, 60), (300, 60), fit=True),
        label("Age", "", 36, INK, (400, 50), (300, 10), fit=True),
        *[pic(f"BigFlag{i}", fe(f"flag{i}"), (300, -80), (150, 150), active=False)
          for i in range(len(COUNTRIES))],
        button("Next", (300, -210), (320, 110), GREEN,
               [bind(w, ps, "AfterCountry"), show(f"{w}/CountryPage", False),
                show(f"{w}/DifficultyPage", True)], caption="Next",
               icon="sprites/icon_next.png"),
    ], color=CREAM)], color="#7EC8F2")
    d = f"{w}/DifficultyPage/Card"
    choices = []
    for i, (word, color, icon) in enumerate([("Easy", GREEN, "sprites/star.png"),
                                             ("Tricky", ORANGE, fe("level_next"))]):
        choices.append(button(f"Choice{i}", (-230 + 460 * i, 30), (400, 200), color,
                              [show(f"{d}/Choice{i}/Mark", True),
                               show(f"{d}/Choice{1 - i}/Mark", False)], caption=word,
                              icon=icon, font=56, extra=[
            obj("Mark", [rect((1, 1), pos=(-14, -14), size=(64, 64)),
                         image("sprites/icon_check.png", WHITE, raycast=False)],
                active=i == 0)]))
    difficulty_page = veil("DifficultyPage", [card("Card", (1000, 560), [
        label("Heading", "How do you like to play?", 54, INK, (900, 80), (0, 200)),
        *choices,
        button("Next", (0, -190), (360, 120), GREEN, [bind(w, ps, "NextFromDifficulty")],
               caption="Let's go!", icon="sprites/icon_play.png"),
    ], color=CREAM)], color="#7EC8F2")
    loading = loading_panel("Loading", "Getting ready...", tips=False)
    comp = {"type": "ProfileSelection",
            "av": [f"{av_path}/Avatar{i}" for i in range(AVATAR_COUNT)],
            "selected": [f"{av_path}/Avatar{i}/Selected" for i in range(AVATAR_COUNT)],
            "selectedav": [f"{av_path}/Big{i}" for i in range(AVATAR_COUNT)],
            "nameInput": f"{av_path}/NameInput", "ageInput": f"{av_path}/AgeInput",
            "nameError": f"{av_path}/NameHint", "ageError": f"{av_path}/AgeHint",
            "GenderSelected": [f"{av_path}/Gender{i}/Mark" for i in range(2)],
            "avSelectionPanel": f"{w}/AvatarPage", "countrySelectionPanel": f"{w}/CountryPage",
            "Nameselection": f"{w}/FirstPage", "DifficultyySelection": f"{w}/DifficultyPage",
            "selectedCountry": [f"{co_path}/Country{i}/Selected" for i in range(len(COUNTRIES))],
            "showCountry": [f"{co_path}/BigFlag{i}" for i in range(len(COUNTRIES))],
            "selectedCountrySmall": [f"{co_path}/SmallFlag{i}" for i in range(len(COUNTRIES))],
            "nameSelected": f"{co_path}/Name", "ageSelected": f"{co_path}/Age",
            "selectedAvCountryScreen": [f"{co_path}/Face{i}" for i in range(AVATAR_COUNT)],
            "Loading": f"{w}/Loading",
            "SelectedAvMainMenu": [f"Canvas/Profile/Avatars/Avatar{i}"
                                   for i in range(AVATAR_COUNT)],
            "SelectedCountryMainMenu": [f"Canvas/Profile/Flags/Flag{i}"
                                        for i in range(len(COUNTRIES))],
            "nameMainMenu": "Canvas/Profile/Name"}
    # Loading sits last so it covers the page it interrupts.
    fix = loading
    fix["components"][-1]["tipText"] = f"{w}/Loading/Tip"
    fix["components"][-1]["machine"] = f"{w}/Loading/Track/Truck"
    fix["components"][-1]["pulse"] = f"{w}/Loading/Coin"
    return obj("Wizard", [stretch(), comp],
               [first, avatar_page, country_page, difficulty_page, loading])


# --- Garage and coin store -------------------------------------------------------------------

def render_only(node):
    """A display copy of a vehicle: its meshes, without physics, sound or driving."""
    keep = {"MeshFilter", "MeshRenderer"}
    out = dict(node)
    out["components"] = [c for c in node.get("components", []) if c["type"] in keep]
    out.pop("tag", None)
    kids = [render_only(c) for c in node.get("children", []) if c.get("active", True)]
    if kids:
        out["children"] = kids
    else:
        out.pop("children", None)
    return out


def wheels(xs, zs, y=0.45, r=0.9, color="#34383D"):
    return [shape(f"Wheel{i}{j}", "Cylinder", (x, y, z), (r, 0.25, r), color,
                  rotation=(0, 0, 90)) for i, x in enumerate(xs) for j, z in enumerate(zs)]


def family_car():
    return [box("Body", (0, 0.75, 0), (1.9, 0.7, 4.0), RED), box("Cab", (0, 1.35, -0.2),
                                                                 (1.7, 0.6, 2.2), RED),
            box("Windows", (0, 1.38, -0.2), (1.72, 0.45, 2.0), SKY)] + \
        wheels((-0.95, 0.95), (-1.3, 1.3), 0.4, 0.75)


def cement_mixer():
    return [box("Chassis", (0, 0.7, 0), (1.9, 0.35, 5.0), "#34383D"),
            box("Cab", (0, 1.5, 1.8), (2.0, 1.3, 1.3), BLUE),
            box("Windscreen", (0, 1.7, 2.46), (1.7, 0.6, 0.04), SKY),
            shape("Drum", "Cylinder", (0, 1.8, -0.6), (1.8, 1.4, 1.8), "#E8E8E8",
                  rotation=(75, 0, 0)),
            shape("Stripe", "Cylinder", (0, 1.8, -0.6), (1.85, 0.2, 1.85), ORANGE,
                  rotation=(75, 0, 0))] + wheels((-0.95, 0.95), (-1.6, 1.6))


def crane():
    return [box("Tracks", (0, 0.45, 0), (2.6, 0.9, 4.2), "#34383D"),
            box("Cab", (0, 1.5, 0.3), (2.2, 1.2, 2.4), YELLOW),
            box("Window", (0.6, 1.7, 1.52), (0.9, 0.6, 0.04), SKY),
            box("Boom", (-0.5, 3.6, 1.8), (0.5, 0.5, 5.0), ORANGE, rotation=(-40, 0, 0)),
            box("Weight", (0, 1.6, -1.2), (2.2, 1.0, 0.8), "#9AA3AD")]


def floor_grinder():
    return [box("Body", (0, 0.6, 0), (1.2, 0.7, 1.6), PURPLE),
            shape("Drum", "Cylinder", (0, 0.3, 0.6), (0.9, 0.5, 0.9), "#9AA3AD",
                  rotation=(0, 0, 90)),
            box("Handle", (0, 1.3, -0.9), (1.0, 0.12, 0.12), "#34383D"),
            box("Bar", (0, 1.0, -0.7), (0.12, 0.7, 0.12), "#34383D")]


def painter():
    return [box("Cart", (0, 0.55, 0), (1.4, 0.6, 2.0), GREEN),
            shape("Roller", "Cylinder", (0, 1.6, 1.1), (0.5, 0.9, 0.5), WHITE,
                  rotation=(0, 0, 90)),
            box("Arm", (0, 1.1, 0.7), (0.15, 1.0, 0.15), "#34383D"),
            shape("Bucket", "Cylinder", (0, 1.05, -0.5), (0.7, 0.5, 0.7), BLUE)] + \
        wheels((-0.7, 0.7), (-0.7, 0.7), 0.3, 0.55)


# The garage's vehicles: the house's machines in the order its levels bring them, each with
# the house level that opens it.
VEHICLES = [
    ("Family Car", 1, 70, 80, 75, None),
    ("Cement Mixer", 2, 40, 50, 45, cement_mixer),
    ("Dump Truck", 3, 55, 60, 65, "truck"),
    ("Crane", 4, 20, 35, 30, crane),
    ("Floor Grinder", 5, 15, 90, 25, floor_grinder),
    ("Painter", 8, 25, 85, 35, painter),
]
PAINTS = [("Red", "#E84A4A"), ("Blue", "#2E87DE"), ("Green", "#3DB54A"), ("Purple", "#8F5CD9"),
          ("Pink", "#FA73B5")]
SKIES = [("Sunset", "#F27340"), ("Evening", "#1F1F59"), ("Spring", "#73D9F2")]


def vehicle_models():
    import make_gameplay
    models = []
    for i, (name, _, _, _, _, build) in enumerate(VEHICLES):
        if build == "truck":
            parts = [render_only(make_gameplay.truck())]
            parts[0]["position"] = [0, 0, 0]
            parts[0]["name"] = "Truck"
        else:
            parts = (build or family_car)()
        models.append(obj(f"Vehicle{i}", [], parts, active=i == 0))
    return models


def rating_row(name, caption, y):
    return obj(name, [rect(pos=(0, y), size=(300, 56))], [
        label("Label", caption, 30, INK, (120, 50), (-85, 0), align="MiddleLeft"),
        obj("Back", [rect(pos=(60, 0), size=(170, 26)), image("panel", "#D8DEE6", sliced=True,
                                                              raycast=False)]),
        obj("Bar", [rect(pos=(60, 0), size=(170, 26)),
                    {"type": "Image", "color": GREEN, "imageType": "Filled",
                     "fillMethod": "Horizontal", "fillOrigin": 0, "raycastTarget": False}]),
    ])


def store_panel():
    st = "Canvas/Store"
    items, ui_items = [], []
    goods = [(f"Paint{i + 1}", n, c, 20 + 10 * i, i + 1) for i, (n, c) in enumerate(PAINTS)] + \
            [(f"Sky{i + 1}", n + " sky", c, 40 + 20 * i, i + 1) for i, (n, c) in enumerate(SKIES)]
    for k, (key, name, color, price, look) in enumerate(goods):
        x = -390 + 260 * (k % 4)
        y = 105 - 215 * (k // 4)
        path = f"{st}/Card/Item{k}"
        ui_items.append(obj(f"Item{k}", [rect(pos=(x, y), size=(240, 200)),
                                         image("panel", "#FFFFFF", sliced=True),
                                         {"type": "Button", "onClick": [CLICK],
                                          "pressedColor": "#C8C8C8"}], [
            label("Name", name, 30, INK, (220, 40), (0, 72), fit=True),
            obj("Icon", [rect(pos=(0, 5), size=(90, 90)), image(None, color, raycast=False,
                                                               aspect=True)]),
            pic("Coin", fe("coin"), (-40, -70), (44, 44)),
            label("Price", str(price), 36, INK, (100, 50), (20, -70)),
            obj("Owned", [rect((1, 1), pos=(-24, -24), size=(56, 56)),
                          image("sprites/icon_check.png", GREEN, raycast=False)],
                active=False),
        ]))
        items.append({"Name": name, "ItemKey": key, "Price": price, "AmountToGive": look,
                      "Icon": "sprites/circle.png",
                      "ItemButton": path})
    return veil("Store", [card("Card", (1100, 620), [
        label("Heading", "Paint shop", 54, INK, (500, 80), (-270, 250)),
        pic("Coin", fe("coin"), (230, 250), (64, 64)),
        label("Coins", "0", 48, INK, (160, 70), (330, 250), align="MiddleLeft"),
        *ui_items,
        label("NotEnough", "Win more levels to earn coins!", 34, RED, (700, 50), (0, -265)),
        round_button("Close", (-50, -50), RED, "icon_close",
                     [bind(st, "GSF_StoreManager", "CloseStore")], (1, 1), 96),
    ], color=CREAM)], extra=[{"type": "GSF_StoreManager", "VirtualItems": items,
                              "Coins": f"{st}/Card/Coins", "notEnough": f"{st}/Card/NotEnough"}])


def garage_scene():
    g = "Garage"
    stage = [
        obj("Main Camera", [{"type": "Camera", "fieldOfView": 45, "clearFlags": "SolidColor",
                             "backgroundColor": "#8FD3F4"}], position=(0, 4.2, -11.5),
            rotation=(14, 0, 0)),
        obj("Sun", [{"type": "Light", "color": "#FFF4E0", "intensity": 1.1}],
            rotation=(50, -30, 0)),
        shape("Floor", "Cylinder", (0, -0.05, 0), (9, 0.1, 9), "#C9C9C4"),
        obj("Turntable", [], [shape("Disc", "Cylinder", (0, 0.02, 0), (7, 0.08, 7), "#FFC928")] +
            vehicle_models(), position=(0, 0, 0), rotation=(0, 30, 0)),
    ]
    ps = "GSF_PlayerSelection"
    ui = canvas([
        round_button("Back", (65, -65), ORANGE, "icon_home", [bind(g, ps, "BackBtn")], (0, 1)),
        obj("NameBadge", [rect((0.5, 1), pos=(0, -62), size=(520, 100)),
                          image("panel", "#1D3557CC", sliced=True, raycast=False)],
            [label("Name", "", 52, WHITE, (500, 90), fit=True)]),
        button("StoreButton", (-150, -65), (260, 100), PURPLE, [show("Canvas/Store", True)],
               amin=(1, 1), extra=[pic("Coin", fe("coin"), (-80, 0), (64, 64)),
                                   label("Coins", "0", 44, WHITE, (150, 80), (35, 0))]),
        round_button("Prev", (80, 0), BLUE, "arrow_left", [bind(g, ps, "Previous")], (0, 0.5),
                     120),
        round_button("Next", (-80, 0), BLUE, "arrow_right", [bind(g, ps, "Next")], (1, 0.5),
                     120),
        card("Ratings", (330, 220), [
            rating_row("Speed", "Speed", 60), rating_row("Handling", "Turning", 0),
            rating_row("Acceleration", "Power", -60)], color="#FFFFFFE6", pos=(-380, -200)),
        label("Info", "", 36, WHITE, (480, 70), (230, -150), fit=True),
        button("Play", (230, -245), (340, 120), GREEN, [bind(g, ps, "PlayLevel")],
               caption="PLAY", icon="sprites/icon_play.png", font=60),
        store_panel(),
        loading_panel("LoadingScreen", "Off to the site!", extra_children=[
            obj("FillBar", [rect(pos=(0, -110), size=(700, 36)), image("panel", "#1D3557",
                                                                        sliced=True),
                            {"type": "Slider", "interactable": False,
                             "fillRect": "Canvas/LoadingScreen/FillBar/Fill"}], [
                obj("Fill", [rect((0, 0), (0, 1), size=(0, 0)),
                             image("panel", YELLOW, sliced=True, raycast=False)])])]),
    ])
    players = []
    for i, (name, level, speed, handling, accel, _) in enumerate(VEHICLES):
        players.append({"Name": name, "Info": f"Win house level {level - 1} to drive it!",
                        "PlayerObject": f"Turntable/Vehicle{i}", "Speed": speed,
                        "Handling": handling, "Acceleration": accel, "LevelRequired": level})
    comp = {"type": ps, "PreviousScene": "MainMenu", "turntable": "Turntable",
            "coinsText": "Canvas/StoreButton/Coins", "Players": players,
            "Selection_UI": {"LoadingScreen": "Canvas/LoadingScreen",
                             "FillBar": "Canvas/LoadingScreen/FillBar",
                             "Speed_Bar": "Canvas/Ratings/Speed/Bar",
                             "Handling_Bar": "Canvas/Ratings/Handling/Bar",
                             "Acceleration_Bar": "Canvas/Ratings/Acceleration/Bar",
                             "InfoText": "Canvas/Info", "PlayBtn": "Canvas/Play",
                             "NextBtn": "Canvas/Next", "PrevBtn": "Canvas/Prev",
                             "NameText": "Canvas/NameBadge/Name"}}
    return scene(stage + [ui, obj(g, [comp]), sounds()])


# --- Level selection -------------------------------------------------------------------------

def level_panel(panel_name, field, count):
    path = f"Canvas/{panel_name}"
    btns = []
    for i in range(count):
        row, col = divmod(i, 6)
        in_row = min(6, count - row * 6)
        x = (col - (in_row - 1) / 2) * 170
        y = 95 - row * 190
        btns.append(obj(f"Level{i + 1}", [rect(pos=(x, y), size=(150, 150)),
                                          image(fe("level_locked")),
                                          {"type": "Button", "onClick": [
                                              CLICK, bind("LevelSelection", "GSF_LevelSelection",
                                                          "PlayLevel", i + 1)],
                                           "pressedColor": "#C8C8C8"}], [
            label("Label", str(i + 1), 72, WHITE, (140, 120), (0, 4)),
            obj("Won", [rect((1, 1), pos=(-14, -14), size=(64, 64)),
                        image("star", YELLOW, raycast=False)], active=False),
        ]))
    return obj(panel_name, [rect(pos=(0, -40), size=(1100, 480))], btns, active=False), \
        [f"{path}/Level{i + 1}" for i in range(count)]


def site_button(index, mode):
    col, row = index % 3, index // 3
    x = (col - 1) * 360
    y = 115 - row * 155
    lock = []
    if mode in LOCKS:
        # The lock takes the tap, so a closed site cannot be chosen; the name stays readable.
        # Its own empty button keeps the tap from reaching the site button underneath.
        lock = [obj("Lock", [stretch(), image("panel", "#1D355799", sliced=True),
                             {"type": "Button", "transition": "None", "onClick": []}], [
            pic("Padlock", fe("level_locked"), (115, 0), (100, 100))])]
    return button(f"Site{mode}", (x, y), (340, 140), SITE_COLORS[mode],
                  [bind("LevelSelection", "GSF_LevelSelection", "SelectMode", mode)],
                  caption=SITES[mode], icon=fe("site_" + SITE_ICONS[mode]), font=40, extra=lock)


def level_selection_scene():
    ls = "LevelSelection"
    panels, fields = [], {}
    for field, buttons_field, name, count in PANELS:
        p, paths = level_panel(name, buttons_field, count)
        panels.append(p)
        fields[field] = f"Canvas/{name}"
        fields[buttons_field] = paths
    sites = obj("ModeSelection", [stretch()], [
        label("Title", "Choose a building site", 56, WHITE, (800, 90), (0, -60), amin=(0.5, 1)),
        round_button("Back", (65, -65), ORANGE, "icon_home",
                     [bind(ls, "GSF_LevelSelection", "BackBtn")], (0, 1)),
        obj("Grid", [rect(pos=(0, -40), size=(1100, 500))],
            [site_button(i, mode) for i, mode in enumerate(CHAIN)]),
    ])
    ui = canvas([
        sites,
        *panels,
        obj("LevelBar", [stretch()], [
            obj("Heading", [rect((0.5, 1), pos=(0, -62), size=(700, 100)),
                            image("panel", "#1D3557CC", sliced=True, raycast=False)], [
                pic("Icon", fe("site_house"), (-290, 0), (86, 86)),
                label("Title", "House", 52, WHITE, (520, 90), (40, 0), fit=True),
            ]),
            round_button("Back", (65, -65), ORANGE, "arrow_left",
                         [bind(ls, "GSF_LevelSelection", "BackToSites")], (0, 1)),
        ], active=False),
        obj("FillBarHolder", [rect(pos=(0, 0), size=(10, 10))], [
            obj("FillBar", [rect(pos=(0, 0), size=(10, 10)), {"type": "Slider",
                                                               "interactable": False}])]),
        loading_panel("LoadingScreen", "Off to the site!"),
    ])
    comp = {"type": "GSF_LevelSelection", "PreviousScene": "MainMenu", "NextScene": "GamePlay",
            "LoadingScreen": "Canvas/LoadingScreen", "FillBar": "Canvas/FillBarHolder/FillBar",
            "Locked": True, "ModeSelection": "Canvas/ModeSelection",
            "levelselectionBack": "Canvas/LevelBar",
            "locked": fe("level_locked"), "unlocked": fe("level_open"),
            "selected": fe("level_next"),
            "siteTitle": "Canvas/LevelBar/Heading/Title",
            "siteIcon": "Canvas/LevelBar/Heading/Icon",
            "siteNames": SITES, "siteIcons": [fe("site_" + s) for s in SITE_ICONS]}
    comp.update(fields)
    for mode, f in LOCKS.items():
        comp[f] = f"Canvas/ModeSelection/Grid/Site{mode}/Lock"
    return scene(camera_only("#8FD3F4") + [ui, obj(ls, [comp]), sounds()])


def main():
    out = os.path.join(ROOT, "content", "scenes")
    dump(consent_scene(), os.path.join(out, "Consent.json"))
    dump(startup_scene(), os.path.join(out, "Startup.json"))
    dump(menu_scene(), os.path.join(out, "MainMenu.json"))
    dump(level_selection_scene(), os.path.join(out, "LevelSelection.json"))
    dump(garage_scene(), os.path.join(out, "PlayerSelection.json"))


if __name__ == "__main__":
    main()
