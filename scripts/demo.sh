#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
# Builds ORVEL and starts it; with --dark, in the dark KDE colour scheme of
# resources/dark-theme (Qt reads it through its built-in KDE platform theme).
set -euo pipefail
cd "$(dirname "$0")/.."
THEME=()
case "${1:-}" in
  "") ;;
  --dark) THEME=(XDG_CONFIG_HOME="$PWD/resources/dark-theme" KDE_SESSION_VERSION=5 QT_QPA_PLATFORMTHEME=kde) ;;
  *) echo "usage: scripts/demo.sh [--dark]" >&2; exit 2 ;;
esac
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "ORVEL needs a display: set DISPLAY (or run it under xvfb-run) and try again." >&2
  exit 1
fi
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target ORVEL
exec env "${THEME[@]}" ./build/demo/ORVEL
