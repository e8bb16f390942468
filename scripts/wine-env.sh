#!/usr/bin/env bash
# wine-env.sh COMMAND...: runs COMMAND with wine set up for the Windows build
# tree build-win: a prefix of its own inside the tree (created on first use),
# no debug chatter, no prompts for the .NET and HTML runtimes. The test
# executables find the DLLs they link beside them (copied there by the build);
# fghost.exe loads the applet from build-win/lib, whose imports are found
# beside it. Stops the prefix's wine server afterwards.
set -euo pipefail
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
