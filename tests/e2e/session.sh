# Sourced by the real-window test scripts and the measuring scripts: the
# tools they need, a work folder (kept with KEEP_E2E=1), a private Xvfb
# display, finding the program's window, and the bookkeeping of the program
# under test. A script sets app_pid, and wm_pid or cupsd_pid when it starts
# a window manager or a spooler; whatever is still running at the end is
# stopped. A failing case's mismatch pictures (e2e_tool compare: REF.png,
# REF-ACTUAL.png, REF-diff.png, REF-zoom.png) are kept in $KESTRAVO_E2E_PICTURES/NAME
# (${TMPDIR:-/tmp}/kestravo-e2e-pictures unless set), beyond the work
# folder's end.

# measure_arguments USAGE COUNT ARGUMENT...: the measuring scripts' start.
# Each takes the program to measure first and COUNT arguments at least;
# otherwise it says how it is called (USAGE, after its name) and ends with
# status 2. Sets bin_dir and program for start_app.
measure_arguments() {
  local usage=$1 count=$2
  shift 2
  if [ $# -lt "$count" ] || [ ! -x "$1" ]; then
    [ $# -ge 1 ] && [ ! -x "$1" ] && echo "$(basename "$0"): $1 is not a program" >&2
    echo "usage: $(basename "$0") $usage" >&2
    exit 2
  fi
  bin_dir=$(cd "$(dirname "$1")" && pwd) program=$(basename "$1")
}

# open_session NAME TOOL...: fails when a tool is missing; makes $work.
open_session() {
  local name=$1 need
  shift
  for need in "$@"; do
    command -v "$need" >/dev/null || { echo "$name tests need $need"; exit 1; }
  done
  work=$(mktemp -d "/tmp/kestravo-$name.XXXXXX")
  pictures="${KESTRAVO_E2E_PICTURES:-${TMPDIR:-/tmp}/kestravo-e2e-pictures}/$name"
  rm -rf "$pictures"
  xvfb_pid="" app_pid="" wm_pid="" cupsd_pid=""
  case_failed=0
  trap close_session EXIT
}

# Each step stands alone, also in a script run with set -e (the measuring
# scripts), where a program that has ended already must not stop the rest.
close_session() {
  [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true
  [ -z "$wm_pid" ] || kill "$wm_pid" 2>/dev/null || true
  [ -z "$cupsd_pid" ] || { kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null; } || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  if [ -n "${KEEP_E2E:-}" ]; then echo "kept $work"; else rm -rf "$work"; fi
}

# start_xvfb: a display of its own (Xvfb picks a free number and tells it),
# without reset, so a program started just after the last client ended
# never meets a server in the middle of its reset.
start_xvfb() {
  local display_number
  exec 3<> <(:)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  read -r -t 20 display_number <&3 || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$display_number"
  # SDL and X keep some memory to the end of the process; leaks are looked
  # for in the unit tests.
  export SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
  unset KESTRAVO_SCALE KESTRAVO_PRINTER KESTRAVO_PAPER SDL_VIDEODRIVER
}

fail() { echo "FAIL $case_name: $*"; case_failed=1; keep_pictures "${dir:-$work/$case_name}"; }

# keep_pictures DIR: copies the mismatch pictures in DIR, with their
# references, to the same place below $pictures.
keep_pictures() {
  local from=$1 to actual reference
  [ -d "$from" ] || return 0
  to="$pictures/${from#"$work"/}"
  for actual in "$from"/*-ACTUAL.png; do
    [ -e "$actual" ] || continue
    reference=${actual%-ACTUAL.png}
    mkdir -p "$to"
    cp -f "$actual" "$reference-diff.png" "$reference-zoom.png" "$reference.png" "$to/" 2>/dev/null
    echo "  kept $to/$(basename "$actual"), its diff and its zoom"
  done
}

# find_window [EXCEPT]: prints the id of a visible window whose title
# matches $window_title (a regular expression, ^Kestravo$ unless the script
# sets another), other than the window EXCEPT; waits up to $window_wait
# seconds (30: a loaded machine), and prints nothing if none appeared.
find_window() {
  local except=${1:-none} id="" tries=0
  while [ -z "$id" ] && [ $tries -lt $(( ${window_wait:-30} * 20 )) ]; do
    id=$(xdotool search --onlyvisible --name "${window_title:-^Kestravo\$}" 2>/dev/null | grep -vx "$except" | tail -n 1) || true
    [ -z "$id" ] && sleep 0.05
    tries=$((tries + 1))
  done
  echo "$id"
}

# start_app DIR PROGRAM [VAR=VALUE...]: runs the program in DIR with its
# output in DIR/stdout and DIR/stderr; sets app_pid.
start_app() {
  local dir=$1 program=$2
  shift 2
  mkdir -p "$dir"
  ( cd "$dir" && exec env "$@" "$bin_dir/$program" ) >"$dir/stdout" 2>"$dir/stderr" &
  app_pid=$!
}

# wait_exit [SECONDS]: waits (20 s unless told) for the program and sets
# exit_status; "timeout" when it was still running, then it is killed.
wait_exit() {
  local limit=$(( ${1:-20} * 20 )) tries=0 rc
  exit_status=""
  while kill -0 "$app_pid" 2>/dev/null && [ $tries -lt $limit ]; do sleep 0.05; tries=$((tries + 1)); done
  if kill -0 "$app_pid" 2>/dev/null; then
    exit_status=timeout
    kill -KILL "$app_pid"
  fi
  wait "$app_pid" 2>/dev/null
  rc=$?
  [ "$exit_status" = timeout ] || exit_status=$rc
  app_pid=""
}

expect_exit() {  # expect_exit STATUS [SECONDS]
  wait_exit "${2:-20}"
  [ "$exit_status" = "$1" ] || fail "exit status $exit_status (wanted $1)"
}
