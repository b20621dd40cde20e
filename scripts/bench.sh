#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
# Builds the benchmarks (Release, in build-bench/), runs every case once and
# rewrites the results block of docs/PERFORMANCE.md and its plot. About twenty minutes.
# Arguments go to orvel_bench, e.g. --benchmark_filter=case1 for a quick look.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
command -v python3 >/dev/null || { echo "bench.sh needs python3 for its report (apt-get install python3)." >&2; exit 1; }

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVEL_BUILD_TESTS=OFF -DORVEL_BUILD_BENCH=ON >/dev/null
cmake --build build-bench --target orvel_bench orvel_bench_heap
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1 ./build-bench/bench/orvel_bench \
  --benchmark_out=build-bench/bench.json --benchmark_out_format=json "$@"
python3 bench/report.py build-bench/bench.json --doc docs/PERFORMANCE.md --svg docs/images/bench-cost.svg
