#!/usr/bin/env bash
# build_trees.sh ROOT: the build trees that README.md's commands, the main
# job (scripts/run.sh) and the CI stages (scripts/test.sh) configure with
# scripts/build.sh agree, without building anything:
# - every command that configures one tree gives each option the same value
#   (an option a command leaves out counts as its default, since a tree's
#   cache keeps what the last command set), so that no command undoes another;
# - a tree whose tests, benchmarks or fuzz targets are off is never used for
#   them (ctest, DIR/tests/, DIR/bench/, DIR/fuzz/, a *_tests, *_bench or
#   *_fuzz target);
# - every tree a README command reads (ctest --test-dir, cmake --install,
#   DIR/bin/ and the like) is one that some command configures.
set -euo pipefail
root=${1:?usage: build_trees.sh ROOT}
readme=$root/README.md

# The README's commands: its fenced blocks, lines continued with "\" joined,
# and its inline code spans (which may wrap across lines within a paragraph).
readme_commands() {
  awk '
    /^```/ { fenced = !fenced; if (!fenced) flush(); next }
    fenced {
      line = line $0
      if (line ~ /\\$/) { sub(/\\$/, " ", line); next }
      print line; line = ""; next
    }
    /^$/ { flush(); next }
    { paragraph = paragraph " " $0 }
    END { flush() }
    function flush(   rest, span) {
      rest = paragraph; paragraph = ""
      while (match(rest, /`[^`]+`/)) {
        span = substr(rest, RSTART + 1, RLENGTH - 2)
        print span
        rest = substr(rest, RSTART + RLENGTH)
      }
    }' "$readme"
}

# A script's commands, continued lines joined.
script_commands() {
  awk '{ line = line $0; if (line ~ /\\$/) { sub(/\\$/, " ", line); next } print line; line = "" }' "$1"
}

# The defaults of the project's options (option() and cache strings).
declare -A defaults=([generator]="Unix Makefiles")
while read -r name value; do
  defaults[$name]=$value
done < <(sed -nE 's/^option\((VELK_[A-Z_]+) "[^"]*" (ON|OFF)\)$/\1 \2/p; s/^set\((VELK_[A-Z_]+) "([^"]*)" CACHE .*/\1 \2/p' \
  "$root/CMakeLists.txt")

# test.sh passes arrays it defines to build.sh; they are expanded here as
# bash would.
eval "$(grep -E '^sanitizer_flags=\(' "$root/scripts/test.sh")"

failed=0
fail() {
  echo "FAIL $*"
  failed=1
}

# trees[TREE]: the commands that configure it; targets[TREE]: the targets
# they build; per command (by number) its tree and the options it gives, one
# VARIABLE=VALUE a line.
declare -A trees=() targets=() variables=()
command_tree=()
command_given=()
# configure SOURCE COMMAND: records a build.sh command line.
configure() {
  local source=$1 line=${2%% #*} tree assignment given=
  # The line is split as bash would split it: only plain words and quotes.
  case "$line" in *'$('* | *'`'* | *';'* | *'&'* | *'|'* | *'<'* | *'>'*)
    fail "$source: cannot read the build command: $line"; return ;;
  esac
  # The environment assignments before the command (CC=clang) count as
  # options of the tree too.
  local environment=${line%%bash scripts/build.sh*}
  eval "set -- ${line#*bash scripts/build.sh}"
  tree=${1%/}
  shift
  for assignment in $environment; do
    if [[ $assignment == *=* ]]; then given+="$assignment"$'\n'; fi
  done
  while (($#)); do
    case "$1" in
      --target) shift; targets[$tree]+=" $*"; break ;;
      -G) given+="generator=$2"$'\n'; shift 2 ;;
      -G?*) given+="generator=${1#-G}"$'\n'; shift ;;
      # -DVAR:TYPE=VALUE and -DVAR=VALUE alike.
      -D*=*) assignment=${1#-D}; assignment=${assignment%%=*}; given+="${assignment%%:*}=${1#*=}"$'\n'; shift ;;
      *) shift ;;
    esac
  done
  trees[$tree]+="$source: $line"$'\n'
  command_tree+=("$tree")
  command_given+=("$given")
  while IFS= read -r assignment; do
    if [ -n "$assignment" ]; then variables[${assignment%%=*}]=1; fi
  done <<<"$given"
}

mapfile -t readme_lines < <(readme_commands)
for line in "${readme_lines[@]}"; do
  if [[ $line == *"bash scripts/build.sh "* ]]; then configure README.md "$line"; fi
done
for script in run.sh test.sh; do
  while IFS= read -r line; do
    if [[ $line =~ ^[[:space:]]*([A-Z]+=[^ ]+ )*bash\ scripts/build.sh\  ]]; then configure "scripts/$script" "$line"; fi
  done < <(script_commands "$root/scripts/$script")
done
((${#trees[@]})) || fail "no build.sh command found in README.md or the scripts"
for variable in "${!defaults[@]}"; do variables[$variable]=1; done

# configured[TREE VARIABLE]: the value each command configuring TREE gives
# VARIABLE, one a line; a command that leaves it out gives its default.
declare -A configured=()
for number in "${!command_tree[@]}"; do
  declare -A given=()
  while IFS= read -r assignment; do
    if [ -n "$assignment" ]; then given[${assignment%%=*}]=${assignment#*=}; fi
  done <<<"${command_given[$number]}"
  for variable in "${!variables[@]}"; do
    value=${defaults[$variable]:-}
    [ -n "${given[$variable]+set}" ] && value=${given[$variable]}
    configured[${command_tree[$number]} $variable]+="$value"$'\n'
  done
  unset given
done

# The value every command gives an option of a tree, or nothing when they
# disagree.
value_of() {
  local -a values=()
  mapfile -t values <<<"${configured[$1 $2]-${defaults[$2]:-}}"
  local value first=${values[0]}
  for value in "${values[@]}"; do
    [ -z "$value" ] || [ "$value" = "$first" ] || return 0
  done
  echo "$first"
}

for key in "${!configured[@]}"; do
  tree=${key%% *}
  variable=${key#* }
  mapfile -t given_values <<<"${configured[$key]%$'\n'}"
  values=
  for value in "${given_values[@]}"; do
    [[ "|$values|" == *"|$value|"* ]] || values+="${values:+|}$value"
  done
  if [[ $values == *'|'* ]]; then
    fail "the commands configuring $tree/ give $variable different values ($values; one left out is its default), so each undoes the other:"
    printf '%s' "${trees[$tree]}"
  fi
done

# uses TREE WHAT NEEDED: TREE is used for WHAT, which needs option NEEDED on.
uses() {
  local tree=${1%/}
  if [ -z "${trees[$tree]+set}" ]; then
    fail "README.md uses $tree/ ($2), which no build.sh command configures"
  elif [ -n "$3" ] && [ "$(value_of "$tree" "$3")" != ON ]; then
    fail "README.md uses $tree/ for $2, but the commands configuring it do not all set $3 on"
  fi
}
for line in "${readme_lines[@]}"; do
  words=$line
  while [[ $words =~ ctest\ --test-dir\ ([^ ]+)(.*) ]]; do
    uses "${BASH_REMATCH[1]}" "ctest" VELK_BUILD_TESTS
    words=${BASH_REMATCH[2]}
  done
  [[ $line =~ cmake\ --install\ ([^ ]+) ]] && [[ ${BASH_REMATCH[1]} != DIR ]] && uses "${BASH_REMATCH[1]}" "an installation" ""
  words=$line
  while [[ $words =~ (^|[ =])(build[-a-z]*)/(bin|lib|tests|bench|fuzz)/(.*) ]]; do
    case "${BASH_REMATCH[3]}" in
      tests) uses "${BASH_REMATCH[2]}" "its tests" VELK_BUILD_TESTS ;;
      bench) uses "${BASH_REMATCH[2]}" "its benchmarks" VELK_BUILD_BENCH ;;
      fuzz) uses "${BASH_REMATCH[2]}" "its fuzz targets" VELK_FUZZ ;;
      *) uses "${BASH_REMATCH[2]}" "its ${BASH_REMATCH[3]}/" "" ;;
    esac
    words=${BASH_REMATCH[4]}
  done
done
for tree in "${!targets[@]}"; do
  for target in ${targets[$tree]}; do
    case "$target" in
      *_tests) needed=VELK_BUILD_TESTS ;;
      *_bench) needed=VELK_BUILD_BENCH ;;
      *_fuzz | velk_fuzz_targets) needed=VELK_FUZZ ;;
      *) continue ;;
    esac
    [ "$(value_of "$tree" "$needed")" = ON ] || fail "a command builds $target in $tree/, where the commands do not all set $needed on"
  done
done

if ((failed == 0)); then
  for tree in $(printf '%s\n' "${!trees[@]}" | sort); do
    echo "ok   $tree/: its $(grep -c . <<<"${trees[$tree]}") configuring command(s) agree"
  done
fi
exit "$failed"
