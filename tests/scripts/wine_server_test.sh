#!/usr/bin/env bash
# wine_server_test.sh ROOT: what scripts/wine-env.sh and the wine test runner
# (tests/support/wine_test.sh) make of a wine server that goes wrong, on a
# prefix of the test's own:
# - a wine-env.sh run ended while it starts its server (its process group
#   stopped by TERM, as timeout and ctest stop it, or by KILL, which no trap
#   sees) during the prefix's boot leaves nothing a later run hangs on: the
#   next run runs its program;
# - a program whose wine server is stopped under it exits 0 with its output
#   cut short: the runner fails it; the same program run to its end passes.
# Skipped (exit status 77) where wine is not installed.
set -uo pipefail
root=${1:?usage: wine_server_test.sh ROOT}
if ! command -v wine >/dev/null || ! command -v wineserver >/dev/null; then
  echo "wine is not installed: skipped"
  exit 77
fi
# How long a step may take on a machine however busy before it counts as a
# hang: only a guard, far above a wine start on two busy cores (seconds).
bound=300
work=$(mktemp -d)
export WINEPREFIX=$work/prefix
cleanup() {
  exec 3>&- 2>/dev/null
  wineserver -k 2>/dev/null
  timeout 60 wineserver -w 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAIL $1"
  [ -z "${2:-}" ] || sed 's/^/  | /' "$2"
  failures=$((failures + 1))
}
wine_env=("$root/scripts/wine-env.sh")

# The prefix, made and booted once.
if ! timeout -k 5 "$bound" bash "${wine_env[@]}" true >"$work/make.log" 2>&1; then
  fail "the prefix could not be made" "$work/make.log"
  exit 1
fi

# booting LEADER: whether a process of the process group LEADER leads boots
# the prefix (wineboot).
booting() {
  local pid
  for pid in $(pgrep -g "$1" -f wineboot); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && return 0
  done
  return 1
}

for signal in TERM KILL; do
  setsid bash "${wine_env[@]}" true >"$work/ended.log" 2>&1 &
  leader=$!
  start=$SECONDS
  until booting "$leader" || ((SECONDS - start > bound)) || ! kill -0 "$leader" 2>/dev/null; do
    sleep 0.01
  done
  if ! booting "$leader"; then
    wait "$leader"
    fail "$signal: the run was never seen booting the prefix" "$work/ended.log"
    continue
  fi
  kill -s "$signal" -- "-$leader" 2>/dev/null
  wait "$leader" 2>/dev/null
  if ! timeout -k 5 "$bound" bash "${wine_env[@]}" wine cmd /c echo ran >"$work/next.log" 2>&1 ||
    ! grep -q '^ran' "$work/next.log"; then
    fail "$signal: after a run ended while it started the server, the next run did not run its program" \
      "$work/next.log"
  fi
done

# A program that prints "start", waits for a line on its input, then prints
# "end", run by the test runner with "end" as the end it expects. Its input
# is a FIFO held open here, so that it waits until the test writes.
mkfifo "$work/keys"
exec 3<>"$work/keys"
export VELK_EXPECT_END=end
for case in stopped ended; do
  : >"$work/$case.log"
  timeout -k 5 "$bound" bash "${wine_env[@]}" bash "$root/tests/support/wine_test.sh" cmd /c "echo start & pause & echo end" \
    <"$work/keys" >"$work/$case.log" 2>&1 &
  run=$!
  start=$SECONDS
  until grep -q start "$work/$case.log" || ((SECONDS - start > bound)); do sleep 0.05; done
  if [ "$case" = stopped ]; then
    wineserver -k
  else
    echo >&3
  fi
  status=0
  wait "$run" || status=$?
  if [ "$case" = stopped ] && { ((status == 0)) || ! grep -q 'wine_test.sh: .*does not end as expected' "$work/$case.log"; }; then
    fail "a program whose server was stopped under it passed (exit status $status)" "$work/$case.log"
  elif [ "$case" = ended ] && ((status != 0)); then
    fail "the program run to its end failed (exit status $status)" "$work/$case.log"
  fi
done

((failures == 0)) && echo "all cases passed"
((failures == 0))
