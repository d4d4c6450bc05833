#include "commands/ControllerSession.h"

#include "controller/PortSession.h"
#include "dialogs/ProgressWnd.h"
#include "serial/ComPort.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// The transfer's texts for the progress window: its caption and messages are fixed English texts,
// listed for the translations here.
[[maybe_unused]] const char* const TransferTexts[] = {
    QT_TRANSLATE_NOOP("Transfer", "Progress"),        QT_TRANSLATE_NOOP("Transfer", "Reading profile"),
    QT_TRANSLATE_NOOP("Transfer", "Writing profile"), QT_TRANSLATE_NOOP("Transfer", "Write fail"),
    QT_TRANSLATE_NOOP("Transfer", "Readback fail"),
};

constexpr char BackupMessage[] = QT_TRANSLATE_NOOP("Transfer", "Reading the ESC's profile for the backup");

QString Translated(const std::string& text) { return QCoreApplication::translate("Transfer", text.c_str()); }

// Shows a transfer's progress in the progress window, repainting it at once.
class TProgressWSink : public Transfer::TProgressSink {
 public:
  explicit TProgressWSink(TProgressW* window) : FWindow(window) {}
  void Start(const std::string& caption, const std::string& message, int maximum) override {
    if (FWindow) FWindow->StartProgress(Translated(caption), Translated(message), maximum);
  }
  void Message(const std::string& message) override {
    if (FWindow) FWindow->SetProgressMessage(Translated(message));
  }
  void Step() override {
    if (FWindow) FWindow->StepProgress();
  }
  void Finish() override {
    if (FWindow) FWindow->hide();
  }

 private:
  TProgressW* FWindow;
};

// The backup's reading, told apart from a Read in the progress window.
class TBackupProgress : public Transfer::TProgressSink {
 public:
  explicit TBackupProgress(Transfer::TProgressSink& progress) : FProgress(progress) {}
  void Start(const std::string& caption, const std::string&, int maximum) override {
    FProgress.Start(caption, BackupMessage, maximum);
  }
  void Message(const std::string& message) override { FProgress.Message(message); }
  void Step() override { FProgress.Step(); }
  void Finish() override { FProgress.Finish(); }
  bool Cancelled() override { return FProgress.Cancelled(); }

 private:
  Transfer::TProgressSink& FProgress;
};

// Swallows the user's input, wherever it comes from: the window system holds back its own input
// events while the wait hook serves the window, but events posted by other means would get
// through. Input for the answering window, if any, passes.
class TInputDrop : public QObject {
 public:
  explicit TInputDrop(QWidget* answering) : FAnswering(answering) {}

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (FAnswering && (receiver->isWidgetType() ? static_cast<QWidget*>(receiver)->window() == FAnswering
                                                : receiver == static_cast<QObject*>(FAnswering->windowHandle())))
      return false;
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Shortcut:
      case QEvent::ShortcutOverride:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::Drop: return true;
      default: return false;
    }
  }

 private:
  QWidget* FAnswering;
};

}  // namespace

int TControllerSession::FActive = 0;

TControllerSession::TServedWindow::TServedWindow(TComPort& port, QWidget* answering)
    : FPort(port), FInputDrop(new TInputDrop(answering)), FAnswering(answering != nullptr) {
  ++FActive;
  if (!FAnswering) QApplication::setOverrideCursor(Qt::WaitCursor);
  qApp->installEventFilter(FInputDrop.get());
  FPort.HoldHandOvers(true);
  const auto served = FAnswering ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
  FPort.SetWaitHook([served] { QCoreApplication::processEvents(served); });
}

TControllerSession::TServedWindow::~TServedWindow() {
  FPort.SetWaitHook({});
  FPort.HoldHandOvers(false);
  // What the user typed or clicked meanwhile is dropped here instead of being acted on afterwards.
  QCoreApplication::processEvents();
  qApp->removeEventFilter(FInputDrop.get());
  if (!FAnswering) QApplication::restoreOverrideCursor();
  --FActive;
}

TControllerSession::TControllerSession(TComPort& port, const std::string& portName, TProgressW* progress,
                                       QWidget* answering)
    : FPort(port),
      FWindow(port, answering),
      FProgress(std::make_unique<TProgressWSink>(progress)),
      FBackupProgress(std::make_unique<TBackupProgress>(*FProgress)) {
  Transfer::OpenController(FPort, portName);
}

TControllerSession::~TControllerSession() { FPort.Close(); }

TRegisterPort& TControllerSession::Port() { return FPort; }

int TControllerSession::LastReplyCount() const { return FPort.LastReplyCount(); }

void TControllerSession::SetReplyWait(std::chrono::milliseconds wait) { FPort.SetReplyWait(wait); }
