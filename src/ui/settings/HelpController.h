#pragma once

#include <QObject>
#include <QString>
#include <filesystem>

class QApplication;

namespace tessaly {

// The help file: its contents page in the program directory ("help/index.html").
std::filesystem::path HelpFilePath(const std::filesystem::path& appDirectory);

// Makes the help file the application's help: F1 in any window opens it (at
// the page of the window's help topic, if it has one) and the "Help" menu
// opens its contents. Failures are never reported by the program itself;
// the help window says in its own words when the file is missing.
class HelpController : public QObject {
  Q_OBJECT

 public:
  // Installs F1 for every window of the application.
  static void Install(QApplication& application, std::filesystem::path helpFile);
  // Opens the help at its contents page.
  static void ShowHelpContents();
  // Opens the help at a page beside the contents page (e.g. "options.html");
  // an empty page means the contents.
  static void ShowHelpTopic(const QString& page);

  // The help file set by Install.
  static std::filesystem::path HelpFile();

  // The name of the widget property that names a window's help page.
  static constexpr const char* TopicProperty = "tessalyHelpTopic";

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using QObject::QObject;
};

}  // namespace tessaly
