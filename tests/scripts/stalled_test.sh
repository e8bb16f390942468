#!/usr/bin/env bash
# stalled_test.sh ROOT: a test that never ends fails its ctest run by name
# within the build tree's default timeout, and the other tests still run: a
# tiny project in a directory of its own sets the default as the project's
# tests do (cmake/TestTimeout.cmake), to 3 s, beside one test that sleeps in
# a child process for an hour, as a test waiting on a wine server that never
# answers does, and one that passes. The passing test has a timeout of its
# own, far above anything a busy machine makes of it, so that only the test
# that never ends meets the short default.
set -uo pipefail
root=${1:?usage: stalled_test.sh ROOT}
timeout=3
own_timeout=600
# What ctest may take past the timeout to end the test and report, on a
# machine however busy: only a guard against ctest itself hanging, far below
# the hour the test sleeps.
bound=$((timeout + 600))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/source"
cat >"$work/source/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.25)
project(stall NONE)
enable_testing()
include("$root/cmake/TestTimeout.cmake")
velk_default_test_timeout($timeout)
add_test(NAME never_ends COMMAND sh -c "sleep 3600; exit 0")
add_test(NAME ends COMMAND "\${CMAKE_COMMAND}" -E true)
set_tests_properties(ends PROPERTIES TIMEOUT $own_timeout)
EOF
if ! cmake -S "$work/source" -B "$work/build" >"$work/configure.log" 2>&1; then
  echo "FAIL the project did not configure:"
  cat "$work/configure.log"
  exit 1
fi
start=$SECONDS
status=0
# Without a timeout ctest would wait the hour: it is stopped past the bound.
timeout -k 5 "$bound" ctest --test-dir "$work/build" -j 2 --output-on-failure --no-tests=error >"$work/ctest.log" 2>&1 ||
  status=$?
elapsed=$((SECONDS - start))
cat "$work/ctest.log"
failed=0
if [ "$status" -eq 0 ]; then
  echo "FAIL ctest passed with a test that never ends"
  failed=1
fi
if ! grep -qE 'Test +#[0-9]+: never_ends \.+\*\*\*Timeout' "$work/ctest.log" ||
  ! grep -qE '^[[:space:]]+[0-9]+ - never_ends \(Timeout\)$' "$work/ctest.log"; then
  echo "FAIL ctest did not name never_ends as timed out"
  failed=1
fi
if ! grep -qE 'Test +#[0-9]+: ends \.+ +Passed' "$work/ctest.log"; then
  echo "FAIL the test beside it did not pass"
  failed=1
fi
if ((status == 124 || status == 137 || elapsed > bound)); then
  echo "FAIL ctest took $elapsed s or was stopped, more than $bound s for a timeout of $timeout s"
  failed=1
fi
[ "$failed" -ne 0 ] || echo "ok   the test that never ends failed as a timeout; ctest ended after $elapsed s"
exit "$failed"
