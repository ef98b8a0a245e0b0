#!/usr/bin/env python3
"""Writes content/sites/<folder>/site.json for every site module of tools/sites/ (see the
package's docstring for how a site module is written).

    tools/make_sites.py [--all] [CONTENT_DIR] [SITE ...]

CONTENT_DIR defaults to the repository's content/ folder; SITE names (scene-file names such
as "House") limit the run to those sites. A site module with `SHIPPED = False` is still being
proven winnable and is written only with --all. Run tools/make_gameplay.py first when the scene's
vehicles or panels changed.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sites  # noqa: E402
from scenegen import write_prefab, write_site  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def main():
    args = sys.argv[1:]
    every = "--all" in args
    args = [a for a in args if a != "--all"]
    content = os.path.join(ROOT, "content")
    if args and os.path.isdir(args[0]):
        content, args = args[0], args[1:]
    # The prefabs the site builders make (the drilled road's rubble).
    write_prefab(os.path.join(content, sites.RUBBLE_FILE), sites.rubble_prefab())
    for m in sites.modules():
        if args and m.SITE.name not in args:
            continue
        if not getattr(m, "SHIPPED", True) and not every:
            print(f"{m.SITE.name}: not shipped yet (--all writes it)")
            continue
        write_site(content, m.SITE.name, m.build())
        print(f"{m.SITE.name}: {len(m.levels())} levels")


if __name__ == "__main__":
    main()
