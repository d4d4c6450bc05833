// The serial device on Windows: a COM device opened exclusively for overlapped I/O. Line events
// come from an overlapped WaitCommEvent, the stop signal is an event object, and reads and writes
// are overlapped, each with a record and an event of its own.
//
// The component's line event and modem status bits (ComTypes.h) carry the values of Windows' own
// EV_* and MS_* bits, so that the bits Windows reports pass through unchanged.
#include "SerialSystem.h"
#include "WindowsPorts.h"
#include "common/windows/WinText.h"

#include <windows.h>
#include <mmsystem.h>

#include <algorithm>
#include <chrono>

static_assert(evRxChar == EV_RXCHAR && evCts == EV_CTS && evDsr == EV_DSR && evRlsd == EV_RLSD && evErr == EV_ERR &&
              evRing == EV_RING);
static_assert(msCtsOn == MS_CTS_ON && msDsrOn == MS_DSR_ON && msRingOn == MS_RING_ON && msRlsdOn == MS_RLSD_ON);

namespace {

constexpr DWORD WatchedEvents = 0x01B9;  // received character, CTS, DSR, RLSD, line error, ring
constexpr DWORD PurgeAll = PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR;  // 0x0F
constexpr DWORD PrepareQueueSize = 512;  // bytes, in and out, while the device is prepared
constexpr DWORD TransferLimitMs = 500;   // total limit of one read or write call
constexpr int WaitSliceMs = 10;          // longest stretch between two calls of a wait hook

int MsLeft(std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// The line record for 19200 baud in the given format; the flag word fBinary alone (no parity
// check, no flow control of any kind, DTR and RTS left to EscapeCommFunction). The record's other
// members keep what the driver returned.
void SetLineRecord(DCB& dcb, uint8_t dataBits, TParity parity, TStopBit stopBits) {
  dcb.BaudRate = CBR_19200;
  dcb.ByteSize = dataBits >= 5 && dataBits <= 8 ? dataBits : 8;
  dcb.Parity = parity <= ptSPACE ? parity : ptNONE;  // NOPARITY ... SPACEPARITY have TParity's values
  dcb.StopBits = stopBits;                            // ONESTOPBIT, ONE5STOPBITS, TWOSTOPBITS likewise
  dcb.fBinary = 1;
  dcb.fParity = 0;
  dcb.fOutxCtsFlow = 0;
  dcb.fOutxDsrFlow = 0;
  dcb.fDtrControl = DTR_CONTROL_DISABLE;
  dcb.fDsrSensitivity = 0;
  dcb.fTXContinueOnXoff = 0;
  dcb.fOutX = 0;
  dcb.fInX = 0;
  dcb.fErrorChar = 0;
  dcb.fNull = 0;
  dcb.fRtsControl = RTS_CONTROL_DISABLE;
  dcb.fAbortOnError = 0;
}

// Reads the line record, sets it for the controller and writes it back; empty when the driver took
// it, otherwise why not.
TPhrases ApplyLineRecord(HANDLE port, uint8_t dataBits, TParity parity, TStopBit stopBits, DWORD queueSize = 0) {
  DCB dcb{};
  dcb.DCBlength = sizeof dcb;
  if (!::GetCommState(port, &dcb))
    return {{Message::Phrase("The port's line settings cannot be read: %1"), {SystemErrorText(::GetLastError())}}};
  SetLineRecord(dcb, dataBits, parity, stopBits);
  if (queueSize) ::SetupComm(port, queueSize, queueSize);
  if (!::SetCommState(port, &dcb))
    return {{Message::Phrase("The port does not take the line settings (19200 baud): %1"),
             {SystemErrorText(::GetLastError())}}};
  return {};
}

class TWinModemLines : public TModemLines {
 public:
  explicit TWinModemLines(HANDLE port) : FPort(port) {}
  // A device without modem lines fails: Wine's COM port on a pseudo-terminal does, where Windows'
  // drivers report the lines of every adapter.
  bool GetStatus(uint32_t& status) override {
    DWORD bits = 0;
    if (!::GetCommModemStatus(FPort, &bits)) return false;
    status = bits & (msCtsOn | msDsrOn | msRingOn | msRlsdOn);
    return true;
  }
  // Windows reports line errors as EV_ERR itself.
  bool GetErrorCount(uint32_t&) override { return false; }
  void SetLine(int line, bool on) override {
    ::EscapeCommFunction(FPort, line == LineDTR ? (on ? SETDTR : CLRDTR) : (on ? SETRTS : CLRRTS));
  }

 private:
  HANDLE FPort;
};

class TWin32Device : public TPortDevice {
 public:
  TWin32Device(TWinHandle port, TWinHandle stop, TWinHandle waitEvent, TWinHandle readEvent, TWinHandle writeEvent,
               const TModemLinesFactory& lines)
      : FPort(std::move(port)),
        FStopEvent(std::move(stop)),
        FWaitEvent(std::move(waitEvent)),
        FReadEvent(std::move(readEvent)),
        FWriteEvent(std::move(writeEvent)),
        FLines(lines ? lines(reinterpret_cast<intptr_t>(FPort.Get())) : std::make_unique<TWinModemLines>(FPort.Get())) {
    // The 40 ms pause of a register command sleeps; the system's default timer tick (15.6 ms)
    // would stretch it to 47 ms while the port is open. (Wine's Sleep keeps time without it.)
    ::timeBeginPeriod(1);
  }
  ~TWin32Device() override {
    FLines.reset();
    ::timeEndPeriod(1);
  }

  TPhrases SetParams(uint8_t dataBits, TParity parity, TStopBit stopBits) override {
    return ApplyLineRecord(FPort.Get(), dataBits, parity, stopBits);
  }
  void SetQueueSizes(uint32_t in, uint32_t out) override { ::SetupComm(FPort.Get(), in, out); }
  void SetLine(int line, bool on) override { FLines->SetLine(line, on); }

  void ResetLines() {
    ::PurgeComm(FPort.Get(), PurgeAll);
    SetLine(LineDTR, false);
    SetLine(LineRTS, false);
  }

  bool WaitEvents(uint32_t& events, uint32_t& modemStatus) override;
  void RequestStop() override { ::SetEvent(FStopEvent.Get()); }

  uint32_t InputWaiting() override {
    DWORD errors = 0;
    COMSTAT stat{};
    return ::ClearCommError(FPort.Get(), &errors, &stat) ? stat.cbInQue : 0;
  }
  // No read is under way while the GUI thread calls this: the driver's input buffer alone holds
  // what came.
  void DiscardInput() override { ::PurgeComm(FPort.Get(), PURGE_RXCLEAR); }

  int Read(void* buffer, int count, const TWaitHook& wait, std::chrono::milliseconds limit) override {
    auto* out = static_cast<char*>(buffer);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int got = 0;
    // The driver ends each read after its own half second; a longer limit reads again.
    while (got < count && MsLeft(deadline) > 0) {
      DWORD n = 0;
      if (!Transfer(false, out + got, count - got, wait, MsLeft(deadline), n)) break;
      got += static_cast<int>(n);
    }
    return got;
  }

  int Write(const void* buffer, int count, const TWaitHook& wait) override {
    // Awaited, unlike a fire-and-forget write: the overlapped record must outlive the transfer.
    // Three bytes take 1.6 ms at 19200 baud.
    DWORD n = 0;
    Transfer(true, const_cast<void*>(buffer), count, wait, TransferLimitMs, n);
    return static_cast<int>(n);
  }

 private:
  bool Transfer(bool write, void* data, int count, const TWaitHook& wait, int ms, DWORD& done);
  // The event thread's way out once the device has gone: only the stop is awaited.
  bool WaitForStop() {
    ::WaitForSingleObject(FStopEvent.Get(), INFINITE);
    return false;
  }

  TWinHandle FPort;
  TWinHandle FStopEvent;  // manual reset; set once a stop was requested
  TWinHandle FWaitEvent;  // the event thread's, for its overlapped WaitCommEvent
  TWinHandle FReadEvent, FWriteEvent;
  std::unique_ptr<TModemLines> FLines;
  // The event thread's own.
  OVERLAPPED FWaitOverlapped{};
  DWORD FEventBits = 0;  // written by the system when the wait completes
  bool FDeviceGone = false;
};

bool TWin32Device::WaitEvents(uint32_t& events, uint32_t& modemStatus) {
  const HANDLE port = FPort.Get();
  while (!FDeviceGone) {
    FWaitOverlapped = OVERLAPPED{};
    FWaitOverlapped.hEvent = FWaitEvent.Get();
    ::ResetEvent(FWaitEvent.Get());
    FEventBits = 0;
    const BOOL done = ::WaitCommEvent(port, &FEventBits, &FWaitOverlapped);
    const DWORD error = done ? ERROR_SUCCESS : ::GetLastError();
    // The modem status as it is before the event, read at once.
    uint32_t before = 0;
    FLines->GetStatus(before);
    bool completed = done;
    if (!done && error == ERROR_IO_PENDING) {
      const HANDLE both[2] = {FStopEvent.Get(), FWaitEvent.Get()};
      const DWORD r = ::WaitForMultipleObjects(2, both, FALSE, INFINITE);
      if (r == WAIT_OBJECT_0) {
        // A mask of 0 ends the pending wait; the record must not be left while it is pending.
        ::SetCommMask(port, 0);
        ::CancelIoEx(port, &FWaitOverlapped);
        DWORD n = 0;
        ::GetOverlappedResult(port, &FWaitOverlapped, &n, TRUE);
        return false;
      }
      DWORD n = 0;
      completed = r == WAIT_OBJECT_0 + 1 && ::GetOverlappedResult(port, &FWaitOverlapped, &n, FALSE);
    }
    if (::WaitForSingleObject(FStopEvent.Get(), 0) == WAIT_OBJECT_0) return false;  // the stop wins
    if (!completed) {
      // The device went away (an adapter unplugged): what it still held is handed on once, then
      // it is no longer watched, so that a failing wait does not turn into a busy loop.
      FDeviceGone = true;
      events = evRxChar;
      modemStatus = before;
      return true;
    }
    if (FEventBits == 0) continue;
    events = FEventBits;
    modemStatus = before;
    return true;
  }
  return WaitForStop();
}

// Starts an overlapped read or write of `count` bytes and waits for it at most `ms`, calling
// `wait` every 10 ms; `done` gets the bytes moved. False when it could not be started.
bool TWin32Device::Transfer(bool write, void* data, int count, const TWaitHook& wait, int ms, DWORD& done) {
  const HANDLE port = FPort.Get();
  const HANDLE event = write ? FWriteEvent.Get() : FReadEvent.Get();
  OVERLAPPED ov{};
  ov.hEvent = event;  // ReadFile and WriteFile reset it as they start
  done = 0;
  const BOOL started = write ? ::WriteFile(port, data, static_cast<DWORD>(count), nullptr, &ov)
                             : ::ReadFile(port, data, static_cast<DWORD>(count), nullptr, &ov);
  if (!started && ::GetLastError() != ERROR_IO_PENDING) return false;
  // However this function is left (a wait hook may throw), the transfer is finished first, and
  // cancelled when it is still under way: the record lives on this stack.
  struct TFinish {
    HANDLE Port;
    OVERLAPPED& Ov;
    DWORD& Done;
    bool Cancel = true;
    ~TFinish() {
      if (Cancel) ::CancelIoEx(Port, &Ov);
      ::GetOverlappedResult(Port, &Ov, &Done, TRUE);
    }
  } finish{port, ov, done};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    const int left = MsLeft(deadline);
    const DWORD r = ::WaitForSingleObject(event, static_cast<DWORD>(wait ? std::min(left, WaitSliceMs) : left));
    if (r == WAIT_OBJECT_0) {
      finish.Cancel = false;
      return true;
    }
    if (r != WAIT_TIMEOUT || MsLeft(deadline) == 0) return true;
    if (wait) wait();
  }
}

}  // namespace

std::unique_ptr<TPortDevice> OpenPortDevice(const std::string& name, const TModemLinesFactory& lines,
                                            TPhrases& failure) {
  // Exclusive (no sharing), existing devices only, overlapped.
  TWinHandle port(::CreateFileW(Widen(WindowsDevicePath(name)).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr));
  if (!port.Valid()) {
    failure = {Verbatim(SystemErrorText(::GetLastError()))};
    return nullptr;
  }
  failure = ApplyLineRecord(port.Get(), 8, ptNONE, sbONE, PrepareQueueSize);
  if (!failure.empty()) return nullptr;
  ::SetCommMask(port.Get(), WatchedEvents);
  // A read ends when all its bytes have come or half a second after it began; a write is limited
  // to half a second.
  COMMTIMEOUTS timeouts{};
  timeouts.ReadTotalTimeoutConstant = TransferLimitMs;
  timeouts.WriteTotalTimeoutConstant = TransferLimitMs;
  ::SetCommTimeouts(port.Get(), &timeouts);
  TWinHandle stop(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
  TWinHandle waitEvent(::CreateEventW(nullptr, TRUE, TRUE, nullptr));
  TWinHandle readEvent(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
  TWinHandle writeEvent(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
  if (!stop.Valid() || !waitEvent.Valid() || !readEvent.Valid() || !writeEvent.Valid()) {
    failure = {{Message::Phrase("The port's events cannot be created: %1"), {SystemErrorText(::GetLastError())}}};
    return nullptr;
  }
  auto device = std::make_unique<TWin32Device>(std::move(port), std::move(stop), std::move(waitEvent),
                                               std::move(readEvent), std::move(writeEvent), lines);
  device->ResetLines();
  return device;
}

void SetEventThreadPriority(bool watching) {
  ::SetThreadPriority(::GetCurrentThread(), watching ? THREAD_PRIORITY_ABOVE_NORMAL : THREAD_PRIORITY_LOWEST);
}
