#pragma once
// torvanic-cli started as a user starts it: its arguments, its environment, and what it printed.

#include "TempDir.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

struct TResult {
  int Status = -1;
  std::string Out, Err;
};

// The locale's variables, which choose the language of the program's messages.
inline bool IsLocaleVariable(std::string_view entry) {
  return entry.substr(0, 5) == "LANG=" || entry.substr(0, 9) == "LANGUAGE=" || entry.substr(0, 3) == "LC_";
}

// Starts torvanic-cli with `args`, its output going to files in `dir`; at the simulator's pace
// unless the test is about the real timing. Its history goes to `history`, by default the folder
// "history" in `dir`: never the user's. Its locale is `locale` ("LANG=de_DE.UTF-8", ...), by
// default LANG=C, whatever the locale of the one running the tests. `out`, when given, is the
// descriptor its standard output goes to instead.
inline pid_t Start(const TTempDir& dir, std::vector<std::string> args, bool simulatorPace = true, std::string history = "",
            std::vector<std::string> locale = {"LANG=C"}, int out = -1) {
  args.insert(args.begin(), TORVANIC_CLI_PATH);
  // Empty unless the tests run under an emulator (a cross build), which then runs the program too.
  if (const std::string emulator = TORVANIC_CLI_EMULATOR; !emulator.empty())
    args.insert(args.begin(), emulator);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (out >= 0)
    posix_spawn_file_actions_adddup2(&actions, out, 1);
  else
    posix_spawn_file_actions_addopen(&actions, 1, dir.File("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, dir.File("err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> env;
  for (char** e = environ; *e; ++e)
    if (std::string_view(*e).substr(0, 21) != "TORVANIC_HISTORY_DIR=" && !IsLocaleVariable(*e)) env.push_back(*e);
  for (auto& variable : locale) env.push_back(variable.data());
  std::string folder = "TORVANIC_HISTORY_DIR=" + (history.empty() ? dir.File("history") : history);
  env.push_back(folder.data());
  std::string pace = "TORVANIC_CLI_SIMULATOR_PACE=1";
  if (simulatorPace) env.push_back(pace.data());
  env.push_back(nullptr);
  // As from a terminal, whatever the tests run under (nohup ignores SIGHUP for its programs).
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t hangUp;
  sigemptyset(&hangUp);
  sigaddset(&hangUp, SIGHUP);
  posix_spawnattr_setsigdefault(&attributes, &hangUp);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), env.data()) != 0) pid = -1;
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

inline TResult Finish(const TTempDir& dir, pid_t pid) {
  TResult r;
  int status = 0;
  if (pid > 0 && ::waitpid(pid, &status, 0) == pid)
    r.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
  r.Out = TTempDir::Read(dir.File("out"));
  r.Err = TTempDir::Read(dir.File("err"));
  return r;
}

}  // namespace
