#!/usr/bin/env bash
# Installs what is missing, builds the release tree and runs the game core
# headless (build/release/host/tovra_host, by default against the local world;
# without the host, the benchmarks). Each build stage prints one line and keeps
# its output in build/logs/ (the line names the file); --verbose as the first
# argument shows that output as well.
#   scripts/run.sh [--verbose] [HOST OPTIONS...]
set -euo pipefail
cd "$(dirname "$0")/.."
verbose=0
if [ "${1:-}" = --verbose ]; then
  verbose=1
  shift
fi
. scripts/stage.sh
bash scripts/deps.sh
stage "configure build/release" release-configure cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORE_TESTS=OFF
stage "build build/release" release-build cmake --build build/release
if [ -x build/release/host/tovra_host ]; then
  # Without arguments: the local world (tovra_world) and the host against it, in a fast run of
  # the shipped script (scripts/demo.script); the host prints the folder of the pictures it saved.
  # Any argument (see --help) replaces that default and runs the host alone.
  if [ $# -eq 0 ] && [ -x build/release/tovra_world ]; then
    echo "run: scripts/demo.script against the local world"
    exec bash scripts/demo.sh build/release/host/tovra_host build/release/tovra_world scripts/demo.script \
      "$PWD/build/release/demo-shots"
  fi
  exec build/release/host/tovra_host "$@"
fi
for b in build/release/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $b"
  "$b" --benchmark_min_time=0.1
done
