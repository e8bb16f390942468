#!/usr/bin/env bash
# wine_test.sh PROGRAM [ARGUMENT...]: runs a Windows test program under wine
# for ctest and passes only when the program reached its end and its exit
# status says it passed. A wine process whose server stops under it exits 0
# with its output cut short, so the exit status alone would count it
# passed; the end of its output tells. The end wanted is, with
# VELK_EXPECT_END set, a match of that extended regular expression followed
# by no more than the rest of its line at the output's end (the test's
# expected output); otherwise GoogleTest's closing summary, complete and
# last: its "[==========] N tests ... ran." and "[  PASSED  ] P tests."
# lines, the lists of skipped and failed tests that account for the N - P
# others, then at most the note on disabled tests. A run with repetitions
# (GTEST_REPEAT, or a --gtest_repeat=N argument, which wins as it does in
# GoogleTest) shows one summary per repetition; a negative count repeats
# until stopped, so only the last summary is judged then. A program that is
# neither fails: every test under wine says how its output ends. Blank lines
# and wine's own "err:" lines after the end change nothing: wine prints
# those as the process ends. VELK_EXPECT_STATUS is the exit status wanted
# (default 0). Output and errors go to the output as one stream, as ctest
# shows them.
set -uo pipefail
if (($# == 0)); then
  echo "usage: wine_test.sh PROGRAM [ARGUMENT...]" >&2
  exit 2
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
wine "$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
program=$(basename "$1")
fail() {
  # A program cut short may leave its last line open.
  [ -z "$(tail -c 1 "$log")" ] || echo
  echo "wine_test.sh: $program, exit status $status: $1"
  exit 1
}
# The output is judged byte for byte: a program may print bytes that are not
# UTF-8 (a Windows code page), which in a UTF-8 locale match no character and
# would hide the end. The program itself ran in the caller's locale.
export LC_ALL=C
# A Windows program ends its lines with CR LF; wine ends its own with LF
# alone. Blank lines and wine's err: lines (WINEDEBUG's err channel, as
# "0024:err:module:import_dll ..." or "err:...") at the end are dropped;
# $(...) drops the last line end. NUL bytes go too: a shell string holds none.
wine_line='^([0-9a-f.]+:)*err:'
output=$(tr -d '\r\0' <"$log" | awk -v wine_line="$wine_line" '
  $0 ~ wine_line || /^[ \t]*$/ { held = held $0 "\n"; next }
  { printf "%s%s\n", held, $0; held = "" }')
if [ -n "${VELK_EXPECT_END:-}" ]; then
  end="(${VELK_EXPECT_END})[^"$'\n'"]*\$"
  [[ $output =~ $end ]] || fail "its output does not end as expected ('${VELK_EXPECT_END}')"
elif [[ $output == *"[==========] Running "* ]]; then
  # repeat_count VALUE: the repetitions GoogleTest reads from VALUE (a whole
  # decimal number, the empty value 0); nothing for a value it ignores.
  repeat_count() {
    [[ $1 =~ ^[[:space:]]*([+-]?)0*([0-9]{1,9})$ ]] && echo $((${BASH_REMATCH[1]}10#${BASH_REMATCH[2]}))
    [ -n "$1" ] || echo 0
  }
  repeat=1 source=
  if [ -n "${GTEST_REPEAT+set}" ] && count=$(repeat_count "$GTEST_REPEAT") && [ -n "$count" ]; then
    repeat=$count source="GTEST_REPEAT=$GTEST_REPEAT"
  fi
  for argument in "${@:2}"; do
    if [[ $argument == --gtest_repeat=* ]] && count=$(repeat_count "${argument#*=}") && [ -n "$count" ]; then
      repeat=$count source=$argument
    fi
  done
  # Prints the number of the program's summaries, then the verdict on the
  # last: "closes", "cut" with its counts, or "goes-on" with the first line,
  # not blank, that follows it. The program's own summaries are those of the
  # tests its first "Running" line announces: a test may run the program
  # again for a few of its tests, and that child's summaries, printed into
  # the same output, are neither counted nor the end. Wine's err: lines may
  # fall anywhere and are passed over.
  verdict=$(awk -v wine_line="$wine_line" '
    $0 ~ wine_line { next }
    own == "" && /^\[==========\] Running [0-9]+ tests? from [0-9]+ test (suite|case)s?\.$/ {
      own = "[==========] " substr($0, 22, length($0) - 22) " ran."
    }
    own != "" && index($0, own) == 1 { summaries++; n = 0 }
    summaries { line[++n] = $0 }
    function at(pattern) { return i <= n && line[i] ~ pattern }
    function number(text, position,   words) { split(text, words, " "); return words[position] + 0 }
    # list(head, item, total): a list of tests, a line such as "[  FAILED  ]
    # 2 tests, listed below:" and one line per test, then with a total
    # pattern a blank line and the total; the count the list announces.
    function list(head, item, total,   count, listed) {
      if (!at(head)) return 0
      count = number(line[i++], 4)
      for (listed = 0; listed < count && at(item); listed++) i++
      if (listed < count) short = 1
      if (total != "") closing(total)
      return count
    }
    function closing(total) {
      if (at("^$")) i++; else short = 1
      if (at(total)) i++; else short = 1
    }
    END {
      print summaries + 0
      if (!summaries) exit
      ran = number(line[1], 2); i = 2
      if (at("^\\[  PASSED  \\] [0-9]+ tests?\\.$")) passed = number(line[i++], 4); else short = 1
      skipped = list("^\\[  SKIPPED \\] [0-9]+ tests?, listed below:$", "^\\[  SKIPPED \\] ")
      if (!skipped && at("^\\[  SKIPPED \\] [0-9]+ tests?\\.$")) skipped = number(line[i++], 4)
      failed = list("^\\[  FAILED  \\] [0-9]+ tests?, listed below:$", "^\\[  FAILED  \\] ", "^ *[0-9]+ FAILED TESTS?$")
      if (at("^\\[  FAILED  \\] .*: SetUpTestSuite or TearDownTestSuite$")) {
        while (at("^\\[  FAILED  \\] .*: SetUpTestSuite or TearDownTestSuite$")) i++
        closing("^ *[0-9]+ FAILED TEST SUITES?$")
      }
      if (at("^$") && i < n && line[i + 1] ~ /^  YOU HAVE [0-9]+ DISABLED TESTS?$/) i++
      if (at("^  YOU HAVE [0-9]+ DISABLED TESTS?$")) i++
      if (i <= n) {
        while (line[i] == "") i++
        print "goes-on"; print line[i]
      }
      else if (short || passed + skipped + failed != ran)
        printf "cut\nof %d tests, %d passed, %d skipped and %d failed\n", ran, passed, skipped, failed
      else print "closes"
    }' <<<"$output")
  {
    read -r summaries
    read -r judged
    IFS= read -r detail
  } <<<"$verdict"
  ((summaries > 0)) || fail "no closing summary of GoogleTest: the program did not reach its end"
  if ((repeat >= 0 && summaries < repeat)); then
    fail "GoogleTest summed up $summaries of $repeat repetitions ($source): the program did not reach its end"
  elif ((repeat >= 0 && summaries > repeat)); then
    fail "GoogleTest summed up $summaries repetitions, not ${repeat}${source:+ ($source)}"
  fi
  case $judged in
    cut) fail "GoogleTest's last summary is cut short ($detail): the program did not reach its end" ;;
    goes-on) fail "its output goes on after GoogleTest's last summary ('${detail:0:80}')" ;;
  esac
else
  fail "the test names no expected end of its output (VELK_EXPECT_END)"
fi
((status == ${VELK_EXPECT_STATUS:-0})) || fail "expected exit status ${VELK_EXPECT_STATUS:-0}"
