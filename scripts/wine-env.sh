#!/usr/bin/env bash
# wine-env.sh COMMAND...: runs COMMAND with wine set up for the Windows build
# tree build-win: a prefix of its own inside the tree (created on first use),
# no debug chatter but wine's own errors, no prompts for the .NET and HTML
# runtimes, and one wine server kept running for the whole command. The test
# executables find the DLLs they link beside them (copied there by the build);
# fghost.exe loads the applet from build-win/lib, whose imports are found
# beside it.
#
# Why one server: Debian's wineserver exits as soon as its last client does
# (it runs with -p0), and the next client then starts a new one, which boots
# the prefix's services again. Tests that start wine one after another, or
# side by side with gaps between them, made wine start and stop its server
# hundreds of times, each start seconds long on a busy machine; and a wine
# process still on the server while someone stopped it (`wineserver -k`)
# ends at once with exit status 1 and prints nothing. So the server is
# started here, persistent, before COMMAND, and stopped afterwards only by
# the last of the wine-env.sh runs that share the prefix: a run never stops
# the server under another run's tests.
set -euo pipefail
# A usage error prints the synopsis alone: piped into head, usage could die of
# SIGPIPE and exit 141 under pipefail instead of 2.
synopsis="usage: bash scripts/wine-env.sh COMMAND [ARGUMENT...]"
usage() {
  echo "$synopsis"
  echo "Runs COMMAND with wine set up for the Windows build tree build-win: the prefix"
  echo "WINEPREFIX (default build-win/wineprefix, created on first use), WINEDEBUG=-all,err+all"
  echo "and no prompts for the .NET and HTML runtimes unless set; one wine server runs"
  echo "for the whole command, stopped afterwards by the last wine-env.sh run that uses"
  echo "the prefix. Example: bash scripts/wine-env.sh ctest --test-dir build-win"
}
case "${1:-}" in
  "") echo "wine-env.sh: no command given" >&2; echo "$synopsis" >&2; exit 2 ;;
  -h | --help) usage; exit 0 ;;
  -*) echo "wine-env.sh: unknown option '$1'" >&2; echo "$synopsis" >&2; exit 2 ;;
esac
# Wine without its preloader (Debian installs it only on request) maps the
# page it shares with every process, at 0x7ffe0000, after the C library has
# placed its heap at a random address in the same low gigabytes; now and then
# the heap sits there, and the process ends with exit status 1 before it
# runs ("err:virtual:virtual_alloc_first_teb wine: failed to map the shared
# user data: c0000018"). With address randomisation off for the command, the
# heap starts right after the loader, far below that page. install-deps.sh
# installs the preloader too, which reserves that page itself; a system that
# refuses the change of personality (some containers' filters) runs as is.
if [ "$(cat /proc/self/personality 2>/dev/null)" != "" ] &&
  (((0x$(cat /proc/self/personality) & 0x0040000) == 0)) &&
  setarch "$(uname -m)" -R true 2>/dev/null; then
  exec setarch "$(uname -m)" -R bash "$0" "$@"
fi
root=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$root/build-win/wineprefix}
# Wine's err channel stays on: what wine itself reports when it fails a
# process ("err:module:import_dll ...") lands in that process's errors, where
# a test's output shows it. Debian's wine launcher prints its hint about a
# missing 32-bit wine unless WINEDEBUG starts with -all.
export WINEDEBUG=${WINEDEBUG:--all,err+all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
mkdir -p "$WINEPREFIX"

# Runs that share the prefix hold users.lock shared while they run; setup.lock
# makes one run at a time start or stop the server. What the server and the
# prefix's background processes print (only when they fail, and the desktop's
# complaint that there is no display) goes to wineserver.log in the prefix,
# anew for each server: they live as long as the server, and one that kept a
# caller's pipe open would keep its reader waiting after the command ended.
exec 8>>"$WINEPREFIX/setup.lock" 9>>"$WINEPREFIX/users.lock"
server_log=$WINEPREFIX/wineserver.log
# wineserver.wine-env marks a server that wine-env.sh started and that runs
# programs; wineserver.starting stays while a start is under way, and after
# one that was ended before it finished (its server may start no program:
# every later client would hang).
own_mark=$WINEPREFIX/wineserver.wine-env
start_mark=$WINEPREFIX/wineserver.starting
starting=false
joined=false

# stop_now: stops the prefix's server and waits until it has written the
# registry and exited (for a while; then it is killed).
stop_now() {
  wineserver -k 2>/dev/null || true
  timeout 60 wineserver -w 2>/dev/null || wineserver -k9 2>/dev/null || true
  rm -f "$own_mark" "$start_mark"
}
# stop_server: the last run to leave stops the server, so that the next run
# starts afresh.
stop_server() {
  flock -x 8
  flock -u 9
  if flock -n -x 9 && [ -f "$own_mark" ]; then stop_now; fi
  flock -u 9
  flock -u 8
}
# A run ended during the start stops what the start made (a kill that no
# trap sees leaves wineserver.starting for the next run to find).
on_exit() {
  if $starting; then stop_now; fi
  if $joined; then stop_server; fi
}
trap on_exit EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

flock -x 8
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot -i >/dev/null 2>&1 8>&- 9>&-
  wineserver -w
fi
# start_server: a persistent server (-p without a number: Debian's wrapper
# puts its -p0 before our arguments, and the last one counts), marked as
# wine-env.sh's own once its first program has run.
start_server() {
  rm -f "$own_mark"
  touch "$start_mark"
  starting=true
  : >"$server_log"
  if ! wineserver -p 2>>"$server_log" 8>&- 9>&-; then
    echo "wine-env.sh: could not start the wine server of $WINEPREFIX (see $server_log)" >&2
    exit 1
  fi
  # The server's first process boots the background processes, which
  # inherit its output: not a test's, where ctest would wait for its end and
  # their messages would mix with the test's.
  if ! wineboot -i >>"$server_log" 2>&1 8>&- 9>&-; then
    echo "wine-env.sh: the wine server of $WINEPREFIX could not boot the prefix (see $server_log)" >&2
    exit 1
  fi
  touch "$own_mark"
  rm -f "$start_mark"
  starting=false
}
# runs_programs: whether the server starts a program and lets it end, within
# a bound far above a start on a busy machine.
runs_programs() {
  timeout -k 5 60 wine cmd /c exit 0 >/dev/null 2>&1 8>&- 9>&-
}
if ! wineserver -k0 2>/dev/null; then
  start_server
elif [ -f "$start_mark" ]; then
  echo "wine-env.sh: the wine server of $WINEPREFIX was left by a start that was ended: restarting it" >&2
  stop_now
  start_server
elif [ -f "$own_mark" ]; then
  if ! runs_programs; then
    echo "wine-env.sh: the wine server of $WINEPREFIX started no program within 60 s: restarting it" >&2
    stop_now
    start_server
  fi
else
  # A server that a wine command run by hand started: it would exit between
  # two of our clients. Its command gets a while to end; past that the run
  # shares its server, and leaves it running.
  echo "wine-env.sh: waiting for the wine server of $WINEPREFIX, started outside wine-env.sh, to exit" >&2
  if timeout 60 wineserver -w; then
    start_server
  else
    echo "wine-env.sh: it still runs: sharing it (a test may fail if it stops)" >&2
  fi
fi
flock -s 9
joined=true
flock -u 8

status=0
"$@" 8>&- 9>&- || status=$?
exit "$status"
