// "Compare with…": the open genome beside another genome file, matched as
// the command-line diff matches them, and genes taken across as one
// undoable step.

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QUndoStack>
#include <QtTest>

#include "analysis/GenomeDiff.h"
#include "app/TessalyForm.h"
#include "app/UserPrompts.h"
#include "genes/biochemistry/clsReceptor.h"
#include "genome/CompareWindow.h"
#include "genome/EditorProtocol.h"
#include "genome/GeneEditWindow.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/GenomeFile.h"
#include "genome/GenomeMenuActions.h"
#include "settings/HelpWindow.h"
#include "support/DocumentSnapshot.h"
#include "support/HeaderOnlyWindow.h"
#include "support/ShellWorld.h"

using namespace tessaly;
using tessaly::testing::DocumentSnapshot;
using tessaly::testing::RegisterHeaderOnlyWindows;
using tessaly::testing::ShellWorld;
namespace fs = std::filesystem;

namespace {

const fs::path Sample = fs::path(TESSALY_SAMPLES_DIR) / "sample-creature.gen";

// Anything but a complete load gives nullptr, so a sample that was read in part counts as a
// failure and is not compared.
std::unique_ptr<Genome> LoadSample() {
  auto genome = std::make_unique<Genome>();
  if (GenomeFile::Load(Sample.string(), *genome).status != GenomeFile::LoadStatus::Complete) return nullptr;
  return genome;
}

// Returns the lowest slot whose type and subtype both match, or -1 when there is none. Check for
// -1 before using the result as a slot.
int FirstOfKind(const Genome& genome, int type, int subtype) {
  for (int i = 0; i < genome.GeneCount; ++i) {
    if (genome.Slot(i)->GeneType == type && genome.Slot(i)->GeneSubType == subtype) return i;
  }
  return -1;
}

// The sample loaded in the editor and, in a file beside, the sample with the
// first receptor's chemical changed, gene 5 gone and a stimulus of ID 200
// added at the end.
struct CompareWorld {
  // Declared first, so it exists before the constructor body calls Start() and keeps the form that
  // this returns.
  ShellWorld world;
  TessalyForm* form = nullptr;
  fs::path otherPath;
  // The receptor's slot in the unchanged sample, and so also its slot in the open document. In the
  // other file the receptor sits one slot lower, because gene 5 before it was removed.
  int receptor = -1;

  // Starts the program and loads the sample into it, then builds the second genome from a fresh
  // load of the same sample. The two therefore differ in the three edits made here and in the
  // slots that shift as a result.
  CompareWorld() {
    form = &world.Start();
    form->show();
    RegisterHeaderOnlyWindows(form->Protocol());
    // The path has to be chosen before LoadGenomeFile(), which is given none.
    world.ChooseOpen(Sample);
    form->Document().LoadGenomeFile();

    std::unique_ptr<Genome> other = LoadSample();
    receptor = FirstOfKind(*other, 1, 0);
    // The cast relies on FirstOfKind having matched type 1, subtype 0. The slot must also be used
    // before the removal below, which shifts the later genes.
    auto* changed = static_cast<clsReceptor*>(other->Slot(receptor));
    changed->Chem = static_cast<std::uint8_t>(changed->Chem + 1);
    other->TakeGene(5);
    // Added after the removal, so it is the last gene of the other genome. The tests count on
    // finding it in the last row of the comparison.
    other->AddGene(GeneTypeRegistry::MakeGene(2, 0))->ID = 200;
    otherPath = world.genomeDirectory / "other.gen";
    GenomeFile::Write(otherPath.string(), *other);
  }

  GenomeDocument& document() { return world.context().document; }
  // Goes through the menu action as a user would and returns the form's comparison window, which
  // is null when the file could not be read. A test may replace otherPath before calling this.
  CompareWindow* Open() {
    world.ChooseOpen(otherPath);
    world.Trigger("gappfCompareWith");
    return form->Comparison();
  }
  // Collects the state column from top to bottom, so first() and last() of the result stand for
  // the first and last rows shown.
  static QStringList States(CompareWindow& window) {
    QStringList states;
    QTreeWidget* list = window.ComparisonView();
    for (int i = 0; i < list->topLevelItemCount(); ++i) states << list->topLevelItem(i)->text(CompareWindow::StateColumn);
    return states;
  }
};

}  // namespace

// Each test builds its own CompareWorld, and with it a new document and a newly written file. An
// edit or an undo in one test cannot reach another.
class CompareTest : public QObject {
  Q_OBJECT

 private slots:
  void showsWhatTheDiffFinds();
  void differencesOnlyHidesTheSameGenes();
  void copyToThisGenomeIsOneUndoableStep();
  void anUnreadableFileOpensNothing();
  void f1OpensItsHelp();
};

void CompareTest::showsWhatTheDiffFinds() {
  CompareWorld w;
  CompareWindow* window = w.Open();
  QVERIFY(window != nullptr);
  QCOMPARE(window->windowTitle(), QStringLiteral("Compare with other.gen"));

  // The same matching as the command-line diff.
  std::unique_ptr<Genome> mine = LoadSample();
  // The file is read back from disk rather than taken from the fixture, so the expected
  // differences come from the same bytes the window reads.
  auto other = std::make_unique<Genome>();
  GenomeFile::Load(w.otherPath.string(), *other);
  const GenomeDiff diff = GenomeDiff::Compare(*mine, *other);
  QCOMPARE(int(diff.onlyInA.size()), 1);
  QCOMPARE(int(diff.onlyInB.size()), 1);
  // Genes the deleted one moved up a slot are the same genes.
  int withMembers = 0;
  // diff.changed also holds genes that merely moved a slot, and those have no changed members.
  // Counting the entries with members leaves the receptor alone.
  for (const auto& gene : diff.changed) withMembers += gene.members.empty() ? 0 : 1;
  QCOMPARE(withMembers, 1);
  QVERIFY(diff.changed.size() > 1);
  const int genes = w.document().genome().GeneCount;
  // Two genes of this genome are not the same: the deleted one and the receptor. With 100 genes
  // the text would read 98 same, 1 changed and 1 only on each side. Genes that moved a slot count
  // as same.
  QCOMPARE(window->Summary()->text(),
           QStringLiteral("%1 same, 1 changed, 1 only in this genome, 1 only in the other").arg(genes - 2));
  // One row each for gene 5, the receptor and the added stimulus. The window opens with the
  // unchanged genes hidden.
  QCOMPARE(window->ComparisonView()->topLevelItemCount(), 3);

  QTreeWidget* list = window->ComparisonView();
  const QStringList states = CompareWorld::States(*window);
  QCOMPARE(states.first(), QStringLiteral("only in this genome"));  // gene 5
  // The column starts with the slot number padded to three digits, which is why later checks take
  // the first three characters and convert them.
  QCOMPARE(list->topLevelItem(0)->text(CompareWindow::ThisColumn).left(3), QStringLiteral("005"));
  QCOMPARE(states.last(), QStringLiteral("only in the other"));
  QVERIFY(list->topLevelItem(list->topLevelItemCount() - 1)->text(CompareWindow::TypeColumn).contains("Stimulus"));
  // The receptor, moved up a slot: its member named as diff names it.
  const auto* receptor = static_cast<const clsReceptor*>(w.document().genome().Slot(w.receptor));
  const QString change = QStringLiteral("Chem %1 -> %2").arg(receptor->Chem).arg(receptor->Chem + 1);
  bool found = false;
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    QTreeWidgetItem* row = list->topLevelItem(i);
    // The receptor's row is found by its slot number and not by a fixed position. The found flag
    // then makes sure the checks below really ran.
    if (row->text(CompareWindow::ThisColumn).left(3).toInt() != w.receptor) continue;
    found = true;
    QCOMPARE(row->text(CompareWindow::StateColumn), QStringLiteral("changed"));
    QCOMPARE(row->text(CompareWindow::ChangesColumn), change);
    // Removing gene 5 moved the receptor up, so its number in the other column is one less than
    // here.
    QCOMPARE(row->text(CompareWindow::OtherColumn).left(3).toInt(), w.receptor - 1);
  }
  QVERIFY(found);
  window->close();
}

// Clears and sets the check box again. The list must grow to all genes and then shrink to the
// number of rows it had on opening.
void CompareTest::differencesOnlyHidesTheSameGenes() {
  CompareWorld w;
  CompareWindow* window = w.Open();
  const int differences = window->ComparisonView()->topLevelItemCount();
  window->DifferencesOnly()->setChecked(false);
  // Every gene of this genome, and the one only the other has.
  QCOMPARE(window->ComparisonView()->topLevelItemCount(), w.document().genome().GeneCount + 1);
  QVERIFY(CompareWorld::States(*window).contains(QStringLiteral("same")));
  window->DifferencesOnly()->setChecked(true);
  QCOMPARE(window->ComparisonView()->topLevelItemCount(), differences);
  window->close();
}

void CompareTest::copyToThisGenomeIsOneUndoableStep() {
  CompareWorld w;
  CompareWindow* window = w.Open();
  QTreeWidget* list = window->ComparisonView();
  // No row has been selected yet, so there is nothing to copy.
  QVERIFY(!window->CopyButton()->isEnabled());
  // Taken before the copy. Comparing it after the undo shows that the whole document came back,
  // not just the gene count.
  const std::string before = DocumentSnapshot(w.document());
  const int genes = w.document().genome().GeneCount;
  // The stimulus only the other genome has.
  list->setCurrentItem(list->topLevelItem(list->topLevelItemCount() - 1));
  QVERIFY(window->CopyButton()->isEnabled());
  window->CopyButton()->click();
  QCOMPARE(int(w.document().genome().GeneCount), genes + 1);
  // The old count is the index of the new last slot, so this reads the gene that was appended.
  const Gene& copied = *w.document().genome().Slot(genes);
  QCOMPARE(int(copied.GeneType), 2);
  QCOMPARE(int(copied.ID), 200);
  QCOMPARE(w.world.Action("gappeUndo")->text(), QStringLiteral("&Undo Copy Gene"));
  // Now matched: no longer only in the other.
  QVERIFY(!CompareWorld::States(*window).contains(QStringLiteral("only in the other")));

  w.document().undoStack().undo();
  QCOMPARE(DocumentSnapshot(w.document()), before);
  // The window was neither closed nor refreshed by the test; its rows have to follow the undo by
  // themselves.
  QCOMPARE(CompareWorld::States(*window).last(), QStringLiteral("only in the other"));
  // A row with no gene in the other genome has nothing to copy.
  list->setCurrentItem(list->topLevelItem(0));
  QVERIFY(!window->CopyButton()->isEnabled());
  // Called directly, past the disabled button: the method itself has to refuse and return false.
  QVERIFY(!window->CopySelected());
  window->close();
}

void CompareTest::anUnreadableFileOpensNothing() {
  CompareWorld w;
  // Replaced before Open(). The fixture writes other.gen, so no file of this name exists in the
  // directory.
  w.otherPath = w.world.genomeDirectory / "missing.gen";
  QVERIFY(w.Open() == nullptr);
  // Exactly one message, and it must name the file. No message, or the same failure reported
  // twice, would both fail here.
  QCOMPARE(w.world.prompts.Texts().size(), std::size_t{1});
  QVERIFY(w.world.prompts.Texts()[0].find("missing.gen") != std::string::npos);
}

void CompareTest::f1OpensItsHelp() {
  CompareWorld w;
  CompareWindow* window = w.Open();
  // The key goes to the list inside the window, so F1 has to work while a child control has the
  // focus.
  QTest::keyClick(window->ComparisonView(), Qt::Key_F1);
  HelpWindow* help = HelpWindow::Instance();
  QVERIFY(help != nullptr);
  QCOMPARE(QFileInfo(help->CurrentFile()).fileName(), QStringLiteral("genelist.html"));
  help->close();
  window->close();
}

QTEST_MAIN(CompareTest)
#include "test_compare.moc"
