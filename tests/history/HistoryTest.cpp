// The history's folder as a file manager and the program see it: names that sort by time and
// say what each entry was, no entry replacing another, the bounds, and other files left alone.
#include "TempDir.h"
#include "history/History.h"
#include "profile/SpedV4Device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace {

using History::THistory;

// What the name shows of a port and an adapter, on either system.
TEST(HistoryNames, PortsAndAdapters) {
  const struct {
    std::string Port, Description, Adapter, Name;
  } cases[] = {
      {"/dev/ttyUSB0", "FT232R USB UART, FTDI", "usb 0403:6001 serial A9X3KQ2",
       "2026-12-13_10-15-02_Write_ttyUSB0_FTDI-A9X3KQ2.spp"},
      {"/dev/ttyUSB1", "CH340/CH341 (1a86:7523)", "usb 1a86:7523 at 1-2.3",
       "2026-12-13_10-15-02_Write_ttyUSB1_CH340-CH341-1a86-7523.spp"},
      {"/dev/pts/3", "built-in serial port", "", "2026-12-13_10-15-02_Write_pts-3.spp"},
      {"\\\\.\\COM10", "", "", "2026-12-13_10-15-02_Write_COM10.spp"},
      {"/dev/tty:<odd>*name?.", "", "", "2026-12-13_10-15-02_Write_tty-odd-name.spp"},
  };
  for (const auto& c : cases) {
    const std::string name = History::EntryName({2026, 12, 13, 10, 15, 2}, History::hkWrite, History::PortPart(c.Port),
                                                History::AdapterPart(c.Description, c.Adapter));
    EXPECT_EQ(name, c.Name);
    const auto entry = History::ParseEntryName(name);
    ASSERT_TRUE(entry) << name;
    EXPECT_EQ(entry->Port, History::PortPart(c.Port));
    EXPECT_EQ(entry->Adapter, History::AdapterPart(c.Description, c.Adapter));
  }
  for (const char* other :
       {"notes.txt", "2026-12-13_10-15-02_Flash_ttyUSB0.spp", "2026-12-13_10-15_Read_x.spp",
        ".2026-12-13_10-15-02_Read_x.spp.a1B2c3", "2026-12-13_10-15-02_Read_x_1.spp",
        "2026-12-13_10-15-02_Read_x_1000000000.spp", "2026-12-13_10-15-02_Read_x_99999999999999999999999.spp"})
    EXPECT_FALSE(History::ParseEntryName(other)) << other;
}

// Entries in one second get their own names and keep their order; beyond the bounds the oldest
// go first, never the new one and never a file that is no entry.
TEST(HistoryFolder, KeepsWithinBounds) {
  const struct {
    const char* Name;
    History::TBounds Bounds;
    int Added;
    int SameSecond;  // entries made in each second
    size_t Kept;
  } cases[] = {
      {"entries", {3, 1u << 20}, 7, 1, 3},
      {"bytes", {100, 3 * 700}, 7, 1, 3},  // an entry is about 650 bytes
      {"same second", {4, 1u << 20}, 6, 3, 4},
      {"one too large", {100, 10}, 2, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempDir dir;
    std::filesystem::create_directory(dir.File("h"));
    TTempDir::Write(dir.File("h/notes.txt"), "mine");
    int calls = 0;
    THistory history(dir.File("h"), c.Bounds, [&] {
      const int second = calls++ / c.SameSecond;
      return HistorySystem::TLocalTime{2026, 1, 2, 3, 4 + second / 60, second % 60};
    });
    std::vector<std::string> added;
    for (int i = 0; i < c.Added; ++i) {
      TSpedV4Device profile;
      profile.Clear();
      profile.SetY(40, static_cast<uint8_t>(i));
      added.push_back(history.Add(i % 2 ? History::hkWrite : History::hkRead, "/dev/ttyUSB0", "", profile));
      EXPECT_EQ(TTempDir::Read(added.back()), profile.SaveToText());
    }
    const auto entries = history.List();
    ASSERT_EQ(entries.size(), c.Kept);
    for (size_t i = 0; i < c.Kept; ++i) EXPECT_EQ(entries[i].Path, added[added.size() - 1 - i]);
    EXPECT_EQ(TTempDir::Read(dir.File("h/notes.txt")), "mine");
  }
}

// Whatever is in the folder under the name an entry would take (an entry another writer just
// added in the same second, a link, the largest number) is left as it is; the entry takes the next
// free name.
TEST(HistoryFolder, NoEntryReplacesAnything) {
  const HistorySystem::TLocalTime second{2026, 12, 13, 10, 15, 2};
  const std::string first = "2026-12-13_10-15-02_Read_x";
  const struct {
    const char* Name;
    std::vector<std::string> Planted;  // regular files, before the Add lists the folder
    bool OtherWriter;                  // a second history adds its entry after this one listed
    bool Link;                         // a link to a file outside, under the first free name
    std::string Taken;                 // the name the entry gets
    size_t Listed;                     // entries afterwards
  } cases[] = {
      {"two writers in one second", {}, true, false, first + "_2.spp", 2},
      {"a link under the name", {}, false, true, first + "_2.spp", 1},
      {"a link under the next name", {first + ".spp"}, false, true, first + "_3.spp", 2},
      {"the largest number", {first + "_999999999.spp", first + "_9999999999.spp"}, false, false, first + ".spp", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempDir dir;
    const std::string folder = dir.File("h");
    std::filesystem::create_directory(folder);
    for (const auto& name : c.Planted) TTempDir::Write(folder + "/" + name, "planted");
    TTempDir::Write(dir.File("outside"), "outside");
    TSpedV4Device mine, others;
    mine.Clear();
    others.Clear();
    others.SetY(40, 7);
    THistory other(folder, {}, [&] { return second; });
    const std::string link = folder + "/" + first + (c.Planted.empty() ? ".spp" : "_2.spp");
    THistory history(folder, {}, [&] {
      if (c.OtherWriter) other.Add(History::hkRead, "/dev/x", "", others);
      if (c.Link) std::filesystem::create_symlink(dir.File("outside"), link);
      return second;
    });
    EXPECT_EQ(history.Add(History::hkRead, "/dev/x", "", mine), folder + "/" + c.Taken);
    EXPECT_EQ(TTempDir::Read(folder + "/" + c.Taken), mine.SaveToText());
    if (c.OtherWriter) {
      EXPECT_EQ(TTempDir::Read(link), others.SaveToText());
    }
    for (const auto& name : c.Planted) EXPECT_EQ(TTempDir::Read(folder + "/" + name), "planted") << name;
    EXPECT_EQ(TTempDir::Read(dir.File("outside")), "outside");
    EXPECT_EQ(history.List().size(), c.Listed);
  }
}

// Temporary files that writing an entry left (the program stopped midway) go after a day; other
// files are never touched.
TEST(HistoryFolder, RemovesOldLeftovers) {
  const struct {
    const char* Name;
    int AgeHours;
    bool Stays;
  } files[] = {
      {".2026-12-13_10-15-02_Read_ttyUSB0.spp.a1B2c3", 25, false},
      {".2026-12-13_10-15-02_Read_ttyUSB0_2.spp.4711", 48, false},
      {".2026-12-13_10-15-02_Read_ttyUSB0.spp.Zz9Yx8", 23, true},
      {".notes.spp.a1B2c3", 48, true},
      {".2026-12-13_10-15-02_Read_ttyUSB0.spp.a1B2c3d", 48, true},
  };
  TTempDir dir;
  std::filesystem::create_directory(dir.File("h"));
  for (const auto& f : files) {
    TTempDir::Write(dir.File("h/") + f.Name, "x");
    std::filesystem::last_write_time(dir.File("h/") + f.Name,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(f.AgeHours));
  }
  TSpedV4Device profile;
  profile.Clear();
  THistory(dir.File("h")).Add(History::hkRead, "/dev/ttyUSB0", "", profile);
  for (const auto& f : files) EXPECT_EQ(std::filesystem::exists(dir.File("h/") + f.Name), f.Stays) << f.Name;
}

// A folder that cannot be made fails the entry with the system's reason and leaves nothing.
TEST(HistoryFolder, UnwritableSaysWhy) {
  TTempDir dir;
  TTempDir::Write(dir.File("file"), "x");
  TSpedV4Device profile;
  profile.Clear();
  THistory history(dir.File("file/history"));
  try {
    history.Add(History::hkRead, "/dev/ttyUSB0", "", profile);
    ADD_FAILURE() << "no error";
  } catch (const EFileError& e) {
    EXPECT_NE(std::string(e.what()).find("Not a directory"), std::string::npos) << e.what();
  }
  EXPECT_EQ(TTempDir::Read(dir.File("file")), "x");
}

}  // namespace
