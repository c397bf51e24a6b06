#!/usr/bin/env bash
# Store benchmarks at 10,000 and 100,000 albums beside the physical
# references, in one run, printing the ratios.
#   bench/run-store-bench.sh [BUILD_DIR]
set -euo pipefail
. "$(dirname "$0")/collection.sh"
BUILD=${1:-build}
GEN="$BUILD/bench/store/make_collection"
BENCH="$BUILD/bench/store/store_bench"
[ -x "$GEN" ] && [ -x "$BENCH" ] || { echo "build first: cmake --build $BUILD" >&2; exit 1; }

for n in 10000 100000; do
  bench_collection "$GEN" "$n"
  s=$(date +%s.%N); ls -f "$dir" > /dev/null; e=$(date +%s.%N)
  echo "   ls -f:                $(echo "($e - $s) * 1000" | bc -l | xargs printf '%.1f') ms"
  s=$(date +%s.%N); find "$dir" -name '*.DIX' -print0 | xargs -0 cat > /dev/null; e=$(date +%s.%N)
  echo "   find | xargs cat:     $(echo "($e - $s) * 1000" | bc -l | xargs printf '%.1f') ms"
  DISCMIND_BENCH_FOLDER="$dir" "$BENCH" --benchmark_format=json --benchmark_min_time=0.5 \
    > "$BUILD/store-bench-$n.json" 2> /dev/null
  python3 - "$BUILD/store-bench-$n.json" <<'PY'
import json, sys
d = {b["name"]: b for b in json.load(open(sys.argv[1]))["benchmarks"]}
t = lambda k: d[k]["real_time"]
print(f"   Enumerate (ref):      {t('Enumerate'):.2f} ms")
print(f"   BareHeaders (ref):    {t('BareHeaders'):.2f} ms")
print(f"   FindAlbum:            {t('FindAlbum'):.2f} ms   = {t('FindAlbum')/t('Enumerate'):.2f} x Enumerate (goal <= 1.2)")
print(f"   ReadAllHeaders:       {t('ReadAllHeaders'):.2f} ms   = {t('ReadAllHeaders')/t('BareHeaders'):.2f} x BareHeaders (goal <= 1.2)")
r = d['ReadAllHeaders']
print(f"     memory: rss growth {r.get('rss_growth_kb',0):.0f} KiB for {r.get('records_kb',0):.0f} KiB of records")
print(f"   BuildSuggestionLists: {t('BuildSuggestionLists'):.2f} ms   = {t('BuildSuggestionLists')/t('BareHeaders'):.2f} x BareHeaders")
PY
done
