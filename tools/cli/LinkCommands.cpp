/*
 * Carries out three commands against the running game: laying an egg, removing the selected
 * creature and running a macro. Declare registers just the options of the command's kind, and
 * their callbacks fill argument_ and egg_ for Run. Run then builds a chain in which each object
 * uses earlier ones: the platform's transport and installation lookup, the link, the registry
 * access and the egg laying. Text crossing between terminal and game is converted to ANSI on the
 * way in and back on the way out.
 */
#include "LinkCommands.h"

#include <CLI/CLI.hpp>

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
  // Hands back the caller's own fallback, the last argument, whatever key is asked for.
  std::string Read(const std::string&, const std::string&, const std::string&, const std::string& value) override {
    return value;
  }
  // The empty IoError reports success although nothing is stored.
  IoError Write(const std::string&, const std::string&, const std::string&, const std::string&) override { return {}; }
};

// The link and the installation lookup of this system.
struct LinkWorld {
  // The lambdas copy winePrefix because they may be called after this constructor has returned,
  // when a reference could dangle.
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

}  // namespace

// The default policy is set before any option is added because CLI11 copies it into each option at
// its creation.
void LinkCommand::Declare(CLI::App& app) {
  // A value given twice counts the last time.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  switch (kind_) {
    case Kind::LayEgg: {
      app.description("Lays a genome into the running Kindlewood as an egg.");
      app.add_option("GENOME.gen", argument_, "the genome file to lay")->required();
      // Maps male to 1, female to 2 and the rest to 0. The membership check runs before this
      // callback, so the rest can only be "either".
      app.add_option_function<std::string>(
             "--sex", [this](const std::string& sex) { egg_.sex = sex == "male" ? 1 : sex == "female" ? 2 : 0; },
             "the creature's sex (default either)")
          ->type_name("either|male|female")
          ->check(CLI::IsMember({"either", "male", "female"}).description(""));
      // The check admits single digits alone, so one character is enough: "3" gives '3' - '0' = 3.
      // The help text takes its default from a fresh EggRequest, so it follows that type.
      app.add_option_function<std::string>(
             "--egg", [this](const std::string& picture) { egg_.eggPicture = picture[0] - '0'; },
             "the egg's picture, 0 to 5 (default " + std::to_string(EggRequest().eggPicture) + ")")
          ->type_name("0..5")
          ->check(CLI::IsMember({"0", "1", "2", "3", "4", "5"}).description(""));
      // Bound to no variable: its effect is to exclude --parent, so giving both is a parse error.
      CLI::Option* virgin = app.add_flag("--virgin")->description("a virgin birth (the default)");
      app.add_option_function<std::string>(
             "--parent",
             [this](const std::string& moniker) {
               // Naming a parent also ends the virgin birth; the two fields have to change
               // together.
               egg_.virginBirth = false;
               egg_.moniker = AnsiFromTerminal(moniker);
             },
             "the second parent's moniker, in place of a virgin birth")
          ->type_name("MONIKER")
          ->excludes(virgin);
      break;
    }
    case Kind::RemoveSelected:
      app.description("Removes the creature selected in the running Kindlewood.");
      break;
    case Kind::Macro:
      app.description("Runs a macro in the running Kindlewood and prints its answer.");
      app.add_option("TEXT", argument_, "the macro")->required();
      break;
  }
  app.add_option("--wine-prefix", winePrefix_,
                 "Kindlewood's Wine prefix (default $WINEPREFIX, else ~/.wine); unused on Windows")
      ->type_name("DIR");
  app.footer(std::string("The editor's messages go to standard error.\n"
                         "Exit 0: Kindlewood took it; 2: Kindlewood could not be reached or refused") +
             (kind_ == Kind::LayEgg ? ", or the genome cannot be laid." : "."));
}

int LinkCommand::Run() {
  StderrPrompts prompts;
  // Declared before the link and the registry access, which are given references to its members,
  // so that it is destroyed after them.
  LinkWorld world(winePrefix_);
  GameLink link(*world.transport, prompts);
  DefaultSettings settings;
  RegistryAccess registry(settings, *world.installs);
  EggLaying eggs(link, registry, prompts);

  switch (kind_) {
    case Kind::LayEgg: {
      Genome genome;
      // Stricter than a plain load: a genome whose parse stopped early is not laid, even though
      // some genes were kept.
      if (GenomeFileLoader(prompts).Load(argument_, genome) != LoadStatus::Complete) {
        return ExitStatus::Failed;
      }
      return eggs.LayEgg(genome, egg_) ? ExitStatus::Ok : ExitStatus::Failed;
    }
    case Kind::RemoveSelected:
      return eggs.RemoveSelectedCreature() ? ExitStatus::Ok : ExitStatus::Failed;
    case Kind::Macro: {
      bool failed = false;
      // The one string is either the answer or the error text; the flag tells which, so it must be
      // checked before printing.
      const std::string result = link.RunMacro(AnsiFromTerminal(argument_), &failed);
      if (failed) {
        prompts.ShowError(result);
        return ExitStatus::Failed;
      }
      return WriteStdout(TerminalFromAnsi(result) + "\n") ? ExitStatus::Ok : ExitStatus::Failed;
    }
  }
  // Reached only when kind_ holds none of the three enumerators, since each case returns.
  return ExitStatus::Failed;
}

}  // namespace tessaly::cli
