#!/usr/bin/env bash
# Search benchmarks over 100,000 albums beside `grep -l` over the same
# .DIX files and the bare read loops, in one run, printing the ratios.
#   bench/run-search-bench.sh [BUILD_DIR]
set -euo pipefail
. "$(dirname "$0")/collection.sh"
BUILD=${1:-build}
GEN="$BUILD/bench/store/make_collection"
BENCH="$BUILD/bench/search/search_bench"
[ -x "$GEN" ] && [ -x "$BENCH" ] || { echo "build first: cmake --build $BUILD" >&2; exit 1; }

n=100000
bench_collection "$GEN" "$n"
# grep -l over the headers, searching the Shift-JIS bytes of one term.
term=$(printf 'love')
s=$(date +%s.%N)
(cd "$dir" && find . -name '*.DIX' -print0 | LC_ALL=C xargs -0 grep -l -F -i -- "$term" > /dev/null || true)
e=$(date +%s.%N)
grep_ms=$(echo "($e - $s) * 1000" | bc -l)
# Five repetitions each, the fastest counted: on a shared machine the
# slower runs measure the neighbours.
DISCMIND_BENCH_FOLDER="$dir" "$BENCH" --benchmark_format=json --benchmark_min_time=0.5 --benchmark_repetitions=5 \
  > "$BUILD/search-bench-$n.json" 2> /dev/null
python3 - "$BUILD/search-bench-$n.json" "$grep_ms" <<'PY'
import json, sys
d = {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("run_type") != "iteration":
        continue
    name = b.get("run_name", b["name"])
    if name not in d or b["real_time"] < d[name]["real_time"]:
        d[name] = b
grep_ms = float(sys.argv[2])
t = lambda k: d[k]["real_time"]
bare, all_ = t("BareHeaders"), t("BareAll")
print(f"   grep -l (ref):            {grep_ms:9.1f} ms")
print(f"   BareHeaders (ref):        {bare:9.1f} ms")
print(f"   BareAll (ref):            {all_:9.1f} ms   headers and track files once")
for mode, ref, name, goal in [("ArtistCd", bare, "BareHeaders", 1.2), ("TitleCd", bare, "BareHeaders", 1.2),
                              ("SongCd", all_, "BareAll", 2.0), ("ArtistSong", all_, "BareAll", 2.0),
                              ("ArtistSongAll", all_, "BareAll", 2.0)]:
    b = d[f"Search/{mode}"]
    print(f"   {mode:<14} {b['real_time']:9.1f} ms = {b['real_time']/ref:5.2f} x {name} (goal <= {goal}),"
          f" {b['real_time']/grep_ms:5.2f} x grep -l;"
          f" {int(b['rows'])} rows, {int(b['albums'])} albums")
PY
