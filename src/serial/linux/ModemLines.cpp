/*
 * Serves a terminal's modem lines through an already open descriptor: it maps TIOCM bits to ms*
 * flags, sums the driver's error counters and raises or lowers DTR or RTS. The object never closes
 * the descriptor.
 */
#include "ComTypes.h"
#include "ModemLines.h"
#include "PortDevice.h"

#include <linux/serial.h>
#include <sys/ioctl.h>

namespace {

class TTtyModemLines : public TModemLines {
 public:
  explicit TTtyModemLines(int fd) : FFd(fd) {}

  bool GetStatus(uint32_t& status) override {
    int bits = 0;
    // On failure status is left as it was.
    if (::ioctl(FFd, TIOCMGET, &bits) != 0) return false;
    status = 0;
    if (bits & TIOCM_CTS) status |= msCtsOn;
    if (bits & TIOCM_DSR) status |= msDsrOn;
    if (bits & TIOCM_RNG) status |= msRingOn;
    // Carrier detect is reported as msRlsdOn.
    if (bits & TIOCM_CAR) status |= msRlsdOn;
    return true;
  }

  bool GetErrorCount(uint32_t& count) override {
    serial_icounter_struct c{};
    if (::ioctl(FFd, TIOCGICOUNT, &c) != 0) return false;
    // The sum of four counters wraps modulo 2^32.
    count = static_cast<uint32_t>(c.frame) + static_cast<uint32_t>(c.overrun) + static_cast<uint32_t>(c.parity) +
            static_cast<uint32_t>(c.buf_overrun);
    return true;
  }

  void SetLine(int line, bool on) override {
    // Any line other than LineDTR sets RTS.
    int bit = line == LineDTR ? TIOCM_DTR : TIOCM_RTS;
    ::ioctl(FFd, on ? TIOCMBIS : TIOCMBIC, &bit);
  }

 private:
  int FFd;
};

}  // namespace

std::unique_ptr<TModemLines> MakeTtyModemLines(int fd) { return std::make_unique<TTtyModemLines>(fd); }
