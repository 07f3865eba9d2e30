#!/usr/bin/env bash
# Installs what is missing, builds a sanitizer tree (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test, runs the network tests
# again in a ThreadSanitizer tree, then builds the fuzz targets with clang
# and gives each a short run. Each stage prints one line and keeps its output
# in build/logs/ (the line names the file; a stage that fails shows its end);
# --verbose shows that output as well.
#   scripts/test.sh [--verbose]
set -euo pipefail
cd "$(dirname "$0")/.."
verbose=0
case ${1:-} in
  --verbose) verbose=1 ;;
  '') ;;
  *) echo "usage: scripts/test.sh [--verbose]" >&2; exit 2 ;;
esac
. scripts/stage.sh
bash scripts/deps.sh
jobs=$(nproc)

stage "configure build/asan" asan-configure cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCORE_SANITIZE=ON -DCORE_BENCH=OFF
stage "build build/asan" asan-build cmake --build build/asan -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
stage "every test in build/asan" asan-tests ctest --test-dir build/asan --output-on-failure -j "$jobs"
# ctest's own closing lines, so that the count of tests run shows on the console.
grep -E '^[0-9]+% tests passed|^Total Test time' "$stage_logs/asan-tests.log" || true

# The network tests again under ThreadSanitizer: the sending and heartbeat
# threads write while the main thread reads, reconnects and closes; and the
# renderer's threads, which rasterise a frame's draws by bands of rows; and the texture cache's
# decoding thread, which decodes pictures while the main thread makes textures of the finished ones;
# and the picture workers, which decode each new texture's PNG while the main thread builds on;
# and the settings store's writer, which writes what a frame handed it while the next frames run.
stage "configure build/tsan" tsan-configure cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCORE_TSAN=ON -DCORE_BENCH=OFF
stage "build build/tsan" tsan-build cmake --build build/tsan -j "$jobs" --target game_tests engine_tests
stage "the threaded tests in build/tsan" tsan-tests \
  env TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 ctest --test-dir build/tsan --output-on-failure -j "$jobs" \
  -R '^(PacketFramingTest|Cuts/PacketCuttingTest|LinkLossTest|Inputs/MalformedInputTest|Ports/NeverConnectedTest|qorNetConnectTest|ReplyTimeOutTest|Failures/ErrorRoutingTest|ReplySpinnerTest|SoakTest|SlowReaderTest|Peers/SlowReaderTest|Roads/LinkLossToLoginTest)\.|^RendererTest\.AnyNumberOfThreadsDrawsTheSameFrame$|^TexturesTest\.PicturesAskedForAheadAreDecodedOnTheDecodingThreadAndTakenBackByTheOpening$|^PngDecodeJobsTest\.|^KeyValueStoreTest\.'

stage "configure build/fuzz" fuzz-configure env CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORE_FUZZ=ON -DCORE_TESTS=OFF -DCORE_BENCH=OFF
stage "build build/fuzz" fuzz-build cmake --build build/fuzz -j "$jobs" --target fuzzers
seconds=${FUZZ_SECONDS:-20}
# One input that takes more than 10 s is a finding, not a slow pass.
fuzz() {
  local f=$1 corpus=$2 work=$3
  if [ -d "$corpus" ]; then
    "$f" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 "$work" "$corpus"
  else
    "$f" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 "$work"
  fi
}
for f in build/fuzz/tests/fuzz/fuzz_*; do
  [ -x "$f" ] || continue
  name=$(basename "$f")
  work=build/fuzz/corpus/${name#fuzz_}
  mkdir -p "$work"
  stage "$name for ${seconds} s" "$name" fuzz "$f" "tests/fuzz/corpus/${name#fuzz_}" "$work"
done
echo "all tests and fuzz runs passed"
