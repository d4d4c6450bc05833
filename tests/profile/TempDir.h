#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

// A fresh folder for one test, removed with everything in it afterwards.
class TTempDir {
 public:
  TTempDir() {
    // A name nobody else has: create_directory fails on one that is there.
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
      FPath = std::filesystem::temp_directory_path() / ("torvanic-" + std::to_string(random()));
      if (std::filesystem::create_directory(FPath)) return;
    }
    throw std::runtime_error("no temporary folder can be made");
  }
  ~TTempDir() {
    std::error_code ec;
    std::filesystem::permissions(FPath, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(FPath, ec);
  }
  std::string File(const std::string& name) const { return (FPath / name).string(); }
  const std::filesystem::path& Path() const { return FPath; }

  // File names are UTF-8, as the program's own are.
  static void Write(const std::string& file, const std::string& content) {
    std::ofstream(Utf8Path(file), std::ios::binary) << content;
  }
  static std::string Read(const std::string& file) {
    std::ifstream in(Utf8Path(file), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  static std::filesystem::path Utf8Path(const std::string& file) {
    return std::filesystem::path(std::u8string(file.begin(), file.end()));
  }

  std::filesystem::path FPath;
};
