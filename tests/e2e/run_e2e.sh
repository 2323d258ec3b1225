#!/usr/bin/env bash
# Real-window tests: runs each steps file of the cases folder against the real
# program in an SDL window under Xvfb, driven by xdotool, and compares every
# Print Screen dump with the in-memory back end's screen after the same steps.
#
# run_e2e.sh BIN_DIR E2E_TOOL CASES_DIR
set -u
bin_dir=$1 tool=$2 cases_dir=$3
. "$(dirname "$0")/session.sh"
open_session e2e Xvfb xdotool
start_xvfb
export KESTRAVO_SCALE=1

passed=0 failed=0

take_dump() {  # presses Print Screen and waits for the next dump file
  local dir=$1 n=$2 name
  name=$(printf 'kestravo-screen-%03d.png' "$n")
  sleep 0.6
  xdotool key Print
  local tries=0
  while [ ! -s "$dir/$name" ] && [ $tries -lt 100 ]; do sleep 0.05; tries=$((tries + 1)); done
  sleep 0.2
  [ -s "$dir/$name" ] || { fail "no screen dump $name"; return 1; }
}

for steps in "$cases_dir"/*.steps; do
  case_name=$(basename "$steps" .steps)
  case_failed=0
  dir="$work/$case_name"
  mkdir -p "$dir"
  program=$(awk '$1=="program"{print $2}' "$steps"); program=${program:-kestravo}
  ending=$(awk '$1=="end"{print $2}' "$steps"); ending=${ending:-escape}
  ignore=$(awk '$1=="ignore"{print $2, $3, $4, $5}' "$steps" | tr '\n' ' ')
  expected_printer=$(awk '$1=="printer"{print $2}' "$steps")

  ( cd "$dir" && KESTRAVO_PRINTER="raw:$dir/printer.prn" exec "$bin_dir/$program" ) >"$dir/stdout" 2>"$dir/stderr" &
  app_pid=$!
  wid=$(find_window)
  if [ -z "$wid" ]; then
    fail "no window appeared"; cat "$dir/stderr"
  else
    sleep 0.3
    dumps=0
    while read -r verb a b rest; do
      case "$verb" in
        key) xdotool key "$a"; sleep 0.15 ;;
        wait) sleep "$a" ;;
        type) xdotool type --delay 30 "$(sed -n "s/^type //p" <<<"$verb $a $b $rest")"; sleep 0.15 ;;
        click) xdotool mousemove --window "$wid" "$a" "$b" click 1; sleep 0.25 ;;
        press)
          xdotool mousemove --window "$wid" "$a" "$b" mousedown 1 sleep "$rest" mouseup 1
          sleep 0.25 ;;
        jobs)
          sleep 0.3
          held=$(tr -cd '\f' <"$dir/printer.prn" 2>/dev/null | wc -c)
          [ "$held" = "$a" ] || fail "the printer file holds $held jobs, wanted $a" ;;
        await-window)
          new=$(find_window "$wid")
          [ -n "$new" ] && wid=$new || fail "no second window appeared"
          sleep 0.5 ;;
        print)
          dumps=$((dumps + 1))
          if take_dump "$dir" "$dumps"; then
            actual=$(printf '%s/kestravo-screen-%03d.png' "$dir" "$dumps")
            "$tool" render "$steps" "$dumps" "$dir/expected-$dumps.png" || fail "could not render the expected screen"
            # shellcheck disable=SC2086
            if ! "$tool" compare "$actual" "$dir/expected-$dumps.png" $ignore >"$dir/compare-$dumps.log" 2>&1; then
              # A held button's last repeat may fall either side of the
              # release: a press may have been 50 ms shorter or longer, and
              # a machine under load may hold the program back past one
              # repeat, or xdotool's release (a longer press) by as much.
              same=""
              if grep -qE '^\s*press ' "$steps"; then
                for shift in -0.05 0.05 -0.15 0.15; do
                  "$tool" render "$steps" "$dumps" "$dir/expected-$dumps-shift$shift.png" "$shift" &&
                    "$tool" compare "$actual" "$dir/expected-$dumps-shift$shift.png" $ignore >/dev/null && same=yes && break
                done
              fi
              [ -n "$same" ] || { cat "$dir/compare-$dumps.log"; fail "screen $dumps differs from the in-memory screen"; }
            fi
            # The window itself shows the same screen (the pointer moved off it).
            xdotool mousemove 1270 1010; sleep 0.4
            "$tool" grab "$wid" "$dir/window-$dumps.png" || fail "could not read the window"
            # shellcheck disable=SC2086
            "$tool" compare "$dir/window-$dumps.png" "$actual" $ignore || fail "the window does not show screen $dumps"
          fi ;;
      esac
    done < <(grep -vE '^\s*(#|$)' "$steps")
    case "$ending" in
      escape) xdotool key Escape ;;
      close) "$tool" close "$wid" ;;
      self) ;;
    esac
  fi
  wait_exit
  [ "$exit_status" = 0 ] || fail "exit status $exit_status (wanted 0)"
  if [ -n "$expected_printer" ]; then
    cmp -s "$cases_dir/$expected_printer" "$dir/printer.prn" || fail "printer output differs from $expected_printer"
  fi
  if [ "$case_failed" = 0 ]; then
    echo "PASS $case_name"; passed=$((passed + 1))
  else
    failed=$((failed + 1))
    [ -s "$dir/stderr" ] && sed 's/^/  stderr: /' "$dir/stderr" | head -20
  fi
done

echo "real window: $passed passed, $failed failed"
[ "$failed" = 0 ]
