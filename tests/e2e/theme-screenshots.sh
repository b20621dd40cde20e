#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
# Takes the README's pictures of ORVEL on a dark desktop and at twice the
# pixel density, from the real program in a private X server.
#   theme-screenshots.sh <path to ORVEL> [output folder, docs/images by default]
# The dark desktop is the KDE colour scheme in resources/dark-theme, which Qt
# reads through its built-in KDE platform theme, as it would on a Plasma desktop.
set -uo pipefail
ORVEL=$1
OUT=${2:-$(cd "$(dirname "$0")/../.." && pwd)/docs/images}
source "$(dirname "$0")/x11.sh"
need_tools Xvfb xdotool import convert
mkdir -p "$OUT"

shoot_main() {
  xdotool mousemove 1500 1000
  grab "$MAIN" "$OUT/orvel-$1.png" || fail "could not grab orvel-$1.png"
  echo "orvel-$1.png"
  kill "$ORVEL_PID"
  wait "$ORVEL_PID" 2>/dev/null
  ORVEL_PID=""
}

start_x

dark_theme start_orvel "$ORVEL"
shoot_main dark

QT_SCALE_FACTOR=2 start_orvel "$ORVEL"
shoot_main scale-2
