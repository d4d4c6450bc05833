// Wall time of torvanic-cli's read (99 register commands) and write (195), the program started
// as a user starts it, against the simulated controller answering at the pace of a 19200 baud
// line; as a ratio to the floor of 40 ms per command.
//   cli_bench [RUNS] [--windows TORVANIC-CLI.EXE]
// With --windows, torvanic-cli.exe runs under Wine beside the Linux program in the same run, on
// the Wine COM port COM5 of the prefix WINEPREFIX (a link in its dosdevices folder to the same
// simulator). Wine's own start of a process, which Windows does not pay, is measured alone
// (torvanic-cli.exe --version) and also shown taken out.
#include "BenchTiming.h"
#include "EscSimulator.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

const char* const Wine = "/usr/lib/wine/wine64";

// Runs `command` (its output discarded); false when it did not succeed.
bool Run(std::vector<std::string> command) {
  std::vector<char*> argv;
  for (auto& a : command) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  return rc == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// "Z:\tmp\x.spp": a Linux path as a Windows program under Wine names it.
std::string WinePath(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  return "Z:" + path;
}

struct TCase {
  const char* Name;
  std::vector<std::string> Command;
  int Commands;  // register commands; 0 for none
};

}  // namespace

int main(int argc, char** argv) {
  int runs = 5;
  std::string windowsExe;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--windows") == 0 && i + 1 < argc)
      windowsExe = argv[++i];
    else
      runs = std::max(1, std::atoi(argv[i]));
  }
  const char* prefix = std::getenv("WINEPREFIX");
  if (!windowsExe.empty() && !prefix) {
    std::fprintf(stderr, "--windows needs WINEPREFIX, the Wine prefix to run it in\n");
    return 2;
  }
  TEscSimulator::TOptions options;
  options.LinePacing = true;
  TEscSimulator sim(options);
  const std::string port = sim.SlavePath();
  const std::string file =
      (std::filesystem::temp_directory_path() / ("cli-bench-" + std::to_string(::getpid()) + ".spp")).string();
  const std::string cli = TORVANIC_CLI_PATH;

  std::vector<TCase> cases = {{"read ", {cli, "read", port, file, "--force"}, 99},
                              {"write", {cli, "write", file, port}, 195}};
  if (!windowsExe.empty()) {
    const std::filesystem::path link = std::filesystem::path(prefix) / "dosdevices" / "com5";
    std::filesystem::remove(link);
    std::filesystem::create_symlink(port, link);
    const std::string winFile = WinePath(file);
    cases.push_back({"start", {Wine, windowsExe, "--version"}, 0});
    cases.push_back({"read ", {Wine, windowsExe, "read", "COM5", winFile, "--force"}, 99});
    cases.push_back({"write", {Wine, windowsExe, "write", winFile, "COM5"}, 195});
  }

  std::printf("torvanic-cli against the simulator at 19200 baud, median of %d runs (process start included)\n", runs);
  bool ok = true;
  double wineStart = 0;
  for (const TCase& c : cases) {
    if (c.Command.front() == Wine && c.Commands == 99) std::printf("torvanic-cli.exe under Wine, COM5:\n");
    const std::vector<double> times = TimeRunsMs(runs, [&] { ok = Run(c.Command) && ok; });
    const double median = Median(times);
    if (c.Commands == 0) {
      wineStart = median;
      continue;
    }
    const double floor = c.Commands * 40.0;
    std::printf("%s %3d commands: %8.1f ms  floor %7.1f ms  ratio %.3f  (min %.1f, max %.1f)", c.Name, c.Commands,
                median, floor, median / floor, *std::min_element(times.begin(), times.end()),
                *std::max_element(times.begin(), times.end()));
    if (c.Command.front() == Wine)
      std::printf("; without Wine's process start (%.0f ms) %.3f", wineStart, (median - wineStart) / floor);
    std::printf("\n");
  }
  std::filesystem::remove(file);
  const long frames = static_cast<long>(runs) * (99 + 195) * (windowsExe.empty() ? 1 : 2);
  if (!ok || sim.FrameCount() != frames) {
    std::fprintf(stderr, "a command failed, or the simulator saw %ld frames instead of %ld\n", sim.FrameCount(),
                 frames);
    return 1;
  }
  return 0;
}
