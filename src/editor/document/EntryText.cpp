/*
 * Turns a profile entry's X and Y into the texts that the fine adjustment, the table and the
 * diagram description share, and decides which entries the Y field may edit.
 */
#include "document/EntryText.h"

#include <QCoreApplication>

QString FineXText(int x) { return QString::number(x - 63); }

// Neutral is 63.5, between entries at X 63 and 64: X 0 gives -100.0, X 127 gives 100.0 and X 64
// gives 0.8.
QString StickPercentText(int x) { return QString::number((x - 63.5) * 100.0 / 63.5, 'f', 1); }

QString OutputPercentText(int y) { return QString::number(y * 100.0 / 255.0, 'f', 1); }

bool YEditable(const TSpeedoDevice& profile, int i) {
  // Entry 0, the last entry and any entry inside the deadband are excluded.
  return i > 0 && i < profile.LastIndex() && !profile.InDeadband(i);
}

QString EntryDescription(const TSpeedoDevice& profile, int selected) {
  // Both -1 and any index past the last entry give the same no-selection sentence.
  if (selected < 0 || selected > profile.LastIndex()) return QCoreApplication::translate("EntryText", "No entry selected");
  const TPoint p = profile.GetPoint(selected);
  QString text = QCoreApplication::translate("EntryText", "Entry %1: X %2, Y %3, output %4 %")
                     .arg(selected)
                     .arg(FineXText(p.X))
                     .arg(p.Y)
                     .arg(OutputPercentText(p.Y));
  text += profile.IsBreakpoint(selected) ? QCoreApplication::translate("EntryText", ", breakpoint") : QCoreApplication::translate("EntryText", ", not a breakpoint");
  if (profile.InDeadband(selected)) text += QCoreApplication::translate("EntryText", ", in the deadband");
  return text;
}
