#include "names/ChemicalPage.h"

#include <QAction>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Ansi.h"
#include "app/AppContext.h"
#include "app/Widgets.h"
#include "names/NameListView.h"

namespace tessaly {

ChemicalPage::ChemicalPage(AppContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      list_(new NameListView("ChemicalListView",
                             {QStringLiteral("Number"), QStringLiteral("Name"), QStringLiteral("Description")})),
      countLabel_(new QLabel(QStringLiteral("No chemicals loaded"))),
      popup_(new QMenu(this)) {
  setObjectName(QStringLiteral("BiochemistryPage"));
  countLabel_->setObjectName(QStringLiteral("ChemCountLabel"));
  countLabel_->setTextFormat(Qt::PlainText);
  list_->setColumnWidth(0, 60);
  list_->setColumnWidth(1, 170);

  auto* remove = MakeButton("DeleteChemicalCommand", "&Delete", this);
  auto* rename = MakeButton("RenameChemicalCommand", "&Rename", this);
  auto* caption = MakeButton("CaptionChemicalCommand", "&Edit Description", this);
  auto* add = MakeButton("AddChemicalCommand", "&Add", this);
  auto* addHere = MakeButton("AddHereCommand", "Add &Here", this);
  connect(remove, &QPushButton::clicked, this, &ChemicalPage::DeleteChemical);
  connect(rename, &QPushButton::clicked, this, &ChemicalPage::RenameChemical);
  connect(caption, &QPushButton::clicked, this, &ChemicalPage::EditDescription);
  connect(add, &QPushButton::clicked, this, &ChemicalPage::AddChemical);
  connect(addHere, &QPushButton::clicked, this, &ChemicalPage::AddChemicalHere);

  popup_->setObjectName(QStringLiteral("mnuChemicalPopUp"));
  QAction* popRename = popup_->addAction(QStringLiteral("&Rename"), this, &ChemicalPage::RenameChemical);
  popRename->setObjectName(QStringLiteral("mnuChemicalRename"));
  popup_->setDefaultAction(popRename);
  popup_->addAction(QStringLiteral("&Edit Description"), this, &ChemicalPage::EditDescription)
      ->setObjectName(QStringLiteral("mnuChemicalEditDescription"));
  popup_->addAction(QStringLiteral("&Delete"), this, &ChemicalPage::DeleteChemical)
      ->setObjectName(QStringLiteral("mnuChemicalDelete"));
  popup_->addSeparator();
  popup_->addAction(QStringLiteral("&New Chemical Here"), this, &ChemicalPage::AddChemicalHere)
      ->setObjectName(QStringLiteral("mnuChemicalAddHere"));
  popup_->addAction(QStringLiteral("Ne&w Chemical"), this, &ChemicalPage::AddChemical)
      ->setObjectName(QStringLiteral("mnuChemicalAdd"));
  popup_->addSeparator();
  QAction* save = popup_->addAction(QStringLiteral("&Save Changes"), this, &ChemicalPage::SaveChemicalList);
  save->setObjectName(QStringLiteral("mnuChemicalSaveChanges"));
  connect(popup_, &QMenu::aboutToShow, this,
          [this, save] { save->setEnabled(context_.chemicals.ChemicalListChanged); });
  list_->SetPopUpMenu(popup_);

  auto* frame = new QGroupBox(QStringLiteral("Chemical List"), this);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {remove, rename, caption, add, addHere}) buttons->addWidget(b);
  auto* frameLayout = new QVBoxLayout(frame);
  frameLayout->addWidget(list_, 1);
  frameLayout->addLayout(buttons);
  frameLayout->addWidget(countLabel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
}

void ChemicalPage::FillChemicalListView() { list_->Fill(context_.chemicals.Rows()); }

void ChemicalPage::ShowChemicalCount() { countLabel_->setText(FromAnsi(context_.chemicals.CountText())); }

int ChemicalPage::SelectedSlot() const { return list_->SelectedRow(); }

void ChemicalPage::Changed(bool changed) {
  if (!changed) return;
  FillChemicalListView();
  ShowChemicalCount();
}

void ChemicalPage::AddChemical() { Changed(context_.chemicals.Add(context_.prompts)); }

void ChemicalPage::AddChemicalHere() { Changed(context_.chemicals.AddHere(SelectedSlot(), context_.prompts)); }

void ChemicalPage::EditDescription() {
  Changed(context_.chemicals.EditDescription(SelectedSlot(), context_.prompts));
}

void ChemicalPage::RenameChemical() { Changed(context_.chemicals.Rename(SelectedSlot(), context_.prompts)); }

void ChemicalPage::DeleteChemical() { Changed(context_.chemicals.Delete(SelectedSlot(), context_.prompts)); }

void ChemicalPage::SaveChemicalList() { context_.chemicals.SaveCommand(context_.AppDirectory, context_.prompts); }

void ChemicalPage::ResetChemicals() {
  if (context_.chemicals.Reset(context_.AppDirectory, context_.prompts)) {
    FillChemicalListView();
    ShowChemicalCount();
  }
}

void ChemicalPage::InstallChemicalList() { context_.chemicals.Install(context_.registry, context_.prompts); }

}  // namespace tessaly
