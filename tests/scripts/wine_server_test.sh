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

# A run is ended while its server boots the prefix, at the point where an
# ended start leaves a server on which every later program waits: the boot
# runs the program of the prefix's RunOnce entry and waits for it before the
# prefix counts as booted. That program, hold.bat, leaves the mark "booted",
# then waits until it is stopped (ping -n 2 waits a second). The mark lasts,
# so however late the test looks, the run is still in its start when the
# test ends it. The entry runs once, at the next boot; a boot that finds the
# mark (an entry whose removal the server had not yet saved) goes on.
to_windows() { printf 'Z:%s' "${1//\//\\}"; }
mark=$work/booted
printf '%s\r\n' '@echo off' "if exist \"$(to_windows "$mark")\" goto :eof" "echo booted>\"$(to_windows "$mark")\"" \
  ':hold' 'ping -n 2 127.0.0.1 >nul' 'goto hold' >"$work/hold.bat"
hold_boot=(wine reg add 'HKLM\Software\Microsoft\Windows\CurrentVersion\RunOnce' /v velk_hold /f
  /d "cmd /c \"$(to_windows "$work/hold.bat")\"")

# The prefix, made and booted once, and the next boot held.
if ! timeout -k 5 "$bound" bash "${wine_env[@]}" "${hold_boot[@]}" >"$work/make.log" 2>&1; then
  fail "the prefix could not be made, or its next boot not held" "$work/make.log"
  exit 1
fi

for signal in TERM KILL; do
  rm -f "$mark"
  setsid bash "${wine_env[@]}" true >"$work/ended.log" 2>&1 &
  leader=$!
  start=$SECONDS
  until [ -f "$mark" ] || ((SECONDS - start > bound)) || ! kill -0 "$leader" 2>/dev/null; do
    sleep 0.05
  done
  if [ ! -f "$mark" ]; then
    kill -s KILL -- "-$leader" 2>/dev/null
    wait "$leader"
    fail "$signal: the run's boot never reached the program it waits for" "$work/ended.log"
    continue
  fi
  kill -s "$signal" -- "-$leader" 2>/dev/null
  wait "$leader" 2>/dev/null
  # The next run runs a program (and holds the boot after it, for KILL).
  next=(wine cmd /c echo ran)
  [ "$signal" = KILL ] || next=("${hold_boot[@]}")
  if ! timeout -k 5 "$bound" bash "${wine_env[@]}" "${next[@]}" >"$work/next.log" 2>&1 ||
    ! grep -qE '^(ran|reg: The operation completed successfully)' "$work/next.log"; then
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
