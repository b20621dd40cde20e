#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
# Builds everything and runs every test: the suite (with the Debian package
# test when run as root), then the suite again with static libraries under
# AddressSanitizer and UndefinedBehaviorSanitizer, with short runs of both
# fuzz targets (the soak runs in the first build only: a sanitizer keeps freed
# memory on purpose).
#
# Settings, from the environment:
#   ORVEL_JOBS=N              build and test with N jobs (default: every core, nproc)
#   ORVEL_FIRST_BUILD_ONLY=1  the first build and its suite only, not the sanitizer build
#   ORVEL_NO_DEPS=1           install no packages (scripts/deps.sh does nothing)
# For example, on a shared machine: ORVEL_JOBS=2 ORVEL_NO_DEPS=1 scripts/test.sh
set -euo pipefail
cd "$(dirname "$0")/.."

JOBS=${ORVEL_JOBS:-$(nproc)}
case "$JOBS" in
  '' | *[!0-9]* | 0) echo "ORVEL_JOBS must be a number of jobs, 1 or more, not '$JOBS'" >&2; exit 2 ;;
esac
bash scripts/deps.sh
export QT_QPA_PLATFORM=offscreen

echo "== licence information (reuse lint)"
reuse lint

echo "== build and test"
# The shared build also builds the PyQt6 bindings and runs their pytest suite.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEL_BUILD_PYTHON=ON >/dev/null
cmake --build build -j "$JOBS"
ctest --test-dir build --output-on-failure -j "$JOBS"

if [ "${ORVEL_FIRST_BUILD_ONLY:-0}" = 1 ]; then
  echo "== the sanitizer build is left out (ORVEL_FIRST_BUILD_ONLY=1)"
  exit 0
fi

# The second build is also the static one (-DBUILD_SHARED_LIBS=OFF), so both
# kinds of library pass the suite on every run.
echo "== build and test static, under ASan and UBSan, with the fuzz targets"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DBUILD_SHARED_LIBS=OFF -DORVEL_SANITIZE=ON -DORVEL_BUILD_FUZZ=ON -DORVEL_BUILD_BENCH=OFF -DORVEL_BUILD_PYTHON=OFF >/dev/null
cmake --build build-asan -j "$JOBS"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$JOBS"
