// What tells one serial adapter from another, from text the system or a file gives: the identity
// made of what sysfs reports of a USB adapter, the identity read from Windows' device instance
// IDs, and the port remembered in the settings file. Whatever the text, an identity is one line of
// plain words, the serial number it shows is the one reported, two different adapters never share
// an identity, a well-formed ID reads back, and a port written into a settings file reads back.
#include <cctype>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "FuzzSupport.h"
#include "serial/WindowsPorts.h"
#include "settings/SettingsText.h"

namespace {

// The bytes an identity may hold: letters, digits, '.', '-', '_', '%' of an escape, the ':' between
// vendor and product and the spaces between its words.
bool PlainIdentity(const std::string& identity) {
  for (const unsigned char c : identity)
    if (!std::isalnum(c) && c != '.' && c != '-' && c != '_' && c != '%' && c != ':' && c != ' ') return false;
  return identity.empty() || identity.rfind("usb ", 0) == 0;
}

TUsbFacts Facts(FuzzedDataProvider& in) {
  TUsbFacts f;
  for (std::string* field : {&f.Vendor, &f.Product, &f.Serial, &f.Place, &f.Interface, &f.Port})
    *field = in.ConsumeRandomLengthString(12);
  return f;
}

// Facts as UsbAdapterIdentity reads them: the place counts only without a serial number.
bool SameAdapter(const TUsbFacts& a, const TUsbFacts& b) {
  return a.Vendor == b.Vendor && a.Product == b.Product && a.Serial == b.Serial &&
         (!a.Serial.empty() || a.Place == b.Place) && a.Interface == b.Interface && a.Port == b.Port;
}

void SysfsFacts(FuzzedDataProvider& in) {
  const TUsbFacts a = Facts(in), b = Facts(in);
  const std::string ida = UsbAdapterIdentity(a), idb = UsbAdapterIdentity(b);
  FuzzCheck(PlainIdentity(ida), "an identity holds more than plain words");
  FuzzCheck((ida == idb) == SameAdapter(a, b), "two adapters share an identity");
  // The identity of a serial number alone is "usb : serial " and the number as an identity writes it.
  FuzzCheck(
      AdapterSerial(ida) == (a.Serial.empty() ? "" : UsbAdapterIdentity({"", "", a.Serial, "", "", ""}).substr(13)),
      "the serial number shown is not the one reported");
}

// A serial number as Windows writes it into an instance ID: no '\' and no '&' (which marks an
// instance Windows made up), not empty.
std::string InstanceSerial(FuzzedDataProvider& in) {
  std::string serial = in.ConsumeRandomLengthString(16);
  for (char& c : serial)
    if (c == '\\' || c == '&') c = '_';
  return serial.empty() ? "0" : serial;
}

std::string Hex4(unsigned value) {
  static const char digits[] = "0123456789ABCDEF";
  std::string hex;
  for (int shift = 12; shift >= 0; shift -= 4) hex += digits[(value >> shift) & 15];
  return hex;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

void InstanceIds(FuzzedDataProvider& in) {
  // Any text.
  const std::string own = in.ConsumeRandomLengthString(64), parent = in.ConsumeRandomLengthString(64);
  FuzzCheck(PlainIdentity(WindowsAdapterIdentity(own, parent)), "an identity from any ID holds more than plain words");
  // A USB device's ID with a serial number reads back its vendor, product and serial number,
  // whatever its parent.
  const std::string vid = Hex4(in.ConsumeIntegral<uint16_t>()), pid = Hex4(in.ConsumeIntegral<uint16_t>());
  const std::string serial = InstanceSerial(in);
  const std::string identity = WindowsAdapterIdentity("USB\\VID_" + vid + "&PID_" + pid + "\\" + serial, parent);
  FuzzCheck(identity == UsbAdapterIdentity({Lower(vid), Lower(pid), serial, "", "", ""}),
            "a USB instance ID does not read back");
}

void SettingsFile(FuzzedDataProvider& in) {
  using namespace SettingsText;
  // Any text is read; a port written into it reads back, whatever its bytes, unless the text
  // before holds a quote or a backslash, which may join its last line with the lines written.
  const std::string before = in.ConsumeRandomLengthString(256);
  const std::string path = in.ConsumeRandomLengthString(32), adapter = in.ConsumeRandomLengthString(32);
  const std::optional<std::string> any = IniValue(before, "Port", "Path");
  if (any) TextOf(*any);
  const std::string after = WithIniValue(WithIniValue(before, "Port", "Path", StoredText(path)), "Port", "Adapter",
                                         StoredText(adapter));
  const auto read = [&](const char* key) { return TextOf(IniValue(after, "Port", key).value_or("@Invalid()")); };
  if (before.find_first_of("\\\"") == std::string::npos)
    FuzzCheck(read("Path") == path && read("Adapter") == adapter, "the remembered port does not read back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0: SysfsFacts(in); break;
    case 1: InstanceIds(in); break;
    default: SettingsFile(in); break;
  }
  return 0;
}
