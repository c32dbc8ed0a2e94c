#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analysis/GeneticBreakdown.h"
#include "genome/GeneListModel.h"
#include "genome/GenomeDocument.h"
#include "link/LinkTransport.h"
#include "names/ChemicalNameList.h"
#include "names/PoseNameList.h"
#include "names/NameListModel.h"
#include "names/ScriptList.h"
#include "settings/InstallRegistry.h"
#include "settings/RegistryAccess.h"
#include "settings/SettingsStore.h"

namespace tessaly {

class UserPrompts;

// Where the next gene editor window goes. The counter starts at 999 so the
// first window opened restarts the cascade.
struct CascadeState {
  int counter = 999;
  int leftTwips = 0;
  int topTwips = 0;
};

// The program-wide state the windows share: the genome document, the name
// lists, the preferences and the application flags.
// One instance lives as long as the main window.
class AppContext {
 public:
  AppContext(UserPrompts& prompts, std::unique_ptr<SettingsStore> settings,
             std::unique_ptr<InstallRegistry> installRegistry, std::filesystem::path appDirectory)
      : prompts(prompts),
        settings(std::move(settings)),
        installRegistry(std::move(installRegistry)),
        registry(*this->settings, *this->installRegistry),
        AppDirectory(std::move(appDirectory)) {
    document.GeneList().SetDetailNames({[this](int chemical) { return chemicals.Name(chemical); },
                                        [this](int pose) { return poses.Name(pose); }});
  }

  UserPrompts& prompts;
  std::unique_ptr<SettingsStore> settings;
  std::unique_ptr<InstallRegistry> installRegistry;
  RegistryAccess registry;
  // The link to Kindlewood; the "Export" page makes the system's own when
  // none was given (tests give a scripted one).
  std::unique_ptr<LinkTransport> linkTransport;

  // The open genome with its captions and its history.
  GenomeDocument document;
  ChemicalNameList chemicals;
  PoseNameList poses;
  // The chemical and pose names as the models every picker shows; the
  // pages refresh them whenever their list changes.
  NameListModel chemicalNames{chemicals.ShownNames()};
  NameListModel poseNames{poses.ShownNames()};
  ScriptList scripts;
  GeneticBreakdown breakdown;

  std::filesystem::path AppDirectory;
  std::string LastGenomeDirectory;
  bool StartupComplete = false;
  bool SummaryStale = false;
  CascadeState cascade;
};

}  // namespace tessaly
