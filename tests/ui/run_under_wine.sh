#!/usr/bin/env bash
# Runs a QtTest program of the Windows build under Wine on the offscreen
# platform: run_under_wine.sh WINE PROGRAM.exe [test functions...]
# Wine hands no QT_* variables to Windows programs, so the platform is given
# on the command line. The log goes through a file, since a QtTest program
# under Wine writes nothing to a pipe.
set -uo pipefail
wine=$1
program=$2
shift 2
log=$(mktemp "${TMPDIR:-/tmp}/tessaly-qttest.XXXXXX")
trap 'rm -f "$log"' EXIT
"$wine" "$program" -platform offscreen -o "$log,txt" "$@"
status=$?
cat "$log"
exit "$status"
