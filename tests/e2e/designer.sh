#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
# End to end: Qt Designer in a private X server opens the address-form
# example with the built plugin, the panel labels its fields in the form
# window, and the form saves as it was; then the example program itself shows. With an output folder the
# two pictures are kept (designer-form.png, address-form.png).
#   designer.sh <designer> <plugin folder holding designer/> <example .ui> <example program> [output folder]
set -uo pipefail
DESIGNER=$1
PLUGINS=$2
FORM=$3
EXAMPLE=$4
OUT=${5:-}
export E2E_SCREEN=1280x800x24
source "$(dirname "$0")/x11.sh"
need_tools Xvfb xdotool import convert compare
[ -x "$DESIGNER" ] || { echo "SKIP: no Qt Designer at $DESIGNER (scripts/deps.sh installs designer-qt6)" >&2; exit 77; }

# Designer with fresh settings, so its windows are laid out the same each run.
export HOME="$E2E_TMP/home" XDG_CONFIG_HOME="$E2E_TMP/home/.config"
mkdir -p "$XDG_CONFIG_HOME"
start_x

# Opens $1 in Designer and grabs its window into $2 once painted and settled.
designer_shot() {
  QT_PLUGIN_PATH="$PLUGINS" "$DESIGNER" "$1" >"$E2E_TMP/designer.log" 2>&1 &
  ORVEL_PID=$!
  local window
  window=$(find_window 'Qt Designer') || fail "Designer showed no window: $(cat "$E2E_TMP/designer.log")"
  xdotool windowsize "$window" 1280 800
  wait_until 10 painted "$window" || fail "Designer's window was never painted"
  # The widget box shows the panel's own group; the panel, chosen in the
  # object inspector, shows its own properties in the property editor.
  xdotool mousemove --window "$window" 120 91 click 1 type --delay 20 'Orvel'
  xdotool mousemove --window "$window" 850 164 click 1
  xdotool mousemove --window "$window" 975 324 click 1 type --delay 20 'hint'
  xdotool mousemove --window "$window" 850 164 click 1  # and no text cursor blinks
  xdotool mousemove --window "$window" 1000 760
  settle "$window" || fail "Designer's window did not settle"
  grab "$window" "$2" || fail "could not grab Designer's window"
  if [ -n "${3:-}" ]; then
    save_as "$window" "$3"
    retitle_name "$window"
  fi
  kill "$ORVEL_PID" 2>/dev/null
  wait "$ORVEL_PID" 2>/dev/null
  ORVEL_PID=""
}

# Saves the form in window $1 as $2 through File, Save As.
save_as() {
  xdotool mousemove --window "$1" 20 8 click 1
  wait_until 5 menu_open || fail "Designer's File menu did not open"
  # "Save As..." (the window sits at the screen's origin); Qt's menu takes a
  # click only on an item the pointer has come to rest on.
  xdotool mousemove 60 119 sleep 0.3 click 1
  find_window 'Save Form As.*' >/dev/null || fail "File, Save As opened no dialog"
  xdotool type --delay 10 "$2"
  xdotool key Return
  wait_until 10 test -s "$2" || fail "Designer did not save $2"
  wait_until 5 window_gone 'Save Form As.*' || fail "the save dialog stayed open"
}
# Gives the "name" field a new tool tip in the property editor and waits for
# its label in the form window to change with it.
FORM_WINDOW="340x265+263+60"
retitle_name() {
  local before
  before=$(region_digest "$1" "$FORM_WINDOW")
  xdotool mousemove --window "$1" 850 208 click 1                           # "name" in the object inspector
  xdotool mousemove --window "$1" 975 324 click 1 key ctrl+a type --delay 20 'toolTip'
  xdotool mousemove --window "$1" 1000 409 click 1 sleep 0.3 click 1        # its row, then its editor
  xdotool key ctrl+a type --delay 20 'Full name:'
  xdotool key Return
  wait_region_changed "$1" "$FORM_WINDOW" "$before" || fail "a new tool tip left the label in Designer as it was"
  echo "a tool tip edited in Designer relabels its field"
}

# A menu is open: Designer shows a second window.
menu_open() { [ "$(xdotool search --onlyvisible --class designer 2>/dev/null | wc -l)" -gt 1 ]; }

# Waits until two grabs of window $1 half a second apart are the same.
settle() {
  local deadline=$((SECONDS + 10)) before after
  before=$(region_digest "$1" 1280x800+0+0)
  while [ $SECONDS -lt $deadline ]; do
    sleep 0.5
    after=$(region_digest "$1" 1280x800+0+0)
    [ "$after" = "$before" ] && return 0
    before=$after
  done
  return 1
}

# The same form with its tool tips taken out: the panel and its room stay,
# only the labels go, so the two grabs differ exactly by the labels.
# Both under the same file name, which Designer shows in the form's title.
mkdir -p "$E2E_TMP/labelled" "$E2E_TMP/untipped"
cp "$FORM" "$E2E_TMP/labelled/AddressForm.ui"
perl -0pe 's{<property name="toolTip">\s*<string>[^<]*</string>\s*</property>\s*}{}g' "$FORM" \
  >"$E2E_TMP/untipped/AddressForm.ui"
grep -q toolTip "$E2E_TMP/untipped/AddressForm.ui" && fail "the tool tips could not be taken out of $FORM"

designer_shot "$E2E_TMP/labelled/AddressForm.ui" "$E2E_TMP/labelled.png" "$E2E_TMP/saved.ui"
# What Designer writes back is the form as it was: neither the tool tips the
# plugin hands out nor the room the panel gives its layout end up in it.
cmp -s "$FORM" "$E2E_TMP/saved.ui" || fail "Designer saved the form otherwise: $(diff "$FORM" "$E2E_TMP/saved.ui" | head -20)"
echo "Designer saves the form as it was"
designer_shot "$E2E_TMP/untipped/AddressForm.ui" "$E2E_TMP/untipped.png"
differing=$(compare -metric AE "$E2E_TMP/labelled.png" "$E2E_TMP/untipped.png" null: 2>&1)
echo "label pixels in Designer's form window: $differing"
[ "${differing%%.*}" -gt 200 ] 2>/dev/null || fail "the panel drew no labels in Designer ($differing pixels differ)"
compare "$E2E_TMP/labelled.png" "$E2E_TMP/untipped.png" -compose src -highlight-color black -lowlight-color white \
  "$E2E_TMP/diff.png" 2>/dev/null
echo "they differ in $(convert "$E2E_TMP/diff.png" -negate -trim -format '%wx%h%X%Y' info:)"

"$EXAMPLE" >"$E2E_TMP/example.log" 2>&1 &
ORVEL_PID=$!
ADDRESS=$(find_window Address) || fail "the example showed no window titled Address: $(cat "$E2E_TMP/example.log")"
wait_until 10 painted "$ADDRESS" || fail "the example's window was never painted"
settle "$ADDRESS" || fail "the example's window did not settle"
grab "$ADDRESS" "$E2E_TMP/address.png" || fail "could not grab the example's window"

if [ -n "$OUT" ]; then
  mkdir -p "$OUT"
  cp "$E2E_TMP/labelled.png" "$OUT/designer-form.png"
  cp "$E2E_TMP/address.png" "$OUT/address-form.png"
  echo "designer-form.png address-form.png in $OUT"
fi
echo "PASS"
