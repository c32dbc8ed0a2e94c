#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every check:
#   1. build-ci/       gcc, all targets; ctest on a private session bus, offscreen
#   2. build-fuzz-ci/  clang + libFuzzer; every fuzz target replays its saved corpus
#   3. build-asan-ci/  gcc + ASan/UBSan, every test but the end-to-end one
#                      (which it does not build)
#   4. build-win-ci/   MinGW-w64 against the Qt of scripts/setup-qt-mingw.sh
#                      (built once into a cache): core, tessaly-cli, the DDE
#                      transport, kindlewood-sim, the link bridge and the
#                      editor for Windows; their tests and the window tests
#                      run under Wine; then tessaly-cli of build-ci through
#                      the bridge to kindlewood-sim
#   5. build-win32-ci/ the link bridge for 32-bit Windows (i686 MinGW-w64)
#   6. build-win-ci/package/ the zip and the installer of the Windows editor;
#                      the installed editor's end-to-end test under Wine
# Exits non-zero on the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${TESSALY_JOBS:-2}
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

step() { printf '\n=== %s ===\n' "$*"; }

# ccache, when installed, keeps compiled objects between runs; the cache is
# shared by clones in other folders.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
fi

# A whole build from scratch, as here, is quicker with the sources compiled
# sixteen to a unit (each header is read once per unit, not once per source),
# the Qt headers precompiled, line tables in place of full debug information
# (enough for backtraces and the sanitizers' reports, and a fifth less compile
# time) and lld, which links the test programs in a third of the default
# linker's time.
unity=(-DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16)
lean_debug=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG")
fast_link=()

step "setup"
./scripts/setup.sh
if command -v ld.lld >/dev/null; then
  fast_link=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld)
fi

step "build (build-ci)"
cmake -S . -B build-ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSALY_WERROR=ON -DTESSALY_PCH=ON \
  "${unity[@]}" "${lean_debug[@]}" "${fast_link[@]}" "${launcher[@]}"
cmake --build build-ci -j"$jobs"

step "tests (build-ci)"
# Tests that share state (the end-to-end test's X display) run alone; the
# bridge's and the Windows editor's end-to-end tests run after the Windows
# step.
dbus-run-session -- ctest --test-dir build-ci --output-on-failure --timeout 600 -j"$jobs" -LE 'bridge|windows'

step "fuzz targets replay their corpora (build-fuzz-ci)"
CC=clang CXX=clang++ cmake -S . -B build-fuzz-ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTESSALY_BUILD_FUZZ=ON -DTESSALY_BUILD_UI=OFF -DTESSALY_BUILD_TESTS=OFF -DTESSALY_BUILD_BENCH=OFF "${launcher[@]}"
cmake --build build-fuzz-ci -j"$jobs" --target fuzz_all
for corpus in fuzz/corpus/*/; do
  target=$(basename "$corpus")
  binary=build-fuzz-ci/bin/$target
  if [[ ! -x "$binary" ]]; then
    echo "no fuzz target for corpus $corpus" >&2
    exit 1
  fi
  mapfile -t inputs < <(find "$corpus" -type f | sort)
  [[ ${#inputs[@]} -gt 0 ]] || continue
  echo "$target: ${#inputs[@]} inputs"
  "$binary" "${inputs[@]}" > "build-fuzz-ci/$target.log" 2>&1 || {
    tail -n 60 "build-fuzz-ci/$target.log" >&2
    exit 1
  }
done

step "core, command-line and window tests under ASan/UBSan (build-asan-ci)"
cmake -S . -B build-asan-ci -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSALY_WERROR=ON \
  -DTESSALY_SANITIZE=ON -DTESSALY_BUILD_BENCH=OFF -DTESSALY_BUILD_EDITOR=OFF -DTESSALY_PCH=ON \
  -DCMAKE_CXX_FLAGS_DEBUG=-g1 "${unity[@]}" "${fast_link[@]}" "${launcher[@]}"
cmake --build build-asan-ci -j"$jobs"
# The end-to-end test drives the real editor under Xvfb; it runs in build-ci,
# so this build has neither the test nor the editor it starts.
dbus-run-session -- ctest --test-dir build-asan-ci --output-on-failure --timeout 900 -j"$jobs" -E '^e2e_'

step "Qt for MinGW-w64 (built once into ~/.cache/tessaly; the first run takes a while)"
qt_mingw=$(TESSALY_JOBS=$jobs ./scripts/setup-qt-mingw.sh | tail -n 1)

step "Windows build, tests under Wine (build-win-ci)"
cmake -S . -B build-win-ci -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSALY_WERROR=ON -DTESSALY_QT_MINGW="$qt_mingw" -DTESSALY_BUILD_UI=ON \
  "${lean_debug[@]}" "${launcher[@]}"
cmake --build build-win-ci -j"$jobs"
# The window tests keep to themselves and run side by side; the others talk
# to kindlewood-sim one at a time.
./scripts/wine-tests.sh build-win-ci -E '^test_'
./scripts/wine-tests.sh build-win-ci -R '^test_' -j"$jobs"

step "the link bridge for 32-bit Windows (build-win32-ci)"
cmake -S . -B build-win32-ci -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-i686.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSALY_WERROR=ON -DTESSALY_BUILD_TESTS=OFF
cmake --build build-win32-ci -j"$jobs" --target tessaly-link-bridge

step "the Linux link through the bridge under Wine (build-ci with build-win-ci)"
ctest --test-dir build-ci --output-on-failure --timeout 600 -L bridge

step "the Windows package, installed, used and uninstalled under Wine (build-win-ci/package)"
TESSALY_JOBS=$jobs ./scripts/package-windows.sh build-win-ci
ctest --test-dir build-ci --output-on-failure --timeout 600 -L windows

step "all checks passed"
