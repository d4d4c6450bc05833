#pragma once
// The common USB serial chips: how the port list names an adapter without strings of its own, and
// which driver the connection check asks for when a chip has no port.

#include <string>

struct TKnownChip {
  const char* Vendor;   // four lower-case hex digits, e.g. "1a86"
  const char* Product;
  const char* Chip;     // e.g. "CH340/CH341"
  const char* Module;   // the Linux kernel's driver, e.g. "ch341"
  const char* WindowsDriver;  // the maker's driver package for Windows, e.g. "CH341SER"
};

// The known chip with this vendor:product (hex digits, either case); null for one this program
// does not know.
const TKnownChip* FindKnownChip(const std::string& vendor, const std::string& product);

// The common serial chip with this vendor:product (four hex digits each), e.g. "CH340/CH341";
// empty for one this program does not know.
std::string KnownChipName(const std::string& vendor, const std::string& product);
