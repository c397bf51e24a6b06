#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The player on a private session bus, driven by a real MPRIS client
# (playerctl) on a disc image: list, status, play, metadata, next, pause,
# stop, position, the change signals, and a disc without music.
# Usage: playerctl_test.sh DISCMIND DISCMIND_TOOL WORK_FOLDER
# Exits 77 (skipped) when dbus-run-session, dbus-send or playerctl is missing.
set -uo pipefail

if [ "${1:-}" != "--inside" ]; then
  for tool in dbus-run-session dbus-send playerctl; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool not installed"; exit 77; }
  done
  exec dbus-run-session -- "$0" --inside "$@" 2>&1
fi
shift
PLAYER=$1 TOOL=$2 WORK=$3
rm -rf "$WORK" && mkdir -p "$WORK/home" "$WORK/run" && chmod 700 "$WORK/run"
export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/home/.config XDG_DATA_HOME=$WORK/home/.local/share
export XDG_RUNTIME_DIR=$WORK/run DISCMIND_AUDIO=null QT_QPA_PLATFORM=offscreen

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect() { # expect WHAT ACTUAL EXPECTED
  if [ "$2" == "$3" ]; then echo "ok: $1 = $2"; else fail "$1: got '$2', expected '$3'"; fi
}
players() { playerctl -l 2>/dev/null; }
pc() { playerctl -p discmind "$@" 2>&1; }
prop() { # one property of the Player interface, as dbus-send prints it
  dbus-send --session --print-reply --dest=org.mpris.MediaPlayer2.discmind /org/mpris/MediaPlayer2 \
    org.freedesktop.DBus.Properties.Get string:org.mpris.MediaPlayer2.Player "string:$1" | tail -1 | awk '{print $NF}'
}
# Waits up to 5 s for COMMAND's output to be EXPECTED.
wait_for() {
  local expected=$1; shift
  for _ in $(seq 1 50); do [ "$("$@")" == "$expected" ] && return 0; sleep 0.1; done
  return 1
}
start_player() {
  "$PLAYER" --drive "$1" >"$WORK/player.log" 2>&1 &
  PID=$!
  wait_for discmind players || { fail "the player did not appear on the bus"; cat "$WORK/player.log"; }
}
stop_player() {
  kill "$PID" 2>/dev/null
  wait "$PID" 2>/dev/null
  wait_for "" players || fail "the player kept its bus name after it ended"
}

"$TOOL" make-image "$WORK/music.cue" --tracks 42,35,58 >/dev/null || { echo "FAIL: make-image"; exit 1; }
"$TOOL" make-image "$WORK/data.cue" --tracks d60 >/dev/null || { echo "FAIL: make-image"; exit 1; }

start_player "$WORK/music.cue"
expect "list" "$(players)" "discmind"
expect "status before play" "$(pc status)" "Stopped"
expect "identity" "$(dbus-send --session --print-reply --dest=org.mpris.MediaPlayer2.discmind /org/mpris/MediaPlayer2 \
  org.freedesktop.DBus.Properties.Get string:org.mpris.MediaPlayer2 string:Identity | tail -1 | awk '{print $NF}')" \
  '"ディスクマインドプレーヤー"'
expect "can play" "$(prop CanPlay)" "true"

# Every change the window shows comes as a signal: follow the track number.
playerctl -p discmind --follow metadata xesam:trackNumber >"$WORK/follow.txt" 2>&1 &
FOLLOW=$!
sleep 0.5

pc play >/dev/null
wait_for Playing pc status || fail "play: status $(pc status)"
expect "status after play" "$(pc status)" "Playing"
expect "track id" "$(pc metadata mpris:trackid)" "'/org/mpris/MediaPlayer2/Track/1'"
expect "length" "$(pc metadata mpris:length)" "42000000"
expect "track number" "$(pc metadata xesam:trackNumber)" "1"
sleep 1.2
position=$(pc position)
awk -v p="$position" 'BEGIN { exit !(p > 0.5 && p < 5) }' && echo "ok: position $position while playing" ||
  fail "position while playing: $position"

pc next >/dev/null
wait_for 2 pc metadata xesam:trackNumber || fail "next: track $(pc metadata xesam:trackNumber)"
expect "status after next" "$(pc status)" "Playing"
expect "length of track 2" "$(pc metadata mpris:length)" "35000000"

pc position 20 >/dev/null
sleep 0.3
position=$(pc position)
awk -v p="$position" 'BEGIN { exit !(p >= 20 && p < 23) }' && echo "ok: position $position after a seek to 20" ||
  fail "seek: position $position"

pc position 5+ >/dev/null # Seek, relative
sleep 0.3
position=$(pc position)
awk -v p="$position" 'BEGIN { exit !(p >= 25 && p < 28) }' && echo "ok: position $position after seeking 5 s on" ||
  fail "relative seek: position $position"

pc pause >/dev/null
wait_for Paused pc status || fail "pause: status $(pc status)"
expect "status after pause" "$(pc status)" "Paused"
pc play-pause >/dev/null
wait_for Playing pc status || fail "play-pause resumes: status $(pc status)"
pc stop >/dev/null
wait_for Stopped pc status || fail "stop: status $(pc status)"
expect "status after stop" "$(pc status)" "Stopped"

kill "$FOLLOW" 2>/dev/null
wait "$FOLLOW" 2>/dev/null
grep -qx 2 "$WORK/follow.txt" && echo "ok: the track change was signalled" ||
  fail "no PropertiesChanged for the track change: $(tr '\n' ' ' <"$WORK/follow.txt")"
# Quit closes the player as its exit command does.
dbus-send --session --type=method_call --dest=org.mpris.MediaPlayer2.discmind /org/mpris/MediaPlayer2 \
  org.mpris.MediaPlayer2.Quit
wait_for "" players && echo "ok: quit" || fail "the player did not quit"
stop_player

# A disc without music: nothing to play.
start_player "$WORK/data.cue"
sleep 1
expect "can play a data disc" "$(prop CanPlay)" "false"
pc play >/dev/null
sleep 0.5
expect "status after play on a data disc" "$(pc status)" "Stopped"
stop_player

[ $failures -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all passed"
