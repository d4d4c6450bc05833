#pragma once
// The History window: the entries of the history (History.h), newest first, each with its date,
// Read or Write, port and adapter, and a small picture of its curve (drawn on a thread of its own,
// CurvePictures.h; at most the newest entries the history keeps are listed). Open and Open as background
// hand the chosen entry's file to the window's commands and close the window, as Compare does to
// compare it with the open profile; Show in file manager
// opens the history's folder. Keyboard: the list takes the arrows, Enter opens, Tab reaches the
// buttons; every part has a name of its own for assistive tools.

#include "history/History.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TCurvePictures;
class QLabel;
class QPushButton;
class QTreeWidget;

class THistoryW : public QDialog {
  Q_OBJECT
 public:
  // `folder` is shown in the file manager; `entries` newest first.
  THistoryW(QWidget* parent, const QString& folder, const std::vector<History::TEntry>& entries);
  ~THistoryW() override;

  // The chosen entry's file, to be opened in front (`background` false) or behind.
  std::function<void(const QString& file, bool background)> OnOpen;
  // The chosen entry's file, to be compared with the open profile.
  std::function<void(const QString& file)> OnCompare;

  QTreeWidget* HistoryList;
  QLabel* HistoryFolder;
  QPushButton *OpenEntry, *OpenBackground, *CompareEntry, *ShowFolder;

 private:
  void Open(bool background);
  void UpdateButtons();

  QString FFolder;
  std::unique_ptr<TCurvePictures> FPictures;  // stopped before the list goes
};
