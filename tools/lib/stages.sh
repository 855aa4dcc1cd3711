# Sourced by the test and build scripts: the heading of each stage and the time a step took.

# stage_heading TITLE...: the line that opens a stage in the log.
stage_heading() {
  echo
  echo "=== $* ==="
}

# seconds_since START: the seconds since START (from date +%s), e.g. "42s".
seconds_since() {
  echo "$(( $(date +%s) - $1 ))s"
}

# timed WHAT COMMAND...: runs the command and then says "WHAT after 42s".
timed() {
  local what="$1" started
  shift
  started=$(date +%s)
  "$@"
  echo "$what after $(seconds_since "$started")"
}
