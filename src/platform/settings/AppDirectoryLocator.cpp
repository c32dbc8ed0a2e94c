/*
 * Gathers the candidate directories from the environment, the caller and Qt, and passes them to
 * the shared lookup.
 */
#include "settings/AppDirectoryLocator.h"

#include <QStandardPaths>

#include "PlatformText.h"

namespace tessaly {

std::filesystem::path LocateAppDirectory(const QString& executableDirectory) {
  AppDirectoryInputs inputs;
  const QString home = qEnvironmentVariable(AppDirectoryVariable);
  // An unset variable also reads as empty, so both cases leave inputs.home as constructed.
  if (!home.isEmpty()) inputs.home = PathFromQString(home);
  inputs.executableDirectory = PathFromQString(executableDirectory);
  const QString dataLocation = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  if (!dataLocation.isEmpty()) inputs.userDataDirectory = PathFromQString(dataLocation);
  // The argument type selects the shared overload, so this is not recursion.
  return LocateAppDirectory(inputs);
}

}  // namespace tessaly
