#!/usr/bin/env bash
# build.sh DIR [CMAKE OPTIONS...]: configures and builds the tree into DIR.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
cmake -S "$root" -B "$root/$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELK_WERROR=ON "$@" >/dev/null
cmake --build "$root/$dir" -j "$(nproc)"
