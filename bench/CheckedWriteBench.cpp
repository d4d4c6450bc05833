// Wall time of the checked Write (the probe, the backup's reading, the comparison with the
// history's last entry for the port, the Write: 292 register commands) against the simulated
// controller answering at the pace of a 19200 baud line, as a ratio to the floor of 40 ms per
// command; beside it the Write with the backup alone, which sends the same frames. The history
// holds many entries, so that finding the last one for the port counts as it would on a machine
// used for years.
//   checked_write_bench [RUNS] [ENTRIES]
#include "BenchTiming.h"
#include "EscSimulator.h"
#include "controller/Flows.h"
#include "controller/PortSession.h"
#include "history/History.h"
#include "serial/ComPort.h"

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

struct TQuietSink : Transfer::TProgressSink {
  void Start(const std::string&, const std::string&, int) override {}
  void Message(const std::string&) override {}
  void Step() override {}
  void Finish() override {}
};

// A command's time on the port, at the pace of a real controller.
class TBenchSession : public Flows::TSession {
 public:
  explicit TBenchSession(const std::string& name) { Transfer::OpenController(FPort, name); }
  ~TBenchSession() override { FPort.Close(); }
  TBenchSession(const TBenchSession&) = delete;
  TBenchSession& operator=(const TBenchSession&) = delete;
  TRegisterPort& Port() override { return FPort; }
  Transfer::TProgressSink& Progress() override { return FSink; }
  int LastReplyCount() const override { return FPort.LastReplyCount(); }
  void SetReplyWait(std::chrono::milliseconds wait) override { FPort.SetReplyWait(wait); }

 private:
  TComPort FPort;
  TQuietSink FSink;
};

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const int entries = argc > 2 ? std::max(0, std::atoi(argv[2])) : 300;
  TEscSimulator::TOptions options;
  options.LinePacing = true;
  TEscSimulator sim(options);

  const auto folder = std::filesystem::temp_directory_path() / ("checked-write-bench-" + std::to_string(::getpid()));
  TSpedV4Device profile;
  profile.Clear();
  profile.SetY(40, 200);
  {
    // Other adapters' and ports' entries, then the Write this program last made on the port.
    History::THistory history(folder.string());
    for (int i = 0; i < entries; ++i) history.Add(History::hkWrite, "/dev/ttyUSB" + std::to_string(i % 7), "", profile);
  }
  Flows::TCommand command([](const std::string& name) { return std::make_unique<TBenchSession>(name); },
                          sim.SlavePath());
  command.HistoryFolder = folder.string();
  if (Flows::Write(command, profile, false).End != Flows::TEnd::Done) {
    std::fprintf(stderr, "the first Write failed\n");
    return 1;
  }

  struct TCase {
    const char* Name;
    bool Check;
  } cases[] = {{"Write with the backup", false}, {"Write with the check ", true}};
  constexpr int Commands = 2 + 97 + 193;  // the probe, the backup's reading, the Write
  std::printf("whole commands on %s at 19200 baud, %d history entries, median of %d runs\n", sim.SlavePath().c_str(),
              entries, runs);
  bool failed = false;
  for (const TCase& c : cases) {
    command.CheckChanges = c.Check;
    const std::vector<double> times = TimeRunsMs(runs, [&] {
      const Flows::TOutcome outcome = Flows::Write(command, profile, true);
      failed = failed || outcome.End != Flows::TEnd::Done || (c.Check && outcome.FirstContact);
    });
    const double floor = Commands * 40.0;
    const double median = Median(times);
    std::printf("%s %3d commands: %8.1f ms  floor %7.1f ms  ratio %.3f  (min %.1f, max %.1f)\n", c.Name, Commands,
                median, floor, median / floor, *std::min_element(times.begin(), times.end()),
                *std::max_element(times.begin(), times.end()));
  }
  std::filesystem::remove_all(folder);
  if (failed) {
    std::fprintf(stderr, "a Write did not end as expected\n");
    return 1;
  }
  const long expected = 195 + 2L * runs * Commands;
  if (sim.FrameCount() != expected) {
    std::fprintf(stderr, "the simulator saw %ld frames instead of %ld\n", sim.FrameCount(), expected);
    return 1;
  }
  return 0;
}
