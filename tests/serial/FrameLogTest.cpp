// The connection log's ring: bounded, oldest dropped first, newest kept in order, and whole while
// one thread adds and another reads.
#include "serial/FrameLog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

TFrameRecord Frame(uint64_t n) {
  TFrameRecord r;
  r.Frame = {0x72, static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8)};
  r.FrameLength = 3;
  r.Time = TFrameRecord::TClock::time_point(std::chrono::milliseconds(n));
  return r;
}

uint64_t Number(const TFrameRecord& r) { return r.Frame[1] | (uint64_t{r.Frame[2]} << 8); }

TEST(FrameLog, KeepsTheNewestWithinItsBound) {
  const struct {
    size_t Capacity;
    uint64_t Added;
  } cases[] = {{TFrameLog::DefaultCapacity, 5000}, {TFrameLog::DefaultCapacity, 2000}, {3, 7}, {3, 2}, {1, 1}};
  for (const auto& c : cases) {
    TFrameLog log(c.Capacity);
    for (uint64_t n = 0; n < c.Added; ++n) log.Add(Frame(n));
    const auto records = log.Records();
    const uint64_t kept = std::min<uint64_t>(c.Added, c.Capacity);
    ASSERT_EQ(records.size(), kept) << c.Capacity << " " << c.Added;
    for (size_t i = 0; i < records.size(); ++i) ASSERT_EQ(Number(records[i]), c.Added - kept + i) << i;
    EXPECT_EQ(log.Added(), c.Added);
    const std::string text = FrameLogText({}, records, log.Added());
    EXPECT_EQ(text.find("older ones dropped") != std::string::npos, c.Added > kept) << text.substr(0, 80);
  }
  // A bug report wants at least the last 2,000 frames: ten Reads of about 100 commands each way.
  EXPECT_GE(TFrameLog::DefaultCapacity * 2, 2000u);
}

TEST(FrameLog, ReadWhileAnotherThreadAdds) {
  TFrameLog log(64);
  std::atomic<bool> done{false};
  std::thread adder([&] {
    for (uint64_t n = 0; n < 20000; ++n) log.Add(Frame(n));
    done = true;
  });
  while (!done) {
    const auto records = log.Records();
    for (size_t i = 1; i < records.size(); ++i) ASSERT_EQ(Number(records[i]), Number(records[i - 1]) + 1);
  }
  adder.join();
  EXPECT_EQ(Number(log.Records().back()), 19999u);
}

}  // namespace
