#include "LinkCommands.h"

#include <optional>

#include "GenomeFileLoader.h"
#include "StderrPrompts.h"
#include "TerminalText.h"
#include "genome/Genome.h"
#include "link/EggLaying.h"
#include "link/GameLink.h"
#include "link/LinkTransport.h"
#include "settings/InstallRegistry.h"
#include "settings/RegistryAccess.h"
#include "settings/SettingsStore.h"

#ifdef _WIN32
#include "link/DdeLinkTransport.h"
#include "settings/WindowsInstallRegistry.h"
#else
#include "link/BridgeLinkTransport.h"
#include "settings/WineInstallRegistry.h"
#include "link/WinePrefix.h"
#endif

namespace tessaly::cli {

namespace {

// The editor's preferences are its own; the tool uses their defaults.
class DefaultSettings : public SettingsStore {
 public:
  std::string Read(const std::string&, const std::string&, const std::string&, const std::string& value) override {
    return value;
  }
  IoError Write(const std::string&, const std::string&, const std::string&, const std::string&) override { return {}; }
};

// The link and the installation lookup of this system.
struct LinkWorld {
  explicit LinkWorld(const std::string& winePrefix)
#ifdef _WIN32
      : transport(std::make_unique<DdeLinkTransport>()), installs(std::make_unique<WindowsInstallRegistry>()) {
    (void)winePrefix;
  }
#else
      : transport(std::make_unique<BridgeLinkTransport>([winePrefix] { return BridgeSettings::ForPrefix(winePrefix); })),
        installs(std::make_unique<WineInstallRegistry>([winePrefix] { return WinePrefix::OrDefault(winePrefix); })) {
  }
#endif
  std::unique_ptr<LinkTransport> transport;
  std::unique_ptr<InstallRegistry> installs;
};

struct Options {
  std::vector<std::string> positional;
  std::string winePrefix;
  EggRequest egg;
  bool virginGiven = false;
  bool parentGiven = false;
};

std::optional<Options> Parse(const std::vector<std::string>& args, bool eggOptions) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--wine-prefix" && hasValue) {
      options.winePrefix = args[++i];
    } else if (eggOptions && arg == "--sex" && hasValue) {
      const std::string sex = args[++i];
      if (sex == "either") options.egg.sex = 0;
      else if (sex == "male") options.egg.sex = 1;
      else if (sex == "female") options.egg.sex = 2;
      else return std::nullopt;
    } else if (eggOptions && arg == "--egg" && hasValue) {
      const std::string picture = args[++i];
      if (picture.size() != 1 || picture[0] < '0' || picture[0] > '5') return std::nullopt;
      options.egg.eggPicture = picture[0] - '0';
    } else if (eggOptions && arg == "--virgin") {
      options.virginGiven = true;
    } else if (eggOptions && arg == "--parent" && hasValue) {
      options.parentGiven = true;
      options.egg.virginBirth = false;
      options.egg.moniker = AnsiFromTerminal(args[++i]);
    } else if (arg.rfind("--", 0) == 0) {
      return std::nullopt;
    } else {
      options.positional.push_back(arg);
    }
  }
  if (options.virginGiven && options.parentGiven) return std::nullopt;
  return options;
}

}  // namespace

int LinkCommand::Run(const std::vector<std::string>& args) {
  const std::optional<Options> options = Parse(args, kind_ == Kind::LayEgg);
  const std::size_t wanted = kind_ == Kind::RemoveSelected ? 0 : 1;
  if (!options || options->positional.size() != wanted) return ExitStatus::BadArguments;

  StderrPrompts prompts;
  LinkWorld world(options->winePrefix);
  GameLink link(*world.transport, prompts);
  DefaultSettings settings;
  RegistryAccess registry(settings, *world.installs);
  EggLaying eggs(link, registry, prompts);

  switch (kind_) {
    case Kind::LayEgg: {
      Genome genome;
      if (GenomeFileLoader(prompts).Load(options->positional[0], genome) != LoadStatus::Complete) {
        return ExitStatus::Failed;
      }
      return eggs.LayEgg(genome, options->egg) ? ExitStatus::Ok : ExitStatus::Failed;
    }
    case Kind::RemoveSelected:
      return eggs.RemoveSelectedCreature() ? ExitStatus::Ok : ExitStatus::Failed;
    case Kind::Macro: {
      bool failed = false;
      const std::string result = link.RunMacro(AnsiFromTerminal(options->positional[0]), &failed);
      if (failed) {
        prompts.ShowError(result);
        return ExitStatus::Failed;
      }
      return WriteStdout(TerminalFromAnsi(result) + "\n") ? ExitStatus::Ok : ExitStatus::Failed;
    }
  }
  return ExitStatus::Failed;
}

}  // namespace tessaly::cli
