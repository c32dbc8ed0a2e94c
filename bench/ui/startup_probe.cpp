// One start of the program, for timing start-up as a whole process:
//   tessaly_startup_probe empty   - QApplication and an empty shown window
//   tessaly_startup_probe label   - the same window showing one line of text,
//                                   which loads the font database as any
//                                   window with text must
//   tessaly_startup_probe editor  - QApplication and Tessaly's main window
// Each shows its window, lets the event loop run once and exits, so the
// difference between the two is what Tessaly's own start-up costs.
// With a second argument "painted" it exits only once the window has been
// drawn for the first time: start-up as the user sees it.
// bench/ui/startup.py runs them many times and compares them.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <map>
#include <memory>

#include "app/AppContext.h"
#include "app/ApplicationStyle.h"
#include "app/FileIO.h"
#include "app/TessalyForm.h"
#include "settings/AppDirectoryLocator.h"
#include "settings/InstallRegistry.h"
#include "settings/SettingsStore.h"
#include "support/ScriptedPrompts.h"

using namespace tessaly;

namespace {

// Preferences in memory, with the first-run welcome already shown.
class MemorySettings : public SettingsStore {
 public:
  MemorySettings() { values_["Installed"] = "yes"; }
  std::string Read(const std::string&, const std::string&, const std::string& key, const std::string& fallback) override {
    const auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
  }
  IoError Write(const std::string&, const std::string&, const std::string& key, const std::string& value) override {
    values_[key] = value;
    return {};
  }

 private:
  std::map<std::string, std::string> values_;
};

class NoRegistry : public InstallRegistry {
 public:
  std::optional<std::string> QueryValue(const std::string&, const std::string&) override { return std::nullopt; }
};

// Quits once the window has been drawn: the quit is queued behind the paint,
// so the picture reaches the display first.
class QuitWhenPainted : public QObject {
 public:
  explicit QuitWhenPainted(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Paint) {
      window_.removeEventFilter(this);
      QTimer::singleShot(0, qApp, &QApplication::quit);
    }
    return false;
  }

 private:
  QWidget& window_;
};

// The quit of a start: on the first turn of the event loop, or after the
// first paint.
void QueueQuit(QWidget& window, bool painted) {
  if (painted) {
    new QuitWhenPainted(window);  // the window owns it
  } else {
    QTimer::singleShot(0, qApp, &QApplication::quit);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool editor = argc > 1 && std::strcmp(argv[1], "editor") == 0;
  const bool label = argc > 1 && std::strcmp(argv[1], "label") == 0;
  const bool painted = argc > 2 && std::strcmp(argv[2], "painted") == 0;
  QApplication application(argc, argv);
  // The quit is queued only once the window is shown: start-up may run
  // pending events itself, and must not swallow it.
  if (!editor) {
    QWidget window;
    if (label) (new QLabel(QStringLiteral("Tessaly"), &window))->adjustSize();
    window.show();
    QueueQuit(window, painted);
    return application.exec();
  }
  InstallApplicationStyle();  // as the program does
  testing::ScriptedPrompts prompts;
  AppContext context(prompts, std::make_unique<MemorySettings>(), std::make_unique<NoRegistry>(),
                     LocateAppDirectory(QApplication::applicationDirPath()));
  TessalyForm form(context);
  form.show();
  // A message box during start-up would have stopped a real start.
  if (!prompts.messages.empty()) return 3;
  prompts.answers = {Answer::Yes};  // "Are you sure you wish to quit?"
  QueueQuit(form, painted);
  return application.exec();
}
