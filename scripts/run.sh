#!/usr/bin/env bash
# Installs what is missing, builds the release tree and runs the game core
# headless (build/release/host/tovra_host; without it, the benchmarks).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORE_TESTS=OFF
cmake --build build/release
if [ -x build/release/host/tovra_host ]; then
  # Without arguments the run ends by itself after 300 frames (5 s); any
  # argument (see --help) replaces that default.
  if [ $# -eq 0 ]; then
    set -- --frames 300
  fi
  exec build/release/host/tovra_host "$@"
fi
for b in build/release/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $b"
  "$b" --benchmark_min_time=0.1
done
