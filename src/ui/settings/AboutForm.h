#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace tessaly {

// "About Tessaly": the product name, version text and build date. One
// instance, modeless.
class AboutForm : public QDialog {
  Q_OBJECT

 public:
  // Shows the About window, or brings the open one to the front.
  static AboutForm* ShowAbout(QWidget* parent);
  static AboutForm* Instance();

  // "Tessaly <version> (24.11.97)".
  static QString AboutText();

  QLabel* AboutLabel = nullptr;
  QPushButton* CloseCommand = nullptr;

 private:
  explicit AboutForm(QWidget* parent);
};

}  // namespace tessaly
