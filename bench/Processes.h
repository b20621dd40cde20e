// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// Child processes for the measurements that need a fresh process each time:
// peak memory and start-up.

#include <optional>
#include <string>
#include <vector>

struct TChildRun {
  std::string FirstLine;  // without its line feed
  double Seconds;         // from just before the spawn to the first line
};

// Runs Program with Args and the current environment plus ExtraEnv ("NAME=value"),
// and waits for it to end. Nothing when it failed, printed no line, or took
// longer than TimeoutSeconds (then it is killed).
std::optional<TChildRun> RunChild(const std::string &Program, const std::vector<std::string> &Args,
                                  const std::vector<std::string> &ExtraEnv = {}, double TimeoutSeconds = 30);

// This process's peak resident size in KiB (VmHWM), 0 if unknown.
long PeakResidentKiB();

// The path of the running program.
std::string SelfPath();
