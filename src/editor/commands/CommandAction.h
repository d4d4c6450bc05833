#pragma once
// The one action of a command, held by the part that owns the command. Its shortcut works wherever
// the window is active, and it runs through the window's command guard. Menu items and toolbar
// buttons are its clients: they run it and show its state.

#include "editor/CommandRunner.h"

#include <QKeySequence>
#include <QString>

#include <functional>

class QAction;
class QObject;
class QWidget;

// An action named `name` (its object name), owned by `owner` and active in `window`. `icon` names
// the program's own picture; `theme`, when given, the desktop theme's icon that goes first.
struct TCommandInfo {
  const char* Name;
  QString Caption;
  QKeySequence Shortcut;
  const char* Icon = nullptr;
  const char* Theme = nullptr;
};
QAction* MakeCommandAction(QWidget& window, QObject* owner, const TCommandInfo& info, const TCommandRunner& command,
                           std::function<void()> handler);

// A hint is "short|long": the short part is the tooltip, the long part the status-bar text. A hint
// without a bar serves as both.
void ApplyHint(QAction* action, const QString& hint);
