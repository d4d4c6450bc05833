#include "Transfer.h"

#include "profile/SpedV4Device.h"
#include "serial/RegisterPort.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace Transfer {

namespace {

constexpr uint8_t WriteCommand = 0x77;  // "w"
constexpr uint8_t ReadCommand = 0x72;   // "r"

// The progress window from the start of a transfer to its end, on every path out.
class TProgressRun {
 public:
  TProgressRun(TProgressSink& progress, const char* message) : FProgress(progress) {
    FProgress.Start("Progress", message, CurveEntries);
  }
  ~TProgressRun() { FProgress.Finish(); }
  TProgressRun(const TProgressRun&) = delete;
  TProgressRun& operator=(const TProgressRun&) = delete;

 private:
  TProgressSink& FProgress;
};

struct TFrame {
  uint8_t Command;  // WriteCommand or ReadCommand
  uint8_t Reg;
  uint8_t Value;  // a write's
};

// One transfer's register commands, their replies kept in step with the frames (Transfer.h).
class TInStep {
 public:
  // Called for a frame sent once more because its first reply came before the controller was
  // seen to echo; `value` is what the new reply holds.
  using TRetaken = std::function<void(const TFrame& frame, uint8_t value)>;

  explicit TInStep(TRegisterPort& port, TRetaken retaken = {}) : FPort(port), FRetaken(std::move(retaken)) {}

  // `sent` is false when the port did not take the write.
  TOutcome Write(uint8_t reg, uint8_t value, bool& sent) {
    uint8_t reply = 0;
    return Send({WriteCommand, reg, value}, reply, sent);
  }
  TOutcome Read(uint8_t reg, uint8_t& value) {
    bool sent = false;
    return Send({ReadCommand, reg, 0}, value, sent);
  }

 private:
  // One exchange; true when the reply came whole. `value` gets a read's value.
  bool Exchange(const TFrame& frame, uint8_t& value, bool& sent) {
    sent = frame.Command == WriteCommand ? FPort.WriteRegister(frame.Reg, frame.Value)
                                         : FPort.ReadRegister(frame.Reg, value);
    return FPort.LastReplyComplete();
  }
  bool Echoed(const TFrame& frame) const {
    const auto& reply = FPort.LastReply();
    return reply[0] == frame.Command && reply[1] == frame.Reg;
  }

  TOutcome Send(const TFrame& frame, uint8_t& value, bool& sent) {
    if (!Exchange(frame, value, sent)) return TOutcome::toFailed;
    if (Echoed(frame)) return FEchoing ? TOutcome::toDone : FirstEcho();
    if (!FEchoing) {
      FBeforeEcho.push_back(frame);
      return TOutcome::toDone;
    }
    if (!Exchange(frame, value, sent)) return TOutcome::toFailed;  // once more
    return Echoed(frame) ? TOutcome::toDone : TOutcome::toGarbled;
  }

  // The controller echoes: the replies before this one that did not were out of step.
  TOutcome FirstEcho() {
    FEchoing = true;
    for (const TFrame& frame : std::exchange(FBeforeEcho, {})) {
      uint8_t value = 0;
      bool sent = false;
      if (!Exchange(frame, value, sent)) return TOutcome::toFailed;
      if (!Echoed(frame)) return TOutcome::toGarbled;
      if (FRetaken) FRetaken(frame, value);
    }
    return TOutcome::toDone;
  }

  TRegisterPort& FPort;
  TRetaken FRetaken;
  bool FEchoing = false;            // a reply of this transfer has echoed its frame
  std::vector<TFrame> FBeforeEcho;  // the frames answered before that, without an echo
};

}  // namespace

bool IsConnected(TRegisterPort& port) {
  uint8_t value = 0;
  TInStep step(port, [&](const TFrame& frame, uint8_t retaken) {
    if (frame.Command == ReadCommand) value = retaken;
  });
  bool sent = false;
  if (step.Write(ProbeRegister, ProbeValue, sent) == TOutcome::toGarbled) return false;
  return step.Read(ProbeRegister, value) != TOutcome::toGarbled && value == ProbeValue;
}

TOutcome ReadRegisters(TRegisterPort& port, TRegisterFile& regs, TProgressSink& progress) {
  const TProgressRun run(progress, "Reading profile");
  TInStep step(port, [&](const TFrame& frame, uint8_t value) { regs[frame.Reg] = value; });
  const auto read = [&](int reg) {
    return progress.Cancelled() ? TOutcome::toFailed : step.Read(static_cast<uint8_t>(reg), regs[reg]);
  };
  if (const TOutcome outcome = read(FrequencyRegister); outcome != TOutcome::toDone) return outcome;
  for (int entry : TransferOrder()) {
    if (const TOutcome outcome = read(CurveRegister(entry)); outcome != TOutcome::toDone) return outcome;
    progress.Step();
  }
  return TOutcome::toDone;
}

TOutcome LoadFromDevice(TRegisterPort& port, TSpedV4Device& profile, TProgressSink& progress) {
  TRegisterFile regs{};
  const TOutcome outcome = ReadRegisters(port, regs, progress);
  if (outcome == TOutcome::toDone) TakeRegisters(regs, profile);
  return outcome;
}

TOutcome SaveToDevice(TRegisterPort& port, const TSpedV4Device& profile, TProgressSink& progress) {
  const TProgressRun run(progress, "Writing profile");
  TRegisterFile wanted{};
  ProfileToRegisters(profile, wanted);
  std::array<bool, 256> differs{};  // the registers whose value read back differs
  TInStep step(port, [&](const TFrame& frame, uint8_t value) {
    if (frame.Command == ReadCommand) differs[frame.Reg] = value != wanted[frame.Reg];
  });

  bool sent = false, writeFailed = false;
  if (progress.Cancelled()) return TOutcome::toFailed;
  if (const TOutcome outcome = step.Write(FrequencyRegister, wanted[FrequencyRegister], sent);
      outcome != TOutcome::toDone)
    return outcome;

  for (int entry : TransferOrder()) {
    const auto reg = static_cast<uint8_t>(CurveRegister(entry));
    if (progress.Cancelled()) return TOutcome::toFailed;
    TOutcome outcome = step.Write(reg, wanted[reg], sent);
    if (!sent) {
      writeFailed = true;
      progress.Message("Write fail");
    }
    if (outcome != TOutcome::toDone) return outcome;
    if (progress.Cancelled()) return TOutcome::toFailed;
    uint8_t readBack = 0;
    outcome = step.Read(reg, readBack);
    if (outcome == TOutcome::toGarbled) return outcome;
    differs[reg] = readBack != wanted[reg];
    if (differs[reg]) progress.Message("Readback fail");
    if (outcome != TOutcome::toDone) return outcome;
    progress.Step();
  }
  const bool equal = std::none_of(differs.begin(), differs.end(), [](bool d) { return d; });
  return writeFailed || !equal ? TOutcome::toFailed : TOutcome::toDone;
}

}  // namespace Transfer
