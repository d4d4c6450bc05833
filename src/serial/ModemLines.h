#pragma once
// Modem lines and line-error counters of a serial device, behind a small interface: pseudo-terminals
// and some adapters have neither, and tests replace the device's lines with their own.

#include <cstdint>
#include <functional>
#include <memory>

// The output lines SetLine takes (the values of Linux's TIOCM_DTR and TIOCM_RTS).
constexpr int LineDTR = 0x002;
constexpr int LineRTS = 0x004;

class TModemLines {
 public:
  virtual ~TModemLines() = default;
  // The current CTS, DSR, ring and carrier states as MS_* bits; false when the device has no
  // modem lines. Called on the event thread.
  virtual bool GetStatus(uint32_t& status) = 0;
  // Framing, overrun and parity errors counted since the device was opened; false when the
  // device keeps no count. Called on the event thread.
  virtual bool GetErrorCount(uint32_t& count) = 0;
  // Raises (on) or lowers one output line, LineDTR or LineRTS. Called on the GUI thread; a
  // device without modem lines ignores it.
  virtual void SetLine(int line, bool on) = 0;
};

// Makes the line access for an open device: a file descriptor on Linux, a HANDLE on Windows. The
// device outlives the object.
using TModemLinesFactory = std::function<std::unique_ptr<TModemLines>(intptr_t device)>;
