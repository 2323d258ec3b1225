#!/usr/bin/env bash
# Real-window tests of printing to PDF: the data sheet and the fax form as
# numbered PDF files read back with pdftotext, Print Screen on the drafting
# drawing as a landscape page, and a job through a real CUPS spooler with a
# PDF queue (cups-pdf).
#
# printing.sh BIN_DIR E2E_TOOL CASE   (CASE: sheets or cups)
# Exits 77 when the case cannot run on this machine (it says why).
set -u
bin_dir=$1 tool=$2 case_name=$3
. "$(dirname "$0")/session.sh"
open_session "printing-$case_name" Xvfb xdotool xprop pdftotext pdfinfo pdftoppm
skip() { echo "SKIPPED $case_name: $*"; exit 77; }

start_display() {
  start_xvfb
  export KESTRAVO_SCALE=1
}

# start_designer DIR [VAR=VALUE...]: runs the designer in DIR, sets app_pid and wid.
start_designer() {
  local dir=$1
  shift
  start_app "$dir" kestravo "$@"
  wid=$(find_window)
  [ -n "$wid" ] || { fail "no window appeared"; return 1; }
  sleep 0.3
}

end_app() {
  xdotool key Escape
  expect_exit 0 10
}

# await_file PATH SECONDS: waits until the file exists and has stopped growing.
await_file() {
  local path=$1 limit=$(( $2 * 20 )) tries=0 size=-1
  while [ $tries -lt $limit ]; do
    if [ -s "$path" ]; then
      [ "$(stat -c %s "$path")" = "$size" ] && return 0
      size=$(stat -c %s "$path")
    fi
    sleep 0.05; tries=$((tries + 1))
  done
  fail "no $(basename "$path")"
  return 1
}

await_title() {  # await_title TEXT SECONDS
  local limit=$(( $2 * 20 )) tries=0 net=""
  while [ $tries -lt $limit ]; do
    net=$(xprop -id "$wid" _NET_WM_NAME 2>/dev/null)
    [ "$net" = "_NET_WM_NAME(UTF8_STRING) = \"$1\"" ] && return 0
    sleep 0.05; tries=$((tries + 1))
  done
  fail "title is not \"$1\": $net"
}

# Sends the steps of a steps file (key NAME, type TEXT) to the window.
send_steps() {
  while read -r verb rest; do
    case "$verb" in
      key) xdotool key "$rest"; sleep 0.12 ;;
      type) xdotool type --delay 30 "$rest"; sleep 0.12 ;;
    esac
  done < <(grep -vE '^\s*(#|$)' "$1")
}

# The keys of a session: F9 twice on the start design; T50-2, 24 AWG,
# 1000 nH and F9; the fax form with two items; the drawing.
write_session_steps() {
  {
    echo "key F9"; echo "key F9"
    for _ in $(seq 13); do echo "key Down"; done
    echo "key Right"; echo "key Down"; echo "key Right"; echo "type 1000"; echo "key Return"
    for _ in $(seq 7); do echo "key Down"; done
    echo "key F9"
    echo "key F8"
    for v in 50 2 100 200 26 2500; do echo "type $v"; echo "key Return"; done
    echo "key Return"; echo "key P"; echo "key Escape"
  } >"$1"
}

case_sheets() {
  local dir=$work/sheets steps=$work/session.steps
  write_session_steps "$steps"
  mkdir -p "$dir/expected"
  "$tool" jobs "$steps" "$dir/expected" || { fail "could not replay the session"; return; }
  start_designer "$dir" || return
  send_steps "$steps"
  await_file "$dir/kestravo-print-004.pdf" 10
  await_title "Kestravo — fax form printed to kestravo-print-004.pdf" 5
  # Jobs 1 and 2: the start design; 3: T50-2; 4: the fax form, whose date
  # and time are the clock's.
  local n
  for n in 1 2 3; do
    "$tool" check-sheet "$dir/kestravo-print-00$n.pdf" "$dir/expected/job-$n.prn" ||
      fail "kestravo-print-00$n.pdf does not read as data sheet $n"
  done
  "$tool" check-sheet "$dir/kestravo-print-004.pdf" "$dir/expected/job-4.prn" DATE: TIME: ||
    fail "kestravo-print-004.pdf does not read as the fax form"
  grep -q "T50 - 2" <(pdftotext -layout "$dir/kestravo-print-003.pdf" -) || fail "sheet 3 is not T50-2"
  # Print Screen on the drawing: the PNG and a one-page landscape PDF.
  xdotool key F10; sleep 0.8; xdotool key Print
  await_file "$dir/kestravo-print-005.pdf" 10
  [ -s "$dir/kestravo-screen-001.png" ] || fail "no screen dump"
  await_title "Kestravo — screen saved as kestravo-screen-001.png and printed to kestravo-print-005.pdf" 5
  [ "$(pdfinfo "$dir/kestravo-print-005.pdf" | awk '/^Pages:/{print $2}')" = 1 ] || fail "the drawing is not one page"
  pdfinfo "$dir/kestravo-print-005.pdf" | awk '/^Page size:/{exit !($3 > $5)}' || fail "the drawing is not landscape"
  local text
  text=$(pdftotext -layout "$dir/kestravo-print-005.pdf" -)
  for wanted in "TRUE AL value" "INDUCTANCE" "T50-2"; do
    grep -qF "$wanted" <<<"$text" || fail "the drawing's PDF lacks \"$wanted\""
  done
  pdftoppm -r 80 -png -singlefile "$dir/kestravo-print-005.pdf" "$dir/drawing-page"
  xdotool key Escape; sleep 0.5
  end_app
  [ -e "$dir/kestravo-print-006.pdf" ] && fail "an extra print job"
}

# ---- A CUPS scheduler of our own, with a cups-pdf queue.
start_cupsd() {
  local c=$work/cups
  mkdir -p "$c/etc/ppd" "$c/spool/tmp" "$c/cache" "$c/state" "$c/log"
  # The filters run as the scheduler's own user, not root: they must reach
  # the temporary directory.
  chmod 755 "$work" "$c" "$c/spool"
  chmod 1777 "$c/spool/tmp"
  cat >"$c/etc/cupsd.conf" <<EOF2
Listen $c/cups.sock
LogLevel ${CUPS_LOG_LEVEL:-warn}
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF2
  cat >"$c/etc/cups-files.conf" <<EOF2
ServerRoot $c/etc
RequestRoot $c/spool
TempDir $c/spool/tmp
CacheDir $c/cache
StateDir $c/state
ErrorLog $c/log/error_log
AccessLog $c/log/access_log
PageLog $c/log/page_log
SystemGroup root
EOF2
  cupsd -f -c "$c/etc/cupsd.conf" -s "$c/etc/cups-files.conf" >"$c/log/cupsd.out" 2>&1 &
  cupsd_pid=$!
  export CUPS_SERVER=$c/cups.sock
  local tries=0
  while ! lpstat -r >/dev/null 2>&1 && [ $tries -lt 100 ]; do
    kill -0 "$cupsd_pid" 2>/dev/null || break
    sleep 0.05; tries=$((tries + 1))
  done
  lpstat -r >/dev/null 2>&1
}

case_cups() {
  for need in cupsd lpadmin lp lpstat; do
    command -v "$need" >/dev/null || skip "$need is not installed (Debian's cups and cups-client)"
  done
  [ -x /usr/lib/cups/backend/cups-pdf ] || skip "no cups-pdf backend (Debian's printer-driver-cups-pdf)"
  [ "$(id -u)" = 0 ] || skip "cupsd runs its backends only when started as root"
  start_cupsd || skip "cupsd did not start: $(head -c 300 "$work/cups/log/cupsd.out" "$work/cups/log/error_log" 2>/dev/null)"
  # cups-pdf names its file "TITLE-job_N.pdf" in the job owner's ~/PDF; a
  # title of this run's own keeps two runs apart.
  local queue=PDF title="kestravo-test-$$" out
  lpadmin -p "$queue" -v cups-pdf:/ -E -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null ||
    skip "lpadmin could not add the PDF queue"
  out=$(getent passwd "$(id -un)" | cut -d: -f6)/PDF
  local dir=$work/cups-run
  start_display
  start_designer "$dir" "KESTRAVO_PRINTER=|lp -d $queue -t $title" "CUPS_SERVER=$CUPS_SERVER" || return
  xdotool key F9
  await_title "Kestravo — data sheet printed to |lp -d $queue -t $title" 10
  end_app
  local id
  id=$(sed -n "s/^request id is $queue-\([0-9]*\).*/\1/p" "$dir/stdout")
  [ -n "$id" ] || { fail "lp did not take the job: $(cat "$dir/stdout" "$dir/stderr")"; return; }
  local tries=0 job=""
  while [ -z "$job" ] && [ $tries -lt 300 ]; do
    [ -z "$(lpstat -o "$queue" 2>/dev/null)" ] && job=$(ls "$out/$title"*"-job_$id.pdf" 2>/dev/null | head -n 1)
    [ -z "$job" ] && sleep 0.1
    tries=$((tries + 1))
  done
  [ -n "$job" ] || { fail "no PDF of job $id in $out; $(lpstat -W all -o 2>&1 | tail -2)"; return; }
  mv "$job" "$work/spooled.pdf"
  [ "$(pdfinfo "$work/spooled.pdf" | awk '/^Pages:/{print $2}')" = 1 ] || fail "the spooled job is not one page"
  # cups-pdf prints the page anew, as a picture: its ink is the sheet's,
  # within a tenth.
  echo "key F9" >"$work/one-sheet.steps"
  "$tool" jobs "$work/one-sheet.steps" "$work" && "$tool" pdf "$work/job-1.prn" "$work/ours.pdf" ||
    { fail "could not make the sheet's own PDF"; return; }
  local ours theirs
  ours=$(ink_of "$work/ours.pdf") theirs=$(ink_of "$work/spooled.pdf")
  [ "$ours" -gt 1000 ] && [ "$theirs" -gt $((ours * 9 / 10)) ] && [ "$theirs" -lt $((ours * 11 / 10)) ] ||
    fail "the spooled page's ink ($theirs pixels) is not the sheet's ($ours)"
}

ink_of() {  # dark pixels of the first page at 50 dots per inch
  pdftoppm -r 50 -png -singlefile "$1" "$work/ink" && "$tool" dark "$work/ink.png"
}

case "$case_name" in
  sheets) start_display; case_sheets ;;
  cups) case_cups ;;
  *) echo "unknown case $case_name"; exit 2 ;;
esac
if [ "$case_failed" = 0 ]; then
  echo "PASS $case_name"
else
  for f in "$work"/*/stderr; do [ -s "$f" ] && sed 's/^/  stderr: /' "$f" | head -20; done
  exit 1
fi
