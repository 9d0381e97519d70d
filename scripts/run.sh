#!/usr/bin/env bash
# Installs what is missing, builds the program alone (with its service tool and the template
# databases, not the tests), and starts it on the staged root (or on --root DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh ledger
exec "${BUILD_DIR:-build}/root/ledger" "$@"
