#pragma once
// What the serial component asks of the operating system: the one header between the shared files
// and the platform's rooms. linux/ answers it with a terminal device, poll and an eventfd; windows/
// with a COM device opened for overlapped I/O, comm events and event objects. The build compiles
// one room; no shared file asks which.

#include "ComTypes.h"
#include "ModemLines.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

// One open serial device, prepared for the controller's line. All of it runs on the GUI thread
// except WaitEvents, which the event thread alone calls.
class TPortDevice {
 public:
  virtual ~TPortDevice() = default;

  // Sets 19200 baud and the given character format, no flow control, raw bytes; empty when the
  // device took it, otherwise why not, in words for the user.
  virtual TPhrases SetParams(uint8_t dataBits, TParity parity, TStopBit stopBits) = 0;
  // Requests the driver's queue sizes in bytes; where the driver's buffers are fixed, nothing.
  virtual void SetQueueSizes(uint32_t in, uint32_t out) = 0;
  // Raises (on) or lowers LineDTR or LineRTS.
  virtual void SetLine(int line, bool on) = 0;

  // Event thread: waits for the next line events. True with the ev* bits in `events` and the
  // modem status sampled before them in `modemStatus`; false once a stop has been requested.
  virtual bool WaitEvents(uint32_t& events, uint32_t& modemStatus) = 0;
  // Makes the event thread's WaitEvents return false, now or at its next call.
  virtual void RequestStop() = 0;

  // Bytes waiting in the input queue (0 when the device cannot tell); clears a line error.
  virtual uint32_t InputWaiting() = 0;
  // Discards every byte received and not yet read, in the driver's queue and the device's.
  virtual void DiscardInput() = 0;
  // Reads up to `count` (> 0) bytes within `limit`, calling `wait` at least every 10 ms while
  // they are awaited; returns the number read.
  virtual int Read(void* buffer, int count, const TWaitHook& wait, std::chrono::milliseconds limit) = 0;
  // Hands `count` bytes to the driver within the write limit of half a second; returns the
  // number it took (fewer when it refused them or the device went away).
  virtual int Write(const void* buffer, int count, const TWaitHook& wait) = 0;
};

// Opens the device `name` exclusively and prepares it: 19200 8N1 raw, queues purged, DTR and RTS
// lowered. `lines`, when given, replaces the device's own modem lines. All or nothing: on
// failure the result is null, nothing stays open and `failure` says why, in words for the user.
std::unique_ptr<TPortDevice> OpenPortDevice(const std::string& name, const TModemLinesFactory& lines,
                                            TPhrases& failure);

// The calling thread's priority: raised while the event thread watches the line (`watching`),
// the lowest while it winds down.
void SetEventThreadPriority(bool watching);
