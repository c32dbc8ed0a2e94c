#pragma once

#include <filesystem>

namespace tessaly {

// The few facts about the running process that differ between systems, for
// programs that have no Qt to ask.

// The running executable's full path; empty when the system does not say.
std::filesystem::path RunningExecutablePath();

// An environment variable as a path; empty when it is unset or empty. On
// Windows it is read in UTF-16, so names outside the ANSI code page survive.
std::filesystem::path EnvironmentPath(const char* name);

// The per-user data directory of Tessaly, the place Qt's AppDataLocation
// names for organisation and application "Tessaly": on Windows
// %APPDATA%\Tessaly\Tessaly, elsewhere $XDG_DATA_HOME (else ~/.local/share)
// followed by Tessaly/Tessaly. Empty when neither variable is set.
std::filesystem::path UserDataDirectory();

}  // namespace tessaly
