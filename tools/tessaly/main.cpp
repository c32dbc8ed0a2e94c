#include <QApplication>
#include <memory>

#include "app/AppContext.h"
#include "app/QtUserPrompts.h"
#include "app/TessalyForm.h"
#include "settings/AppDirectoryLocator.h"
#include "settings/IniInstallRegistry.h"
#include "settings/QtSettingsStore.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Tessaly"));
  QApplication::setApplicationName(QStringLiteral("Tessaly"));

  tessaly::QtUserPrompts prompts;
  tessaly::AppContext context(prompts, std::make_unique<tessaly::QtSettingsStore>(),
                              std::make_unique<tessaly::IniInstallRegistry>(),
                              tessaly::LocateAppDirectory(QApplication::applicationDirPath()));
  tessaly::TessalyForm form(context);
  form.show();
  return application.exec();
}
