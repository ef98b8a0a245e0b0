#!/usr/bin/env python3
"""Builds the .deb of a build tree, unpacks it into a temporary root and has the level bot play the
unpacked game headless through house level 1 from a fresh data folder, as a player's machine
would run it.

    tools/test_package.py --cpack CPACK --build-dir BUILD --source-dir SOURCE [--keep DIR]

Fails when the package holds more or less than the game ships, when its desktop entry, icons or
AppStream description are missing or invalid, when the program carries the build machine's
source path, or when the unpacked game does not win the level.
"""
import argparse
import glob
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

APP_ID = "org.buildsite.BuildSite"
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
# Everything the package may put on a machine, under /usr.
SHIPPED = {
    "usr/bin/buildsite",
    "usr/share/buildsite",
    "usr/share/applications/%s.desktop" % APP_ID,
    "usr/share/metainfo/%s.metainfo.xml" % APP_ID,
    "usr/share/doc/buildsite/copyright",
} | {"usr/share/icons/hicolor/%dx%d/apps/%s.png" % (s, s, APP_ID) for s in ICON_SIZES}


class Failure(Exception):
    pass


def run(cmd, **kw):
    r = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, **kw)
    if r.returncode != 0:
        raise Failure("%s failed (%d):\n%s" % (" ".join(cmd), r.returncode, r.stdout[-4000:]))
    return r.stdout


def build_package(cpack, build_dir, out_dir):
    run([cpack, "--config", os.path.join(build_dir, "CPackConfig.cmake"), "-B", out_dir])
    debs = glob.glob(os.path.join(out_dir, "*.deb"))
    if len(debs) != 1:
        raise Failure("expected one .deb in %s, found %s" % (out_dir, debs))
    return debs[0]


def shipped_paths(root):
    """Files of the unpacked root, with share/buildsite counted as one entry."""
    found = set()
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        if rel == os.path.join("usr", "share", "buildsite"):
            found.add(rel)
            dirs[:] = []
            continue
        for f in files:
            found.add(os.path.normpath(os.path.join(rel, f)))
    return found


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise Failure("%s is not a PNG" % path)
    return struct.unpack(">II", head[16:24])


def check_layout(root, source_dir):
    found = shipped_paths(root)
    if found != SHIPPED:
        raise Failure("the package ships %s and lacks %s" %
                      (sorted(found - SHIPPED), sorted(SHIPPED - found)))
    for s in ICON_SIZES:
        icon = os.path.join(root, "usr/share/icons/hicolor/%dx%d/apps/%s.png" % (s, s, APP_ID))
        if png_size(icon) != (s, s):
            raise Failure("%s is %dx%d" % ((icon,) + png_size(icon)))
    share = os.path.join(root, "usr/share/buildsite")
    content = os.path.join(source_dir, "content")
    for folder, _, files in os.walk(content):
        for f in files:
            rel = os.path.relpath(os.path.join(folder, f), content)
            if not os.path.isfile(os.path.join(share, rel)):
                raise Failure("content/%s is not in the package" % rel)
    for licence in glob.glob(os.path.join(share, "fonts", "*.ttf")):
        if not os.path.isfile(os.path.join(os.path.dirname(licence), "OFL.txt")):
            raise Failure("%s ships without its licence" % licence)
    program = os.path.join(root, "usr/bin/buildsite")
    with open(program, "rb") as f:
        if os.path.abspath(source_dir).encode() in f.read():
            raise Failure("the program holds the build machine's source path %s" % source_dir)


def check_desktop_files(root):
    desktop = os.path.join(root, "usr/share/applications/%s.desktop" % APP_ID)
    metainfo = os.path.join(root, "usr/share/metainfo/%s.metainfo.xml" % APP_ID)
    run(["desktop-file-validate", desktop])
    run(["appstreamcli", "validate", "--no-net", "--pedantic", metainfo])
    with open(desktop) as f:
        entry = f.read()
    for line in ("Exec=buildsite", "Icon=%s" % APP_ID):
        if line not in entry.splitlines():
            raise Failure("%s lacks %s" % (desktop, line))


def check_control(deb):
    fields = run(["dpkg-deb", "--field", deb, "Package", "Section", "Depends"])
    for want in ("Package: buildsite", "Section: games", "libsdl2", "libbullet"):
        if want not in fields:
            raise Failure("the package's control lacks %r:\n%s" % (want, fields))


def play_level(root, work):
    """The unpacked game, started from another folder with none of the build's settings: the
    level bot plays house level 1 through the on-screen controls, from a fresh data folder."""
    data = os.path.join(work, "data")
    os.makedirs(data)
    env = {k: v for k, v in os.environ.items() if not k.startswith("BUILDSITE_")}
    env["BUILDSITE_QUIET_LOG"] = "0"
    cmd = [os.path.join(root, "usr/bin/buildsite"), "--bot", "--site", "0", "--level", "1",
           "--data-dir", data]
    r = subprocess.run(cmd, cwd=work, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                       text=True)
    out = r.stdout
    problems = []
    if r.returncode != 0:
        problems.append("exit code %d" % r.returncode)
    if not re.search(r"^bot: 1 of 1 levels won.* - PASS$", out, re.M):
        problems.append("the bot did not win house level 1")
    errors = [l for l in out.splitlines() if "Error: " in l]
    if errors:
        problems.append("error lines: %s" % errors[:5])
    if not os.path.isfile(os.path.join(data, "SavedGame.gd")):
        problems.append("no save file in the data folder")
    if problems:
        raise Failure("the unpacked game: %s\n%s" % ("; ".join(problems), out[-6000:]))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--cpack", required=True)
    ap.add_argument("--build-dir", required=True)
    ap.add_argument("--source-dir", required=True)
    ap.add_argument("--keep", help="leave the .deb and the unpacked root in this folder")
    a = ap.parse_args()
    work = a.keep or tempfile.mkdtemp(prefix="bs-package-")
    try:
        if a.keep:
            shutil.rmtree(work, ignore_errors=True)
            os.makedirs(work)
        deb = build_package(a.cpack, os.path.abspath(a.build_dir), os.path.join(work, "deb"))
        root = os.path.join(work, "root")
        run(["dpkg-deb", "-x", deb, root])
        check_control(deb)
        check_layout(root, a.source_dir)
        check_desktop_files(root)
        play_level(root, os.path.join(work, "run"))
        print("package: %s unpacked, checked and played through house level 1" %
              os.path.basename(deb))
    except Failure as e:
        print("package: %s" % e)
        return 1
    finally:
        if not a.keep:
            shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
