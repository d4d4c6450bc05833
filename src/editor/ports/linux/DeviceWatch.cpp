/*
 * Holds a TPortWatch made from the port folder and, when it is valid, a QSocketNotifier on its
 * descriptor; Changed is emitted whenever TakeEvents reports something.
 */
#include "ports/DeviceWatch.h"

#include "serial/LinuxPorts.h"

#include <QSocketNotifier>

struct TDeviceWatch::TImpl {
  explicit TImpl(const std::string& folder) : Watch(folder) {}
  TPortWatch Watch;
};

TDeviceWatch::TDeviceWatch(const std::string& portFolder, QObject* parent)
    : QObject(parent), FImpl(std::make_unique<TImpl>(portFolder)) {
  // An invalid watch gets no notifier, so Changed never fires.
  if (!Valid()) return;
  auto* notifier = new QSocketNotifier(FImpl->Watch.Fd(), QSocketNotifier::Read, this);
  connect(notifier, &QSocketNotifier::activated, this, [this] {
    if (FImpl->Watch.TakeEvents()) emit Changed();
  });
}

TDeviceWatch::~TDeviceWatch() = default;

bool TDeviceWatch::Valid() const { return FImpl->Watch.Valid(); }
