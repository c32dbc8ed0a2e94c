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
class NameListModel;
class NameListView;

// What the chemical and the pose pages share: a frame holding the list
// view, a row of command buttons and the counter; the list's pop-up menu;
// and the refilling of the view, the counter and the pickers' model after
// every change of the list.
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
  };

  NameListView* ListView() const { return list_; }
  QLabel* CountLabel() const { return countLabel_; }
  QMenu* PopUpMenu() const { return popup_; }

  // The list as it is now into the view, and every picker's model.
  void FillListView();
  void ShowCount();
  // After a command: refills view, counter and pickers when it changed the list.
  void Changed(bool changed);

 protected:
  NameListPage(AppContext& context, const Texts& texts, QWidget* parent);

  virtual std::vector<ListRow> Rows() const = 0;
  virtual std::string CountText() const = 0;
  virtual NameListModel& PickerNames() = 0;

  QPushButton* AddButton(const char* name, const char* caption, const std::function<void()>& command);
  QAction* AddMenuItem(const char* name, const char* caption, const std::function<void()>& command);
  // The pop-up's "&Save Changes", enabled only while `changed` says so.
  void AddSaveItem(const char* name, const std::function<void()>& command, const std::function<bool()>& changed);
  // Lays out the frame: list, the buttons added so far, the counter.
  void LayOut(bool stretchButtons);

  AppContext& context_;

 private:
  NameListView* list_;
  QLabel* countLabel_;
  QMenu* popup_;
  const char* frameTitle_;
  std::vector<QPushButton*> buttons_;
};

}  // namespace tessaly
