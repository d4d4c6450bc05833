/*
 * Orders port entries, labels them, and writes and reads adapter identities. It also matches a
 * remembered choice to a new list and decides the selection when the list changes. FindChoice is
 * the matching step that ChoosePort builds on. NaturalLess orders paths within a kind.
 */
#include "PortList.h"

#include "EnumPorts.h"

#include <algorithm>
#include <cctype>

bool PortListLess(const TPortEntry& a, const TPortEntry& b) {
  // The enum's order (USB, Bluetooth, built-in) is the list's order.
  if (a.Kind != b.Kind) return a.Kind < b.Kind;
  return NaturalLess(a.Path, b.Path);
}

std::string PortLabel(const TPortEntry& port) {
  return port.InUseBy.empty() ? port.Description : port.Description + ", in use by " + port.InUseBy;
}

const TPortEntry* FindChoice(const std::vector<TPortEntry>& ports, const TPortChoice& choice) {
  if (choice.Path.empty()) return nullptr;
  // The same port under the same name first: two adapters may report one serial number.
  for (const auto& port : ports)
    if (!choice.Adapter.empty() && port.Adapter == choice.Adapter && port.Path == choice.Path) return &port;
  // The same adapter under another path, for example after ttyUSB0 came back as ttyUSB1.
  for (const auto& port : ports)
    if (!choice.Adapter.empty() && port.Adapter == choice.Adapter) return &port;
  // Matches by path alone, unless both adapters are known and differ.
  for (const auto& port : ports)
    if (port.Path == choice.Path && (port.Adapter.empty() || choice.Adapter.empty() || port.Adapter == choice.Adapter))
      return &port;
  return nullptr;
}

TPortSelection ChoosePort(const std::vector<TPortEntry>& before, const std::vector<TPortEntry>& after,
                          const TPortSelection& selected, bool startUp) {
  const TPortEntry* there = FindChoice(after, selected.Port);
  if (startUp) {
    if (there) return {ChoiceOf(*there), true};
    return after.empty() ? TPortSelection() : TPortSelection{ChoiceOf(after.front()), false};
  }
  // The user's port, once found, is kept even if a new adapter appears.
  if (there && selected.ByUser) return {ChoiceOf(*there), true};
  for (const auto& port : after) {
    const bool appeared = std::none_of(before.begin(), before.end(), [&](const TPortEntry& old) {
      return old.Path == port.Path && old.Adapter == port.Adapter;
    });
    // `appeared` means no earlier entry had this path and this adapter. The selected port itself
    // is excluded, so that a renamed user port is not taken as new.
    if (appeared && port.Kind != pkBuiltIn && &port != there) return {ChoiceOf(port), false};
  }
  // Reached only when the selection was the program's, so the result stays the program's.
  if (there) return {ChoiceOf(*there), selected.ByUser};
  return selected;
}

namespace {

// Bytes other than letters, digits, '.', '-' and '_' as %XX: what an adapter reports becomes one
// plain word, whatever it holds.
std::string IdentityWord(const std::string& text) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  for (const unsigned char c : text) {
    if (std::isalnum(c) || c == '.' || c == '-' || c == '_') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // '%' is escaped too, as %25, so two different inputs never give the same word. A space
      // becomes %20.
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

}  // namespace

std::string UsbAdapterIdentity(const TUsbFacts& facts) {
  std::string identity =
      "usb " + IdentityWord(facts.Vendor) + ":" + IdentityWord(facts.Product) +
      (facts.Serial.empty() ? " at " + IdentityWord(facts.Place) : " serial " + IdentityWord(facts.Serial));
  if (!facts.Interface.empty()) identity += " interface " + IdentityWord(facts.Interface);
  if (!facts.Port.empty()) identity += " port " + IdentityWord(facts.Port);
  return identity;
}

std::string AdapterSerial(const std::string& adapter) {
  // "usb V:P serial S ...": words separated by single spaces, none of which holds a space.
  std::vector<std::string> words;
  // Splits off at most four words; npos is clamped to the end. "usb 1a86:7523 at 1-2.3" yields
  // "at" as the third word, so the result is empty.
  for (size_t at = 0; at <= adapter.size() && words.size() < 4;) {
    const size_t end = std::min(adapter.find(' ', at), adapter.size());
    words.push_back(adapter.substr(at, end - at));
    at = end + 1;
  }
  return words.size() == 4 && words[0] == "usb" && words[2] == "serial" ? words[3] : std::string();
}

bool AdapterChanged(const TPortChoice& choice, const TPortEntry& now) {
  return !choice.Adapter.empty() && !now.Adapter.empty() && choice.Adapter != now.Adapter;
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
      // A longer value without leading zeros is larger: in "ttyS2" against "ttyS10", "2" has 1
      // digit and "10" has 2, so ttyS2 sorts first.
      if (ei - si != ej - sj) return ei - si < ej - sj;
      const int c = a.compare(si, ei - si, b, sj, ej - sj);
      if (c != 0) return c < 0;
      if (ei - i != ej - j) return ei - i < ej - j;  // "01" after "1"
      i = ei;
      j = ej;
      continue;
    }
    // Non-digit bytes, and a digit against a non-digit, compare as unsigned bytes.
    if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
    ++i;
    ++j;
  }
  // When one name runs out, the one with less left is smaller. Equal names give false.
  return a.size() - i < b.size() - j;
}
