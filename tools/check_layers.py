#!/usr/bin/env python3
"""Holds the source tree to the layer table in docs/ARCHITECTURE.md.

Fails (exit 1, one line per fault) when
  - a file includes a module its own module may not include (engine never includes game);
  - a third-party header is included outside the modules that wrap its library;
  - a header that includes a third-party header is included from another module (a wrapper
    keeps its library out of its public headers);
  - a folder of engine/ or game/ is missing from the table;
  - a type registered in a folder's class files is missing from that folder's Types.cpp list.

Usage: tools/check_layers.py [ROOT]   (ROOT defaults to the repository holding this script)
"""
import fnmatch
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.M)
REGISTER = re.compile(r'^\s*BS_REGISTER_(?:COMPONENT|RECORD|ENUM)\((\w+)', re.M)
LISTED = re.compile(r'^\s*BS_TYPE\((\w+)\);', re.M)
CHECKED_ROOTS = ("engine", "game", "app")


def read_tables(doc_path):
    """Returns (layers, libraries): module -> (allowed modules, allowed libraries), and
    library -> header patterns, read from the two tables under "## Layer table"."""
    with open(doc_path, encoding="utf-8") as f:
        text = f.read()
    start = text.find("## Layer table")
    if start < 0:
        raise SystemExit(f"{doc_path}: no '## Layer table' section")
    end = text.find("\n## ", start + 1)
    section = text[start:end if end > 0 else len(text)]
    rows = []
    for line in section.splitlines():
        line = line.strip()
        if not line.startswith("|") or set(line) <= set("|-: "):
            continue
        cells = [c.strip().strip("`") for c in line.strip("|").split("|")]
        rows.append(cells)
    layers, libraries = {}, {}
    table = None
    for cells in rows:
        head = cells[0].lower()
        if head == "module":
            table = "layers"
            continue
        if head == "library":
            table = "libraries"
            continue
        words = [[w.strip().strip("`") for w in c.split(",") if w.strip() not in ("", "-", "—")]
                 for c in cells[1:]]
        if table == "layers":
            layers[cells[0]] = (words[0] if words else [], words[1] if len(words) > 1 else [])
        elif table == "libraries":
            libraries[cells[0]] = words[0] if words else []
    if not layers or not libraries:
        raise SystemExit(f"{doc_path}: the layer table or the library table is empty")
    return layers, libraries


# Folders of game/ that sit above the rest of the game as modules of their own.
GAME_MODULES = ("bot",)


def module_of(path):
    """engine/ui/Button.h -> engine/ui; engine/EngineTypes.h -> engine; game/x/y.h -> game;
    game/bot/LevelBot.h -> game/bot."""
    parts = path.split("/")
    if parts[0] == "engine":
        return "engine" if len(parts) == 2 else "engine/" + parts[1]
    if parts[0] == "game" and len(parts) > 2 and parts[1] in GAME_MODULES:
        return "game/" + parts[1]
    if parts[0] in ("game", "app"):
        return parts[0]
    return None


def allowed(module, target, layers):
    if target == module:
        return True
    for pattern in layers.get(module, ([], []))[0]:
        if fnmatch.fnmatchcase(target, pattern):
            return True
    return False


def library_of(header, libraries):
    for lib, patterns in libraries.items():
        for p in patterns:
            if fnmatch.fnmatchcase(header, p):
                return lib
    return None


def sources(root):
    for top in CHECKED_ROOTS:
        for dirpath, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for f in sorted(files):
                if f.endswith((".h", ".hpp", ".cpp", ".cc")):
                    full = os.path.join(dirpath, f)
                    yield os.path.relpath(full, root).replace(os.sep, "/"), full


def check(root):
    layers, libraries = read_tables(os.path.join(root, "docs", "ARCHITECTURE.md"))
    faults = []
    wrapped = {}   # header with a third-party include -> library
    includers = {}  # project header -> files that include it
    registered, listed = {}, {}
    for rel, full in sources(root):
        module = module_of(rel)
        if module not in layers:
            faults.append(f"{rel}: module {module} is not in the layer table")
            continue
        with open(full, encoding="utf-8", errors="replace") as f:
            text = f.read()
        for kind, header in INCLUDE.findall(text):
            target = module_of(header) if header.split("/")[0] in ("engine", "game", "app") else None
            if target is not None:
                includers.setdefault(header, []).append(rel)
                if not allowed(module, target, layers):
                    faults.append(f"{rel}: {module} may not include {header} ({target})")
                continue
            lib = library_of(header, libraries)
            if lib is None:
                continue
            if lib not in layers[module][1]:
                faults.append(f"{rel}: {lib} header <{header}> outside the modules that wrap it")
            elif rel.endswith((".h", ".hpp")):
                wrapped[rel] = lib
        folder = "/".join(rel.split("/")[:2]) if rel.count("/") >= 2 else None
        if folder and not rel.endswith("/Types.cpp"):
            for name in REGISTER.findall(text):
                registered.setdefault(folder, []).append((name, rel))
        if rel.endswith("/Types.cpp"):
            listed.setdefault(folder, set()).update(LISTED.findall(text))
    for header, lib in wrapped.items():
        for user in includers.get(header, []):
            if module_of(user) != module_of(header):
                faults.append(f"{user}: includes {header}, which exposes {lib} outside its module")
    for folder, names in registered.items():
        for name, rel in names:
            if name not in listed.get(folder, set()):
                faults.append(f"{rel}: {name} is registered but missing from {folder}/Types.cpp")
    return faults


def main(argv):
    root = os.path.abspath(argv[1] if len(argv) > 1 else
                           os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    faults = check(root)
    for f in faults:
        print(f)
    if faults:
        print(f"check_layers: {len(faults)} fault(s)")
        return 1
    print("check_layers: every include keeps to the layer table")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
