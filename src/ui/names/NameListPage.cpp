/*
 * Connects one editable name list to its page. Buttons and pop-up items lead to the same command
 * methods, which leave the work to the list and pass its answer to Changed where rows may differ
 * afterwards. Changed then redraws the view, the pickers' model and the counter together.
 * Construction has two stages: the constructor adds the common commands, and LayOut, called by the
 * derived page, ends the pop-up and places everything in the frame.
 */
#include "names/NameListPage.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Ansi.h"
#include "app/AppContext.h"
#include "app/Widgets.h"
#include "names/EditableNameList.h"
#include "names/NameListModel.h"
#include "names/NameListView.h"

namespace tessaly {

// The list view starts without a parent and gets one when LayOut puts it into the frame's layout.
// The save item's name and the frame title are kept as bare pointers and read only then, so their
// strings must live at least that long.
NameListPage::NameListPage(AppContext& context, EditableNameList& names, NameListModel& pickerNames,
                           const Texts& texts, QWidget* parent)
    : QWidget(parent),
      context_(context),
      names_(names),
      pickerNames_(pickerNames),
      saveItemName_(texts.saveItem),
      list_(new NameListView(texts.listName, texts.headers)),
      countLabel_(MakeLabel(texts.countName, QString::fromLatin1(texts.countText), nullptr)),
      popup_(new QMenu(this)),
      frameTitle_(texts.frameTitle) {
  setObjectName(QString::fromLatin1(texts.pageName));
  list_->setColumnWidth(0, 60);
  list_->setColumnWidth(1, 170);
  popup_->setObjectName(QString::fromLatin1(texts.popupName));
  list_->SetPopUpMenu(popup_);

  AddButton(texts.deleteButton, "&Delete", [this] { DeleteSelected(); });
  AddButton(texts.renameButton, "&Rename", [this] { RenameSelected(); });
  AddButton(texts.describeButton, "&Edit Description", [this] { EditSelectedDescription(); });
  popup_->setDefaultAction(AddMenuItem(*popup_, texts.renameItem, "&Rename", [this] { RenameSelected(); }));
  AddMenuItem(*popup_, texts.describeItem, "&Edit Description", [this] { EditSelectedDescription(); });
  AddMenuItem(*popup_, texts.deleteItem, "&Delete", [this] { DeleteSelected(); });
  popup_->addSeparator();
}

// The pickers are refreshed in the same step, so they don't keep an old name after the view shows
// the new one.
void NameListPage::FillListView() {
  list_->Fill(names_.Rows());
  pickerNames_.Refresh();
}

void NameListPage::ShowCount() { countLabel_->setText(FromAnsi(names_.CountText())); }

void NameListPage::Changed(bool changed) {
  if (!changed) return;
  FillListView();
  ShowCount();
}

int NameListPage::SelectedNumber() const { return list_->SelectedRow(); }

// With nothing selected, -1 goes to the list's command unfiltered; the same holds for the two
// commands below.
void NameListPage::RenameSelected() { Changed(names_.Rename(SelectedNumber(), context_.prompts)); }

void NameListPage::EditSelectedDescription() { Changed(names_.EditDescription(SelectedNumber(), context_.prompts)); }

void NameListPage::DeleteSelected() { Changed(names_.Delete(SelectedNumber(), context_.prompts)); }

// Skips Changed, so the view, counter and pickers stay as they are after a save.
void NameListPage::SaveList() { names_.SaveCommand(context_.AppDirectory, context_.prompts); }

void NameListPage::ResetList() { Changed(names_.Reset(context_.AppDirectory, context_.prompts)); }

QPushButton* NameListPage::AddButton(const char* name, const char* caption, const std::function<void()>& command) {
  QPushButton* button = MakeButton(name, caption, this, command);
  buttons_.push_back(button);
  return button;
}

// Call it once, after the last AddButton: a button added later would be in neither the row nor the
// Tab chain, and a second call would add another save item.
void NameListPage::LayOut(bool stretchButtons) {
  QAction* save = AddMenuItem(*popup_, saveItemName_, "&Save Changes", [this] { SaveList(); });
  // Asked anew at each opening, because the list may gain or lose changes between two openings.
  connect(popup_, &QMenu::aboutToShow, this, [this, save] { save->setEnabled(names_.HasChanges()); });

  auto* frame = new QGroupBox(QString::fromLatin1(frameTitle_), this);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : buttons_) buttons->addWidget(button);
  if (stretchButtons) buttons->addStretch(1);
  auto* frameLayout = new QVBoxLayout(frame);
  frameLayout->addWidget(list_, 1);
  frameLayout->addLayout(buttons);
  frameLayout->addWidget(countLabel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame, 3);
  // The list joined the page after its buttons: Tab goes from it to them.
  QWidget* previous = list_;
  for (QPushButton* button : buttons_) {
    setTabOrder(previous, button);
    previous = button;
  }
}

}  // namespace tessaly
