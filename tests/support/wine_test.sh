#!/usr/bin/env bash
# wine_test.sh PROGRAM [ARGUMENT...]: runs a Windows test program under wine
# for ctest and passes only when the program reached its end and its exit
# status says it passed. A wine process whose server stops under it exits 0
# with its output cut short, so the exit status alone would count it
# passed; the end of its output tells. The end wanted is, with
# VELK_EXPECT_END set, a match of that extended regular expression followed
# by no more than the rest of its line at the output's end (the test's
# expected output); otherwise GoogleTest's closing summary ("[  PASSED  ] N
# tests."), which a program prints only once every test has run. A program
# that is neither fails: every test under wine says how its output ends.
# VELK_EXPECT_STATUS is the exit status wanted (default 0). Output and
# errors go to the output as one stream, as ctest shows them.
set -uo pipefail
if (($# == 0)); then
  echo "usage: wine_test.sh PROGRAM [ARGUMENT...]" >&2
  exit 2
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
wine "$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
# A Windows program ends its lines with CR LF; $(...) drops the last line end.
output=$(tr -d '\r' <"$log")
program=$(basename "$1")
fail() {
  echo "wine_test.sh: $program, exit status $status: $1"
  exit 1
}
if [ -n "${VELK_EXPECT_END:-}" ]; then
  end="(${VELK_EXPECT_END})[^"$'\n'"]*\$"
  [[ $output =~ $end ]] || fail "its output does not end as expected ('${VELK_EXPECT_END}')"
elif [[ $output == *"[==========] Running "* ]]; then
  grep -qE '^\[  PASSED  \] [0-9]+ tests?\.$' <<<"$output" ||
    fail "no closing summary of GoogleTest: the program did not reach its end"
else
  fail "the test names no expected end of its output (VELK_EXPECT_END)"
fi
((status == ${VELK_EXPECT_STATUS:-0})) || fail "expected exit status ${VELK_EXPECT_STATUS:-0}"
