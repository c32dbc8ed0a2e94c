#!/usr/bin/env bash
# tessaly-cli -> tessaly-link-bridge.exe under Wine -> kindlewood-sim, in the
# Wine prefix of the Windows build (made by scripts/wine-tests.sh): egg
# macros byte for byte in the simulator's log, "mirl.gen" equal to a saved
# genome, virgin and two-parent births, a missing parent genome, removing the
# selected creature, a macro and its answer, Kindlewood not running (with
# and without a Wine server) and a simulator that never answers.
#
# Then the editor's "Export" page does the same through the bridge
# (test_export_bridge, a QtTest program on the offscreen platform).
#
# usage: link_bridge.sh TESSALY-CLI TEST-EXPORT-BRIDGE SAMPLE.gen WINDOWS-BUILD-DIR
# Exits 77 (skipped) when the Windows build, its prefix or wine is missing.
set -euo pipefail

cli=$1
page_test=$2
sample=$3
win=$4
sim="$win/bin/kindlewood-sim.exe"
bridge="$win/bin/tessaly-link-bridge.exe"
prefix="$(cd "$win" 2>/dev/null && pwd)/wineprefix"

for needed in "$sim" "$bridge" "$prefix/.tessaly-ready"; do
  if [[ ! -e "$needed" ]]; then
    echo "SKIP: $needed is missing (the Windows step of scripts/test.sh makes it)"
    exit 77
  fi
done
command -v wine >/dev/null || { echo "SKIP: wine is not installed"; exit 77; }

export WINEPREFIX="$prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export TESSALY_LINK_BRIDGE="$bridge"
unset DISPLAY WAYLAND_DISPLAY KINDLEWOOD_REGISTRY

work=$(mktemp -d)
install_root='C:\tessaly-link-e2e'
install_dir="$prefix/drive_c/tessaly-link-e2e"
genetics="$install_dir/Genetics"
log="$install_dir/kindlewood-sim.log"

stop_wine() {
  timeout 30 wineserver -k >/dev/null 2>&1 || true
  timeout 30 wineserver -w >/dev/null 2>&1 || true
}
trap 'stop_wine; rm -rf "$work" "$install_dir"' EXIT

fail() {
  echo "FAIL: $*"
  [[ -f "$log" ]] && { echo "--- simulator log"; cat -v "$log"; }
  exit 1
}

# Starts the simulator (its output goes nowhere: Wine's background programs
# would hold a pipe open) and waits until it serves.
start_sim() {
  rm -f "$log"
  wine "$sim" --root "$install_root" --lifetime 600 "$@" </dev/null >/dev/null 2>&1 &
  sim_pid=$!
  timeout 120 bash -c "until head -c 20 '$log' 2>/dev/null | grep -q '^SERVING Vivarium 0'; do sleep 0.1; done" ||
    fail "the simulator did not start"
}

# One log record: header line, data, line feed.
record() { printf '%s %s %s\n%s\n' "$1" "$2" "${#3}" "$3"; }

# Runs the tool; its status, output and errors land in $status, $work/out, $work/err.
run_cli() {
  status=0
  timeout 60 "$cli" "$@" --wine-prefix "$prefix" >"$work/out" 2>"$work/err" </dev/null || status=$?
}

expect_status() {
  [[ $status -eq $1 ]] || fail "exit $status, not $1: $(cat "$work/err")"
}

log_has() { grep -qaF -- "$1" "$log" || fail "the log lacks: $1"; }

# --- The installation entries reach system.reg when the server stops.
stop_wine
start_sim
stop_wine
grep -q 'tessaly-link-e2e' "$prefix/system.reg" || fail "system.reg lacks the simulator's entries"

# --- No Wine server: Kindlewood is not running, and Wine is not started.
run_cli macro "dde: getb cnam"
expect_status 2
grep -q "Cannot contact Kindlewood application" "$work/err" || fail "no 'Cannot contact': $(cat "$work/err")"
grep -q "Wine is not running in" "$work/err" || fail "no hint: $(cat "$work/err")"

# A Wine server that stays up when the simulator ends (its output goes nowhere).
timeout 60 wineserver -p </dev/null >/dev/null 2>&1 || fail "wineserver -p"
start_sim
"$cli" roundtrip "$sample" "$work/saved.gen" >/dev/null 2>&1 || fail "roundtrip of the sample"

# --- Virgin birth, the defaults.
run_cli lay-egg "$sample"
expect_status 0
virgin='inst,sys: wtop,sys: cmra 2223 724,new: simp eggs 8 8 90 0,setv clas 33882624,setv attr 67,anim [0123],new: gene tokn mirl 0 obv0,setv obv1 0,tick 2400,mvto 2472 870,endm'
log_has "$(record EXECUTE - "$virgin")"
log_has "$(record EGG mirl.gen 20001)"
cmp -s "$genetics/mirl.gen" "$work/saved.gen" || fail "mirl.gen differs from the saved genome"

# --- Two parents: first without the second parent's genome, then with it.
run_cli lay-egg "$sample" --sex female --egg 5 --parent EVE_
expect_status 2
grep -q "Splendra for parent with moniker \[EVE_\]" "$work/err" || fail "no missing-parent message: $(cat "$work/err")"
cp "$work/saved.gen" "$genetics/EVE_.gen"
run_cli lay-egg "$sample" --sex female --egg 5 --parent EVE_
expect_status 0
parents='inst,sys: wtop,sys: cmra 2223 724,new: simp eggs 8 40 90 0,setv clas 33882624,setv attr 67,anim [0123],new: gene tokn mirl tokn EVE_ obv0,setv obv1 2,tick 2400,mvto 2472 870,endm'
log_has "$(record EXECUTE - "$parents")"
log_has "$(record EGG EVE_.gen 20001)"

# --- Remove the selected creature; a macro and its answer.
run_cli remove-selected
expect_status 0
log_has "$(record EXECUTE - 'inst,targ trel,kill targ,endm')"
run_cli macro "dde: getb cnam"
expect_status 0
[[ "$(cat "$work/out")" == "dde: getb cnam" ]] || fail "macro printed: $(cat "$work/out")"
log_has "$(record POKE Macro 'dde: getb cnam')"
log_has "$(record REQUEST Macro 'dde: getb cnam')"

# --- Windows-1252 both ways: what Windows-1252 lacks is sent as 0x1A, as the
# editor sends it, and the answer comes back in the terminal's UTF-8.
LC_ALL=C.UTF-8 run_cli macro $'caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac'
expect_status 0
log_has "$(record POKE Macro $'caf\xe9 \x1a\x1a')"
[[ "$(cat "$work/out")" == $'caf\xc3\xa9 \x1a\x1a' ]] || fail "macro printed: $(cat -v "$work/out")"

# --- A relative prefix is the folder of the current directory.
status=0
(cd "$(dirname "$prefix")" && timeout 60 "$cli" macro "dde: getb cnam" --wine-prefix "$(basename "$prefix")" \
  >"$work/out" 2>"$work/err" </dev/null) || status=$?
expect_status 0
[[ "$(cat "$work/out")" == "dde: getb cnam" ]] || fail "macro through a relative prefix printed: $(cat "$work/out")"

# --- The editor's "Export" page.
TESSALY_BRIDGE_E2E_PREFIX="$prefix" TESSALY_BRIDGE_E2E_GENETICS="$genetics" TESSALY_BRIDGE_E2E_LOG="$log" \
  QT_QPA_PLATFORM=offscreen timeout 120 "$page_test" </dev/null >"$work/page.log" 2>&1 ||
  { cat "$work/page.log"; fail "the Export page through the bridge"; }
grep -q "Totals: 3 passed, 0 failed, 0 skipped" "$work/page.log" || { cat "$work/page.log"; fail "the page test did not run"; }

# --- A Wine server but no Kindlewood.
kill "$sim_pid" 2>/dev/null || true
wait "$sim_pid" 2>/dev/null || true
run_cli remove-selected
expect_status 2
grep -q "Cannot contact Kindlewood application" "$work/err" || fail "no 'Cannot contact': $(cat "$work/err")"

# --- A simulator that never answers: each command ends with its fault within
# its bound, 10 s for Kindlewood's answer (the one-shot's request after a
# poke that timed out fails at once, and the bridge's end does not wait for
# the hung server) and 5 s for Wine to start and end the bridge.
start_sim --no-answer
# Runs the tool as run_cli does and fails when it took the bound or longer.
bounded_cli() {
  local started elapsed_ms
  started=$(date +%s%N)
  run_cli "$@"
  elapsed_ms=$(( ($(date +%s%N) - started) / 1000000 ))
  echo "$1 against a Kindlewood that never answers: $elapsed_ms ms"
  (( elapsed_ms < 15000 )) || fail "$1 took $elapsed_ms ms against a Kindlewood that never answers"
}
bounded_cli macro "dde: getb cnam"
expect_status 2
grep -q "^Fault: " "$work/err" || fail "no fault text: $(cat "$work/err")"
# The hung simulator answers no new conversation either: a fresh one.
kill "$sim_pid" 2>/dev/null || true
wait "$sim_pid" 2>/dev/null || true
start_sim --no-answer
bounded_cli remove-selected
expect_status 2
grep -q "Error injecting macro" "$work/err" || fail "no execute failure: $(cat "$work/err")"

echo "link bridge end to end: all checks passed"
