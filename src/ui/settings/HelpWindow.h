#pragma once

#include <QString>
#include <QWidget>

class QKeyEvent;
class QListWidget;
class QPushButton;
class QTextBrowser;

namespace tessaly {

// The help viewer: a contents list (the links of the contents page, in
// order) beside a browser showing the chosen page. One instance.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  // Shows the help window at `page` (a file beside the contents page; empty
  // for the contents page itself), creating it if needed.
  static HelpWindow* ShowHelp(const QString& contentsFile, const QString& page);
  // The open help window, or nullptr.
  static HelpWindow* Instance();

  QListWidget* contentsList = nullptr;
  QTextBrowser* browser = nullptr;
  // "Close"; Esc closes the window too.
  QPushButton* closeButton = nullptr;

  void Open(const QString& contentsFile, const QString& page);
  // The file shown, or empty when the help file is missing.
  QString CurrentFile() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  HelpWindow();
  void LoadContents(const QString& contentsFile);
  void ShowMissing(const QString& contentsFile);

  QString contentsFile_;
};

}  // namespace tessaly
