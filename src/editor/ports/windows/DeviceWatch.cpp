#include "ports/DeviceWatch.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include <windows.h>
#include <dbt.h>

// Windows sends WM_DEVICECHANGE to every top-level window when a port arrives or is removed
// (DBT_DEVTYP_PORT, for USB and Bluetooth adapters alike), without registering for it. The filter
// sees the messages of all the program's windows: a port that comes while two windows are open is
// told twice, which the port list's settling time takes as one change.
struct TDeviceWatch::TImpl : QAbstractNativeEventFilter {
  explicit TImpl(TDeviceWatch& owner) : Owner(owner) {}
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "windows_generic_MSG") return false;
    const MSG* msg = static_cast<const MSG*>(message);
    if (msg->message != WM_DEVICECHANGE) return false;
    if (msg->wParam != DBT_DEVICEARRIVAL && msg->wParam != DBT_DEVICEREMOVECOMPLETE) return false;
    const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(msg->lParam);
    if (header && header->dbch_devicetype == DBT_DEVTYP_PORT) emit Owner.Changed();
    return false;  // the message goes on to Qt
  }
  TDeviceWatch& Owner;
};

TDeviceWatch::TDeviceWatch(const std::string&, QObject* parent)
    : QObject(parent), FImpl(std::make_unique<TImpl>(*this)) {
  QCoreApplication::instance()->installNativeEventFilter(FImpl.get());
}

TDeviceWatch::~TDeviceWatch() { QCoreApplication::instance()->removeNativeEventFilter(FImpl.get()); }

bool TDeviceWatch::Valid() const { return true; }
