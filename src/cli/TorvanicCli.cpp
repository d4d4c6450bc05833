// torvanic-cli: the controller commands of the editor from a terminal or a script, without a
// window. Parses the command line, runs one command and turns its outcome into the exit status.
#include "CliCommands.h"
#include "CliLog.h"
#include "CliOutput.h"
#include "CliSystem.h"
#include "Interrupt.h"
#include "Translate.h"
#include "profile/SpeedoDevice.h"
#include "serial/ComTypes.h"

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using Cli::Format;
using Cli::TOptions;

// The exit-status text is added both to the program's help and to each command's --help. It goes
// through Tr on every call, so it follows the language set at that moment.
const char* Statuses() {
  return Cli::Tr(
    "Exit status: 0 success (for write: every register read back equal); 1 the controller did not do\n"
    "it (no answer, a read-back that differs, verify or diff found differences); 2 a usage or file\n"
    "error (nothing sent); 3 the port could not be opened; 4 done, but the --log file could not be\n"
    "written; 5 write --backup found the controller changed elsewhere, or another controller, and\n"
    "wrote nothing; 130 interrupted (Ctrl+C, SIGTERM, the terminal closed, or the output's reader gone).\n");
}

// One command's row in the table. Name must equal args[0] exactly. Synopsis appears in the program
// help and in usage errors, and Help appears only with "COMMAND --help". Any dash argument not in
// Flags is rejected as an unknown option. Run receives only the positional arguments.
struct TCommand {
  const char* Name;
  const char* Synopsis;
  const char* Help;
  std::set<std::string> Flags;
  // Run checks these counts before it calls Run, so each lambda may index a[0] or a[1] without a
  // check. For diff, MinArgs 2 and MaxArgs 2 make a[1] always exist.
  size_t MinArgs, MaxArgs;  // positional arguments; SIZE_MAX for any number
  std::function<int(const std::vector<std::string>&, const TOptions&)> Run;
};

// The table is a function-local static, so it is built on the first call, and its Help texts are
// translated only then. RunCli calls SetLanguage before anything reaches here. If Commands() were
// called earlier, the help would stay in English for the rest of the run.
const std::vector<TCommand>& Commands() {
  static const std::vector<TCommand> commands = {
      {"ports",
       "ports [--json]",
       Cli::Tr("Lists the serial ports as the editor lists them, in the editor's order (USB adapters, then\n"
       "Bluetooth, then built-in ports), each with what it is and who has it open; the port chosen\n"
       "in the editor, which it remembers between runs, is marked \"(the editor's port)\".\n"),
       {"--json"},
       0,
       0,
       [](const auto&, const TOptions& o) { return Cli::Ports(o); }},
      {"check",
       "check [PORT] [--json]",
       Cli::Tr("Runs the connection check on PORT (without PORT: on the first listed port, or on the machine\n"
       "when no port is listed) and prints its findings, each with the commands that help.\n"
       "Status 0 when the controller answers, 1 when the port opens but no controller answers, 3 when\n"
       "the port cannot be opened or there is none.\n"),
       {"--json"},
       0,
       1,
       [](const auto& a, const TOptions& o) { return Cli::Check(a.empty() ? "" : a[0], o); }},
      {"test",
       "test PORT",
       Cli::Tr("Runs the connection probe on PORT and prints \"ESC connected\" or \"ESC not connected\".\n"),
       {},
       1,
       1,
       [](const auto& a, const TOptions&) { return Cli::Test(a[0]); }},
      {"read",
       "read PORT FILE.spp [--force]",
       Cli::Tr("Reads the controller's profile on PORT as the editor's Read does (fitted, with its deadband and\n"
       "frequency) and saves it to FILE.spp as the editor's Save does. An existing file is replaced\n"
       "only with --force; when the read fails, no file is written.\n"),
       {"--force"},
       2,
       2,
       [](const auto& a, const TOptions& o) { return Cli::Read(a[0], a[1], o); }},
      {"write",
       "write FILE.spp PORT [PORT...] [--keep-going] [--repeat] [--backup [--force]]",
       Cli::Tr("Loads FILE.spp as the editor's Open does and writes it to the controller on each PORT in turn\n"
       "as the editor's Write does, every register read back. One line of result per port. Stops at\n"
       "the first port that fails unless --keep-going is given (the status is then the first\n"
       "failure's).\n"
       "--repeat (one PORT): for a series of controllers on one adapter. Waits until a controller\n"
       "answers on PORT, writes it, prints \"done N\", waits until it is unplugged, and starts over,\n"
       "until Ctrl+C.\n"
       "--backup: reads the controller's profile into the history first; when that read fails, or\n"
       "the history cannot keep it, nothing is written to that controller. Without --repeat, the\n"
       "profile read is also compared with the one the history last kept of that adapter (else of\n"
       "that port): when they differ, the controller was changed elsewhere or is another one, and\n"
       "nothing is written (status 5; the differences are printed); --force writes anyway.\n"),
       {"--keep-going", "--repeat", "--backup", "--force"},
       2,
       SIZE_MAX,
       [](const auto& a, const TOptions& o) {
         // MinArgs 2 guarantees at least one port after the file. For "write a.spp COM3 COM4", the
         // ports are {COM3, COM4}.
         return Cli::Write(a[0], {a.begin() + 1, a.end()}, o);
       }},
      {"verify",
       "verify FILE.spp PORT [--json]",
       Cli::Tr("Reads the controller on PORT without writing and compares its registers with what a write of\n"
       "FILE.spp would put there; lists the entries and settings that differ (status 1).\n"),
       {"--json"},
       2,
       2,
       [](const auto& a, const TOptions& o) { return Cli::Verify(a[0], a[1], o); }},
      {"history",
       "history [--json]",
       Cli::Tr("Lists the history, newest first: every profile a read or a write of the editor or of this\n"
       "program found on a controller, with its time, Read or Write, the port, the adapter and its\n"
       "file (in TORVANIC_HISTORY_DIR when that is set).\n"),
       {"--json"},
       0,
       0,
       [](const auto&, const TOptions& o) { return Cli::ListHistory(o); }},
      {"show",
       "show FILE.spp [--json]",
       Cli::Tr("Prints the profile as a table: entry, X, stick position in %, Y, output in %, breakpoint; with\n"
       "the deadband and the frequencies.\n"),
       {"--json"},
       1,
       1,
       [](const auto& a, const TOptions& o) { return Cli::Show(a[0], o); }},
      {"diff",
       "diff A.spp B.spp|PORT [--json]",
       Cli::Tr("Lists the entries and settings in which two profiles differ (status 1 when they do). With a\n"
       "PORT instead of B.spp, compares A.spp with the profile the controller on PORT holds (read\n"
       "as the editor's Read does, and kept in the history): each entry's output, the deadband and\n"
       "the frequencies as a write of A.spp would put them there.\n"),
       {"--json"},
       2,
       2,
       [](const auto& a, const TOptions& o) {
         // The second argument picks the comparison. "COM3" or "/dev/ttyUSB0" goes to
         // DiffController, which reads the controller. "b.spp", and even "com3.spp", names a file,
         // because NamesPort checks the .spp ending first.
         return Cli::NamesPort(a[1]) ? Cli::DiffController(a[0], a[1], o) : Cli::Diff(a[0], a[1], o);
       }},
  };
  return commands;
}

// Prints one synopsis line per command in table order, then the global options, then the exit
// statuses, all to standard output.
void ProgramHelp() {
  std::string text = Cli::Tr(
      "usage: torvanic-cli COMMAND [ARGUMENTS] [OPTIONS]\n"
      "Reads, writes and checks the profile of a V4 speed controller on a serial port.\n\nCommands:\n");
  for (const auto& c : Commands()) text += std::string("  torvanic-cli ") + c.Synopsis + "\n";
  text += Cli::Tr(
      "\n  --help     this text; \"torvanic-cli COMMAND --help\" describes a command\n"
      "  --version  the program's version\n"
      "  --log FILE with any command: the frames sent to and received from the controllers, with\n"
      "             their times, the program, the platform and the ports, written to FILE at the end\n"
      "             (also when the command fails)\n\n"
      "Results go to standard output, messages to standard error; --json prints one JSON document.\n");
  std::fputs((text + Statuses()).c_str(), stdout);
}

// Prints the message through Cli::Say with a pointer to --help. It returns esUsage, the status 2
// that Statuses describes.
int Usage(const std::string& message) {
  Cli::Say(Format(Cli::Tr("%1 (\"torvanic-cli --help\" lists the commands)"), {message}));
  return Cli::esUsage;
}

// Only args[0] is checked for --help, -h and --version. After a command name, "--version" is not
// in any Flags set, so it is reported as an unknown option.
int Run(const std::vector<std::string>& args) {
  if (args.empty()) return Usage(Cli::Tr("no command given"));
  if (args[0] == "--help" || args[0] == "-h") return ProgramHelp(), Cli::esOK;
  // The version is joined to the text at compile time, so TORVANIC_VERSION must expand to a string
  // literal.
  if (args[0] == "--version") return std::puts("torvanic-cli " TORVANIC_VERSION), Cli::esOK;
  const TCommand* command = nullptr;
  for (const auto& c : Commands())
    if (args[0] == c.Name) command = &c;
  if (!command) return Usage(Format(Cli::Tr("unknown command: %1"), {args[0]}));

  std::vector<std::string> positional;
  TOptions options;
  bool optionsEnd = false;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    // An argument of one character, such as "-", counts as positional, and so does everything
    // after "--". For example, "show -- --json" shows a file named "--json".
    if (optionsEnd || a.size() < 2 || a[0] != '-') {
      positional.push_back(a);
    } else if (a == "--") {
      optionsEnd = true;
    } else if (a == "--help" || a == "-h") {
      // Arguments are handled left to right, so "--help" wins only if no unknown option comes
      // before it. "write --bogus --help" fails at --bogus, while "write --help --bogus" prints
      // the help and returns 0.
      std::printf("%s\n%s%s", Format(Cli::Tr("usage: torvanic-cli %1"), {command->Synopsis}).c_str(), command->Help,
                  Statuses());
      return Cli::esOK;
    } else if (command->Flags.count(a)) {
      (a == "--json"         ? options.Json
       : a == "--force"      ? options.Force
       : a == "--keep-going" ? options.KeepGoing
       : a == "--backup"     ? options.Backup
                             : options.Repeat) = true;
    } else {
      return Usage(Format(Cli::Tr("%1: unknown option %2"), {command->Name, a}));
    }
  }
  // The counts are checked only after every option has been consumed. "diff a.spp" has 1
  // positional, fewer than 2, so it gets the usage line and nothing is run.
  if (positional.size() < command->MinArgs || positional.size() > command->MaxArgs)
    return Usage(Format(Cli::Tr("usage: torvanic-cli %1"), {command->Synopsis}));
  return command->Run(positional, options);
}

// Runs the command and turns what it raises into a message and a status.
int RunGuarded(std::vector<std::string>& args, std::string& logFile) {
  // TakeLogOption runs inside the try, so its errors also become statuses. logFile is written
  // through the reference before Run. The caller therefore still has the file name when the
  // command throws, and the log is saved for failed commands too.
  try {
    logFile = Cli::TakeLogOption(args);
    return Run(args);
  } catch (const Interrupt::TInterrupted&) {
    Cli::Say(Cli::InterruptNote());
    return Cli::esInterrupted;
  } catch (const Cli::TUsageError& e) {
    Cli::Say(e.what());
    return Cli::esUsage;
  } catch (const EFileError& e) {
    Cli::Say(Cli::Tr(e.Phrases));
    return Cli::esUsage;
  } catch (const EComError& e) {
    Cli::Say(Cli::Tr(e.Phrases));
    return Cli::esPort;
  }
}

}  // namespace

int RunCli(int argc, char** argv) {
  // This must come first, before any thread starts, as Interrupt.h requires.
  Interrupt::Install();
  // The language is set before RunGuarded, so that Commands' static Help texts and every message
  // come out in the user's language.
  Cli::SetLanguage(CliSystem::UserLanguage());
  // argv[0], the program's own name, is left out; the command name becomes args[0].
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string logFile;
  const int status = RunGuarded(args, logFile);
  // With --log, the final status is whatever SaveLog returns given the command's status; that is
  // where status 4, log not written, comes from.
  return logFile.empty() ? status : Cli::SaveLog(logFile, args, status);
}
