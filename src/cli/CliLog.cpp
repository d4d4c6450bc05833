/*
 * Takes the --log option out of the command line and checks its file before anything is sent,
 * keeps one shared frame log that the ports record into, and writes that log once the command has
 * ended. TakeLogOption must run before any port opens, so that FrameLog already holds the log;
 * SaveLog runs last.
 */
#include "CliLog.h"

#include "CliCommands.h"
#include "CliOutput.h"
#include "CliSystem.h"
#include "Translate.h"
#include "profile/FileIO.h"
#include "profile/SpeedoDevice.h"
#include "serial/FrameLog.h"

namespace Cli {

namespace {

std::shared_ptr<TFrameLog> FLog;

void CheckLogTarget(const std::string& file) {
  std::string reason;
  if (CliSystem::PathKind(file, reason) == CliSystem::pkFolder)
    throw TUsageError(Format(Cli::Tr("Cannot write log \"%1\": %2"), {file, CliSystem::FolderReason()}));
  reason = CliSystem::NewFileRefusal(file);
  if (!reason.empty()) throw TUsageError(Format(Cli::Tr("Cannot write log \"%1\": %2"), {file, reason}));
}

}  // namespace

std::string TakeLogOption(std::vector<std::string>& args) {
  std::string file;
  // Scanning stops at "--". The index moves on only when nothing was erased. Example:
  // ["read","--log","a.txt","p"] leaves ["read","p"] and returns "a.txt"; a later --log overrides
  // an earlier one.
  for (size_t i = 0; i < args.size() && args[i] != "--";) {
    if (args[i] == "--log") {
      if (i + 1 >= args.size() || args[i + 1].empty()) throw TUsageError(Cli::Tr("--log needs a file name"));
      file = args[i + 1];
      args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
    } else if (args[i].rfind("--log=", 0) == 0) {
      file = args[i].substr(6);
      if (file.empty()) throw TUsageError(Cli::Tr("--log needs a file name"));
      args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  if (file.empty()) return file;
  CheckLogTarget(file);
  FLog = std::make_shared<TFrameLog>();
  return file;
}

const std::shared_ptr<TFrameLog>& FrameLog() { return FLog; }

int SaveLog(const std::string& file, const std::vector<std::string>& args, int status) {
  // Without --log, the log still gets written, with no frames and no count of added ones.
  const auto records = FLog ? FLog->Records() : std::vector<TFrameRecord>{};
  auto header = FrameLogHeader("torvanic-cli " TORVANIC_VERSION, CliSystem::PlatformName(), records);
  std::string command = "torvanic-cli";
  for (const auto& a : args) command += " " + a;
  // The command and its exit status go after the header's first two lines.
  header.insert(header.begin() + 2, {"Command: " + command, "Exit status: " + std::to_string(status)});
  try {
    WriteWholeFile(file, FrameLogText(header, records, FLog ? FLog->Added() : 0));
  } catch (const EFileError& e) {
    Say(Format(Cli::Tr("the log could not be written: %1"), {Tr(e.Phrases)}));
    // A failed command keeps its own status; only a success becomes esLog.
    return status == esOK ? esLog : status;
  }
  return status;
}

}  // namespace Cli
