#!/usr/bin/env bash
# build.sh DIR [CMAKE OPTIONS...] [--target TARGET...]: configures the tree
# into DIR and builds it, or only the targets named after --target.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
options=()
targets=()
while (($#)); do
  if [ "$1" = "--target" ]; then
    shift
    targets=("$@")
    break
  fi
  options+=("$1")
  shift
done
# A tree configured with another generator is configured afresh.
if [ -f "$root/$dir/CMakeCache.txt" ]; then
  generator=Unix\ Makefiles
  for ((i = 0; i < ${#options[@]}; i++)); do
    [ "${options[i]}" = "-G" ] && generator=${options[i + 1]}
  done
  grep -q "^CMAKE_GENERATOR:INTERNAL=$generator\$" "$root/$dir/CMakeCache.txt" || rm -rf "$root/$dir"
fi
cmake -S "$root" -B "$root/$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELK_WERROR=ON "${options[@]}" >/dev/null
if ((${#targets[@]})); then
  cmake --build "$root/$dir" -j "$(nproc)" --target "${targets[@]}"
else
  cmake --build "$root/$dir" -j "$(nproc)"
fi
