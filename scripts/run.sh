#!/usr/bin/env bash
# Installs what is missing, builds, and opens the applets with the host on
# the simulated board: Castrel's identity and a line-trigger setting,
# Jarnwell's identity, then Orvalin's identity and board status, each
# followed by a configuration save.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh
bash scripts/build.sh build -DVELK_BUILD_BENCH=OFF
./build/bin/fghost Castrel get FG_APPLET_VERSION get FG_HAP_FILE set FG_LINETRIGGERMODE ASYNC_TRIGGER \
  get FG_LINETRIGGERMODE save build/castrel.wqf
./build/bin/fghost Jarnwell get FG_APPLET_VERSION get FG_HAP_FILE get FG_CAMERA_LINK_CAMTYPE save build/jarnwell.wqf
./build/bin/fghost Orvalin get FG_APPLET_VERSION get FG_HAP_FILE get FG_APPLET_ID \
  get FG_SYSTEMMONITOR_FPGA_TEMPERATURE get FG_NR_OF_PROCESSES save build/orvalin.wqf "$@"
