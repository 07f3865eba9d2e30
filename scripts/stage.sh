# Sourced by run.sh and test.sh: a stage of the build (configure, build, tests) prints one line,
# and its output goes into a log file under build/logs that the line names; with verbose=1 the
# output is shown as well. A stage that fails shows the end of its log and ends the script.
stage_logs=build/logs
verbose=${verbose:-0}

#   stage NAME LOG COMMAND...
stage() {
  local name=$1 log=$stage_logs/$2.log
  shift 2
  mkdir -p "$stage_logs"
  local start=$SECONDS status=0
  if [ "$verbose" = 1 ]; then
    "$@" 2>&1 | tee "$log" || status=${PIPESTATUS[0]}
  else
    "$@" >"$log" 2>&1 || status=$?
  fi
  local took=$((SECONDS - start))
  if [ "$status" -ne 0 ]; then
    echo "$name: failed after $took s (status $status); the end of $log:" >&2
    tail -n 40 "$log" >&2
    exit "$status"
  fi
  # The compiler's warnings ("FILE:LINE:COLUMN: warning: ...") are named on the stage's line.
  local warnings
  warnings=$(grep -cE '^[^ ]+:[0-9]+:([0-9]+:)? warning:' "$log" || true)
  if [ "$warnings" -gt 0 ]; then
    echo "$name: $took s, $warnings compiler warning$([ "$warnings" -eq 1 ] || echo s) (log: $log)"
  else
    echo "$name: $took s (log: $log)"
  fi
}
