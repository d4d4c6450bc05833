// torvanic-cli as a user or a script meets it: the program is started with its arguments, its
// port is a pseudo-terminal with the simulated controller behind it, and what counts is the exit
// status, what it printed, the frames the controller received and the files left behind.
#include "CliRun.h"
#include "EscSimulator.h"
#include "TempDir.h"
#include "common/ShownText.h"
#include "controller/RegisterMap.h"
#include "profile/SpedV4Device.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <mutex>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The profile the tests write: not the default, with a frequency whose code is not the default's.
struct TGoodProfile : TSpedV4Device {
  TGoodProfile() {
    Clear();
    SetY(20, 200);
    SetY(80, 17);
    SetFrequencies(13, 13);
  }
};

Transfer::TRegisterFile RegistersOf(const TSpedV4Device& profile) {
  Transfer::TRegisterFile regs{};
  Transfer::ProfileToRegisters(profile, regs);
  return regs;
}

// Puts `profile` into the simulator's curve and frequency registers.
void Load(TEscSimulator& sim, const TSpedV4Device& profile) {
  const auto regs = RegistersOf(profile);
  for (int r = 0; r < 256; ++r) sim.SetRegister(static_cast<uint8_t>(r), regs[r]);
}

TEscSimulator::TOptions Opt(std::function<void(TEscSimulator::TOptions&)> set) {
  TEscSimulator::TOptions o;
  set(o);
  return o;
}

struct TCase {
  const char* Name;
  std::vector<std::string> Args;  // "@port", "@port2" and "@dir/NAME" are filled in
  int Status;
  std::string Out, Err;          // expected within standard output and standard error
  long Frames = 0, Frames2 = 0;  // frames each simulator received
  TEscSimulator::TOptions Sim = {}, Sim2 = {};
  std::function<void(TEscSimulator&, const TTempDir&)> Check = {};  // what must hold afterwards
};

void PrintTo(const TCase& c, std::ostream* os) { *os << c.Name; }

// A file whose name carries a terminal's control sequence and a byte that is not UTF-8.
const std::string OddName = "odd\x1b[2J\xff.spp";

class CliCommands : public ::testing::TestWithParam<TCase> {};

TEST_P(CliCommands, StatusOutputAndFrames) {
  const TCase& c = GetParam();
  TTempDir dir;
  TGoodProfile good;
  good.SaveToFile(dir.File("good.spp"));
  TTempDir::Write(dir.File("exists.spp"), "kept");
  TTempDir::Write(dir.File("bad.spp"), "[Settings]\r\nthis is no profile\r\n");
  std::string cut = good.SaveToText();  // a copy that ends before its curve
  TTempDir::Write(dir.File("cut.spp"), cut.erase(cut.find("[Data]")));
  good.SaveToFile(dir.File(OddName));
  TTempDir::Write(dir.File("readonly.log"), "kept");
  std::filesystem::permissions(dir.File("readonly.log"), std::filesystem::perms::owner_read);
  std::filesystem::create_directory(dir.File("folder.spp"));
  TEscSimulator sim(c.Sim), sim2(c.Sim2);
  auto fill = [&](std::string text) {
    for (auto [key, value] :
         {std::pair{"@port2", sim2.SlavePath()}, {"@port", sim.SlavePath()}, {"@dir", dir.Path().string()}})
      for (size_t at; (at = text.find(key)) != std::string::npos;)
        text.replace(at, std::string_view(key).size(), value);
    return text;
  };
  std::vector<std::string> args;
  for (const auto& a : c.Args) args.push_back(fill(a));

  const TResult r = Finish(dir, Start(dir, args));
  EXPECT_EQ(r.Status, c.Status) << r.Err;
  EXPECT_NE(r.Out.find(fill(c.Out)), std::string::npos) << r.Out;
  EXPECT_NE(r.Err.find(fill(c.Err)), std::string::npos) << r.Err;
  // Whatever a name holds, the terminal gets no control character and nothing that is not UTF-8.
  EXPECT_EQ(ShownLines(r.Out), r.Out);
  EXPECT_EQ(ShownLines(r.Err), r.Err);
  EXPECT_EQ(sim.FrameCount(), c.Frames);
  EXPECT_EQ(sim2.FrameCount(), c.Frames2);
  if (c.Check) c.Check(sim, dir);
}

void HoldsGood(TEscSimulator& sim, const TTempDir&) {
  const auto want = RegistersOf(TGoodProfile());
  for (int r : {1, 32, 63, 64, 127}) EXPECT_EQ(sim.Register(static_cast<uint8_t>(r)), want[r]) << r;
  for (int entry : Transfer::TransferOrder()) {
    const auto reg = static_cast<uint8_t>(Transfer::CurveRegister(entry));
    EXPECT_EQ(sim.Register(reg), want[reg]) << entry;
  }
}

// The bytes the editor's Read followed by Save would give for the controller's registers.
void ReadAsTheEditorSaves(TEscSimulator& sim, const TTempDir& dir) {
  TSpedV4Device profile;
  profile.Clear();
  Transfer::RegistersToProfile(sim.Registers(), profile);
  EXPECT_EQ(TTempDir::Read(dir.File("new.spp")), profile.SaveToText());
}

void NoNewFile(TEscSimulator&, const TTempDir& dir) { EXPECT_FALSE(std::filesystem::exists(dir.File("new.spp"))); }
void ExistingKept(TEscSimulator&, const TTempDir& dir) { EXPECT_EQ(TTempDir::Read(dir.File("exists.spp")), "kept"); }

const auto Silent = Opt([](auto& o) { o.Silent = true; });

INSTANTIATE_TEST_SUITE_P(
    Table, CliCommands,
    ::testing::Values(
        TCase{"Version", {"--version"}, 0, "torvanic-cli " TORVANIC_VERSION, ""},
        TCase{"NoCommand", {}, 2, "", "no command given"},
        TCase{"UnknownCommand", {"flash", "@port"}, 2, "", "unknown command: flash"},
        TCase{"MissingArgument", {"read", "@port"}, 2, "", "usage: torvanic-cli read PORT FILE.spp"},
        TCase{"UnknownOption", {"test", "@port", "--force"}, 2, "", "unknown option --force"},
        TCase{"CommandHelp", {"write", "--help"}, 0, "--keep-going", ""},
        TCase{"TestConnected", {"test", "@port"}, 0, "ESC connected", "", 2},
        TCase{"TestSilent", {"test", "@port"}, 1, "ESC not connected", "", 2, 0, Silent},
        TCase{"CheckConnected", {"check", "@port", "--json"}, 0, "\"kind\": \"connected\"", "", 2},
        TCase{"PortIsNoTerminal", {"test", "@dir/good.spp"}, 3, "", "cannot open @dir/good.spp"},
        TCase{"PortMissing",
              {"write", "@dir/good.spp", "@dir/ttyUSB7"},
              3,
              "@dir/ttyUSB7: cannot be opened",
              "No such file"},
        TCase{"FileIsNoProfile",
              {"write", "@dir/bad.spp", "@port"},
              2,
              "",
              "Failed to load profile from file @dir/bad.spp"},
        TCase{
            "FileMissing", {"write", "@dir/none.spp", "@port"}, 2, "", "\"@dir/none.spp\": No such file or directory"},
        TCase{"FileIsAFolder", {"verify", "@dir/folder.spp", "@port"}, 2, "", "\"@dir/folder.spp\": Is a directory"},
        // A file without its curve would write the default curve: refused before anything is sent.
        TCase{"WriteDamaged", {"write", "@dir/cut.spp", "@port"}, 2, "", "/cut.spp is damaged. The curve is missing"},
        TCase{"RepeatDamaged", {"write", "@dir/cut.spp", "@port", "--repeat"}, 2, "", "Nothing was sent"},
        TCase{"VerifyDamaged", {"verify", "@dir/cut.spp", "@port"}, 2, "", "Nothing was sent"},
        TCase{"ShowDamaged", {"show", "@dir/cut.spp", "--json"}, 0, "\"table\": \"missing\"", "default curve stands"},
        TCase{
            "RepeatTakesOnePort", {"write", "@dir/good.spp", "@port", "@port2", "--repeat"}, 2, "", "exactly one port"},
        TCase{"Write",
              {"write", "@dir/good.spp", "@port"},
              0,
              "@port: written and verified",
              "",
              195,
              0,
              {},
              {},
              HoldsGood},
        // A read-back that differs fails that port; --keep-going goes on to the next.
        TCase{"ReadBackFailsKeepGoing",
              {"write", "@dir/good.spp", "@port", "@port2", "--keep-going"},
              1,
              "@port: Download failed. Please check ESC connections.\n@port2: written and verified\n",
              "",
              195,
              195,
              Opt([](auto& o) { o.CorruptRegister = 70; })},
        // A controller that falls silent ends the Write at the first incomplete reply; no further port.
        TCase{"ControllerFallsSilent",
              {"write", "@dir/good.spp", "@port", "@port2"},
              1,
              "@port: Download failed. Please check ESC connections.",
              "",
              11,
              0,
              Opt([](auto& o) { o.StopAfter = 10; })},
        TCase{
            "WriteNotConnected", {"write", "@dir/good.spp", "@port"}, 1, "@port: ESC not connected", "", 2, 0, Silent},
        TCase{"Read",
              {"read", "@port", "@dir/new.spp"},
              0,
              "read into @dir/new.spp",
              "",
              99,
              0,
              {},
              {},
              ReadAsTheEditorSaves},
        TCase{"ReadKeepsExistingFile",
              {"read", "@port", "@dir/exists.spp"},
              2,
              "",
              "--force",
              0,
              0,
              {},
              {},
              ExistingKept},
        TCase{"ReadFailsWritesNothing",
              {"read", "@port", "@dir/new.spp"},
              1,
              "",
              "Upload failed",
              31,
              0,
              Opt([](auto& o) { o.StopAfter = 30; }),
              {},
              NoNewFile},
        TCase{"VerifyFindsDifferences",
              {"verify", "@dir/good.spp", "@port"},
              1,
              "frequency: file 10.0k, controller code 0",
              "",
              99},
        TCase{"DiffSame", {"diff", "@dir/good.spp", "@dir/good.spp"}, 0, "", ""},
        TCase{"OddNameInJson",
              {"diff", "@dir/" + OddName, "@dir/good.spp", "--json"},
              0,
              "{\"a\": \"@dir/odd\\u001b[2J\\\\xff.spp\", \"b\": ",
              ""},
        TCase{"Show",
              {"show", "@dir/good.spp", "--json"},
              0,
              "{\"entry\": 20, \"x\": 40, \"stick_percent\": -37.0, \"y\": 200",
              ""}),
    [](const auto& info) { return std::string(info.param.Name); });

// --log FILE: the run's frames written at the end, whatever came of the command; a log that
// cannot be written stops the command before anything is sent.
std::function<void(TEscSimulator&, const TTempDir&)> LogHolds(std::vector<std::string> parts, int sent = -1) {
  return [parts, sent](TEscSimulator& sim, const TTempDir& dir) {
    std::string log = TTempDir::Read(dir.File("log.txt"));
    EXPECT_EQ(log.rfind("Program: torvanic-cli " TORVANIC_VERSION "\nPlatform: ", 0), 0u) << log;
    for (std::string part : parts) {
      for (size_t at; (at = part.find("@port")) != std::string::npos;) part.replace(at, 5, sim.SlavePath());
      for (size_t at; (at = part.find("@dir")) != std::string::npos;) part.replace(at, 4, dir.Path().string());
      EXPECT_NE(log.find(part), std::string::npos) << part << " in\n" << log.substr(0, 800);
    }
    int lines = 0;
    for (size_t at = 0; (at = log.find("  sent     ", at)) != std::string::npos; ++at) ++lines;
    if (sent >= 0) {
      EXPECT_EQ(lines, sent);
    }
  };
}

INSTANTIATE_TEST_SUITE_P(
    Log, CliCommands,
    ::testing::Values(
        TCase{"ReadLogged",
              {"read", "@port", "@dir/new.spp", "--log", "@dir/log.txt"},
              0,
              "read into",
              "",
              99,
              0,
              {},
              {},
              LogHolds({"Command: torvanic-cli read @port @dir/new.spp\nExit status: 0\nPort: @port  ",
                        "Records: 101 kept", "  open @port\n", "  sent     72 01\n", "  close @port\n"},
                       99)},
        TCase{"SilentLogged",
              {"test", "@port", "--log", "@dir/log.txt"},
              1,
              "ESC not connected",
              "",
              2,
              0,
              Silent,
              {},
              LogHolds({"Exit status: 1", "  sent     77 14 AA\n", "  received -- -- --  (0 of 3 bytes came)\n"}, 2)},
        TCase{"MissingPortLogged",
              {"--log=@dir/log.txt", "test", "@dir/ttyUSB7"},
              3,
              "",
              "cannot open @dir/ttyUSB7",
              0,
              0,
              {},
              {},
              LogHolds({"Exit status: 3", "  open @dir/ttyUSB7 failed: No such file or directory\n"}, 0)},
        TCase{"LogIntoAFolder", {"test", "@port", "--log", "@dir/folder.spp"}, 2, "", "Cannot write log"},
        // A log that cannot be written at the end: said; a command that succeeded ends with 4.
        TCase{"LogNotWritten", {"test", "@port", "--log", "@dir/readonly.log"}, 4, "ESC connected", "the log could not", 2},
        TCase{"LogNotWrittenAfterFailure", {"test", "@port", "--log", "@dir/readonly.log"}, 1, "", "the log could not", 2, 0, Silent},
        TCase{"LogWithoutAName", {"test", "@port", "--log"}, 2, "", "--log needs a file name"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A verify of a controller that holds the file but for one entry names that entry and nothing else.
TEST(CliVerify, NamesTheEntryThatDiffers) {
  TTempDir dir;
  TGoodProfile good;
  good.SaveToFile(dir.File("good.spp"));
  TEscSimulator sim;
  Load(sim, good);
  sim.SetRegister(static_cast<uint8_t>(Transfer::CurveRegister(50)), 7);
  const TResult r = Finish(dir, Start(dir, {"verify", dir.File("good.spp"), sim.SlavePath(), "--json"}));
  EXPECT_EQ(r.Status, 1);
  EXPECT_NE(r.Out.find("\"differences\": [{\"entry\": 50, \"file\": " + std::to_string(good.GetY(50)) +
                       ", \"controller\": 7}]"),
            std::string::npos)
      << r.Out;
}

// Ctrl+C or SIGTERM in the middle of a controller command: the register command under way
// finishes, nothing more is sent, and the program ends with 130 within a second, saying how far it
// got. On a silent controller the reply is not waited out.
TEST(CliInterrupt, StopsBetweenRegisterCommands) {
  struct TSignalCase {
    const char* Command;
    bool Silent;
    long SignalAtFrame;
    int Signal;
    const char* Says;
  };
  for (const TSignalCase c :
       {TSignalCase{"write", false, 20, SIGINT, "the controller holds part of the new profile; write it again"},
        TSignalCase{"write", true, 1, SIGTERM, "interrupted"},
        TSignalCase{"write", false, 20, SIGHUP, "the controller holds part of the new profile; write it again"},
        TSignalCase{"read", false, 12, SIGINT, "nothing was saved"}}) {
    SCOPED_TRACE(std::string(c.Command) + (c.Silent ? " silent" : ""));
    TTempDir dir;
    TGoodProfile().SaveToFile(dir.File("good.spp"));
    std::mutex m;
    std::condition_variable cv;
    long frames = 0;
    TEscSimulator::TOptions o;
    o.Silent = c.Silent;
    o.OnFrame = [&](char, uint8_t, uint8_t, bool) {
      std::lock_guard lock(m);
      ++frames;
      cv.notify_all();
    };
    TEscSimulator sim(o);
    const std::vector<std::string> args = std::string(c.Command) == "write"
                                              ? std::vector<std::string>{"write", dir.File("good.spp"), sim.SlavePath()}
                                              : std::vector<std::string>{"read", sim.SlavePath(), dir.File("new.spp")};
    const pid_t pid = Start(dir, args, false);  // the real 40 ms and reply waits of a command
    long atSignal = 0;
    {
      std::unique_lock lock(m);
      ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(20), [&] { return frames >= c.SignalAtFrame; }));
      ::kill(pid, c.Signal);
      atSignal = frames;
    }
    const auto signalled = Clock::now();
    const TResult r = Finish(dir, pid);
    EXPECT_LT(Clock::now() - signalled, std::chrono::seconds(1));
    EXPECT_EQ(r.Status, 130);
    EXPECT_NE(r.Err.find(c.Says), std::string::npos) << r.Err;
    // At most the command under way came after the signal, and none after the exit.
    EXPECT_LE(sim.FrameCount(), atSignal + 1);
    EXPECT_FALSE(std::filesystem::exists(dir.File("new.spp")));
    if (!c.Silent) {
      // "after N of 96 registers": the probe, the frequency (for a write) and N whole registers.
      const size_t at = r.Err.find("after ");
      ASSERT_NE(at, std::string::npos);
      const long n = std::stol(r.Err.substr(at + 6));
      const long perRegister = std::string(c.Command) == "write" ? 2 : 1;
      EXPECT_GE(sim.FrameCount(), 3 + perRegister * n);
      EXPECT_LE(sim.FrameCount(), 3 + perRegister * n + 1);
    }
  }
}

// --repeat: a controller is written and counted, then unplugged; the program waits for the next
// one until Ctrl+C.
TEST(CliRepeat, WritesEachControllerUntilInterrupted) {
  TTempDir dir;
  TGoodProfile().SaveToFile(dir.File("good.spp"));
  std::mutex m;
  std::condition_variable cv;
  long frames = 0;
  TEscSimulator::TOptions o;
  // The waiting probe (2 frames), the write with its own probe (195), one probe that still finds
  // it (2); then the adapter is pulled out.
  o.UnplugAfter = 199;
  o.OnFrame = [&](char, uint8_t, uint8_t, bool) {
    std::lock_guard lock(m);
    ++frames;
    cv.notify_all();
  };
  TEscSimulator sim(o);
  const pid_t pid = Start(dir, {"write", dir.File("good.spp"), sim.SlavePath(), "--repeat"});
  {
    std::unique_lock lock(m);
    ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(30), [&] { return frames >= 199; }));
  }
  ::kill(pid, SIGINT);
  const TResult r = Finish(dir, pid);
  EXPECT_EQ(r.Status, 130);
  EXPECT_EQ(r.Out, sim.SlavePath() + ": written and verified\ndone 1\n");
  EXPECT_NE(r.Err.find("interrupted after 1 controller written\n1 written, 0 failed\n"), std::string::npos) << r.Err;
  HoldsGood(sim, dir);
}

// --repeat on an adapter whose controller is not there yet: the port is probed about once a
// second (each probe two frames), not once per two full reply waits (about 3 s) of a command.
TEST(CliRepeat, ProbesASilentPortAboutOnceASecond) {
  TTempDir dir;
  TGoodProfile().SaveToFile(dir.File("good.spp"));
  std::mutex m;
  std::condition_variable cv;
  std::vector<Clock::time_point> frames;
  TEscSimulator::TOptions o;
  o.Silent = true;
  o.OnFrame = [&](char, uint8_t, uint8_t, bool) {
    std::lock_guard lock(m);
    frames.push_back(Clock::now());
    cv.notify_all();
  };
  TEscSimulator sim(o);
  const pid_t pid = Start(dir, {"write", dir.File("good.spp"), sim.SlavePath(), "--repeat"}, false);
  bool secondProbe = false;
  {
    std::unique_lock lock(m);
    secondProbe = cv.wait_for(lock, std::chrono::milliseconds(2000), [&] { return frames.size() >= 3; });
  }
  ::kill(pid, SIGINT);
  const TResult r = Finish(dir, pid);
  EXPECT_EQ(r.Status, 130);
  ASSERT_TRUE(secondProbe) << "frames seen: " << frames.size();
  const auto between = std::chrono::duration_cast<std::chrono::milliseconds>(frames[2] - frames[0]);
  EXPECT_GE(between.count(), 900);
  EXPECT_LE(between.count(), 1300);
}

// The history that reads and writes leave, as `history --json` lists it: each entry byte for byte
// the profile the controller held (a Read's as read, a Write's as read back afterwards); a backup
// read that fails writes nothing; a history that cannot be kept leaves the command's result.
TEST(CliHistory, EntriesOfReadsAndWrites) {
  struct THistoryCase {
    const char* Name;
    std::vector<std::vector<std::string>> Commands;  // "@port", "@dir" filled in
    std::vector<int> Statuses;
    std::vector<std::string> Kinds;  // the entries, newest first
    const char* Says = "";           // within the last command's output and errors
    bool Unwritable = false;         // the history's folder is under a file
    long StopAfter = -1;  // frames answered; -1: all
    long Frames = -1;  // all frames the controller received; -1: not counted
    long StrayAfter = -1;  // a stray byte before the reply to the frame after this one
    int StrayCount = 1;    // and before so many replies in a row
    bool NoEcho = false;   // the controller does not echo its frames
  };
  const std::vector<std::string> read = {"read", "@port", "@dir/new.spp"}, write = {"write", "@dir/good.spp", "@port"},
                                 backup = {"write", "@dir/good.spp", "@port", "--backup"};
  const std::vector<THistoryCase> cases = {
      {"ReadThenWrite",
       {{"read", "@port", "@dir/new.spp"}, {"write", "@dir/good.spp", "@port"}},
       {0, 0},
       {"write", "read"},
       "written and verified",
       false,
       -1,
       99 + 195},
      {"BackupBeforeWrite", {{"write", "@dir/good.spp", "@port", "--backup"}}, {0}, {"write", "read"}, "", false, -1, 292},
      {"BackupReadFails",
       {{"write", "@dir/good.spp", "@port", "--backup"}},
       {1},
       {},
       "nothing was written: the backup read failed: Upload failed",
       false,
       30,
       31},
      {"Unwritable",
       {{"read", "@port", "@dir/new.spp"}, {"write", "@dir/good.spp", "@port"}},
       {0, 0},
       {},
       "the history could not be kept: ",
       true},
      {"UnwritableBackup",
       {{"write", "@dir/good.spp", "@port", "--backup"}},
       {1},
       {},
       "nothing was written: the backup could not be kept: ",
       true,
       -1,
       99},
      // A stray byte shifts one reply; the frame is sent once more. Shifted twice, nothing is taken.
      {"StrayByteInRead", {read}, {0}, {"read"}, "read into", false, -1, 100, 12},
      {"StrayByteInBackup", {backup}, {0}, {"write", "read"}, "", false, -1, 293, 40},
      {"StrayByteInWrite", {write}, {0}, {"write"}, "written and verified", false, -1, 196, 150},
      {"GarbledRead", {read}, {1}, {}, "replies were garbled, so nothing was taken", false, -1, 14, 12, 2},
      {"GarbledBackup", {backup}, {1}, {}, "backup read failed: Upload failed: the ESC's", false, -1, 42, 40, 2},
      {"GarbledWrite", {write}, {1}, {}, "Download failed: the ESC's replies were garbled", false, -1, 152, 150, 2},
      {"NoEchoRead", {read}, {0}, {"read"}, "read into", false, -1, 99, -1, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempDir dir;
    TGoodProfile().SaveToFile(dir.File("good.spp"));
    TSpedV4Device before;
    before.Clear();
    before.SetY(50, 99);
    before.SetFrequencies(3, 3);
    TEscSimulator::TOptions o;
    o.StopAfter = c.StopAfter;
    o.StrayAfter = c.StrayAfter;
    o.StrayCount = c.StrayCount;
    o.NoEcho = c.NoEcho;
    std::atomic<long> writes = 0;
    o.OnFrame = [&](char command, uint8_t reg, uint8_t, bool) { writes += command == 'w' && reg != 20; };
    TEscSimulator sim(o);
    Load(sim, before);
    const auto held = [](const Transfer::TRegisterFile& regs) {
      TSpedV4Device profile;
      profile.Clear();
      Transfer::RegistersToProfile(regs, profile);
      return profile.SaveToText();
    };
    const std::string heldBefore = held(sim.Registers());
    const std::string history = c.Unwritable ? dir.File("good.spp") + "/history" : "";
    TResult r;
    for (size_t i = 0; i < c.Commands.size(); ++i) {
      std::vector<std::string> args;
      for (std::string a : c.Commands[i]) {
        if (a == "@port") a = sim.SlavePath();
        if (a.rfind("@dir/", 0) == 0) a = dir.File(a.substr(5));
        args.push_back(a);
      }
      r = Finish(dir, Start(dir, args, true, history));
      EXPECT_EQ(r.Status, c.Statuses[i]) << r.Err;
      // Said once a run, and only when the history could not be kept.
      EXPECT_EQ(r.Err.find("history could not be kept") != std::string::npos, c.Unwritable && c.Statuses[i] == 0);
    }
    EXPECT_NE((r.Out + r.Err).find(c.Says), std::string::npos) << r.Out << r.Err;
    if (c.Frames >= 0) {
      EXPECT_EQ(sim.FrameCount(), c.Frames);
    }
    const auto& last = c.Commands.back();
    if (c.Statuses.back() != 0 && (last[0] == "read" || last.back() == "--backup")) {
      EXPECT_EQ(writes, 0) << "a register was written";
    }
    if (c.Unwritable && c.Commands[0][0] == "read") {
      EXPECT_EQ(TTempDir::Read(dir.File("new.spp")), heldBefore);  // the read's own result stands
    }

    const TResult list = Finish(dir, Start(dir, {"history", "--json"}, true, history));
    ASSERT_EQ(list.Status, c.Unwritable ? 2 : 0) << list.Err;
    std::vector<std::string> kinds;
    for (size_t at = 0; (at = list.Out.find("\"kind\": \"", at)) != std::string::npos;) {
      at += 9;
      const std::string kind = list.Out.substr(at, list.Out.find('"', at) - at);
      at = list.Out.find("\"file\": \"", at) + 9;
      const std::string file = list.Out.substr(at, list.Out.find('"', at) - at);
      kinds.push_back(kind);
      EXPECT_EQ(TTempDir::Read(file), kind == "read" ? heldBefore : held(sim.Registers())) << file;
    }
    EXPECT_EQ(kinds, c.Kinds);
  }
}

}  // namespace
