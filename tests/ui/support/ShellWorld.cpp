/*
 * Runs the real main window against a throwaway installation in a temporary directory, so that
 * tests can drive it without a user's own settings. The constructor lays out the directories and
 * redirects the environment and QSettings into them; this has to come before the first setting is
 * written. Start() then builds the context and the form on top of it, and Stop() takes them down
 * in the opposite order. The redirections hold for the whole process, so a second world takes them
 * over from the first.
 */
#include "support/ShellWorld.h"

#include <QAction>
#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <cstdlib>
#include <stdexcept>

#include "PlatformText.h"
#include "app/TessalyForm.h"
#include "settings/IniInstallRegistry.h"
#include "settings/QtSettingsStore.h"

#ifndef TESSALY_SOURCE_DATA_DIR
#error "TESSALY_SOURCE_DATA_DIR must name the shipped data directory"
#endif

namespace tessaly::testing {

namespace fs = std::filesystem;

ShellWorld::ShellWorld(bool installed) {
  if (!temp_.isValid()) throw std::runtime_error("no temporary directory");
  // Spelled as the system spells it: on Windows with backslashes.
  const fs::path root = PathFromQString(temp_.path());
  appDirectory = root / "program";
  genomeDirectory = root / "genomes";
  registryFile = root / "kindlewood" / "registry.ini";
  const fs::path config = root / "config";
  fs::create_directories(genomeDirectory);
  fs::create_directories(config);
  // The target does not exist yet, so the copy creates it and the data lands directly in
  // "program", not in a subdirectory of it.
  fs::copy(TESSALY_SOURCE_DATA_DIR, appDirectory, fs::copy_options::recursive);

  // Settings and the registry stand-in live in this world's directory only.
  QStandardPaths::setTestModeEnabled(true);
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.string()));
  qputenv("KINDLEWOOD_REGISTRY", QByteArray::fromStdString(registryFile.string()));
  qputenv("TESSALY_RECOVERY_DIR", QByteArray::fromStdString((root / "recovery").string()));
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(config.string()));
  // The registry of Windows cannot be pointed elsewhere: INI files there.
  QSettings::setDefaultFormat(QSettings::IniFormat);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(config.string()));
  if (installed) SetSetting("Installed", "yes");
  // Kindlewood is "installed": its genetics directory is the genome directory.
  SetGeneticsDirectory(PathText(genomeDirectory) + "/");
}

ShellWorld::~ShellWorld() {
  Stop();
  // Stop() flushes only if there was a window, and before the context goes; this pass takes what
  // was queued since.
  FlushDeletes();
}

TessalyForm& ShellWorld::Start() {
  // A running world needs Stop() first: this assignment destroys the old context while the old
  // form, built on it, still exists.
  context_ = std::make_unique<AppContext>(prompts, std::make_unique<QtSettingsStore>(),
                                          std::make_unique<IniInstallRegistry>(), appDirectory);
  // The context owns the transport from here on, so the raw `transport` pointer is good only as
  // long as this context. A later Start() passes null unless the test has set a new one.
  context_->linkTransport = std::move(linkTransport);
  form_ = std::make_unique<TessalyForm>(*context_);
  return *form_;
}

void ShellWorld::Stop() {
  if (form_) {
    context_->StartupComplete = false;
    form_->close();
    form_.reset();
    // Windows waiting for deletion go while the context still exists.
    FlushDeletes();
  }
  // Outside the branch because a form whose constructor threw leaves a context with no form.
  context_.reset();
}

std::string ShellWorld::Setting(const std::string& key, const std::string& fallback) const {
  return QtSettingsStore().Read("Tessaly", "Preferences", key, fallback);
}

void ShellWorld::SetSetting(const std::string& key, const std::string& value) const {
  QtSettingsStore().Write("Tessaly", "Preferences", key, value);
}

void ShellWorld::SetGeneticsDirectory(const std::string& directory) const {
  IniInstallRegistry().SetValue("Software\\Quorrel\\Kindlewood\\1.0", "Genetics Directory", directory);
}

// Removing a file that is already gone is no error, so this may be called twice.
void ShellWorld::RemoveRegistry() const { fs::remove(registryFile); }

void ShellWorld::ChooseOpen(const fs::path& path) {
  prompts.openChoices.push_back({PathText(path), PathText(path.filename())});
}

void ShellWorld::ChooseSave(const fs::path& path) {
  prompts.saveChoices.push_back({PathText(path), PathText(path.filename())});
}

QAction* ShellWorld::Action(const char* objectName) const {
  // Searches the form's whole object tree and gives null for an unknown name; Start() must have
  // run.
  return form_->findChild<QAction*>(QString::fromLatin1(objectName));
}

void ShellWorld::Trigger(const char* objectName) const {
  QAction* action = Action(objectName);
  if (action == nullptr) throw std::runtime_error(std::string("no action ") + objectName);
  action->trigger();
}

Bytes ShellWorld::ReadFile(const fs::path& path) {
  return ReadWholeFile(path, static_cast<std::uintmax_t>(1) << 24).bytes;
}

void ShellWorld::WriteFile(const fs::path& path, const Bytes& bytes) {
  // A result that tests true means the write failed.
  if (WriteFileAtomically(path, bytes)) throw std::runtime_error("cannot write " + path.string());
}

// Qt leaves deferred deletions to the event loop, which a test body does not return to, so they
// are sent here explicitly, for all receivers.
void ShellWorld::FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace tessaly::testing
