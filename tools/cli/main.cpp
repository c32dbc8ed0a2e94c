// tessaly-cli: genome, caption-file and name-list tool over the editor's core,
// for scripts and tests.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <new>
#include <system_error>
#include <string>
#include <vector>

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
    "  tessaly-cli macro TEXT [--wine-prefix DIR]\n"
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

std::unique_ptr<tessaly::cli::Command> MakeCommand(const std::string& name) {
  using namespace tessaly::cli;
  if (name == "new") return std::make_unique<NewCommand>();
  if (name == "roundtrip") return std::make_unique<RoundtripCommand>();
  if (name == "dump") return std::make_unique<DumpCommand>(ProgramDirectory());
  if (name == "captions") return std::make_unique<CaptionsCommand>();
  if (name == "names") return std::make_unique<NamesCommand>();
  if (name == "diff") return std::make_unique<DiffCommand>();
  if (name == "check") return std::make_unique<CheckCommand>();
  if (name == "lay-egg") return std::make_unique<LinkCommand>(LinkCommand::Kind::LayEgg);
  if (name == "remove-selected") return std::make_unique<LinkCommand>(LinkCommand::Kind::RemoveSelected);
  if (name == "macro") return std::make_unique<LinkCommand>(LinkCommand::Kind::Macro);
  return nullptr;
}

// Runs the command; running out of memory (a huge list asked for under a
// memory limit) is a message, not an abort.
int RunCommand(tessaly::cli::Command& command, std::vector<std::string> args) {
  try {
    return command.Run(args);
  } catch (const std::bad_alloc&) {
    tessaly::cli::StderrPrompts prompts;
    prompts.ShowRunError(ENOMEM, std::generic_category().message(ENOMEM), "Not enough memory to finish");
    return tessaly::cli::ExitStatus::Failed;
  }
}

}  // namespace

int main(int argc, char** argv) {
  using tessaly::cli::ExitStatus::BadArguments;
  using tessaly::cli::ExitStatus::Failed;
#ifdef SIGXFSZ
  // A file that outgrows the process's size limit is a failed write to
  // report, like a full disk, not a reason to be killed mid-save.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  using tessaly::cli::CommandLine;
  CommandLine::UseBinaryOutput();
  const std::vector<std::string> args = CommandLine::Arguments(argc, argv);
  std::unique_ptr<tessaly::cli::Command> command = args.empty() ? nullptr : MakeCommand(args[0]);
  int status = BadArguments;
  if (command) status = RunCommand(*command, std::vector<std::string>(args.begin() + 1, args.end()));
  if (status == BadArguments) {
    std::fputs(Usage, stderr);
    return Failed;
  }
  if (!tessaly::cli::StdoutComplete()) return Failed;
  return status;
}
