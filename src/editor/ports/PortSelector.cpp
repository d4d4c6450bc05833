#include "ports/PortSelector.h"

#include "ports/DeviceWatch.h"
#include "settings/SharedSettings.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

constexpr int LabelRole = Qt::UserRole;  // what the port is, beside its path in the opened list

// The closed box shows the path; before its list opens, it lets the selector look up who holds the
// ports, so that the list says so.
class TPortBox : public QComboBox {
 public:
  TPortBox(QWidget* parent, std::function<void()> beforeOpen) : QComboBox(parent), FBeforeOpen(std::move(beforeOpen)) {}
  void showPopup() override {
    FBeforeOpen();
    QComboBox::showPopup();
  }

 private:
  std::function<void()> FBeforeOpen;
};

// The opened list shows each path with what the port is: "/dev/ttyUSB0 — FT232R USB UART, FTDI".
class TPortItemDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  static QString Text(const QModelIndex& index) {
    const QString label = index.data(LabelRole).toString();
    const QString path = index.data(Qt::DisplayRole).toString();
    return label.isEmpty() ? path : path + QStringLiteral(" \u2014 ") + label;
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = Text(index);
  }
};


// The same ports, each under the same name and on the same adapter.
bool SamePorts(const std::vector<TPortEntry>& a, const std::vector<TPortEntry>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const TPortEntry& x, const TPortEntry& y) { return ChoiceOf(x) == ChoiceOf(y); });
}

// The three descriptions the list gives itself, in the user's language; what an adapter says of
// itself stays as it is.
QString DescriptionText(const std::string& description) {
  static const char* const own[] = {QT_TRANSLATE_NOOP("TPortSelector", "built-in serial port"),
                                    QT_TRANSLATE_NOOP("TPortSelector", "Bluetooth serial port"),
                                    QT_TRANSLATE_NOOP("TPortSelector", "USB serial adapter")};
  for (const char* text : own)
    if (description == text) return TPortSelector::tr(text);
  return QString::fromStdString(description);
}

}  // namespace

std::vector<TPortEntry> TPortSelector::Described(const std::vector<std::string>& paths) const {
  std::vector<TPortEntry> ports;
  for (const auto& path : paths) ports.push_back(FDescriber(path));
  std::stable_sort(ports.begin(), ports.end(), PortListLess);
  return ports;
}

QString TPortSelector::AdapterNamed(const TPortEntry& port) {
  const QString what = DescriptionText(port.Description);
  const std::string serial = AdapterSerial(port.Adapter);
  return serial.empty() ? what : tr("%1, serial number %2").arg(what, QString::fromStdString(serial));
}

QString TPortSelector::Named(const TPortEntry& port) {
  const QString what = AdapterNamed(port), path = QString::fromStdString(port.Path);
  return what.isEmpty() ? path : QStringLiteral("%1 (%2)").arg(path, what);
}

// The selector describes and orders the paths itself, so that any lister's ports are shown alike.
std::vector<std::string> TPortSelector::ListComPorts() { return ListSerialPortPaths(); }

TPortSelector::TPortSelector(QWidget* parent, TPortLister ports, TRunner run, TBusy busy, const std::string& portFolder)
    : QObject(parent),
      FPortLister(std::move(ports)),
      FBusy(std::move(busy)),
      cbPorts(new TPortBox(parent, [this] { MarkPortsInUse(); })),
      PortPoll(new QTimer(this)),
      FWatch(new TDeviceWatch(portFolder, this)) {
  cbPorts->setObjectName(QStringLiteral("cbPorts"));
  cbPorts->setGeometry(6, 17, 99, 21);
  cbPorts->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  cbPorts->setItemDelegate(new TPortItemDelegate(cbPorts));
  // A port picked in the list, with the mouse or the keys, is the user's own choice.
  connect(cbPorts, &QComboBox::activated, this, [this](int row) { Picked(row); });
  connect(cbPorts, &QComboBox::currentIndexChanged, this,
          [this] { cbPorts->setToolTip(cbPorts->currentData(Qt::ToolTipRole).toString()); });
  // Who holds a port is not looked up here: that reads every process's open files, and start-up
  // should not wait for it. The list looks when it is opened.
  std::vector<TPortEntry> listed = Described(FPortLister());
  const TPortSelection select = ChoosePort({}, listed, {RememberedPort(), true}, true);
  Show(std::move(listed), select);
  cbPorts->setEnabled(true);

  PortPoll->setObjectName(QStringLiteral("PortPoll"));
  connect(PortPoll, &QTimer::timeout, this, [this, run = std::move(run)] { run([this] { PortPollTimer(); }); });
  if (FWatch->Valid()) {
    PortPoll->setSingleShot(true);
    connect(FWatch, &TDeviceWatch::Changed, this, [this] {
      if (!PortPoll->isActive()) PortPoll->start(SettleMs);
    });
  } else {
    PortPoll->start(PortPollMs);
  }
}

TPortSelector::~TPortSelector() = default;

std::string TPortSelector::CurrentPort() const {
  return cbPorts->currentIndex() >= 0 ? cbPorts->currentText().toStdString() : std::string();
}

TPortEntry TPortSelector::CurrentEntry() const {
  const int row = cbPorts->currentIndex();
  return row >= 0 && row < static_cast<int>(FPorts.size()) ? FPorts[static_cast<size_t>(row)] : TPortEntry();
}

QStringList TPortSelector::Ports() const {
  QStringList items;
  for (int i = 0; i < cbPorts->count(); ++i) items << cbPorts->itemText(i);
  return items;
}

void TPortSelector::SelectPort(const QString& port) {
  const int row = cbPorts->findText(port);
  if (row < 0) return;
  cbPorts->setCurrentIndex(row);
  Picked(row);
}

TPortChoice TPortSelector::RememberedPort() { return SharedSettings::RememberedPort(); }

void TPortSelector::RememberPort(const TPortChoice& port) { SharedSettings::RememberPort(port); }

// The unplugged port leaves the list once the user picks another.
void TPortSelector::Picked(int row) {
  if (row < 0 || row >= static_cast<int>(FPorts.size())) return;
  FSelected = FPorts[static_cast<size_t>(row)];
  FSelectedByUser = true;
  RememberPort(ChoiceOf(FSelected));
  if (FUnpluggedRow >= 0 && row != FUnpluggedRow) Show(PortsThere(), {ChoiceOf(FSelected), true});
}

std::vector<TPortEntry> TPortSelector::PortsThere() const {
  std::vector<TPortEntry> ports = FPorts;
  if (FUnpluggedRow >= 0) ports.erase(ports.begin() + FUnpluggedRow);
  return ports;
}

void TPortSelector::PortPollTimer() {
  if (FBusy() || cbPorts->view()->isVisible()) {
    if (PortPoll->isSingleShot()) PortPoll->start(SettleMs);  // look again once the way is clear
    return;
  }
  std::vector<TPortEntry> ports = Described(FPortLister());
  const std::vector<TPortEntry> before = PortsThere();
  if (SamePorts(ports, before)) return;
  const TPortSelection select = ChoosePort(before, ports, {ChoiceOf(FSelected), FSelectedByUser}, false);
  MarkHolders(ports);
  Show(std::move(ports), select);
}

void TPortSelector::MarkPortsInUse() {
  MarkHolders(FPorts);
  ShowLabels();
}

void TPortSelector::Show(std::vector<TPortEntry> ports, const TPortSelection& select) {
  FPorts = std::move(ports);
  FUnpluggedRow = -1;
  FSelectedByUser = select.ByUser;
  int row = -1;
  if (const TPortEntry* there = FindChoice(FPorts, select.Port)) {
    FSelected = *there;
    row = static_cast<int>(there - FPorts.data());
  } else if (select.Port.Path.empty()) {
    FSelected = {};
  } else {
    // The selected port is not there (ChoosePort keeps it): it keeps its place in the list's
    // order, as when it was plugged in.
    FSelected.InUseBy.clear();
    const auto at = std::upper_bound(FPorts.begin(), FPorts.end(), FSelected, PortListLess);
    row = FUnpluggedRow = static_cast<int>(at - FPorts.begin());
    FPorts.insert(at, FSelected);
  }
  const QSignalBlocker quiet(cbPorts);
  cbPorts->clear();
  for (const auto& port : FPorts) cbPorts->addItem(QString::fromStdString(port.Path));
  ShowLabels();
  cbPorts->setCurrentIndex(row);
  cbPorts->setToolTip(cbPorts->currentData(Qt::ToolTipRole).toString());
}

void TPortSelector::ShowLabels() {
  int widest = 140;  // the list shows whole device paths
  const QFontMetrics metrics(cbPorts->view()->font());
  for (size_t i = 0; i < FPorts.size() && static_cast<int>(i) < cbPorts->count(); ++i) {
    const int row = static_cast<int>(i);
    const QString label = row == FUnpluggedRow ? tr("unplugged") : QString::fromStdString(PortLabel(FPorts[i]));
    cbPorts->setItemData(row, label, LabelRole);
    cbPorts->setItemData(row, label, Qt::ToolTipRole);
    widest = std::max(widest, metrics.horizontalAdvance(TPortItemDelegate::Text(cbPorts->model()->index(row, 0))) + 24);
  }
  cbPorts->view()->setMinimumWidth(widest);
  cbPorts->setToolTip(cbPorts->currentData(Qt::ToolTipRole).toString());
}
