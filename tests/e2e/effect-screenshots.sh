#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
# Takes the README's two pictures of the six text effects at their real size,
# side by side, each under its name: on the light default theme
# (effects-light.png) and on the dark KDE colour scheme (effects-dark.png),
# from the real ORVEL in a private X server.
#   effect-screenshots.sh <path to ORVEL> [output folder, docs/images by default]
set -uo pipefail
ORVEL=$1
OUT=${2:-$(cd "$(dirname "$0")/../.." && pwd)/docs/images}
source "$(dirname "$0")/x11.sh"
source "$(dirname "$0")/layout.sh"
need_tools Xvfb xdotool import convert md5sum
mkdir -p "$OUT"

# The labels and the edit boxes beside them.
LABELS="190x150+3+10"
NAMES=("Normal" "Inset Light" "Inset Heavy" "Raised Light" "Raised Heavy" "Float 3D")
FONT=$(fc-match -f '%{file}' 'Liberation Sans' 2>/dev/null)

# One picture of the six effects on the theme ORVEL is running in, named $1,
# captioned in the colour $2.
shoot_effects() {
  local picture=$1 ink=$2 i before face
  xdotool mousemove 1000 760
  click "$MAIN" $TAB_FONT_3D
  local parts=()
  for i in 0 1 2 3 4 5; do
    before=$(region_digest "$MAIN" "$PANEL")
    click "$MAIN" ${ITEM_EFFECTS[$i]}
    # Normal is selected already; every other item changes the labels.
    [ "$i" -eq 0 ] || wait_region_changed "$MAIN" "$PANEL" "$before" || fail "${NAMES[$i]} changed nothing"
    xdotool mousemove 1000 760
    grab "$MAIN" "$E2E_TMP/shot.png" || fail "could not grab the window"
    face=$(convert "$E2E_TMP/shot.png" -format '%[pixel:p{2,2}]' info:)
    convert "$E2E_TMP/shot.png" -crop "$LABELS" +repage -background "$face" -fill "$ink" \
      -gravity south -splice 0x22 ${FONT:+-font "$FONT"} -pointsize 13 -annotate +0+4 "${NAMES[$i]}" \
      -gravity east -splice 6x0 "$E2E_TMP/part$i.png" || fail "could not crop ${NAMES[$i]}"
    parts+=("$E2E_TMP/part$i.png")
  done
  convert "${parts[@]}" +append "$OUT/$picture" || fail "could not write $picture"
  echo "$picture"
  kill "$ORVEL_PID"
  wait "$ORVEL_PID" 2>/dev/null
  ORVEL_PID=""
}

start_x
start_orvel "$ORVEL"
shoot_effects effects-light.png black
dark_theme start_orvel "$ORVEL"
shoot_effects effects-dark.png "rgb(239,240,241)"
