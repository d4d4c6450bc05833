// The connection check's findings on Windows, from the system's COM ports and USB devices as the
// serial library reads them (WindowsSystem.h); the words are WindowsFindings.h's.
#include "ConnectionCheck.h"
#include "PlatformChecks.h"
#include "WindowsFindings.h"
#include "serial/EnumPorts.h"
#include "serial/WindowsSystem.h"

#include <algorithm>

namespace {

std::vector<std::string> PresentPorts() {
  std::vector<std::string> present;
  EnumComPorts(&present);
  return present;
}

}  // namespace

TCheckInput SystemCheckInput() { return {}; }

// Nothing is seen of a named port without opening it: the registry's list may lack a port that
// opens (virtual ports; under Wine every port linked in dosdevices), so only the open decides.
std::vector<TFinding> CheckPort(const std::string& path, const TCheckInput&) {
  if (path.empty()) return {PortMissing(path, PresentPorts())};
  return {};
}

std::vector<TFinding> CheckMachine(const TCheckInput&) { return MachineFindings(WindowsPortRows(), UsbDeviceRows()); }

std::vector<TFinding> CheckOpenFailure(const std::string& path, const TPhrases& phrases, const TCheckInput& in) {
  const std::string message = English(phrases);
  auto findings = CheckPort(path, in);
  if (!findings.empty()) return findings;
  if (message.find(AccessDeniedText()) != std::string::npos) return {PortHeld(path)};
  if (message.find(FileNotFoundText()) != std::string::npos) return {PortMissing(path, PresentPorts())};
  return {OpenFailed(path, phrases)};
}

std::vector<TPhrase> ConnectedNote(const std::string&, const TCheckInput&) { return {}; }
