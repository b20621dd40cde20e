#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
# ORVEL without a display: one line that says so and a non-zero exit code,
# not Qt's abort, both with no display named and with one that is not there.
#   nodisplay.sh <path to ORVEL>
set -uo pipefail
ORVEL=$1
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A display number no X server answers on.
absent=4711
while [ -e "/tmp/.X11-unix/X$absent" ] || [ -e "/tmp/.X$absent-lock" ]; do absent=$((absent + 1)); done

check() {
  local what=$1
  shift
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$ORVEL" >"$TMP/out" 2>"$TMP/err" </dev/null
  local rc=$?
  [ "$rc" -ne 0 ] || fail "$what: ORVEL exited with 0"
  [ "$rc" -lt 128 ] || fail "$what: ORVEL was killed by signal $((rc - 128)): $(cat "$TMP/err")"
  cp "$TMP/err" "$TMP/said"
  [ "$(wc -l <"$TMP/said")" -eq 1 ] || fail "$what: not one line on stderr: $(cat "$TMP/err")"
  grep -q '^ORVEL: no display' "$TMP/said" || fail "$what: the line does not say there is no display: $(cat "$TMP/said")"
  grep -qi 'reinstall' "$TMP/err" && fail "$what: Qt's abort message leaked through"
  [ -s "$TMP/out" ] && fail "$what: ORVEL wrote to stdout: $(cat "$TMP/out")"
  echo "$what: exit code $rc, $(cat "$TMP/said")"
}

check "no DISPLAY" -u DISPLAY
check "DISPLAY=:$absent, no server" DISPLAY=":$absent"
