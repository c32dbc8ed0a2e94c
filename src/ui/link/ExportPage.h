#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;

namespace tessaly {

class AppContext;
class NameListView;

// The "Export" page: the macro workbench ("Scriptorium") with the stored
// macros, and the egg-laying controls ("Interface Control"). The commands
// that talk to Kindlewood are not part of this version; they say so.
class ExportPage : public QWidget {
  Q_OBJECT

 public:
  ExportPage(AppContext& context, QWidget* parent = nullptr);

  // The page's start-up step: egg position 0, the macro list and its
  // counter, "Either" and "Light green speckled" selected.
  void Startup();
  void FillScriptListView();
  void ShowScriptCount();

  int EggPosition() const { return eggPosition_; }

  NameListView* ScriptListView() const { return scriptList_; }
  QLabel* ScriptStatusLabel() const { return scriptStatus_; }
  QComboBox* SexCombo() const { return sexCombo_; }
  QComboBox* EggColourCombo() const { return eggColourCombo_; }
  QCheckBox* VirginBirthCheck() const { return virginBirth_; }
  QLineEdit* ParentMoniker() const { return parentMoniker_; }
  QLabel* InjectStatusLabel() const { return injectStatus_; }
  QMenu* AutoScriptPopUpMenu() const { return popup_; }

  static constexpr const char* LinkNotAvailable =
      "The link to Kindlewood is not available in this version of Tessaly.";
  static constexpr const char* CommandNotAvailable = "This command is not available in this version of Tessaly.";

 private:
  void NotAvailable(const char* text);

  AppContext& context_;
  NameListView* scriptList_;
  QLabel* scriptStatus_;
  QComboBox* sexCombo_;
  QComboBox* eggColourCombo_;
  QCheckBox* virginBirth_;
  QLineEdit* parentMoniker_;
  QLabel* injectStatus_;
  QMenu* popup_;
  int eggPosition_ = 0;
};

}  // namespace tessaly
