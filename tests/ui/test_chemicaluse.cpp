// "Used by" on the "Biochemistry" page: the genes naming the selected
// chemical, following every edit, and opening a gene's window.

#include <QFileInfo>
#include <QTabWidget>
#include <QTreeWidget>
#include <QUndoStack>
#include <QtTest>

#include "app/TessalyForm.h"
#include "app/UserPrompts.h"
#include "genes/biochemistry/clsReaction.h"
#include "genes/biochemistry/clsReceptor.h"
#include "genome/EditorProtocol.h"
#include "genome/GeneEditWindow.h"
#include "genome/GeneListPage.h"
#include "genome/GeneMenuActions.h"
#include "genome/GeneTypeRegistry.h"
#include "names/ChemicalPage.h"
#include "names/ChemicalUsePanel.h"
#include "names/NameListView.h"
#include "settings/HelpWindow.h"
#include "support/HeaderOnlyWindow.h"
#include "support/ShellWorld.h"

using namespace tessaly;
using tessaly::testing::RegisterHeaderOnlyWindows;
using tessaly::testing::ShellWorld;

namespace {

// A genus gene, a receptor of chemical 5 (slot 1), a reaction 5 + 6 = 7
// (slot 2) and a receptor of chemical 6 (slot 3); the "Biochemistry" page
// shows chemical 5.
struct UseWorld {
  // Declared before form, which points at the TessalyForm that world.Start() returns.
  ShellWorld world;
  TessalyForm* form = nullptr;

  UseWorld() {
    form = &world.Start();
    form->show();
    RegisterHeaderOnlyWindows(form->Protocol());
    world.Trigger("gappfNewGenome");
    // doubleClickOpensTheGenesWindow() counts open gene windows and expects exactly one, so the
    // world has to begin with none.
    world.Trigger("gappwCloseAllGeneWindows");
    document().Rebuild([](Genome& genome, CaptionTable& captions) {
      static_cast<clsReceptor*>(genome.AddGene(GeneTypeRegistry::MakeGene(1, 0)))->Chem = 5;
      auto* reaction = static_cast<clsReaction*>(genome.AddGene(GeneTypeRegistry::MakeGene(1, 2)));
      // Positions 0 and 1 are reactants and position 2 is a product, as the expected rows show.
      // The 0 in the last position names no chemical.
      reaction->Chem = {5, 6, 7, 0};
      auto* other = static_cast<clsReceptor*>(genome.AddGene(GeneTypeRegistry::MakeGene(1, 0)));
      other->Chem = 6;
      // Sets this receptor apart from the one in slot 1, which has the same type and subtype, so
      // that the caption for (1, 0, 0) belongs to slot 1 alone.
      other->ID = 1;
      captions.SetGeneCaption(1, 0, 0, "Sugar sense");
    });
    form->SSTab1()->setCurrentIndex(TessalyForm::BiochemistryIndex);
    Choose(5);
  }

  GenomeDocument& document() { return world.context().document; }
  ChemicalPage& page() { return *form->Chemicals(); }
  QTreeWidget* usedBy() { return page().UsedBy()->UsedByListView(); }
  void Choose(int chemical) {
    page().ChemicalListView()->setCurrentItem(page().ChemicalListView()->topLevelItem(chemical));
  }
  // "<number> <member>" of each row.
  QStringList Rows() {
    QStringList rows;
    for (int i = 0; i < usedBy()->topLevelItemCount(); ++i) {
      rows << usedBy()->topLevelItem(i)->text(0) + QLatin1Char(' ') + usedBy()->topLevelItem(i)->text(3);
    }
    return rows;
  }
  // A copy of the gene in the slot with `change` made, given as the gene's values.
  template <typename Kind>
  void Edit(int slot, const std::function<void(Kind&)>& change) {
    // The genome's own gene is left alone until SetGeneValues() takes the changed copy, which
    // makes the edit a step that undo can take back. Kind must be the class of the gene in that
    // slot, since the cast below is unchecked.
    std::unique_ptr<Gene> values = document().genome().Slot(slot)->Clone();
    change(static_cast<Kind&>(*values));
    // On failure QVERIFY records the error and returns from Edit() only; the calling test runs on.
    QVERIFY(document().SetGeneValues(*document().genome().Slot(slot), *values));
  }
};

}  // namespace

// Each test builds its own UseWorld, so no test depends on what another left behind.
class ChemicalUseTest : public QObject {
  Q_OBJECT

 private slots:
  void listsTheGenesOfTheSelectedChemical();
  void followsEveryEditAtOnce();
  void doubleClickOpensTheGenesWindow();
  void f1OpensItsHelp();
};

void ChemicalUseTest::listsTheGenesOfTheSelectedChemical() {
  UseWorld w;
  QCOMPARE(w.Rows(), (QStringList{"001 Chem", "002 Chem(0) reactant"}));
  QCOMPARE(w.usedBy()->topLevelItem(0)->text(1), QStringLiteral("Sugar sense"));
  QCOMPARE(w.usedBy()->topLevelItem(0)->text(2), QStringLiteral("Biochemistry: Chemical Receptor (5)"));
  w.Choose(6);
  QCOMPARE(w.Rows(), (QStringList{"002 Chem(1) reactant", "003 Chem"}));
  w.Choose(7);
  QCOMPARE(w.Rows(), QStringList{"002 Chem(2) product"});
  w.Choose(0);  // "<none>" is no chemical
  // The reaction's unused fourth position holds 0 too, yet it must not be listed here.
  QCOMPARE(w.Rows(), QStringList{});
}

void ChemicalUseTest::followsEveryEditAtOnce() {
  UseWorld w;
  QUndoStack& history = w.document().undoStack();
  // A changed member.
  w.Edit<clsReceptor>(3, [](clsReceptor& r) { r.Chem = 5; });
  QCOMPARE(w.Rows(), (QStringList{"001 Chem", "002 Chem(0) reactant", "003 Chem"}));
  // Puts chemical 6 back into slot 3, so its row leaves the list again.
  history.undo();
  QCOMPARE(w.Rows(), (QStringList{"001 Chem", "002 Chem(0) reactant"}));
  // A rename shows in the row.
  w.form->GeneList()->SelectSlots({2});
  // Queued before Rename(), which asks for the new name during the call.
  w.world.prompts.inputs = {"Sugar burner"};
  w.form->Genes().Rename();
  QCOMPARE(w.usedBy()->topLevelItem(1)->text(1), QStringLiteral("Sugar burner"));
  // Deleted genes (one step for several), and the numbers after them.
  w.form->GeneList()->SelectSlots({1, 2});
  w.world.prompts.answers = {Answer::Yes};
  w.form->Genes().Delete();
  // The receptor of chemical 6 remains, but it doesn't name chemical 5.
  QCOMPARE(w.Rows(), QStringList{});
  history.undo();
  // A single undo restores both genes with their old numbers.
  QCOMPARE(w.Rows(), (QStringList{"001 Chem", "002 Chem(0) reactant"}));
  // A pasted copy.
  w.form->GeneList()->SelectSlots({1});
  w.form->Genes().Duplicate();
  // The copy takes slot 2 and pushes the reaction to slot 3, so its row must change number as
  // well.
  QCOMPARE(w.Rows(), (QStringList{"001 Chem", "002 Chem", "003 Chem(0) reactant"}));
  // A new genome.
  w.world.prompts.answers = {Answer::Yes, Answer::No};
  w.world.Trigger("gappfNewGenome");
  QCOMPARE(w.Rows(), QStringList{});
}

void ChemicalUseTest::doubleClickOpensTheGenesWindow() {
  UseWorld w;
  QTreeWidget* list = w.usedBy();
  const QRect row = list->visualItemRect(list->topLevelItem(1));
  // Item views report a double click only on the item last pressed, so a plain click on the same
  // spot goes first. Both go to the viewport because visualItemRect() uses its coordinates.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
  // The second row is the reaction, 002, hence slot 2.
  QVERIFY(w.form->Protocol().IsOpen(*w.document().genome().Slot(2)));
  QCOMPARE(w.form->Protocol().OpenWindowCount(), 1);
}

void ChemicalUseTest::f1OpensItsHelp() {
  UseWorld w;
  QTest::keyClick(w.usedBy(), Qt::Key_F1);
  HelpWindow* help = HelpWindow::Instance();
  QVERIFY(help != nullptr);
  // Only the file name is compared, so the folder the help is in doesn't matter.
  QCOMPARE(QFileInfo(help->CurrentFile()).fileName(), QStringLiteral("genelist.html"));
  help->close();
}

QTEST_MAIN(ChemicalUseTest)
#include "test_chemicaluse.moc"
