#!/usr/bin/env bash
# Start-up time of the program: the Release build is started five times in
# one Xvfb, each run quitting after its first painted frame of a ready
# document (QUORIN_EXIT_AFTER_FIRST_FRAME=1) and printing the time from its
# start; an untimed first run warms the data folder (the pictures are
# unpacked once). Prints each start and the median.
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

cat > "$XDG/runs.sh" <<INNER
#!/usr/bin/env bash
set -euo pipefail
export XDG_DATA_HOME="$XDG/data" XDG_CONFIG_HOME="$XDG/config" XDG_CACHE_HOME="$XDG/cache"
export XDG_RUNTIME_DIR="$XDG/runtime" NO_AT_BRIDGE=1 QUORIN_EXIT_AFTER_FIRST_FRAME=1
"$PROGRAM" > /dev/null
for i in 1 2 3 4 5; do
  "$PROGRAM" | sed -n 's/^first frame \([0-9.]*\) ms$/\1/p'
done
INNER
chmod +x "$XDG/runs.sh"

mapfile -t times < <(xvfb-run -a -s "-screen 0 1280x1024x24" "$XDG/runs.sh")
if [ ${#times[@]} -ne 5 ]; then
  echo "expected five starts, got ${#times[@]}" >&2
  exit 1
fi
for i in "${!times[@]}"; do
  echo "start $((i + 1)): ${times[$i]} ms"
done
median=$(printf '%s\n' "${times[@]}" | sort -g | sed -n 3p)
echo "median: $median ms"
