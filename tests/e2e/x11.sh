# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
# Helpers for driving the real ORVEL window in a private X server.
# Sourced by the end-to-end test and the screenshot script; needs Xvfb,
# xdotool and ImageMagick. Every wait polls with a deadline, none sleeps blind.

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_TMP=$(mktemp -d)
XVFB_PID=""
ORVEL_PID=""

e2e_cleanup() {
  [ -n "$ORVEL_PID" ] && kill "$ORVEL_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Exits with 77 (reported as skipped) when a tool is missing.
need_tools() {
  local t
  for t in "$@"; do
    command -v "$t" >/dev/null || { echo "SKIP: $t is not installed (scripts/deps.sh installs it)" >&2; exit 77; }
  done
}

# Runs "$@" every 50 ms until it succeeds or $1 seconds have passed.
wait_until() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.05
  done
}

# Starts Xvfb on a display it picks itself (-displayfd) and exports DISPLAY.
start_x() {
  local fifo="$E2E_TMP/display"
  mkfifo "$fifo"
  # -noreset: by default the server resets when its last client leaves, and a
  # program started next (a second Designer) may meet it mid-reset and fail.
  Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1024x768x24}" -nolisten tcp -noreset 3>"$fifo" 2>"$E2E_TMP/xvfb.log" &
  XVFB_PID=$!
  local number
  read -r -t 10 number <"$fifo" || fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
  export DISPLAY=":$number"
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb
}

# Starts the program and waits until its window shows and has been painted;
# sets ORVEL_PID and MAIN.
start_orvel() {
  LSAN_OPTIONS="suppressions=$E2E_DIR/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}" "$1" >"$E2E_TMP/orvel.log" 2>&1 &
  ORVEL_PID=$!
  MAIN=$(find_window 'Orvel Panel Demo Control') || fail "no window titled 'Orvel Panel Demo Control' appeared"
  wait_until 10 painted "$MAIN" || fail "the main window was never painted"
}

# True once window $1 shows more than a few colours: its controls are drawn.
painted() {
  grab "$1" "$E2E_TMP/painted.png" && [ "$(convert "$E2E_TMP/painted.png" -format %k info:)" -gt 8 ]
}

visible_window() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1
}

window_shown() { [ -n "$(visible_window "$1")" ]; }
window_gone() { ! window_shown "$1"; }

# The id of the visible window whose title is exactly $1, waiting up to 10 s.
find_window() {
  wait_until 10 window_shown "$1" || return 1
  visible_window "$1"
}

# A left click at ($2, $3) inside window $1.
click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Grabs window $1 into the PNG file $2.
grab() {
  import -window "$1" "$2" 2>/dev/null
}

# A digest of the pixels of window $1 in the rectangle $2 (WxH+X+Y).
region_digest() {
  grab "$1" "$E2E_TMP/region.png" && convert "$E2E_TMP/region.png" -crop "$2" +repage rgb:- | md5sum | cut -d' ' -f1
}

region_differs() { [ "$(region_digest "$1" "$2")" != "$3" ]; }

# Waits until the rectangle $2 of window $1 no longer has digest $3.
wait_region_changed() {
  wait_until 5 region_differs "$@"
}

orvel_ended() { ! kill -0 "$ORVEL_PID" 2>/dev/null; }

# Waits up to 10 s for the program to end; sets ORVEL_RC.
wait_orvel_exit() {
  wait_until 10 orvel_ended || return 1
  wait "$ORVEL_PID"
  ORVEL_RC=$?
  ORVEL_PID=""
}

# Runs "$@" in the dark KDE colour scheme of resources/dark-theme, which Qt
# reads through its built-in KDE platform theme.
dark_theme() {
  XDG_CONFIG_HOME="$E2E_DIR/../../resources/dark-theme" KDE_SESSION_VERSION=5 QT_QPA_PLATFORMTHEME=kde "$@"
}
