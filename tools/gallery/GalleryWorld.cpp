/*
 * Builds the temporary directory tree that a gallery run works in and points the process at it.
 * The constructor only sets environment variables; Prepare then makes directories, copies the
 * program files and the genome, and writes settings and registry entries. Both derive their paths
 * from root(), so a variable may name a directory that does not exist until Prepare has run.
 * Prepare stops at the first failure and leaves the reason in `error`.
 */
#include "GalleryWorld.h"

#include <QByteArray>
#include <QDir>
#include <QSettings>
#include <QString>
#include <system_error>

#include "app/FileIO.h"
#include "settings/IniInstallRegistry.h"
#include "settings/QtSettingsStore.h"

namespace tessaly::gallery {

namespace fs = std::filesystem;

namespace {

void SetEnvironmentPath(const char* name, const fs::path& path) {
  qputenv(name, QByteArray::fromStdString(path.string()));
}

// Lower-case of a file name's stem, for matching a caption file the way the
// editor does (without regard to case).
std::string LowerStem(const fs::path& path) {
  std::string stem = path.stem().string();
  // Changes ASCII letters only; other bytes are compared as they stand.
  for (char& c : stem) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return stem;
}

}  // namespace

GalleryWorld::GalleryWorld() : temp_(QDir::tempPath() + QStringLiteral("/tessaly-gallery-XXXXXX")) {
  // Without a directory there is no root to point at; Prepare reports the failure later.
  if (!temp_.isValid()) return;
  const fs::path base = root();
  // Everything a Qt program or the editor would find through the
  // environment points into this world.
  SetEnvironmentPath("XDG_CONFIG_HOME", base / "config");
  SetEnvironmentPath("XDG_DATA_HOME", base / "data");
  SetEnvironmentPath("XDG_CACHE_HOME", base / "cache");
  SetEnvironmentPath("XDG_RUNTIME_DIR", base / "runtime");
  SetEnvironmentPath("TESSALY_HOME", programDirectory());
  SetEnvironmentPath("KINDLEWOOD_REGISTRY", base / "kindlewood" / "registry.ini");
  SetEnvironmentPath("WINEPREFIX", base / "wine");
}

fs::path GalleryWorld::root() const { return fs::path(temp_.path().toStdString()); }

bool GalleryWorld::Prepare(const fs::path& dataDirectory, const fs::path& genome, std::string& error) {
  if (!temp_.isValid()) {
    error = "cannot make a temporary directory: " + temp_.errorString().toStdString();
    return false;
  }
  const fs::path base = root();
  const fs::path config = base / "config";
  const fs::path genetics = base / "kindlewood" / "Genetics";
  std::error_code failed;
  for (const fs::path& directory : {config, genetics, base / "data", base / "cache", base / "runtime"}) {
    fs::create_directories(directory, failed);
    if (failed) {
      error = "cannot make " + directory.string() + ": " + failed.message();
      return false;
    }
  }
  // Qt wants its runtime directory private.
  fs::permissions(base / "runtime", fs::perms::owner_all, failed);
  // Checked before the copy, so that a wrong directory is turned down instead of being copied
  // whole.
  if (!fs::is_directory(dataDirectory / "help") || !fs::is_regular_file(dataDirectory / "chemicals.def")) {
    error = "no program files in " + dataDirectory.string();
    return false;
  }
  // The loop above does not make `program`; the recursive copy creates it and puts the contents of
  // dataDirectory straight into it.
  fs::copy(dataDirectory, programDirectory(), fs::copy_options::recursive, failed);
  if (failed) {
    error = "cannot copy the program files: " + failed.message();
    return false;
  }

  if (!fs::is_regular_file(genome)) {
    error = "no genome file " + genome.string();
    return false;
  }
  // The genome and its caption file, if it has one, are shown from a copy.
  const std::string stem = LowerStem(genome);
  // Extensions are not compared: for Mirl.gen, a MIRL.txt beside it is copied too. Each copy keeps
  // its own file name and case.
  for (const fs::directory_entry& entry : fs::directory_iterator(genome.parent_path(), failed)) {
    if (!entry.is_regular_file() || LowerStem(entry.path()) != stem) continue;
    fs::copy_file(entry.path(), genetics / entry.path().filename(), failed);
    if (failed) break;
  }
  // Reached with an error either from opening the directory, when the loop never ran, or from the
  // copy that broke out of it.
  if (failed) {
    error = "cannot copy the genome: " + failed.message();
    return false;
  }
  genome_ = genetics / genome.filename();

  // Must come before the store below is used, since setPath does not affect QSettings objects that
  // already exist.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(config.string()));
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(config.string()));
  // A result that tests true means failure, here and for SetValue below.
  if (QtSettingsStore().Write("Tessaly", "Preferences", "Installed", "yes")) {
    error = "cannot write the gallery's settings";
    return false;
  }
  IniInstallRegistry registry;
  const std::string key = "Software\\Quorrel\\Kindlewood\\1.0";
  if (registry.SetValue(key, "Main Directory", PathText(base / "kindlewood") + "/") ||
      registry.SetValue(key, "Genetics Directory", PathText(genetics) + "/")) {
    error = "cannot write the stand-in registry";
    return false;
  }
  return true;
}

}  // namespace tessaly::gallery
