#!/usr/bin/env bash
# wine-env.sh COMMAND...: runs COMMAND with wine set up for the Windows build
# tree build-win: a prefix of its own inside the tree (created on first use),
# no debug chatter, no prompts for the .NET and HTML runtimes. The test
# executables find the DLLs they link beside them (copied there by the build);
# fghost.exe loads the applet from build-win/lib, whose imports are found
# beside it. Stops the prefix's wine server afterwards.
set -euo pipefail
# A usage error prints the synopsis alone: piped into head, usage could die of
# SIGPIPE and exit 141 under pipefail instead of 2.
synopsis="usage: bash scripts/wine-env.sh COMMAND [ARGUMENT...]"
usage() {
  echo "$synopsis"
  echo "Runs COMMAND with wine set up for the Windows build tree build-win: the prefix"
  echo "WINEPREFIX (default build-win/wineprefix, created on first use), WINEDEBUG=-all"
  echo "and no prompts for the .NET and HTML runtimes unless set; stops the prefix's"
  echo "wine server afterwards. Example: bash scripts/wine-env.sh ctest --test-dir build-win"
}
case "${1:-}" in
  "") echo "wine-env.sh: no command given" >&2; echo "$synopsis" >&2; exit 2 ;;
  -h | --help) usage; exit 0 ;;
  -*) echo "wine-env.sh: unknown option '$1'" >&2; echo "$synopsis" >&2; exit 2 ;;
esac
root=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$root/build-win/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  wineserver -w
fi
status=0
"$@" || status=$?
wineserver -k 2>/dev/null || true
exit "$status"
