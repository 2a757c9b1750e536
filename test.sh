#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

BUILD_DIR=${BUILD_DIR:-build/test}
JOBS=${JOBS:-$(nproc)}

# Line tables are all the sanitizers' reports need: full debug information
# doubled the compile time of a test file and the size of every link.
# The benchmarks are built by the optimized pass below, where they are meant
# to run.
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORIN_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DQUORIN_BUILD_BENCH=OFF
cmake --build "$BUILD_DIR" -j "$JOBS"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS"

# The application-level tests once more, optimized and without the
# sanitizers: an optimized build reuses freed addresses at once, which the
# sanitizers' allocator never does, so a stale pointer that compares equal
# to a new object shows only here. Only these binaries are built (no
# benchmarks, no other tests); the foundation tests among them check that
# this build's allocator is the one the program ships with. The benchmarks
# are built here too, so that they always compile; they are not run.
REL_DIR=${REL_BUILD_DIR:-build/test-rel}
REL_TESTS=(app editing foundation menus roomcreator screens ui)
cmake -S . -B "$REL_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORIN_SANITIZE=OFF -DQUORIN_BUILD_BENCH=ON
cmake --build "$REL_DIR" -j "$JOBS" --target "${REL_TESTS[@]/%/_tests}" quorin_benchmarks
ctest --test-dir "$REL_DIR" --output-on-failure -j "$JOBS" -R "^($(IFS='|'; echo "${REL_TESTS[*]}"))_tests\$"
