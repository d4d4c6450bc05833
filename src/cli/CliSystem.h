#pragma once
// What the command line asks of the system beyond the libraries: the program's entry, the
// console, and what a file name names. linux/Console.cpp and windows/Console.cpp answer it, with
// Ctrl+C in linux/Interrupt.cpp and windows/Interrupt.cpp (Interrupt.h).

#include <string>

// The program after the system's entry has turned its arguments into UTF-8: runs one command and
// returns the exit status.
int RunCli(int argc, char** argv);

namespace CliSystem {

// Standard error is a terminal (a console on Windows): the progress bar is drawn there.
bool ErrorIsTerminal();

enum TPathKind { pkMissing, pkFile, pkFolder, pkUnknown };
// What `path` names; for pkMissing and pkUnknown, `reason` gets the system's words for why it
// cannot be reached ("No such file or directory").
TPathKind PathKind(const std::string& path, std::string& reason);

// The system's words for a folder where a file was expected ("Is a directory").
std::string FolderReason();

// Empty when a new file `file` may be made in its folder; otherwise the system's words for why not.
std::string NewFileRefusal(const std::string& file);

// True when `port` is the device end of a pseudo-terminal (on Linux a Unix98 pseudo-terminal's
// slave), as the simulated controller offers, never an adapter of a real controller. Windows has
// none: false.
bool IsPseudoTerminal(const std::string& port);

// The system, its version and the machine's architecture, for a bug report ("Linux 6.1.0-18-amd64
// x86_64", "Windows 10.0.19045 x64").
std::string PlatformName();

// The language the user reads ("de", "fr", ...; "" for English): on Linux by the locale's
// environment (Cli::ChooseLanguage), on Windows the user's display language.
std::string UserLanguage();

}  // namespace CliSystem
