#!/usr/bin/env bash
# Writes a picture of every window of the editor into OUTDIR: every page of
# the main window, one editor window of every gene kind that has one, the
# options dialog, the notes window and the other windows listed in
# tools/gallery/ExtraWindows.cpp. The editor runs on a private virtual X
# server over a temporary world (its own settings, program files and
# Kindlewood registry) with tests/data/sample-creature.gen loaded.
#   scripts/gallery.sh OUTDIR
#   BUILD_DIR  build directory to use (default: build); the driver is built there
# Exits non-zero, saying why, when a window could not be opened or shown.
set -euo pipefail

if [[ $# -ne 1 ]]; then
  echo "usage: scripts/gallery.sh OUTDIR" >&2
  exit 2
fi
out=$(realpath -m -- "$1")
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}

./scripts/setup.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSALY_BUILD_UI=ON >/dev/null
cmake --build "$build" -j"${TESSALY_JOBS:-2}" --target tessaly-gallery

work=$(mktemp -d)
xserver=
cleanup() {
  if [[ -n "$xserver" ]]; then
    kill "$xserver" 2>/dev/null || true
    wait "$xserver" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# A virtual X server of our own on a free display; it says which one on fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xserver=$!
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  kill -0 "$xserver" 2>/dev/null || break
  sleep 0.1
done
if [[ ! -s "$work/display" ]]; then
  echo "gallery: the virtual X server did not start" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi

mkdir -p "$work/home"
# The driver keeps its own world; HOME points away from the user's as well.
DISPLAY=":$(cat "$work/display")" HOME="$work/home" XAUTHORITY=/dev/null QT_QPA_PLATFORM=xcb \
  timeout -k 10 300 "$build/bin/tessaly-gallery" --timeout 240 "$out"
echo "gallery: pictures in $out"
