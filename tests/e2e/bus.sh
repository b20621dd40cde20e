# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
# A private D-Bus session bus, on which the accessibility bus starts, with the
# screen reader flag set as Orca sets it: what the programs started after
# start_bus expose, a script reads over AT-SPI as a screen reader would.
# Sourced after x11.sh; stop_bus ends what start_bus started, by their ids.
# Exits with 77 (skipped) when at-spi2-core, python3-pyatspi or D-Bus is missing.

PYTHON=/usr/bin/python3
BUS_PID=""

need_bus_tools() {
  need_tools dbus-daemon dbus-send
  [ -x /usr/libexec/at-spi-bus-launcher ] || { echo "SKIP: at-spi2-core is not installed" >&2; exit 77; }
  "$PYTHON" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed" >&2; exit 77; }
}

start_bus() {
  dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 3>"$E2E_TMP/bus.address" 4>"$E2E_TMP/bus.pid" ||
    fail "the session bus did not start"
  BUS_PID=$(cat "$E2E_TMP/bus.pid")
  export DBUS_SESSION_BUS_ADDRESS=$(cat "$E2E_TMP/bus.address")
  export NO_AT_BRIDGE=0 XDG_RUNTIME_DIR="$E2E_TMP/runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null ||
    fail "the accessibility bus did not start"
}

# The accessibility bus and its registry were started for this bus: end them
# by their ids, then the bus.
stop_bus() {
  [ -n "$BUS_PID" ] || return 0
  local child
  for child in $(pgrep -P "$BUS_PID"); do
    pkill -P "$child" 2>/dev/null
    kill "$child" 2>/dev/null
  done
  kill "$BUS_PID" 2>/dev/null
  BUS_PID=""
}
