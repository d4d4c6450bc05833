#pragma once
// Tells the port list when serial ports may have come or gone, from the system's own notices, so
// that nothing is done while nothing changes: on Linux a watch on the device folder, on Windows
// the device notifications every top-level window receives (WM_DEVICECHANGE for ports).

#include <QObject>

#include <memory>
#include <string>

class TDeviceWatch : public QObject {
  Q_OBJECT
 public:
  // `portFolder` is where port nodes come and go (Linux only).
  TDeviceWatch(const std::string& portFolder, QObject* parent);
  ~TDeviceWatch() override;
  // False when the system refused the watch: the port list then looks now and then instead.
  bool Valid() const;

 signals:
  void Changed();

 private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};
