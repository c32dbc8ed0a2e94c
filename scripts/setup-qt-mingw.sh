#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (MinGW-w64) from Debian's own qt6-base source
# package, the same version as the installed qt6-base-dev, whose moc, rcc and
# uic it uses as host tools. Qt is built as DLLs (QtCore, QtGui, QtWidgets,
# QtTest, the windows and offscreen platform plugins) that carry their C and
# C++ runtime (linked with -static, as the project's own programs are), and installed into a cache folder outside the checkout:
#   ${TESSALY_QT_MINGW:-~/.cache/tessaly/qt6-mingw-VERSION}
# A stamp file there names the source version and the configure options; while
# they are unchanged the script returns at once. It prints the cache folder as
# its last line of output.
#
# The source is fetched with a private apt source list, so the system's apt
# configuration and package lists are left as they are. A failure at any step
# leaves no cache folder behind.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${TESSALY_JOBS:-2}
mirror=${TESSALY_DEBIAN_MIRROR:-http://deb.debian.org/debian}
suite=${TESSALY_DEBIAN_SUITE:-bookworm}
keyring=/usr/share/keyrings/debian-archive-keyring.gpg

# The host tools must be the very version of the source.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null) || {
  echo "setup-qt-mingw: qt6-base-dev is not installed (run scripts/setup.sh first)" >&2
  exit 1
}
upstream=${version#*:}
upstream=${upstream%%+*}
upstream=${upstream%%-*}
prefix=${TESSALY_QT_MINGW:-$HOME/.cache/tessaly/qt6-mingw-$upstream}

say() { printf 'setup-qt-mingw: %s\n' "$*" >&2; }

# GCC's interprocedural register allocation lets Qt's code keep a register live
# across calls into functions that the program's own copies may replace at
# link time (std::mt19937 is one); -fno-ipa-ra makes Qt assume the full
# calling convention. Direct2D stays on: it brings QtGui's DirectWrite font
# database, which the Windows platform plugin needs.
qt_options=(
  -DBUILD_SHARED_LIBS=ON
  -DCMAKE_SHARED_LINKER_FLAGS=-static -DCMAKE_MODULE_LINKER_FLAGS=-static
  -DCMAKE_BUILD_TYPE=Release
  "-DCMAKE_C_FLAGS=-fno-ipa-ra"
  "-DCMAKE_CXX_FLAGS=-fno-ipa-ra"
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_icu=OFF -DFEATURE_direct2d=ON -DFEATURE_freetype=ON
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
  # Debian's source leaves out the Wintab header that tablet input needs.
  -DFEATURE_tabletevent=OFF
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)
stamp_text="qt6-base $version
toolchain x86_64-w64-mingw32-g++-posix $(x86_64-w64-mingw32-g++-posix -dumpversion 2>/dev/null || echo missing)
${qt_options[*]}"

if [[ -f "$prefix/tessaly-qt.stamp" && "$(cat "$prefix/tessaly-qt.stamp")" == "$stamp_text" ]]; then
  echo "$prefix"
  exit 0
fi

say "building Qt $version for MinGW-w64 into $prefix (the longest step of a fresh set-up)"
work=$(mktemp -d "${TMPDIR:-/tmp}/tessaly-qt-mingw.XXXXXX")
staging="$prefix.partial"
cleanup() {
  local status=$?
  rm -rf "$work"
  if [[ $status -ne 0 ]]; then
    rm -rf "$staging"
    say "failed; no Qt was installed in $prefix"
  fi
}
trap cleanup EXIT
rm -rf "$staging"

say "fetching the qt6-base $version source package from $mirror ($suite)"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src"
printf 'deb-src [signed-by=%s] %s %s main\n' "$keyring" "$mirror" "$suite" > "$work/apt/sources.list"
apt_options=(
  -o "Dir::Etc::SourceList=$work/apt/sources.list"
  -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$work/apt/lists"
  -o "Dir::Cache=$work/apt/cache"
  -o APT::Sandbox::User=root
  -o Acquire::Retries=3
  -o Acquire::http::Timeout=30
)
if ! apt-get "${apt_options[@]}" -q update >"$work/apt.log" 2>&1 ||
  grep -qE '^(W|E): (Failed|Some index files failed)' "$work/apt.log"; then
  cat "$work/apt.log" >&2
  say "cannot reach the Debian archive at $mirror"
  exit 1
fi
if ! (cd "$work/src" && apt-get "${apt_options[@]}" -q source --download-only "qt6-base=$version") \
  >>"$work/apt.log" 2>&1; then
  cat "$work/apt.log" >&2
  say "cannot download the qt6-base $version source package"
  exit 1
fi

# apt checked the .dsc against the signed Sources index; the .dsc in turn
# names the hash of every file of the package.
dsc=$(find "$work/src" -maxdepth 1 -name 'qt6-base_*.dsc' | head -n 1)
[[ -n "$dsc" ]] || { say "no .dsc was downloaded"; exit 1; }
listed=0
while read -r hash size name; do
  [[ -n "$name" ]] || continue
  file="$work/src/$name"
  if [[ ! -f "$file" ]] || [[ $(stat -c %s "$file") != "$size" ]] ||
    [[ $(sha256sum "$file" | cut -d' ' -f1) != "$hash" ]]; then
    say "$name does not match the SHA-256 hash its .dsc gives"
    exit 1
  fi
  listed=$((listed + 1))
done < <(sed -n '/^Checksums-Sha256:/,/^[^ ]/{/^ /p}' "$dsc")
[[ $listed -gt 0 ]] || { say "the .dsc lists no SHA-256 hashes"; exit 1; }
say "the $listed files of $(basename "$dsc") match its hashes"

say "unpacking with Debian's patches"
dpkg-source -x "$dsc" "$work/src/qtbase" >>"$work/apt.log" 2>&1 || {
  cat "$work/apt.log" >&2
  say "dpkg-source could not unpack $(basename "$dsc")"
  exit 1
}

cat > "$work/toolchain.cmake" <<'EOF'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF

say "configuring"
cmake -S "$work/src/qtbase" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" -DCMAKE_INSTALL_PREFIX="$staging" \
  "${qt_options[@]}" >"$work/configure.log" 2>&1 || {
  tail -n 80 "$work/configure.log" >&2
  say "configuring Qt failed"
  exit 1
}
say "compiling with $jobs jobs"
cmake --build "$work/build" -j"$jobs" >"$work/build.log" 2>&1 || {
  grep -A12 -m 5 -E '(error:|^FAILED:)' "$work/build.log" >&2 || tail -n 80 "$work/build.log" >&2
  say "building Qt failed"
  exit 1
}
cmake --install "$work/build" >"$work/install.log" 2>&1 || {
  tail -n 40 "$work/install.log" >&2
  say "installing Qt failed"
  exit 1
}
# The licence texts go with every copy of Qt that a package ships.
mkdir -p "$staging/licenses"
cp "$work/src/qtbase"/LICENSES/*.txt "$staging/licenses/" 2>/dev/null || true
cp "$work/src/qtbase"/debian/copyright "$staging/licenses/debian-copyright" 2>/dev/null || true
printf '%s\n' "$stamp_text" > "$staging/tessaly-qt.stamp"
rm -rf "$prefix"
mv "$staging" "$prefix"
say "Qt for MinGW-w64 is in $prefix"
echo "$prefix"
