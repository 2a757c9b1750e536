#!/usr/bin/env bash
# Installs what is missing, builds the program (Release, without the tests)
# and starts it. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

BUILD_DIR=${BUILD_DIR:-build/release}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORIN_BUILD_TESTS=OFF -DQUORIN_BUILD_BENCH=OFF
cmake --build "$BUILD_DIR" --target quorin

exec "$BUILD_DIR/src/quorin" "$@"
