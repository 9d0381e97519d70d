#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on the staged root (or on --root DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
exec "${BUILD_DIR:-build}/root/ledger" "$@"
