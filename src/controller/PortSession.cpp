/*
 * Opens the named controller port, then raises DTR and RTS on it.
 */
#include "PortSession.h"

#include "serial/ComPort.h"

namespace Transfer {

void OpenController(TComPort& port, const std::string& name) {
  port.SetPort(name);
  port.Open();
  port.SetDTR(true);
  port.SetRTS(true);
}

}  // namespace Transfer
