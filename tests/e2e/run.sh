#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
# End to end: the real ORVEL in a private X server, driven with the mouse.
#   run.sh <path to ORVEL>
set -uo pipefail
ORVEL=$1
source "$(dirname "$0")/x11.sh"
source "$(dirname "$0")/layout.sh"
need_tools Xvfb xdotool xprop import convert md5sum

start_x
start_orvel "$ORVEL"
echo "main window: $MAIN"
# The About box is made at start-up but stays hidden until asked for.
window_shown About && fail "the About box showed at start-up"
# The title names the program to the desktop: its window class.
xprop -id "$MAIN" WM_CLASS | grep '"Orvel Panel Demo"' >/dev/null || fail "the window class is not the title: $(xprop -id "$MAIN" WM_CLASS)"

# "Above" on the "Label Position" page moves the labels.
click "$MAIN" $TAB_LABEL_POSITION
before=$(region_digest "$MAIN" "$PANEL")
click "$MAIN" $ITEM_ABOVE
wait_region_changed "$MAIN" "$PANEL" "$before" || fail "choosing Above left the labels as they were"
echo "Above changed the labels"

# "Information" opens the About box; its OK button closes it.
click "$MAIN" $BUTTON_INFORMATION
ABOUT=$(find_window About) || fail "Information opened no window titled About"
echo "About box: $ABOUT"
# A dialog of the main window, which a task bar does not list as a window of its own.
transient=$(xprop -id "$ABOUT" WM_TRANSIENT_FOR | grep -o '0x[0-9a-fA-F]*')
[ -n "$transient" ] && [ "$((transient))" -eq "$MAIN" ] ||
  fail "the About box is not a transient of the main window: $(xprop -id "$ABOUT" WM_TRANSIENT_FOR)"
xprop -id "$ABOUT" _NET_WM_WINDOW_TYPE | grep _NET_WM_WINDOW_TYPE_DIALOG >/dev/null ||
  fail "the About box is not a dialog window: $(xprop -id "$ABOUT" _NET_WM_WINDOW_TYPE)"
echo "the About box is a dialog of the main window"
click "$ABOUT" $BUTTON_ABOUT_OK
wait_until 5 window_gone About || fail "OK left the About box open"
echo "OK closed the About box"

# "Close" ends the program, with exit code 0.
click "$MAIN" $BUTTON_CLOSE
wait_orvel_exit || fail "Close did not end ORVEL"
[ "$ORVEL_RC" -eq 0 ] || fail "ORVEL ended with exit code $ORVEL_RC, not 0: $(cat "$E2E_TMP/orvel.log")"
echo "Close ended ORVEL with exit code 0"
