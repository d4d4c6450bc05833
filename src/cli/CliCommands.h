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
int ListHistory(const TOptions& options);

// Says why the history could not keep what a Read or a Write saw (`failure`; nothing when it is
// empty), once a run on standard error; the command goes on.
void SayHistoryNotKept(const TPhrases& failure);

// How far the command got when it was interrupted, for the user.
std::string InterruptNote();

}  // namespace Cli
