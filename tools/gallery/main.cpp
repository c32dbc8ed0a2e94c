// tessaly-gallery: starts the editor over a private temporary world, loads a
// genome through the editor's own "Load Genome", and writes a PNG of every
// page of the main window, of one editor window of every gene kind that has
// one, and of the extra windows (ExtraWindows.cpp) into OUTDIR.
//
//   tessaly-gallery [--genome FILE] [--data DIR] [--timeout SECONDS] OUTDIR
//
// Exits 0 when every expected picture was written, 1 when a window could not
// be opened, drew nothing or could not be saved, or a message box came up,
// 2 on bad arguments or when the world or the genome could not be set up,
// 3 when the run took longer than the timeout.

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "ExtraWindows.h"
#include "Gallery.h"
#include "GalleryPrompts.h"
#include "GalleryWorld.h"
#include "app/AppContext.h"
#include "app/ApplicationStyle.h"
#include "app/FileIO.h"
#include "app/TessalyForm.h"
#include "genome/Genome.h"
#include "settings/IniInstallRegistry.h"
#include "settings/QtSettingsStore.h"

namespace fs = std::filesystem;
using namespace tessaly;
using namespace tessaly::gallery;

namespace {

struct Options {
  fs::path genome = TESSALY_GALLERY_GENOME;
  fs::path data = TESSALY_GALLERY_DATA_DIR;
  int timeoutSeconds = 120;
  fs::path out;
};

int Usage(const char* problem) {
  std::fprintf(stderr, "tessaly-gallery: %s\nusage: tessaly-gallery [--genome FILE] [--data DIR] [--timeout SECONDS] OUTDIR\n",
               problem);
  return 2;
}

bool ParseArguments(int argc, char** argv, Options& options, std::string& problem) {
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    const bool hasValue = i + 1 < argc;
    if (argument == "--genome" && hasValue) {
      options.genome = argv[++i];
    } else if (argument == "--data" && hasValue) {
      options.data = argv[++i];
    } else if (argument == "--timeout" && hasValue) {
      options.timeoutSeconds = std::atoi(argv[++i]);
      if (options.timeoutSeconds <= 0) {
        problem = "the timeout must be a positive number of seconds";
        return false;
      }
    } else if (argument.rfind("-", 0) == 0 || !options.out.empty()) {
      problem = "unexpected argument " + argument;
      return false;
    } else {
      options.out = argument;
    }
  }
  if (options.out.empty()) {
    problem = "no output directory";
    return false;
  }
  return true;
}

// Tells the messages shown since `from`; returns how many there were.
int TellMessages(const GalleryPrompts& prompts, std::size_t from, const char* when) {
  for (std::size_t i = from; i < prompts.messages.size(); ++i) {
    std::fprintf(stderr, "gallery: %s the editor said: %s\n", when, prompts.messages[i].c_str());
  }
  return static_cast<int>(prompts.messages.size() - from);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::string problem;
  if (!ParseArguments(argc, argv, options, problem)) return Usage(problem.c_str());

  // The environment points into the private world before Qt reads it.
  GalleryWorld world;
  QApplication application(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Tessaly"));
  QApplication::setApplicationName(QStringLiteral("Tessaly"));
  tessaly::InstallApplicationStyle();
  if (!world.Prepare(options.data, options.genome, problem)) {
    std::fprintf(stderr, "tessaly-gallery: %s\n", problem.c_str());
    return 2;
  }
  std::error_code failed;
  fs::create_directories(options.out, failed);
  if (failed || !fs::is_directory(options.out)) {
    std::fprintf(stderr, "tessaly-gallery: cannot make %s: %s\n", options.out.string().c_str(), failed.message().c_str());
    return 2;
  }

  // Ends a run that hangs (a window that never shows, a dialog that never
  // closes) instead of waiting for ever.
  QTimer::singleShot(options.timeoutSeconds * 1000, [] {
    std::fprintf(stderr, "tessaly-gallery: timed out\n");
    std::fflush(stderr);
    std::_Exit(3);
  });

  GalleryPrompts prompts(PathText(world.genome()));
  AppContext context(prompts, std::make_unique<QtSettingsStore>(), std::make_unique<IniInstallRegistry>(),
                     world.programDirectory());
  auto form = std::make_unique<TessalyForm>(context);
  form->show();
  int failures = TellMessages(prompts, 0, "at start-up");

  // The editor's own load path: "Load Genome", with the open dialog
  // answered by the gallery.
  const std::size_t beforeLoad = prompts.messages.size();
  auto* load = form->findChild<QAction*>(QStringLiteral("gappfLoadGenome"));
  if (load == nullptr) {
    std::fprintf(stderr, "tessaly-gallery: the main window has no \"Load Genome\"\n");
    return 1;
  }
  load->trigger();
  TellMessages(prompts, beforeLoad, "loading the genome,");
  if (context.document.genome().GeneCount == 0) {
    std::fprintf(stderr, "tessaly-gallery: %s was not loaded\n", options.genome.string().c_str());
    return 2;
  }

  const std::size_t afterLoad = prompts.messages.size();
  Gallery gallery(*form, options.out);
  gallery.ShootMainWindow();
  gallery.ShootOverview();
  gallery.ShootEditorWindows();
  for (const ExtraWindow& extra : ExtraWindows()) extra.shoot(gallery, extra.name);
  failures += gallery.failures() + TellMessages(prompts, afterLoad, "while the windows were shown,");

  // Closed as before start-up ended: no questions, nothing saved.
  context.StartupComplete = false;
  form->close();
  form.reset();
  // Windows closed with "delete on close" go now.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  std::fprintf(stderr, "tessaly-gallery: %d pictures in %s%s\n", gallery.pictures(), options.out.string().c_str(),
               failures > 0 ? ", with failures" : "");
  return failures > 0 ? 1 : 0;
}
