/*
 * Keeps the connection log in a fixed ring and turns it into report text. Add writes each record
 * over the oldest slot once the ring is full, and counts every record ever added. Records copies
 * the surviving records out under the same lock, oldest first. FrameLogHeader and FrameLogText
 * take that copy, together with Added, and build the saved text from it.
 */
#include "FrameLog.h"

#include "PortList.h"

#include <algorithm>
#include <cstdio>

// The capacity is raised to at least 1, because every index below is taken modulo the ring's size.
// The ring's slots exist from the start, so Add never allocates.
TFrameLog::TFrameLog(size_t capacity) : FRing(std::max<size_t>(capacity, 1)) {}

void TFrameLog::Add(const TFrameRecord& record) {
  const std::lock_guard<std::mutex> lock(FLock);
  // The slot is the running count modulo the capacity. With capacity 4, the sixth record (FAdded
  // 5) overwrites slot 1, which held the second record.
  FRing[FAdded % FRing.size()] = record;
  ++FAdded;
}

std::vector<TFrameRecord> TFrameLog::Records() const {
  const std::lock_guard<std::mutex> lock(FLock);
  const size_t kept = static_cast<size_t>(std::min<uint64_t>(FAdded, FRing.size()));
  std::vector<TFrameRecord> records;
  records.reserve(kept);
  // The loop starts at the oldest record still kept. With capacity 4 and 6 added, kept is 4 and i
  // runs from 2 to 5, which reads slots 2, 3, 0 and 1.
  for (uint64_t i = FAdded - kept; i < FAdded; ++i) records.push_back(FRing[i % FRing.size()]);
  return records;
}

uint64_t TFrameLog::Added() const {
  const std::lock_guard<std::mutex> lock(FLock);
  return FAdded;
}

namespace {

// Writes `slots` fields separated by spaces, and writes "--" for each field past `count`. The
// 4-byte buffer holds two hex digits and the terminator.
std::string Hex(const uint8_t* bytes, int count, int slots) {
  std::string text;
  char byte[4];
  for (int i = 0; i < slots; ++i) {
    if (i > 0) text += ' ';
    if (i < count) {
      std::snprintf(byte, sizeof byte, "%02X", bytes[i]);
      text += byte;
    } else {
      text += "--";
    }
  }
  return text;
}

}  // namespace

std::string UtcTimeText(TFrameRecord::TClock::time_point time) {
  using namespace std::chrono;
  // floor rounds toward the past, so ms - day is never negative, even for times before 1970.
  const auto ms = floor<milliseconds>(time);
  const auto day = floor<days>(ms);
  const year_month_day date{day};
  const hh_mm_ss<milliseconds> clock{ms - day};
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d.%03d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()));
  return text;
}

std::string FrameLogText(const std::vector<std::string>& header, const std::vector<TFrameRecord>& records,
                         uint64_t added) {
  std::string text;
  for (const auto& line : header) text += line + "\n";
  text += "Records: " + std::to_string(records.size()) + " kept";
  // Records dropped by the ring show only as the difference between `added` and what was kept.
  if (added > records.size()) text += ", " + std::to_string(added - records.size()) + " older ones dropped";
  text += "; times in UTC\n\n";
  for (const auto& r : records) {
    const std::string time = UtcTimeText(r.Time) + "  ";
    switch (r.Kind) {
      case TFrameRecord::frOpen: text += time + "open " + r.Text + "\n"; break;
      case TFrameRecord::frOpenFailed: text += time + "open " + r.Text + " failed: " + r.Reason + "\n"; break;
      case TFrameRecord::frClose: text += time + "close " + r.Text + "\n"; break;
      case TFrameRecord::frFrame:
        text += time + "sent     " + Hex(r.Frame.data(), r.FrameLength, r.FrameLength);
        if (!r.FrameTaken) {
          text += "  (not taken by the port; no reply awaited)\n";
          break;
        }
        text += '\n';
        text += UtcTimeText(r.ReplyTime);
        text += "  received ";
        // A reply always shows three fields, so missing bytes appear as "--".
        text += Hex(r.Reply.data(), r.ReplyCount, 3);
        if (r.ReplyCount < 3) {
          text += "  (";
          text += std::to_string(r.ReplyCount);
          text += " of 3 bytes came)";
        }
        text += '\n';
        break;
    }
  }
  return text;
}

std::vector<std::string> FrameLogHeader(const std::string& program, const std::string& platform,
                                        const std::vector<TFrameRecord>& records) {
  std::vector<std::string> header{"Program: " + program, "Platform: " + platform};
  std::vector<std::string> ports;
  // Only open, failed-open and close records name a port. Each port is listed once, in the order
  // it first appears.
  for (const auto& r : records)
    if (r.Kind != TFrameRecord::frFrame && std::find(ports.begin(), ports.end(), r.Text) == ports.end())
      ports.push_back(r.Text);
  // The description is looked up at the time the header is made, not when the port was used.
  for (const auto& port : ports) header.push_back("Port: " + port + "  " + DescribePort(port).Description);
  if (ports.empty()) header.push_back("Port: none used");
  return header;
}
