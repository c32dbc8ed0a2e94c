#!/usr/bin/env bash
# Builds Tessaly (Release) in build/ and starts the editor.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh

jobs=${TESSALY_JOBS:-2}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$jobs"

if [[ -x build/bin/tessaly ]]; then
  exec build/bin/tessaly "$@"
fi
# The editor is not part of this build: show what the command-line tool does.
build/bin/tessaly-cli || true
