#pragma once
// A controller in memory behind the register-port interface: the transfer's rules without the
// serial line's 40 ms per command. It answers as the simulated controller does (the frame's
// command and register, then the value), with the same ways of going wrong, and as the port takes
// a reply: the input discarded before each frame, then the first three bytes that come.

#include "serial/RegisterPort.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class TMemoryController : public TRegisterPort {
 public:
  struct TFrame {
    char Command;  // 'w' or 'r'
    uint8_t Reg;
    uint8_t Value;  // written, or read back
    friend bool operator==(const TFrame&, const TFrame&) = default;
  };

  long StopAfter = -1;       // frames answered before the controller falls silent; -1 = all
  long RefuseAfter = -1;     // frames taken before the line refuses every further one; -1 = none
  int CorruptRegister = -1;  // this register reads back one more than was stored
  bool Echo = true;          // false: the first two reply bytes are 0 instead of the echo
  // Bytes that come on the line just before the reply to frame n (counted from 1).
  std::map<long, std::string> NoiseBefore;

  std::array<uint8_t, 256> Registers{};
  std::vector<TFrame> Frames;

  bool WriteRegister(uint8_t reg, uint8_t value) override {
    if (!Take('w', reg, value)) return false;
    if (FAnswered) Registers[reg] = value;
    return true;
  }
  bool ReadRegister(uint8_t reg, uint8_t& value) override {
    const uint8_t stored = reg == CorruptRegister ? static_cast<uint8_t>(Registers[reg] + 1) : Registers[reg];
    Take('r', reg, stored);
    value = FReply[2];  // as on the serial port, a value that does not come reads as 0
    return true;
  }
  bool LastReplyComplete() const override { return FCount == 3; }
  const std::array<uint8_t, 3>& LastReply() const override { return FReply; }

 private:
  // Counts the frame and puts what comes on the line into the reply; false when the line refused it.
  bool Take(char command, uint8_t reg, uint8_t value) {
    FReply = {};
    FCount = 0;
    FAnswered = false;
    if (RefuseAfter >= 0 && static_cast<long>(Frames.size()) >= RefuseAfter) return false;
    Frames.push_back({command, reg, value});
    const long n = static_cast<long>(Frames.size());
    FAnswered = StopAfter < 0 || n <= StopAfter;
    std::string line = NoiseBefore.count(n) ? NoiseBefore.at(n) : std::string();
    if (FAnswered) line += Echo ? std::string{command, static_cast<char>(reg)} : std::string(2, '\0');
    if (FAnswered) line += static_cast<char>(value);
    FCount = static_cast<int>(std::min<size_t>(line.size(), 3));
    std::copy_n(line.begin(), FCount, FReply.begin());
    return true;
  }
  std::array<uint8_t, 3> FReply{};
  int FCount = 0;
  bool FAnswered = false;
};
