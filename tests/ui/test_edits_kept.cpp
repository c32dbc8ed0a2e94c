// No edit in an open editor window is lost: Cancel at the save question
// takes nothing from the windows, undo and redo keep what is typed but not
// yet stored, "Close all Gene Windows" closes only the windows of genes in
// the genome, and a lobe window's number and role follow the genome.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>
#include <filesystem>
#include <vector>

#include "app/Ansi.h"
#include "app/TessalyForm.h"
#include "app/UserPrompts.h"
#include "genes/brain/LobeRole.h"
#include "genes/brain/clsBrainLobe.h"
#include "genes/brain/frmBrainLobe.h"
#include "genome/EditorProtocol.h"
#include "genome/GenomeDocument.h"
#include "genome/GenomeMenuActions.h"
#include "genome/controls/ClampedByteBox.h"
#include "genome/controls/RuleButton.h"
#include "support/SampleWorld.h"
#include "support/ShellWorld.h"

using namespace tessaly;
using tessaly::testing::SampleWorld;
using tessaly::testing::ShellWorld;
namespace fs = std::filesystem;

namespace {

struct LoadedWorld : SampleWorld {
  std::vector<const clsBrainLobe*> Lobes() {
    std::vector<const clsBrainLobe*> lobes;
    for (int slot = 0; slot < document().genome().GeneCount; ++slot) {
      if (const auto* lobe = dynamic_cast<const clsBrainLobe*>(document().genome().Slot(slot))) lobes.push_back(lobe);
    }
    return lobes;
  }
  frmBrainLobe& Open(const Gene& gene) {
    protocol().OpenView(gene);
    auto* window = dynamic_cast<frmBrainLobe*>(protocol().WindowOf(gene));
    if (window == nullptr) qFatal("no lobe window");
    return *window;
  }
  bool Asked(const char* question) const {
    for (const auto& message : world.prompts.messages) {
      if (message.text == question) return true;
    }
    return false;
  }
};

// A value for the lobe's X that differs from `x`.
int Other(int x) { return (x + 7) % 256; }

}  // namespace

class EditsKeptTest : public QObject {
  Q_OBJECT

 private slots:
  void cancelAtTheSaveQuestionTakesNothing();
  void theSaveQuestionSeesOnlyRealEdits();
  void undoAndRedoKeepTypedValues();
  void undoingTakenValuesKeepsWhatWasTypedSince();
  void closeAllLeavesTheWindowsOfDeletedGenes();
  void lobeNumberFollowsTheGenome();
};

void EditsKeptTest::cancelAtTheSaveQuestionTakesNothing() {
  LoadedWorld w;
  const fs::path before = w.world.genomeDirectory / "before.gen";
  w.world.ChooseSave(before);
  QVERIFY(w.form->Document().SaveGenomeFile());
  const clsBrainLobe* lobe = w.Lobes().at(1);
  const int x = lobe->x;
  frmBrainLobe& window = w.Open(*lobe);
  window.txtX->setText(QString::number(Other(x)));

  // "Quit": yes to quitting, Cancel at "The genome has changed. Save changes?".
  w.world.prompts.answers = {Answer::Yes, Answer::Cancel};
  QVERIFY(!w.form->close());
  QVERIFY(w.Asked(DocumentText::GenomeChanged));
  QCOMPARE(int(lobe->x), x);
  QCOMPARE(w.document().undoStack().count(), 0);
  QVERIFY(w.protocol().IsOpen(*lobe));
  QCOMPARE(window.txtX->text(), QString::number(Other(x)));

  // "C&ancel" in the window, then a save: the file holds the lobe's old X.
  window.btnCancel->click();
  QCOMPARE(int(lobe->x), x);
  const fs::path saved = w.world.genomeDirectory / "after.gen";
  w.world.ChooseSave(saved);
  QVERIFY(w.form->Document().SaveGenomeFile());
  QVERIFY(ShellWorld::ReadFile(saved) == ShellWorld::ReadFile(before));
  ShellWorld::FlushDeletes();
}

void EditsKeptTest::theSaveQuestionSeesOnlyRealEdits() {
  LoadedWorld w;
  const clsBrainLobe* lobe = w.Lobes().at(0);
  frmBrainLobe& window = w.Open(*lobe);
  // Settle the values the window rounds, so that only edits remain.
  window.btnOk->click();
  w.document().undoStack().setClean();
  frmBrainLobe& again = w.Open(*lobe);

  // Nothing edited: nothing to ask.
  QVERIFY(!w.protocol().HasUncommittedValues());
  QVERIFY(w.form->Document().OfferToSaveGenome());
  QVERIFY(w.world.prompts.messages.empty());

  // An edit only the window holds is a change: asked, and Cancel takes nothing.
  again.txtY->setText(QString::number(Other(lobe->y)));
  QVERIFY(w.protocol().HasUncommittedValues());
  w.world.prompts.answers = {Answer::Cancel};
  QVERIFY(!w.form->Document().OfferToSaveGenome());
  QVERIFY(w.Asked(DocumentText::GenomeChanged));
  QVERIFY(!w.document().IsModified());
  QVERIFY(w.protocol().HasUncommittedValues());
  ShellWorld::FlushDeletes();
}

void EditsKeptTest::undoAndRedoKeepTypedValues() {
  LoadedWorld w;
  const clsBrainLobe* lobe = w.Lobes().at(0);
  const int x = lobe->x;
  const SVRule rule = lobe->GainStrengthRule1;
  frmBrainLobe& window = w.Open(*lobe);
  window.txtX->setText(QString::number(Other(x)));

  // A value stored at once (as the rule buttons do), then undone and redone.
  SVRule edited = SVRuleBytes{1, 2, 3, 4, 5, 6, 7, 8};
  w.protocol().StoreNow(*lobe, [&](Gene& target) { static_cast<clsBrainLobe&>(target).GainStrengthRule1 = edited; });
  QCOMPARE(window.btnGainStrengthRule[0]->Rule(), edited);
  QCOMPARE(window.txtX->text(), QString::number(Other(x)));

  w.world.Trigger("gappeUndo");
  QCOMPARE(lobe->GainStrengthRule1, rule);
  QCOMPARE(window.btnGainStrengthRule[0]->Rule(), rule);
  QCOMPARE(window.txtX->text(), QString::number(Other(x)));

  w.world.Trigger("gappeRedo");
  QCOMPARE(window.btnGainStrengthRule[0]->Rule(), edited);
  QCOMPARE(window.txtX->text(), QString::number(Other(x)));

  window.btnOk->click();
  QCOMPARE(int(lobe->x), Other(x));
  QCOMPARE(lobe->GainStrengthRule1, edited);
  ShellWorld::FlushDeletes();
}

void EditsKeptTest::undoingTakenValuesKeepsWhatWasTypedSince() {
  LoadedWorld w;
  const clsBrainLobe* lobe = w.Lobes().at(0);
  const int x = lobe->x;
  const int y = lobe->y;
  frmBrainLobe& window = w.Open(*lobe);
  window.txtX->setText(QString::number(Other(x)));
  // A save takes the window's values: one step.
  w.protocol().CommitOpenWindows();
  QCOMPARE(int(lobe->x), Other(x));

  // Typed after that, then the taken step is undone: the gene goes back,
  // the control not typed into follows it, the one typed into keeps its edit.
  window.txtY->setText(QString::number(Other(y)));
  w.world.Trigger("gappeUndo");
  QCOMPARE(int(lobe->x), x);
  QCOMPARE(window.txtX->text(), QString::number(x));
  QCOMPARE(window.txtY->text(), QString::number(Other(y)));
  window.btnOk->click();
  QCOMPARE(int(lobe->x), x);
  QCOMPARE(int(lobe->y), Other(y));
  ShellWorld::FlushDeletes();
}

void EditsKeptTest::closeAllLeavesTheWindowsOfDeletedGenes() {
  LoadedWorld w;
  const std::vector<const clsBrainLobe*> lobes = w.Lobes();
  const Gene* kept = lobes.at(0);
  const Gene* deleted = lobes.at(1);
  w.Open(*kept);
  w.Open(*deleted);
  QVERIFY(w.document().RemoveGene(w.document().genome().IndexOf(deleted)));
  QVERIFY(w.protocol().IsOpen(*deleted));

  w.world.Trigger("gappwCloseAllGeneWindows");
  QVERIFY(w.world.prompts.messages.empty());
  QVERIFY(!w.protocol().IsOpen(*kept));
  QVERIFY(w.protocol().IsOpen(*deleted));
  QCOMPARE(w.protocol().OpenWindowCount(), 1);
  ShellWorld::FlushDeletes();
}

void EditsKeptTest::lobeNumberFollowsTheGenome() {
  LoadedWorld w;
  const std::vector<const clsBrainLobe*> lobes = w.Lobes();
  QVERIFY(lobes.size() >= 2);
  frmBrainLobe& window = w.Open(*lobes[1]);
  QCOMPARE(window.txtLobeNumber->text(), QStringLiteral("Lobe #1"));
  QCOMPARE(window.lblInfo->text(), FromAnsi(LobeRoleText(1)));

  QVERIFY(w.document().RemoveGene(w.document().genome().IndexOf(lobes[0])));
  QCOMPARE(window.txtLobeNumber->text(), QStringLiteral("Lobe #0"));
  QCOMPARE(window.lblInfo->text(), FromAnsi(LobeRoleText(0)));

  w.document().undoStack().undo();
  QCOMPARE(window.txtLobeNumber->text(), QStringLiteral("Lobe #1"));
  QCOMPARE(window.lblInfo->text(), FromAnsi(LobeRoleText(1)));
  ShellWorld::FlushDeletes();
}

QTEST_MAIN(EditsKeptTest)
#include "test_edits_kept.moc"
