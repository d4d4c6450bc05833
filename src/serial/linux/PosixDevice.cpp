// The serial device on Linux: a terminal device opened exclusively, its events found by poll(),
// the stop signal an eventfd, modem lines and error counters sampled where the device has them.
#include "PortDevice.h"
#include "SerialSystem.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <termios.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

// How often modem lines and error counters are sampled, where the device has them.
constexpr int LineSampleMs = 25;
// Longest stretch between two calls of a wait hook.
constexpr int WaitSliceMs = 10;

// Milliseconds left until `deadline`, rounded up so that a wait never ends before it.
int MsLeft(std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Event bits for the lines that differ between two modem status samples.
uint32_t ChangedLines(uint32_t before, uint32_t now) {
  const uint32_t diff = before ^ now;
  uint32_t events = 0;
  if (diff & msCtsOn) events |= evCts;
  if (diff & msDsrOn) events |= evDsr;
  if (diff & msRlsdOn) events |= evRlsd;
  if (diff & msRingOn) events |= evRing;
  return events;
}

// Waits until `fd` shows one of `events` or `deadline` passes; with a wait hook, in short slices
// that call the hook in between. Returns poll's result (0 when the time is up) and its revents.
int PollUntil(int fd, short events, std::chrono::steady_clock::time_point deadline, const TWaitHook& wait,
              short& revents) {
  for (;;) {
    const int left = MsLeft(deadline);
    pollfd p{fd, events, 0};
    const int r = ::poll(&p, 1, wait ? std::min(left, WaitSliceMs) : left);
    if (r < 0 && errno == EINTR) continue;
    if (r != 0 || MsLeft(deadline) == 0) {
      revents = p.revents;
      return r;
    }
    wait();
  }
}

class TPosixDevice : public TPortDevice {
 public:
  TPosixDevice(TPortHandle port, TFileHandle stop, std::unique_ptr<TModemLines> lines)
      : FPort(std::move(port)), FStopEvent(std::move(stop)), FLines(std::move(lines)) {}

  TPhrases SetParams(uint8_t dataBits, TParity parity, TStopBit stopBits) override {
    return ApplyLineSettings(FPort.Get(), dataBits, parity, stopBits);
  }
  // Linux terminals have fixed buffers.
  void SetQueueSizes(uint32_t, uint32_t) override {}
  void SetLine(int line, bool on) override { FLines->SetLine(line, on); }

  void ResetLines() {
    ::tcflush(FPort.Get(), TCIOFLUSH);
    SetLine(LineDTR, false);
    SetLine(LineRTS, false);
  }

  bool WaitEvents(uint32_t& events, uint32_t& modemStatus) override;

  void RequestStop() override {
    const uint64_t one = 1;
    // The counter stays non-zero, so the thread sees the stop however often it polls.
    [[maybe_unused]] auto n = ::write(FStopEvent.Get(), &one, sizeof one);
  }

  uint32_t InputWaiting() override {
    int waiting = 0;
    if (::ioctl(FPort.Get(), TIOCINQ, &waiting) != 0 || waiting < 0) waiting = 0;
    return static_cast<uint32_t>(waiting);
  }
  void DiscardInput() override { ::tcflush(FPort.Get(), TCIFLUSH); }

  int Read(void* buffer, int count, const TWaitHook& wait, std::chrono::milliseconds limit) override;
  int Write(const void* buffer, int count, const TWaitHook& wait) override;

 private:
  TPortHandle FPort;
  TFileHandle FStopEvent;  // eventfd; readable once a stop was requested
  std::unique_ptr<TModemLines> FLines;
  // The event thread's own: what the last sample saw.
  bool FWatching = false;
  bool FHaveStatus = false, FHaveErrors = false, FDeviceGone = false;
  uint32_t FStatus = 0, FErrorCount = 0;
};

bool TPosixDevice::WaitEvents(uint32_t& events, uint32_t& modemStatus) {
  if (!FWatching) {
    FWatching = true;
    FHaveStatus = FLines->GetStatus(FStatus);
    FHaveErrors = FLines->GetErrorCount(FErrorCount);
  }
  for (;;) {
    pollfd fds[2] = {{FStopEvent.Get(), POLLIN, 0}, {FDeviceGone ? -1 : FPort.Get(), POLLIN, 0}};
    const bool sample = (FHaveStatus || FHaveErrors) && !FDeviceGone;
    const int r = ::poll(fds, 2, sample ? LineSampleMs : -1);
    if (r < 0) {
      if (errno != EINTR) FDeviceGone = true;  // nothing left to watch but the stop signal
      continue;
    }
    if (fds[0].revents) return false;
    events = 0;
    if (fds[1].revents & POLLIN) events |= evRxChar;
    // A device that went away (an adapter unplugged, the other end of a pseudo-terminal closed)
    // stays readable for ever; after handing on what it still held it is no longer watched.
    if (fds[1].revents & (POLLHUP | POLLERR | POLLNVAL)) {
      FDeviceGone = true;
      events |= evRxChar;
    }
    const uint32_t before = FStatus;
    if (FHaveStatus && FLines->GetStatus(FStatus)) events |= ChangedLines(before, FStatus);
    uint32_t count = FErrorCount;
    if (FHaveErrors && FLines->GetErrorCount(count) && count != FErrorCount) {
      events |= evErr;
      FErrorCount = count;
    }
    if (events == 0) continue;
    modemStatus = before;
    return true;
  }
}

int TPosixDevice::Read(void* buffer, int count, const TWaitHook& wait, std::chrono::milliseconds limit) {
  auto* out = static_cast<unsigned char*>(buffer);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int got = 0;
  while (got < count) {
    short revents = 0;
    if (PollUntil(FPort.Get(), POLLIN, deadline, wait, revents) <= 0) break;  // time is up
    // In raw mode a read of an empty queue returns 0 rather than failing with EAGAIN.
    const ssize_t n = ::read(FPort.Get(), out + got, static_cast<size_t>(count - got));
    if (n > 0) {
      got += static_cast<int>(n);
      continue;
    }
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    if (n < 0 || (revents & (POLLHUP | POLLERR | POLLNVAL)) || MsLeft(deadline) == 0)
      break;  // the device went away, or time is up
  }
  return got;
}

int TPosixDevice::Write(const void* buffer, int count, const TWaitHook& wait) {
  const auto* in = static_cast<const unsigned char*>(buffer);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  int put = 0;
  while (put < count) {
    const ssize_t n = ::write(FPort.Get(), in + put, static_cast<size_t>(count - put));
    if (n > 0) {
      put += static_cast<int>(n);
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EINTR) break;
    // Only when the driver's buffer is full: wait for room, within the write's time limit.
    short revents = 0;
    if (MsLeft(deadline) == 0 || PollUntil(FPort.Get(), POLLOUT, deadline, wait, revents) < 0) break;
  }
  return put;
}

}  // namespace

std::unique_ptr<TPortDevice> OpenPortDevice(const std::string& name, const TModemLinesFactory& lines,
                                            TPhrases& failure) {
  int err = 0;
  TPortHandle port = OpenExclusive(name, err);
  if (!port.Valid()) {
    failure = OpenErrorText(err, name);
    return nullptr;
  }
  TFileHandle stop(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
  if (!stop.Valid()) {
    failure = {{Message::Phrase("The port's stop signal cannot be created: %1"), {std::strerror(errno)}}};
    return nullptr;
  }
  auto modemLines = lines ? lines(port.Get()) : MakeTtyModemLines(port.Get());
  const int fd = port.Get();
  failure = ApplyLineSettings(fd, 8, ptNONE, sbONE);
  if (!failure.empty()) return nullptr;  // the lines go before the port, as they use it
  auto device = std::make_unique<TPosixDevice>(std::move(port), std::move(stop), std::move(modemLines));
  device->ResetLines();
  return device;
}

void SetEventThreadPriority(bool watching) {
  // The event thread watches at a raised priority and winds down at the lowest one. Raising needs
  // a privilege most users lack; the thread then keeps the normal priority.
  ::setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), watching ? -1 : 19);
}
