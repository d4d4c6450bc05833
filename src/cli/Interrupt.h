#pragma once
// Ctrl+C (SIGINT), SIGTERM and SIGHUP (the terminal or the SSH session closed); on Windows Ctrl+C,
// Ctrl+Break and a closing console; and on both an output whose reader has gone (Request). The
// signal is only noted: the program looks at it between register commands, so a command under way
// is never cut in the middle of its frame, and ends as after Ctrl+C, its log and history written.

#include <chrono>

namespace Interrupt {

// Thrown where the program stops because of the signal; what has been done is told by the catcher.
struct TInterrupted {};

// Installs the handlers. Call once, before any thread is started.
void Install();
// True once a signal (or a Request) has come.
bool Requested();
// How long ago the first signal came (zero when none has).
std::chrono::steady_clock::duration Since();
// Waits `time`, or less when a signal comes; true when one has come.
bool WaitFor(std::chrono::milliseconds time);
// Notes a request as a signal does: for an output closed under the program (a pipe's reader gone).
void Request();
// Throws TInterrupted when a signal has come.
void Check();

}  // namespace Interrupt
