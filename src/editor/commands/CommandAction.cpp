/*
 * Builds a command's QAction from its description. The action is added to the window, so its
 * shortcut works while that window is active, and each trigger passes the handler to the command
 * runner. ApplyHint splits a hint into tooltip and status-bar text.
 */
#include "commands/CommandAction.h"

#include "WindowLook.h"

#include <QAction>
#include <QWidget>

QAction* MakeCommandAction(QWidget& window, QObject* owner, const TCommandInfo& info, const TCommandRunner& command,
                           std::function<void()> handler) {
  auto* action = new QAction(info.Caption, owner);
  action->setObjectName(QString::fromLatin1(info.Name));
  action->setShortcut(info.Shortcut);
  action->setShortcutContext(Qt::WindowShortcut);
  if (info.Icon) {
    const QString own = QString::fromLatin1(info.Icon);
    action->setIcon(info.Theme ? ActionIcon(QString::fromLatin1(info.Theme), own) : OwnIcon(own));
  }
  window.addAction(action);
  QObject::connect(action, &QAction::triggered, owner, [command, handler = std::move(handler)] { command(handler); });
  return action;
}

void ApplyHint(QAction* action, const QString& hint) {
  // Only the first bar splits: "Open|Load a profile file" gives the tooltip "Open" and the status
  // text "Load a profile file".
  const qsizetype bar = hint.indexOf(QLatin1Char('|'));
  action->setToolTip(bar < 0 ? hint : hint.left(bar));
  action->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}
