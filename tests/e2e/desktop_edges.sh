#!/usr/bin/env bash
# Real-window tests of where the programs meet the desktop: what the window
# title tells, starting without a display, full screen with and without a
# window manager, a window destroyed by another client, the scale setting,
# the splash when the designer cannot be run, and the two arguments both
# programs answer without a window. Each case starts its own
# programs under one Xvfb.
#
# desktop_edges.sh BIN_DIR E2E_TOOL [CASE...]   (default: every case)
set -u
bin_dir=$1 tool=$2
shift 2
. "$(dirname "$0")/session.sh"
open_session desktop Xvfb xdotool xprop
start_xvfb

passed=0 failed=0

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
  # It stays a few seconds, then the title is the program's name again.
  sleep 2
  [ "$(title_property "$wid" _NET_WM_NAME)" = "_NET_WM_NAME(UTF8_STRING) = \"Kestravo\"" ] && fail "the outcome went too soon"
  await_title "$wid" "Kestravo" 6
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
  # A path in Latin-1 (é as one byte): the title stays valid UTF-8.
  local latin1
  latin1="$dir/caf$(printf '\351').prn"
  start_app "$dir" kestravo KESTRAVO_SCALE=1 KESTRAVO_PRINTER="$latin1"
  wid=$(find_window) ; [ -n "$wid" ] || { fail "no window appeared (Latin-1)"; return; }
  await_title "$wid" "Kestravo" 2
  xdotool key F9
  await_title "$wid" "Kestravo — data sheet printed to $dir/caf�.prn" 3
  [ -s "$latin1" ] || fail "no data sheet in the Latin-1 file"
  xdotool key Escape
  expect_exit 0
}

# ---- Without a display both programs refuse to start, unless a driver
# without a window was asked for by name.
case_no_display() {
  local dir=$work/no_display program setting n=0 free=9999 want
  while [ -e "/tmp/.X11-unix/X$free" ]; do free=$((free - 1)); done
  for program in kestravo kestravo-splash; do
    want="$program: cannot open a window: no display (is DISPLAY set?)"
    for setting in "" ":$free"; do
      n=$((n + 1))
      if [ -z "$setting" ]; then
        start_app "$dir/$n" "$program" -u DISPLAY -u WAYLAND_DISPLAY
      else
        start_app "$dir/$n" "$program" -u WAYLAND_DISPLAY DISPLAY="$setting"
      fi
      expect_exit 1 10
      grep -qxF "$want" "$dir/$n/stderr" || fail "$program with DISPLAY=\"$setting\": no \"$want\" on standard error"
    done
  done
  # Asked for by name: it runs (and waits for keys nobody can type).
  start_app "$dir/asked" kestravo -u DISPLAY SDL_VIDEODRIVER=offscreen
  sleep 2
  kill -0 "$app_pid" 2>/dev/null || fail "SDL_VIDEODRIVER=offscreen did not run"
  grep -q "cannot open a window" "$dir/asked/stderr" && fail "SDL_VIDEODRIVER=offscreen was refused"
  kill "$app_pid"; wait "$app_pid" 2>/dev/null; app_pid=""
}

# window_geometry WINDOW: "X Y WIDTH HEIGHT" of the window on the screen.
window_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}

# await_geometry WINDOW "X Y W H" SECONDS
await_geometry() {
  local tries=0 limit=$(( $3 * 20 )) now
  while [ $tries -lt $limit ]; do
    now=$(window_geometry "$1")
    [ "$now" = "$2" ] && return 0
    sleep 0.05; tries=$((tries + 1))
  done
  fail "window at $now, not at $2"
  return 1
}

# The whole display must show the screen scaled up: the window's own
# picture, grabbed and brought back to 640 × 480, equals the dump.
check_full_picture() {
  local wid=$1 dir=$2 n=$3 scale=$4
  xdotool mousemove 1279 1023; sleep 0.4
  xdotool key Print
  local dump tries=0
  dump=$(printf '%s/kestravo-screen-%03d.png' "$dir" "$n")
  while [ ! -s "$dump" ] && [ $tries -lt 60 ]; do sleep 0.05; tries=$((tries + 1)); done
  "$tool" grab "$wid" "$dir/window-$n.png" || { fail "could not read the window"; return; }
  "$tool" shrink "$dir/window-$n.png" "$scale" "$dir/window-$n-small.png" || { fail "the picture is not at scale $scale in the window"; return; }
  # Left out: the animated mix sketch (and its pixel at the corner), and
  # the pointer held in the corner.
  "$tool" compare "$dir/window-$n-small.png" "$dump" 0 0 0 0 61 362 147 383 628 464 639 479 ||
    fail "the window does not show the whole screen (view $n)"
}

# ---- F11 toggles full screen and back, with and without a window manager.
full_screen_round() {
  local label=$1 dir=$work/full_screen/$1 wid before
  start_app "$dir" kestravo KESTRAVO_SCALE=1
  wid=$(find_window); [ -n "$wid" ] || { fail "$label: no window appeared"; return; }
  sleep 0.5
  before=$(window_geometry "$wid")
  check_full_picture "$wid" "$dir" 1 1
  xdotool key F11
  await_geometry "$wid" "0 0 1280 1024" 5 && check_full_picture "$wid" "$dir" 2 2
  xdotool key F11
  await_geometry "$wid" "$before" 5 && check_full_picture "$wid" "$dir" 3 1
  xdotool key F11
  await_geometry "$wid" "0 0 1280 1024" 5
  xdotool key F11
  await_geometry "$wid" "$before" 5
  # The keys still reach the program, which ends as asked.
  xdotool key Escape
  expect_exit 0
}

case_full_screen() {
  full_screen_round bare
  command -v openbox >/dev/null || { fail "openbox is missing (scripts/install-deps --tests)"; return; }
  # Openbox's own configuration takes Print Screen for a screenshot tool;
  # this one binds no keys, so the program gets them as on a bare display.
  cat >"$work/openbox-rc.xml" <<'RC'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc"><keyboard></keyboard><mouse></mouse></openbox_config>
RC
  openbox --sm-disable --config-file "$work/openbox-rc.xml" >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  local tries=0
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" || [ $tries -gt 100 ]; do
    sleep 0.05; tries=$((tries + 1))
  done
  full_screen_round openbox
  kill "$wm_pid"; wait "$wm_pid" 2>/dev/null; wm_pid=""
}

# ---- A window destroyed by another client ends the program as a close does.
case_destroyed_window() {
  local dir=$work/destroyed_window wid where
  for where in menu entry; do
    start_app "$dir/$where" kestravo KESTRAVO_SCALE=1
    wid=$(find_window); [ -n "$wid" ] || { fail "no window appeared"; return; }
    sleep 0.5
    [ "$where" = entry ] && { xdotool key Right Right; sleep 0.3; }  # waiting in the inductance entry
    xdotool windowclose "$wid"
    expect_exit 0 10
    grep -q "X Error" "$dir/$where/stderr" && fail "$where: an X error was reported"
  done
}

# ---- Scale settings that cannot be used, or do not fit, are told.
case_scale() {
  local dir=$work/scale setting n=0 wid
  while IFS='|' read -r setting size warning; do
    n=$((n + 1))
    start_app "$dir/$n" kestravo KESTRAVO_SCALE="$setting"
    wid=$(find_window); [ -n "$wid" ] || { fail "no window for \"$setting\""; continue; }
    sleep 0.3
    [ "$(window_geometry "$wid" | cut -d' ' -f3-)" = "$size" ] || fail "\"$setting\": window $(window_geometry "$wid"), not $size"
    xdotool key Escape
    expect_exit 0
    if [ -n "$warning" ]; then
      grep -qxF "kestravo: $warning" "$dir/$n/stderr" || fail "\"$setting\": no warning \"$warning\""
    else
      [ -s "$dir/$n/stderr" ] && fail "\"$setting\": unexpected words on standard error"
    fi
  done <<'CASES'
abc|1280 960|KESTRAVO_SCALE "abc" is not a whole number from 1 to 8; using 2, the largest scale that fits the desktop
0|1280 960|KESTRAVO_SCALE "0" is not a whole number from 1 to 8; using 2, the largest scale that fits the desktop
9|1280 960|KESTRAVO_SCALE "9" is not a whole number from 1 to 8; using 2, the largest scale that fits the desktop
-1|1280 960|KESTRAVO_SCALE "-1" is not a whole number from 1 to 8; using 2, the largest scale that fits the desktop
2.5|1280 960|KESTRAVO_SCALE "2.5" is not a whole number from 1 to 8; using 2, the largest scale that fits the desktop
3|1920 1440|KESTRAVO_SCALE 3 makes a window of 1920 × 1440, which does not fit the desktop's 1280 × 1024; using 3 as asked
1|640 480|
CASES
}

# ---- The splash shows the shell's words when the designer cannot be run.
case_splash_without_designer() {
  local dir=$work/splash_without_designer kind wid
  for kind in missing not_executable; do
    mkdir -p "$dir/$kind/bin"
    cp "$bin_dir/kestravo-splash" "$dir/$kind/bin/"
    [ "$kind" = not_executable ] && { printf '#!/bin/sh\n' >"$dir/$kind/bin/kestravo"; chmod 644 "$dir/$kind/bin/kestravo"; }
    ( cd "$dir/$kind" && PATH=/usr/bin:/bin KESTRAVO_SCALE=1 exec "$dir/$kind/bin/kestravo-splash" ) \
      >"$dir/$kind/stdout" 2>"$dir/$kind/stderr" &
    app_pid=$!
    wid=$(find_window); [ -n "$wid" ] || { fail "$kind: no splash window"; return; }
    sleep 1
    xdotool key y
    # The window comes back with the shell's words and waits for a key.
    local tries=0
    while [ $tries -lt 100 ] && ! grep -q "kestravo" "$dir/$kind/stderr"; do sleep 0.05; tries=$((tries + 1)); done
    wid=$(find_window); [ -n "$wid" ] || { fail "$kind: the splash did not come back"; return; }
    sleep 1
    kill -0 "$app_pid" 2>/dev/null || fail "$kind: the splash ended without waiting for a key"
    xdotool mousemove 1279 1023; sleep 0.3
    "$tool" grab "$wid" "$dir/$kind/words.png" || fail "$kind: could not read the window"
    # The words on the first row, the key line on the third, nothing below.
    [ "$("$tool" ink "$dir/$kind/words.png" 0 0 639 7)" -gt 100 ] || fail "$kind: no words on the first row"
    [ "$("$tool" ink "$dir/$kind/words.png" 0 16 639 23)" -gt 100 ] || fail "$kind: no key line on the third row"
    [ "$("$tool" ink "$dir/$kind/words.png" 0 32 639 479)" = 0 ] || fail "$kind: more on the screen than the words"
    xdotool key space
    expect_exit 127
    case $kind in
      missing) grep -q "kestravo: not found" "$dir/$kind/stderr" || fail "$kind: the shell's words are not on standard error" ;;
      not_executable) grep -q "Permission denied" "$dir/$kind/stderr" || fail "$kind: the shell's words are not on standard error" ;;
    esac
  done
}

# ---- The sound device is open while tones play and a few seconds after,
# and closed while the program waits silent: an open one keeps a thread
# waking for every buffer of silence. The start screen's RF sketch goes on
# animating once it has closed: a wake-up a picture, 24 a second (loose
# below, for a loaded machine).
wake_ups() {  # the voluntary context switches of every thread of the program
  local sum=0 n
  for n in $(awk '/^voluntary_ctxt_switches/ {print $2}' /proc/"$app_pid"/task/*/status 2>/dev/null); do sum=$((sum + n)); done
  echo "$sum"
}

sound_threads() { cat /proc/"$app_pid"/task/*/comm 2>/dev/null | grep -c '^SDLAudio'; }

await_sound_threads() {  # await_sound_threads COUNT SECONDS
  local limit=$(( $2 * 20 )) tries=0
  while [ "$(sound_threads)" != "$1" ] && [ $tries -lt $limit ]; do sleep 0.05; tries=$((tries + 1)); done
  [ "$(sound_threads)" = "$1" ]
}

case_sound_device() {
  local dir=$work/sound_device wid
  start_app "$dir" kestravo KESTRAVO_SCALE=1
  wid=$(find_window) ; [ -n "$wid" ] || { fail "no window appeared"; return; }
  # The size menu's tone at the start opened it; it closes once silent.
  await_sound_threads 1 3 || fail "no sound device for the first menu's tone"
  await_sound_threads 0 9 || fail "the sound device stays open while nothing sounds"
  before=$(wake_ups); sleep 2; after=$(wake_ups)
  [ $((after - before)) -ge 20 ] || fail "the sketch woke only $((after - before)) times in 2 s after the close: is it animating?"
  # The mix menu's tone opens it again.
  xdotool key Right
  await_sound_threads 1 3 || fail "no sound device for the next menu's tone"
  xdotool key Escape
  expect_exit 0
}

# ---- --help and --version answer on standard output without a window (the
# display is taken away to prove it); any other argument is ignored, said so.
start_without_display() {  # start_without_display DIR PROGRAM ARGUMENT...
  local dir=$1 program=$2
  shift 2
  mkdir -p "$dir"
  ( cd "$dir" && exec env -u DISPLAY -u WAYLAND_DISPLAY "$bin_dir/$program" "$@" ) >"$dir/stdout" 2>"$dir/stderr" &
  app_pid=$!
}

case_arguments() {
  local dir=$work/arguments program n=0
  for program in kestravo kestravo-splash; do
    n=$((n + 1))
    start_without_display "$dir/help$n" "$program" --help
    expect_exit 0 10
    head -n 1 "$dir/help$n/stdout" | grep -qx "Usage: $program \[--help | --version\]" ||
      fail "$program --help: $(head -n 1 "$dir/help$n/stdout")"
    grep -q -- "--version" "$dir/help$n/stdout" || fail "$program --help does not name --version"
    [ -s "$dir/help$n/stderr" ] && fail "$program --help wrote to standard error"
    start_without_display "$dir/version$n" "$program" nonsense --version
    expect_exit 0 10
    grep -Eqx "$program [0-9]+(\.[0-9]+)+" "$dir/version$n/stdout" || fail "$program --version: $(cat "$dir/version$n/stdout")"
    [ "$(wc -l <"$dir/version$n/stdout")" = 1 ] || fail "$program --version wrote more than one line"
    # Anything else: the program starts as ever (here: no display, status 1).
    start_without_display "$dir/other$n" "$program" -x file.txt
    expect_exit 1 10
    grep -qxF "$program: argument \"-x\" ignored (see --help)" "$dir/other$n/stderr" || fail "$program: -x not said ignored"
    grep -qxF "$program: argument \"file.txt\" ignored (see --help)" "$dir/other$n/stderr" ||
      fail "$program: file.txt not said ignored"
    grep -q "cannot open a window" "$dir/other$n/stderr" || fail "$program with an argument did not start as ever"
  done
}


# ---- Both windows carry the emblem as icon and the class the desktop entry
# names, so a dock shows them under the program's icon.
case_window_identity() {
  local dir=$work/window_identity program wid entry
  entry="$(dirname "$0")/../../data/kestravo.desktop"
  grep -qx "StartupWMClass=Kestravo" "$entry" || fail "the desktop entry names no StartupWMClass=Kestravo"
  for program in kestravo kestravo-splash; do
    start_app "$dir/$program" "$program" KESTRAVO_SCALE=1
    wid=$(find_window) ; [ -n "$wid" ] || { fail "$program: no window appeared"; return; }
    [ "$(xprop -id "$wid" WM_CLASS)" = "WM_CLASS(STRING) = \"$program\", \"Kestravo\"" ] ||
      fail "$program: $(xprop -id "$wid" WM_CLASS)"
    xprop -id "$wid" _NET_WM_ICON | head -n 1 | grep -q "Icon (64 x 64):" || fail "$program: no 64 × 64 icon"
    kill "$app_pid"; wait "$app_pid" 2>/dev/null; app_pid=""
  done
}

# ---- A still screen waits without waking: the help screen, once the sound
# device of the last tone has closed, for a few seconds. Loose, for a loaded
# machine: the aim is at most 2 wake-ups a second.
case_still_screen_sleeps() {
  local dir=$work/still_screen_sleeps wid before after
  start_app "$dir" kestravo KESTRAVO_SCALE=1
  wid=$(find_window) ; [ -n "$wid" ] || { fail "no window appeared"; return; }
  sleep 1; xdotool key F1; sleep 1
  await_sound_threads 0 9 || fail "the sound device stays open while nothing sounds"
  xdotool mousemove 1279 1023; sleep 1
  before=$(wake_ups); sleep 5; after=$(wake_ups)
  [ $((after - before)) -le 20 ] || fail "the help screen woke $((after - before)) times in 5 s"
  xdotool key Escape; sleep 0.5; xdotool key Escape
  expect_exit 0
}

# ---- The splash's emblem flickers at 20 pictures a second, not the
# designer's 24: one wake-up a picture. Loose below, for a loaded machine
# that wakes late; 24 a second would give about 120 in 5 s.
case_splash_frame() {
  local dir=$work/splash_frame wid before after
  start_app "$dir" kestravo-splash KESTRAVO_SCALE=1
  wid=$(find_window) ; [ -n "$wid" ] || { fail "no window appeared"; return; }
  xdotool mousemove 1279 1023; sleep 1.5
  before=$(wake_ups); sleep 5; after=$(wake_ups)
  [ $((after - before)) -ge 40 ] || fail "the splash woke only $((after - before)) times in 5 s: is it animating?"
  [ $((after - before)) -le 112 ] || fail "the splash woke $((after - before)) times in 5 s"
  xdotool key n
  expect_exit 0
}

all_cases="arguments title no_display full_screen destroyed_window scale splash_without_designer sound_device window_identity still_screen_sleeps splash_frame"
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
