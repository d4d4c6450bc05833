// torvanic-cli's comparisons with a controller: the differences between a profile and the
// controller's, as diff FILE PORT prints them and as a checked Write tells why it wrote nothing.
#include "CliCommands.h"

#include "CliOutput.h"
#include "CliSystem.h"
#include "Translate.h"
#include "controller/Compare.h"
#include "controller/Flows.h"
#include "history/History.h"
#include "profile/SpedV4Device.h"

#include <cctype>
#include <cstdio>

namespace Cli {

namespace {

// "Y 200 (78.4%)": an output value and its share of the full output.
std::string Output(int y) {
  char text[48];
  std::snprintf(text, sizeof text, "Y %d (%.1f%%)", y, Compare::OutputPercent(y));
  return text;
}

std::string Frequency(int index) { return TSpedV4Device::V4Frequencies[index].Name; }

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

// A port is a device ("/dev/ttyUSB0"), a pseudo-terminal (also through a link) or a COM port
// ("COM3", "\\.\COM10"); any other name, and every name ending in .spp, is a profile file, as
// before diff compared with controllers.
bool NamesPort(const std::string& name) {
  const std::string lower = Lower(name);
  if (lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".spp") == 0) return false;
  const bool com = lower.size() > 3 && lower.rfind("com", 0) == 0 &&
                   lower.find_first_not_of("0123456789", 3) == std::string::npos;
  return com || lower.rfind("/dev/", 0) == 0 || lower.rfind("\\\\.\\", 0) == 0 || CliSystem::IsPseudoTerminal(name);
}

void PrintChanges(const Compare::TChanges& changes, const std::string& file, const std::string& port, bool json) {
  std::vector<std::string> lines, items;
  const auto setting = [&](const char* name, const std::string& here, const std::string& controller) {
    //: A setting in which two profiles differ: %1 its name, %2 its value in the first, %3 in the second.
    lines.push_back(Format(Cli::Tr("%1: %2 / %3"), {Cli::Tr(name), here, controller}));
    items.push_back(
        JsonObject({{"setting", JsonString(name)}, {"file", JsonString(here)}, {"controller", JsonString(controller)}}));
  };
  if (changes.DeadbandDiffers())
    setting(Cli::TrNoop("deadband"), std::to_string(changes.DeadbandHere), std::to_string(changes.DeadbandController));
  if (changes.ForwardDiffers())
    setting(Cli::TrNoop("forward frequency"), Frequency(changes.ForwardHere), Frequency(changes.ForwardController));
  if (changes.BrakeDiffers())
    setting(Cli::TrNoop("brake frequency"), Frequency(changes.BrakeHere), Frequency(changes.BrakeController));
  for (const auto& e : changes.Entries) {
    //: An entry whose output differs: %1 the entry, %2 its X, %3 its output in the first profile, %4 in the second.
    lines.push_back(Format(Cli::Tr("entry %1 (X %2): %3 / %4"),
                           {std::to_string(e.Entry), std::to_string(e.X), Output(e.Here), Output(e.Controller)}));
    char here[16], controller[16];
    std::snprintf(here, sizeof here, "%.1f", Compare::OutputPercent(e.Here));
    std::snprintf(controller, sizeof controller, "%.1f", Compare::OutputPercent(e.Controller));
    items.push_back(JsonObject({{"entry", std::to_string(e.Entry)},
                                {"x", std::to_string(e.X)},
                                {"file", std::to_string(e.Here)},
                                {"controller", std::to_string(e.Controller)},
                                {"file_percent", here},
                                {"controller_percent", controller}}));
  }
  if (json)
    Print(JsonObject({{"file", JsonString(file)},
                      {"port", JsonString(port)},
                      {"equal", lines.empty() ? "true" : "false"},
                      {"differences", JsonArray(items)}}));
  else
    for (const auto& line : lines) Print(line);
}

int TellChanged(const std::string& port, const Flows::TOutcome& outcome) {
  Print(Format(Cli::Tr("%1: nothing was written: the controller was changed elsewhere, or it is another controller "
                       "(--force writes anyway)"),
               {port}));
  if (outcome.LastSeen) {
    const History::TEntry& e = *outcome.LastSeen;
    const std::string where = e.Adapter.empty() ? e.Port : e.Port + ", " + e.Adapter;
    Print(Format(e.Kind == History::hkWrite
                     ? Cli::Tr("this program last wrote it on %1 (%2); that profile / the controller's:")
                     : Cli::Tr("this program last read it on %1 (%2); that profile / the controller's:"),
                 {History::TimeText(e.Time), where}));
  }
  PrintChanges(outcome.Changes, "", port, false);
  return esChanged;
}

}  // namespace Cli
