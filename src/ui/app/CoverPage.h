#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace tessaly {

// The "Cover" page: a drawn picture with the program's name, its version
// and the "&Load Genome" button.
class CoverPage : public QWidget {
  Q_OBJECT

 public:
  explicit CoverPage(QWidget* parent = nullptr);

  QLabel* VersionLabel() const { return versionLabel_; }
  QPushButton* LoadGeneCommand() const { return loadButton_; }

 signals:
  void loadRequested();

 private:
  QWidget* image_;
  QLabel* titleLabel_;
  QLabel* versionLabel_;
  QPushButton* loadButton_;
};

}  // namespace tessaly
