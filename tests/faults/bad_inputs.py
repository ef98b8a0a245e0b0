#!/usr/bin/env python3
"""Bad command lines and bad content files: each must end with a clear message and the exit
code it calls for, never with a crash, a sanitizer report or a hang.

usage: bad_inputs.py BUILDSITE CONTENT_DIR WORK_DIR
"""
import json
import os
import shutil
import stat
import subprocess
import sys

CRASH_MARKS = ("AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer",
               "runtime error:", "Segmentation fault", "terminate called", "Aborted")
TIMEOUT = 120  # a pipe read without care would hang here for good


def run(binary, args, env_extra, data_dir):
    env = dict(os.environ)
    env.update({"SDL_VIDEODRIVER": env.get("SDL_VIDEODRIVER", "offscreen"),
                "SDL_AUDIODRIVER": "dummy", "ALSOFT_DRIVERS": "null",
                "BUILDSITE_QUIET_LOG": "0", "BUILDSITE_DATA_DIR": data_dir})
    env.update(env_extra)
    try:
        p = subprocess.run([binary] + args, env=env, capture_output=True, text=True,
                           errors="replace", timeout=TIMEOUT)
        return p.returncode, p.stdout + p.stderr
    except subprocess.TimeoutExpired as e:
        out = (e.stdout or b"") + (e.stderr or b"")
        return None, out.decode(errors="replace") if isinstance(out, bytes) else out


def main():
    binary, content, work = sys.argv[1:4]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    failures = []
    counts = {"command lines": 0, "content files": 0}

    def check(kind, name, args, codes, says, env_extra=None, data=None):
        counts[kind] += 1
        data_dir = data or os.path.join(work, "data-" + str(sum(counts.values())))
        code, out = run(binary, args, env_extra or {}, data_dir)
        problems = []
        if code is None:
            problems.append("hung (killed after %d s)" % TIMEOUT)
        elif code < 0:
            problems.append("killed by signal %d" % -code)
        elif code not in codes:
            problems.append("exit code %d, wanted %s" % (code, codes))
        for mark in CRASH_MARKS:
            if mark in out:
                problems.append("output holds \"%s\"" % mark)
        for piece in says:
            if piece not in out:
                problems.append("does not say \"%s\"" % piece)
        status = "ok" if not problems else "FAIL: " + "; ".join(problems)
        print("%-14s %-48s %s" % (kind.split()[0], name, status))
        if problems:
            failures.append(name)
            print("    output: " + out.strip().replace("\n", "\n    ")[-2000:])

    # --- Command lines: refused with one line and exit code 2 -------------------------------
    for args, says in [
        (["--headless", "--seconds", "abc"], "--seconds takes a number of seconds"),
        (["--headless", "--seconds", "1e300"], "--seconds"),
        (["--headless", "--seconds", "99999999999999999999"], "--seconds"),
        (["--headless", "--seconds", "3000000", "--fps", "1000"], "--seconds at --fps 1000 is more frames than a run"),
        (["--headless", "--fps", "60abc"], "--fps takes a whole number"),
        (["--headless", "--fps", "1e2"], "--fps takes a whole number"),
        (["--headless", "--fps"], "--fps needs a value"),
        (["--data-dir", ""], "--data-dir needs a value that is not empty"),
        (["--screenshot", ""], "--screenshot needs a value that is not empty"),
        (["--headless", "--scene", ""], "--scene needs a value that is not empty"),
        (["--window", "12x"], "--window takes WIDTHxHEIGHT"),
        (["--no-such-option"], "unknown option --no-such-option"),
    ]:
        check("command lines", " ".join(a if a else '""' for a in args), args, [2],
              ["buildsite: " + says])
    check("command lines", "--headless --scene NoSuchScene",
          ["--headless", "--scene", "NoSuchScene", "--seconds", "1"], [1, 2],
          ["NoSuchScene"])
    check("command lines", "--headless --input-script (missing file)",
          ["--headless", "--seconds", "1", "--input-script", os.path.join(work, "none.txt")],
          [2], ["cannot be read"])

    # --- Content files: a copy of the content with one fault each ---------------------------
    def broken_copy(name, fault):
        root = os.path.join(work, "content-" + name)
        shutil.copytree(content, root, symlinks=True)
        fault(root)
        return {"BUILDSITE_CONTENT": root}

    def syntax_error(root):
        with open(os.path.join(root, "scenes/MainMenu.json"), "a") as f:
            f.write("{ this is not JSON")

    def no_handover(root):
        path = os.path.join(root, "scenes/Startup.json")
        with open(path) as f:
            scene = json.load(f)
        handovers = [o for o in scene["objects"] if o["name"] == "Handover"]
        assert handovers, "the title scene has no Handover object"
        for o in handovers:
            o["components"] = []
        with open(path, "w") as f:
            json.dump(scene, f)

    def prefab_outside(root):
        path = os.path.join(root, "scenes/Startup.json")
        text = open(path).read().replace('"prefabs/AdsManager.json"', '"../../outside.json"', 1)
        open(path, "w").write(text)

    def link_outside(root):
        outside = os.path.join(work, "outside-scene.json")
        shutil.copy(os.path.join(content, "scenes/MainMenu.json"), outside)
        os.remove(os.path.join(root, "scenes/MainMenu.json"))
        os.symlink(outside, os.path.join(root, "scenes/MainMenu.json"))

    def pipe_scene(root):
        os.remove(os.path.join(root, "scenes/MainMenu.json"))
        os.mkfifo(os.path.join(root, "scenes/MainMenu.json"))

    def pipe_sprite(root):
        os.remove(os.path.join(root, "sprites/panel.png"))
        os.mkfifo(os.path.join(root, "sprites/panel.png"))

    def missing_sprite(root):
        os.remove(os.path.join(root, "sprites/panel.png"))

    def missing_fonts(root):
        for f in os.listdir(os.path.join(root, "fonts")):
            if f.endswith(".ttf"):
                os.remove(os.path.join(root, "fonts", f))

    menu = ["--headless", "--scene", "MainMenu", "--seconds", "1"]
    check("content files", "scene file with a syntax error", menu, [1],
          ["scenes/MainMenu.json", "couldn't be loaded"], broken_copy("syntax", syntax_error))
    check("content files", "prefab path leaving the content folder",
          ["--headless", "--scene", "Startup", "--seconds", "1"], [1],
          ["must stay inside the content folder", "couldn't be loaded"],
          broken_copy("prefab-outside", prefab_outside))
    check("content files", "scene file linked from outside", menu, [1],
          ["must stay inside the content folder"], broken_copy("link", link_outside))
    check("content files", "scene file that is a pipe", menu, [1],
          ["it is not a regular file", "couldn't be loaded"], broken_copy("pipe", pipe_scene))
    check("content files", "sprite that is a pipe", menu, [1],
          ["sprites/panel.png", "it is not a regular file"], broken_copy("pipe-sprite", pipe_sprite))
    check("content files", "missing sprite", menu, [1],
          ["sprites/panel.png", "couldn't be loaded"], broken_copy("no-sprite", missing_sprite))
    fonts = broken_copy("no-fonts", missing_fonts)
    check("content files", "missing fonts (headless)", menu, [0, 1], [], fonts)
    check("content files", "missing fonts (screenshot)",
          ["--screenshot", os.path.join(work, "no-fonts.png"), "--scene", "MainMenu",
           "--after", "0.5"], [0, 1], [], fonts)

    # The monkey itself must see a screen that cannot be left: here the title has lost its
    # hand-over, so it stays up for good with nothing to press.
    check("content files", "monkey on a screen that cannot be left",
          ["--headless", "--monkey", "60", "--scene", "Startup", "--fps", "30"], [1],
          ["stuck in scene \"Startup\"", "1 stuck screens"], broken_copy("stuck", no_handover))

    print("bad inputs: %d command lines, %d content files, %d refused badly" %
          (counts["command lines"], counts["content files"], len(failures)))
    if not failures:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
