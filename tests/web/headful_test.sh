#!/usr/bin/env bash
# Runs headful_test.cjs on a private Xvfb display with a window manager, as
# a desktop would show Chromium's window.
#   tests/web/headful_test.sh WEB_DIR E2E_TOOL
set -u
here=$(cd "$(dirname "$0")" && pwd)
web_dir=$1 e2e_tool=$2
# shellcheck source=../e2e/session.sh
. "$here/../e2e/session.sh"
open_session web-headful Xvfb openbox xdotool xwininfo node
start_xvfb
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
sleep 1
node "$here/headful_test.cjs" "$web_dir" "$e2e_tool"
