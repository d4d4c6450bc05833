#pragma once
// Types shared by the serial port component and its event thread.

#include "common/Phrase.h"

#include <cstdint>
#include <functional>
#include <string>

// Raised by the serial port component with a fixed message text, or with the phrases of one that a
// program translates.
class EComError : public EPhrased {
 public:
  using EPhrased::EPhrased;
};

enum TParity : uint8_t { ptNONE = 0, ptODD = 1, ptEVEN = 2, ptMARK = 3, ptSPACE = 4 };
enum TStopBit : uint8_t { sbONE = 0, sbONE5 = 1, snTWO = 2 };
enum TReceiveMode : uint8_t { rmRAW = 0, rmTERM = 1 };

// Called again and again while a register command waits on the device, on the thread that issued
// the command (see TComPort::SetWaitHook).
using TWaitHook = std::function<void()>;

// Line event bits handed from the event thread to the dispatch on the GUI thread. The values are
// those Windows gives its own (checked in windows/Win32Device.cpp), so that its bits pass unchanged.
constexpr uint32_t evRxChar = 0x0001;
constexpr uint32_t evCts = 0x0008;
constexpr uint32_t evDsr = 0x0010;
constexpr uint32_t evRlsd = 0x0020;
constexpr uint32_t evErr = 0x0080;
constexpr uint32_t evRing = 0x0100;

// Modem status bits, as sampled from the device; the values are Windows' own too.
constexpr uint32_t msCtsOn = 0x10;
constexpr uint32_t msDsrOn = 0x20;
constexpr uint32_t msRingOn = 0x40;
constexpr uint32_t msRlsdOn = 0x80;
