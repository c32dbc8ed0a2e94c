#!/usr/bin/env bash
# Installs the Debian 12 packages Tessaly needs to build, test and run,
# skipping those already present. Quick and silent when nothing is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build lld
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl1-mesa-dev
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libcli11-dev
  dbus dbus-x11
  clang libclang-rt-14-dev
  xvfb xauth xdotool imagemagick
  g++-mingw-w64-x86-64 g++-mingw-w64-i686-posix wine wine64 googletest nsis zip fonts-dejavu-core
  desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl libglib2.0-bin
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  if [[ "$status" != "install ok installed" ]]; then
    missing+=("$package")
  fi
done

if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  as_root=()
else
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
