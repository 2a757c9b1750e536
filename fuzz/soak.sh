#!/usr/bin/env bash
# The session soak outside CTest: the fixed-seed run for a range of seeds,
# every check on, and a soak boxed in time.
#
#   fuzz/soak.sh seeds [FIRST [LAST]]   seeds FIRST..LAST (default 70..100)
#   fuzz/soak.sh time MINUTES           fresh seeds, one after another,
#                                       until the minutes are up
#
# Each seed plays $SESSIONS sessions (default 24) of up to $EVENTS events
# (default 50) with QUORIN_SOAK_CHECKS=all, $JOBS seeds at once (default
# 2). A seed passes when every session of it runs through; a failing seed's
# log (the finding, the session) and its sessions' inputs are kept in
# $WORK/seed-<n>/ for replaying (build/dev/fuzz/fuzz_userevents FILE) and
# minimising. The binaries are those of $BUILD_DIR (default build/dev),
# built here first.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=${BUILD_DIR:-build/dev}
JOBS=${JOBS:-2}
SESSIONS=${SESSIONS:-24}
EVENTS=${EVENTS:-50}
WORK=${WORK:-$BUILD_DIR/soak}

usage() {
  echo "usage: fuzz/soak.sh seeds [FIRST [LAST]] | fuzz/soak.sh time MINUTES" >&2
  exit 2
}

[ $# -ge 1 ] || usage
MODE=$1
shift

if [ ! -d "$BUILD_DIR" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORIN_BUILD_BENCH=OFF > /dev/null
fi
cmake --build "$BUILD_DIR" -j "${BUILD_JOBS:-3}" --target fuzz_userevents_seeded fuzz_userevents > /dev/null
SEEDED=$BUILD_DIR/fuzz/fuzz_userevents_seeded
mkdir -p "$WORK"

# Runs one seed; prints "seed N: pass" or "seed N: FAIL session S: finding".
run_seed() {
  local seed=$1
  local dir=$WORK/seed-$seed
  rm -rf "$dir"
  mkdir -p "$dir"
  if QUORIN_SOAK_CHECKS=all QUORIN_SOAK_DUMP="$dir/dump-" \
    "$SEEDED" "$SESSIONS" "$EVENTS" "$seed" "$dir/sessions" > "$dir/log" 2>&1; then
    echo "seed $seed: pass"
    rm -rf "$dir"
  else
    local session finding
    session=$(grep -E '^session [0-9]+$' "$dir/log" | tail -n 1 | cut -d' ' -f2 || true)
    finding=$(grep -E '^FINDING:|ERROR: AddressSanitizer|runtime error' "$dir/log" | head -n 1 || true)
    echo "seed $seed: FAIL session ${session:-?}: ${finding:-exit without a finding (see $dir/log)}"
  fi
}

run_seeds() {
  local results=$WORK/results
  : > "$results"
  for seed in "$@"; do
    while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do
      wait -n || true
    done
    run_seed "$seed" >> "$results" &
  done
  wait
  sort -t' ' -k2 -n "$results"
  local passed total
  passed=$(grep -c ': pass$' "$results" || true)
  total=$(wc -l < "$results")
  echo "$passed of $total seeds pass"
  [ "$passed" -eq "$total" ]
}

case $MODE in
  seeds)
    FIRST=${1:-70}
    LAST=${2:-100}
    [[ $FIRST =~ ^[0-9]+$ && $LAST =~ ^[0-9]+$ ]] || usage
    run_seeds $(seq "$FIRST" "$LAST")
    ;;
  time)
    [ $# -eq 1 ] && [[ $1 =~ ^[0-9]+$ ]] || usage
    END=$(($(date +%s) + 60 * $1))
    # Seeds from the clock, so that each boxed soak plays new sessions; a
    # seed is started only while time is left, and the run ends when the
    # last started seed has.
    seed=$(( $(date +%s) % 1000000 + 1000 ))
    results=$WORK/results
    : > "$results"
    while [ "$(date +%s)" -lt "$END" ]; do
      while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do
        wait -n || true
      done
      [ "$(date +%s)" -lt "$END" ] || break
      run_seed "$seed" >> "$results" &
      seed=$((seed + 1))
    done
    wait
    sort -t' ' -k2 -n "$results"
    passed=$(grep -c ': pass$' "$results" || true)
    total=$(wc -l < "$results")
    echo "$passed of $total seeds pass"
    [ "$passed" -eq "$total" ]
    ;;
  *) usage ;;
esac
