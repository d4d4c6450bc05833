// torvanic-cli's comparisons with a controller, run as a user runs them against the simulated
// controller: diff FILE PORT, and write --backup, which leaves a controller alone when it no longer
// holds what this program last saw there (changed elsewhere, or another controller behind the same
// port) unless --force.
#include "CliRun.h"
#include "EscSimulator.h"
#include "TempDir.h"
#include "controller/RegisterMap.h"
#include "profile/SpedV4Device.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

// A profile with outputs and a frequency of its own.
struct Profile : TSpedV4Device {
  Profile(int entry, int y, int frequency) {
    Clear();
    SetY(entry, static_cast<uint8_t>(y));
    SetFrequencies(frequency, frequency);
  }
};

// The controller behind the port: its registers hold `profile`; the curve registers written to it
// are counted.
std::unique_ptr<TEscSimulator> Controller(const TSpedV4Device& profile, std::atomic<long>& writes) {
  TEscSimulator::TOptions o;
  Transfer::ProfileToRegisters(profile, o.Registers);
  o.OnFrame = [&writes](char command, uint8_t reg, uint8_t, bool) {
    writes += command == 'w' && reg != Transfer::ProbeRegister;
  };
  return std::make_unique<TEscSimulator>(o);
}

TEST(CliCompare, CheckedWriteAndDiffWithTheController) {
  enum TBefore { bNothing, bChange, bSwap };
  struct TStep {
    std::vector<std::string> Args;  // "@file", "@port" filled in
    TBefore Before;
    int Status;
    const char* Says;  // within standard output and standard error
    bool Writes;       // curve registers were written
    long Frames;       // the probe's 2, a reading's 97, a Write's 193: the check sends nothing more
  };
  const std::vector<std::string> write = {"write", "@file", "@port", "--backup"},
                                 force = {"write", "@file", "@port", "--backup", "--force"};
  const struct {
    const char* Name;
    std::vector<TStep> Steps;
  } cases[] = {
      {"FirstContactThenTheSame",
       {{write, bNothing, 0, "first contact", true, 292}, {write, bNothing, 0, "written and verified", true, 292}}},
      {"ChangedBetweenWrites",
       {{write, bNothing, 0, "", true, 292},
        {write, bChange, 5, "this program last wrote it on ", false, 99},
        {write, bNothing, 5, "this program last wrote it on ", false, 99},  // run again: stops again
        {force, bNothing, 0, "written and verified", true, 292}}},
      {"SwappedBehindThePort",
       {{write, bNothing, 0, "", true, 292}, {write, bSwap, 5, "entry 30 (X 60): Y ", false, 99}}},
      {"DiffFilePort",
       {{{"diff", "@file", "@port", "--json"}, bNothing, 1, "\"entry\": 20, \"x\": 40, \"file\": 200", false, 99},
        {{"write", "@file", "@port"}, bNothing, 0, "", true, 195},
        {{"diff", "@file", "@port"}, bNothing, 0, "", false, 99}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempDir dir;
    Profile(20, 200, 13).SaveToFile(dir.File("good.spp"));
    std::atomic<long> writes = 0;
    auto sim = Controller(Profile(50, 99, 3), writes);
    // The port's name is a link to the simulator's pseudo-terminal, so that another controller
    // can come behind the same name.
    const std::string port = dir.File("esc");
    std::filesystem::create_symlink(sim->SlavePath(), port);
    for (const TStep& step : c.Steps) {
      if (step.Before == bChange) sim->SetRegister(static_cast<uint8_t>(Transfer::CurveRegister(40)), 7);
      if (step.Before == bSwap) {
        sim = Controller(Profile(30, 180, 5), writes);
        std::filesystem::remove(port);
        std::filesystem::create_symlink(sim->SlavePath(), port);
      }
      const auto held = sim->Registers();
      const long frames = sim->FrameCount();
      writes = 0;
      std::vector<std::string> args;
      for (std::string a : step.Args) args.push_back(a == "@file" ? dir.File("good.spp") : a == "@port" ? port : a);
      const TResult r = Finish(dir, Start(dir, args));
      EXPECT_EQ(r.Status, step.Status) << r.Out << r.Err;
      EXPECT_NE((r.Out + r.Err).find(step.Says), std::string::npos) << r.Out << r.Err;
      EXPECT_EQ(writes > 0, step.Writes) << r.Out;
      EXPECT_EQ(sim->FrameCount() - frames, step.Frames);
      if (!step.Writes) {
        auto now = sim->Registers();
        now[Transfer::ProbeRegister] = held[Transfer::ProbeRegister];  // the probe's own register
        EXPECT_EQ(now, held);
      }
    }
  }
}

}  // namespace
