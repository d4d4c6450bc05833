// The connection check's findings on Windows, from the system's COM ports and USB devices as the
// serial library reads them (WindowsSystem.h); the words are WindowsFindings.h's.
#include "ConnectionCheck.h"
#include "EnumPorts.h"
#include "PlatformChecks.h"
#include "WindowsFindings.h"
#include "WindowsSystem.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

// "COM5" and "\\.\COM5" name the same port.
std::string PortKey(const std::string& name) {
  const std::string upper = Upper(name);
  return upper.rfind("\\\\.\\", 0) == 0 ? upper.substr(4) : upper;
}

}  // namespace

TCheckInput SystemCheckInput() { return {}; }

std::vector<TFinding> CheckPort(const std::string& path, const TCheckInput&) {
  std::vector<std::string> present;
  EnumComPorts(&present);
  const bool listed = std::any_of(present.begin(), present.end(),
                                  [&](const std::string& name) { return PortKey(name) == PortKey(path); });
  if (path.empty() || !listed) return {PortMissing(path, present)};
  return {};
}

std::vector<TFinding> CheckMachine(const TCheckInput&) { return MachineFindings(WindowsPortRows(), UsbDeviceRows()); }

std::vector<TFinding> CheckOpenFailure(const std::string& path, const std::string& message, const TCheckInput& in) {
  auto findings = CheckPort(path, in);
  if (!findings.empty()) return findings;
  if (message.find(AccessDeniedText()) != std::string::npos) return {PortHeld(path)};
  std::string reason = message;
  std::replace(reason.begin(), reason.end(), '\r', ' ');
  return {{fkOpenFailed, path + " cannot be opened: " + reason, {}}};
}

std::string ConnectedNote(const std::string&, const TCheckInput&) { return {}; }
