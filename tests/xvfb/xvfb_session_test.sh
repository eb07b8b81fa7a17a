#!/usr/bin/env bash
# The private Xvfb of xvfb_session.sh keeps running as it is when its last client leaves. An X
# server that resets then refuses the connections that come while it starts over: a program
# started just after the session's own checks (xwininfo, xdotool) found no display, and SDL
# ran it headless, without a window.
set -u
source "$(dirname "$0")/xvfb_session.sh"
xvfb_require Xvfb Xvfb
xvfb_require xprop x11-utils
xvfb_start
for round in 1 2 3 4 5; do
  xprop -root -f RELIEF_SESSION_MARK 8s -set RELIEF_SESSION_MARK "round $round" 2>&1 ||
    fail "round $round: xprop could not connect"
  mark=$(xprop -root RELIEF_SESSION_MARK 2>&1)
  [ "$mark" = "RELIEF_SESSION_MARK(STRING) = \"round $round\"" ] ||
    fail "round $round: the server did not keep its state once its last client left: $mark"
done
echo "PASS: the server kept its state through five last-client departures"
