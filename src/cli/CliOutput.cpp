#include "CliOutput.h"

#include "CliSystem.h"
#include "Interrupt.h"
#include "Translate.h"
#include "common/ShownText.h"
#include "controller/ConnectionCheck.h"

#include <cerrno>
#include <cstdio>

namespace Cli {

namespace {

// Writes `text` whole. An output whose reader has gone (a pipe into `head`) ends the command as
// Ctrl+C does: the program notes it and stops at its next look, so that what was done is still
// kept in the history and the log.
void Put(std::FILE* stream, const std::string& text) {
  errno = 0;
  if ((std::fputs(text.c_str(), stream) < 0 || std::fflush(stream) != 0) && errno == EPIPE) Interrupt::Request();
}

}  // namespace

void Say(const std::string& message) {
  std::string text = message;
  for (char& c : text)
    if (c == '\r') c = '\n';
  Put(stderr, "torvanic-cli: " + ShownLines(text) + "\n");
}

void Print(const std::string& lines) { Put(stdout, ShownLines(lines) + "\n"); }

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (size_t at = 0; at < text.size();) {
    char32_t code = 0;
    const size_t length = Utf8Sequence(std::string_view(text).substr(at), code);
    if (length == 0) {  // not UTF-8: the byte as the text "\xNN", as a terminal shows it
      out += '\\';  // appended apart: mingw's compiler warns falsely about an insert at the front
      out += ShownText(text.substr(at, 1));
      ++at;
      continue;
    }
    switch (code) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) {
          char hex[8];
          std::snprintf(hex, sizeof hex, "\\u%04x", static_cast<unsigned>(code));
          out += hex;
        } else {
          out.append(text, at, length);
        }
    }
    at += length;
  }
  return out + "\"";
}

std::string JsonObject(const std::vector<std::pair<std::string, std::string>>& members) {
  std::string out = "{";
  for (const auto& [name, value] : members) out += (out.size() > 1 ? ", " : "") + JsonString(name) + ": " + value;
  return out + "}";
}

std::string JsonArray(const std::vector<std::string>& items) {
  std::string out = "[";
  for (const auto& item : items) out += (out.size() > 1 ? ", " : "") + item;
  return out + "]";
}

namespace {

// A finding in the user's language: its phrases translated one by one.
std::string FindingText(const TFinding& f) {
  return f.Phrases.empty() ? f.Text : Cli::Tr(f.Phrases);
}

}  // namespace

std::string FindingsText(const std::vector<TFinding>& findings) {
  std::string text;
  for (const auto& f : findings) {
    if (!text.empty()) text += "\n\n";
    text += FindingText(f);
    for (const auto& command : f.Commands) text += "\n    " + command;
  }
  return text;
}

namespace {
const char* KindName(TFindingKind kind) {
  switch (kind) {
    case fkNoPort: return "no-port";
    case fkNoPermission: return "no-permission";
    case fkBusy: return "busy";
    case fkGone: return "gone";
    case fkLoopBack: return "loop-back";
    case fkSilent: return "silent";
    case fkGarbled: return "garbled";
    case fkConnected: return "connected";
    case fkOpenFailed: return "open-failed";
  }
  return "unknown";
}
}  // namespace

std::string FindingsJson(const std::string& port, const std::vector<TFinding>& findings) {
  std::vector<std::string> items;
  for (const auto& f : findings) {
    std::vector<std::string> commands;
    for (const auto& c : f.Commands) commands.push_back(JsonString(c));
    items.push_back(JsonObject(
        {{"kind", JsonString(KindName(f.Kind))}, {"text", JsonString(f.Text)}, {"commands", JsonArray(commands)}}));
  }
  return JsonObject({{"port", port.empty() ? "null" : JsonString(port)}, {"findings", JsonArray(items)}});
}

TProgress::TProgress() : FTerminal(CliSystem::ErrorIsTerminal()) {}

void TProgress::Start(const std::string&, const std::string& message, int maximum) {
  FStarted = true;
  FMessage = message;
  FNote.clear();
  FSteps = 0;
  FMaximum = maximum;
  Draw();
}

void TProgress::Message(const std::string& message) {
  FNote = message;
  Draw();
}

void TProgress::Step() {
  ++FSteps;
  Draw();
}

void TProgress::Finish() {
  if (FTerminal) std::fputs("\r\033[K", stderr);
}

bool TProgress::Cancelled() { return Interrupt::Requested(); }

// What the transfer says of itself (Transfer.cpp), for Tr.
[[maybe_unused]] const char* const TransferTexts[] = {Cli::TrNoop("Reading profile"), Cli::TrNoop("Writing profile"),
                                                      Cli::TrNoop("Write fail"), Cli::TrNoop("Readback fail")};

void TProgress::Draw() {
  if (!FTerminal || FMaximum <= 0) return;
  constexpr int Width = 40;
  const int filled = FSteps * Width / FMaximum;
  std::fprintf(stderr, "\r%s [%s%s] %d/%d%s\033[K", Cli::Tr(FMessage.c_str()),
               std::string(static_cast<size_t>(filled), '#').c_str(),
               std::string(static_cast<size_t>(Width - filled), '.').c_str(), FSteps, FMaximum,
               FNote.empty() ? "" : ("  " + std::string(Cli::Tr(FNote.c_str()))).c_str());
  std::fflush(stderr);
}

}  // namespace Cli
