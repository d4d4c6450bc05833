#pragma once
// The connection log: the last register commands a port exchanged (each frame sent and the reply
// bytes that came, with their times) and the opens and closes around them, kept in memory in a
// ring of fixed size, so that a user who meets a fault can save what went over the line for a bug
// report. Nothing is written anywhere unless the program is asked to (FrameLogText).

#include <array>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

struct TFrameRecord {
  enum TKind : uint8_t {
    frFrame,       // a register command: Frame sent at Time, Reply complete (or given up) at ReplyTime
    frOpen,        // the port Text was opened
    frOpenFailed,  // opening the port failed; Text is the port, Reason the system's words
    frClose,       // the port Text was closed
  };
  using TClock = std::chrono::system_clock;

  TKind Kind = frFrame;
  TClock::time_point Time;
  TClock::time_point ReplyTime;
  std::array<uint8_t, 3> Frame{};
  uint8_t FrameLength = 0;
  bool FrameTaken = true;  // false: the device refused the frame or could not take it, no reply waited for
  std::array<uint8_t, 3> Reply{};
  uint8_t ReplyCount = 0;  // reply bytes that came, of the three awaited
  std::string Text;
  std::string Reason;
};

// Thread-safe: a port adds from the thread that runs its commands, a window may read the records
// from another. Adding costs one lock and one copy into a slot that already exists.
class TFrameLog {
 public:
  // A Write is about 200 register commands: the default keeps the last twenty or so commands of
  // the editor or the command line, more than 4,000 frames counted each way.
  static constexpr size_t DefaultCapacity = 4096;

  explicit TFrameLog(size_t capacity = DefaultCapacity);

  void Add(const TFrameRecord& record);
  // Oldest first.
  std::vector<TFrameRecord> Records() const;
  // How many records were added in all, those that the ring has dropped included.
  uint64_t Added() const;
  size_t Capacity() const { return FRing.size(); }

 private:
  mutable std::mutex FLock;
  std::vector<TFrameRecord> FRing;
  uint64_t FAdded = 0;
};

// The log as text for a person reading a bug report: `header` lines first ("Program: ...",
// "Platform: ...", "Port: ..."), then the count of records kept and dropped, then one line per
// open, close, frame sent and reply received, each with its time in UTC to the millisecond.
// Bytes are two-digit hexadecimal; a reply byte that did not come is "--". Lines end in "\n".
std::string FrameLogText(const std::vector<std::string>& header, const std::vector<TFrameRecord>& records,
                         uint64_t added);

// "2024-05-01 12:00:00.123" in UTC, from the calendar alone (no time-zone data needed).
std::string UtcTimeText(TFrameRecord::TClock::time_point time);

// The header of a saved log: "Program: `program`", "Platform: `platform`", then one line per port
// the records name, in the order they first appear, with what the port list says of it now
// ("Port: /dev/ttyUSB0  FT232R USB UART, FTDI").
std::vector<std::string> FrameLogHeader(const std::string& program, const std::string& platform,
                                        const std::vector<TFrameRecord>& records);
