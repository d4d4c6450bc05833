// The file commands of torvanic-cli: loading a profile as the editor's Open does, show and diff.
#include "CliCommands.h"

#include "CliOutput.h"
#include "CliSystem.h"
#include "Translate.h"
#include "profile/SpedV4Device.h"

#include <algorithm>
#include <cstdio>

namespace Cli {

namespace {

constexpr double Neutral = 63.5;  // the stick's centre, between X = 63 and X = 64

// Stick position in per cent of the travel from the centre: negative on the brake half.
double StickPercent(int x) { return (x - Neutral) * 100.0 / Neutral; }
double OutputPercent(int y) { return y * 100.0 / 255.0; }

std::string Fixed(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

struct TSetting {
  std::string Name, Value;  // Name in English, as --json gives it; Cli::Tr(Name) for people
};

std::vector<TSetting> Settings(const TSpedV4Device& profile) {
  int fwd = 0, brk = 0;
  profile.GetFrequencies(fwd, brk);
  return {{Cli::TrNoop("deadband"), std::to_string(profile.GetDeadband())},
          {Cli::TrNoop("forward frequency"), profile.FrequencyName(fwd)},
          {Cli::TrNoop("brake frequency"), profile.FrequencyName(brk)}};
}

std::string JsonName(std::string name) {
  for (char& c : name)
    if (c == ' ') c = '_';
  return name;
}

// `text` right-aligned in `width` characters.
std::string Right(const std::string& text, size_t width) {
  return std::string(width - std::min(width, TextWidth(text)), ' ') + text;
}

// The table of show: the columns' headings in the user's language, each column as wide as its
// figures or its heading, whichever is wider.
void PrintTable(const TSpedV4Device& profile) {
  const std::string headings[] = {Cli::Tr("entry"), "X", Cli::Tr("stick %"), "Y", Cli::Tr("output %")};
  size_t width[] = {5, 3, 7, 3, 8};
  std::string head;
  for (size_t i = 0; i < 5; ++i) {
    width[i] = std::max(width[i], TextWidth(headings[i]));
    head += Right(headings[i], width[i]) + "  ";
  }
  Print(head + Cli::Tr("breakpoint"));
  const std::string yes = std::string("  ") + Cli::Tr("yes");
  for (int i = 0; i <= profile.LastIndex(); ++i) {
    const TPoint p = profile.GetPoint(i);
    char line[128];
    std::snprintf(line, sizeof line, "%*d  %*d  %*.1f  %*d  %*.1f%s", int(width[0]), i, int(width[1]), p.X,
                  int(width[2]), StickPercent(p.X), int(width[3]), p.Y, int(width[4]), OutputPercent(p.Y),
                  profile.IsBreakpoint(i) ? yes.c_str() : "");
    Print(line);
  }
}

// Loads `file` as the editor's Open does and says what came of its curve.
TTableStatus LoadAnyTable(const std::string& file, TSpedV4Device& profile) {
  std::string reason;
  const auto kind = CliSystem::PathKind(file, reason);
  if (kind == CliSystem::pkMissing || kind == CliSystem::pkUnknown)
    throw TUsageError(Format(Cli::Tr("Cannot open file \"%1\": %2"), {file, reason}));
  profile.Clear();
  TTableStatus table = tsTaken;
  if (profile.LoadFromFile(file, table) != 0)
    throw TUsageError(Format(Cli::Tr("Failed to load profile from file %1"), {file}));
  return table;
}

// show and diff go on with the default curve of a damaged file, and say so on standard error.
TTableStatus LoadShown(const std::string& file, TSpedV4Device& profile) {
  const TTableStatus table = LoadAnyTable(file, profile);
  if (table != tsTaken)
    Say(Format(Cli::Tr("%1 is damaged. %2 The default curve stands in its place."),
               {file, Cli::Tr(TableStatusText(table))}));
  return table;
}

}  // namespace

void LoadProfile(const std::string& file, TSpedV4Device& profile) {
  const TTableStatus table = LoadAnyTable(file, profile);
  if (table != tsTaken)
    throw TUsageError(Format(Cli::Tr("%1 is damaged. %2 Nothing was sent to the controller."),
                             {file, Cli::Tr(TableStatusText(table))}));
}

int Show(const std::string& file, const TOptions& options) {
  TSpedV4Device profile;
  const TTableStatus table = LoadShown(file, profile);
  const auto settings = Settings(profile);
  if (options.Json) {
    std::vector<std::pair<std::string, std::string>> members{{"file", JsonString(file)}};
    members.push_back({"table", JsonString(TableStatusName(table))});
    members.push_back({"deadband", settings[0].Value});
    for (size_t i = 1; i < settings.size(); ++i)
      members.push_back({JsonName(settings[i].Name), JsonString(settings[i].Value)});
    std::vector<std::string> entries;
    for (int i = 0; i <= profile.LastIndex(); ++i) {
      const TPoint p = profile.GetPoint(i);
      entries.push_back(JsonObject({{"entry", std::to_string(i)},
                                    {"x", std::to_string(p.X)},
                                    {"stick_percent", Fixed(StickPercent(p.X))},
                                    {"y", std::to_string(p.Y)},
                                    {"output_percent", Fixed(OutputPercent(p.Y))},
                                    {"breakpoint", profile.IsBreakpoint(i) ? "true" : "false"}}));
    }
    members.push_back({"entries", JsonArray(entries)});
    Print(JsonObject(members));
    return esOK;
  }
  std::string head;
  for (const auto& s : settings) head += (head.empty() ? "" : ", ") + std::string(Cli::Tr(s.Name.c_str())) + " " + s.Value;
  Print(head);
  PrintTable(profile);
  return esOK;
}

int Diff(const std::string& a, const std::string& b, const TOptions& options) {
  TSpedV4Device pa, pb;
  LoadShown(a, pa);
  LoadShown(b, pb);
  std::vector<std::string> lines, items;
  const auto sa = Settings(pa), sb = Settings(pb);
  for (size_t i = 0; i < sa.size(); ++i) {
    if (sa[i].Value == sb[i].Value) continue;
    //: A setting in which two profiles differ: %1 its name, %2 its value in the first, %3 in the second.
    lines.push_back(Format(Cli::Tr("%1: %2 / %3"), {Cli::Tr(sa[i].Name.c_str()), sa[i].Value, sb[i].Value}));
    items.push_back(JsonObject(
        {{"setting", JsonString(sa[i].Name)}, {"a", JsonString(sa[i].Value)}, {"b", JsonString(sb[i].Value)}}));
  }
  for (int i = 0; i <= pa.LastIndex(); ++i) {
    const TPoint p = pa.GetPoint(i), q = pb.GetPoint(i);
    const bool bpA = pa.IsBreakpoint(i), bpB = pb.IsBreakpoint(i);
    if (p == q && bpA == bpB) continue;
    // Appended piece by piece: mingw's compiler warns falsely about "literal" + string.
    auto side = [](const TPoint& pt, bool bp) {
      std::string text = "X ";
      text += std::to_string(pt.X);
      text += " Y ";
      text += std::to_string(pt.Y);
      if (bp) {
        text += ' ';
        text += Cli::Tr("breakpoint");
      }
      return text;
    };
    lines.push_back(Format(Cli::Tr("entry %1: %2 / %3"), {std::to_string(i), side(p, bpA), side(q, bpB)}));
    auto json = [](const TPoint& pt, bool bp) {
      return JsonObject(
          {{"x", std::to_string(pt.X)}, {"y", std::to_string(pt.Y)}, {"breakpoint", bp ? "true" : "false"}});
    };
    items.push_back(JsonObject({{"entry", std::to_string(i)}, {"a", json(p, bpA)}, {"b", json(q, bpB)}}));
  }
  if (options.Json)
    Print(JsonObject({{"a", JsonString(a)},
                      {"b", JsonString(b)},
                      {"equal", lines.empty() ? "true" : "false"},
                      {"differences", JsonArray(items)}}));
  else
    for (const auto& line : lines) Print(line);
  return lines.empty() ? esOK : esController;
}

}  // namespace Cli
