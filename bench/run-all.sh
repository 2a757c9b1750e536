#!/usr/bin/env bash
# Builds the benchmarks (Release), runs each on one core with five
# repetitions and prints the performance table of docs/performance.md: each
# figure is the median, beside its baseline measured in the same run, with the
# date and the machine's load. A figure more than 20 % above that page's own
# for the same row is marked.
#
#   bench/run-all.sh               # core: the quickest; build: build/release
#   BENCH_CORE=6 BENCH_BUILD=build/bench bench/run-all.sh
#
# On a shared host a core's speed changes with what else runs beside it:
# without BENCH_CORE the run takes the core on which zlib's compress2 of the
# archive (the run's yardstick) is quickest just before it starts.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD:-$root/build/release}
core=${BENCH_CORE:-}
reps=5
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j 2 --target PlanArchiveBench UndoBench ContainerBench RoomsBench RoutingBench >/dev/null

if [[ -z $core ]]; then
    best=""
    for ((c = 0; c < $(nproc); c++)); do
        t=$(taskset -c "$c" "$build/bench/PlanArchiveBench" --benchmark_filter='^Compress2AndBase64$' \
            --benchmark_min_time=0.3 --benchmark_format=json 2>/dev/null | jq -r '.benchmarks[0].real_time')
        if [[ -z $best ]] || awk -v t="$t" -v b="$best" 'BEGIN { exit !(t < b) }'; then
            best=$t
            core=$c
        fi
    done
fi

load_before=$(uptime)
# run NAME FILTER: the benchmark's medians as JSON, its console text beside.
run() {
    taskset -c "$core" "$build/bench/$1" --benchmark_filter="$2" --benchmark_repetitions=$reps \
        --benchmark_report_aggregates_only=true --benchmark_color=false \
        --benchmark_out="$out/$1.json" --benchmark_out_format=json >"$out/$1.txt"
}
run PlanArchiveBench '^(SaveAndLoad|LoadOnly|EncodeTagBuffer|Compress2AndBase64)$'
run UndoBench '^(UndoSnapshot|PlainSave|UndoRestore)$'
run ContainerBench '.'
run RoomsBench '^RecalculateFloor(/100|Paired)$'
run RoutingBench '.'
load_after=$(uptime)

# ms BENCH NAME [COUNTER]: the median's real time in ms, or a counter of it.
ms() {
    jq -r --arg n "$2" --arg c "${3:-}" '.benchmarks[] | select(.run_name == $n and .aggregate_name == "median")
        | if $c != "" then .[$c] else .real_time * ({"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}[.time_unit]) end' \
        "$out/$1.json"
}
f() { printf '%.*f' "${2:-2}" "$1"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

rows=()
# row NAME TARGET LIMIT FIGURE BASELINE: LIMIT is the target's bound, the
# figure's first number what is compared.
row() { rows+=("$1|$2|$3|$4|$5"); }

save_load=$(ms PlanArchiveBench SaveAndLoad)
load=$(ms PlanArchiveBench LoadOnly)
tag=$(ms PlanArchiveBench EncodeTagBuffer)
zlib=$(ms PlanArchiveBench Compress2AndBase64)
row "plan save + load, 3 floors × 100 rooms (PlanArchiveBench)" "≤ 6 ms" 6 \
    "$(f "$save_load") ms (load alone $(f "$load"))" "compress2 + base64 of the archive $(f "$zlib") ms"
row "tag buffer against compress2 + base64 (PlanArchiveBench)" "≤ 1.2 ×" 1.2 \
    "$(ratio "$tag" "$zlib") × ($(f "$tag") ms)" "compress2 + base64 $(f "$zlib") ms"

snapshot=$(ms UndoBench UndoSnapshot)
plain=$(ms UndoBench PlainSave)
restore=$(ms UndoBench UndoRestore)
row "undo restore (UndoBench)" "≤ 6 ms" 6 "$(f "$restore") ms" "plain save $(f "$plain" 3) ms"
row "undo snapshot against the plain save (UndoBench)" "≤ 1.2 ×" 1.2 \
    "$(ratio "$snapshot" "$plain") × ($(f "$snapshot" 3) ms)" "plain save $(f "$plain" 3) ms"

epc=$(ms ContainerBench ContainerEnergySurvey)
container=$(ms ContainerBench ContainerPlain)
row "container, energy survey (ContainerBench)" "≤ 10 ms" 10 "$(f "$epc") ms" "plain mode $(f "$container") ms"

floor100=$(ms RoomsBench RecalculateFloor/100)
row "recalculating the 100-room floor (RoomsBench)" "≤ 1 ms" 1 "$(f "$floor100" 3) ms" "—"
row "recalculation, 900 rooms against 100, paired (RoomsBench)" "≤ 11 ×" 11 \
    "$(f "$(ms RoomsBench RecalculateFloorPaired ratio)") ×" \
    "100 rooms $(f "$(ms RoomsBench RecalculateFloorPaired ms100)" 3) ms, 900 rooms $(f "$(ms RoomsBench RecalculateFloorPaired ms900)") ms"

gesture=$(ms RoutingBench BM_CornerDragGesture)
posted=$(sed -n 's/.*the posted autosave copy \([0-9.]*\).*/\1/p' "$out/RoutingBench.txt")
row "gesture: press, drag, release, snapshot, paint (RoutingBench)" "≤ 16 ms" 16 "$(f "$gesture") ms" \
    "plan save alone $(f "$(ms RoutingBench BM_SnapshotSaveOnly)" 3) ms; autosave copy after it ${posted:-?} ms"

echo "Medians of $reps repetitions on core $core, Release build, $(date -u '+%Y-%m-%d %H:%M UTC')."
echo "Load before: ${load_before##*load average: }; after: ${load_after##*load average: }."
echo
echo "| benchmark | target | figure | baseline (same run) |"
echo "|---|---|---|---|"
table="$root/docs/performance.md"
slower=0
for r in "${rows[@]}"; do
    IFS='|' read -r name target limit figure baseline <<<"$r"
    value=${figure%% *}
    mark=""
    awk -v v="$value" -v l="$limit" 'BEGIN { exit !(v > l) }' && mark=" **over target**"
    # The performance page's figure for the same row: the first number of
    # its third column.
    old=$(awk -F'|' -v n=" $name " '$2 == n { split($4, w, " "); print w[1]; exit }' "$table" || true)
    if [[ -n $old ]] && awk -v v="$value" -v o="$old" 'BEGIN { exit !(o > 0 && v > 1.2 * o) }'; then
        mark+=" **over 20 % slower than docs/performance.md's $old**"
        slower=1
    fi
    echo "| $name | $target | $figure$mark | $baseline |"
done
[[ $slower == 0 ]] || echo >&2 "Some figures are more than 20 % slower than docs/performance.md's."
