#pragma once
// Moving a profile between the editor and the controller over an open serial port, and the
// connection probe. Where the controller keeps what: RegisterMap.h.
//
// Everything here runs on the thread that hosts the port and blocks it: each register command
// takes about 40 ms with an answering controller, during which the port's wait hook is served.

#include "RegisterMap.h"

#include <string>

class TRegisterPort;
class TSpedV4Device;

namespace Transfer {

// Shows how far a transfer has come.
class TProgressSink {
 public:
  virtual ~TProgressSink() = default;
  virtual void Start(const std::string& caption, const std::string& message, int maximum) = 0;
  virtual void Message(const std::string& message) = 0;
  virtual void Step() = 0;
  virtual void Finish() = 0;
  // Asked before each register command: true stops the transfer there (the command under way has
  // finished; nothing more is sent) and it returns false.
  virtual bool Cancelled() { return false; }
};

// How a transfer ended.
enum class TOutcome {
  toDone,     // every reply came whole and in step (a Write: every value read back equal)
  toFailed,   // a reply did not come whole, a Write's value did not read back equal, or the
              // transfer was cancelled
  toGarbled,  // the controller's replies fell out of step with the frames (noise on the line) and
              // the frame sent once more was answered out of step again
};

// Replies in step: a controller may echo a frame's command and register in the first two bytes of
// its reply. Once one reply of a transfer (or of the probe) has echoed, every reply must: one that
// does not was shifted by a stray byte, and its frame is sent once more (the port discards what
// came before each frame); a second reply out of step ends the transfer with toGarbled. The
// replies before the first echo cannot be told from those of a controller that never echoes;
// their frames are sent once more when the first echo comes. A controller that never echoes gets
// the frames it always got and its replies are taken as they come.

// The connection probe: writes 170 into register 20 and reads it back. True when 170 came back
// (in step, when the controller echoes).
bool IsConnected(TRegisterPort& port);

// Reads the frequency and the 96 curve registers. When every reply came complete and in step, the
// profile takes the values (each entry a breakpoint with the value read, both frequency indices
// from the code). Otherwise the reading stops there and the profile is left exactly as it was: a
// missing or shifted reply must never become a value in the user's curve.
TOutcome LoadFromDevice(TRegisterPort& port, TSpedV4Device& profile, TProgressSink& progress);

// The register reading of LoadFromDevice, without taking the values into a profile: the frequency
// register and the 96 curve registers go into `regs` as the controller holds them. On any outcome
// but toDone, `regs` holds nothing to be taken.
TOutcome ReadRegisters(TRegisterPort& port, TRegisterFile& regs, TProgressSink& progress);

// Writes the frequency code and the 96 curve registers, reading each curve register back. toDone
// when every write went out and every value read back equal. A controller that answers with a
// wrong value does not stop the Write: all 96 registers are written and read back. A reply that
// does not come complete (the controller fell silent or went away) or stays out of step ends it
// there, since every further register would only wait out its time or go astray.
TOutcome SaveToDevice(TRegisterPort& port, const TSpedV4Device& profile, TProgressSink& progress);

}  // namespace Transfer
