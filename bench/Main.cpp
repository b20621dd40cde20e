// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// orvel_bench: the benchmarks against what a Qt programmer writes instead.
// Run with --peak-memory KIND N it is the child process of the memory case;
// with --profile CASE KIND N it runs one operation for callgrind (see Cases.h).

#include "Cases.h"

#include <QApplication>
#include <QStyle>

#include <cstdlib>
#include <cstring>

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication App(argc, argv);
  if (argc == 4 && std::strcmp(argv[1], "--peak-memory") == 0) return PeakMemoryChild(argv[2], std::atoi(argv[3]));
#ifdef ORVEL_BENCH_PROGRAM
  if (argc >= 4 && std::strcmp(argv[1], "--profile") == 0 && std::strcmp(argv[2], "case5") == 0)
    return ProfileMainForm(argv[3]);
  if (argc == 3 && std::strcmp(argv[1], "--compare-main") == 0) return CompareMainWindows(argv[2]);
#endif
  if (argc == 4 && std::strcmp(argv[1], "--profile") == 0 && std::strcmp(argv[2], "case10") == 0)
    return ProfileFormRead(argv[3]);
  if (argc == 5 && std::strcmp(argv[1], "--profile") == 0 && std::strncmp(argv[2], "live-", 5) == 0)
    return ProfileLive(argv[2] + 5, argv[3], std::atoi(argv[4]));
  if (argc == 5 && std::strcmp(argv[1], "--profile") == 0) return ProfileRun(argv[2], argv[3], std::atoi(argv[4]));
  benchmark::Initialize(&argc, argv);
  benchmark::AddCustomContext("qt", qVersion());
  benchmark::AddCustomContext("build_type", ORVEL_BENCH_BUILD_TYPE);
  benchmark::AddCustomContext("qt_platform", QGuiApplication::platformName().toStdString());
  benchmark::AddCustomContext("qt_style", QApplication::style()->name().toStdString());
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
