// tessaly-cli: genome, caption-file and name-list tool over the editor's core,
// for scripts and tests.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include <CLI/CLI.hpp>

#include "CaptionsCommand.h"
#include "CheckCommand.h"
#include "Command.h"
#include "CommandLine.h"
#include "DiffCommand.h"
#include "DumpCommand.h"
#include "LinkCommands.h"
#include "NamesCommand.h"
#include "NewCommand.h"
#include "RoundtripCommand.h"
#include "StderrPrompts.h"
#include "app/AppDirectory.h"
#include "app/ProcessEnvironment.h"

namespace {

// Printed on standard error when the arguments are wrong.
constexpr const char* Usage =
    "usage:\n"
    "  tessaly-cli new OUT.gen\n"
    "  tessaly-cli roundtrip IN.gen OUT.gen\n"
    "  tessaly-cli dump [--json] IN.gen\n"
    "  tessaly-cli captions FILE.gno\n"
    "  tessaly-cli names FILE --entries N\n"
    "  tessaly-cli diff [--json] A.gen B.gen   (exit 0 same, 1 different, 2 error)\n"
    "  tessaly-cli check [--json] FILE.gen     (exit 0 clean, 1 findings, 2 error)\n"
    "  tessaly-cli lay-egg GENOME.gen [--sex either|male|female] [--egg 0..5]\n"
    "                      [--virgin | --parent MONIKER] [--wine-prefix DIR]\n"
    "  tessaly-cli remove-selected [--wine-prefix DIR]\n"
    "  tessaly-cli macro TEXT [--wine-prefix DIR]\n";

constexpr const char* ExitStatusText =
    "exit status: 0 done; 1 the genome's parse stopped early, or it is too large to save;\n"
    "             2 nothing loaded (missing, too long or damaged input), a file or the\n"
    "             output could not be written, Kindlewood could not be reached or\n"
    "             refused, or bad arguments\n";

// The program directory by the editor's rule: TESSALY_HOME, the executable's
// directory, or the per-user data directory seeded from the installed files.
std::filesystem::path ProgramDirectory() {
  tessaly::AppDirectoryInputs inputs;
  inputs.home = tessaly::EnvironmentPath(tessaly::AppDirectoryVariable);
  std::error_code error;
  const std::filesystem::path executable = tessaly::RunningExecutablePath();
  inputs.executableDirectory = executable.empty() ? std::filesystem::current_path(error) : executable.parent_path();
  inputs.userDataDirectory = tessaly::UserDataDirectory();
  return tessaly::LocateAppDirectory(inputs);
}

// CLI11's help, with the positional arguments shown by name alone (the
// usage line shows that they are required).
class HelpFormatter : public CLI::Formatter {
 public:
  std::string make_option_opts(const CLI::Option* option) const override {
    return option->get_positional() ? std::string() : CLI::Formatter::make_option_opts(option);
  }
};

struct NamedCommand {
  const char* name;
  std::unique_ptr<tessaly::cli::Command> command;
};

std::vector<NamedCommand> Commands() {
  using namespace tessaly::cli;
  std::vector<NamedCommand> commands;
  commands.push_back({"new", std::make_unique<NewCommand>()});
  commands.push_back({"roundtrip", std::make_unique<RoundtripCommand>()});
  commands.push_back({"dump", std::make_unique<DumpCommand>(ProgramDirectory)});
  commands.push_back({"captions", std::make_unique<CaptionsCommand>()});
  commands.push_back({"names", std::make_unique<NamesCommand>()});
  commands.push_back({"diff", std::make_unique<DiffCommand>()});
  commands.push_back({"check", std::make_unique<CheckCommand>()});
  commands.push_back({"lay-egg", std::make_unique<LinkCommand>(LinkCommand::Kind::LayEgg)});
  commands.push_back({"remove-selected", std::make_unique<LinkCommand>(LinkCommand::Kind::RemoveSelected)});
  commands.push_back({"macro", std::make_unique<LinkCommand>(LinkCommand::Kind::Macro)});
  return commands;
}

// The tool's parser: one sub-command per command, each with "--help".
// Help goes to standard output; any other complaint of the parser is bad
// arguments, answered with the usage.
class Parser {
 public:
  explicit Parser(std::vector<NamedCommand>& commands) {
    app_.name("tessaly-cli");
    app_.description("Genome, caption-file and name-list tool over the Tessaly editor's core, and its game link.");
    auto formatter = std::make_shared<HelpFormatter>();
    formatter->column_width(36);
    app_.formatter(formatter);
    app_.require_subcommand(1);
    // A path may begin with '/' on Windows too; set before the sub-commands,
    // which take it over.
    app_.allow_windows_style_options(false);
    for (NamedCommand& named : commands) {
      CLI::App* sub = app_.add_subcommand(named.name);
      named.command->Declare(*sub);
      subcommands_.push_back({sub, named.command.get()});
    }
    // Set after the sub-commands are added, which would take it over.
    app_.footer(std::string("Run 'tessaly-cli COMMAND --help' for a command's arguments.\n") + ExitStatusText);
  }

  // The command to run, or the exit status when there is none to run.
  std::variant<tessaly::cli::Command*, int> Parse(const std::vector<std::string>& args) {
    using namespace tessaly::cli;
    // The parser takes the arguments from the back.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
      app_.parse(reversed);
    } catch (const CLI::CallForHelp&) {
      return Help();
    } catch (const CLI::ParseError&) {
      // CLI11 checks the options' values before it looks for the help
      // flag: help asked for is all that happens even when a value is wrong.
      if (HelpAsked()) return Help();
      std::fputs(Usage, stderr);
      std::fputs(ExitStatusText, stderr);
      return ExitStatus::Failed;
    }
    for (const auto& [sub, command] : subcommands_) {
      if (sub->parsed()) return command;
    }
    return ExitStatus::Failed;
  }

 private:
  // The help of the command given, else of the tool, on standard output.
  int Help() {
    using namespace tessaly::cli;
    return WriteStdout(app_.help()) ? ExitStatus::Ok : ExitStatus::Failed;
  }
  // Whether -h or --help stood among the tool's or the command's options
  // (not as the value of another option, nor after "--").
  bool HelpAsked() const {
    if (app_.get_help_ptr()->count() > 0) return true;
    for (const auto& [sub, command] : subcommands_) {
      if (sub->parsed() && sub->get_help_ptr()->count() > 0) return true;
    }
    return false;
  }

  CLI::App app_;
  std::vector<std::pair<CLI::App*, tessaly::cli::Command*>> subcommands_;
};

// Runs the command; running out of memory (a huge list asked for under a
// memory limit) is a message, not an abort.
int RunCommand(tessaly::cli::Command& command) {
  try {
    return command.Run();
  } catch (const std::bad_alloc&) {
    tessaly::cli::StderrPrompts prompts;
    prompts.ShowRunError(ENOMEM, std::generic_category().message(ENOMEM), "Not enough memory to finish");
    return tessaly::cli::ExitStatus::Failed;
  }
}

}  // namespace

int main(int argc, char** argv) {
  using tessaly::cli::ExitStatus::Failed;
#ifdef SIGXFSZ
  // A file that outgrows the process's size limit is a failed write to
  // report, like a full disk, not a reason to be killed mid-save.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  using tessaly::cli::CommandLine;
  CommandLine::UseBinaryOutput();
  std::vector<NamedCommand> commands = Commands();
  Parser parser(commands);
  const std::variant<tessaly::cli::Command*, int> parsed = parser.Parse(CommandLine::Arguments(argc, argv));
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  const int status = RunCommand(*std::get<tessaly::cli::Command*>(parsed));
  if (!tessaly::cli::StdoutComplete()) return Failed;
  return status;
}
