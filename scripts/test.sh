#!/usr/bin/env bash
# Builds and runs every test: the release build (with the level check, the
# bot's level proof, the offscreen drawing tests and a short benchmark run),
# the address + undefined-behaviour sanitizer build with clang (with a sample
# of levels played by the bot), which also links the fuzz targets, and a
# short fixed run of those.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

echo "== release build"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"

echo "== benchmarks (short smoke run; see bench/README.md for real figures)"
build/release/bench/hexpop_bench --benchmark_min_time=0.01 >/dev/null

echo "== sanitizer build (also the fuzz targets)"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

echo "== fuzzing (a short fixed run of every target; scripts/fuzz.sh runs them for longer)"
HEXPOP_JOBS="$jobs" scripts/fuzz.sh --ci
