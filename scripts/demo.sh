#!/usr/bin/env bash
# Starts the local world (tovra_world), runs the host against it with --fast and a script,
# stops the world and ends with the host's exit status. The pictures go into SHOTS.
#   scripts/demo.sh HOST WORLD SCRIPT SHOTS [FAULT [HOST OPTIONS...]]
# FAULT is one of tovra_world's faults (none by default).
set -uo pipefail
if [ $# -lt 4 ]; then
  echo "usage: scripts/demo.sh HOST WORLD SCRIPT SHOTS [FAULT [HOST OPTIONS...]]" >&2
  exit 2
fi
host=$1 world=$2 script=$3 shots=$4
fault=${5:-none}
shift $(( $# < 5 ? $# : 5 ))
folder=$(mktemp -d "${TMPDIR:-/tmp}/tovra_demo.XXXXXX")
"$world" --folder "$folder/world" --fault "$fault" > "$folder/world.out" 2>&1 &
world_pid=$!
stop_world() {
  kill -TERM "$world_pid" 2>/dev/null
  wait "$world_pid" 2>/dev/null
  rm -rf "$folder"
}
trap stop_world EXIT
for _ in $(seq 1 400); do
  [ -s "$folder/world/world.env" ] && break
  if ! kill -0 "$world_pid" 2>/dev/null; then
    echo "demo: the local world did not start:" >&2
    cat "$folder/world.out" >&2
    exit 1
  fi
  sleep 0.05
done
if [ ! -s "$folder/world/world.env" ]; then
  echo "demo: the local world did not start in time" >&2
  exit 1
fi
# shellcheck disable=SC1091
. "$folder/world/world.env"
rm -rf "$shots"
# A channel build (channel 7): the channel's user logs in to the world's account.
"$host" --fast --resources "$TOVRA_WORLD_RESOURCES" --writable "$TOVRA_WORLD_WRITABLE" --channel-id 000007 \
  --script "$script" --shots "$shots" "$@"
