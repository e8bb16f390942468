#!/usr/bin/env bash
# wine_test_verdicts.sh ROOT: the verdicts of the wine test runner
# (tests/support/wine_test.sh) on made-up runs. A stand-in `wine` first on
# PATH prints each case's output and error output and exits with its status;
# the runner must pass the case or fail it with its usual last line
# ("wine_test.sh: PROGRAM, exit status N: REASON") naming the reason wanted.
# The runner runs in a UTF-8 locale, as ctest runs it, so that output bytes
# that are not UTF-8 show.
set -uo pipefail
root=${1:?usage: wine_test_verdicts.sh ROOT}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cat >"$work/bin/wine" <<EOF
#!/bin/sh
cat "$work/stdout"
cat "$work/stderr" >&2
exit \$(cat "$work/status")
EOF
chmod +x "$work/bin/wine"
runner=$root/tests/support/wine_test.sh
program=unit_tests.exe

# GoogleTest's output for two tests, both passing or the second failing, up
# to the line of passed tests of the closing summary.
passing=$'[==========] Running 2 tests from 1 test suite.\n[ RUN      ] A.One\n[       OK ] A.One (0 ms)
[ RUN      ] A.Two\n[       OK ] A.Two (0 ms)\n[==========] 2 tests from 1 test suite ran. (1 ms total)
[  PASSED  ] 2 tests.\n'
failing=$'[==========] Running 2 tests from 1 test suite.\n[ RUN      ] A.One\n[       OK ] A.One (0 ms)
[ RUN      ] A.Two\nt.cpp:4: Failure\n[  FAILED  ] A.Two (0 ms)
[==========] 2 tests from 1 test suite ran. (1 ms total)\n[  PASSED  ] 1 test.\n'
failures=$'[  FAILED  ] 1 test, listed below:\n[  FAILED  ] A.Two\n\n 1 FAILED TEST\n'
# Three tests, one skipped, one failing with a parameter, one disabled:
# GoogleTest's every list at once.
lists=$'[==========] Running 3 tests from 2 test suites.\n[ RUN      ] A.Skips\n[  SKIPPED ] A.Skips (0 ms)
[ RUN      ] A.Passes\n[       OK ] A.Passes (0 ms)\n[ RUN      ] S/P.Fails/1
[  FAILED  ] S/P.Fails/1, where GetParam() = 1 (0 ms)
[==========] 3 tests from 2 test suites ran. (2 ms total)\n[  PASSED  ] 1 test.
[  SKIPPED ] 1 test, listed below:\n[  SKIPPED ] A.Skips\n[  FAILED  ] 1 test, listed below:
[  FAILED  ] S/P.Fails/1, where GetParam() = 1\n\n 1 FAILED TEST\n  YOU HAVE 1 DISABLED TEST\n\n'
disabled=$'\n  YOU HAVE 2 DISABLED TESTS\n\n'
wine_errors=$'0024:err:module:import_dll Library libgcc_s_seh-1.dll not found
err:ntdll:RtlpWaitForCriticalSection timed out\n'
# A test that runs the program again for one test of its own: the child's
# whole output within the parent's, before the parent's second test.
child=$'[==========] Running 1 test from 1 test suite.\n[ RUN      ] B.Child\n[       OK ] B.Child (0 ms)
[==========] 1 test from 1 test suite ran. (0 ms total)\n[  PASSED  ] 1 test.\n'
with_child=${passing/\[ RUN      \] A.Two/$child[ RUN      ] A.Two}
# repeated COUNT [RUN]: COUNT passing repetitions (of RUN, by default the
# passing run) as GoogleTest prints them.
repeated() {
  local iteration
  for ((iteration = 1; iteration <= $1; iteration++)); do
    printf '\nRepeating all tests (iteration %d) . . .\n\n%s' "$iteration" "${2:-$passing}"
  done
}
# crlf TEXT: TEXT with Windows line ends, without its last.
crlf() { printf '%s' "$1" | sed 's/$/\r/'; }
list=$'FG_FORMAT = 1 (FG_GRAY16)\nFG_WIDTH = 1000\n'

failed=0
# check NAME WANT STATUS STDOUT STDERR [VARIABLE=VALUE...] [-- ARGUMENT...]:
# runs the runner on a stand-in wine that prints STDOUT and STDERR and exits
# with STATUS, with only the variables named of GTEST_REPEAT, VELK_EXPECT_END
# and VELK_EXPECT_STATUS set and the ARGUMENTs after the program. WANT is
# "pass", or a part of the reason the runner must fail the run for.
check() {
  local name=$1 want=$2 status=$3 environment=() arguments=() verdict=0 last
  printf '%s' "$4" >"$work/stdout"
  printf '%s' "$5" >"$work/stderr"
  echo "$status" >"$work/status"
  shift 5
  while (($#)) && [ "$1" != -- ]; do
    environment+=("$1")
    shift
  done
  (($#)) && arguments=("${@:2}")
  env -u GTEST_REPEAT -u VELK_EXPECT_END -u VELK_EXPECT_STATUS LC_ALL=C.UTF-8 PATH="$work/bin:$PATH" \
    "${environment[@]}" bash "$runner" "$program" "${arguments[@]}" >"$work/output" 2>&1 || verdict=$?
  last=$(tail -n 1 "$work/output")
  if [ "$want" = pass ] && ((verdict != 0)); then
    echo "FAIL $name: failed (exit status $verdict), wanted a pass"
  elif [ "$want" != pass ] && ((verdict == 0)); then
    echo "FAIL $name: passed, wanted a failure for '$want'"
  elif [ "$want" != pass ] && [[ $last != "wine_test.sh: $program, exit status $status: "*"$want"* ]]; then
    echo "FAIL $name: failed, but not for '$want'"
  else
    echo "ok   $name"
    return
  fi
  awk '{ print "  | " $0 }' "$work/output"
  failed=1
}

#     NAME WANT STATUS STDOUT STDERR [VARIABLE=VALUE...] [-- ARGUMENT...]
check "passing run" pass 0 "$passing" ""
check "passing run, CR LF, then wine's err: lines and blanks" pass 0 "$(crlf "$passing")"$'\n' \
  "$wine_errors"$'\n  \n'
check "passing run with disabled tests" pass 0 "$passing$disabled" ""
check "failing run" "expected exit status 0" 1 "$failing$failures" ""
check "failing run with every list, failure expected" pass 1 "$lists" "" VELK_EXPECT_STATUS=1
check "run cut before its list of failures" "cut short" 0 "$failing" ""
check "run cut in its list of failures" "cut short" 0 "$failing"$'[  FAILED  ] 1 test, listed below:\n' ""
check "passing run that ran a child's test" pass 0 "$with_child" ""
check "run cut after its child's summary" "no closing summary" 0 "${with_child%%\[ RUN      \] A.Two*}" ""
check "all 2 repetitions, each running a child" pass 0 "$(repeated 2 "$with_child")" "" GTEST_REPEAT=2
check "1 of 2 repetitions, each running a child" "1 of 2 repetitions" 0 \
  "$(repeated 1 "$with_child")"$'\nRepeating all tests (iteration 2) . . .\n\n'"${with_child%%\[ RUN      \] A.Two*}" "" \
  GTEST_REPEAT=2
check "run cut before any summary" "no closing summary" 0 \
  $'[==========] Running 2 tests from 1 test suite.\n[ RUN      ] A.One\n' ""
check "all 3 repetitions (GTEST_REPEAT)" pass 0 "$(repeated 3)" "" GTEST_REPEAT=3
check "all 3 repetitions (argument)" pass 0 "$(repeated 3)" "" -- '--gtest_filter=A.*' --gtest_repeat=3
check "all 2 repetitions, argument over GTEST_REPEAT" pass 0 "$(repeated 2)" "" GTEST_REPEAT=20 -- --gtest_repeat=2
check "1 of 20 repetitions (GTEST_REPEAT)" "1 of 20 repetitions (GTEST_REPEAT=20)" 0 "$(repeated 1)" "" \
  GTEST_REPEAT=20
check "1 of 20 repetitions (argument)" "1 of 20 repetitions (--gtest_repeat=20)" 0 "$(repeated 1)" "" \
  -- --gtest_repeat=20
check "repeating forever, cut in a repetition" \
  "goes on after GoogleTest's last summary ('Repeating all tests (iteration 3)" 0 \
  "$(repeated 2)"$'\n\nRepeating all tests (iteration 3) . . .\n\n' "" GTEST_REPEAT=-1
check "expected end" pass 0 "$list" "" VELK_EXPECT_END="FG_WIDTH = [0-9]+"
check "expected end over two lines, CR LF" pass 0 "$(crlf "$list")"$'\n' "" \
  VELK_EXPECT_END=$'FG_FORMAT = 1 \\(FG_GRAY16\\)\nFG_WIDTH = 1000'
check "expected end, then a line of blanks" pass 0 "$list"$' \t \n' "" VELK_EXPECT_END="FG_WIDTH = 1000"
check "expected end, then wine's err: lines" pass 0 "$list" "$wine_errors" VELK_EXPECT_END="FG_WIDTH = 1000"
check "expected end after bytes that are not UTF-8" pass 0 $'\xff\xfe\nFG_NAME = caf\xe9 FG_WIDTH = 1000\n' "" \
  VELK_EXPECT_END="FG_WIDTH = 1000"
check "expected end before bytes that are not UTF-8" pass 0 $'FG_WIDTH = 1000 (\xb0)\n' "" \
  VELK_EXPECT_END="FG_WIDTH = 1000"
check "expected end not at the end" "does not end as expected ('FG_FORMAT = 1')" 0 "$list" "" \
  VELK_EXPECT_END="FG_FORMAT = 1"
check "expected end, wrong exit status" "expected exit status 0" 1 "$list" "" VELK_EXPECT_END="FG_WIDTH = 1000"
check "expected end, exit status expected" pass 1 "$list" "" \
  VELK_EXPECT_END="FG_WIDTH = 1000" VELK_EXPECT_STATUS=1
check "no expected end named" "names no expected end" 0 "$list" ""
exit "$failed"
