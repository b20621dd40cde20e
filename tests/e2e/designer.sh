#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
# End to end: Qt Designer in a private X server opens the address-form
# example with the built plugin, the panel labels its fields in the form
# window, those of its nested rows too, as the example program itself shows
# them, and the form saves as it was. Then the forms of tests/designer: one
# with a nested row on a tab's page and a field on a stack's page, and one
# whose two loose fields are laid out in a row in Designer, show their labels
# in Designer as show_form (QUiLoader with the plugin) shows the same form.
# Designer is clicked where its accessibility tree says its boxes, cells and
# menu items are, and waited on by what it shows (window titles, cells,
# focus), never at fixed places or after fixed sleeps. With an output folder
# the two pictures are kept (designer-form.png, address-form.png).
#   designer.sh <designer> <plugin folder holding designer/> <example .ui> <example program>
#               <folder of Pages.ui and LooseFields.ui> <show_form> [output folder]
# Skipped (code 77) when Designer, the X tools, the AT-SPI tools or PyQt6
# (which labels.py reads the pictures with) are missing.
set -uo pipefail
DESIGNER=$1
PLUGINS=$2
FORM=$3
EXAMPLE=$4
FORMS=$5
SHOW_FORM=$6
OUT=${7:-}
export E2E_SCREEN=1280x800x24
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/x11.sh"
source "$HERE/bus.sh"
need_tools Xvfb xdotool import convert compare
need_bus_tools
"$PYTHON" -c 'import PyQt6.QtGui' 2>/dev/null || { echo "SKIP: python3-pyqt6 is not installed" >&2; exit 77; }
[ -x "$DESIGNER" ] || { echo "SKIP: no Qt Designer at $DESIGNER (scripts/deps.sh installs designer-qt6)" >&2; exit 77; }
trap 'stop_bus; e2e_cleanup' EXIT

# Designer with fresh settings, so its windows are laid out the same each run.
export HOME="$E2E_TMP/home" XDG_CONFIG_HOME="$E2E_TMP/home/.config"
mkdir -p "$XDG_CONFIG_HOME"
start_x
# Designer is driven by what it shows: where its filter boxes, cells and menu
# items are comes from its accessibility tree (designer.py), read over AT-SPI.
start_bus

# Where Designer shows what designer.py is asked for ("X Y", or a rectangle).
ask() { "$PYTHON" "$HERE/designer.py" "$@"; }

# A left click on what designer.py finds.
click_on() {
  local point
  point=$(ask "$@") || fail "Designer shows no $*"
  xdotool mousemove $point click 1
}

FORM_TITLE='Address - AddressForm.ui'

# Opens $1 in Designer; sets WINDOW once Designer's window is painted.
open_designer() {
  QT_PLUGIN_PATH="$PLUGINS" "$DESIGNER" "$1" >"$E2E_TMP/designer.log" 2>&1 &
  ORVEL_PID=$!
  WINDOW=$(find_window 'Qt Designer') || fail "Designer showed no window: $(cat "$E2E_TMP/designer.log")"
  xdotool windowsize "$WINDOW" 1280 800
  wait_until 10 painted "$WINDOW" || fail "Designer's window was never painted"
}

# Grabs Designer's window into $1 once settled, and where the fields of the
# form window titled $FORM_TITLE are in it into $1.fields.
shoot_designer() {
  local rest
  rest=$(ask role 'status bar') || fail "Designer shows no status bar"
  xdotool mousemove $rest
  FORM_WINDOW=$(ask form "$FORM_TITLE") || fail "Designer shows no form window titled '$FORM_TITLE'"
  settle "$WINDOW" || fail "Designer's window did not settle"
  grab "$WINDOW" "$1" || fail "could not grab Designer's window"
  ask fields "$FORM_TITLE" >"$1.fields" || fail "Designer's form window shows no fields"
}

# Ends the program started last.
end_program() {
  kill "$ORVEL_PID" 2>/dev/null
  wait "$ORVEL_PID" 2>/dev/null
  ORVEL_PID=""
}

# Opens $1 in Designer and grabs its window into $2 once painted and settled,
# and where the form's fields are in it into $2.fields; with $3, saves the
# form as $3 and edits a tool tip.
designer_shot() {
  open_designer "$1"
  # The widget box shows the panel's own group; the panel, chosen in the
  # object inspector, shows its own properties in the property editor.
  click_on filter 'Widget Box'
  xdotool type --delay 20 'Orvel'
  ask cell 'Widget Box' 'Orvel Panel' >/dev/null || fail "the widget box has no group 'Orvel Panel'"
  click_on cell 'Object Inspector' panel
  click_on filter 'Property Editor'
  xdotool type --delay 20 'rowWrap'
  ask cell 'Property Editor' rowWrapPolicy >/dev/null || fail "the property editor lists no rowWrapPolicy for the panel"
  xdotool key ctrl+a type --delay 20 'hint'
  ask cell 'Property Editor' hintAsLabel >/dev/null || fail "the property editor lists no hintAsLabel for the panel"
  click_on cell 'Object Inspector' panel  # and no text cursor blinks
  shoot_designer "$2"
  if [ -n "${3:-}" ]; then
    save_as "$WINDOW" "$3"
    retitle_name "$WINDOW"
  fi
  end_program
}

# Saves the form in window $1 as $2 through File, Save As.
save_as() {
  click_on menu File
  local item
  item=$(ask menu 'Save As...') || fail "Designer's File menu did not open"
  # Qt's menu takes a click only on an item the pointer has made active.
  xdotool mousemove $item
  ask focused menu 'Save As...' || fail "the pointer did not make 'Save As...' the active item"
  xdotool click 1
  find_window 'Save Form As.*' >/dev/null || fail "File, Save As opened no dialog"
  xdotool type --delay 10 "$2"
  xdotool key Return
  wait_until 10 test -s "$2" || fail "Designer did not save $2"
  wait_until 5 window_gone 'Save Form As.*' || fail "the save dialog stayed open"
}

# Gives the "name" field a new tool tip in the property editor and waits for
# its label in the form window to change with it.
retitle_name() {
  local before
  before=$(region_digest "$1" "$FORM_WINDOW")
  click_on cell 'Object Inspector' name
  click_on filter 'Property Editor'
  xdotool key ctrl+a type --delay 20 'toolTip'
  click_on value 'Property Editor' toolTip
  ask focused value 'Property Editor' toolTip || fail "no editor opened on the name field's toolTip"
  xdotool key ctrl+a type --delay 20 'Full name:'
  xdotool key Return
  wait_region_changed "$1" "$FORM_WINDOW" "$before" || fail "a new tool tip left the label in Designer as it was"
  echo "a tool tip edited in Designer relabels its field"
}

# Starts "${@:4}", a program showing a form in a window titled $1 (its
# application, on the accessibility bus, being $2), grabs the window into $3
# once painted and settled and where its fields are into $3.fields, and ends it.
program_shot() {
  local title=$1 app=$2 shot=$3 window
  shift 3
  "$@" >"$E2E_TMP/program.log" 2>&1 &
  ORVEL_PID=$!
  window=$(find_window "$title") || fail "$1 showed no window titled $title: $(cat "$E2E_TMP/program.log")"
  wait_until 10 painted "$window" || fail "the window $title was never painted"
  settle "$window" || fail "the window $title did not settle"
  grab "$window" "$shot" || fail "could not grab the window $title"
  ask fields "$title" "$app" >"$shot.fields" || fail "the window $title shows no fields"
  end_program
}

# Whether Designer's grab $1 shows every label as the program's grab $2 does,
# whole and in the same place beside its field.
same_labels() {
  "$PYTHON" "$HERE/labels.py" "$2" "$2.fields" "$1" "$1.fields"
}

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

# The same form with its tool tips taken out: the labels that come from
# them go, with the room they had, and the panel stays. Both under the same
# file name, which Designer shows in the form's title.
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

program_shot Address address-form "$E2E_TMP/address.png" "$EXAMPLE"
# Every label in Designer's form window, those of the fields in the nested
# rows (which Designer holds in widgets of their own) as well, is the one the
# program shows.
same_labels "$E2E_TMP/labelled.png" "$E2E_TMP/address.png" ||
  fail "Designer's form window does not label the address form's fields as the program does"

# Designer holds the pages of tab and stacked widgets in widgets of its own
# too, and a nested row on a page in one more.
FORM_TITLE='Pages - Pages.ui'
designer_shot "$FORMS/Pages.ui" "$E2E_TMP/pages-designer.png"
program_shot Pages show_form "$E2E_TMP/pages.png" "$SHOW_FORM" "$FORMS/Pages.ui"
same_labels "$E2E_TMP/pages-designer.png" "$E2E_TMP/pages.png" ||
  fail "Designer's form window does not label the fields on pages as QUiLoader's form does"

# Two loose fields on a panel, chosen in the object inspector and laid out in
# a row: Designer moves them, labelled already, into a widget it makes for the
# new layout, where the panel labels them as the saved form shows them.
FORM_TITLE='Loose - LooseFields.ui'
open_designer "$FORMS/LooseFields.ui"
click_on cell 'Object Inspector' first
point=$(ask cell 'Object Inspector' second) || fail "Designer shows no cell 'second'"
xdotool mousemove $point keydown ctrl click 1 keyup ctrl
xdotool key ctrl+1  # Form, Lay Out Horizontally
ask cell 'Object Inspector' horizontalLayout >/dev/null || fail "Designer laid the two fields out in no row"
click_on cell 'Object Inspector' panel
loose=$(ask fields "$FORM_TITLE") || fail "Designer's form window shows no fields"
xdotool key ctrl+2  # Form, Lay Out Vertically
fields_moved() { [ "$(ask fields "$FORM_TITLE")" != "$loose" ]; }
wait_until 10 fields_moved || fail "Designer did not move the row into a layout of the panel"
shoot_designer "$E2E_TMP/row-designer.png"
save_as "$WINDOW" "$E2E_TMP/row.ui"
end_program
grep -q QVBoxLayout "$E2E_TMP/row.ui" && grep -q QHBoxLayout "$E2E_TMP/row.ui" ||
  fail "the form saved after the fields were laid out has no row in the panel's layout"
program_shot Loose show_form "$E2E_TMP/row.png" "$SHOW_FORM" "$E2E_TMP/row.ui"
same_labels "$E2E_TMP/row-designer.png" "$E2E_TMP/row.png" ||
  fail "Designer's form window does not label a row laid out in it as QUiLoader's form does"

if [ -n "$OUT" ]; then
  mkdir -p "$OUT"
  cp "$E2E_TMP/labelled.png" "$OUT/designer-form.png"
  cp "$E2E_TMP/address.png" "$OUT/address-form.png"
  echo "designer-form.png address-form.png in $OUT"
fi
echo "PASS"
