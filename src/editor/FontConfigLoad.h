#pragma once
// The first window with text needs the system's fonts. On Linux the font library reads its
// configuration from some fifty XML files: milliseconds of work, which start-up does on a thread
// of its own while the application connects to the display (linux/FontConfigLoad.cpp). Windows
// keeps its fonts loaded: there is nothing to do ahead (windows/FontConfigLoad.cpp).

#include <thread>

class TFontConfigLoad {
 public:
  TFontConfigLoad();
  ~TFontConfigLoad() { Wait(); }
  TFontConfigLoad(const TFontConfigLoad&) = delete;
  TFontConfigLoad& operator=(const TFontConfigLoad&) = delete;

  // Returns once the configuration is read.
  void Wait() {
    if (FThread.joinable()) FThread.join();
  }

 private:
  std::thread FThread;
};
