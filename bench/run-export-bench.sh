#!/usr/bin/env bash
# Export benchmarks beside the bare read loop, in one run (medians of five),
# printing the ratios: the list text export of ALBUMS albums (in-process and as
# discmind-tool export), and 10,000 rows printed to PDF beside the same rows
# written as list text.
#   bench/run-export-bench.sh [BUILD_DIR] [ALBUMS]
set -euo pipefail
. "$(dirname "$0")/collection.sh"
BUILD=${1:-build}
N=${2:-100000}
GEN="$BUILD/bench/store/make_collection"
BENCH="$BUILD/bench/export/export_bench"
TOOL="$BUILD/src/app/tool/discmind-tool"
[ -x "$GEN" ] && [ -x "$BENCH" ] && [ -x "$TOOL" ] || { echo "build first: cmake --build $BUILD" >&2; exit 1; }

bench_collection "$GEN" "$N"
# Medians of five repetitions: the machine may be busy with other work.
DISCMIND_BENCH_FOLDER="$dir" "$BENCH" --benchmark_format=json --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true > "$BUILD/export-bench-$N.json" 2> /dev/null

out="${TMPDIR:-/tmp}/discmind-export-bench-$$.txt"
best=""
for _ in 1 2 3; do
  s=$(date +%s%N); "$TOOL" export --folder "$dir" --kind 3 --format text --out "$out" > /dev/null; e=$(date +%s%N)
  t=$(( (e - s) / 1000000 )); if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
done
rm -f "$out"
python3 - "$BUILD/export-bench-$N.json" "$best" <<'PY'
import json, sys
d = {b["run_name"]: b for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("aggregate_name") == "median"}
t = lambda k: d[k]["real_time"]
bare = t('BareHeaders')
print(f"   BareHeaders (ref):      {bare:.1f} ms")
e = d['ListTextExport']
print(f"   list text export:       {t('ListTextExport'):.1f} ms   = {t('ListTextExport')/bare:.2f} x BareHeaders (goal <= 1.5)"
      f"; {e['albums']:.0f} albums, {e['bytes']/1e6:.1f} MB")
g = d['ListTextStages']
print(f"     stages: load+sort {g['load_ms']:.0f} ms, text {g['text_ms']:.0f} ms, "
      f"file (written, flushed, renamed) {g['write_ms']:.0f} ms")
tool = float(sys.argv[2])
print(f"   discmind-tool export:   {tool:.0f} ms   = {tool/bare:.2f} x BareHeaders (whole process, best of 3)")
print(f"   10,000 rows, list text: {t('ListText10k'):.1f} ms")
print(f"   10,000 rows, print PDF: {t('ListPrint10k'):.1f} ms   ({d['ListPrint10k']['pages']:.0f} pages) "
      f"= {t('ListPrint10k')/t('ListText10k'):.1f} x the text")
PY
