#pragma once

#include <QWidget>
#include <string>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tessaly {

class AppContext;

// "Advanced Options": the caption-file mode, the directory the genome
// dialogs start in, the three parts of Kindlewood's registry key and the
// Wine prefix Kindlewood runs in.
// Modeless, one instance. "&Close" keeps the values in memory (they are
// written to the settings store at exit); "Cancel" keeps nothing.
class frmOptions : public QWidget {
  Q_OBJECT

 public:
  // Shows the dialog, or brings the open one to the front.
  static frmOptions* ShowOptions(AppContext& context, QWidget* parent);
  static frmOptions* Instance();

  QCheckBox* DefaultCaptionsCheckBox = nullptr;
  QLabel* GeneticsDrawerLabel = nullptr;
  QPushButton* ResetToRegistryButton = nullptr;
  QLineEdit* RegistryCompany = nullptr;
  QLineEdit* RegistryVersion = nullptr;
  QLineEdit* RegistryProduct = nullptr;
  // The Wine prefix Kindlewood runs in (Linux).
  QLineEdit* WinePrefixText = nullptr;
  QPushButton* CancelCommand = nullptr;
  QPushButton* CloseCommand = nullptr;

  // Whether a "Use Default Captions" value shows as checked: read as a
  // number, rounded to a whole number, odd.
  static bool IsDefaultCaptionsSet(const std::string& value);

 protected:
  // Esc cancels; Enter confirms with "&Close" (or presses the focused button).
  void keyPressEvent(QKeyEvent* event) override;

 private:
  frmOptions(AppContext& context, QWidget* parent);
  void Load();
  void ResetToRegistry();
  void Accept();
  void SetDrawer(const std::string& directory);

  AppContext& context_;
  // The directory shown, kept as bytes so that it is stored unchanged.
  std::string drawer_;
};

}  // namespace tessaly
