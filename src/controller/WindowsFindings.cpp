/*
 * Builds the Windows connection check's findings from the lists it is handed, never reading the
 * system itself. PortMissing and PortHeld wrap one worded phrase around a port name.
 * MachineFindings walks the USB device rows and keeps those whose hardware ID yields a vendor and
 * product that FindKnownChip knows. It reports each such chip once, unless some COM port row
 * carries the same IDs. SameDevice is that match between a port row and a chip's IDs.
 */
#include "WindowsFindings.h"

#include "serial/UsbChips.h"

#include <algorithm>

namespace {

// False when the port's hardware ID gives no USB IDs, so a port not on USB never matches any chip.
bool SameDevice(const TWindowsPortRow& port, const std::string& vendor, const std::string& product) {
  std::string v, p;
  return UsbIdsOf(port.HardwareId, v, p) && v == vendor && p == product;
}

}  // namespace

TFinding PortMissing(const std::string& name, const std::vector<std::string>& present) {
  std::vector<TPhrase> phrases{{Finding::Phrase("%1 is not there: the adapter was unplugged, or Windows gave it another "
                                       "number. Plug it in again and pick its port in the list."),
                                {name}}};
  // The ports there now are added only when there are any; with an empty list the finding keeps
  // its first sentence alone.
  if (!present.empty()) phrases.push_back(PortsThereNow(present));
  return MakeFinding(fkGone, std::move(phrases));
}

TFinding PortHeld(const std::string& name) {
  return MakeFinding(fkBusy, {{Finding::Phrase("%1 is in use by another program: Windows lets one program at a time open a "
                                      "COM port. Close the programs that may use it (terminal programs, another "
                                      "copy of this editor, the maker's own tool), then check again."),
                               {name}}});
}

std::vector<TFinding> MachineFindings(const std::vector<TWindowsPortRow>& ports,
                                      const std::vector<TWindowsPortRow>& usbDevices) {
  std::vector<TFinding> findings;
  std::vector<std::string> named;  // each chip once, however many interfaces it shows
  for (const auto& device : usbDevices) {
    std::string vendor, product;
    if (!UsbIdsOf(device.HardwareId, vendor, product)) continue;
    const TKnownChip* chip = FindKnownChip(vendor, product);
    // "vendor:product" both keeps a chip with several interface rows to one finding and is shown
    // as %2 in the message.
    const std::string key = vendor + ":" + product;
    // A row is skipped when its chip is unknown, already named, or has a COM port row with the
    // same IDs.
    if (!chip || std::find(named.begin(), named.end(), key) != named.end() ||
        std::any_of(ports.begin(), ports.end(), [&](const auto& p) { return SameDevice(p, vendor, product); }))
      continue;
    named.push_back(key);
    findings.push_back(MakeFinding(
        fkNoPort, {{Finding::Phrase("The USB serial adapter %1 (%2) is plugged in but has no COM port: its driver is missing. "
                           "Install the maker's %3 driver, then unplug the adapter and plug it in again; the Device "
                           "Manager shows it under \"Ports (COM & LPT)\" once the driver has taken it."),
                    {chip->Chip, key, chip->WindowsDriver}}}));
  }
  // Added only when no port row exists and no driverless known chip was found. With ports present
  // and no such chip, the result is empty.
  if (findings.empty() && ports.empty())
    findings.push_back(MakeFinding(fkNoPort, {{Finding::Phrase("No serial port found, and no USB serial adapter is plugged in. "
                                                      "Plug in the adapter; Windows gives it a COM port within a few "
                                                      "seconds."),
                                               {}}}));
  return findings;
}
