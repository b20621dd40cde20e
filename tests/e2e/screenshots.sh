#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
# Takes the README's pictures from the real ORVEL in a private X server:
# the window on each notebook page, the labels above their edit boxes, each
# text effect (the labels, at twice their size) and the About box.
#   screenshots.sh <path to ORVEL> [output folder, docs/images by default]
set -uo pipefail
ORVEL=$1
OUT=${2:-$(cd "$(dirname "$0")/../.." && pwd)/docs/images}
source "$(dirname "$0")/x11.sh"
source "$(dirname "$0")/layout.sh"
need_tools Xvfb xdotool import convert md5sum
mkdir -p "$OUT"

WINDOW="487x323+0+0"
NOTEBOOK="400x139+1+178"
LABELS="190x172+3+4"

# Clicks, waits until Rect changes on the window, then moves the pointer off
# the window so that no hover highlight shows.
click_and_wait() {
  local rect=$1 before
  shift
  before=$(region_digest "$MAIN" "$rect")
  click "$MAIN" "$@"
  wait_region_changed "$MAIN" "$rect" "$before" || fail "clicking $* changed nothing in $rect"
  xdotool mousemove 1000 760
}

shoot() {
  grab "$1" "$E2E_TMP/shot.png" && convert "$E2E_TMP/shot.png" -crop "$2" +repage "${@:4}" "$OUT/orvel-$3.png" ||
    fail "could not grab orvel-$3.png"
  echo "orvel-$3.png"
}

start_x
start_orvel "$ORVEL"
# Active, as a window manager makes a new window on a desktop: only an active
# window shows its focused control's frame.
xdotool windowfocus --sync "$MAIN"
xdotool mousemove 1000 760
shoot "$MAIN" "$WINDOW" main

click_and_wait "$NOTEBOOK" $TAB_ORVEL_PANEL
shoot "$MAIN" "$WINDOW" page-orvel-panel
click_and_wait "$NOTEBOOK" $TAB_LABEL_POSITION
shoot "$MAIN" "$WINDOW" page-label-position
click_and_wait "$PANEL" $ITEM_ABOVE
shoot "$MAIN" "$WINDOW" labels-above
click_and_wait "$PANEL" $ITEM_LEFT
click_and_wait "$NOTEBOOK" $TAB_FONT_3D
shoot "$MAIN" "$WINDOW" page-font-3d

EFFECTS=(normal inset-light inset-heavy raised-light raised-heavy float-3d)
shoot "$MAIN" "$LABELS" effect-normal -filter point -resize 200%
for i in 1 2 3 4 5; do
  click_and_wait "$PANEL" ${ITEM_EFFECTS[$i]}
  shoot "$MAIN" "$LABELS" "effect-${EFFECTS[$i]}" -filter point -resize 200%
done

click "$MAIN" $BUTTON_INFORMATION
ABOUT=$(find_window About) || fail "Information opened no About box"
xdotool mousemove 1000 760
shoot "$ABOUT" "298x247+0+0" about
click "$ABOUT" $BUTTON_ABOUT_OK
wait_until 5 window_gone About || fail "OK left the About box open"
click "$MAIN" $BUTTON_CLOSE
wait_orvel_exit || fail "Close did not end ORVEL"
