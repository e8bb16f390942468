#!/usr/bin/env bash
# run.sh: installs what is missing of the native build, builds the applets, the
# simulated platform and the host (no tests, no benchmarks) as one target, and
# opens the applets with the host on the simulated board: Castrel's identity
# and a line-trigger setting, Orvalin's identity and board status, then every
# other applet's identity, each followed by a configuration save
# (build/<applet>.wqf). Names each applet as it opens it and each file it
# wrote, and ends with a summary line.
set -euo pipefail
# A usage error prints the synopsis alone: piped into head, usage could die of
# SIGPIPE and exit 141 under pipefail instead of 2.
synopsis="usage: bash scripts/run.sh [-h|--help]"
usage() {
  echo "$synopsis"
  echo "Builds the applets, the simulated platform and the host fghost into build/,"
  echo "then opens every applet on the simulated board, reads its identity and saves"
  echo "its configuration to build/<applet>.wqf. Takes no arguments."
}
case "${1:-}" in
  "") ;;
  -h | --help) usage; exit 0 ;;
  *) echo "run.sh: unknown argument '$1'" >&2; echo "$synopsis" >&2; exit 2 ;;
esac

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
applets=()
for dir in applets/*/; do
  applet=$(basename "$dir")
  [ "$applet" = common ] || applets+=("$applet")
done
bash scripts/install-deps.sh --main
bash scripts/build.sh build -DVELK_BUILD_TESTS=OFF -DVELK_BUILD_BENCH=OFF --target velk_main

opened=0
written=0
# open_applet APPLET COMMAND...: runs the host on APPLET with the commands and
# a save to build/<applet>.wqf.
open_applet() {
  local applet=$1
  shift
  local file
  file=build/$(echo "$applet" | tr '[:upper:]' '[:lower:]').wqf
  echo "== $applet ($root/build/lib/$applet.so)"
  opened=$((opened + 1))
  if ! ./build/bin/fghost "$applet" "$@" save "$file"; then
    echo "run.sh: $applet failed ($opened of ${#applets[@]} applets opened, $written files written)" >&2
    exit 1
  fi
  written=$((written + 1))
  echo "$applet: configuration written to $root/$file"
}
open_applet Castrel get FG_APPLET_VERSION get FG_HAP_FILE set FG_LINETRIGGERMODE ASYNC_TRIGGER get FG_LINETRIGGERMODE
open_applet Orvalin get FG_APPLET_VERSION get FG_HAP_FILE get FG_APPLET_ID get FG_SYSTEMMONITOR_FPGA_TEMPERATURE \
  get FG_NR_OF_PROCESSES
for applet in "${applets[@]}"; do
  case "$applet" in Castrel | Orvalin) continue ;; esac
  open_applet "$applet" get FG_APPLET_VERSION get FG_HAP_FILE get FG_APPLET_ID
done
echo "run.sh: $opened applets opened, $written configuration files written to $root/build"
