// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "Processes.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves it to the program to declare this variable.
extern char **environ;

namespace {

using TClock = std::chrono::steady_clock;

// The pointers borrow the strings' own buffers, so Strings must outlive the result and stay
// unchanged. The closing null ends the list for posix_spawn.
std::vector<char *> CStrings(std::vector<std::string> &Strings) {
  std::vector<char *> Pointers;
  for (std::string &S : Strings) Pointers.push_back(S.data());
  Pointers.push_back(nullptr);
  return Pointers;
}

}  // namespace

std::optional<TChildRun> RunChild(const std::string &Program, const std::vector<std::string> &Args,
                                  const std::vector<std::string> &ExtraEnv, double TimeoutSeconds) {
  std::vector<std::string> ArgStrings{Program};
  ArgStrings.insert(ArgStrings.end(), Args.begin(), Args.end());
  // ExtraEnv goes in first so that its values override inherited ones of the same name.
  std::vector<std::string> EnvStrings(ExtraEnv);
  for (char **E = environ; *E; ++E) EnvStrings.emplace_back(*E);  // first of a name wins
  std::vector<char *> Argv = CStrings(ArgStrings), Envp = CStrings(EnvStrings);

  int Pipe[2];
  if (pipe(Pipe) != 0) return std::nullopt;
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  // The order matters: the write end becomes standard output before both original descriptors are
  // closed in the child.
  posix_spawn_file_actions_adddup2(&Actions, Pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
  posix_spawn_file_actions_addclose(&Actions, Pipe[1]);

  const TClock::time_point Start = TClock::now();
  pid_t Pid = 0;
  // Program must be a path, as PATH is not searched. Errors come back as the return value.
  const int Spawned = posix_spawn(&Pid, Program.c_str(), &Actions, nullptr, Argv.data(), Envp.data());
  posix_spawn_file_actions_destroy(&Actions);
  // While the parent held this write end open, read() would never report end of file.
  close(Pipe[1]);
  if (Spawned != 0) {
    close(Pipe[0]);
    return std::nullopt;
  }

  std::string Output;
  std::optional<TChildRun> Run;
  // One deadline covers the whole run, not each read.
  const TClock::time_point Deadline = Start + std::chrono::duration_cast<TClock::duration>(
                                                  std::chrono::duration<double>(TimeoutSeconds));
  for (;;) {
    const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - TClock::now()).count();
    pollfd Poll{Pipe[0], POLLIN, 0};
    if (Left <= 0 || poll(&Poll, 1, int(Left)) <= 0) {
      kill(Pid, SIGKILL);
      Run.reset();
      break;
    }
    char Buffer[4096];
    const ssize_t Read = read(Pipe[0], Buffer, sizeof Buffer);
    // Zero means that every write end is closed, normally because the child ended.
    if (Read <= 0) break;
    Output.append(Buffer, size_t(Read));
    // A line may arrive in pieces, so all the output so far is searched. Reading goes on after the
    // first line so the child never blocks on a full pipe.
    const size_t End = Output.find('\n');
    if (!Run && End != std::string::npos)
      Run = TChildRun{Output.substr(0, End), std::chrono::duration<double>(TClock::now() - Start).count()};
  }
  close(Pipe[0]);
  int Status = 0;
  // Also reaps a child killed above, whose status then fails the next test.
  waitpid(Pid, &Status, 0);
  if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0) return std::nullopt;
  return Run;
}

long PeakResidentKiB() {
  std::ifstream Status("/proc/self/status");
  std::string Line;
  // In "VmHWM:   1234 kB" the six-character prefix is cut off; stol skips the blanks and stops at
  // the unit, giving 1234.
  while (std::getline(Status, Line))
    if (Line.rfind("VmHWM:", 0) == 0) return std::stol(Line.substr(6));
  return 0;
}

std::string SelfPath() {
  char Path[4096];
  // readlink writes no terminating null, so the string is built from the returned length; a
  // failure gives an empty string.
  const ssize_t Length = readlink("/proc/self/exe", Path, sizeof Path - 1);
  return Length > 0 ? std::string(Path, size_t(Length)) : std::string();
}
