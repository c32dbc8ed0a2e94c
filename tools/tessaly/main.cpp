#include <QApplication>
#include <QTimer>
#include <csignal>
#include <memory>

#include "app/AppContext.h"
#include "app/ApplicationStyle.h"
#include "app/QtUserPrompts.h"
#include "app/RecoveryKeeper.h"
#include "app/TessalyForm.h"
#include "settings/AppDirectoryLocator.h"
#include "settings/QtSettingsStore.h"
#ifdef _WIN32
#include <windows.h>

#include "settings/WindowsInstallRegistry.h"
#else
#include "settings/LinuxInstallRegistry.h"
#include "settings/WinePrefixSetting.h"
#endif

#ifdef _WIN32
namespace {

// Under Wine, Qt's GDI font engine leaves the text of line edits undrawn;
// its FreeType engine draws it. A platform given by the user wins.
void PreferFreeTypeUnderWine() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  const bool wine = ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
  if (wine && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
  }
}

}  // namespace
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
  PreferFreeTypeUnderWine();
#endif
#ifdef SIGXFSZ
  // A save that outgrows the process's file size limit is a failed save to
  // report (the old file stays), not a reason to end the program.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  QApplication application(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Tessaly"));
  QApplication::setApplicationName(QStringLiteral("Tessaly"));
  tessaly::InstallApplicationStyle();

  tessaly::QtUserPrompts prompts;
  auto settings = std::make_unique<tessaly::QtSettingsStore>();
#ifdef _WIN32
  auto installs = std::make_unique<tessaly::WindowsInstallRegistry>();
#else
  // Kindlewood may run in a Wine prefix; the one of the preferences counts at every lookup.
  auto installs = std::make_unique<tessaly::LinuxInstallRegistry>(
      [store = settings.get()] { return tessaly::WinePrefixSetting::Effective(*store); });
#endif
  tessaly::AppContext context(prompts, std::move(settings), std::move(installs),
                              tessaly::LocateAppDirectory(QApplication::applicationDirPath()));
  tessaly::TessalyForm form(context);
  form.Recovery().InstallCrashCopy();
  form.show();
  // A recovery copy and a genome named on the command line are opened once
  // the window is up, so the messages and the busy dialog appear over it.
  const QStringList files = QApplication::arguments().mid(1);
  QTimer::singleShot(0, &form, [&form, files] { form.OpenAtStart(files); });
  return application.exec();
}
