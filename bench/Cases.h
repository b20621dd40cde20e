// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// What the benchmark files share.

#include <benchmark/benchmark.h>
#ifdef ORVEL_BENCH_CALLGRIND
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <chrono>

using TClock = std::chrono::steady_clock;

inline double Seconds(TClock::duration Duration) { return std::chrono::duration<double>(Duration).count(); }

// N labelled edit boxes.
inline constexpr int FieldCounts[] = {100, 300, 1000, 3000, 10000};

// The child side of the memory case: builds Kind ("panel", "form" or "bare") with N
// fields, paints what fits a screen and prints its peak resident size in KiB.
int PeakMemoryChild(const char *Kind, int N);

// Runs Operation with callgrind collecting (outside valgrind it just runs it).
template <class F>
void Measured(F &&Operation) {
  CALLGRIND_TOGGLE_COLLECT;
  Operation();
  CALLGRIND_TOGGLE_COLLECT;
}

// One operation after a warm-up, for instruction counts that repeat exactly:
//   valgrind --tool=callgrind --collect-atstart=no orvel_bench --profile case1 panel 300
// Case 1, 2, 7, 8 or 9 (Kind: panel, form or bare; panel_nolabels for 7 and 8),
// or case 3 (Kind: labels, base or floor);
int ProfileRun(const char *Case, const char *Kind, int N);
// A shown window: live ACTION (resize, hide, tooltip, type, scroll, show,
// close, add and remove one at a time; label1k and label1m, the repaint of a
// label of 1,000 characters or of 1 Mi, on the first four kinds) on KIND
// (panel, qtpanel, qtbox, qtgrid; form, one column of QLabel + QLineEdit;
// bare fields placed by hand, floor: the same with their labels painted as
// cheaply as can be, barebox and baregrid: bare fields in a box or grid), N fields:
//   valgrind --tool=callgrind --collect-atstart=no orvel_bench --profile live-resize qtgrid 3000
int ProfileLive(const char *Action, const char *Kind, int N);
// case 5 (Kind: definition or code; N is not used).
int ProfileMainForm(const char *Kind);
// case 10 (Kind: references or plain; no N).
int ProfileFormRead(const char *Kind);
// ORVEL's main window and the plain-Qt one of case 6, grabbed offscreen into
// Directory (startup-orvel.png, startup-plain.png, startup-difference.png);
// prints how many pixels differ.
int CompareMainWindows(const char *Directory);
