#!/usr/bin/env bash
# Runs the tests of a Windows build tree (made with
# cmake/toolchains/mingw-w64-x86_64.cmake) under Wine:
#   scripts/wine-tests.sh BUILD_DIR [ctest arguments...]
# Wine gets a private prefix in BUILD_DIR/wineprefix with the null display
# driver, so no X server is needed and DDE works between the test and
# kindlewood-sim; one persistent wineserver serves every test and is ended
# (with everything it runs) when the script ends.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:?usage: scripts/wine-tests.sh BUILD_DIR [ctest arguments...]}
shift

export WINEPREFIX="$PWD/$build/wineprefix"
export WINEARCH=win64
export WINEDEBUG=-all
# No Mono or Gecko installers at prefix creation.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

stop_wine() {
  timeout 30 wineserver -k >/dev/null 2>&1 || true
  timeout 30 wineserver -w >/dev/null 2>&1 || true
}
trap stop_wine EXIT

make_prefix() {
  rm -rf "$WINEPREFIX"
  timeout 300 wineboot -i </dev/null >"$build/wineboot.log" 2>&1 &&
    timeout 120 wineserver -w &&
    timeout 60 wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f </dev/null >>"$build/wineboot.log" 2>&1 &&
    timeout 120 wineserver -w &&
    touch "$WINEPREFIX/.tessaly-ready"
}

if [[ ! -f "$WINEPREFIX/.tessaly-ready" ]]; then
  # A first start can fail on a busy machine; one more try from scratch.
  if ! make_prefix; then
    stop_wine
    make_prefix || { cat "$build/wineboot.log" >&2; exit 1; }
  fi
fi

timeout 60 wineserver -p </dev/null
# Wine starts its services and its desktop process with the first program
# that needs them, and they live as long as the wineserver. Started here,
# with their output to /dev/null, they hold no pipe of ctest's, which would
# otherwise wait for them after the test that started them. kindlewood-sim
# makes windows, so it brings up the desktop too.
timeout 60 wine "$build/bin/kindlewood-sim.exe" --root 'C:\tessaly-warm-up' --lifetime 1 </dev/null >/dev/null 2>&1 || true
ctest --test-dir "$build" --output-on-failure --timeout 600 "$@" </dev/null
