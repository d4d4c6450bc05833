#pragma once
// --log FILE: the connection log of one run of torvanic-cli (FrameLog.h), written when the command
// has ended, whatever its outcome: a failed command is when a bug report needs it.

#include <memory>
#include <string>
#include <vector>

class TFrameLog;

namespace Cli {

// Takes "--log FILE" or "--log=FILE" out of `args` (not after "--") and returns FILE, or an empty
// string when the option is not given. Raises TUsageError when FILE is missing or cannot be
// written (a folder, a folder that does not let a file be made), before anything is sent.
std::string TakeLogOption(std::vector<std::string>& args);

// The log every port of this run records into: null unless --log was given.
const std::shared_ptr<TFrameLog>& FrameLog();

// Writes the log to `file`: the program, the platform, the command line and its exit status, the
// ports used with what they are, then the frames. Returns `status`, or esLog when the command
// succeeded but the log could not be written (the message says why).
int SaveLog(const std::string& file, const std::vector<std::string>& args, int status);

}  // namespace Cli
