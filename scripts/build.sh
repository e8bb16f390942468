#!/usr/bin/env bash
# build.sh DIR [CMAKE OPTIONS...] [--target TARGET...]: configures the tree
# into DIR and builds it, or only the targets named after --target.
set -euo pipefail
# A usage error prints the synopsis alone: piped into head, usage could die of
# SIGPIPE and exit 141 under pipefail instead of 2.
synopsis="usage: bash scripts/build.sh DIR [CMAKE OPTION...] [--target TARGET...]"
usage() {
  echo "$synopsis"
  echo "Configures the tree into DIR (relative to the repository; RelWithDebInfo, warnings"
  echo "as errors) and builds everything, or the targets named after --target, on every"
  echo "core. CMAKE OPTIONs are -DVAR=VALUE, -UVAR, -G GENERATOR, -T TOOLSET, -A PLATFORM,"
  echo "-C CACHE_SCRIPT and -W... warning switches; a tree configured with another"
  echo "generator is configured afresh. Targets of one stage: velk_main (what run.sh runs),"
  echo "velk_thread_checks, velk_fuzz_targets."
}
refuse() {
  echo "build.sh: $1" >&2
  echo "$synopsis" >&2
  exit 2
}
case "${1:-}" in
  "") refuse "no build directory given" ;;
  -h | --help) usage; exit 0 ;;
  -*) refuse "the first argument is the build directory, not '$1'" ;;
esac
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
# The tree is removed when it was configured with another generator: never
# the repository itself.
if [ -d "$root/$dir" ] && [ "$(cd "$root/$dir" && pwd)" = "$root" ]; then
  refuse "the build directory must not be the repository itself"
fi
options=()
targets=()
generator=Unix\ Makefiles
while (($#)); do
  case "$1" in
    --target)
      shift
      (($#)) || refuse "--target names no target"
      targets=("$@")
      break
      ;;
    -h | --help) usage; exit 0 ;;
    -G | -T | -A | -C)
      (($# >= 2)) || refuse "$1 takes a value"
      [ "$1" = -G ] && generator=$2
      options+=("$1" "$2")
      shift 2
      ;;
    -D?* | -U?* | -W?* | -G?* | -T?* | -A?* | -C?*)
      [[ $1 == -G?* ]] && generator=${1#-G}
      options+=("$1")
      shift
      ;;
    *) refuse "unknown option '$1'" ;;
  esac
done
if ! command -v cmake >/dev/null; then
  echo "build.sh: CMake is not installed: 'bash scripts/install-deps.sh --main' installs it and the compiler" >&2
  echo "(the main job's needs); 'bash scripts/install-deps.sh --native' installs what the native tests and" >&2
  echo "benchmarks need too, 'bash scripts/install-deps.sh' everything the test command needs" >&2
  exit 1
fi
if [ -f "$root/$dir/CMakeCache.txt" ]; then
  grep -q "^CMAKE_GENERATOR:INTERNAL=$generator\$" "$root/$dir/CMakeCache.txt" || rm -rf "$root/$dir"
fi
cmake -S "$root" -B "$root/$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELK_WERROR=ON "${options[@]}" >/dev/null
if ((${#targets[@]})); then
  cmake --build "$root/$dir" -j "$(nproc)" --target "${targets[@]}"
else
  cmake --build "$root/$dir" -j "$(nproc)"
fi
