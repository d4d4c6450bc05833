/*
 * Builds the series window and runs its series once the window is on screen. showEvent queues
 * Start on the event loop; Start takes OnStart out of its slot and calls it, and that callback
 * drives the window through SetStatus, AddLine and SetEnded. Stop and reject only raise FStop and
 * emit StopPressed, so the running callback has to check StopRequested or the signal to end.
 * FRunning decides whether closing the window means Stop or a real close, and FEnded turns the
 * Stop button into Close.
 */
#include "dialogs/SeriesWnd.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

TSeriesW::TSeriesW(QWidget* parent, const QString& port, bool backup)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("SeriesW"));
  setWindowTitle(tr("Write series"));
  QString about = tr("Writes the open profile to each controller that answers on %1, reads every value back, "
                     "and waits until it is unplugged before the next one.")
                      .arg(port);
  // The Write's check against the history does not apply here: every controller after the first
  // differs from the one before behind the same adapter, by design.
  if (backup)
    about += QLatin1Char(' ') + tr("The profile each controller held is read into the history first.") +
             QLatin1Char(' ') +
             tr("Each controller is taken as a new one: it is not compared with what this program last wrote on "
                "this port.");
  About = new QLabel(about, this);
  About->setObjectName(QStringLiteral("About"));
  About->setWordWrap(true);
  Status = new QLabel(this);
  Status->setObjectName(QStringLiteral("Status"));
  Status->setWordWrap(true);
  // Room for two wrapped lines of status from the start.
  Status->setMinimumHeight(2 * Status->fontMetrics().lineSpacing());
  Status->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Lines = new QListWidget(this);
  Lines->setObjectName(QStringLiteral("Lines"));
  Lines->setAccessibleName(tr("Controllers"));
  Lines->setMinimumSize(520, 200);
  StopBtn = new QPushButton(tr("Stop"), this);
  StopBtn->setObjectName(QStringLiteral("StopBtn"));
  StopBtn->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(StopBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(About);
  layout->addWidget(Status);
  layout->addWidget(Lines);
  layout->addLayout(buttons);
  // Before SetEnded the button asks to stop; after it, the same button closes the dialog with
  // accept.
  connect(StopBtn, &QPushButton::clicked, this, [this] {
    if (FEnded)
      accept();
    else
      Stop();
  });
}

void TSeriesW::Start() {
  // std::exchange empties OnStart before the call, so a second show or a second Start finds no
  // callback and returns at once: the series runs at most once.
  auto start = std::exchange(OnStart, {});
  if (!start) return;
  FRunning = true;
  // FRunning is true only while the callback runs, and only then does reject turn a close into
  // Stop.
  start();
  FRunning = false;
}

void TSeriesW::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A zero-time single shot runs Start after the show event has been handled, not inside it.
  QTimer::singleShot(0, this, &TSeriesW::Start);
}

void TSeriesW::reject() {
  if (!FRunning)
    QDialog::reject();
  else
    Stop();
}

void TSeriesW::Stop() {
  // Repeated presses or closes emit StopPressed only once; the button stays disabled until
  // SetEnded enables it again as Close.
  if (FStop) return;
  FStop = true;
  StopBtn->setEnabled(false);
  SetStatus(tr("Stopping after the register command under way..."));
  emit StopPressed();
}

void TSeriesW::SetStatus(const QString& status) {
  if (status == Status->text()) return;  // each probe of a wait tells it again: said once
  Status->setText(status);
  Status->setAccessibleName(status);
  // A NameChanged event, so a screen reader speaks the new status.
  QAccessibleEvent event(Status, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
  emit StatusSet(status);
}

void TSeriesW::AddLine(const QString& line) {
  auto* item = new QListWidgetItem(line, Lines);
  Lines->setCurrentItem(item);
  Lines->scrollToItem(item);
  // The list's description is its newest line, so that a screen reader says each as it comes.
  Lines->setAccessibleDescription(line);
  QAccessibleEvent event(Lines, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

void TSeriesW::SetEnded(const QString& summary) {
  FEnded = true;
  SetStatus(summary);
  StopBtn->setText(tr("Close"));
  StopBtn->setEnabled(true);
  StopBtn->setFocus();
}
