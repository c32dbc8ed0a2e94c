#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks its desktop files the
# way a desktop would see them: the launcher entry and the metainfo pass
# Debian's validators, the icon is there in every size, and the installed
# MIME database names the types of a genome and of a caption file.
# Usage: check_desktop_files.sh BUILD_DIR
set -euo pipefail
build=${1:?build directory}

for tool in desktop-file-validate appstreamcli update-mime-database xdg-mime mimetype; do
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
printf 'gene\002\001\001\000\000\000\000gend' > "$files/Creature.gen"
printf 'not a genome' > "$files/odd.gen"
printf '\000\000' > "$files/Creature.gno"

query() {
  # Only the installed prefix: no desktop's own database, no user's database.
  env -u XDG_CURRENT_DESKTOP -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID -u DESKTOP_SESSION \
    XDG_DATA_HOME="$prefix/home" XDG_DATA_DIRS="$share" xdg-mime query filetype "$1"
}

status=0
expect() {
  local got
  got=$(query "$files/$1")
  if [[ "$got" != "$2" ]]; then
    echo "xdg-mime query filetype $1: '$got', expected '$2'" >&2
    status=1
  fi
}
expect Creature.gen application/x-kindlewood-genome
expect odd.gen application/x-kindlewood-genome
expect Creature.gno application/x-kindlewood-captions
exit $status
