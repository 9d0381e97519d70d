#!/usr/bin/env bash
# Configures and builds into build/ (the staged program root is build/root/).
# Without arguments it builds everything (program, tools, tests, benchmarks); with target names
# only those and what they need, e.g. `bash scripts/build.sh ledger` for the program alone.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$BUILD_DIR" -j "$(nproc)" "${targets[@]}"
