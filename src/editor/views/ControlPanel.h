#pragma once
// The control panel under the toolbar: the fine adjustment of the selected entry (X, Y and the
// scroll bar through the entries), the forward and brake frequencies, the deadband, and the group
// box the port list sits in. Its controls' changes go to the document's operations; after every
// change the document announces, UpdateButtonStates brings every control in line with the
// profile. GUI thread only.

#include "editor/CommandRunner.h"

#include <QObject>

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QScrollBar;
class QSpinBox;
class QWidget;
class TProfileDocument;

class TControlPanel : public QObject {
  Q_OBJECT
 public:
  // The panel is placed in `parent` at `top`; `showBackground` is the menu item whose check mark
  // follows the background's display. The controls' handlers run through `command`.
  TControlPanel(QWidget* parent, int top, TProfileDocument& document, QAction* showBackground,
                const TCommandRunner& command);

  // The "Port" group box, for the port list.
  QGroupBox* PortBox() const { return GroupBox5; }
  // The read-only fields, which a key filter may watch.
  QList<QWidget*> Fields() const;

  // Fills both frequency lists with the profile's frequency names, the first selected.
  void LoadFrequencies();
  void UpdateButtonStates();

  void CurrXSBChange();
  void CurrYChange();
  void FwdFreqChange();
  void DBandSBScroll(int position);

 private:
  void CreateFineAdjustment();
  void CreateFrequencies();
  void CreateDeadband();
  void Connect(const TCommandRunner& command);

  TProfileDocument& FDocument;
  QAction* ShowBackground1;
  QFrame* Panel1;
  QGroupBox* GroupBox1;
  QGroupBox* GroupBox2;
  QGroupBox* GroupBox3;
  QGroupBox* GroupBox5;
  QLineEdit* CurrX;
  QSpinBox* CurrY;
  QScrollBar* CurrXSB;
  QComboBox* FwdFreq;
  QComboBox* BrkFreq;
  QLineEdit* DBand;
  QScrollBar* DBandSB;
};
