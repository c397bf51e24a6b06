#!/usr/bin/env bash
# Collection list benchmarks at 100,000 albums beside the bare read loop,
# in one run, printing the ratios.
#   bench/run-list-bench.sh [BUILD_DIR] [ALBUMS]
set -euo pipefail
. "$(dirname "$0")/collection.sh"
BUILD=${1:-build}
N=${2:-100000}
GEN="$BUILD/bench/store/make_collection"
BENCH="$BUILD/bench/list/list_bench"
WINDOW="$BUILD/bench/list/list_window_bench"
TOOL="$BUILD/src/app/tool/discmind-tool"
[ -x "$GEN" ] && [ -x "$BENCH" ] && [ -x "$TOOL" ] || { echo "build first: cmake --build $BUILD" >&2; exit 1; }

bench_collection "$GEN" "$N"
DISCMIND_BENCH_FOLDER="$dir" "$BENCH" --benchmark_format=json --benchmark_min_time=1 \
  > "$BUILD/list-bench-$N.json" 2> /dev/null

# The tool and the window as whole processes: best of three wall times.
best() {
  local b=""
  for _ in 1 2 3; do
    local s e t; s=$(date +%s%N); "$@" > /dev/null; e=$(date +%s%N); t=$(( (e - s) / 1000000 ))
    if [ -z "$b" ] || [ "$t" -lt "$b" ]; then b=$t; fi
  done
  echo "$b"
}
tool_ms=$(best "$TOOL" list --folder "$dir" --kind 3)
tool_rss=$( { /usr/bin/time -f '%M' "$TOOL" list --folder "$dir" --kind 3 > /dev/null; } 2>&1 | tail -1)
window_ms=""; window_out=""
if [ -x "$WINDOW" ]; then
  window_out=$(QT_QPA_PLATFORM=offscreen DISCMIND_BENCH_FOLDER="$dir" "$WINDOW" 2>/dev/null | tail -1)
fi
python3 - "$BUILD/list-bench-$N.json" "$tool_ms" "$tool_rss" "$window_out" <<'PY'
import json, sys
d = {b["name"]: b for b in json.load(open(sys.argv[1]))["benchmarks"]}
t = lambda k: d[k]["real_time"]
bare = t('BareHeaders')
print(f"   BareHeaders (ref):    {bare:.1f} ms")
print(f"   LoadSort:             {t('LoadSort'):.1f} ms   = {t('LoadSort')/bare:.2f} x BareHeaders (goal <= 1.3)")
print(f"     memory: rss growth {d['LoadSort'].get('rss_growth_kb',0)/1024:.1f} MiB (goal < 120 MB)")
print(f"   Resort:               {t('Resort'):.1f} ms   (goal <= 100 ms)")
tool = float(sys.argv[2])
print(f"   discmind-tool list:   {tool:.0f} ms   = {tool/bare:.2f} x BareHeaders (goal <= 1.3), peak rss {int(sys.argv[3])/1024:.1f} MiB")
if sys.argv[4]:
    w = json.loads(sys.argv[4])
    print(f"   window shown:         {w['shown_ms']:.0f} ms   = {w['shown_ms']/bare:.2f} x BareHeaders (goal <= 1.5), "
          f"rss {w['rss_kb']/1024:.1f} MiB (goal < 120 MB); scroll to end {w['scroll_ms']:.0f} ms")
PY
