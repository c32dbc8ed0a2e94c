#!/usr/bin/env bash
# The Windows editor end to end, under Wine on a private Xvfb, keyboard only:
#   1. the Linux editor loads the sample genome given as its argument, opens
#      the genus gene, changes the species, closes the gene and saves the
#      genome under a new name: the reference bytes;
#   2. in a new Wine prefix the installer runs silently (/S); the program,
#      its Start menu entry and the ".gen" association are there;
#   3. the sample is opened through the association (as from Explorer), the
#      same steps are taken and the saved bytes equal the reference;
#   4. "Lay Egg" on the "Export" page reaches kindlewood-sim in the same
#      prefix over DDE: the egg macro byte for byte in its log and the egg's
#      genome equal to the saved one;
#   5. the editor quits, the uninstaller runs silently: the program folder,
#      the shortcut, the association and the uninstall entry are gone, the
#      user's genomes and settings stay.
#
# usage: windows_editor.sh TESSALY DATA-DIR SAMPLE.gen WINDOWS-BUILD-DIR
# Exits 77 (skipped) when the package, Wine, xvfb-run or xdotool is missing.
set -euo pipefail

tessaly=$1
data=$2
sample=$3
win=$4
sim="$win/bin/kindlewood-sim.exe"
setup=$(ls "$win"/package/tessaly-*-setup.exe 2>/dev/null | head -n 1 || true)

if [[ -z "${TESSALY_E2E_INSIDE_X:-}" ]]; then
  for tool in xvfb-run xdotool wine wineserver; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
  done
  for needed in "$setup" "$sim"; do
    [[ -n "$needed" && -e "$needed" ]] || {
      echo "SKIP: no installer or kindlewood-sim in $win (scripts/package-windows.sh $win makes them)"
      exit 77
    }
  done
  export TESSALY_E2E_INSIDE_X=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

work=$(mktemp -d)
export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset KINDLEWOOD_REGISTRY
stop_wine() {
  timeout 30 wineserver -k >/dev/null 2>&1 || true
  timeout 30 wineserver -w >/dev/null 2>&1 || true
}
cleanup() {
  [[ -n "${editor:-}" ]] && kill "$editor" 2>/dev/null
  stop_wine
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  import -window root "$work/../windows-e2e-failure.png" 2>/dev/null || true
  [[ -f "${log:-}" ]] && { echo "--- simulator log"; cat -v "$log"; }
  exit 1
}

# Waits for a window whose title matches, gives it the keyboard and prints its id.
focus() {
  local id
  id=$(timeout 60 xdotool search --sync --onlyvisible --name "$1" | head -n 1) || fail "no window '$1'"
  timeout 5 xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
  sleep 0.4
  echo "$id"
}
gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.2
  done
  fail "window '$1' stayed open"
}
keys() {
  xdotool key --delay 120 "$@"
  sleep 0.5
}
type_text() {
  xdotool type --delay 30 "$1"
  sleep 0.4
}
wait_for_file() {
  for _ in $(seq 150); do [[ -s "$1" ]] && return 0; sleep 0.2; done
  fail "$1 was not written"
}

# The steps, the same for both editors: on the "Gene Editor" page the first
# row (the genus gene) is edited, its species moved on by one, the gene closed
# and the genome saved under the name given (the dialog's "&Save" button, not
# Return, which a completion list may take first).
edit_and_save() {
  local target=$1 saved=$2
  focus '^Tessaly' >/dev/null
  keys ctrl+Tab ctrl+Tab
  keys Tab Home space
  keys alt+e
  focus 'Creature: Genus' >/dev/null
  keys Down
  keys alt+c
  gone 'Creature: Genus'
  focus '^Tessaly' >/dev/null
  keys ctrl+s
  focus '^Save Genome File As$' >/dev/null
  keys ctrl+a
  type_text "$target"
  keys alt+s
  wait_for_file "$saved"
  gone '^Save Genome File As$'
}
# File > Quit (the menu's last item: Ctrl+X would cut in a focused text
# box), and "Are you sure you wish to quit?" answered Yes.
quit_editor() {
  focus '^Tessaly' >/dev/null
  keys alt+f Up Return
  focus '^Tessaly$' >/dev/null
  keys alt+y
}

mkdir -p "$work/linux/program" "$work/linux/config/Tessaly" "$work/genomes"
cp "$sample" "$work/genomes/creature.gen"

# --- 1. The Linux editor's bytes.
cp -r "$data"/. "$work/linux/program/"
(
  export HOME="$work/linux" XDG_CONFIG_HOME="$work/linux/config" TESSALY_HOME="$work/linux/program"
  export KINDLEWOOD_REGISTRY="$work/linux/registry.ini" QT_QPA_PLATFORM=xcb
  printf '[Preferences]\nInstalled=yes\n' > "$XDG_CONFIG_HOME/Tessaly/Tessaly.conf"
  "$tessaly" "$work/genomes/creature.gen" > "$work/linux.log" 2>&1 &
  editor=$!
  edit_and_save "$work/genomes/linux.gen" "$work/genomes/linux.gen"
  quit_editor
  for _ in $(seq 100); do kill -0 "$editor" 2>/dev/null || exit 0; sleep 0.2; done
  fail "the Linux editor did not quit"
)
cmp -s "$work/genomes/linux.gen" "$sample" && fail "the Linux editor's steps changed nothing"

# --- 2. A silent install into a new prefix.
timeout 300 wineboot -i </dev/null >"$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log"; fail "wineboot"; }
timeout 120 wineserver -w
timeout 60 wineserver -p </dev/null >/dev/null 2>&1
user=$(ls "$WINEPREFIX/drive_c/users" | grep -vx Public | head -n 1)
home="$WINEPREFIX/drive_c/users/$user"
program="$home/AppData/Local/Programs/Tessaly"
shortcut="$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Tessaly.lnk"
timeout 120 wine "$setup" /S </dev/null >/dev/null 2>&1 || fail "the installer failed"
[[ -f "$program/tessaly.exe" && -f "$program/Qt6Core.dll" && -f "$program/chemicals.def" ]] ||
  fail "the program folder is incomplete: $(ls "$program" 2>&1)"
[[ -f "$program/help/index.html" && -f "$program/licenses/LGPL-3.0-only.txt" ]] || fail "no help or licences"
[[ -f "$shortcut" ]] || fail "no Start menu entry"
reg() { timeout 60 wine reg query "$@" </dev/null 2>/dev/null | tr -d '\r'; }
reg 'HKCU\Software\Classes\.gen' | grep -q 'Tessaly.Genome' || fail ".gen is not Tessaly's"
reg 'HKCU\Software\Classes\Tessaly.Genome\shell\open\command' | grep -qi 'tessaly.exe' || fail "no open command"
# The first-run welcome has been seen (a setting in the registry, as QSettings keeps it).
timeout 60 wine reg add 'HKCU\Software\Tessaly\Tessaly\Preferences' /v Installed /d yes /f </dev/null >/dev/null 2>&1

# --- 3. Opened through the association, the same steps.
root='C:\tessaly-e2e'
log="$WINEPREFIX/drive_c/tessaly-e2e/kindlewood-sim.log"
wine "$sim" --root "$root" --lifetime 600 </dev/null >/dev/null 2>&1 &
timeout 120 bash -c "until head -c 20 '$log' 2>/dev/null | grep -q '^SERVING Vivarium 0'; do sleep 0.1; done" ||
  fail "the simulator did not start"
# Wine's shell reads file types from HKEY_LOCAL_MACHINE only (Windows also
# reads the user's own, where a per-user install puts them), so the open
# command is taken from the registry and run as the shell would.
command=$(reg 'HKCU\Software\Classes\Tessaly.Genome\shell\open\command' | sed -n 's/^ *(Default) *REG_SZ *//p')
opener=$(sed -n 's/^"\([^"]*\)" "%1"$/\1/p' <<<"$command")
[[ -n "$opener" ]] || fail "the open command is not '\"PROGRAM\" \"%1\"': $command"
wine "$opener" "$(winepath -w "$work/genomes/creature.gen")" </dev/null >/dev/null 2>&1 &
editor=$!
edit_and_save "Z:$work/genomes/windows.gen" "$work/genomes/windows.gen"
cmp "$work/genomes/linux.gen" "$work/genomes/windows.gen" || fail "the Windows editor saved other bytes"

# --- 4. "Lay Egg" on the "Export" page (a virgin birth, the defaults).
focus '^Tessaly' >/dev/null
keys ctrl+Tab ctrl+Tab ctrl+Tab
keys alt+l
virgin='inst,sys: wtop,sys: cmra 2223 724,new: simp eggs 8 8 90 0,setv clas 33882624,setv attr 67,anim [0123],new: gene tokn mirl 0 obv0,setv obv1 0,tick 2400,mvto 2472 870,endm'
record=$(printf 'EXECUTE - %s\n%s\n' "${#virgin}" "$virgin")
for _ in $(seq 150); do grep -qaF -- "$virgin" "$log" && break; sleep 0.2; done
grep -qaF -- "$record" "$log" || fail "the log lacks the egg macro"
grep -qaF -- "$(printf 'EGG mirl.gen 5\n20001\n')" "$log" || fail "the log lacks the egg's genome"
cmp -s "$WINEPREFIX/drive_c/tessaly-e2e/Genetics/mirl.gen" "$work/genomes/windows.gen" ||
  fail "mirl.gen differs from the saved genome"

# --- 5. Quit, then a silent uninstall.
quit_editor
for _ in $(seq 100); do kill -0 "$editor" 2>/dev/null || break; sleep 0.2; done
kill -0 "$editor" 2>/dev/null && fail "the editor did not quit"
editor=
timeout 120 wine "$program/uninstall.exe" /S </dev/null >/dev/null 2>&1 || fail "the uninstaller failed"
# It goes on from a copy of itself in the temporary folder: wait until its
# last step (the uninstall entry) is done, or it gives up.
for _ in $(seq 150); do
  if [[ ! -e "$program" && ! -e "$shortcut" ]] &&
    ! reg 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tessaly' | grep -q .; then
    break
  fi
  sleep 0.2
done
[[ -e "$program" ]] && fail "the program folder stayed: $(find "$program")"
[[ -e "$shortcut" ]] && fail "the Start menu entry stayed"
reg 'HKCU\Software\Classes\.gen' | grep -q 'Tessaly' && fail "the association stayed"
reg 'HKCU\Software\Classes\Tessaly.Genome' | grep -q . && fail "the file type stayed"
reg 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tessaly' | grep -q . && fail "the uninstall entry stayed"
reg 'HKCU\Software\Tessaly\Tessaly\Preferences' | grep -q Installed || fail "the user's settings went"
[[ -f "$work/genomes/windows.gen" && -f "$work/genomes/creature.gen" ]] || fail "the user's genomes went"
echo "1 passed, 0 failed"
