#!/usr/bin/env bash
# Real-window tests of the programs under faults: a printer that never gets
# ready (a FIFO nobody reads) and a spooler that does not read (|sleep 30)
# keep the window alive, obey a close and give up after 10 s; a lost X
# connection ends the designer at once; ending signals give 128 + the
# signal's number, and the splash passes them on to the designer it runs.
#
# faults.sh BIN_DIR E2E_TOOL [CASE...]   (default: every case)
set -u
bin_dir=$1 tool=$2
shift 2
. "$(dirname "$0")/session.sh"
open_session faults Xvfb xdotool xprop
start_xvfb
export KESTRAVO_SCALE=1

passed=0 failed=0

# A window whose title tells an outcome counts too.
window_title='^Kestravo'

title_of() { xprop -id "$1" _NET_WM_NAME 2>/dev/null | sed -n 's/^[^"]*"\(.*\)"$/\1/p'; }

# The mix sketch animates and the title outcome changes; the rest of the
# window must be what the dump shows.
sketch="0 0 0 0 61 362 147 383"

# ---- A FIFO nobody reads: the window repaints, then "Device timeout".
case_fifo_printer() {
  local dir=$work/fifo_printer wid start end
  mkdir -p "$dir"
  mkfifo "$dir/lp0"
  start_app "$dir" kestravo KESTRAVO_PRINTER="$dir/lp0"
  wid=$(find_window); [ -n "$wid" ] || { fail "no window appeared"; return; }
  sleep 0.8; xdotool key Print; sleep 0.8
  [ -s "$dir/kestravo-screen-001.png" ] || { fail "no screen dump"; return; }
  start=$(date +%s.%N)
  xdotool key F9; sleep 1
  # From the first half second of the wait the title says what is printing.
  [ "$(title_of "$wid")" = "Kestravo — printing the data sheet…" ] || fail "title while waiting: $(title_of "$wid")"
  # While the job waits, the window is unmapped and mapped again: its
  # picture must come back, so the program repaints meanwhile.
  xdotool windowunmap --sync "$wid"; xdotool windowmap --sync "$wid"; sleep 0.8
  xdotool windowfocus --sync "$wid"
  xdotool mousemove 1270 1010; sleep 0.3
  "$tool" grab "$wid" "$dir/while-waiting.png" || fail "could not read the window"
  # shellcheck disable=SC2086
  "$tool" compare "$dir/while-waiting.png" "$dir/kestravo-screen-001.png" $sketch ||
    fail "the window was not repainted while the printer kept the job waiting"
  # Given up after 10 s, told, and the program goes on.
  local tries=0
  while ! grep -q "Device timeout" "$dir/stderr" && [ $tries -lt 300 ]; do sleep 0.05; tries=$((tries + 1)); done
  end=$(date +%s.%N)
  grep -qx "kestravo: Device timeout: $dir/lp0" "$dir/stderr" || fail "no Device timeout on standard error"
  awk -v s="$start" -v e="$end" 'BEGIN { exit !(e - s >= 9.5 && e - s <= 15) }' ||
    fail "the job was given up after $(awk -v s="$start" -v e="$end" 'BEGIN { print e - s }') s, not 10 s"
  [ "$(title_of "$wid")" = "Kestravo — Device timeout: $dir/lp0" ] || fail "title: $(title_of "$wid")"
  xdotool key F10; sleep 0.8; xdotool key Print; sleep 0.8
  [ -s "$dir/kestravo-screen-002.png" ] || fail "the program did not go on after the timeout"
  xdotool key Escape; sleep 0.5; xdotool key Escape
  expect_exit 0 10
}

# ---- A close of the window while a FIFO or a spooler keeps the job waiting.
case_close_while_waiting() {
  local dir=$work/close_while_waiting wid setting
  mkdir -p "$dir"
  mkfifo "$dir/lp0"
  for setting in "$dir/lp0" "|sleep 30.25; cat >'$dir/spooled'"; do
    start_app "$dir" kestravo KESTRAVO_PRINTER="$setting"
    wid=$(find_window); [ -n "$wid" ] || { fail "no window appeared"; return; }
    sleep 0.5; xdotool key F9; sleep 1
    "$tool" close "$wid"
    expect_exit 0 5
  done
  sleep 0.2
  pgrep -f "sleep 30.25" >/dev/null && fail "the spooler was left running"
  [ -e "$dir/spooled" ] && fail "the spooler was not ended"
}

# ---- The X server drops the client: status 1 and a line, at once, 20 times.
case_lost_display() {
  local dir=$work/lost_display wid n left
  for n in $(seq 1 20); do
    start_app "$dir/$n" kestravo
    wid=$(find_window); [ -n "$wid" ] || { fail "no window appeared ($n)"; return; }
    sleep "0.$((RANDOM % 10))"
    xdotool windowkill "$wid"
    expect_exit 1 5
    grep -qx "kestravo: lost the connection to the display" "$dir/$n/stderr" ||
      fail "try $n: no line on standard error: $(head -c 300 "$dir/$n/stderr")"
    [ "$case_failed" = 0 ] || return
  done
  # A print command the designer was waiting for ends with it.
  start_app "$dir/spooler" kestravo KESTRAVO_PRINTER="|sleep 30.75; cat >'$dir/spooled'"
  wid=$(find_window); [ -n "$wid" ] || { fail "no window appeared (spooler)"; return; }
  sleep 0.5; xdotool key F9; sleep 1
  xdotool windowkill "$wid"
  expect_exit 1 5
  sleep 0.2
  left=$(pgrep -f "sleep 30.75") && { fail "the spooler was left running"; kill $left; }
}

# ---- SIGINT and SIGTERM: a clean end with 128 + the signal's number.
case_signals() {
  local dir=$work/signals wid signal status splash designer left
  for signal in INT:130 TERM:143 HUP:129; do
    start_app "$dir" kestravo
    wid=$(find_window); [ -n "$wid" ] || { fail "no window appeared"; return; }
    sleep 0.5
    kill -"${signal%:*}" "$app_pid"
    expect_exit "${signal#*:}" 5
  done
  # A signal while a print command keeps the job waiting ends the command too.
  start_app "$dir" kestravo KESTRAVO_PRINTER="|sleep 30.5; cat >'$dir/spooled'"
  wid=$(find_window); [ -n "$wid" ] || { fail "no window appeared (spooler)"; return; }
  sleep 0.5; xdotool key F9; sleep 1
  kill -TERM "$app_pid"
  expect_exit 143 5
  sleep 0.2
  left=$(pgrep -f "sleep 30.5") && { fail "a signal left the spooler running"; kill $left; }
  # The splash passes the signal on to the designer it runs, and ends after it.
  for signal in TERM:143 INT:130; do
    start_app "$dir" kestravo-splash
    splash=$app_pid
    wid=$(find_window); [ -n "$wid" ] || { fail "no splash window"; return; }
    sleep 0.5; xdotool key y
    local designer_wid; designer_wid=$(find_window "$wid")
    [ -n "$designer_wid" ] || { fail "the designer did not start"; return; }
    designer=$(xdotool getwindowpid "$designer_wid")
    sleep 0.5
    kill -"${signal%:*}" "$splash"
    expect_exit "${signal#*:}" 5
    kill -0 "$designer" 2>/dev/null && { fail "the designer is still running"; kill -KILL "$designer"; }
  done
  # A designer ended by a signal of its own: the splash ends with its status.
  start_app "$dir" kestravo-splash
  wid=$(find_window); [ -n "$wid" ] || { fail "no splash window"; return; }
  sleep 0.5; xdotool key y
  designer_wid=$(find_window "$wid")
  [ -n "$designer_wid" ] || { fail "the designer did not start"; return; }
  designer=$(xdotool getwindowpid "$designer_wid")
  sleep 0.5
  kill -KILL "$designer"
  expect_exit 137 5
}

# ---- A file-size limit: the job that does not fit is a Device fault, cut
# back whole, and the program goes on; a dump that does not fit leaves no file.
case_file_size_limit() {
  local dir=$work/file_size_limit wid size
  mkdir -p "$dir"
  ( cd "$dir" && ulimit -f 1 && exec env KESTRAVO_PRINTER="$dir/sheets.prn" "$bin_dir/kestravo" ) \
    >"$dir/stdout" 2>"$dir/stderr" &
  app_pid=$!
  wid=$(find_window); [ -n "$wid" ] || { fail "no window appeared"; return; }
  sleep 0.5; xdotool key F9; sleep 0.8
  size=$(stat -c %s "$dir/sheets.prn")
  xdotool key F9; sleep 0.8
  kill -0 "$app_pid" 2>/dev/null || { fail "the file-size limit ended the program"; return; }
  [ "$(stat -c %s "$dir/sheets.prn")" = "$size" ] || fail "the second job was not cut back ($size bytes before)"
  grep -qx "kestravo: Device fault: $dir/sheets.prn: File too large" "$dir/stderr" || fail "no File too large"
  xdotool key Print; sleep 0.8
  ls "$dir"/kestravo-screen-* >/dev/null 2>&1 && fail "a torn screen dump was left"
  grep -q "screen dump failed: kestravo-screen-001.png: File too large" "$dir/stderr" || fail "no dump failure told"
  xdotool key Escape
  expect_exit 0 5
}

# ---- A file-size limit that any file the sound device needs would break
# (SDL's disk driver stands in for it: it writes the sound to a file): the
# program starts and goes on without sound instead of dying of SIGXFSZ.
case_sound_file_size_limit() {
  local dir=$work/sound_file_size_limit wid
  mkdir -p "$dir/free" "$dir/limited"
  # Without a limit the first menu's tone is written.
  start_app "$dir/free" kestravo SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$dir/free/sound.raw"
  wid=$(find_window); [ -n "$wid" ] || { fail "no window appeared"; return; }
  sleep 1.5
  [ -s "$dir/free/sound.raw" ] || fail "the first menu's tone was not played"
  xdotool key Escape; expect_exit 0 5
  ( cd "$dir/limited" && ulimit -f 1 && exec env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$dir/limited/sound.raw" \
      "$bin_dir/kestravo" ) >"$dir/limited/stdout" 2>"$dir/limited/stderr" &
  app_pid=$!
  wid=$(find_window); [ -n "$wid" ] || { fail "no window appeared under the limit"; return; }
  sleep 1.5; xdotool key Right; sleep 0.5
  kill -0 "$app_pid" 2>/dev/null || { fail "the file-size limit ended the program"; return; }
  [ -s "$dir/limited/sound.raw" ] && fail "sound was played under the limit"
  xdotool key Escape
  expect_exit 0 5
}

# ---- A full disk: no torn job, no 0-byte dump, the real reason (root only).
case_full_disk() {
  local dir=$work/full_disk wid
  mkdir -p "$dir/disk"
  if [ "$(id -u)" != 0 ] || ! mount -t tmpfs -o size=64k tmpfs "$dir/disk" 2>/dev/null; then
    echo "SKIP full_disk: mounting a small tmpfs needs root"; return
  fi
  # The spool file ends just short of its page, so the next job needs more.
  head -c 4000 /dev/zero | tr '\0' 'x' >"$dir/disk/sheets.prn"
  head -c 1000000 /dev/zero >"$dir/disk/filler" 2>/dev/null
  # Standard error goes outside the full disk.
  ( cd "$dir/disk" && exec env KESTRAVO_PRINTER="$dir/disk/sheets.prn" "$bin_dir/kestravo" ) \
    >"$dir/stdout" 2>"$dir/stderr" &
  app_pid=$!
  wid=$(find_window); [ -n "$wid" ] || { fail "no window appeared"; umount -l "$dir/disk"; return; }
  sleep 0.5; xdotool key F9; sleep 0.8; xdotool key Print; sleep 0.8
  [ "$(stat -c %s "$dir/disk/sheets.prn")" = 4000 ] || fail "a torn job was left on the full disk"
  ls "$dir/disk"/kestravo-screen-* >/dev/null 2>&1 && fail "a torn screen dump was left"
  grep -qx "kestravo: Device fault: $dir/disk/sheets.prn: No space left on device" "$dir/stderr" ||
    fail "no No space left on device for the job"
  grep -q "screen dump failed: kestravo-screen-001.png: No space left on device" "$dir/stderr" ||
    fail "no No space left on device for the dump"
  # Space again: the next job follows what was there, whole.
  rm "$dir/disk/filler"
  xdotool key F9; sleep 0.8
  tail -c 3 "$dir/disk/sheets.prn" | cmp -s - <(printf '\f\r\n') || fail "the next job is not whole"
  head -c 4001 "$dir/disk/sheets.prn" | tail -c 1 | grep -q x && fail "the next job does not start where the file ended"
  xdotool key Escape
  expect_exit 0 5
  umount -l "$dir/disk"
}

# ---- Numbered dumps go on past 999 and never follow a link in the way.
case_dumps_past_999() {
  local dir=$work/dumps_past_999 wid n
  mkdir -p "$dir"
  for n in $(seq 1 999); do : >"$dir/$(printf 'kestravo-screen-%03d.png' "$n")"; done
  ln -s "$dir/planted.png" "$dir/kestravo-screen-1000.png"
  start_app "$dir" kestravo
  wid=$(find_window); [ -n "$wid" ] || { fail "no window appeared"; return; }
  sleep 0.5; xdotool key Print; sleep 0.8; xdotool key Print; sleep 0.8
  [ -s "$dir/kestravo-screen-1001.png" ] && [ -s "$dir/kestravo-screen-1002.png" ] || fail "no dumps 1001 and 1002"
  [ -e "$dir/planted.png" ] && fail "the dump followed the link"
  [ -s "$dir/kestravo-screen-999.png" ] && fail "dump 999 was overwritten"
  xdotool key Escape
  expect_exit 0 5
}

# ---- A write to a display that went away must reach the lost-display
# handler as EPIPE, not end the program by SIGPIPE (status 141, seen about
# once in 80 lost displays): the window ignores SIGPIPE. A print command
# starts with SIGPIPE at its default again, so pipelines behave as in a shell.
ignores_sigpipe() {  # FILE: a /proc status; SIGPIPE is signal 13
  local mask
  mask=$(awk '/^SigIgn:/ {print $2}' "$1")
  [ -n "$mask" ] && (( (16#$mask >> 12) & 1 ))
}

case_sigpipe() {
  local dir=$work/sigpipe wid
  mkdir -p "$dir"
  start_app "$dir" kestravo KESTRAVO_PRINTER="|cat /proc/self/status >'$dir/command-status'; cat >/dev/null"
  wid=$(find_window); [ -n "$wid" ] || { fail "no window appeared"; return; }
  sleep 0.5
  ignores_sigpipe /proc/"$app_pid"/status || fail "the program does not ignore SIGPIPE"
  xdotool key F9
  local tries=0
  while [ ! -s "$dir/command-status" ] && [ $tries -lt 100 ]; do sleep 0.05; tries=$((tries + 1)); done
  [ -s "$dir/command-status" ] || { fail "the print command did not run"; return; }
  ignores_sigpipe "$dir/command-status" && fail "the print command inherited SIGPIPE ignored"
  sleep 0.5; xdotool key Escape
  expect_exit 0 5
}

all_cases="fifo_printer close_while_waiting lost_display sigpipe signals file_size_limit sound_file_size_limit full_disk dumps_past_999"
for case_name in ${*:-$all_cases}; do
  case_failed=0
  "case_$case_name"
  [ -n "$app_pid" ] && { kill -KILL "$app_pid" 2>/dev/null; wait "$app_pid" 2>/dev/null; app_pid=""; }
  if [ "$case_failed" = 0 ]; then
    echo "PASS $case_name"; passed=$((passed + 1))
  else
    failed=$((failed + 1))
    find "$work/$case_name" -name stderr -size +0 -exec sh -c 'sed "s/^/  stderr: /" "$1" | head -10' _ {} \; 2>/dev/null
  fi
done
echo "faults: $passed passed, $failed failed"
[ "$failed" = 0 ]
