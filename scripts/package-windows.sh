#!/usr/bin/env bash
# Makes the Windows package of Tessaly in BUILD_DIR/package/:
#   tessaly-VERSION-windows-x86_64.zip  the program folder, to unpack anywhere
#   tessaly-VERSION-setup.exe           a per-user installer (NSIS)
# usage: scripts/package-windows.sh [BUILD_DIR]   (default build-win-package)
# The build folder is configured for MinGW-w64 against the Qt of
# scripts/setup-qt-mingw.sh when it is not yet; an existing Windows build with
# the editor (build-win-ci) can be given instead.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-win-package}
jobs=${TESSALY_JOBS:-2}
qt=$(./scripts/setup-qt-mingw.sh | tail -n 1)

if ! grep -qs '^TESSALY_QT_MINGW:' "$build/CMakeCache.txt"; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DTESSALY_QT_MINGW="$qt" -DTESSALY_BUILD_TESTS=OFF
fi
cmake --build "$build" -j"$jobs" --target tessaly tessaly_data

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=tessaly-$version
out=$PWD/$build/package
stage=$out/$name
rm -rf "$out"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/licenses"

# The program, Qt as DLLs beside it (so that a user can put another build of
# the same Qt in their place) and the plugins it loads.
x86_64-w64-mingw32-strip -o "$stage/tessaly.exe" "$build/bin/tessaly.exe"
for dll in Qt6Core Qt6Gui Qt6Widgets Qt6Svg; do
  # QtSvg only where the cache has it.
  [[ $dll == Qt6Svg && ! -f "$qt/bin/$dll.dll" ]] && continue
  x86_64-w64-mingw32-strip -o "$stage/$dll.dll" "$qt/bin/$dll.dll"
done
x86_64-w64-mingw32-strip -o "$stage/platforms/qwindows.dll" "$qt/plugins/platforms/qwindows.dll"
x86_64-w64-mingw32-strip -o "$stage/styles/qwindowsvistastyle.dll" "$qt/plugins/styles/qwindowsvistastyle.dll"

# Its program files: the name lists, the species caption files and the help.
(cd data && find . -type f ! -name .keep -print0) | while IFS= read -r -d '' file; do
  mkdir -p "$stage/$(dirname "$file")"
  cp "data/$file" "$stage/$file"
done
cp README.md "$stage/README.md"
cp desktop/tessaly.ico "$stage/tessaly.ico"
cp "$qt"/licenses/* "$stage/licenses/"
cat > "$stage/licenses/README-licences.txt" <<TEXT
Tessaly $version for Windows

Tessaly uses Qt $(sed -n 's/^qt6-base //p' "$qt/tessaly-qt.stamp") (QtCore, QtGui, QtWidgets and the
windows platform plugin), built from Debian's qt6-base source package for
MinGW-w64. Qt is used under the GNU Lesser General Public License version 3
(LGPL-3.0-only.txt in this folder); the other licence texts here are those of
Qt and of the libraries it bundles (debian-copyright says which file is under
which).

Qt is linked dynamically: Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll and the
plugins in platforms\\ and styles\\ beside tessaly.exe. You may replace them
with your own build of the same Qt version for x86_64 MinGW-w64 (posix threads),
for instance one made from the source by scripts/setup-qt-mingw.sh of
Tessaly's source, and Tessaly will use it.
TEXT

(cd "$out" && zip -qr "$name-windows-x86_64.zip" "$name")

# The installer's lists of what it installs and what its uninstaller removes.
(
  cd "$stage"
  find . -type d ! -name . | sort | while read -r dir; do
    printf 'CreateDirectory "$INSTDIR\\%s"\n' "${dir#./}"
  done
  find . -type f | sort | while read -r file; do
    dir=$(dirname "${file#./}")
    if [[ $dir == . ]]; then printf 'SetOutPath "$INSTDIR"\n'; else printf 'SetOutPath "$INSTDIR\\%s"\n' "$dir"; fi
    printf 'File "%s\\%s"\n' "$stage" "${file#./}"
  done
  printf 'SetOutPath "$INSTDIR"\n'
) | sed 's|/|\\|g' > "$out/files.nsh"
(
  cd "$stage"
  find . -type f | sort | while read -r file; do printf 'Delete "$INSTDIR\\%s"\n' "${file#./}"; done
  find . -type d ! -name . | sort -r | while read -r dir; do printf 'RMDir "$INSTDIR\\%s"\n' "${dir#./}"; done
) | sed 's|/|\\|g' > "$out/uninstall.nsh"

makensis -V2 -NOCD -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$out/$name-setup.exe" \
  -X"!addincludedir $out" packaging/windows/tessaly.nsi
ls -l "$out/$name-windows-x86_64.zip" "$out/$name-setup.exe"
