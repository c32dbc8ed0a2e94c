#!/usr/bin/env bash
# Starts the editor under xvfb-run and, with keystrokes only, creates a new
# genome, renames its genus gene, saves it, loads it again and saves it once
# more. The genome files must equal what "tessaly-cli new" writes, and the
# caption files must hold the new caption.
#
# usage: new_rename_save_reload.sh TESSALY TESSALY-CLI DATA-DIR
# Exits 77 (skipped) when xvfb-run or xdotool is missing.
set -euo pipefail

tessaly=$1
cli=$2
data=$3

if [[ -z "${TESSALY_E2E_INSIDE_X:-}" ]]; then
  for tool in xvfb-run xdotool; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed"
      exit 77
    fi
  done
  export TESSALY_E2E_INSIDE_X=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

work=$(mktemp -d)
trap 'kill "$editor" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/program" "$work/home/.config/Tessaly" "$work/genetics"
cp -r "$data"/. "$work/program/"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" TESSALY_HOME="$work/program"
export KINDLEWOOD_REGISTRY="$work/registry.ini" QT_QPA_PLATFORM=xcb
# The first-run welcome has been seen; Kindlewood's genome directory is known.
printf '[Preferences]\nInstalled=yes\n' > "$XDG_CONFIG_HOME/Tessaly/Tessaly.conf"
printf '[Software]\nQuorrel\\Kindlewood\\1.0\\Genetics%%20Directory=%s/\n' "$work/genetics" > "$KINDLEWOOD_REGISTRY"

fail() {
  echo "FAIL: $*"
  import -window root "$work/../e2e-failure.png" 2>/dev/null || true
  exit 1
}

# Waits for a window whose title matches, gives it the keyboard and prints its id.
focus() {
  local id
  id=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -1) || fail "no window '$1'"
  timeout 5 xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
  sleep 0.4
  echo "$id"
}

keys() {
  xdotool key --delay 80 "$@"
  sleep 0.4
}

type_text() {
  xdotool type --delay 20 "$1"
  sleep 0.3
}

"$tessaly" > "$work/editor.log" 2>&1 &
editor=$!

main=$(focus '^Tessaly')

# File > New Genome: the genus editor opens.
keys alt+f Return
timeout 20 xdotool search --sync --onlyvisible --name '001 Header Gene' >/dev/null || fail "genus editor did not open"

# "Gene Editor" page, first row, "&Rename Gene".
focus '^Tessaly \(' >/dev/null
keys ctrl+Tab ctrl+Tab
keys Tab Home space
keys alt+r
focus '^Rename Gene$' >/dev/null
keys ctrl+a
type_text "Renamed by e2e"
keys Return

# Save Genome As.
focus '^Tessaly \(' >/dev/null
keys ctrl+s
focus '^Save Genome File As$' >/dev/null
keys ctrl+a
type_text "$work/genetics/first.gen"
keys Return
for _ in $(seq 50); do [[ -f "$work/genetics/first.gno" ]] && break; sleep 0.2; done
[[ -f "$work/genetics/first.gen" ]] || fail "first.gen was not saved"

# Load it again (one gene: nothing is asked), then save it under another name.
focus '^Tessaly \(' >/dev/null
keys ctrl+o
focus '^Open Genome File$' >/dev/null
keys ctrl+a
type_text "$work/genetics/first.gen"
keys Return
sleep 1
focus '^Tessaly' >/dev/null
keys ctrl+s
focus '^Save Genome File As$' >/dev/null
keys ctrl+a
type_text "$work/genetics/second.gen"
keys Return
for _ in $(seq 50); do [[ -f "$work/genetics/second.gno" ]] && break; sleep 0.2; done
[[ -f "$work/genetics/second.gen" ]] || fail "second.gen was not saved"

# Quit: "Are you sure you wish to quit?" is answered Yes.
focus '^Tessaly' >/dev/null
keys ctrl+x
focus '^Tessaly$' >/dev/null
keys alt+y
for _ in $(seq 50); do kill -0 "$editor" 2>/dev/null || break; sleep 0.2; done
kill -0 "$editor" 2>/dev/null && fail "the editor did not quit"

"$cli" new "$work/expected.gen" >/dev/null
cmp "$work/expected.gen" "$work/genetics/first.gen" || fail "first.gen differs from tessaly-cli new"
cmp "$work/expected.gen" "$work/genetics/second.gen" || fail "second.gen differs from tessaly-cli new"
for gno in first second; do
  captions=$("$cli" captions "$work/genetics/$gno.gno")
  grep -q '"Renamed by e2e"' <<<"$captions" || fail "$gno.gno lacks the new caption: $captions"
  grep -q 'Header Gene' <<<"$captions" && fail "$gno.gno still holds the old caption: $captions"
done
echo "1 passed, 0 failed"
