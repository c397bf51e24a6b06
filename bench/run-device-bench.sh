#!/usr/bin/env bash
# Snippet extraction: a 15-second range (0:05-0:20) of every track of a
# 12-track image, by discmind and by cd-paranoia reading the same ranges
# from the same image, printed as ratios.
#   bench/run-device-bench.sh [BUILD_DIR]
set -euo pipefail
BUILD=${1:-build}
TOOL="$BUILD/src/app/tool/discmind-tool"
BENCH="$BUILD/bench/device/extract_bench"
[ -x "$TOOL" ] && [ -x "$BENCH" ] || { echo "build first: cmake --build $BUILD" >&2; exit 1; }
command -v cd-paranoia > /dev/null || { echo "cd-paranoia is not installed (scripts/install-deps)" >&2; exit 1; }

work="${TMPDIR:-/tmp}/discmind-device-bench"
mkdir -p "$work"
cue="$work/bench.cue"
[ -f "$work/bench.bin" ] || "$TOOL" make-image "$cue" --tracks 30,30,30,30,30,30,30,30,30,30,30,30
runs=5

now() { date +%s.%N; }
ms() { echo "($2 - $1) * 1000 / $runs" | bc -l; }

s=$(now)
for _ in $(seq $runs); do
  for t in $(seq 12); do
    cd-paranoia -q -d "$cue" "$t[0:05.00]-$t[0:19.74]" "$work/p$t.wav" > /dev/null 2>&1
  done
done
e=$(now); paranoia=$(ms "$s" "$e")

s=$(now)
for _ in $(seq $runs); do
  for t in $(seq 12); do
    "$TOOL" extract "$cue" "$t" 5000 20000 "$work/d$t.wav"
  done
done
e=$(now); tool=$(ms "$s" "$e")

DISCMIND_BENCH_IMAGE="$cue" "$BENCH" --benchmark_format=json --benchmark_min_time=0.5 \
  > "$BUILD/device-bench.json" 2> /dev/null
python3 - "$BUILD/device-bench.json" "$paranoia" "$tool" <<'PY'
import json, sys
d = {b["name"]: b["real_time"] for b in json.load(open(sys.argv[1]))["benchmarks"]}
paranoia, tool = float(sys.argv[2]), float(sys.argv[3])
inproc = d["ExtractSnippets"]
print("12 snippets of 15 s from a 12-track CUE/BIN image")
print(f"   cd-paranoia, 12 runs:              {paranoia:8.1f} ms  (44.1 kHz stereo WAV)")
print(f"   discmind-tool extract, 12 runs:    {tool:8.1f} ms  = {tool/paranoia:.2f} x cd-paranoia  (22.05 kHz mono WAV)")
print(f"   discmind extraction, one process:  {inproc:8.1f} ms  = {inproc/paranoia:.2f} x cd-paranoia  (goal < 1)")
print(f"     of which reading the image:      {d['ReadSnippets']:8.1f} ms")
PY
