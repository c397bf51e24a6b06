#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A DCDB store made from a synthetic CD database dump (bench/dcdb/make_dump,
# one bad record in 10,000) as a .tar.zst stream: the first import, then
# the same dump again (every record unchanged), each with its wall time and
# peak memory, and the store's size on disk.
#   bench/run-dcdb-bench.sh [BUILD_DIR] [RECORDS]      (default 1000000)
# 1,000,000 records are two million small files (about 8 GB on ext4): the
# work folder under $TMPDIR is removed at the end.
set -euo pipefail
BUILD=${1:-build}
RECORDS=${2:-1000000}
GEN="$BUILD/bench/dcdb/make_dump"
TOOL="$BUILD/src/app/tool/discmind-tool"
for x in "$GEN" "$TOOL"; do
  [ -x "$x" ] || { echo "build first: cmake --build $BUILD ($x missing)" >&2; exit 1; }
done
command -v zstd >/dev/null || { echo "zstd is needed to compress the dump" >&2; exit 1; }
WORK=$(mktemp -d "${TMPDIR:-/tmp}/dcdb-bench.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
export XDG_CACHE_HOME="$WORK/cache"
mkdir -p "$XDG_CACHE_HOME"

"$GEN" "$RECORDS" 7 10000 | zstd -T2 -q -o "$WORK/dump.tar.zst"
echo "dump: $RECORDS records, $(du -h "$WORK/dump.tar.zst" | cut -f1) as .tar.zst"
run() {
  /usr/bin/time -f "%e s wall, %M KB peak" "$TOOL" import --dcdb --quiet --folder "$WORK/store" "$WORK/dump.tar.zst" \
    2>"$WORK/err" >"$WORK/out"
  echo "$1: $(cat "$WORK/out"); $(tail -1 "$WORK/err"); $(grep -c 'no disc length' "$WORK/err") bad named"
}
run "first import"
run "again"
echo "store: $(du -sh "$WORK/store" | cut -f1) on disk"
