#!/usr/bin/env bash
# Runs every fuzz target (or the named ones) for SECONDS each and prints the
# executions and findings per target.
#
#   fuzz/run.sh SECONDS [TARGET...]
#
# Builds the libFuzzer binaries with clang in $BUILD_DIR (default build/fuzz)
# and runs at most $JOBS targets at once (default 4), each in libFuzzer's
# fork mode on one core, so that it goes on after a finding. A finding is a
# crash, a sanitizer report, an uncaught exception, an input that runs over
# 5 s (-timeout=5; the session soak's 30 s, limits a loaded machine does not
# reach) or asks for more than 512 MB at once (-malloc_limit_mb=512).
# A watchdog ends each target's whole process group a little after its time:
# a fork job stuck in the fuzzer's own timeout handler cannot hold the run.
# Each target starts from the checked-in corpus (fuzz/corpus/<target>/) and
# fresh seeds from the seed generator; what it learns is kept in
# $BUILD_DIR/fuzz-run/corpus/<target>/ for the next run, and the inputs of
# its findings land in $BUILD_DIR/fuzz-run/findings/<target>/ (the count
# printed is of this run's new finding inputs). Minimise a
# finding with
#   $BUILD_DIR/fuzz/fuzz_<target> -minimize_crash=1 -runs=10000 FILE
# and check it in under fuzz/corpus/<target>/finding-<what>.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ] || ! [[ $1 =~ ^[0-9]+$ ]]; then
  echo "usage: fuzz/run.sh SECONDS [TARGET...]" >&2
  exit 2
fi
SECONDS_EACH=$1
shift
BUILD_DIR=${BUILD_DIR:-build/fuzz}
JOBS=${JOBS:-4}
BUILD_JOBS=${BUILD_JOBS:-3}

if [ $# -gt 0 ]; then
  TARGETS=("$@")
else
  TARGETS=()
  for dir in fuzz/corpus/*/; do
    TARGETS+=("$(basename "$dir")")
  done
fi

CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORIN_FUZZ=ON \
  -DQUORIN_BUILD_TESTS=OFF -DQUORIN_BUILD_BENCH=OFF > /dev/null
cmake --build "$BUILD_DIR" -j "$BUILD_JOBS" > /dev/null

WORK=$BUILD_DIR/fuzz-run
rm -rf "$WORK/seeds" "$WORK/logs"
mkdir -p "$WORK/logs"
touch "$WORK/logs/started"
"$BUILD_DIR/fuzz/fuzz_seeds" "$WORK/seeds"

# The session soak opens a plan and paints the view at every event: its
# inputs are given 30 s.
input_timeout() {
  case $1 in
    userevents) echo 30 ;;
    *) echo 5 ;;
  esac
}

# timeout(1) runs the target in a process group of its own and, at the
# deadline, signals the whole group (the fork jobs too), then kills it.
run_target() {
  local target=$1
  local per_input deadline
  per_input=$(input_timeout "$target")
  deadline=$((SECONDS_EACH + 4 * per_input + 60))
  mkdir -p "$WORK/corpus/$target" "$WORK/findings/$target" "$WORK/seeds/$target"
  local rc=0
  timeout --kill-after=20 "$deadline" \
    "$BUILD_DIR/fuzz/fuzz_$target" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$SECONDS_EACH" -timeout="$per_input" -malloc_limit_mb=512 \
    -artifact_prefix="$WORK/findings/$target/" \
    "$WORK/corpus/$target" "fuzz/corpus/$target" "$WORK/seeds/$target" \
    > "$WORK/logs/$target.log" 2>&1 || rc=$?
  if [ "$rc" -eq 124 ] || [ "$rc" -eq 137 ]; then
    echo "$target: ended by the watchdog after $deadline s" >> "$WORK/logs/$target.log"
    echo "$target: ended by the watchdog after $deadline s"
  fi
  return 0
}

for target in "${TARGETS[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do
    wait -n || true
  done
  echo "fuzzing $target for $SECONDS_EACH s"
  run_target "$target" &
done
wait

printf '\n%-10s %14s %10s  %s\n' target executions findings "(crash/timeout/oom)"
for target in "${TARGETS[@]}"; do
  # The fork mode's last status line: "#N: cov: ... oom/timeout/crash: a/b/c ...".
  status=$(grep -E '^#[0-9]+: cov:' "$WORK/logs/$target.log" | tail -n 1 || true)
  executions=$(sed -E 's/^#([0-9]+):.*/\1/' <<< "$status")
  counts=$(sed -E 's/.*oom\/timeout\/crash: ([0-9]+)\/([0-9]+)\/([0-9]+).*/\3\/\2\/\1/' <<< "$status")
  files=$(find "$WORK/findings/$target" -type f -newer "$WORK/logs/started" | wc -l)
  printf '%-10s %14s %10s  %s\n' "$target" "${executions:-?}" "$files" "${counts:-?}"
done
echo
echo "logs: $WORK/logs/, finding inputs: $WORK/findings/<target>/"
