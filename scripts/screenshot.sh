#!/usr/bin/env bash
# Takes docs/screenshot.png: the editor under a virtual X server with the
# sample genome loaded and the "Gene Editor" page showing.
#   BUILD_DIR  build directory to use (default: build); built when needed
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${BUILD_DIR:-build}

if [[ ! -x "$build/bin/tessaly" ]]; then
  ./scripts/setup.sh
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
  cmake --build "$build" -j"${TESSALY_JOBS:-2}" --target tessaly
fi

if [[ -z "${TESSALY_SCREENSHOT_INSIDE_X:-}" ]]; then
  export TESSALY_SCREENSHOT_INSIDE_X=1
  exec xvfb-run -a -s "-screen 0 640x560x24" "$0" "$@"
fi

work=$(mktemp -d)
trap 'kill "$editor" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/program" "$work/home/.config/Tessaly"
cp -r "$build/bin"/. "$work/program/"
rm -f "$work/program"/tessaly* "$work/program"/test_*
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" TESSALY_HOME="$work/program"
export KINDLEWOOD_REGISTRY="$work/registry.ini" QT_QPA_PLATFORM=xcb
printf '[Preferences]\nInstalled=yes\n' > "$XDG_CONFIG_HOME/Tessaly/Tessaly.conf"
printf '[Software]\nQuorrel\\Kindlewood\\1.0\\Genetics%%20Directory=%s/\n' "$root/tests/data" > "$KINDLEWOOD_REGISTRY"

focus() {
  local id
  id=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -1)
  timeout 5 xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
  sleep 0.4
}

"$build/bin/tessaly" > "$work/editor.log" 2>&1 &
editor=$!

focus '^Tessaly$'
xdotool key ctrl+o
focus '^Open Genome File$'
xdotool key ctrl+a
xdotool type --delay 20 "$root/tests/data/sample-creature.gen"
xdotool key Return
sleep 2
focus '^Tessaly'
# From the "Load Genome" button of the "Cover" page to the "Gene Editor" page.
xdotool key --delay 150 ctrl+Tab ctrl+Tab
sleep 1
mkdir -p docs
import -window root docs/screenshot.png
echo "wrote docs/screenshot.png"
