#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks its desktop files the
# way a desktop would see them: the launcher entry and the metainfo pass
# Debian's validators, the icon is there in every size, and the installed
# MIME database names the types of a genome and of a caption file, both to
# xdg-mime (File::MimeInfo) and to GIO (the GNOME desktop's library).
# Usage: check_desktop_files.sh BUILD_DIR
set -euo pipefail
build=${1:?build directory}

for tool in desktop-file-validate appstreamcli update-mime-database xdg-mime mimetype gio; do
  if ! command -v "$tool" >/dev/null; then
    echo "missing $tool: run scripts/setup.sh" >&2
    exit 1
  fi
done

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
id=org.tessaly.Tessaly

desktop-file-validate "$share/applications/$id.desktop"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
if grep -q '@PROJECT_VERSION@' "$share/metainfo/$id.metainfo.xml"; then
  echo "metainfo: the release version was not filled in" >&2
  exit 1
fi
grep -qx 'MimeType=application/x-kindlewood-genome;' "$share/applications/$id.desktop"

test -s "$share/icons/hicolor/scalable/apps/$id.svg"
for size in 16 32 48 64 128 256; do
  test -s "$share/icons/hicolor/${size}x${size}/apps/$id.png" || { echo "no ${size}px icon" >&2; exit 1; }
done

update-mime-database "$share/mime"
files=$prefix/files
mkdir -p "$files" "$prefix/home"
# A genome as Tessaly writes it: a gene record, "gend", zeros up to 20001 bytes.
printf 'gene\002\001\001\000\000\000\000EVE_ADAMgend' > "$files/Creature.gen"
truncate -s 20001 "$files/Creature.gen"
# Other ".gen" files: text (one starting with the letters of the marker) and
# a Genesis ROM image.
printf 'not a genome' > "$files/odd.gen"
printf 'general notes about genes\n' > "$files/notes.gen"
truncate -s 512 "$files/rom.gen"
printf 'SEGA GENESIS' | dd of="$files/rom.gen" bs=1 seek=256 conv=notrunc status=none
printf '\000\000' > "$files/Creature.gno"

# query DATA_DIRS FILE: the type a desktop finds with only DATA_DIRS' databases
# (no desktop's own database, no user's database): "XDG-MIME'S GIO'S".
query() {
  local in_dirs=(env -u XDG_CURRENT_DESKTOP -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID -u DESKTOP_SESSION
    XDG_DATA_HOME="$prefix/home" XDG_DATA_DIRS="$1")
  local by_xdg by_gio
  by_xdg=$("${in_dirs[@]}" xdg-mime query filetype "$files/$2")
  by_gio=$("${in_dirs[@]}" gio info -a standard::content-type "$files/$2" | sed -n 's/^ *standard::content-type: //p')
  echo "$by_xdg $by_gio"
}

status=0
# expect DATA_DIRS FILE "XDG-MIME'S GIO'S"
expect() {
  local got
  got=$(query "$1" "$2")
  if [[ "$got" != "$3" ]]; then
    echo "the type of $2 with XDG_DATA_DIRS=$1 (xdg-mime, gio): '$got', expected '$3'" >&2
    status=1
  fi
}
genome="application/x-kindlewood-genome application/x-kindlewood-genome"
captions="application/x-kindlewood-captions application/x-kindlewood-captions"
# The installed prefix alone.
expect "$share" Creature.gen "$genome"
expect "$share" Creature.gno "$captions"
# As on a desktop, with the system's database after the prefix: it claims
# "*.gen" for another type. A genome is still ours; every other ".gen" keeps
# the type the system gives it without us.
system=/usr/share
expect "$share:$system" Creature.gen "$genome"
expect "$share:$system" Creature.gno "$captions"
for other in odd.gen notes.gen rom.gen; do
  theirs=$(query "$system" "$other")
  if [[ "$theirs" == *application/x-kindlewood-genome* ]]; then
    echo "the system's own database types $other as a genome: $theirs" >&2
    status=1
  fi
  expect "$share:$system" "$other" "$theirs"
done
exit $status
