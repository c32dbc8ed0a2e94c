#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "link/EggLaying.h"
#include "link/GameLink.h"
#include "link/LinkCommandRunner.h"
#include "link/Scriptorium.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;

namespace tessaly {

class AppContext;
class NameListView;

// The "Export" page: the macro workbench ("Scriptorium") with the stored
// macros, and the egg-laying controls ("Interface Control"). Every command
// that talks to Kindlewood opens the link, does its one exchange and closes
// it again, off the window's thread (LinkCommandRunner); what it needs of
// the document and the lists is taken before it starts, and what it brings
// back is stored when it has ended.
class ExportPage : public QWidget {
  Q_OBJECT

 public:
  ExportPage(AppContext& context, QWidget* parent = nullptr);
  // Stops a command still talking to Kindlewood before the link goes.
  ~ExportPage() override;

  static constexpr const char* HelpPage = "export.html";
  // The narrowest the macro list's columns are made.
  static constexpr int MinimumColumnWidth = 100;

  // Takes the values of the open editor windows into their genes (the
  // editor protocol's), run before the egg's genome is written and only
  // when every check of the egg has passed.
  std::function<void()> commitOpenWindows;

  // The page's start-up step: egg position 0, the macro list and its
  // counter, "Either" and "Light green speckled" selected.
  void Startup();
  void FillScriptListView();
  void ShowScriptCount();

  // The commands of the page's buttons and pop-up menu.
  void InjectOneShot();
  void AddAutoScript();
  void RemoveAutoScript();
  void RunSelectedScript();
  void LayEgg();
  void RemoveSelectedCreature();

  int EggPosition() const { return eggs_.EggPosition; }
  // The link command under way, if any (the close sequence asks about it).
  LinkCommandRunner& LinkCommands() { return runner_; }

  NameListView* ScriptListView() const { return scriptList_; }
  QLabel* ScriptStatusLabel() const { return scriptStatus_; }
  QLineEdit* TestScriptText() const { return oneShot_; }
  QComboBox* SexCombo() const { return sexCombo_; }
  QComboBox* EggColourCombo() const { return eggColourCombo_; }
  QCheckBox* VirginBirthCheck() const { return virginBirth_; }
  QLineEdit* ParentMoniker() const { return parentMoniker_; }
  QLabel* InjectStatusLabel() const { return injectStatus_; }
  QMenu* AutoScriptPopUpMenu() const { return popup_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::optional<std::string> SelectedScript() const;
  void RefreshScripts();

  AppContext& context_;
  LinkCommandRunner runner_;
  GameLink link_;
  EggLaying eggs_;
  Scriptorium scriptorium_;
  NameListView* scriptList_;
  QLabel* scriptStatus_;
  QLineEdit* oneShot_;
  QComboBox* sexCombo_;
  QComboBox* eggColourCombo_;
  QCheckBox* virginBirth_;
  QLineEdit* parentMoniker_;
  QLabel* injectStatus_;
  QMenu* popup_;
  bool columnsSized_ = false;
};

}  // namespace tessaly
