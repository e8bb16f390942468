#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole suite: plain, then under
# AddressSanitizer with UndefinedBehaviorSanitizer, then the tests with several
# host threads under ThreadSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh
jobs=$(nproc)

echo "== plain build"
bash scripts/build.sh build
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== AddressSanitizer + UndefinedBehaviorSanitizer"
bash scripts/build.sh build-asan -DVELK_SANITIZE=address,undefined -DVELK_BUILD_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== ThreadSanitizer (several host threads on one instance, locks)"
bash scripts/build.sh build-tsan -DVELK_SANITIZE=thread -DVELK_BUILD_BENCH=OFF
TSAN_OPTIONS=halt_on_error=1 ./build-tsan/tests/applet_tests --gtest_filter='*Concurrent*'
TSAN_OPTIONS=halt_on_error=1 ./build-tsan/tests/framework_tests --gtest_filter='*Lock*:-*WithDispatcher*'
