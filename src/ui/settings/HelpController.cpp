/*
 * Turns F1 in the application's widgets into a call to the help window. An event filter on the
 * application object sees key events before the widgets do, finds the topic from the focused
 * widget and its parents, and passes it with the stored path to HelpWindow. Install has to run
 * first, since the path is empty until then.
 */
#include "settings/HelpController.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "PlatformText.h"
#include "settings/HelpWindow.h"

namespace tessaly {

namespace {

std::filesystem::path& InstalledHelpFile() {
  static std::filesystem::path file;
  return file;
}

// The help page named by the widget or the nearest of its parents.
QString TopicOf(QWidget* widget) {
  for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    const QVariant topic = w->property(HelpController::TopicProperty);
    // A property set to an empty string is still valid: it ends the search and stands for the
    // contents page. Only an unset property leads on to the parent.
    if (topic.isValid()) return topic.toString();
  }
  return {};
}

}  // namespace

std::filesystem::path HelpFilePath(const std::filesystem::path& appDirectory) {
  return appDirectory / "help" / "index.html";
}

void HelpController::Install(QApplication& application, std::filesystem::path helpFile) {
  InstalledHelpFile() = std::move(helpFile);
  // The static makes one filter however often Install is called; a later call only replaces the
  // path. The application owns the filter as its parent.
  static const auto* controller = [&application] {
    auto* created = new HelpController(&application);
    application.installEventFilter(created);
    return created;
  }();
  (void)controller;
}

std::filesystem::path HelpController::HelpFile() { return InstalledHelpFile(); }

void HelpController::ShowHelpContents() { ShowHelpTopic(QString()); }

void HelpController::ShowHelpTopic(const QString& page) {
  HelpWindow::ShowHelp(QStringFromPath(InstalledHelpFile()), page);
}

bool HelpController::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Qt also sends key events to window objects that are not widgets; passing over those keeps
    // the cast below valid.
    if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier && watched->isWidgetType()) {
      if (event->type() == QEvent::ShortcutOverride) {
        // Claim F1 so that no shortcut of the window takes it.
        event->accept();
        return true;
      }
      // Once the override is accepted, Qt delivers F1 as an ordinary key press, which ends up
      // here.
      QWidget* focus = QApplication::focusWidget();
      ShowHelpTopic(TopicOf(focus != nullptr ? focus : static_cast<QWidget*>(watched)));
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tessaly
