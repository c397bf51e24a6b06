#!/usr/bin/env bash
# How many proposed readings come out exactly on bench/reading/readings.tsv.
#   bench/run-reading-bench.sh [BUILD_DIR]
set -euo pipefail
BUILD=${1:-build}
BENCH="$BUILD/bench/reading/reading_accuracy"
[ -x "$BENCH" ] || { echo "build first: cmake --build $BUILD" >&2; exit 1; }
"$BENCH" "$(dirname "$0")/reading/readings.tsv"
