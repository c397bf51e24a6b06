#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Ripping: a 60-minute disc image (12 tracks of 5 minutes) archived by
# "discmind-tool rip" at FLAC level 5 (secure read, copy CRC, AccurateRip
# v1/v2, encoder with verification, cue sheet and log; the database not
# asked), as a multiple of real time. Two images: the test tones, which
# compress well, and white noise, which does not (the encoder's worst case).
# Beside it, cd-paranoia reading the same image to WAV files (no encoding).
#   bench/run-rip-bench.sh [BUILD_DIR]
set -euo pipefail
BUILD=${1:-build}
TOOL="$BUILD/src/app/tool/discmind-tool"
[ -x "$TOOL" ] || { echo "build first: cmake --build $BUILD" >&2; exit 1; }

work="${TMPDIR:-/tmp}/discmind-rip-bench"
mkdir -p "$work/cfg"
tracks=300,300,300,300,300,300,300,300,300,300,300,300
[ -f "$work/tones.bin" ] || "$TOOL" make-image "$work/tones.cue" --tracks "$tracks"
if [ ! -f "$work/noise.bin" ]; then
  "$TOOL" make-image "$work/noise.cue" --tracks "$tracks"
  # Same layout, the samples replaced by noise.
  python3 - "$work/noise.bin" <<'PY'
import os, sys
path = sys.argv[1]
size = os.path.getsize(path)
with open(path, "r+b") as f:
    left = size
    while left > 0:
        n = min(left, 1 << 24)
        f.write(os.urandom(n))
        left -= n
PY
fi
audio_seconds=3600

now() { date +%s.%N; }
rip() {
  rm -rf "$work/out"
  local s e
  s=$(now)
  XDG_CONFIG_HOME="$work/cfg" "$TOOL" rip "$work/$1.cue" --out "$work/out" --accuraterip "" --quiet > /dev/null 2>&1
  e=$(now)
  echo "$s $e"
}

read -r s e < <(rip tones)
tones=$(echo "$e - $s" | bc -l)
tones_size=$(du -sm "$work/out" | cut -f1)
read -r s e < <(rip noise)
noise=$(echo "$e - $s" | bc -l)
noise_size=$(du -sm "$work/out" | cut -f1)
rm -rf "$work/out"

printf 'rip 60 min, FLAC level 5, tones: %6.2f s  %6.1fx real time  (%s MB of FLAC)\n' "$tones" \
  "$(echo "$audio_seconds / $tones" | bc -l)" "$tones_size"
printf 'rip 60 min, FLAC level 5, noise: %6.2f s  %6.1fx real time  (%s MB of FLAC)\n' "$noise" \
  "$(echo "$audio_seconds / $noise" | bc -l)" "$noise_size"

if command -v cd-paranoia > /dev/null; then
  mkdir -p "$work/wav"
  s=$(now)
  (cd "$work/wav" && cd-paranoia -q -B -d "$work/tones.cue" > /dev/null 2>&1) || true
  e=$(now)
  rm -rf "$work/wav"
  ref=$(echo "$e - $s" | bc -l)
  printf 'cd-paranoia -B to WAV (reference):  %6.2f s  %6.1fx real time\n' "$ref" "$(echo "$audio_seconds / $ref" | bc -l)"
fi
