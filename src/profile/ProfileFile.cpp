// The profile file (.spp): an INI-style text with the settings and the table as hexadecimal text.
#include <algorithm>

#include "FileIO.h"
#include "IniText.h"
#include "SpeedoDevice.h"

namespace {

constexpr const char* kSettings = "Settings";
constexpr const char* kData = "Data";

TIniText ReadIniFile(const std::string& fileName) {
  const auto content = ReadWholeFile(fileName);
  return content ? TIniText::Parse(*content) : TIniText{};
}

}  // namespace

int TSpeedoDevice::SaveToFile(const std::string& fileName) {
  // Other sections and keys of an existing file are kept in place.
  TIniText ini = ReadIniFile(fileName);
  WriteIni(ini);
  WriteWholeFile(fileName, ini.Render());
  return 0;
}

std::string TSpeedoDevice::SaveToText() const {
  TIniText ini;
  WriteIni(ini);
  return ini.Render();
}

std::string TSpeedoDevice::SaveToText(std::string_view existing) const {
  TIniText ini = TIniText::Parse(existing);
  WriteIni(ini);
  return ini.Render();
}

const char* TableStatusText(TTableStatus status) {
  switch (status) {
    case tsTaken: break;
    case tsMissing: return Message::Phrase("The curve is missing (no Data line, or an empty one).");
    case tsWrongLength: return Message::Phrase("The curve has the wrong length; the file may have been cut short.");
    case tsNotHex: return Message::Phrase("The curve holds characters that are not hexadecimal digits.");
    case tsUnordered: return Message::Phrase("The curve's stick positions do not increase from entry to entry.");
  }
  return "";
}

const char* TableStatusName(TTableStatus status) {
  switch (status) {
    case tsTaken: break;
    case tsMissing: return "missing";
    case tsWrongLength: return "wrong_length";
    case tsNotHex: return "not_hexadecimal";
    case tsUnordered: return "unordered";
  }
  return "taken";
}

int TSpeedoDevice::LoadFromFile(const std::string& fileName) {
  TTableStatus table = tsTaken;
  return LoadFromFile(fileName, table);
}

int TSpeedoDevice::LoadFromFile(const std::string& fileName, TTableStatus& table) {
  return ReadIni(ReadIniFile(fileName), table);
}

int TSpeedoDevice::LoadFromText(std::string_view text) {
  TTableStatus table = tsTaken;
  return LoadFromText(text, table);
}

int TSpeedoDevice::LoadFromText(std::string_view text, TTableStatus& table) {
  return ReadIni(TIniText::Parse(text), table);
}

void TSpeedoDevice::WriteIni(TIniText& ini) const {
  const int count = LastIndex() + 1;
  const auto* image = reinterpret_cast<const uint8_t*>(FPoints);
  ini.Write(kSettings, "DB", std::to_string(FDeadband));
  ini.Write(kSettings, "FFQ", FrequencyName(FFwdFreq));
  ini.Write(kSettings, "BFQ", FrequencyName(FBrkFreq));
  ini.Write(kSettings, "Version", std::to_string(FormatVersion()));
  ini.Write(kData, "Data", HexEncode(image, static_cast<size_t>(count) * sizeof(TCurvePoint)));
}

int TSpeedoDevice::ReadIni(const TIniText& ini, TTableStatus& table) {
  table = tsTaken;  // nothing to say about a profile that stays as it was
  if (ini.ReadInteger(kSettings, "Version", 0) != FormatVersion()) return 1;

  Clear();
  // A level outside the model's range would index past the deadband table later on.
  FDeadband = std::clamp(ini.ReadInteger(kSettings, "DB", 1), 0, MaxDeadband());

  // Names are matched exactly; the last match wins and no match keeps the default index.
  auto findFrequency = [&](const char* key, int32_t& index) {
    const std::string fallback = FrequencyName(0);
    const std::string_view name = ini.Read(kSettings, key).value_or(fallback);
    for (int i = 0; i <= LastFrequencyIndex(); ++i)
      if (FrequencyName(i) == name) index = i;
  };
  findFrequency("FFQ", FFwdFreq);
  findFrequency("BFQ", FBrkFreq);

  table = TakeTable(ini.Read(kData, "Data").value_or(std::string_view()));
  return 0;
}

TTableStatus TSpeedoDevice::TakeTable(std::string_view hex) {
  // The table is taken only as a whole: the right length, hexadecimal digits throughout, and X
  // values that increase strictly (interpolation divides by the distance between them). One odd
  // digit after the last byte is ignored.
  const int count = LastIndex() + 1;
  const size_t size = static_cast<size_t>(count) * sizeof(TCurvePoint);
  if (hex.empty()) return tsMissing;
  if (hex.size() / 2 != size) return tsWrongLength;
  const auto bytes = HexDecode(hex.substr(0, size * 2));
  if (!bytes) return tsNotHex;
  for (int i = 1; i < count; ++i)
    if ((*bytes)[3 * i] <= (*bytes)[3 * (i - 1)]) return tsUnordered;
  std::copy(bytes->begin(), bytes->end(), reinterpret_cast<uint8_t*>(FPoints));
  // Any set flag byte counts as a breakpoint. Interpolation and breakpoint removal look for the
  // value 1 only, so another value would be drawn as a breakpoint yet be moved like a derived entry.
  for (int i = 0; i < count; ++i)
    if (FPoints[i].Breakpoint != 0) FPoints[i].Breakpoint = 1;
  return tsTaken;
}
