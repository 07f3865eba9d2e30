#!/usr/bin/env bash
# Every path a run writes to is checked before the first frame: one that cannot be made or
# written ends the run with exit status 2 and a message naming it, before any frame ran, and
# nothing is made where a mistyped --log points.
#   tests/host/paths_test.sh HOST FOLDER
set -uo pipefail
host=$1 dir=$2
fail() { echo "paths_test: $*" >&2; exit 1; }
rm -rf "$dir" && mkdir -p "$dir/ok" || exit 1
# A name longer than any file system takes: no folder of that name can be made, whoever runs.
long=$(printf 'n%.0s' $(seq 1 300))
printf 'frames 1\npng one\n' >"$dir/pictures.script"

# Each case: its name, what the message holds, and the host's options.
refused() {
  local name=$1 says=$2
  shift 2
  "$host" --fast --frames 3 "$@" >"$dir/$name.out" 2>"$dir/$name.err"
  local status=$?
  [ "$status" -eq 2 ] || fail "$name: exit status $status, not 2: $(cat "$dir/$name.err")"
  grep -qF -- "$says" "$dir/$name.err" || fail "$name: the message does not say \"$says\": $(cat "$dir/$name.err")"
  grep -q 'stopped after' "$dir/$name.out" && fail "$name: a frame ran: $(cat "$dir/$name.out")"
  return 0
}
refused log-folder-missing "--log has no writable folder $dir/missing/dir" \
  --writable "$dir/ok/data" --log "$dir/missing/dir/x.log"
[ -e "$dir/missing" ] && fail "log-folder-missing: the log's folder was made"
[ -e "$dir/ok/data" ] && fail "log-folder-missing: the writable folder was made"
refused writable-not-made "cannot create the writable folder $dir/$long" --writable "$dir/$long"
refused log-not-opened "cannot open the log file $dir/ok/$long.log" --writable "$dir/ok/data" --log "$dir/ok/$long.log"
refused shots-not-made "cannot create the pictures folder $dir/ok/$long" \
  --writable "$dir/ok/data" --shots "$dir/ok/$long" --script "$dir/pictures.script"
# Refused before the log was opened: the previous run's log is where it was.
[ -e "$dir/ok/data/logs/tovra.log" ] && fail "shots-not-made: the log was opened"
# Folders that are there but cannot be written (root writes everywhere).
if [ "$(id -u)" -ne 0 ]; then
  mkdir -p "$dir/locked" && chmod 500 "$dir/locked" || exit 1
  refused writable-locked "the writable folder cannot be written: $dir/locked" --writable "$dir/locked"
  refused shots-locked "cannot create the pictures folder $dir/locked/shots" \
    --writable "$dir/ok/data" --shots "$dir/locked/shots" --script "$dir/pictures.script"
  refused log-locked "--log has no writable folder $dir/locked" --writable "$dir/ok/data" --log "$dir/locked/x.log"
  chmod 700 "$dir/locked"
fi
exit 0
