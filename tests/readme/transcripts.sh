#!/usr/bin/env bash
# transcripts.sh ROOT FGHOST: what README.md shows a program printing is what
# it prints. Replays, in a directory of its own with the README's /tmp/ files
# mapped there:
# - every transcript block (a fenced block with "$ COMMAND" lines), line for
#   line: a line "..." stands for any lines. `bash scripts/run.sh` runs the
#   repository's own run.sh with its install and build steps stood in for
#   (FGHOST's tree is the build) and `/src` for the repository's path;
#   `build/bin/fghost` is FGHOST;
# - the configuration file the README shows the main job writing, against
#   the start of the file run.sh wrote;
# - the examples of output quoted in the text (`EXAMPLES` below): each must
#   stand in the README as given and in what its command prints ("..."
#   within a line stands for any text; blanks and line breaks count as one
#   blank).
# A transcript line or a command this test cannot replay fails it, so a new
# transcript is never left unchecked.
set -uo pipefail
root=${1:?usage: transcripts.sh ROOT FGHOST}
fghost=${2:?usage: transcripts.sh ROOT FGHOST}
readme=$root/README.md
bin=$(cd "$(dirname "$fghost")" && pwd)
fghost=$bin/$(basename "$fghost")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAILED: $1"
  failed=1
}

# The replay's repository: run.sh and the applets' folders, whose build
# tree is FGHOST's.
src=$work/src
mkdir -p "$src/scripts" "$src/build" "$work/tmp"
cp "$root/scripts/run.sh" "$src/scripts/"
for step in install-deps.sh build.sh; do printf '#!/usr/bin/env bash\nexit 0\n' >"$src/scripts/$step"; done
for dir in "$root"/applets/*/; do mkdir -p "$src/applets/$(basename "$dir")"; done
ln -s "$bin" "$src/build/bin"
ln -s "$(cd "$bin/../lib" && pwd)" "$src/build/lib"

# matches EXPECTED ACTUAL: ACTUAL's lines are EXPECTED's, where a line "..."
# stands for any lines (none included).
matches() {
  awk -v expected="$1" '
    BEGIN { n = split(expected, want, "\n") }
    { got[++m] = $0 }
    # at(i, j): want[i..n] matches got[j..m].
    function at(i, j,   k) {
      if (i > n) return j > m
      if (want[i] == "...") {
        for (k = j; k <= m + 1; k++) if (at(i + 1, k)) return 1
        return 0
      }
      return j <= m && want[i] == got[j] && at(i + 1, j + 1)
    }
    END { exit at(1, 1) ? 0 : 1 }' <<<"$2"
}

# replay COMMAND: what the command prints, output and errors as one stream,
# with the replay's paths shown as the README shows them.
replay() {
  local command=$1
  case "$command" in
    "bash scripts/run.sh" | "build/bin/fghost "*) ;;
    *) echo "(this test cannot replay '$command')"; return ;;
  esac
  (cd "$src" && bash -c "${command//\/tmp\//$work/tmp/}" 2>&1) | sed -e "s|$work/tmp/|/tmp/|g" -e "s|$src|/src|g"
}

# The fenced blocks, one file each; a transcript holds a "$ " line.
awk -v dir="$work" '
  /^```/ { if (open) { open = 0 } else { open = 1; ++n; printf "" >(dir "/block" n) } next }
  open { print >(dir "/block" n) }' "$readme"
transcripts=0
for block in "$work"/block*; do
  grep -q '^\$ ' "$block" || continue
  command=""
  expected=""
  while IFS= read -r line || [ -n "$line" ]; do
    if [[ $line == '$ '* ]]; then
      if [ -n "$command" ]; then
        actual=$(replay "$command")
        matches "$expected" "$actual" || fail "\$ $command"$'\n--- README:\n'"$expected"$'\n--- printed:\n'"$actual"
        transcripts=$((transcripts + 1))
      elif [ -n "$expected" ]; then
        fail "a transcript begins with output, not a command: $expected"
      fi
      command=${line#\$ }
      expected=""
    else
      expected+=${expected:+$'\n'}$line
    fi
  done <"$block"
  actual=$(replay "$command")
  matches "$expected" "$actual" || fail "\$ $command"$'\n--- README:\n'"$expected"$'\n--- printed:\n'"$actual"
  transcripts=$((transcripts + 1))
done
((transcripts >= 5)) || fail "found $transcripts transcripts in README.md, expected the quick start's five at least"

# The configuration file the main job writes, as the README shows its start.
shown=$(awk '/`build\/castrel.wqf` begins:/ { want = 1; next }
  want && /^```/ { if (inside) exit; inside = 1; next }
  inside { print }' "$readme")
if [ -z "$shown" ]; then
  fail "README.md shows no start of build/castrel.wqf"
elif [ ! -f "$src/build/castrel.wqf" ]; then
  fail "run.sh wrote no build/castrel.wqf"
else
  written=$(tr -d '\r' <"$src/build/castrel.wqf" | head -n "$(wc -l <<<"$shown")")
  [ "$written" = "$shown" ] || fail "build/castrel.wqf"$'\n--- README:\n'"$shown"$'\n--- written:\n'"$written"
fi

# Output quoted in the text: the fghost arguments (the part before the
# first "|"), and the text as the README quotes it.
EXAMPLES=(
  "Orvalin set 100 1000|FG_WIDTH := 1000"
  "Orvalin set FG_TAPGEOMETRY FG_GEOMETRY_2X_2Y|FG_TAPGEOMETRY := 34603536 (FG_GEOMETRY_2X_2Y)"
  "Orvalin set FG_WIDTH 0x400|FG_WIDTH := 1024"
  "Orvalin set FG_WIDTH 4294968320|set FG_WIDTH: 4294968320 is outside the range of an unsigned 32-bit integer, the type of FG_WIDTH (0 to 4294967295)"
  "Orvalin set FG_WIDTH 16388|set FG_WIDTH: -6000 ErrOutOfRange (FG_WIDTH takes 8 to 16384 in steps of 4)"
  "Orvalin set FG_WIDTH 1001|set FG_WIDTH: -7080 ErrAlignment (FG_WIDTH takes 8 to 16384 in steps of 4)"
  "Orvalin set FG_TRIGGERIN_POLARITY 7|set FG_TRIGGERIN_POLARITY: -6000 ErrOutOfRange (its constants: LOW_ACTIVE, HIGH_ACTIVE)"
  "Orvalin load /tmp/no_width_b.wqf|load: -5000 ErrConfigMismatch (the file lacks FG_WIDTH in [Port B], a key Orvalin saves)"
  "|fghost: APPLET is missing"
  "Orvalin set FG_HAP_FILE x|set FG_HAP_FILE: -12 ErrUnavailable (FG_HAP_FILE is read-only)"
  "Orvalin get 999|get 999: -2070 ErrBadArgument (no parameter has id 999 on port 0)"
  "Orvalin info 010|info 10: -2130 ErrNotSupported (info asks ...)"
  "Orvalin set FG_WIDTH|fghost: set takes NAME|ID VALUE: VALUE is missing"
  "__VELK_FORCE_EXTERNAL_HAP=1 VELK_HAP_PATH=/tmp/none Orvalin|Std_entry: -100 ErrAppletLoad (design file Orvalin.hap not found: ...; looked in ...)"
)
# The file of the load example: Orvalin's configuration without port B's
# FG_WIDTH.
"$fghost" Orvalin save "$work/tmp/whole.wqf" >/dev/null
awk '/^\[Port B\]/ { b = 1 } !(b && /^FG_WIDTH=/)' "$work/tmp/whole.wqf" >"$work/tmp/no_width_b.wqf"
# flat: blanks and line breaks as one blank.
flat() { tr -s ' \n\t' '   '; }
text=$(flat <"$readme")
for example in "${EXAMPLES[@]}"; do
  arguments=${example%%|*}
  quoted=${example#*|}
  # A regular expression of the quoted text, "..." standing for any text.
  pattern=$(sed -e 's/[][\.*^$/|()+?{}]/\\&/g' -e 's/\\\.\\\.\\\./.*/g' <<<"$quoted")
  grep -qF -- "$quoted" <<<"$text" || fail "README.md no longer quotes: $quoted"
  environment=()
  words=()
  for word in ${arguments//\/tmp\//$work/tmp/}; do
    if [[ ${#words[@]} -eq 0 && $word == *=* ]]; then environment+=("$word"); else words+=("$word"); fi
  done
  printed=$(cd "$work/tmp" && env "${environment[@]}" "$fghost" "${words[@]}" 2>&1 | flat)
  grep -qE -- "$pattern" <<<"$printed" || fail "fghost $arguments prints no: $quoted"$'\n--- printed:\n'"$printed"
done
exit $failed
