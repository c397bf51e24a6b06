#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The header and track-title indexes on synthetic collections, each figure
# beside the bare C loop measured in the same run:
#   list load + sort, warm and cold (cold needs root to drop the caches)
#   search in the CD modes (against reading every header) and the song
#   modes (against reading every header and track file)
#   find, against the tool's own start
#   memory of the list of every album, and the time and peak memory of
#   discmind-tool list printing every row
#   bench/run-index-bench.sh [BUILD_DIR] [ALBUMS...]     (default 100000)
# DISCMIND_BENCH_COLD=0 leaves out the cold figures, whose page-cache drop
# slows every other program on the machine.
# The collections are made once under $TMPDIR (1,000,000 albums are two
# million small files: delete them afterwards); the index files go to a
# cache folder of the run's own under $TMPDIR.
set -euo pipefail
. "$(dirname "$0")/collection.sh"
BUILD=${1:-build}
shift || true
SIZES=("${@:-100000}")
GEN="$BUILD/bench/store/make_collection"
LIST="$BUILD/bench/list/list_bench"
ONCE="$BUILD/bench/list/list_once"
WINDOW="$BUILD/bench/list/list_window_bench"
SEARCH="$BUILD/bench/search/search_bench"
TOOL="$BUILD/src/app/tool/discmind-tool"
for x in "$GEN" "$LIST" "$ONCE" "$SEARCH" "$TOOL"; do
  [ -x "$x" ] || { echo "build first: cmake --build $BUILD ($x missing)" >&2; exit 1; }
done
export XDG_CACHE_HOME="${TMPDIR:-/tmp}/discmind-bench-cache"
mkdir -p "$XDG_CACHE_HOME"

drop_caches() {
  [ "${DISCMIND_BENCH_COLD:-1}" != 0 ] || return 1
  sync; echo 3 > /proc/sys/vm/drop_caches 2> /dev/null
}
best_ms() { # best wall time of N runs of a command, in ms
  local n=$1; shift; local b=""
  for _ in $(seq "$n"); do
    local s e t; s=$(date +%s%N); "$@" > /dev/null 2>&1 || true; e=$(date +%s%N); t=$(( (e - s) / 1000 ))
    if [ -z "$b" ] || [ "$t" -lt "$b" ]; then b=$t; fi
  done
  echo "scale=2; $b / 1000" | bc
}

for N in "${SIZES[@]}"; do
  bench_collection "$GEN" "$N"
  out="$BUILD/index-bench-$N"
  # Builds the indexes, then lets their entries age past the clock-tick
  # window and opens them once more, so the figures are those of a warm index.
  s=$(date +%s%N)
  "$TOOL" list --folder "$dir" --kind 3 > /dev/null
  e=$(date +%s%N)
  "$TOOL" search --folder "$dir" --scope 2 --mode song-cd --text zzzz > /dev/null 2>&1 || true
  echo "   first list of this run: $(( (e - s) / 1000000 )) ms (builds the index when there is none)"
  sleep 2
  "$TOOL" list --folder "$dir" --kind 3 > /dev/null
  "$TOOL" search --folder "$dir" --scope 2 --mode song-cd --text zzzz > /dev/null 2>&1 || true

  # The best of the repetitions counts: the first run of a bare loop over a
  # million files finds the page cache cold, whatever ran before.
  reps=5; [ "$N" -ge 1000000 ] && reps=2
  "$ONCE" bare "$dir" > /dev/null
  DISCMIND_BENCH_FOLDER="$dir" "$LIST" --benchmark_format=json --benchmark_min_time=1 \
    --benchmark_repetitions=$reps > "$out-list.json" 2> /dev/null
  DISCMIND_BENCH_FOLDER="$dir" "$SEARCH" --benchmark_format=json --benchmark_min_time=0.5 \
    --benchmark_repetitions=$reps > "$out-search.json" 2> /dev/null

  cold_load=""; cold_bare=""
  if drop_caches; then
    cold_bare=$("$ONCE" bare "$dir")
    drop_caches
    cold_load=$("$ONCE" load "$dir")
  fi

  # find: an album of the folder, against a command that touches no folder.
  first=$(find "$dir" -maxdepth 1 -name '*.DIX' -print -quit)
  read -r id tracks length lengths < <("$TOOL" show --folder "$dir" --name "$(basename "$first" .DIX)" | python3 -c '
import re, sys
kv, lengths = {}, []
for line in sys.stdin.read().split("\n"):
    m = re.match(r"Track \d+: (\d+)\uff1a(\d+)", line)
    if m:
        lengths.append(str(int(m.group(1)) * 60000 + int(m.group(2)) * 1000))
    elif ": " in line:
        k, v = line.split(": ", 1)
        kv[k] = v
print(kv["DiscID"], kv["TrackCount"], kv["TotalLength"], ",".join(lengths[:10]))')
  "$TOOL" find --folder "$dir" --id "$id" --tracks "$tracks" --length "$length" --lengths "$lengths" > /dev/null \
    || echo "   (the album used for find was not found)"
  find_ms=$(best_ms 20 "$TOOL" find --folder "$dir" --id "$id" --tracks "$tracks" --length "$length" --lengths "$lengths")
  start_ms=$(best_ms 20 "$TOOL" discid --length 180000 --starts 2000)

  tool_mem=$( { /usr/bin/time -f '%M' "$TOOL" list --folder "$dir" --kind 3 > /dev/null; } 2>&1 | tail -1)
  tool_ms=$(best_ms "$reps" "$TOOL" list --folder "$dir" --kind 3)
  window_out=""
  if [ -x "$WINDOW" ]; then
    window_out=$(QT_QPA_PLATFORM=offscreen DISCMIND_BENCH_FOLDER="$dir" "$WINDOW" 2> /dev/null | tail -1)
  fi

  python3 - "$out-list.json" "$out-search.json" "$cold_bare" "$cold_load" "$find_ms" "$start_ms" "$tool_mem" \
    "$window_out" "$tool_ms" <<'PY'
import json, sys
def best(path):
    d = {}
    for b in json.load(open(path))["benchmarks"]:
        if b.get("run_type") != "iteration":
            continue
        name = b.get("run_name", b["name"])
        if name not in d or b["real_time"] < d[name]["real_time"]:
            d[name] = b
    return d
lst, srch = best(sys.argv[1]), best(sys.argv[2])
bare = lst["BareHeaders"]["real_time"]
ls = lst["LoadSort"]["real_time"]
print(f"   list load + sort, warm: {ls:9.1f} ms = {ls/bare:5.2f} x bare loop {bare:.1f} ms (goal <= 0.5)")
if sys.argv[3] and sys.argv[4]:
    cb, cl = json.loads(sys.argv[3])["ms"], json.loads(sys.argv[4])["ms"]
    print(f"   list load + sort, cold: {cl:9.1f} ms = {cl/cb:5.2f} x bare loop {cb:.1f} ms (goal <= 0.5)")
else:
    print("   list load + sort, cold: not measured (DISCMIND_BENCH_COLD=0, or dropping the page cache needs root)")
print(f"   list memory: load + sort grew the process by {lst['LoadSort']['rss_growth_kb']/1024:.1f} MiB (goal <= 200 MB)")
sb, sa = srch["BareHeaders"]["real_time"], srch["BareAll"]["real_time"]
for mode, ref, refname in [("ArtistCd", sb, "headers"), ("TitleCd", sb, "headers"), ("SongCd", sa, "headers+tracks"),
                           ("ArtistSong", sa, "headers+tracks"), ("ArtistSongAll", sa, "headers+tracks")]:
    b = srch[f"Search/{mode}"]
    print(f"   search {mode:<13} {b['real_time']:9.1f} ms = {b['real_time']/ref:5.2f} x reading every {refname}"
          f" {ref:.1f} ms (goal <= 0.5); {int(b['rows'])} rows")
f, st = float(sys.argv[5]), float(sys.argv[6])
print(f"   find: {f:.2f} ms, the tool's start {st:.2f} ms: {f - st:+.2f} ms (goal <= 5 ms beyond the start)")
print(f"   discmind-tool list (prints every row): {float(sys.argv[9]):.0f} ms, peak {int(sys.argv[7])/1024:.1f} MiB"
      " (goal <= 200 MB)")
if sys.argv[8]:
    w = json.loads(sys.argv[8])
    print(f"   list window shown: {w['shown_ms']:.0f} ms, peak {w['rss_kb']/1024:.1f} MiB"
          f" (grew {w['rss_growth_kb']/1024:.1f} MiB); scroll to the end {w['scroll_ms']:.0f} ms")
PY
done
