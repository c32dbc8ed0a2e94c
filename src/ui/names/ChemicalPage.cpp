#include "names/ChemicalPage.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenu>

#include "app/AppContext.h"
#include "names/ChemicalUsePanel.h"
#include "names/NameListView.h"

namespace tessaly {

ChemicalPage::ChemicalPage(AppContext& context, QWidget* parent)
    : NameListPage(context,
                   {"BiochemistryPage", "ChemicalListView",
                    {QStringLiteral("Number"), QStringLiteral("Name"), QStringLiteral("Description")},
                    "ChemCountLabel", "No chemicals loaded", "Chemical List", "mnuChemicalPopUp"},
                   parent) {
  AddButton("DeleteChemicalCommand", "&Delete", [this] { DeleteChemical(); });
  AddButton("RenameChemicalCommand", "&Rename", [this] { RenameChemical(); });
  AddButton("CaptionChemicalCommand", "&Edit Description", [this] { EditDescription(); });
  AddButton("AddChemicalCommand", "&Add", [this] { AddChemical(); });
  AddButton("AddHereCommand", "Add &Here", [this] { AddChemicalHere(); });

  PopUpMenu()->setDefaultAction(AddMenuItem("mnuChemicalRename", "&Rename", [this] { RenameChemical(); }));
  AddMenuItem("mnuChemicalEditDescription", "&Edit Description", [this] { EditDescription(); });
  AddMenuItem("mnuChemicalDelete", "&Delete", [this] { DeleteChemical(); });
  PopUpMenu()->addSeparator();
  AddMenuItem("mnuChemicalAddHere", "&New Chemical Here", [this] { AddChemicalHere(); });
  AddMenuItem("mnuChemicalAdd", "Ne&w Chemical", [this] { AddChemical(); });
  PopUpMenu()->addSeparator();
  AddSaveItem("mnuChemicalSaveChanges", [this] { SaveChemicalList(); },
              [this] { return context_.chemicals.ChemicalListChanged; });
  LayOut(false);

  usedBy_ = new ChemicalUsePanel(context_, this);
  static_cast<QBoxLayout*>(layout())->addWidget(usedBy_, 2);
  connect(ChemicalListView(), &QTreeWidget::currentItemChanged, this,
          [this] { usedBy_->SetChemical(SelectedSlot()); });
}

std::vector<ListRow> ChemicalPage::Rows() const { return context_.chemicals.Rows(); }

std::string ChemicalPage::CountText() const { return context_.chemicals.CountText(); }

NameListModel& ChemicalPage::PickerNames() { return context_.chemicalNames; }

int ChemicalPage::SelectedSlot() const { return ListView()->SelectedRow(); }

void ChemicalPage::AddChemical() { Changed(context_.chemicals.Add(context_.prompts)); }

void ChemicalPage::AddChemicalHere() { Changed(context_.chemicals.AddHere(SelectedSlot(), context_.prompts)); }

void ChemicalPage::EditDescription() {
  Changed(context_.chemicals.EditDescription(SelectedSlot(), context_.prompts));
}

void ChemicalPage::RenameChemical() { Changed(context_.chemicals.Rename(SelectedSlot(), context_.prompts)); }

void ChemicalPage::DeleteChemical() { Changed(context_.chemicals.Delete(SelectedSlot(), context_.prompts)); }

void ChemicalPage::SaveChemicalList() { context_.chemicals.SaveCommand(context_.AppDirectory, context_.prompts); }

void ChemicalPage::ResetChemicals() { Changed(context_.chemicals.Reset(context_.AppDirectory, context_.prompts)); }

void ChemicalPage::InstallChemicalList() { context_.chemicals.Install(context_.registry, context_.prompts); }

}  // namespace tessaly
