/*
 * Finds a USB vendor:product pair in a fixed table of serial chips, lower-casing both numbers so
 * that IDs written in either case match the table's lower-case entries. KnownChipName turns a hit
 * into the chip's label and a miss into an empty string.
 */
#include "UsbChips.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace {

// Each row holds vendor, product, chip label, Linux module and Windows driver package; a lookup
// stops at the first matching row.
constexpr TKnownChip KnownChips[] = {
    {"0403", "6001", "FTDI FT232R", "ftdi_sio", "FTDI VCP"}, {"0403", "6010", "FTDI FT2232", "ftdi_sio", "FTDI VCP"},
    {"0403", "6011", "FTDI FT4232", "ftdi_sio", "FTDI VCP"}, {"0403", "6014", "FTDI FT232H", "ftdi_sio", "FTDI VCP"},
    {"0403", "6015", "FTDI FT-X", "ftdi_sio", "FTDI VCP"},   {"1a86", "7523", "CH340/CH341", "ch341", "CH341SER"},
    {"1a86", "55d4", "CH9102", "cdc_acm", "CH343SER"},       {"10c4", "ea60", "CP210x", "cp210x", "CP210x VCP"},
    {"10c4", "ea70", "CP2105", "cp210x", "CP210x VCP"},      {"067b", "2303", "PL2303", "pl2303", "PL2303"},
};

std::string Lower(std::string s) {
  // Casting through unsigned char keeps tolower defined for bytes above 127.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

const TKnownChip* FindKnownChip(const std::string& vendor, const std::string& product) {
  const std::string v = Lower(vendor), p = Lower(product);
  const auto it = std::find_if(std::begin(KnownChips), std::end(KnownChips),
                               [&](const TKnownChip& k) { return v == k.Vendor && p == k.Product; });
  // The pointer is into the static table, so it stays valid for the whole run.
  return it == std::end(KnownChips) ? nullptr : &*it;
}

std::string KnownChipName(const std::string& vendor, const std::string& product) {
  const TKnownChip* chip = FindKnownChip(vendor, product);
  return chip ? chip->Chip : std::string();
}
