#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole suite under
# AddressSanitizer with UndefinedBehaviorSanitizer, the tests with several host
# threads under ThreadSanitizer, each fuzz target for a bounded time, the
# Windows x64 cross build with the whole suite under wine, and finally the
# whole suite plain with one short pass of each benchmark. Each stage
# configures what it runs (tests and benchmarks on or off), builds only the
# targets it runs as one build, fails when it finds no test, and prints its
# time when it ends. Tests run side by side, and a test that runs longer than
# its tree's default test timeout is ended and fails by name.
set -euo pipefail
# A usage error prints the synopsis alone: piped into head, usage could die of
# SIGPIPE and exit 141 under pipefail instead of 2.
synopsis="usage: bash scripts/test.sh [-h|--help]"
usage() {
  echo "$synopsis"
  echo "Installs what is missing (scripts/install-deps.sh), then runs the stages, each"
  echo "in a build tree of its own: the suite under AddressSanitizer and"
  echo "UndefinedBehaviorSanitizer (build-asan), the multi-threaded tests under"
  echo "ThreadSanitizer (build-tsan), the libFuzzer targets (build-fuzz; as many at a"
  echo "time as there are cores), the Windows x64 cross build with the suite under wine"
  echo "(build-win), and the suite plain with one short pass of each benchmark"
  echo "(build-plain, the tree the README builds by hand; build/ is the main job's)."
  echo "Environment: VELK_FUZZ_SECONDS (each fuzz target but the applets' exports"
  echo "targets, default 20), VELK_FUZZ_APPLET_RUNS (inputs per exports target, default"
  echo "3000), VELK_FUZZ_APPLET_SECONDS (their time limit, default 300) and"
  echo "VELK_FUZZ_SEED (every target's random seed; by default each picks its own)."
}
case "${1:-}" in
  "") ;;
  -h | --help) usage; exit 0 ;;
  *) echo "test.sh: unknown argument '$1'" >&2; echo "$synopsis" >&2; exit 2 ;;
esac
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=$(nproc)

stage_name=
stage_start=$SECONDS
run_start=$SECONDS
stage() {
  finish_stage
  stage_name=$1
  stage_start=$SECONDS
  echo "== $stage_name"
}
finish_stage() {
  if [ -n "$stage_name" ]; then
    echo "-- $stage_name: $((SECONDS - stage_start)) s"
  fi
}

# tree_timeout TREE: the build tree's default test timeout in seconds, which
# ctest gives each test of the tree (cmake/TestTimeout.cmake).
tree_timeout() {
  sed -n 's/^TimeOut: //p' "$1/DartConfiguration.tcl"
}

# run_test_program TIMEOUT LOG PROGRAM ARGUMENT...: runs a GoogleTest program,
# its output in LOG, and ends it after TIMEOUT seconds as ctest would; fails
# when a test fails, when it ran out of time, and when it ran no test (a
# filter that matches nothing passes in GoogleTest).
run_test_program() {
  local seconds=$1 log=$2 status=0
  shift 2
  timeout -k 10 "$seconds" "$@" >"$log" 2>&1 || status=$?
  if ((status == 124 || status == 137)); then
    echo "still running after $seconds s, stopped: $*" >>"$log"
    return 1
  fi
  ((status == 0)) || return 1
  if ! grep -qE '^\[==========\] [1-9][0-9]* tests? from .* ran\.' "$log"; then
    echo "no test ran: $*" >>"$log"
    return 1
  fi
}

stage "install"
bash scripts/install-deps.sh
# The Windows stage's wine prefix takes some seconds to make and needs no
# build: it is made meanwhile, outside the build trees.
export WINEPREFIX="$root/build-wineprefix"
bash scripts/wine-env.sh true >/dev/null 2>&1 &
wine_prefix=$!

# The sanitizer trees build at the optimisation the sanitizers are meant for
# (-O1, line tables for their reports).
sanitizer_flags=(-DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG")

stage "AddressSanitizer + UndefinedBehaviorSanitizer"
bash scripts/build.sh build-asan -DVELK_SANITIZE=address,undefined -DVELK_BUILD_TESTS=ON -DVELK_BUILD_BENCH=OFF \
  -DVELK_FUZZ=OFF "${sanitizer_flags[@]}"
# Under a heavy load LeakSanitizer's tracer now and then crashes at exit after
# every test has passed ("Tracer caught signal", then "LeakSanitizer has
# encountered a fatal error"). A test whose first run failed that way, and
# only that way, is run once more; any other first failure fails the stage. A
# test that passed only on its second run is named with its first output.
asan_env=(ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1)
asan_temporary=build-asan/Testing/Temporary
if ! env "${asan_env[@]}" ctest --test-dir build-asan --no-tests=error --output-on-failure -j "$jobs"; then
  first_run=$(mktemp)
  cp "$asan_temporary/LastTest.log" "$first_run"
  mapfile -t failed < <(sed 's/^[0-9]*://' "$asan_temporary/LastTestsFailed.log")
  # first_output TEST: the test's block of the first run's log.
  first_output() {
    awk -v name="$1" '
      index($0, " Test: " name) && substr($0, index($0, " Test: ") + 7) == name { on = 1 }
      on { print }
      on && index($0, "\"" name "\" end time:") == 1 { exit }' "$first_run"
  }
  other=()
  for test in "${failed[@]}"; do
    output=$(first_output "$test")
    if ! grep -q "Tracer caught signal" <<<"$output" ||
      ! grep -q "LeakSanitizer has encountered a fatal error" <<<"$output" ||
      grep -qE '\[  FAILED  \]|ERROR: (Address|Leak|UndefinedBehavior)Sanitizer|runtime error:' <<<"$output"; then
      other+=("$test")
    fi
  done
  if ((${#other[@]})); then
    echo "failed, and not by LeakSanitizer's tracer crash at exit: ${other[*]}"
    exit 1
  fi
  echo "-- run once more, after LeakSanitizer's tracer crashed at exit: ${failed[*]}"
  env "${asan_env[@]}" ctest --test-dir build-asan --no-tests=error --output-on-failure -j "$jobs" --rerun-failed
  for test in "${failed[@]}"; do
    echo "-- $test passed only on its second run; its first run:"
    first_output "$test"
  done
  rm -f "$first_run"
fi

stage "ThreadSanitizer (several host threads on every applet, locks)"
bash scripts/build.sh build-tsan -DVELK_SANITIZE=thread -DVELK_BUILD_TESTS=ON -DVELK_BUILD_BENCH=OFF -DVELK_FUZZ=OFF \
  "${sanitizer_flags[@]}" --target velk_thread_checks
# The three programs run side by side, each with the tree's test timeout;
# their outputs follow in order.
export TSAN_OPTIONS=halt_on_error=1
tsan_timeout=$(tree_timeout build-tsan)
tsan_logs=$(mktemp -d)
run_test_program "$tsan_timeout" "$tsan_logs/applet" ./build-tsan/tests/applet_tests --gtest_filter='*Concurrent*' &
tsan_runs=("applet:$!")
run_test_program "$tsan_timeout" "$tsan_logs/thread" ./build-tsan/tests/thread_tests &
tsan_runs+=("thread:$!")
run_test_program "$tsan_timeout" "$tsan_logs/framework" ./build-tsan/tests/framework_tests \
  --gtest_filter='*Lock*:-*WithDispatcher*' &
tsan_runs+=("framework:$!")
tsan_failed=0
for run in "${tsan_runs[@]}"; do
  wait "${run#*:}" || tsan_failed=1
  cat "$tsan_logs/${run%%:*}"
done
rm -rf "$tsan_logs"
unset TSAN_OPTIONS
((tsan_failed == 0)) || exit 1

stage "fuzzing (libFuzzer with AddressSanitizer, a bounded time per target)"
# The applets the exports targets drive are built with the sanitizers and
# libFuzzer's coverage too.
CC=clang CXX=clang++ bash scripts/build.sh build-fuzz -DVELK_FUZZ=ON -DVELK_BUILD_TESTS=OFF -DVELK_BUILD_BENCH=OFF \
  -DVELK_SANITIZE=address,undefined -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link "${sanitizer_flags[@]}" \
  --target velk_fuzz_targets
fuzz_seconds=${VELK_FUZZ_SECONDS:-20}
# Each applet's exports target (<Applet>_exports_fuzz) runs this many inputs,
# stopped after at most this long. The slowest targets (Brenmoor, Castrel) run
# about 15 inputs per CPU-second, the fastest about 60, so 3,000 inputs take up
# to about 200 s of one core; the limit leaves room for a slower machine.
applet_fuzz_runs=${VELK_FUZZ_APPLET_RUNS:-3000}
applet_fuzz_seconds=${VELK_FUZZ_APPLET_SECONDS:-300}
# As many targets run at a time as there are cores, each on one core: the
# exports targets (the longest) first, each in a directory of its own, where
# the files an input names (LUT and debug files, saved configurations) land.
fuzz_work=$(mktemp -d)
fuzz_targets=()
for target in build-fuzz/fuzz/*_exports_fuzz build-fuzz/fuzz/*_fuzz; do
  [ -x "$target" ] || continue
  [[ " ${fuzz_targets[*]} " == *" $target "* ]] || fuzz_targets+=("$target")
done
if ((${#fuzz_targets[@]} == 0)); then
  echo "no fuzz target was built"
  exit 1
fi
# A failing input is kept in build-fuzz/crashes/ (libFuzzer's crash-,
# timeout- or oom- file), so that it can be run again after the stage.
fuzz_crashes=$root/build-fuzz/crashes
rm -rf "$fuzz_crashes"
mkdir -p "$fuzz_crashes"
fuzz_seed=()
[ -z "${VELK_FUZZ_SEED:-}" ] || fuzz_seed=(-seed="$VELK_FUZZ_SEED")
# fuzz_one TARGET SECONDS RUNS CORPUS: runs one target, its output in
# <name>.log and its exit status in <name>.status.
fuzz_one() {
  local name status=0
  name=$(basename "$1")
  mkdir -p "$fuzz_work/$name" "$fuzz_work/$name.files"
  (cd "$fuzz_work/$name.files" &&
    exec "$root/$1" -max_total_time="$2" -runs="$3" -timeout=10 -rss_limit_mb=2048 "${fuzz_seed[@]}" \
      -artifact_prefix="$fuzz_crashes/$name-" "$fuzz_work/$name" "$root/$4") >"$fuzz_work/$name.log" 2>&1 ||
    status=$?
  echo "$status" >"$fuzz_work/$name.status"
}
# fuzz_report NAME CORPUS: what a failed target found, whole: its seed, then
# its log without libFuzzer's progress lines (the sanitizer's report with its
# stack, the input as bytes and as base64, where it was written), and how to
# run the input again; it says whether the input fails alone, so that one
# that does can join the corpus as a regression case.
fuzz_report() {
  local name=$1 corpus=$2 input
  grep -m 1 -E '^INFO: Seed: ' "$fuzz_work/$name.log" || true
  grep -vE '^#[0-9]+[[:space:]]|^[[:space:]]+NEW_FUNC|^INFO: ' "$fuzz_work/$name.log" || true
  input=$(find "$fuzz_crashes" -name "$name-*" -type f -print -quit)
  if [ -z "$input" ]; then
    echo "$name wrote no failing input"
    return
  fi
  echo "-- run it again: build-fuzz/fuzz/$name ${input#"$root"/}"
  if (cd "$fuzz_work/$name.files" && exec "$root/build-fuzz/fuzz/$name" -timeout=10 -rss_limit_mb=2048 -runs=1 "$input") >/dev/null 2>&1; then
    echo "-- alone it passes: it fails only after the inputs before it"
  else
    echo "-- alone it fails too: add it to the corpus as a regression case: cp ${input#"$root"/} $corpus/"
  fi
}
fuzz_running=()
for target in "${fuzz_targets[@]}"; do
  while ((${#fuzz_running[@]} >= jobs)); do
    wait -n "${fuzz_running[@]}" || true
    still_running=()
    for pid in "${fuzz_running[@]}"; do
      ! kill -0 "$pid" 2>/dev/null || still_running+=("$pid")
    done
    fuzz_running=("${still_running[@]}")
  done
  name=$(basename "$target")
  seconds=$fuzz_seconds
  runs=-1
  corpus=fuzz/corpus/$name
  if [[ $name == *_exports_fuzz ]]; then
    seconds=$applet_fuzz_seconds
    runs=$applet_fuzz_runs
    corpus=fuzz/corpus/applet_exports
  fi
  echo "-- $name (${seconds}s$([ "$runs" -lt 0 ] || echo ", $runs inputs"))"
  echo "$seconds $runs $corpus" >"$fuzz_work/$name.limits"
  fuzz_one "$target" "$seconds" "$runs" "$corpus" &
  fuzz_running+=($!)
done
wait "${fuzz_running[@]}" || true
echo "-- the fuzz targets' results"
fuzz_failed=0
for target in "${fuzz_targets[@]}"; do
  name=$(basename "$target")
  read -r seconds runs corpus <"$fuzz_work/$name.limits"
  if [ "$(cat "$fuzz_work/$name.status")" -ne 0 ]; then
    echo "-- fuzz target $name failed:"
    fuzz_report "$name" "$corpus"
    echo "fuzz target $name failed"
    fuzz_failed=1
    continue
  fi
  # libFuzzer ends with "Done N runs in S second(s)"; it names its seed first.
  done_line=$(grep -E "^Done [0-9]+ runs in" "$fuzz_work/$name.log" | tail -n 1 || true)
  seed=$(sed -nE 's/^INFO: Seed: ([0-9]+).*/\1/p' "$fuzz_work/$name.log" | head -n 1)
  echo "$name: $done_line (seed ${seed:-unknown})"
  done_runs=$(sed -E 's/^Done ([0-9]+) runs.*/\1/' <<<"$done_line")
  if [ "$runs" -ge 0 ] && [ "${done_runs:-0}" -lt "$runs" ]; then
    echo "$name: stopped by its time limit of $seconds s after ${done_runs:-0} of its $runs inputs"
  fi
done
rm -rf "$fuzz_work"
[ "$fuzz_failed" -eq 0 ] || exit 1

# Ninja here and Make elsewhere, so that both generators keep working.
stage "Windows x64 (mingw-w64 cross build with Ninja, the suite under wine)"
bash scripts/build.sh build-win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw64.cmake -DVELK_BUILD_TESTS=ON \
  -DVELK_BUILD_BENCH=OFF
wait "$wine_prefix" || true
# wine-env.sh keeps one wine server running for the whole suite and stops it
# afterwards (its comment says why).
bash scripts/wine-env.sh ctest --test-dir build-win --no-tests=error --output-on-failure -j "$jobs"

stage "plain build (last, so that its summary closes the run)"
bash scripts/build.sh build-plain -DVELK_BUILD_TESTS=ON -DVELK_BUILD_BENCH=ON -DVELK_SANITIZE= -DVELK_FUZZ=OFF
benchmarks=0
for bench in build-plain/bench/*_bench; do
  [ -x "$bench" ] || continue
  timeout -k 10 "$(tree_timeout build-plain)" "$bench" --benchmark_min_time=0.01 >/dev/null
  benchmarks=$((benchmarks + 1))
done
if ((benchmarks == 0)); then
  echo "no benchmark was built (is Google Benchmark installed?)"
  exit 1
fi
echo "-- $benchmarks benchmark programs ran one short pass"
ctest --test-dir build-plain --no-tests=error --output-on-failure -j "$jobs"
finish_stage
echo "== all stages: $((SECONDS - run_start)) s"
