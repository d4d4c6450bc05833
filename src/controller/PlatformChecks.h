#pragma once
// What the shared part of the connection check asks of the platform's own checks
// (linux/LinuxChecks.cpp, windows/WindowsChecks.cpp).

#include "ConnectionCheck.h"

#include <string>

// Said after "the connection works": how the user reaches the port, where that is worth knowing;
// no phrase otherwise.
std::vector<TPhrase> ConnectedNote(const std::string& path, const TCheckInput& in);
