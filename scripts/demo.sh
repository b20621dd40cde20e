#!/usr/bin/env bash
# Builds ORVEL and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "ORVEL needs a display: set DISPLAY (or run it under xvfb-run) and try again." >&2
  exit 1
fi
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target ORVEL
exec ./build/demo/ORVEL
