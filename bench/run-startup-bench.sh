#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The player's first window: the time from starting `discmind` to the map
# of its first top-level window, under Xvfb, with an empty collection and
# with the synthetic collection of N albums, a demo disc of the collection
# in the virtual drive. Best of five each.
#   bench/run-startup-bench.sh [BUILD_DIR] [ALBUMS]     (default 1000000)
set -euo pipefail
. "$(dirname "$0")/collection.sh"
BUILD=${1:-build}
N=${2:-1000000}
GEN="$BUILD/bench/store/make_collection"
PLAYER="$BUILD/src/app/discmind/discmind"
TOOL="$BUILD/src/app/tool/discmind-tool"
for x in "$GEN" "$PLAYER" "$TOOL" /usr/bin/Xvfb /usr/bin/xev; do
  [ -x "$x" ] || { echo "missing: $x" >&2; exit 1; }
done
bench_collection "$GEN" "$N"
work=$(mktemp -d)
trap 'kill "$xvfb" 2> /dev/null || true; rm -rf "$work"' EXIT
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
sleep 1
"$TOOL" make-image "$work/disc.cue" --tracks 200,180,240 > /dev/null
mkdir -p "$work/empty"
python3 - "$PLAYER" "$display" "$work" "$dir" <<'PY'
import os, subprocess, sys, time
player, display, work, big = sys.argv[1:5]

def first_map_ms(collection, tag):
    home = os.path.join(work, "home-" + tag)
    conf = os.path.join(home, ".config", "DiscMind")
    os.makedirs(conf, exist_ok=True)
    with open(os.path.join(conf, "DiscMind.INI"), "w") as f:
        # No automatic connection: the unknown demo disc must not start a lookup.
        f.write("[Dir]\nMyZosho=%s\n[Option]\nDialUP=0\n" % collection)
    open(os.path.join(conf, "FirstRun.done"), "w").close()
    env = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"), XDG_RUNTIME_DIR=home, QT_QPA_PLATFORM="xcb")
    best = None
    for _ in range(5):
        xev = subprocess.Popen(["stdbuf", "-oL", "xev", "-display", display, "-root", "-event", "substructure"],
                               stdout=subprocess.PIPE, text=True)
        time.sleep(0.3)
        t0 = time.monotonic()
        p = subprocess.Popen([player, "--drive", os.path.join(work, "disc.cue")], env=env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        ms = None
        for line in xev.stdout:
            if line.startswith("MapNotify"):
                ms = (time.monotonic() - t0) * 1000
                break
        p.terminate()
        try:
            p.wait(5)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()
        xev.kill()
        xev.wait()
        if ms is not None and (best is None or ms < best):
            best = ms
    return best

empty = first_map_ms(os.path.join(work, "empty") + "/", "empty")
full = first_map_ms(big, "full")
print(f"   first window, empty collection:      {empty:7.1f} ms")
print(f"   first window, {big}: {full:7.1f} ms (goal <= 150 ms)")
PY
