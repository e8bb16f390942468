#!/usr/bin/env bash
# usage_errors.sh ROOT: every script of ROOT answers a usage error with exit
# status 2 and its usage line on stderr, every time. The cases run many times
# side by side: a usage line written through a pipe that its reader closes
# early (`usage | head -n 1` under pipefail) ends the script with 141 now and
# then, more often on a loaded machine.
set -uo pipefail
root=${1:?usage: usage_errors.sh ROOT}
runs=${VELK_USAGE_RUNS:-40}
# A build directory that no case may create: each refusal comes before the
# tree is configured.
never=build-usage-check-never-made
cases=(
  "scripts/build.sh"
  "scripts/build.sh --bogus"
  "scripts/build.sh $never --bogus"
  "scripts/build.sh $never --target"
  "scripts/build.sh $never -G"
  "scripts/run.sh --bogus"
  "scripts/test.sh --bogus"
  ".ci/run --bogus"
  "scripts/install-deps.sh --bogus"
  "scripts/install-deps.sh --main --main"
  "scripts/wine-env.sh"
  "scripts/wine-env.sh --bogus"
)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# check CASE NUMBER: runs the case once; its status and stderr land in files.
check() {
  local name=$2 status=0
  # shellcheck disable=SC2086
  bash "$root"/$1 >/dev/null 2>"$work/$name.err" || status=$?
  echo "$status" >"$work/$name.status"
}
failed=0
number=0
for case in "${cases[@]}"; do
  pids=()
  for ((run = 0; run < runs; run++)); do
    check "$case" "$number.$run" &
    pids+=($!)
  done
  wait "${pids[@]}"
  statuses=$(cat "$work/$number".*.status | sort | uniq -c | tr -s ' ' | sed 's/^ //' | paste -sd, -)
  if [ "$statuses" != "$runs 2" ]; then
    echo "FAIL bash $case: exit statuses (count status) $statuses, expected $runs times 2"
    failed=1
  elif ! grep -q '^usage: ' "$work/$number.0.err"; then
    echo "FAIL bash $case: no usage line on stderr:"
    cat "$work/$number.0.err"
    failed=1
  else
    echo "ok   bash $case: exit 2 in $runs of $runs runs"
  fi
  number=$((number + 1))
done
if [ -e "$root/$never" ]; then
  echo "FAIL a refused build.sh made $root/$never"
  rm -rf "${root:?}/$never"
  failed=1
fi
exit "$failed"
