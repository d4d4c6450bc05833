#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Whole-file reads and writes for the profile file. File names are UTF-8 paths passed to the
// operating system unchanged. Failures throw EFileError with the file name and the system's reason.

// The largest file ReadWholeFile reads: a profile file is under 1 KB and a settings file not much
// more, so anything larger is not one of them and is refused before it fills the memory.
constexpr size_t MaxWholeFileSize = 1024 * 1024;

// The file's bytes, or nothing when the file does not exist. Anything that is not a regular file
// (a directory, a device, a pipe) is an error, and so is a file larger than MaxWholeFileSize,
// which is not read (at most one byte past the bound, when the file grows while it is read).
std::optional<std::string> ReadWholeFile(const std::string& fileName);

// Replaces the file's content without ever leaving it half-written: the text goes to a temporary
// file in the same folder, which is flushed to disk and then renamed over the target. On failure
// the temporary file is removed and an existing file is untouched. An existing file keeps its
// permissions; a file without any write permission is not replaced.
void WriteWholeFile(const std::string& fileName, const std::string& content);

// Writes `content` into a new file `fileName` and never replaces anything already there under that
// name (a file, a link, a folder): false when the name is taken, and nothing is written then. As
// above, the text goes to a temporary file in the same folder (".NAME.XXXXXX", made by this call
// alone), is flushed to disk and only then takes the name, whole. A link is never written through.
bool WriteNewFile(const std::string& fileName, const std::string& content);
