#!/usr/bin/env bash
# Starts the local world (tovra_world), runs the host against it with --fast and a script,
# stops the world and ends with the host's exit status, or 1 when the world failed or its log
# holds a sanitizer's report. The pictures go into SHOTS, with the world's log (world.log) and the
# host's (tovra.log, the previous run's as tovra.log.1).
#   scripts/demo.sh HOST WORLD SCRIPT SHOTS [FAULT [HOST OPTIONS...]]
# FAULT is one of tovra_world's faults (none by default). TOVRA_DEMO_RESOURCES, when set, names the
# resources folder the world hands the host instead of the project's (the art-like copies of
# tools/artset, for instance). Of what SHOTS already holds, only the
# pictures the script saves and the two logs are replaced; anything else there is left alone.
set -uo pipefail
if [ $# -lt 4 ]; then
  echo "usage: scripts/demo.sh HOST WORLD SCRIPT SHOTS [FAULT [HOST OPTIONS...]]" >&2
  exit 2
fi
host=$1 world=$2 script=$3 shots=$4
fault=${5:-none}
shift $(( $# < 5 ? $# : 5 ))
if [ ! -f "$script" ]; then
  echo "demo: no script $script" >&2
  exit 2
fi
if [ -e "$shots" ] && [ ! -d "$shots" ]; then
  echo "demo: $shots is not a folder" >&2
  exit 2
fi
mkdir -p "$shots" || exit 2
# The pictures this script saves ("png NAME" steps), and the world's log, are the run's own.
while read -r step name _; do
  if [ "$step" = png ] && [ -n "$name" ]; then rm -f -- "$shots/$name.png"; fi
done < <(sed 's/^\xEF\xBB\xBF//' "$script")
log="$shots/world.log"
rm -f -- "$log"
folder=$(mktemp -d "${TMPDIR:-/tmp}/tovra_demo.XXXXXX")
"$world" --folder "$folder/world" --fault "$fault" ${TOVRA_DEMO_RESOURCES:+--resources "$TOVRA_DEMO_RESOURCES"} \
  > "$log" 2>&1 &
world_pid=$!
world_status=
stop_world() {
  [ -n "$world_status" ] && return
  kill -TERM "$world_pid" 2>/dev/null
  wait "$world_pid" 2>/dev/null
  world_status=$?
}
trap 'stop_world; rm -rf "$folder"' EXIT
for _ in $(seq 1 1200); do
  [ -s "$folder/world/world.env" ] && break
  if ! kill -0 "$world_pid" 2>/dev/null; then
    echo "demo: the local world did not start:" >&2
    cat "$log" >&2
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
# A channel build (channel 7): the channel's user logs in to the world's account.
"$host" --fast --resources "$TOVRA_WORLD_RESOURCES" --writable "$TOVRA_WORLD_WRITABLE" --channel-id 000007 \
  --script "$script" --shots "$shots" --log "$shots/tovra.log" "$@"
status=$?
if ! kill -0 "$world_pid" 2>/dev/null; then
  echo "demo: the local world ended during the run (its log: $log)" >&2
  [ "$status" -eq 0 ] && status=1
fi
stop_world
# The world ends with status 0 on its stop signal; anything else, or a sanitizer's report in its
# log, fails the run.
if [ "$world_status" -ne 0 ]; then
  echo "demo: the local world ended with status $world_status (its log: $log)" >&2
  [ "$status" -eq 0 ] && status=1
fi
if grep -qE 'ERROR: (Address|Leak|Thread|Memory)Sanitizer|runtime error:' "$log"; then
  echo "demo: the local world reported a sanitizer error (its log: $log)" >&2
  [ "$status" -eq 0 ] && status=1
fi
exit "$status"
