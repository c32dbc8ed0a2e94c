#pragma once

#include <QString>
#include <filesystem>

#include "app/AppDirectory.h"

namespace tessaly {

// The program directory by the shared rule of app/AppDirectory.h, with Qt's
// view of the environment and of the per-user data directory
// (QStandardPaths::AppDataLocation).
std::filesystem::path LocateAppDirectory(const QString& executableDirectory);

}  // namespace tessaly
