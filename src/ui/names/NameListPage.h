#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "names/ListRow.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace tessaly {

class AppContext;
class EditableNameList;
class NameListModel;
class NameListView;

// What the chemical and the pose pages share: a frame holding the list
// view, a row of command buttons and the counter; the list's pop-up menu;
// the commands every name list has (rename, edit description, delete, save,
// reset) on the selected entry; and the refilling of the view, the counter
// and the pickers' model after every change of the list.
class NameListPage : public QWidget {
  Q_OBJECT

 public:
  struct Texts {
    const char* pageName;   // object name of the page
    const char* listName;   // object name of the list view
    QStringList headers;
    const char* countName;  // object name of the counter
    const char* countText;  // the counter before the list is loaded
    const char* frameTitle;
    const char* popupName;  // object name of the pop-up menu
    // Object names of the buttons and pop-up items of the common commands.
    const char* deleteButton;
    const char* renameButton;
    const char* describeButton;
    const char* renameItem;
    const char* describeItem;
    const char* deleteItem;
    const char* saveItem;
  };

  NameListView* ListView() const { return list_; }
  QLabel* CountLabel() const { return countLabel_; }
  QMenu* PopUpMenu() const { return popup_; }

  // The list as it is now into the view, and every picker's model.
  void FillListView();
  void ShowCount();
  // After a command: refills view, counter and pickers when it changed the list.
  void Changed(bool changed);

  // The selected entry's number, or -1.
  int SelectedNumber() const;
  void RenameSelected();
  void EditSelectedDescription();
  void DeleteSelected();
  // The menu's and the pop-up's save command.
  void SaveList();
  // The menu's reset command.
  void ResetList();

 protected:
  // Adds the buttons of the common commands (delete, rename, edit
  // description) and their pop-up items; the page adds its own after them,
  // then calls LayOut.
  NameListPage(AppContext& context, EditableNameList& names, NameListModel& pickerNames, const Texts& texts,
               QWidget* parent);

  QPushButton* AddButton(const char* name, const char* caption, const std::function<void()>& command);
  // Ends the pop-up with "&Save Changes" (enabled only while the list has
  // changes) and lays out the frame: list, the buttons added so far, the
  // counter.
  void LayOut(bool stretchButtons);

  AppContext& context_;

 private:
  EditableNameList& names_;
  NameListModel& pickerNames_;
  const char* saveItemName_;
  NameListView* list_;
  QLabel* countLabel_;
  QMenu* popup_;
  const char* frameTitle_;
  std::vector<QPushButton*> buttons_;
};

}  // namespace tessaly
