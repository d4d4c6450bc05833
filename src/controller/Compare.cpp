/*
 * Compares two profiles entry by entry, frequencies and deadband included, and picks the history
 * entry last seen for a port or adapter.
 */
#include "Compare.h"

#include "profile/SpedV4Device.h"

namespace Compare {

TChanges Between(const TSpedV4Device& a, const TSpedV4Device& b) {
  TChanges changes;
  // Indices run up to a's LastIndex, and b is read at the same indices.
  for (int entry = 0; entry <= a.LastIndex(); ++entry) {
    const TPoint p = a.GetPoint(entry), q = b.GetPoint(entry);
    // Only the output Y is compared; the X shown is a's.
    if (p.Y != q.Y) changes.Entries.push_back({entry, p.X, p.Y, q.Y});
  }
  changes.DeadbandHere = a.GetDeadband();
  changes.DeadbandController = b.GetDeadband();
  a.GetFrequencies(changes.ForwardHere, changes.BrakeHere);
  b.GetFrequencies(changes.ForwardController, changes.BrakeController);
  return changes;
}

// Example: 255 gives 100.0, and 128 gives about 50.2.
double OutputPercent(int y) { return y * 100.0 / 255.0; }

std::optional<History::TEntry> LastSeen(const std::vector<History::TEntry>& entries, const std::string& port,
                                        const std::string& adapter) {
  // A match on the adapter wins over any match on the port, even a newer one.
  if (!adapter.empty())
    for (const auto& e : entries)
      if (e.Adapter == adapter) return e;
  // The port fallback skips entries that name an adapter, so one made by another adapter on the
  // same port never matches.
  for (const auto& e : entries)
    if (e.Adapter.empty() && e.Port == port) return e;
  return std::nullopt;
}

}  // namespace Compare
