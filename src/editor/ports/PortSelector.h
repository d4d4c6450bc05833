#pragma once
// The port list of the main window (`cbPorts`): USB adapters first, then Bluetooth, then built-in
// ports, each described in the opened list; filled at start-up with the port the user chose in an
// earlier run selected, else the first, then following the ports that come and go, told by the
// system (TDeviceWatch), so that it costs nothing while nothing changes. Which port is
// selected when ports come and go is ChoosePort's rule: a selected port that goes away stays
// selected, shown as unplugged, until it comes back or the user picks another; the port the user
// chose is never replaced by a port the user did not mean, while a port the program selected on
// its own gives way to an adapter that is plugged in. The port the user picks is remembered
// between runs in the desktop's settings store. Who holds a port is looked up only when the list is opened, when it
// changes and before a controller command. GUI thread only.

#include "serial/PortList.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QTimer;
class QWidget;
class TDeviceWatch;

class TPortSelector : public QObject {
  Q_OBJECT
 public:
  // Lists the serial ports that may be opened, as device paths, in any order.
  using TPortLister = std::function<std::vector<std::string>()>;
  // What a port is (TPortEntry), from its path: DescribePort, or what a test makes up.
  using TDescriber = std::function<TPortEntry(const std::string&)>;
  // Runs one refresh of the list; the window passes its error guard.
  using TRunner = std::function<void(const std::function<void()>&)>;
  // True while the window runs a controller command or a drag (the window's one guard).
  using TBusy = std::function<bool()>;
  static std::vector<std::string> ListComPorts();
  // After a change under the device folder, the list is taken again this much later (udev makes a
  // port's links and sets its access right after the node appears). Without a watch (the system
  // refused one) the list is taken every PortPollMs instead.
  static constexpr int SettleMs = 150;
  static constexpr int PortPollMs = 1000;

  // `cbPorts` is placed in `parent` (the "Port" group box) and filled from `ports` at once; ports
  // come and go under `portFolder`.
  TPortSelector(QWidget* parent, TPortLister ports, TRunner run, TBusy busy, const std::string& portFolder = "/dev");
  ~TPortSelector() override;

  // The selected port's device path, also while it is unplugged; empty when none is selected.
  std::string CurrentPort() const;
  // The selected port as listed, with its description and adapter as last seen; empty Path: none.
  TPortEntry CurrentEntry() const;
  // The port at `path` as the system describes it now, for the look just before a command opens it.
  TPortEntry DescribeNow(const std::string& path) const { return FDescriber(path); }
  // Describes the ports from the next look at them on.
  void SetDescriber(TDescriber describer) { FDescriber = std::move(describer); }
  // "FT232R USB UART, FTDI, serial number A9X3KQ2": what the port is, and which adapter.
  static QString AdapterNamed(const TPortEntry& port);
  // "/dev/ttyUSB0 (FT232R USB UART, FTDI, serial number A9X3KQ2)": the port and its adapter.
  static QString Named(const TPortEntry& port);
  // The listed ports, top to bottom, an unplugged selected one included.
  QStringList Ports() const;
  // Selects `port` when it is listed, as the user's own choice.
  void SelectPort(const QString& port);
  // The port the user chose last, kept in the desktop's settings store between runs.
  static TPortChoice RememberedPort();
  static void RememberPort(const TPortChoice& port);
  // Takes the ports that came and went since the last look. Not while the window is busy (a
  // controller command has the port, or a drag runs), nor while the user has the list open: then
  // a little later.
  void PortPollTimer();
  // Looks up who holds each listed port and says so in the list.
  void MarkPortsInUse();

 private:
  // Lists `ports` (the ports there) with `select` selected: one of them, the selected port that
  // is not there any more, or none.
  void Show(std::vector<TPortEntry> ports, const TPortSelection& select);
  std::vector<TPortEntry> Described(const std::vector<std::string>& paths) const;
  void ShowLabels();
  // The user picked the port in `row`.
  void Picked(int row);
  // The listed ports without the unplugged one.
  std::vector<TPortEntry> PortsThere() const;

  TPortLister FPortLister;
  TBusy FBusy;
  QComboBox* cbPorts;
  QTimer* PortPoll;
  TDeviceWatch* FWatch;
  std::vector<TPortEntry> FPorts;  // as listed, an unplugged selected one included
  int FUnpluggedRow = -1;          // the selected port's row while it is not there; -1 otherwise
  TPortEntry FSelected;            // the selected port as last seen there; empty Path: none
  bool FSelectedByUser = false;    // the user chose it (TPortSelection)
  TDescriber FDescriber = [](const std::string& path) { return DescribePort(path); };
};
