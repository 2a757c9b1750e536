#!/usr/bin/env bash
# Installs what is missing, builds the program (Release, without the tests)
# and starts it. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

BUILD_DIR=${BUILD_DIR:-build/release}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORIN_BUILD_TESTS=OFF -DQUORIN_BUILD_BENCH=OFF
cmake --build "$BUILD_DIR" --target quorin

# The program handles "quorin:" addresses of calling applications: its
# desktop entry goes into the user's own applications folder and becomes
# the scheme's handler (user level only; "Calling applications" in
# docs/lifetimes-and-events.md says how to undo it).
APPLICATIONS_DIR="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
mkdir -p "$APPLICATIONS_DIR"
install -m 0644 "$BUILD_DIR/quorin.desktop" "$APPLICATIONS_DIR/quorin.desktop"
gio mime x-scheme-handler/quorin quorin.desktop >/dev/null
update-desktop-database "$APPLICATIONS_DIR" 2>/dev/null || true

exec "$BUILD_DIR/src/quorin" "$@"
