#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole suite under
# AddressSanitizer with UndefinedBehaviorSanitizer, the tests with several host
# threads under ThreadSanitizer, each fuzz target for a bounded time, the
# Windows x64 cross build with the whole suite under wine, and finally the
# whole suite plain.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh
jobs=$(nproc)

echo "== AddressSanitizer + UndefinedBehaviorSanitizer"
bash scripts/build.sh build-asan -DVELK_SANITIZE=address,undefined -DVELK_BUILD_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== ThreadSanitizer (several host threads on one instance, locks)"
bash scripts/build.sh build-tsan -DVELK_SANITIZE=thread -DVELK_BUILD_BENCH=OFF
TSAN_OPTIONS=halt_on_error=1 ./build-tsan/tests/applet_tests --gtest_filter='*Concurrent*'
TSAN_OPTIONS=halt_on_error=1 ./build-tsan/tests/framework_tests --gtest_filter='*Lock*:-*WithDispatcher*'

echo "== fuzzing (libFuzzer with AddressSanitizer, a bounded time per target)"
CC=clang CXX=clang++ bash scripts/build.sh build-fuzz -DVELK_FUZZ=ON -DVELK_BUILD_TESTS=OFF -DVELK_BUILD_BENCH=OFF
fuzz_seconds=${VELK_FUZZ_SECONDS:-20}
for target in build-fuzz/fuzz/*_fuzz; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  work=$(mktemp -d)
  echo "-- $name (${fuzz_seconds}s)"
  if ! "$target" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 \
      "$work" "fuzz/corpus/$name" >"$work.log" 2>&1; then
    tail -n 60 "$work.log"
    echo "fuzz target $name failed"
    exit 1
  fi
  grep -E "^#[0-9]+.*DONE" "$work.log" | tail -n 1 || true
  rm -rf "$work" "$work.log"
done

echo "== Windows x64 (mingw-w64 cross build, the suite under wine)"
bash scripts/build.sh build-win -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw64.cmake -DVELK_BUILD_BENCH=OFF
bash scripts/wine-env.sh ctest --test-dir build-win --output-on-failure -j "$jobs"

echo "== plain build (last, so that its summary closes the run)"
bash scripts/build.sh build
ctest --test-dir build --output-on-failure -j "$jobs"
