// The controller commands' flows against a controller in memory: what each sends, how it ends,
// and what it leaves in the history (a real folder).
#include "MemoryController.h"
#include "TempDir.h"
#include "controller/Flows.h"
#include "history/History.h"

#include <gtest/gtest.h>

namespace {

struct TSilentSink : Transfer::TProgressSink {
  void Start(const std::string&, const std::string&, int) override {}
  void Message(const std::string&) override {}
  void Step() override {}
  void Finish() override {}
};

// The program's side of a session, on the controller in memory.
struct TMemorySession : Flows::TSession {
  explicit TMemorySession(TMemoryController& esc) : Esc(esc) {}
  TRegisterPort& Port() override { return Esc; }
  Transfer::TProgressSink& Progress() override { return Sink; }
  int LastReplyCount() const override { return Esc.LastReplyComplete() ? 3 : 0; }
  void SetReplyWait(std::chrono::milliseconds) override {}
  TMemoryController& Esc;
  TSilentSink Sink;
};

Flows::TCommand On(TMemoryController& esc, const std::string& history) {
  Flows::TCommand command([&esc](const std::string&) { return std::make_unique<TMemorySession>(esc); }, "mem");
  command.HistoryFolder = history;
  return command;
}

// A profile unlike the default, its registers, and what a Read of them gives.
struct TSample : TSpedV4Device {
  TSample() {
    Clear();
    SetY(10, 0x40);
    SetY(70, 0xd0);
    SetFrequencies(13, 0);
  }
};

std::vector<std::string> KeptKinds(const std::string& folder, const std::string& expected) {
  std::vector<std::string> kinds;
  auto entries = History::THistory(folder).List();
  for (auto e = entries.rbegin(); e != entries.rend(); ++e) {
    kinds.push_back(History::KindName(e->Kind));
    EXPECT_EQ(e->Port, "mem");
    EXPECT_EQ(TTempDir::Read(e->Path), expected) << e->Name;  // the profile as the controller holds it
  }
  return kinds;
}

enum TFlow { fTest, fRead, fWrite, fBackup, fVerify };

TEST(Flows, EachFlowSendsEndsAndKeeps) {
  using Flows::TEnd;
  struct TCase {
    const char* Name;
    TFlow Flow;
    long StopAfter;   // frames the controller answers; -1 all
    bool Unwritable;  // the history's folder cannot be made
    TEnd End;
    std::vector<std::string> Kept;  // the history's entries, oldest first
    size_t Frames;                  // the probe's 2, a reading's 97, a Write's 193
  } cases[] = {
      {"test", fTest, -1, false, TEnd::Done, {}, 2},
      {"test, silent", fTest, 0, false, TEnd::NotConnected, {}, 2},
      {"read", fRead, -1, false, TEnd::Done, {"Read"}, 99},
      {"read cut short", fRead, 50, false, TEnd::Failed, {}, 51},
      {"write", fWrite, -1, false, TEnd::Done, {"Write"}, 195},
      {"write, history not kept", fWrite, -1, true, TEnd::Done, {}, 195},
      {"write with backup", fBackup, -1, false, TEnd::Done, {"Read", "Write"}, 292},
      {"backup cut short", fBackup, 50, false, TEnd::BackupFailed, {}, 51},
      {"backup not kept", fBackup, -1, true, TEnd::BackupNotKept, {}, 99},
      {"verify", fVerify, -1, false, TEnd::Done, {}, 99},
  };
  for (const TCase& c : cases) {
    TTempDir dir;
    if (c.Unwritable) TTempDir::Write(dir.File("file"), "");
    const std::string folder = c.Unwritable ? dir.File("file") + "/history" : dir.File("history");
    TMemoryController esc;
    esc.StopAfter = c.StopAfter;
    const TSample sample;
    TSpedV4Device held;  // what a Read of the sample gives
    Flows::AsWritten(sample, held);
    Transfer::ProfileToRegisters(sample, esc.Registers);
    TSpedV4Device read;
    read.Clear();
    Flows::TOutcome outcome;
    switch (c.Flow) {
      case fTest: outcome = Flows::Test(On(esc, folder)); break;
      case fRead: outcome = Flows::Read(On(esc, folder), read); break;
      case fWrite: outcome = Flows::Write(On(esc, folder), sample, false); break;
      case fBackup: outcome = Flows::Write(On(esc, folder), sample, true); break;
      case fVerify: esc.Registers[Transfer::CurveRegister(70)] = 0x11; outcome = Flows::Verify(On(esc, folder), sample);
    }
    EXPECT_EQ(outcome.End, c.End) << c.Name;
    EXPECT_EQ(esc.Frames.size(), c.Frames) << c.Name;
    EXPECT_EQ(outcome.Port.Path, "mem") << c.Name;
    EXPECT_EQ(outcome.Entries.size(), c.Kept.size()) << c.Name;
    if (!c.Unwritable) {
      EXPECT_EQ(KeptKinds(folder, held.SaveToText()), c.Kept) << c.Name;
    }
    // A history that cannot be kept is said, and stops only the Write it was the backup of.
    EXPECT_EQ(!outcome.Notes.empty(), c.Unwritable) << c.Name;
    if (c.Flow == fRead) {
      EXPECT_EQ(read.SameAs(held), c.End == TEnd::Done) << c.Name;
    }
    if (c.End == TEnd::Done && (c.Flow == fRead || c.Flow == fWrite || c.Flow == fBackup)) {
      EXPECT_TRUE(outcome.Profile && outcome.Profile->SameAs(held)) << c.Name;
    }
    if (c.Flow == fVerify) {
      ASSERT_EQ(outcome.Differences.size(), 1u) << c.Name;
      EXPECT_EQ(outcome.Differences[0].Entry, 70);
      EXPECT_EQ(outcome.Differences[0].File, 0xd0);
      EXPECT_EQ(outcome.Differences[0].Controller, 0x11);
    }
  }
}

// The series writes a controller once, waits for it to go, and ends when told to.
TEST(Flows, SeriesWritesEachControllerOnce) {
  TTempDir dir;
  TMemoryController esc;
  std::vector<std::string> told;
  Flows::TSeriesHooks hooks;
  hooks.Waiting = [&](bool forController) { told.push_back(forController ? "waiting" : "unplug"); };
  hooks.Probed = [&](const TPhrases&) { told.push_back("probed"); };
  hooks.Written = [&](const Flows::TOutcome& o) { told.push_back(o.End == Flows::TEnd::Done ? "written" : "failed"); };
  hooks.Pause = [&](std::chrono::milliseconds) {
    if (told.back() == "probed" && told.size() > 4) return true;  // no controller came again
    esc.StopAfter = static_cast<long>(esc.Frames.size());         // unplugged while waiting for it to go
    return false;
  };
  Flows::WriteSeries(On(esc, dir.File("history")), TSample(), false, hooks);
  EXPECT_EQ(told, (std::vector<std::string>{"waiting", "written", "unplug", "probed", "waiting", "probed"}));
  EXPECT_EQ(History::THistory(dir.File("history")).List().size(), 1u);
}

// The entry a check compares with: the adapter's newest, else the newest of the port that names
// no adapter; never another adapter's entry on the same port.
TEST(Compare, LastSeenTakesTheAdapterElseThePort) {
  const auto entry = [](const char* name, const char* port, const char* adapter) {
    History::TEntry e;
    e.Name = name;
    e.Port = port;
    e.Adapter = adapter;
    return e;
  };
  const std::vector<History::TEntry> newestFirst = {entry("usb1-B", "ttyUSB1", "FTDI-B"), entry("usb0-A", "ttyUSB0", "FTDI-A"),
                                                    entry("s0", "ttyS0", ""), entry("usb0-old", "ttyUSB0", "")};
  const struct {
    const char *Port, *Adapter, *Found;
  } cases[] = {
      {"ttyUSB1", "FTDI-A", "usb0-A"},  // the adapter moved to another port
      {"ttyUSB0", "FTDI-C", "usb0-old"},  // an adapter never seen: the port's entry of no adapter
      {"ttyS0", "", "s0"},
      {"ttyUSB1", "", ""},  // only another adapter's entry on that port: first contact
  };
  for (const auto& c : cases) {
    const auto found = Compare::LastSeen(newestFirst, c.Port, c.Adapter);
    EXPECT_EQ(found ? found->Name : "", c.Found) << c.Port << " " << c.Adapter;
  }
}

}  // namespace
