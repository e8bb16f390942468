#!/usr/bin/env bash
# Installs what is missing of the native build, builds the applets, the
# simulated platform and the host (no tests, no benchmarks), and opens the
# applets with the host on the simulated board: Castrel's identity and a
# line-trigger setting, Orvalin's identity and board status, then every
# other applet's identity, each followed by a configuration save
# (build/<applet>.wqf).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
applets=()
for dir in applets/*/; do
  applet=$(basename "$dir")
  [ "$applet" = common ] || applets+=("$applet")
done
bash scripts/install-deps.sh --main
bash scripts/build.sh build -DVELK_BUILD_TESTS=OFF -DVELK_BUILD_BENCH=OFF \
  --target "${applets[@]}" pentaro delmora velk_hw logrelay fghost
./build/bin/fghost Castrel get FG_APPLET_VERSION get FG_HAP_FILE set FG_LINETRIGGERMODE ASYNC_TRIGGER \
  get FG_LINETRIGGERMODE save build/castrel.wqf
./build/bin/fghost Orvalin get FG_APPLET_VERSION get FG_HAP_FILE get FG_APPLET_ID \
  get FG_SYSTEMMONITOR_FPGA_TEMPERATURE get FG_NR_OF_PROCESSES save build/orvalin.wqf "$@"
for applet in "${applets[@]}"; do
  case "$applet" in Castrel | Orvalin) continue ;; esac
  ./build/bin/fghost "$applet" get FG_APPLET_VERSION get FG_HAP_FILE get FG_APPLET_ID \
    save "build/$(echo "$applet" | tr '[:upper:]' '[:lower:]').wqf"
done
