/*
 * Configures the shared name list page for chemicals and adds two ways to create one, each as a
 * button and a menu entry. Both pass the outcome of the list's add call to Changed. A panel under
 * the same layout follows the current row and shows which genes use that chemical.
 */
#include "names/ChemicalPage.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenu>

#include "app/AppContext.h"
#include "app/Widgets.h"
#include "names/ChemicalUsePanel.h"
#include "names/NameListView.h"

namespace tessaly {

ChemicalPage::ChemicalPage(AppContext& context, QWidget* parent)
    : NameListPage(context, context.chemicals, context.chemicalNames,
                   {"BiochemistryPage", "ChemicalListView",
                    {QStringLiteral("Number"), QStringLiteral("Name"), QStringLiteral("Description")},
                    "ChemCountLabel", "No chemicals loaded", "Chemical List", "mnuChemicalPopUp",
                    "DeleteChemicalCommand", "RenameChemicalCommand", "CaptionChemicalCommand", "mnuChemicalRename",
                    "mnuChemicalEditDescription", "mnuChemicalDelete", "mnuChemicalSaveChanges"},
                   parent) {
  AddButton("AddChemicalCommand", "&Add", [this] { AddChemical(); });
  AddButton("AddHereCommand", "Add &Here", [this] { AddChemicalHere(); });
  AddMenuItem(*PopUpMenu(), "mnuChemicalAddHere", "&New Chemical Here", [this] { AddChemicalHere(); });
  AddMenuItem(*PopUpMenu(), "mnuChemicalAdd", "Ne&w Chemical", [this] { AddChemical(); });
  PopUpMenu()->addSeparator();
  LayOut(false);

  usedBy_ = new ChemicalUsePanel(context_, this);
  // The cast gives access to addWidget with a stretch factor, which QLayout lacks. It relies on
  // LayOut having already installed a box layout, so the panel must be added after that call.
  static_cast<QBoxLayout*>(layout())->addWidget(usedBy_, 2);
  // With no row selected the slot is -1, which the panel answers with its hint text.
  connect(ChemicalListView(), &QTreeWidget::currentItemChanged, this,
          [this] { usedBy_->SetChemical(SelectedSlot()); });
}

void ChemicalPage::AddChemical() { Changed(context_.chemicals.Add(context_.prompts)); }

// The selected number is passed on unchecked, so AddHere receives -1 when nothing is selected.
void ChemicalPage::AddChemicalHere() { Changed(context_.chemicals.AddHere(SelectedSlot(), context_.prompts)); }

void ChemicalPage::InstallChemicalList() { context_.chemicals.Install(context_.registry, context_.prompts); }

}  // namespace tessaly
