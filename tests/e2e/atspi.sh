#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
# The real ORVEL heard through the AT-SPI bus, as a screen reader hears it:
# a private D-Bus session bus (on which the accessibility bus starts), a
# private X server, the screen reader flag set as Orca sets it, then ORVEL,
# clicked with xdotool and read by atspi.py; then, when given, the example
# address form. All started and stopped here.
#   atspi.sh <path to ORVEL> [<path to address-form>]
# With ORVEL_PANEL_TESTS naming the panel's test program, its tests that need
# an active accessibility bridge run first, on the same bus.
# Skipped (code 77) only when at-spi2-core, python3-pyatspi, D-Bus or the X
# tools are not installed (scripts/deps.sh installs them).
set -uo pipefail
ORVEL=$1
EXAMPLE=${2:-}
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/x11.sh"
source "$HERE/layout.sh"
source "$HERE/bus.sh"
need_tools Xvfb xdotool import convert
need_bus_tools

EXAMPLE_PID=""
stop_all() {
  [ -n "$EXAMPLE_PID" ] && kill "$EXAMPLE_PID" 2>/dev/null
  stop_bus
  e2e_cleanup
}
trap stop_all EXIT

start_x
start_bus

if [ -n "${ORVEL_PANEL_TESTS:-}" ]; then
  QT_QPA_PLATFORM=xcb ORVEL_ACTIVE_READER=1 "$ORVEL_PANEL_TESTS" --gtest_filter='*ActiveReader*' >"$E2E_TMP/reader.log" 2>&1 ||
    fail "the panel's tests with an active reader failed: $(cat "$E2E_TMP/reader.log")"
  grep -q "PASSED.* 1 test" "$E2E_TMP/reader.log" || fail "no panel test ran with an active reader: $(cat "$E2E_TMP/reader.log")"
fi

start_orvel "$ORVEL"
"$PYTHON" "$HERE/atspi.py" main || exit 1

click "$MAIN" $BUTTON_INFORMATION
ABOUT=$(find_window About) || fail "Information opened no About box"
"$PYTHON" "$HERE/atspi.py" about || exit 1
click "$ABOUT" $BUTTON_ABOUT_OK
wait_until 5 window_gone About || fail "OK left the About box open"

click "$MAIN" $BUTTON_FONT
FONT=$(find_window Font) || fail "Font... opened no font dialog"
"$PYTHON" "$HERE/atspi.py" font || exit 1
xdotool windowfocus --sync "$FONT" key Escape
wait_until 5 window_gone Font || fail "Escape left the font dialog open"

click "$MAIN" $BUTTON_CLOSE
wait_orvel_exit || fail "Close did not end ORVEL"
echo "ORVEL ended with exit code $ORVEL_RC"

if [ -n "$EXAMPLE" ]; then
  "$EXAMPLE" >"$E2E_TMP/example.log" 2>&1 &
  EXAMPLE_PID=$!
  find_window Address >/dev/null || fail "the address form showed no window: $(cat "$E2E_TMP/example.log")"
  "$PYTHON" "$HERE/atspi.py" address || exit 1
fi
