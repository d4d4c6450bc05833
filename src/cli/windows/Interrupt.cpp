// Ctrl+C, Ctrl+Break and a closing console on Windows (SetConsoleCtrlHandler). The system runs the
// handler on a thread of its own; it only notes the request, as the Linux signal handler does.
#include "Interrupt.h"

#include <windows.h>

#include <atomic>
#include <cstdlib>

namespace Interrupt {

namespace {

std::atomic<bool> FRequested{false};
std::atomic<long long> FWhen{0};  // steady_clock's count at the first request
HANDLE FWake = nullptr;           // set on the first request; WaitFor waits on it
HANDLE FEnded = nullptr;          // set as the program ends

void MarkEnded() { ::SetEvent(FEnded); }

void Note() {
  if (!FRequested.exchange(true)) FWhen = std::chrono::steady_clock::now().time_since_epoch().count();
  ::SetEvent(FWake);
}

BOOL WINAPI OnConsoleEvent(DWORD type) {
  Note();
  // Closing the console (or logging off) ends the process as soon as this returns, at the latest
  // after five seconds: the command gets that time to close the port and say where it left the
  // controller. It stops within a second of the request.
  if (type == CTRL_CLOSE_EVENT || type == CTRL_LOGOFF_EVENT || type == CTRL_SHUTDOWN_EVENT)
    ::WaitForSingleObject(FEnded, 4500);
  return TRUE;
}

}  // namespace

void Install() {
  FWake = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  FEnded = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::atexit(MarkEnded);
  ::SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

void Request() { Note(); }

bool Requested() { return FRequested; }

std::chrono::steady_clock::duration Since() {
  if (!FRequested) return {};
  return std::chrono::steady_clock::now().time_since_epoch() - std::chrono::steady_clock::duration(FWhen.load());
}

bool WaitFor(std::chrono::milliseconds time) {
  const auto end = std::chrono::steady_clock::now() + time;
  while (!FRequested) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
    if (left <= 0) break;
    ::WaitForSingleObject(FWake, static_cast<DWORD>(left));
  }
  return FRequested;
}

void Check() {
  if (FRequested) throw TInterrupted{};
}

}  // namespace Interrupt
