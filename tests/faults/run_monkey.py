#!/usr/bin/env python3
"""One monkey run from a fresh data folder: buildsite --headless --monkey SECONDS.

usage: run_monkey.py BUILDSITE SCENE SECONDS SEED DATA_DIR
BUILDSITE_MONKEY_SECONDS in the environment makes every run longer (a run by hand).
"""
import os
import shutil
import subprocess
import sys

CRASH_MARKS = ("AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer",
               "runtime error:")


def main():
    binary, scene, seconds, seed, data = sys.argv[1:6]
    seconds = os.environ.get("BUILDSITE_MONKEY_SECONDS", seconds)
    shutil.rmtree(data, ignore_errors=True)
    os.makedirs(data)
    env = dict(os.environ)
    env.update({"SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy",
                "ALSOFT_DRIVERS": "null", "BUILDSITE_QUIET_LOG": "0"})
    args = [binary, "--headless", "--monkey", seconds, "--seed", seed, "--data-dir", data,
            "--fps", "30"]
    if scene != "-":
        args += ["--scene", scene]
    p = subprocess.run(args, env=env, capture_output=True, text=True, errors="replace")
    out = p.stdout + p.stderr
    problems = []
    if p.returncode < 0:
        problems.append("killed by signal %d" % -p.returncode)
    elif p.returncode != 0:
        problems.append("exit code %d" % p.returncode)
    problems += ["output holds \"%s\"" % m for m in CRASH_MARKS if m in out]
    for line in out.splitlines():
        if line.startswith("Error: ") and not line.endswith(("is not ready yet.", "Another ad is up.")):
            print(line)
    summary = [l for l in out.splitlines() if l.startswith("Monkey:")]
    print(summary[-1] if summary else "Monkey: no summary line")
    if problems:
        print("monkey run failed: " + "; ".join(problems))
        print(out[-4000:])
        return 1
    shutil.rmtree(data, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
