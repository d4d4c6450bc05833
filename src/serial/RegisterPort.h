#pragma once

#include <array>
#include <cstdint>

// What the profile transfer needs of a controller: its register commands, whether the last reply
// came whole and what it held. TComPort is the real one; tests give an in-memory controller.
class TRegisterPort {
 public:
  virtual ~TRegisterPort() = default;
  // Writes `value` into register `reg`; false when the controller did not take it.
  virtual bool WriteRegister(uint8_t reg, uint8_t value) = 0;
  // Reads register `reg` into `value`; false when no value came.
  virtual bool ReadRegister(uint8_t reg, uint8_t& value) = 0;
  // True when the last register command received its whole reply.
  virtual bool LastReplyComplete() const = 0;
  // The last register command's three reply bytes, 0 where none came. The value is the third; the
  // first two are the controller's own (an answering one may echo the frame's command and
  // register there).
  virtual const std::array<uint8_t, 3>& LastReply() const = 0;
};
