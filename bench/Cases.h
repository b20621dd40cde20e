#pragma once
// What the benchmark files share.

#include <benchmark/benchmark.h>

#include <chrono>

using TClock = std::chrono::steady_clock;

inline double Seconds(TClock::duration Duration) { return std::chrono::duration<double>(Duration).count(); }

// N = 3, 30, 300 and 3000 labelled edit boxes.
inline void FieldCounts(benchmark::internal::Benchmark *B) {
  for (int N : {3, 30, 300, 3000}) B->Arg(N);
}

// The child side of the memory case: builds Kind ("panel", "form" or "bare") with N
// fields, paints what fits a screen and prints its peak resident size in KiB.
int PeakMemoryChild(const char *Kind, int N);

// One operation of case 1, 2 or 3 (Kind: panel, form or bare; for case 3
// labels, base or floor) after a warm-up, with callgrind collecting only during it:
//   valgrind --tool=callgrind --collect-atstart=no orvel_bench --profile case1 panel 300
int ProfileRun(const char *Case, const char *Kind, int N);
