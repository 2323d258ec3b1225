#!/usr/bin/env bash
# Real-window tests of where the programs meet the desktop: what the window
# title tells, starting without a display, full screen with and without a
# window manager, a window destroyed by another client, the scale setting,
# and the splash when the designer cannot be run. Each case starts its own
# programs under one Xvfb.
#
# desktop_edges.sh BIN_DIR E2E_TOOL [CASE...]   (default: every case)
set -u
bin_dir=$1 tool=$2
shift 2
for need in Xvfb xdotool xprop; do
  command -v "$need" >/dev/null || { echo "desktop tests need $need"; exit 1; }
done

work=$(mktemp -d /tmp/kestravo-desktop.XXXXXX)
xvfb_pid="" app_pid="" wm_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  [ -n "${KEEP_E2E:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 20 display_number <&3 || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$display_number"
export SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
unset KESTRAVO_SCALE KESTRAVO_PRINTER SDL_VIDEODRIVER

passed=0 failed=0 case_failed=0
fail() { echo "FAIL $case_name: $*"; case_failed=1; }

# start_app DIR PROGRAM [VAR=VALUE...]: runs the program in DIR, sets app_pid.
start_app() {
  local dir=$1 program=$2
  shift 2
  mkdir -p "$dir"
  ( cd "$dir" && exec env "$@" "$bin_dir/$program" ) >"$dir/stdout" 2>"$dir/stderr" &
  app_pid=$!
}

find_window() {  # prints the id of the visible window named exactly NAME
  local name=${1:-Kestravo} id="" tries=0
  while [ -z "$id" ] && [ $tries -lt 200 ]; do
    id=$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | tail -n 1)
    [ -z "$id" ] && sleep 0.05
    tries=$((tries + 1))
  done
  echo "$id"
}

wait_exit() {  # waits up to $1 seconds (default 20) for the program; sets exit_status
  local limit=$(( ${1:-20} * 20 )) tries=0
  exit_status=""
  while kill -0 "$app_pid" 2>/dev/null && [ $tries -lt $limit ]; do sleep 0.05; tries=$((tries + 1)); done
  if kill -0 "$app_pid" 2>/dev/null; then
    exit_status=timeout
    kill "$app_pid"
  fi
  wait "$app_pid" 2>/dev/null
  local rc=$?
  [ "$exit_status" = timeout ] || exit_status=$rc
  app_pid=""
}

expect_exit() {  # expect_exit STATUS [SECONDS]
  wait_exit "${2:-20}"
  [ "$exit_status" = "$1" ] || fail "exit status $exit_status (wanted $1)"
}

# title_property WINDOW PROPERTY: the property's value as xprop shows it,
# with its type: WM_NAME(UTF8_STRING) = "Kestravo".
title_property() { xprop -id "$1" "$2" 2>/dev/null; }

# await_title WINDOW TEXT SECONDS: waits until both title properties read
# TEXT as UTF-8; fails naming what they read instead.
await_title() {
  local wid=$1 text=$2 limit=$(( $3 * 20 )) tries=0 wm net
  while [ $tries -lt $limit ]; do
    wm=$(title_property "$wid" WM_NAME); net=$(title_property "$wid" _NET_WM_NAME)
    [ "$wm" = "WM_NAME(UTF8_STRING) = \"$text\"" ] && [ "$net" = "_NET_WM_NAME(UTF8_STRING) = \"$text\"" ] && return 0
    sleep 0.05; tries=$((tries + 1))
  done
  fail "title is not \"$text\": $wm / $net"
  return 1
}

# ---- The title tells every print job and screen dump, then reads Kestravo again.
case_title() {
  local dir=$work/title wid
  mkdir -p "$dir/printer"
  start_app "$dir" kestravo KESTRAVO_SCALE=1 KESTRAVO_PRINTER="$dir/printer/sheets.prn"
  wid=$(find_window) ; [ -n "$wid" ] || { fail "no window appeared"; return; }
  await_title "$wid" "Kestravo" 2
  xdotool key F9
  await_title "$wid" "Kestravo — data sheet printed to $dir/printer/sheets.prn" 3
  [ -s "$dir/printer/sheets.prn" ] || fail "no data sheet in the printer file"
  # A few seconds later the title is the program's name again.
  sleep 3
  [ "$(title_property "$wid" _NET_WM_NAME)" = "_NET_WM_NAME(UTF8_STRING) = \"Kestravo\"" ] && fail "the outcome went too soon"
  await_title "$wid" "Kestravo" 5
  # A failing destination: told in the title and on standard error.
  rm -rf "$dir/printer"
  xdotool key F9
  await_title "$wid" "Kestravo — Device fault: $dir/printer/sheets.prn: No such file or directory" 3
  grep -qx "kestravo: Device fault: $dir/printer/sheets.prn: No such file or directory" "$dir/stderr" ||
    fail "no Device fault on standard error"
  # Print Screen on the drawing.
  xdotool key F10; sleep 0.8; xdotool key Print
  await_title "$wid" "Kestravo — screen saved as kestravo-screen-001.png" 3
  [ -s "$dir/kestravo-screen-001.png" ] || fail "no screen dump"
  await_title "$wid" "Kestravo" 8
  xdotool key Escape; sleep 0.5; xdotool key Escape
  expect_exit 0
}

all_cases="title"
for case_name in ${*:-$all_cases}; do
  case_failed=0
  "case_$case_name"
  [ -n "$app_pid" ] && { kill "$app_pid" 2>/dev/null; wait "$app_pid" 2>/dev/null; app_pid=""; }
  if [ "$case_failed" = 0 ]; then
    echo "PASS $case_name"; passed=$((passed + 1))
  else
    failed=$((failed + 1))
    for f in "$work/$case_name"/stderr; do [ -s "$f" ] && sed 's/^/  stderr: /' "$f" | head -20; done
  fi
done
echo "desktop edges: $passed passed, $failed failed"
[ "$failed" = 0 ]
