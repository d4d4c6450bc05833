#pragma once
// The commands of torvanic-cli. Each returns the program's exit status; a file or usage error is
// raised as TUsageError or EFileError, a port that cannot be opened as EComError, Ctrl+C as
// Interrupt::TInterrupted, and the program's main turns them into messages and statuses.

#include "common/Phrase.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Cli {

enum TExitStatus {
  esOK = 0,             // the whole operation succeeded
  esController = 1,     // the controller did not do it, or the profiles differ
  esUsage = 2,          // a usage or file error; nothing was sent
  esPort = 3,           // the port could not be opened
  esLog = 4,            // the command succeeded, but its --log could not be written
  esChanged = 5,        // write --backup: the controller holds what this program did not put there
                        // (changed elsewhere, or another controller); nothing was written
  esInterrupted = 130,  // Ctrl+C, SIGTERM, SIGHUP, or the output's reader gone
};

class TUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TOptions {
  bool Json = false;
  bool Force = false;
  bool KeepGoing = false;
  bool Repeat = false;
  bool Backup = false;  // write: the controller's profile read into the history first
};

}  // namespace Cli

class TSpedV4Device;
namespace Compare {
struct TChanges;
}
namespace Flows {
struct TOutcome;
}

namespace Cli {

// Loads `file` into `profile` as the editor's Open does, with its checks and its message; a file
// that is not there is named with the system's reason. A file whose curve was not taken (damaged:
// missing, cut short, not hexadecimal) is refused, so that nothing is sent.
void LoadProfile(const std::string& file, TSpedV4Device& profile);

int Ports(const TOptions& options);
int Check(const std::string& port, const TOptions& options);
int Test(const std::string& port);
int Read(const std::string& port, const std::string& file, const TOptions& options);
int Write(const std::string& file, const std::vector<std::string>& ports, const TOptions& options);
int Verify(const std::string& file, const std::string& port, const TOptions& options);
int Show(const std::string& file, const TOptions& options);
int Diff(const std::string& a, const std::string& b, const TOptions& options);
// diff FILE PORT: the file against what the controller on PORT holds (read, and kept in the history
// as a Read).
int DiffController(const std::string& file, const std::string& port, const TOptions& options);
// True when diff's second argument names a controller's port rather than a profile file.
bool NamesPort(const std::string& name);
// The differences, a line each ("here" first, the controller's second), or as diff's --json.
void PrintChanges(const Compare::TChanges& changes, const std::string& file, const std::string& port, bool json);
// Says that a checked Write found the controller changed: nothing written, when and where this
// program last saw it, what differs. Returns esChanged.
int TellChanged(const std::string& port, const Flows::TOutcome& outcome);
int ListHistory(const TOptions& options);

// Says why the history could not keep what a Read or a Write saw (`failure`; nothing when it is
// empty), once a run on standard error; the command goes on.
void SayHistoryNotKept(const TPhrases& failure);

// How far the command got when it was interrupted, for the user.
std::string InterruptNote();

}  // namespace Cli
