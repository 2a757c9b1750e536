#!/usr/bin/env bash
# Start-up time of the program: the Release build is started six times in
# one Xvfb, each run quitting after its first painted frame of a ready
# document (QUORIN_EXIT_AFTER_FIRST_FRAME=1) and printing the time from its
# start. The first start finds empty data and settings folders (the
# pictures are unpacked, the folders made): it is timed from the shell's
# clock just before the program is started to the moment its first-frame
# line arrives, which covers the loading of the program and its libraries
# before its own clock starts. The five later starts print the program's
# own figure. Prints the first start, each later start and their median.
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
# The first start, on the empty folders: "first <ms from before the exec>
# <the program's own ms>".
[ -z "$(ls -A "$XDG_DATA_HOME")$(ls -A "$XDG_CONFIG_HOME")" ] || { echo "the folders are not empty" >&2; exit 1; }
# (The clock read with a point whatever the locale.)
start=${EPOCHREALTIME/,/.}
own=""
arrived=""
while IFS= read -r line; do
  if [[ $line =~ ^first\ frame\ ([0-9.]+)\ ms$ ]]; then
    arrived=${EPOCHREALTIME/,/.}
    own=${BASH_REMATCH[1]}
  fi
done < <(exec "$PROGRAM")
[ -n "$arrived" ] && awk -v a="$start" -v b="$arrived" -v o="$own" 'BEGIN { printf "first %.1f %s\n", (b - a) * 1000, o }'
for i in 1 2 3 4 5; do
  "$PROGRAM" | sed -n 's/^first frame \([0-9.]*\) ms$/later \1/p'
done
INNER
chmod +x "$XDG/runs.sh"

mapfile -t lines < <(xvfb-run -a -s "-screen 0 1280x1024x24" "$XDG/runs.sh" "$XDG" "$PROGRAM")
first=$(printf '%s\n' "${lines[@]}" | sed -n 's/^first //p')
mapfile -t times < <(printf '%s\n' "${lines[@]}" | sed -n 's/^later //p')
if [ -z "$first" ] || [ ${#times[@]} -ne 5 ]; then
  echo "expected a first start and five later starts, got: ${lines[*]}" >&2
  exit 1
fi
read -r first_ms first_own <<<"$first"
echo "first start, empty data folder: $first_ms ms from before the exec ($first_own ms by the program's own clock)"
for i in "${!times[@]}"; do
  echo "start $((i + 1)): ${times[$i]} ms"
done
median=$(printf '%s\n' "${times[@]}" | sort -g | sed -n 3p)
echo "median: $median ms"
