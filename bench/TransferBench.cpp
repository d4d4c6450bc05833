// Wall time of the window's whole Read (99 register commands) and Write (195) against the
// simulated controller answering at the pace of a 19200 baud line, as a ratio to the floor of
// 40 ms per command; and the longest time the GUI thread left its events unserved meanwhile, seen
// by a timer that asks to fire every millisecond.
//   transfer_bench [RUNS]               against a simulated controller of its own (Linux)
//   transfer_bench [RUNS] --port PORT   against the controller on PORT, paced by whoever answers
//                                       there; how the Windows build is measured under Wine
#include "BenchTiming.h"
#if TORVANIC_BENCH_SIMULATOR
#include "EscSimulator.h"
#endif
#include "UnservedGap.h"
#include "editor/Main.h"
#include "editor/commands/ControllerCommands.h"
#include "editor/diagram/DiagramEditor.h"
#include "editor/dialogs/Dialogs.h"
#include "editor/dialogs/ProgressWnd.h"
#include "editor/views/ControlPanel.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Confirms every question and reports anything else, which would mean the transfer failed.
class TBenchDialogs : public TDialogs {
 public:
  void Information(QWidget*, const QString& text) override { Fail(text); }
  bool Confirm(QWidget*, const QString&, const QString&) override { return true; }
  bool ConfirmChecked(QWidget*, const QString&, const QString&, const QString&, bool&) override { return true; }
  void Warning(QWidget*, const QString& text) override { Fail(text); }
  void Error(QWidget*, const QString& text) override { Fail(text); }
  QString OpenFileName(QWidget*, const TFileDialogOptions&) override { return {}; }
  QString SaveFileName(QWidget*, const TFileDialogOptions&) override { return {}; }
  void ShowModal(QDialog&) override {}

 private:
  static void Fail(const QString& text) {
    std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
    std::exit(1);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  int runs = 5;
  std::string port;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc)
      port = argv[++i];
    else
      runs = std::max(1, std::atoi(argv[i]));
  }
#if TORVANIC_BENCH_SIMULATOR
  std::unique_ptr<TEscSimulator> sim;
  if (port.empty()) {
    TEscSimulator::TOptions options;
    options.LinePacing = true;
    sim = std::make_unique<TEscSimulator>(options);
    port = sim->SlavePath();
  }
#endif
  if (port.empty()) {
    std::fprintf(stderr, "transfer_bench [RUNS] --port PORT: the port of a controller that answers at 19200 baud\n");
    return 2;
  }
  TBenchDialogs dialogs;
  TMainForm form(dialogs, [port] { return std::vector<std::string>{port}; });
  TProgressW progress(&form);
  form.SetAuxWindows(nullptr, &progress, nullptr);
  form.show();

  struct TCase {
    const char* Name;
    QAction* Action;
    int Commands;
  } cases[] = {{"Read ", form.findChild<QAction*>("UploadCurve"), 99},
               {"Write", form.findChild<QAction*>("DownloadCurve"), 195}};

  TUnservedGap gap;

  std::printf("whole commands on %s at 19200 baud, median of %d runs\n", port.c_str(), runs);
  for (const TCase& c : cases) {
    qint64 longest = 0;
    const std::vector<double> times = TimeRunsMs(runs, [&] {
      gap.Restart();
      c.Action->trigger();
      longest = std::max(longest, gap.Longest());
    });
    const double floor = c.Commands * 40.0;
    const double median = Median(times);
    std::printf(
        "%s %3d commands: %8.1f ms  floor %7.1f ms  ratio %.3f  (min %.1f, max %.1f)  longest unserved %lld ms\n",
        c.Name, c.Commands, median, floor, median / floor, *std::min_element(times.begin(), times.end()),
        *std::max_element(times.begin(), times.end()), static_cast<long long>(longest));
  }
#if TORVANIC_BENCH_SIMULATOR
  if (sim && sim->FrameCount() != runs * (99 + 195)) {
    std::fprintf(stderr, "the simulator saw %ld frames instead of %d\n", sim->FrameCount(), runs * (99 + 195));
    return 1;
  }
#endif
  return 0;
}
