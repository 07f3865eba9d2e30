#!/usr/bin/env bash
# Plays scripts against a lying local world, one run per seed and script (scripts/demo.sh with
# the world's fault mutate:SEED or mutate-http:SEED), and prints one line per run: the fault,
# the script, the host's exit status, the step it ended at (the script's line, or "end"), the
# damages the world made, the slowest frame and the verdict. A run keeps the rule when the host
# ends its script (0) or fails it (1) within the time limit, and neither the host nor the world
# reports a sanitizer error, and no frame took more main-thread CPU time than the frame limit (the
# host's own figure, the end of its summary line); the
# command ends with 1 when a run broke it. Each run's folder (pictures, tovra.log, world.log
# with every damage in order, host.out with the host's console) is kept under OUT.
#   scripts/mutate.sh [OPTIONS] HOST WORLD OUT SEED...
# SEED is a number or a range FIRST-LAST. Options:
#   --http            mutate-http in place of mutate
#   --rate PERCENT    the share of messages damaged (the world's default without it)
#   --script FILE     a script to play (repeatable; by default scripts/demo.sh's demo and tour)
#   --jobs N          runs at a time (default 1)
#   --frame-ms MS     the frame limit in main-thread CPU milliseconds (default: 5000 for a sanitizer
#                     or debug build of the host, as the tests use, else 1000)
#   --time-limit S    a run that lasts longer is a hang (default 600)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
kind=mutate rate= jobs=1 frame_ms= time_limit=600
scripts=()
usage() {
  echo "usage: scripts/mutate.sh [--http] [--rate PERCENT] [--script FILE]... [--jobs N] [--frame-ms MS] [--time-limit S] HOST WORLD OUT SEED..." >&2
  exit 2
}
while [ $# -gt 0 ]; do
  case $1 in
    --http) kind=mutate-http; shift ;;
    --rate) [ $# -ge 2 ] || usage; rate=$2; shift 2 ;;
    --script) [ $# -ge 2 ] || usage; scripts+=("$2"); shift 2 ;;
    --jobs) [ $# -ge 2 ] || usage; jobs=$2; shift 2 ;;
    --frame-ms) [ $# -ge 2 ] || usage; frame_ms=$2; shift 2 ;;
    --time-limit) [ $# -ge 2 ] || usage; time_limit=$2; shift 2 ;;
    --) shift; break ;;
    -*) usage ;;
    *) break ;;
  esac
done
[ $# -ge 4 ] || usage
host=$1 world=$2 out=$3
shift 3
# The frame limit follows the host's build: its frames take far longer under a sanitizer or
# unoptimised than in a release build.
if [ -z "$frame_ms" ]; then
  frame_ms=1000
  tree=$(dirname "$host")
  while [ "$tree" != / ] && [ "$tree" != . ] && [ ! -f "$tree/CMakeCache.txt" ]; do tree=$(dirname "$tree"); done
  if grep -qaE '__(asan|tsan|ubsan)_' "$host" 2>/dev/null ||
      grep -qx 'CMAKE_BUILD_TYPE:STRING=Debug' "$tree/CMakeCache.txt" 2>/dev/null; then
    frame_ms=5000
  fi
fi
for number in "$jobs" "$frame_ms" "$time_limit" ${rate:+"$rate"}; do
  case $number in ''|*[!0-9]*) usage ;; esac
done
[ ${#scripts[@]} -gt 0 ] || scripts=("$here/demo.script" "$here/tour.script")
seeds=()
for seed in "$@"; do
  case $seed in
    *[!0-9-]*|-*|*-*-*|*-) usage ;;
    *-*) for ((s = ${seed%-*}; s <= ${seed#*-}; s++)); do seeds+=("$s"); done ;;
    *) seeds+=("$seed") ;;
  esac
done
mkdir -p "$out" || exit 2

# One run: its line on stdout, and status 1 when it broke the rule.
run_one() {
  local seed=$1 script=$2
  local fault="$kind:$seed${rate:+:$rate}"
  local name
  name=$(basename "$script" .script)
  local dir="$out/$kind-$seed-$name"
  rm -rf -- "$dir"
  mkdir -p "$dir"
  timeout --kill-after=10 "$time_limit" "$here/demo.sh" "$host" "$world" "$script" "$dir" "$fault" \
    > "$dir/host.out" 2>&1
  local status=$?
  local step=end
  local failed
  failed=$(grep -o "tovra_host: [^ ]*:[0-9]*: " "$dir/tovra.log" 2>/dev/null | tail -n 1)
  if [ -n "$failed" ]; then
    step=${failed%: }
    step=${step##*:}
  elif [ "$status" -ne 0 ]; then
    step=-  # it ended before a step could fail
  fi
  local damages
  damages=$(grep -c '^world: damage [0-9]*:' "$dir/world.log" 2>/dev/null)
  local slowest
  slowest=$(sed -n 's/.*tovra_host: stopped after .*; slowest frame [0-9]*: \([0-9.]*\) ms CPU$/\1/p' "$dir/tovra.log" 2>/dev/null | tail -n 1)
  local verdict=ok
  if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    verdict="hang (over ${time_limit} s)"
  elif grep -qE 'ERROR: (Address|Leak|Thread|Memory|UndefinedBehavior)Sanitizer|runtime error:' \
      "$dir/host.out" "$dir/world.log" "$dir/tovra.log" 2>/dev/null; then
    verdict="sanitizer report"
  elif grep -q 'the local world ended' "$dir/host.out"; then
    verdict="the world ended"
  elif [ "$status" -gt 1 ]; then
    verdict="crash (status $status)"
  elif [ -z "$slowest" ]; then
    verdict="no frame ran"
  elif awk -v s="$slowest" -v l="$frame_ms" 'BEGIN { exit !(s > l) }'; then
    verdict="slow frame"
  fi
  printf '%-22s %-8s exit %-3s step %-5s damages %-4s slowest %8s ms  %s\n' "$fault" "$name" "$status" \
    "$step" "${damages:-0}" "${slowest:--}" "$verdict"
  [ "$verdict" = ok ]
}

broke=0
running=0
results=$(mktemp -d "${TMPDIR:-/tmp}/tovra_mutate.XXXXXX")
trap 'rm -rf "$results"' EXIT
echo "frame limit ${frame_ms} ms, time limit ${time_limit} s"
# The runs' lines in the order of the seeds: each as soon as the runs before it have ended.
printed=0
print_ended() {
  while [ -e "$results/$((printed + 1)).status" ]; do
    printed=$((printed + 1))
    cat "$results/$printed"
  done
}
index=0
for seed in "${seeds[@]}"; do
  for script in "${scripts[@]}"; do
    index=$((index + 1))
    ( run_one "$seed" "$script" > "$results/$index"; echo $? > "$results/$index.part"
      mv "$results/$index.part" "$results/$index.status" ) &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
      wait -n
      running=$((running - 1))
      print_ended
    fi
  done
done
wait
print_ended
for status in "$results"/*.status; do
  [ -e "$status" ] || continue
  [ "$(cat "$status")" = 0 ] || broke=1
done
exit "$broke"
