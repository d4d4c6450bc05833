#pragma once
// The window of a series: the open profile written to controller after controller on one port.
// It says what the series waits for, lists each controller's line (its number, the time, what came
// of it) and offers Stop, which ends the series after the register command under way; then Stop
// becomes Close. Each new line is announced to a screen reader. The series itself runs in the
// command (SeriesCommands.h), started once the window is shown.

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

class TSeriesW : public QDialog {
  Q_OBJECT
 public:
  TSeriesW(QWidget* parent, const QString& port, bool backup);

  // Runs the series once: on the first show, or when called.
  std::function<void()> OnStart;
  void Start();

  // What the series does now, on the status line (announced as it changes).
  void SetStatus(const QString& status);
  // A controller's line, added at the end of the list and announced.
  void AddLine(const QString& line);
  // The series has ended: the summary goes on the status line and Stop becomes Close.
  void SetEnded(const QString& summary);
  bool StopRequested() const { return FStop; }

  QLabel* About;
  QLabel* Status;
  QListWidget* Lines;
  QPushButton* StopBtn;

 signals:
  void StopPressed();
  void StatusSet(const QString& status);

 protected:
  void showEvent(QShowEvent* event) override;
  // While the series runs, closing the window (Escape, its close button) is Stop.
  void reject() override;

 private:
  void Stop();
  bool FStop = false, FEnded = false, FRunning = false;
};
