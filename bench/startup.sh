#!/usr/bin/env bash
# Start-up time of the program: the Release build is started six times in
# one Xvfb, each run quitting after its first painted frame of a ready
# document (QUORIN_EXIT_AFTER_FIRST_FRAME=1) and printing the time from its
# start. The first start finds empty data and settings folders (the
# pictures are unpacked, the folders made): it is timed from the shell's
# clock just before the program is started to the moment its first-frame
# line arrives, which covers the loading of the program and its libraries
# before its own clock starts. The five later starts are timed both ways.
# Prints the first start, each later start and the medians.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=${BUILD_DIR:-build/release}
if [ "${1:-}" != "--no-build" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORIN_BUILD_TESTS=OFF -DQUORIN_BUILD_BENCH=OFF
  cmake --build "$BUILD_DIR" --target quorin
fi
PROGRAM=$(realpath "$BUILD_DIR/src/quorin")

# A private home for the runs, removed afterwards.
XDG=$(mktemp -d /tmp/quorin-startup-XXXXXX)
trap 'rm -rf "$XDG"' EXIT
mkdir -p "$XDG/data" "$XDG/config" "$XDG/cache" "$XDG/runtime"
chmod 700 "$XDG/runtime"

cat > "$XDG/runs.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
XDG=$1
PROGRAM=$2
export XDG_DATA_HOME="$XDG/data" XDG_CONFIG_HOME="$XDG/config" XDG_CACHE_HOME="$XDG/cache"
export XDG_RUNTIME_DIR="$XDG/runtime" NO_AT_BRIDGE=1 QUORIN_EXIT_AFTER_FIRST_FRAME=1
# One start: "<ms from before the exec> <the program's own ms>", the first
# from the clock read just before the program is started (with a point
# whatever the locale), the second from its first-frame line.
timed_start() {
  local start=${EPOCHREALTIME/,/.} own="" arrived="" line
  while IFS= read -r line; do
    if [[ $line =~ ^first\ frame\ ([0-9.]+)\ ms$ ]]; then
      arrived=${EPOCHREALTIME/,/.}
      own=${BASH_REMATCH[1]}
    fi
  done < <(exec "$PROGRAM")
  [ -n "$arrived" ] && awk -v a="$start" -v b="$arrived" -v o="$own" 'BEGIN { printf "%.1f %s\n", (b - a) * 1000, o }'
}
# The first start, on the empty folders.
[ -z "$(ls -A "$XDG_DATA_HOME")$(ls -A "$XDG_CONFIG_HOME")" ] || { echo "the folders are not empty" >&2; exit 1; }
echo "first $(timed_start)"
for i in 1 2 3 4 5; do
  echo "later $(timed_start)"
done
INNER
chmod +x "$XDG/runs.sh"

mapfile -t lines < <(xvfb-run -a -s "-screen 0 1280x1024x24" "$XDG/runs.sh" "$XDG" "$PROGRAM")
first=$(printf '%s\n' "${lines[@]}" | sed -n 's/^first //p')
mapfile -t later < <(printf '%s\n' "${lines[@]}" | sed -n 's/^later \([0-9.]* [0-9.]*\)$/\1/p')
times=()
execs=()
for l in "${later[@]}"; do
  read -r e o <<<"$l"
  execs+=("$e")
  times+=("$o")
done
if ! [[ $first =~ ^[0-9.]+\ [0-9.]+$ ]] || [ ${#times[@]} -ne 5 ]; then
  echo "expected a first start and five later starts, got: ${lines[*]}" >&2
  exit 1
fi
read -r first_ms first_own <<<"$first"
echo "first start, empty data folder: $first_ms ms from before the exec ($first_own ms by the program's own clock)"
for i in "${!times[@]}"; do
  echo "start $((i + 1)): ${times[$i]} ms (${execs[$i]} ms from before the exec)"
done
median=$(printf '%s\n' "${times[@]}" | sort -g | sed -n 3p)
echo "median: $median ms"
echo "median from before the exec: $(printf '%s\n' "${execs[@]}" | sort -g | sed -n 3p) ms"
