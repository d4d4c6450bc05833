// The profile file under names a user gives it on either system: letters beyond ASCII in the
// folder and the file, a file marked read-only, a folder where the file should be. Runs on Linux
// and, built for Windows, under Wine.
#include <gtest/gtest.h>

#include <filesystem>

#include "TempDir.h"
#include "profile/SpedV4Device.h"

namespace {

namespace fs = std::filesystem;

// A path in the program's own terms: UTF-8.
std::string Utf8(const fs::path& p) {
  const auto text = p.u8string();
  return std::string(text.begin(), text.end());
}

fs::path FromUtf8(const std::string& text) { return fs::path(std::u8string(text.begin(), text.end())); }

struct TCase {
  const char* Folder;
  const char* File;
};

class FileNames : public ::testing::TestWithParam<TCase> {};

TEST_P(FileNames, SaveAndOpenReachTheNamedFileAndLeaveNoTemporaryFile) {
  TTempDir dir;
  const fs::path folder = dir.Path() / FromUtf8(GetParam().Folder);
  fs::create_directories(folder);
  const std::string file = Utf8(folder / FromUtf8(GetParam().File));
  TSpedV4Device saved;
  saved.Clear();
  saved.SetY(40, 201);
  saved.SetDeadband(2);
  EXPECT_EQ(saved.SaveToFile(file), 0);
  saved.SetY(41, 99);
  EXPECT_EQ(saved.SaveToFile(file), 0);  // replaces the file it wrote before
  TSpedV4Device loaded;
  loaded.Clear();
  EXPECT_EQ(loaded.LoadFromFile(file), 0);
  EXPECT_EQ(loaded.GetY(40), 201);
  EXPECT_EQ(loaded.GetY(41), 99);
  EXPECT_EQ(loaded.Deadband(), 2);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, FileNames,
                         ::testing::Values(TCase{"plain", "buggy.spp"},
                                           TCase{"J\xC3\xBCrgen/Modelle", "Buggy \xC3\xBC.spp"},
                                           TCase{"\xE6\xA8\xA1\xE5\x9E\x8B", "\xCE\xB1\xCE\xB2 \xE2\x82\xAC.spp"}));

TEST(FileNames, ReadOnlyFileIsNotReplacedAndTheMessageNamesIt) {
  TTempDir dir;
  const std::string file = Utf8(dir.Path() / FromUtf8("Gesch\xC3\xBCtzt.spp"));
  TTempDir::Write(file, "kept");
  fs::permissions(FromUtf8(file), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  TSpedV4Device p;
  p.Clear();
  try {
    p.SaveToFile(file);
    ADD_FAILURE() << "a read-only file was replaced";
  } catch (const EFileError& e) {
    EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
  }
  fs::permissions(FromUtf8(file), fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(TTempDir::Read(Utf8(FromUtf8(file))), "kept");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

TEST(FileNames, FolderInThePlaceOfTheFileIsRefusedBothWays) {
  TTempDir dir;
  const std::string file = Utf8(dir.Path() / "folder.spp");
  fs::create_directory(FromUtf8(file));
  TSpedV4Device p;
  p.Clear();
  EXPECT_THROW(p.SaveToFile(file), EFileError);
  EXPECT_THROW(p.LoadFromFile(file), EFileError);
  EXPECT_TRUE(fs::is_directory(FromUtf8(file)));
}

}  // namespace
