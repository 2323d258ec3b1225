#!/usr/bin/env bash
# Runs firefox_focus_test.cjs on a private Xvfb display with a window
# manager, where Firefox ESR shows its window and its Downloads panel.
#   tests/web/firefox_focus_test.sh WEB_DIR
set -u
here=$(cd "$(dirname "$0")" && pwd)
web_dir=$1
if [ ! -x "${KESTRAVO_FIREFOX:-/usr/bin/firefox-esr}" ]; then
  echo "skipped: no Firefox ESR (scripts/install-deps --tests installs firefox-esr)"
  exit 77
fi
# shellcheck source=../e2e/session.sh
. "$here/../e2e/session.sh"
open_session web-firefox-focus Xvfb openbox xdotool node
start_xvfb
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
sleep 1
node "$here/firefox_focus_test.cjs" "$web_dir"
