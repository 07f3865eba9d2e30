#!/usr/bin/env bash
# The host's log file and its quiet console:
#   tests/host/log_file_test.sh HOST FOLDER
# - a run stopped by SIGTERM ends cleanly with its log complete (the summary is its last line),
#   every line numbered with its frame and milliseconds, the whole file UTF-8, while the console
#   shows only the host's own lines;
# - a run whose script step fails ends with status 1, the failure and the summary in the log;
# - --verbose shows every line of the log on the console as well;
# - --log names another file, and the previous run's log is kept as FILE.1.
set -uo pipefail
host=$1 dir=$2
fail() { echo "log_file_test: $*" >&2; exit 1; }
rm -rf "$dir" && mkdir -p "$dir" || exit 1
log=$dir/data/logs/tovra.log

# Stopped once the first frame has run (it flushes the file), within a generous bound.
"$host" --frames 0 --writable "$dir/data" >"$dir/out.txt" 2>"$dir/err.txt" &
pid=$!
for _ in $(seq 1 1200); do
  [ -s "$log" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
kill -TERM "$pid" 2>/dev/null
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "the run stopped by SIGTERM ended with status $status: $(cat "$dir/err.txt")"
[ -s "$log" ] || fail "no log file $log"
tail -n 1 "$log" | grep -q 'tovra_host: stopped after [0-9]* frames; 0 pictures saved, .* logged; log: '"$log"'; slowest frame [0-9]*: [0-9]*\.[0-9] ms CPU$' ||
  fail "the log does not end with the summary: $(tail -n 2 "$log")"
grep -vqE '^\[[0-9]+ [0-9]+ms\] ' "$log" && fail "a line without its frame and time: $(grep -vE '^\[[0-9]+ [0-9]+ms\] ' "$log" | head -n 1)"
tail -n 1 "$log" | grep -qE '^\[[1-9][0-9]* ' || fail "the summary does not carry the last frame's number"
iconv -f UTF-8 -t UTF-8 "$log" >/dev/null || fail "the log is not UTF-8"
# The console: the start line and the summary; the log holds far more.
[ "$(wc -l <"$dir/out.txt")" -le 3 ] || fail "the console printed $(wc -l <"$dir/out.txt") lines: $(head -n 5 "$dir/out.txt")"
grep -q 'tovra_host: stopped after' "$dir/out.txt" || fail "no summary on the console"
[ "$(wc -l <"$log")" -gt "$(wc -l <"$dir/out.txt")" ] || fail "the log holds no more than the console"

# A failed script step.
printf 'frames 3\ntext "no label shows this" 5\nframes 100\n' >"$dir/fails.script"
"$host" --fast --writable "$dir/data" --script "$dir/fails.script" >"$dir/out2.txt" 2>"$dir/err2.txt"
status=$?
[ "$status" -eq 1 ] || fail "the failed step ended with status $status"
[ -s "$log.1" ] && grep -q 'stopped after' "$log.1" || fail "the previous run's log was not kept as $log.1"
grep -q "error: tovra_host: $dir/fails.script:2: text .* failed" "$log" || fail "the failure is not in the log"
grep -q "error: tovra_host: $dir/fails.script:2: text .* failed" "$dir/err2.txt" || fail "the failure is not on the console"
tail -n 1 "$log" | grep -q 'stopped after .* 1 error logged' || fail "the log does not end with the summary: $(tail -n 1 "$log")"

# --verbose and --log: every line of the log is shown on the console too.
"$host" --frames 5 --writable "$dir/data" --log "$dir/other.log" --verbose >"$dir/out3.txt" 2>"$dir/err3.txt" ||
  fail "the verbose run failed"
[ -s "$dir/other.log" ] || fail "--log wrote no $dir/other.log"
sed -E 's/^\[[0-9]+ [0-9]+ms\] //' "$dir/other.log" | sort >"$dir/logged.txt"
cat "$dir/out3.txt" "$dir/err3.txt" | sort >"$dir/shown.txt"
missing=$(comm -23 "$dir/logged.txt" "$dir/shown.txt")
[ -z "$missing" ] || fail "--verbose did not show: $(echo "$missing" | head -n 3)"
exit 0
