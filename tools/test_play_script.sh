#!/usr/bin/env bash
# scripts/play on a machine without a display: a clear message and exit code 1, before it
# installs or builds anything (cmake and the package tools are stand-ins that must not run).
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
stubs="$(mktemp -d)"
trap 'rm -rf "$stubs"' EXIT
for tool in cmake dpkg-query apt-get sudo ninja; do
  printf '#!/bin/sh\necho "%s was run" >>"%s/ran"\nexit 0\n' "$tool" "$stubs" >"$stubs/$tool"
  chmod +x "$stubs/$tool"
done
failed=0
check() {  # NAME EXPECTED-TEXT ENV...
  local name=$1 want=$2
  shift 2
  local out rc
  out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER PATH="$stubs:$PATH" "$@" \
    bash "$root/scripts/play" 2>&1)"
  rc=$?
  if [ "$rc" -ne 1 ] || ! grep -qF -- "$want" <<<"$out" || [ -e "$stubs/ran" ]; then
    echo "FAIL $name: exit code $rc, output:"
    echo "$out"
    [ -e "$stubs/ran" ] && cat "$stubs/ran"
    failed=1
  else
    echo "ok   $name"
  fi
  rm -f "$stubs/ran"
}
check "no display" "there is no display here"
check "offscreen driver" "SDL_VIDEODRIVER=offscreen would draw" SDL_VIDEODRIVER=offscreen
check "dummy driver" "SDL_VIDEODRIVER=dummy would draw" SDL_VIDEODRIVER=dummy
# With a display it goes on to set up and build (the stand-ins do nothing, so the start fails).
env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:0 PATH="$stubs:$PATH" \
  bash "$root/scripts/play" --version >/dev/null 2>&1
if grep -q "cmake was run" "$stubs/ran" 2>/dev/null; then
  echo "ok   a display goes on to build"
else
  echo "FAIL a display goes on to build: cmake was not run"
  failed=1
fi
exit $failed
