#include "PortList.h"

#include "EnumPorts.h"

#include <algorithm>
#include <cctype>

bool PortListLess(const TPortEntry& a, const TPortEntry& b) {
  if (a.Kind != b.Kind) return a.Kind < b.Kind;
  return NaturalLess(a.Path, b.Path);
}

std::string PortLabel(const TPortEntry& port) {
  return port.InUseBy.empty() ? port.Description : port.Description + ", in use by " + port.InUseBy;
}

const TPortEntry* FindChoice(const std::vector<TPortEntry>& ports, const TPortChoice& choice) {
  if (choice.Path.empty()) return nullptr;
  for (const auto& port : ports)
    if (!choice.Adapter.empty() && port.Adapter == choice.Adapter) return &port;
  for (const auto& port : ports)
    if (port.Path == choice.Path && (port.Adapter.empty() || choice.Adapter.empty() || port.Adapter == choice.Adapter))
      return &port;
  return nullptr;
}

TPortChoice ChoosePort(const std::vector<TPortEntry>& before, const std::vector<TPortEntry>& after,
                       const TPortChoice& selected, bool startUp) {
  if (const TPortEntry* there = FindChoice(after, selected)) return ChoiceOf(*there);
  if (startUp) return after.empty() ? TPortChoice() : ChoiceOf(after.front());
  for (const auto& port : after) {
    const bool appeared = std::none_of(before.begin(), before.end(), [&](const TPortEntry& old) {
      return old.Path == port.Path && old.Adapter == port.Adapter;
    });
    if (appeared && port.Kind != pkBuiltIn) return ChoiceOf(port);
  }
  return selected;
}

bool NaturalLess(const std::string& a, const std::string& b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const bool da = std::isdigit(static_cast<unsigned char>(a[i]));
    const bool db = std::isdigit(static_cast<unsigned char>(b[j]));
    if (da && db) {
      size_t ei = i, ej = j;
      while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
      while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
      // Compare the values without leading zeros: first by length, then digit by digit.
      size_t si = a.find_first_not_of('0', i), sj = b.find_first_not_of('0', j);
      si = std::min(si, ei);
      sj = std::min(sj, ej);
      if (ei - si != ej - sj) return ei - si < ej - sj;
      const int c = a.compare(si, ei - si, b, sj, ej - sj);
      if (c != 0) return c < 0;
      if (ei - i != ej - j) return ei - i < ej - j;  // "01" after "1"
      i = ei;
      j = ej;
      continue;
    }
    if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
    ++i;
    ++j;
  }
  return a.size() - i < b.size() - j;
}
