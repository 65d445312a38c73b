#!/bin/sh
# Readies the Wine prefix named by WINEPREFIX for the end-to-end tests:
#   start_wine.sh WINE WINESERVER LOG
# Creates or updates the prefix, then starts a server that stays 30 seconds
# after its last program, and Wine's own background processes, all away
# from the caller's pipes. Programs the tests start find them running; had
# a test's program started them, they would hold its output pipes open until
# the server ended, seconds after the program itself.
set -u
wine=$1 wineserver=$2 log=$3

# A session left over from an earlier run of the tests.
"$wineserver" -k 2>/dev/null

if ! "$wine" wineboot -i </dev/null >"$log" 2>&1; then
  cat "$log"
  exit 1
fi
"$wineserver" -w
"$wineserver" -p30 </dev/null >/dev/null 2>&1 || exit 1
"$wine" wineboot </dev/null >>"$log" 2>&1
