// The command line's entry, console and file checks on Windows.
#include "CliSystem.h"
#include "common/windows/WinText.h"

#include <windows.h>
#include <shellapi.h>

#include <cerrno>
#include <cstring>
#include <vector>

// The arguments come as the system has them, in UTF-16 (CommandLineToArgvW), and go on in UTF-8,
// so that a path with any letters reaches the wide file calls whole.
int main() {
  // The console shows what is printed as UTF-8; a file or a pipe gets the UTF-8 bytes.
  ::SetConsoleOutputCP(CP_UTF8);
  int argc = 0;
  LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
  std::vector<std::string> args;
  for (int i = 0; wide && i < argc; ++i) args.push_back(Narrow(wide[i]));
  if (wide) ::LocalFree(wide);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  return RunCli(static_cast<int>(args.size()), argv.data());
}

namespace CliSystem {

namespace {

std::string Folder(const std::string& file) {
  const size_t slash = file.find_last_of("\\/");
  return slash == std::string::npos ? "." : file.substr(0, slash + 1);
}

}  // namespace

bool IsPseudoTerminal(const std::string&) { return false; }

bool ErrorIsTerminal() {
  const HANDLE err = ::GetStdHandle(STD_ERROR_HANDLE);
  DWORD mode = 0;
  if (!::GetConsoleMode(err, &mode)) return false;
  // The bar redraws its line with the terminal's "erase to the end of the line".
  ::SetConsoleMode(err, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
  return true;
}

TPathKind PathKind(const std::string& path, std::string& reason) {
  const DWORD attributes = ::GetFileAttributesW(Widen(path).c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? pkFolder : pkFile;
  const DWORD error = ::GetLastError();
  reason = SystemErrorText(error);
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? pkMissing : pkUnknown;
}

std::string FolderReason() { return std::strerror(EISDIR); }

std::string NewFileRefusal(const std::string& file) {
  // Windows' access lists are read most surely by trying: a file that is gone again when closed.
  const std::wstring probe = Widen(Folder(file)) + L"\\.torvanic-" + std::to_wstring(::GetCurrentProcessId());
  const HANDLE h = ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (h == INVALID_HANDLE_VALUE) return SystemErrorText(::GetLastError());
  ::CloseHandle(h);
  return {};
}

// RtlGetVersion tells the version the system is; GetVersionEx tells what the program's manifest
// allows it to know.
std::string PlatformName() {
  using TGetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
  const FARPROC proc = ntdll ? ::GetProcAddress(ntdll, "RtlGetVersion") : nullptr;
  std::string text = "Windows";
  if (proc && reinterpret_cast<TGetVersion>(reinterpret_cast<void (*)()>(proc))(&info) == 0) {
    char separator = ' ';
    for (const DWORD part : {info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber}) {
      text += separator;
      text += std::to_string(part);
      separator = '.';
    }
  }
  SYSTEM_INFO system{};
  ::GetNativeSystemInfo(&system);
  text += system.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_AMD64   ? " x64"
          : system.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_ARM64 ? " arm64"
                                                                          : " x86";
  return text;
}

}  // namespace CliSystem
