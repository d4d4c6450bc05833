// The register exchange of a Read against a controller whose replies come with arbitrary noise on
// the line: before each reply any bytes may arrive (after the port discarded what came before the
// frame), and a reply may not come at all. The controller echoes its frames or not, as the input
// says. The property: a Read that succeeds holds exactly the controller's values, wherever the
// replies showed which frame they answer. Two cases cannot be told by any reply and are left out:
// a run in which no reply ever looked like an echo (the controller is then taken for one that
// never echoes), and noise that itself spelled the frame's echo in front of a wrong value.
#include <algorithm>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "FuzzSupport.h"
#include "controller/RegisterMap.h"
#include "controller/Transfer.h"
#include "serial/RegisterPort.h"

namespace {

class TScriptedController : public TRegisterPort {
 public:
  TScriptedController(FuzzedDataProvider& in, const Transfer::TRegisterFile& regs, bool echo)
      : Registers(regs), FIn(in), FEcho(echo) {}

  bool WriteRegister(uint8_t reg, uint8_t value) override {
    if (Answer('w', reg, value)) Registers[reg] = value;
    return true;
  }
  bool ReadRegister(uint8_t reg, uint8_t& value) override {
    Answer('r', reg, Registers[reg]);
    value = FReply[2];
    return true;
  }
  bool LastReplyComplete() const override { return FCount == 3; }
  const std::array<uint8_t, 3>& LastReply() const override { return FReply; }

  Transfer::TRegisterFile Registers;
  long Frames = 0;
  bool Noisy = false;     // noise came, or a reply did not
  bool EchoSeen = false;  // a reply read began with its frame's command and register
  bool Impostor = false;  // such a reply held a value the controller did not send

 private:
  // What comes on the line for one frame; true when the controller answered.
  bool Answer(char command, uint8_t reg, uint8_t value) {
    ++Frames;
    const uint8_t script = FIn.ConsumeIntegral<uint8_t>();  // 0 once the input has run out
    std::string line;
    if (script >= 0xC0) line = FIn.ConsumeBytesAsString((script & 3) + 1);
    const bool answered = script != 0xBF;
    Noisy = Noisy || !line.empty() || !answered;
    if (answered) line += FEcho ? std::string{command, static_cast<char>(reg)} : std::string(2, '\0');
    if (answered) line += static_cast<char>(value);
    FReply = {};
    FCount = static_cast<int>(std::min<size_t>(line.size(), 3));
    std::copy_n(line.begin(), FCount, FReply.begin());
    if (FCount == 3 && FReply[0] == static_cast<uint8_t>(command) && FReply[1] == reg) {
      EchoSeen = true;
      Impostor = Impostor || FReply[2] != value;
    }
    return answered;
  }

  FuzzedDataProvider& FIn;
  bool FEcho;
  std::array<uint8_t, 3> FReply{};
  int FCount = 0;
};

struct TNoProgress : Transfer::TProgressSink {
  void Start(const std::string&, const std::string&, int) override {}
  void Message(const std::string&) override {}
  void Step() override {}
  void Finish() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const bool echo = in.ConsumeBool();
  const auto a = in.ConsumeIntegral<uint8_t>(), b = in.ConsumeIntegral<uint8_t>();
  Transfer::TRegisterFile held{};
  for (int r = 0; r < 256; ++r) held[r] = static_cast<uint8_t>(a * r + b);

  TScriptedController esc(in, held, echo);
  Transfer::IsConnected(esc);
  FuzzCheck(esc.Frames >= 2 && esc.Frames <= 3, "the probe sent a frame more than twice");
  esc.Frames = 0;
  esc.Noisy = esc.EchoSeen = esc.Impostor = false;

  Transfer::TRegisterFile regs{};
  TNoProgress progress;
  const Transfer::TOutcome outcome = Transfer::ReadRegisters(esc, regs, progress);
  FuzzCheck(esc.Frames <= 2 * (1 + Transfer::CurveEntries), "a frame was sent more than twice");
  if (!esc.Noisy) {
    FuzzCheck(outcome == Transfer::TOutcome::toDone, "a Read on a clean line did not succeed");
    FuzzCheck(esc.Frames == 1 + Transfer::CurveEntries, "a Read on a clean line sent other frames");
  }
  if (outcome != Transfer::TOutcome::toDone || (esc.Noisy && (!esc.EchoSeen || esc.Impostor))) return 0;
  FuzzCheck(regs[Transfer::FrequencyRegister] == held[Transfer::FrequencyRegister],
            "the frequency is not the controller's");
  for (int entry : Transfer::TransferOrder()) {
    const int reg = Transfer::CurveRegister(entry);
    FuzzCheck(regs[reg] == held[reg], "a curve value is not the controller's");
  }
  return 0;
}
