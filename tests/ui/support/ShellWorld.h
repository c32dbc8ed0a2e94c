#pragma once

// A world for the main-window tests: a temporary program directory seeded
// with a copy of the shipped data, temporary per-user settings and a
// temporary stand-in for Kindlewood's registry, scripted prompts, and the
// real main window on top of them.

#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <string>

#include "app/AppContext.h"
#include "app/FileIO.h"
#include "support/ScriptedPrompts.h"
#include "support/ScriptedTransport.h"

class QAction;
class QWidget;

namespace tessaly {
class TessalyForm;
}

namespace tessaly::testing {

class ShellWorld {
 public:
  // With `installed`, the first-run welcome has already been shown.
  explicit ShellWorld(bool installed = true);
  ~ShellWorld();

  // Creates the context and the main window (which runs its start-up).
  TessalyForm& Start();
  // Closes the main window without asking (as before start-up ended) and
  // forgets it, so Start() can run again on the same settings.
  void Stop();

  TessalyForm& form() { return *form_; }
  AppContext& context() { return *context_; }
  ScriptedPrompts prompts;
  // The link to Kindlewood the world's context gets (the Export page would
  // otherwise make the system's own); set to nullptr before Start() for that.
  std::unique_ptr<LinkTransport> linkTransport = std::make_unique<ScriptedTransport>();
  ScriptedTransport* transport = static_cast<ScriptedTransport*>(linkTransport.get());

  std::filesystem::path appDirectory;   // the program's own files
  std::filesystem::path genomeDirectory;  // where tests put genomes
  std::filesystem::path registryFile;     // Kindlewood's stand-in registry

  // The preference as stored (application "Tessaly", section "Preferences").
  std::string Setting(const std::string& key, const std::string& fallback = "<missing>") const;
  void SetSetting(const std::string& key, const std::string& value) const;
  // Kindlewood's "Genetics Directory" entry under the default key (the
  // world starts with genomeDirectory there).
  void SetGeneticsDirectory(const std::string& directory) const;
  // Kindlewood is not installed: no registry entries at all.
  void RemoveRegistry() const;

  // Scripts the open / save dialog to choose this file.
  void ChooseOpen(const std::filesystem::path& path);
  void ChooseSave(const std::filesystem::path& path);

  QAction* Action(const char* objectName) const;
  // Runs the menu item (or pop-up item) named objectName.
  void Trigger(const char* objectName) const;

  static Bytes ReadFile(const std::filesystem::path& path);
  static void WriteFile(const std::filesystem::path& path, const Bytes& bytes);
  // Lets deleted windows go.
  static void FlushDeletes();

 private:
  QTemporaryDir temp_;
  std::unique_ptr<AppContext> context_;
  std::unique_ptr<TessalyForm> form_;
};

}  // namespace tessaly::testing
