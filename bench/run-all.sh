#!/usr/bin/env bash
# Builds the benchmarks (Release), runs each on one core with three
# repetitions and prints the performance table of docs/performance.md: each figure is the
# median, beside its ratio to the run's yardstick measured in the same
# program, its target and whether the target is met, with the date and the
# machine's load. The roads a surveyor waits for (open to the first frame,
# the Undo key to its frame, a gesture with its autosave copy, a first
# start, one edited room on a large floor, growth with the floor's size)
# come first, then the inner figures. A figure more than 20 % above the
# table's own in docs/performance.md for the same row is marked.
#
#   bench/run-all.sh               # core: the quickest; build: build/release
#   BENCH_CORE=6 BENCH_BUILD=build/bench bench/run-all.sh
#
# The yardstick is zlib's compress2 and base64 of the three-floor archive,
# fixed work that no change of this project touches: each benchmark program
# measures it beside its own figures, and each ratio is to the yardstick of
# the same program's run.
# A core is quiet when every program's yardstick is within 10 % of the
# reference figure below; only a quiet core's absolute figures compare
# with the targets in milliseconds.
#
# On a shared host a core's speed changes with what else runs beside it:
# without BENCH_CORE the run takes the core on which the yardstick is
# quickest just before it starts.
set -euo pipefail

# The yardstick on a quiet core of the development machine (ms): its
# quicker cores among 2 to 7 read 4.71 to 4.82 ms in a quiet minute.
readonly yardstick_reference=4.80

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD:-$root/build/release}
core=${BENCH_CORE:-}
reps=3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

programs=(PlanArchiveBench UndoBench ContainerBench RoomsBench RoutingBench RoadsBench)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORIN_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j 2 --target "${programs[@]}" quorin >/dev/null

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
        --benchmark_out="$out/$1.json" --benchmark_out_format=json >"$out/$1.txt" 2>&1 ||
        echo >&2 "$1 stopped: $(tail -1 "$out/$1.txt")"
    # A benchmark that stopped with an error has no figure: its row says so.
    grep -h 'ERROR OCCURRED' "$out/$1.txt" | sed "s/^/$1: /" >&2 || true
}
run PlanArchiveBench '^(SaveAndLoad|LoadOnly|EncodeTagBuffer|Compress2AndBase64)$'
run UndoBench '^(UndoSnapshot|PlainSave|UndoRestore|Compress2AndBase64)$'
run ContainerBench '.'
run RoomsBench '^(RecalculateFloor/100|RecalculateFloorPaired|EditorEditedRoomPaired|Compress2AndBase64)$'
run RoutingBench '.'
run RoadsBench '.'
# The first start on empty folders (and the later starts), on the same core.
taskset -c "$core" env BUILD_DIR="$build" "$root/bench/startup.sh" --no-build >"$out/startup.txt" ||
    echo >&2 "startup.sh failed: the first start has no figure"
load_after=$(uptime)

# ms BENCH NAME [COUNTER]: the median's real time in ms, or a counter of it.
ms() {
    jq -r --arg n "$2" --arg c "${3:-}" '.benchmarks[] | select(.run_name == $n and .aggregate_name == "median")
        | if $c != "" then .[$c] else .real_time * ({"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}[.time_unit]) end' \
        "$out/$1.json" 2>/dev/null || true
}
# A missing figure (a benchmark that stopped with an error) reads "?".
percent() { awk -v s="$1" 'BEGIN { if (s == "") print "?"; else printf "%.0f", 100 * s }'; }
f() { if [[ -n $1 && $1 != "?" ]]; then printf '%.*f' "${2:-2}" "$1"; else echo "?"; fi; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "" || a == "?" || b + 0 == 0) print "?"; else printf "%.2f", a / b }'; }
# The yardstick of a program's run.
declare -A yard
for p in "${programs[@]}"; do
    yard[$p]=$(ms "$p" Compress2AndBase64)
done
# times BENCH FIGURE_MS: the figure against its program's yardstick.
xyard() { echo "$(ratio "$2" "${yard[$1]}") ×"; }
# growth OP ROOMS: the growth benchmark's median in ms (the undo restore's
# times are taken by hand around the restore alone).
growth() {
    local suffix=""
    [[ $1 == UndoRestore ]] && suffix=/manual_time
    ms RoadsBench "Growth$1/$2$suffix"
}
# The exponent k of time ∝ rooms^k from 100 to 900 rooms.
exponent() {
    awk -v a="$(growth "$1" 100)" -v b="$(growth "$1" 900)" \
        'BEGIN { if (a + 0 <= 0 || b + 0 <= 0) print "?"; else printf "%.2f", log(b / a) / log(9) }'
}

rows=()
# row NAME TARGET CHECKS FIGURE YARDSTICK_RATIO BASELINE: CHECKS is a list of
# "value<=limit" joined by ";", all of which the target asks; the figure's
# first number is what is compared with docs/performance.md.
row() { rows+=("$1|$2|$3|$4|$5|$6"); }

# ---- the roads ----
open=$(ms RoadsBench OpenToFirstFrame/manual_time)
open_x=$(ratio "$open" "${yard[RoadsBench]}")
row "open from the offline list to the first painted frame, 3 floors × 100 rooms (RoadsBench)" "≤ 2 × yardstick" \
    "$open_x<=2" "$open_x × ($(f "$open") ms)" "$open_x ×" \
    "the file $(f "$(ms RoadsBench OpenToFirstFrame/manual_time file_bytes)" 0) bytes; the paint $(percent "$(ms RoadsBench OpenToFirstFrame/manual_time paint_share)") % of the road; the next press's click list $(f "$(ms RoadsBench OpenToFirstFrame/manual_time next_press_ms)") ms after it"

undo=$(ms RoadsBench UndoKeyToFrame/manual_time)
undo_x=$(ratio "$undo" "${yard[RoadsBench]}")
row "Undo key to its painted frame, autosave copy included (RoadsBench)" "≤ 2 × yardstick" \
    "$undo_x<=2" "$undo_x × ($(f "$undo") ms)" "$undo_x ×" \
    "the paint $(percent "$(ms RoadsBench UndoKeyToFrame/manual_time paint_share)") % of the road; the next press's click list $(f "$(ms RoadsBench UndoKeyToFrame/manual_time next_press_ms)") ms after it; undo restore alone $(f "$(ms UndoBench UndoRestore)") ms (UndoBench)"

epc=$(ms ContainerBench ContainerEnergySurvey)
container=$(ms ContainerBench ContainerPlain)
epc_x=$(ratio "$epc" "${yard[ContainerBench]}")
row "container, energy survey (ContainerBench)" "≤ 2 × yardstick" "$epc_x<=2" "$epc_x × ($(f "$epc") ms)" \
    "$epc_x ×" "plain mode $(f "$container") ms"

save_load=$(ms PlanArchiveBench SaveAndLoad)
load=$(ms PlanArchiveBench LoadOnly)
save_load_x=$(ratio "$save_load" "${yard[PlanArchiveBench]}")
row "plan save + load, 3 floors × 100 rooms (PlanArchiveBench)" "≤ 1 × yardstick" "$save_load_x<=1" \
    "$save_load_x × ($(f "$save_load") ms)" "$save_load_x ×" "load alone $(f "$load") ms"

edit_ratio=$(ms RoomsBench EditorEditedRoomPaired ratio)
edit100=$(ms RoomsBench EditorEditedRoomPaired ms100)
edit900=$(ms RoomsBench EditorEditedRoomPaired ms900)
row "one edited room through the editor's calculator, 900-room floor against 100, paired (RoomsBench)" \
    "≤ 1.2 × and ≤ 0.1 ms" \
    "$edit_ratio<=1.2;$edit900<=0.1" "$(f "$edit_ratio") × ($(f "$edit900" 4) ms)" \
    "$(xyard RoomsBench "$edit900")" "100 rooms $(f "$edit100" 4) ms"

gesture=$(ms RoutingBench BM_CornerDragOwnCopy/manual_time)
share=$(ms RoutingBench BM_CornerDragOwnCopy/manual_time copy_share)
copy=$(ms RoutingBench BM_CornerDragOwnCopy/manual_time copy_ms)
row "gesture with its own autosave copy: press, drag, release, step, paint (RoutingBench)" "≤ 16 ms" \
    "$gesture<=16" "$(f "$gesture") ms" "$(xyard RoutingBench "$gesture")" \
    "autosave copy $(f "$copy" 3) ms, $(percent "$share") % of the gesture"

first=$(sed -n 's/^first start, empty data folder: \([0-9.]*\) ms.*/\1/p' "$out/startup.txt")
first_own=$(sed -n 's/^first start, empty data folder: .*(\([0-9.]*\) ms by.*/\1/p' "$out/startup.txt")
later=$(sed -n 's/^median: \([0-9.]*\) ms$/\1/p' "$out/startup.txt")
later_exec=$(sed -n 's/^median from before the exec: \([0-9.]*\) ms$/\1/p' "$out/startup.txt")
row "first start, empty data folder, process start to first frame (startup.sh)" "≤ 1000 ms" \
    "${first:-1e9}<=1000" "${first:-?} ms" "—" "the program's own clock ${first_own:-?} ms; later starts, medians ${later_exec:-?} ms from before the exec, ${later:-?} ms by the program's clock"

for op in Save Load UndoRestore; do
    k=$(exponent "$op")
    row "growth of $(case $op in Save) echo "the save" ;; Load) echo "the load" ;; *) echo "the undo restore" ;; esac), 100 to 900 rooms on one floor (RoadsBench)" \
        "k ≤ 1.1" "$k<=1.1" "k = $k" "$(xyard RoadsBench "$(growth "$op" 900)") at 900" \
        "100 / 400 / 900 rooms: $(f "$(growth "$op" 100)" 3) / $(f "$(growth "$op" 400)" 3) / $(f "$(growth "$op" 900)" 3) ms"
done

# ---- the inner figures ----
tag=$(ms PlanArchiveBench EncodeTagBuffer)
zlib=${yard[PlanArchiveBench]}
row "tag buffer against compress2 + base64 (PlanArchiveBench)" "≤ 1.2 ×" "$(ratio "$tag" "$zlib")<=1.2" \
    "$(ratio "$tag" "$zlib") × ($(f "$tag") ms)" "$(ratio "$tag" "$zlib") ×" "compress2 + base64 $(f "$zlib") ms"

snapshot=$(ms UndoBench UndoSnapshot)
plain=$(ms UndoBench PlainSave)
restore=$(ms UndoBench UndoRestore)
row "undo restore (UndoBench)" "≤ 6 ms" "$restore<=6" "$(f "$restore") ms" "$(xyard UndoBench "$restore")" \
    "plain save $(f "$plain" 3) ms"
row "undo snapshot against the plain save (UndoBench)" "≤ 1.2 ×" "$(ratio "$snapshot" "$plain")<=1.2" \
    "$(ratio "$snapshot" "$plain") × ($(f "$snapshot" 3) ms)" "$(xyard UndoBench "$snapshot")" "plain save $(f "$plain" 3) ms"

floor100=$(ms RoomsBench RecalculateFloor/100)
row "recalculating the 100-room floor (RoomsBench)" "≤ 1 ms" "$floor100<=1" "$(f "$floor100" 3) ms" \
    "$(xyard RoomsBench "$floor100")" "—"
paired=$(ms RoomsBench RecalculateFloorPaired ratio)
row "recalculation, 900 rooms against 100, paired (RoomsBench)" "≤ 11 ×" "$paired<=11" "$(f "$paired") ×" "—" \
    "100 rooms $(f "$(ms RoomsBench RecalculateFloorPaired ms100)" 3) ms, 900 rooms $(f "$(ms RoomsBench RecalculateFloorPaired ms900)") ms"

# ---- the report ----
quiet=yes
yards=""
for p in "${programs[@]}"; do
    y=${yard[$p]}
    yards+="$p $(f "$y") ms, "
    awk -v y="$y" -v r="$yardstick_reference" 'BEGIN { exit !(y == "" || y > 1.1 * r || y < 0.9 * r) }' && quiet=no
done
echo "Medians of $reps repetitions on core $core, Release build, $(date -u '+%Y-%m-%d %H:%M UTC')."
echo "Load before: ${load_before##*load average: }; after: ${load_after##*load average: }."
echo "Yardstick (compress2 + base64 of the 3 × 100-room archive), each program's run: ${yards%, }."
if [[ $quiet == yes ]]; then
    echo "Quiet core: yes (every yardstick within 10 % of the reference $yardstick_reference ms)."
else
    echo "Quiet core: no (a yardstick more than 10 % from the reference $yardstick_reference ms): figures in ms are not comparable with their targets."
fi
echo
echo "| benchmark | target | figure | × yardstick (same run) | met | baseline (same run) |"
echo "|---|---|---|---|---|---|"
readme="$root/docs/performance.md"
# The first number of a figure and the word after it, its unit ("×", "ms";
# none for a growth exponent, "k = 1.02").
first_number() { grep -oE '[0-9]+(\.[0-9]+)?( [^ (0-9]+)?' | head -n 1; }
slower=0
unmet=0
for r in "${rows[@]}"; do
    IFS='|' read -r name target checks figure times_yard baseline <<<"$r"
    met=yes
    IFS=';' read -ra each <<<"$checks"
    for c in "${each[@]}"; do
        awk -v v="${c%%<=*}" -v l="${c##*<=}" 'BEGIN { exit !(v != "" && v != "?" && v + 0 <= l + 0) }' || met=no
    done
    [[ $met == yes ]] || { met="**no**"; unmet=1; }
    read -r value unit _ < <(first_number <<<"$figure") || true
    mark=""
    # The page's figure for the same row, compared when it is in the same
    # unit.
    read -r old old_unit _ < <(awk -F'|' -v n=" $name " '$2 == n { print $4; exit }' "$readme" | first_number) || true
    if [[ -n ${old:-} && ${old_unit:-} == "${unit:-}" ]] &&
        awk -v v="$value" -v o="$old" 'BEGIN { exit !(o > 0 && v > 1.2 * o) }'; then
        mark=" **over 20 % slower than the page's $old**"
        slower=1
    fi
    echo "| $name | $target | $figure$mark | $times_yard | $met | $baseline |"
done
[[ $unmet == 0 ]] || echo >&2 "Some targets are not met."
[[ $slower == 0 ]] || echo >&2 "Some figures are more than 20 % slower than docs/performance.md."
