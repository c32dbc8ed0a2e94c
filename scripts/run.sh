#!/usr/bin/env bash
# Builds Tessaly (Release) in build/ and starts the editor.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh

jobs=${TESSALY_JOBS:-2}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSALY_BUILD_UI=ON
cmake --build build -j"$jobs" --target tessaly tessaly-cli

exec build/bin/tessaly "$@"
