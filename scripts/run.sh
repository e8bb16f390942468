#!/usr/bin/env bash
# Installs what is missing, builds, and runs the host on the test applet on
# the simulated board: its events, then a direct CQ parameter set and read back.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh
bash scripts/build.sh build -DVELK_BUILD_BENCH=OFF
./build/bin/fghost TestApplet events get 2000001 set 2000001 2048 get 2000001 "$@"
