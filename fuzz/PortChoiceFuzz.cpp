// The port list's choice and order with ports coming and going at random: the port chosen is
// always a listed port or the one selected before, a port the user chose is never replaced while
// it is there, the program never makes its own choice the user's, and an unchanged list keeps the
// choice; the natural order of names is a strict weak ordering, so that sorting the list is sound.
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "FuzzSupport.h"
#include "serial/EnumPorts.h"
#include "serial/PortList.h"

namespace {

// Few names and adapters, so that ports meet again under the same or another name; two adapters
// may report one serial number. A name's kind is what the list gives it.
TPortEntry Port(FuzzedDataProvider& in) {
  static const struct {
    const char* Path;
    TPortKind Kind;
  } names[] = {{"/dev/ttyUSB0", pkUsb}, {"/dev/ttyUSB1", pkUsb},   {"/dev/ttyUSB10", pkUsb},
               {"/dev/ttyACM0", pkUsb}, {"/dev/ttyS0", pkBuiltIn}, {"/dev/rfcomm0", pkBluetooth},
               {"COM5", pkUsb},         {"COM10", pkBuiltIn}};
  static const char* const adapters[] = {"", "usb 0403:6001 serial A", "usb 0403:6001 serial B",
                                         "usb 1a86:7523 at 1-2"};
  const auto& name = names[in.ConsumeIntegralInRange<size_t>(0, std::size(names) - 1)];
  TPortEntry port;
  port.Path = name.Path;
  port.Kind = name.Kind;
  if (port.Kind != pkBuiltIn) port.Adapter = adapters[in.ConsumeIntegralInRange<size_t>(0, std::size(adapters) - 1)];
  return port;
}

// A list as the system gives it: each name once.
std::vector<TPortEntry> Ports(FuzzedDataProvider& in) {
  std::vector<TPortEntry> ports;
  for (int n = in.ConsumeIntegralInRange(0, 5); n > 0; --n) {
    TPortEntry port = Port(in);
    bool listed = false;
    for (const auto& p : ports) listed = listed || p.Path == port.Path;
    if (!listed) ports.push_back(std::move(port));
  }
  return ports;
}

bool Listed(const std::vector<TPortEntry>& ports, const TPortChoice& choice) {
  for (const auto& port : ports)
    if (ChoiceOf(port) == choice) return true;
  return false;
}

void Choice(FuzzedDataProvider& in) {
  const std::vector<TPortEntry> before = Ports(in), after = Ports(in);
  TPortSelection selected;
  if (in.ConsumeBool()) selected.Port = ChoiceOf(Port(in));
  selected.ByUser = in.ConsumeBool();
  const bool startUp = in.ConsumeBool();
  const TPortSelection chosen = ChoosePort(before, after, selected, startUp);

  FuzzCheck(chosen.Port.Path.empty() || Listed(after, chosen.Port) || chosen.Port == selected.Port,
            "the choice is neither a listed port nor the selected one");
  const TPortEntry* there = FindChoice(after, selected.Port);
  if (there && selected.ByUser)
    FuzzCheck(chosen.Port == ChoiceOf(*there) && chosen.ByUser, "the user's port was replaced while there");
  if (!startUp) FuzzCheck(!chosen.ByUser || selected.ByUser, "the program's choice became the user's");
  if (const TPortEntry* taken = FindChoice(after, chosen.Port); taken && !startUp && taken->Kind == pkBuiltIn)
    FuzzCheck(there == taken, "a built-in port was selected on its own");
  const TPortSelection again = ChoosePort(after, after, chosen, false);
  FuzzCheck(again == chosen, "an unchanged list moved the choice");
}

void NaturalOrder(FuzzedDataProvider& in) {
  // Digits, leading zeros and a few other bytes: where the order of names is subtle.
  std::string s[3];
  for (auto& text : s) {
    text = in.ConsumeRandomLengthString(10);
    for (char& c : text) c = "0012789aZ/\xff"[static_cast<unsigned char>(c) % 11];
  }
  for (int i = 0; i < 3; ++i) {
    const std::string &a = s[i], &b = s[(i + 1) % 3], &c = s[(i + 2) % 3];
    FuzzCheck(!NaturalLess(a, a), "NaturalLess is not irreflexive");
    FuzzCheck(!(NaturalLess(a, b) && NaturalLess(b, a)), "NaturalLess is not asymmetric");
    if (NaturalLess(a, b) && NaturalLess(b, c)) FuzzCheck(NaturalLess(a, c), "NaturalLess is not transitive");
    const auto same = [](const std::string& x, const std::string& y) {
      return !NaturalLess(x, y) && !NaturalLess(y, x);
    };
    if (same(a, b) && same(b, c)) FuzzCheck(same(a, c), "NaturalLess's incomparability is not transitive");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  if (in.ConsumeBool())
    Choice(in);
  else
    NaturalOrder(in);
  return 0;
}
