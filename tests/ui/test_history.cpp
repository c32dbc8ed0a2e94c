// The history of the genome document: every change undone and redone
// byte for byte against the files saved around it, the texts of the "Edit"
// menu, which window sessions become steps, deleted genes coming back with
// their windows, the unsaved-change marker and the save question.

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QComboBox>
#include <QMenuBar>
#include <QTreeWidget>
#include <QUndoStack>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "app/Ansi.h"
#include "app/MainStatusBar.h"
#include "app/TessalyForm.h"
#include "app/UserPrompts.h"
#include "genome/EditorProtocol.h"
#include "genome/GeneEditWindow.h"
#include "genome/GeneListPage.h"
#include "genome/GeneMenuActions.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/GenomeDocument.h"
#include "genome/GenomeMenuActions.h"
#include "genome/NewGeneForm.h"
#include "genome/clsSpecies.h"
#include "support/HeaderOnlyWindow.h"
#include "support/ShellWorld.h"

using namespace tessaly;
using tessaly::testing::RegisterHeaderOnlyWindows;
using tessaly::testing::ShellWorld;
namespace fs = std::filesystem;

namespace {

const fs::path Sample = fs::path(TESSALY_SAMPLES_DIR) / "sample-creature.gen";

// The main window with the sample genome loaded.
struct HistoryWorld {
  // Declared before `form`, which points into it: the world is built first and owns what the
  // pointer refers to.
  ShellWorld world;
  TessalyForm* form = nullptr;
  int saves = 0;

  HistoryWorld() {
    form = &world.Start();
    form->show();
    RegisterHeaderOnlyWindows(form->Protocol());
    // The file choice has to be in place before LoadGenomeFile asks for it, as no one is there to
    // answer a dialog.
    world.ChooseOpen(Sample);
    form->Document().LoadGenomeFile();
  }

  GenomeDocument& document() { return world.context().document; }
  QUndoStack& history() { return document().undoStack(); }
  EditorProtocol& protocol() { return form->Protocol(); }
  const Gene* Slot(int i) { return document().genome().Slot(i); }

  // Rows are found by the text of their first column, the slot number filled to three digits: slot
  // 5 looks for "005". If no row matches, the selection stays as it was, so callers must name a
  // slot that is in the list.
  void Select(int slot) {
    GeneListPage* view = form->GeneList();
    const QString key = QStringLiteral("%1").arg(slot, 3, 10, QLatin1Char('0'));
    for (int i = 0; i < view->RowCount(); ++i) {
      if (view->RowText(i, 0) == key) view->SelectRow(i);
    }
  }

  // Saves through "Save Genome As"; returns the genome file and its caption file.
  std::pair<Bytes, Bytes> Save() {
    // The counter goes up with each call, giving save1.gen, save2.gen and so on, so no save
    // overwrites an earlier one.
    const fs::path path = world.genomeDirectory / ("save" + std::to_string(++saves) + ".gen");
    world.ChooseSave(path);
    world.Trigger("gappfSaveGenomeAs");
    fs::path captions = path;
    // The captions lie beside the genome under the same name: save1.gen goes with save1.gno.
    captions.replace_extension(".gno");
    // Both files are read back from disk, so a comparison of two saves covers the bytes really
    // written, not the state in memory.
    return {ShellWorld::ReadFile(path), ShellWorld::ReadFile(captions)};
  }

  QString UndoText() { return world.Action("gappeUndo")->text(); }
  QString RedoText() { return world.Action("gappeRedo")->text(); }
};

}  // namespace

class HistoryTest : public QObject {
  Q_OBJECT

 private slots:
  void everyChangeUndoesAndRedoesByteForByte();
  void menuTextsNameTheChange();
  void onlyWindowSessionsThatChangeSomethingAreSteps();
  void aSaveTakesOpenWindowsAsSteps();
  void deletingAndUndoingRestoresTheGeneItsCaptionAndItsWindow();
  void undoingANewGeneClosesItsWindow();
  void undoRefillsAnOpenWindow();
  void followersRefreshOncePerStep();
  void statusPanelMarksAChangedGenome();
  void changedGenomeIsOfferedForSaving_data();
  void changedGenomeIsOfferedForSaving();
};

void HistoryTest::everyChangeUndoesAndRedoesByteForByte() {
  HistoryWorld w;
  // Two lobes share a key, so deleting one empties the key's caption and notes.
  w.document().Rebuild([](Genome& genome, CaptionTable& captions) {
    // Rebuild itself leaves no step, as the count of 5 below shows. Undoing everything therefore
    // ends at this prepared genome and not at the one loaded from the sample.
    genome.Slot(2)->ID = 0;
    captions.SetGeneCaption(0, 0, 0, "shared");
    captions.SetGeneNotes(0, 0, 0, "{\\rtf1 shared notes}");
  });
  // Taken after Rebuild, as this is the state that the undo loop must reach again.
  const auto before = w.Save();
  // Two empty files would compare equal and prove nothing.
  QVERIFY(!before.first.empty() && !before.second.empty());

  // Rename.
  w.Select(5);
  // Answers are laid out before the command that asks for them; this holds for each prompt in
  // these tests.
  w.world.prompts.inputs = {"Renamed lobe"};
  w.form->Genes().Rename();
  // Notes.
  QVERIFY(w.document().SetNotes(*w.Slot(6), "{\\rtf1 new notes}"));
  // A window session.
  w.protocol().OpenView(*w.Slot(0));
  auto* species = w.protocol().WindowOf(*w.Slot(0))->findChild<QComboBox*>(QStringLiteral("lstGenus"));
  // Steps to the next entry and wraps at the end, so the value differs wherever the list started:
  // with 3 entries, index 2 goes to 0.
  species->setCurrentIndex((species->currentIndex() + 1) % species->count());
  w.protocol().WindowOf(*w.Slot(0))->btnOk->click();
  // Delete a gene whose key is shared.
  w.Select(2);
  w.world.prompts.answers = {Answer::Yes};
  w.form->Genes().Delete();
  // A new gene.
  w.form->Genes().New();
  w.world.prompts.inputs = {"Fresh pose"};
  QVERIFY(w.form->Genes().CreateFromDialog(9, true));
  // Closed before the count is taken, so that a step added by the closing would show in it.
  w.protocol().CloseAllGeneWindows();
  // One step each for the rename, the notes, the window session, the deletion and the new gene.
  QCOMPARE(w.history().count(), 5);

  const auto changed = w.Save();
  // Both files must differ from the first save, or the equality after the undos would not show
  // that anything was taken back.
  QVERIFY(changed.first != before.first);
  QVERIFY(changed.second != before.second);

  while (w.history().canUndo()) w.history().undo();
  // This save happens with all steps undone and must leave them redoable, because the next loop
  // depends on them.
  QVERIFY(w.Save() == before);
  while (w.history().canRedo()) w.history().redo();
  QVERIFY(w.Save() == changed);
  ShellWorld::FlushDeletes();
}

void HistoryTest::menuTextsNameTheChange() {
  HistoryWorld w;
  QCOMPARE(w.UndoText(), QStringLiteral("&Undo"));
  QVERIFY(!w.world.Action("gappeUndo")->isEnabled());
  w.Select(12);
  w.world.prompts.inputs = {"Visual cortex"};
  w.form->Genes().Rename();
  QCOMPARE(w.UndoText(), QStringLiteral("&Undo Rename Gene 012"));
  w.world.Trigger("gappeUndo");
  QCOMPARE(w.RedoText(), QStringLiteral("&Redo Rename Gene 012"));
  // The only step is undone, so the text falls back to the bare command.
  QCOMPARE(w.UndoText(), QStringLiteral("&Undo"));

  // The actions are stored and run one after another in the loop below, each on the genome the
  // last one left. The gene numbers expected here hold for this order, so a step added or moved
  // may change those after it.
  const std::vector<std::pair<std::function<void()>, QString>> steps{
      {[&] { w.document().SetNotes(*w.Slot(3), "{\\rtf1 x}"); }, QStringLiteral("&Undo Edit Notes of Gene 003")},
      {[&] {
         w.Select(4);
         w.world.prompts.answers = {Answer::Yes};
         w.form->Genes().Delete();
       },
       QStringLiteral("&Undo Delete Gene 004")},
      {[&] {
         w.world.prompts.inputs = {"Pose"};
         w.form->Genes().CreateFromDialog(9, false);
       },
       QStringLiteral("&Undo New Gene 321")},
  };
  for (const auto& [step, text] : steps) {
    step();
    QCOMPARE(w.UndoText(), text);
  }
  // The new gene may have left a window open; it is closed while the world still exists.
  w.protocol().CloseAllGeneWindows();
  ShellWorld::FlushDeletes();
}

void HistoryTest::onlyWindowSessionsThatChangeSomethingAreSteps() {
  HistoryWorld w;
  // The pointer is kept through all the sessions and the undo, which works because they change the
  // gene in place.
  const Gene* genus = w.Slot(0);
  // Reads the gene anew at each call, so the same lambda serves before and after a session.
  const auto genusValue = [genus] { return int(static_cast<const clsSpecies*>(genus)->Genus); };
  const int original = genusValue();
  // One whole session: open the window, choose another genus if `edit` is set, and leave by the
  // named button. The new index is counted from the original value, so both edits choose the same
  // entry.
  auto session = [&](bool edit, const char* button) {
    w.protocol().OpenView(*genus);
    GeneEditWindow* window = w.protocol().WindowOf(*genus);
    auto* species = window->findChild<QComboBox*>(QStringLiteral("lstGenus"));
    if (edit) species->setCurrentIndex((original + 1) % species->count());
    window->findChild<QPushButton*>(QString::fromLatin1(button))->click();
  };
  // OK without an edit must add no step, and neither must an edit that is cancelled. Only the
  // third session, edited and confirmed, counts.
  session(false, "btnOk");
  QCOMPARE(w.history().count(), 0);
  session(true, "btnCancel");
  QCOMPARE(w.history().count(), 0);
  QCOMPARE(genusValue(), original);
  session(true, "btnOk");
  QCOMPARE(w.history().count(), 1);
  QCOMPARE(w.UndoText(), QStringLiteral("&Undo Edit Gene 000"));
  QVERIFY(genusValue() != original);
  w.history().undo();
  QCOMPARE(genusValue(), original);
  ShellWorld::FlushDeletes();
}

void HistoryTest::aSaveTakesOpenWindowsAsSteps() {
  HistoryWorld w;
  const Gene* genus = w.Slot(0);
  w.protocol().OpenView(*genus);
  GeneEditWindow* window = w.protocol().WindowOf(*genus);
  auto* species = window->findChild<QComboBox*>(QStringLiteral("lstGenus"));
  // The index in this list is also the value held by the gene, which is what the comparison with
  // Genus at the end relies on.
  const int original = species->currentIndex();
  species->setCurrentIndex((original + 1) % species->count());
  w.Save();
  QCOMPARE(w.history().count(), 1);
  // The window's values must become a step before the stack is marked as saved. The other way
  // round, the step would leave the document changed right after its save.
  QVERIFY(w.history().isClean());
  // Cancel after the save keeps what was saved and adds nothing.
  window->btnCancel->click();
  // Cancel goes back to the values as of the save, not to those the window opened with.
  QCOMPARE(w.history().count(), 1);
  QCOMPARE(int(static_cast<const clsSpecies*>(genus)->Genus), (original + 1) % species->count());
  ShellWorld::FlushDeletes();
}

void HistoryTest::deletingAndUndoingRestoresTheGeneItsCaptionAndItsWindow() {
  HistoryWorld w;
  w.document().Rebuild([](Genome& genome, CaptionTable& captions) {
    genome.Slot(8)->ID = 0;
    captions.SetGeneCaption(0, 0, 0, "first lobe");
    captions.SetGeneNotes(0, 0, 0, "{\\rtf1 lobe notes}");
  });
  // A reference to the document's own table, so the checks below see each deletion and undo
  // without fetching it again.
  const CaptionTable& captions = w.document().captions();
  const int count = w.document().genome().GeneCount;
  // The addresses tell the gene objects apart. The checks on Slot(8) ask for this very object
  // after the undo, not for an equal copy, because the open window still refers to it.
  const Gene* lobe = w.Slot(8);
  const Gene* after = w.Slot(9);
  // Opened before the deletion, so that the window has to live through the time its gene is out of
  // the genome.
  w.protocol().OpenView(*lobe);

  w.Select(8);
  w.world.prompts.answers = {Answer::Yes};
  w.form->Genes().Delete();
  QCOMPARE(int(w.document().genome().GeneCount), count - 1);
  // The later genes move up by one: the gene from slot 9 now stands in slot 8.
  QCOMPARE(w.Slot(8), after);
  // With the gene gone, the caption of its key reads as an empty string.
  QCOMPARE(captions.GetGeneCaption(0, 0, 0), std::string());
  QVERIFY(w.protocol().IsOpen(*lobe));

  w.world.Trigger("gappeUndo");
  QCOMPARE(int(w.document().genome().GeneCount), count);
  QCOMPARE(w.Slot(8), lobe);
  // The numbers kept in the genes must follow their slots again, for the restored gene and for the
  // one it pushes back.
  QCOMPARE(int(lobe->Numeric_ID), 8);
  QCOMPARE(int(after->Numeric_ID), 9);
  QCOMPARE(captions.GetGeneCaption(0, 0, 0), std::string("first lobe"));
  QCOMPARE(captions.GetGeneNotes(0, 0, 0), std::string("{\\rtf1 lobe notes}"));
  QCOMPARE(w.form->GeneList()->RowCount(), count);

  // The window kept working: its header edit reaches the restored gene.
  GeneEditWindow* window = w.protocol().WindowOf(*lobe);
  QVERIFY(window != nullptr);
  window->chkMutable->click();
  // Read after the click but before OK: the tick changes only the window, and the gene still holds
  // its old value.
  const int mutability = lobe->Mutability;
  window->btnOk->click();
  // XOR flips the one bit behind the check box, so this also proves that the other mutability bits
  // are left alone.
  QCOMPARE(int(lobe->Mutability), mutability ^ MutabilityBit::Mutable);
  QCOMPARE(w.Slot(8), lobe);
  ShellWorld::FlushDeletes();
}

void HistoryTest::undoingANewGeneClosesItsWindow() {
  HistoryWorld w;
  const int count = w.document().genome().GeneCount;
  w.world.prompts.inputs = {"Brief lobe"};
  QVERIFY(w.form->Genes().CreateFromDialog(0, false));
  // Creating the gene opens its window, which gives the undo below something to close.
  QCOMPARE(w.form->Protocol().OpenWindowCount(), 1);
  w.world.Trigger("gappeUndo");
  QCOMPARE(int(w.document().genome().GeneCount), count);
  QCOMPARE(w.form->Protocol().OpenWindowCount(), 0);
  QCOMPARE(w.form->GeneList()->RowCount(), count);
  // Redo brings the gene back (its window stays closed); a new step then
  // forgets nothing still shown.
  w.world.Trigger("gappeRedo");
  QCOMPARE(int(w.document().genome().GeneCount), count + 1);
  w.world.Trigger("gappeUndo");
  w.Select(3);
  w.world.prompts.inputs = {"After"};
  w.form->Genes().Rename();
  // A new step pushed on a QUndoStack discards the undone ones, so the creation of "Brief lobe"
  // can no longer be redone.
  QVERIFY(!w.history().canRedo());
  ShellWorld::FlushDeletes();
}

void HistoryTest::undoRefillsAnOpenWindow() {
  HistoryWorld w;
  const Gene* lobe = w.Slot(1);
  // The sample's lobe holds values its window settles when first closed.
  w.protocol().OpenView(*lobe);
  // Closing once with OK settles the values first. Otherwise the save below might take these along
  // with the stage, and the undo would not be about the stage alone.
  w.protocol().WindowOf(*lobe)->btnOk->click();
  w.protocol().OpenView(*lobe);
  GeneEditWindow* window = w.protocol().WindowOf(*lobe);
  const int stage = window->lstSwitchOn->currentIndex();
  // Keeps the index within 0 to 6: stage 6 goes to 0, any lower one goes up by one.
  window->lstSwitchOn->setCurrentIndex((stage + 1) % 7);
  w.Save();  // takes the window's values: one step
  QCOMPARE(int(lobe->SwitchOn), (stage + 1) % 7);
  w.history().undo();
  QCOMPARE(int(lobe->SwitchOn), stage);
  // The window stayed open through the undo, so its list must be filled again from the gene and
  // not keep the edited stage.
  QCOMPARE(window->lstSwitchOn->currentIndex(), stage);
  window->btnOk->click();  // shows what the gene holds: no new step
  // Pushing a step would have discarded the undone one. That a redo is still possible shows that
  // OK added nothing.
  QVERIFY(w.history().canRedo());
  ShellWorld::FlushDeletes();
}

void HistoryTest::followersRefreshOncePerStep() {
  HistoryWorld w;
  // Made on the heap so that it can be deleted in the middle of the test, while the document lives
  // on.
  auto* follower = new QObject;
  int refreshes = 0;
  w.document().FollowChanges(follower, [&refreshes] { ++refreshes; });

  // One step over several genes refreshes once, at its end, done or undone.
  QVERIFY(w.document().RemoveGenes({1, 2, 3}));
  // Three genes removed, one refresh: the followers are told at the end of the step, not once for
  // each gene.
  QCOMPARE(refreshes, 1);
  w.history().undo();
  QCOMPARE(refreshes, 2);
  // A single change refreshes at once.
  QVERIFY(w.document().SetCaption(*w.Slot(4), "followed"));
  QCOMPARE(refreshes, 3);
  w.history().undo();
  QCOMPARE(refreshes, 4);

  // A follower that is gone hears nothing more.
  delete follower;
  w.history().redo();
  // The redo does change the genome, so a callback still connected would have brought the count to
  // 5.
  QCOMPARE(refreshes, 4);
}

void HistoryTest::statusPanelMarksAChangedGenome() {
  HistoryWorld w;
  // Kept as the text to come back to: the marker is put in front of it and must leave the rest as
  // it was.
  const QString loaded = w.form->StatusPanels()->Panel1Text();
  QVERIFY(!loaded.startsWith(QStringLiteral("* ")));
  w.Select(3);
  w.world.prompts.inputs = {"Changed"};
  w.form->Genes().Rename();
  QCOMPARE(w.form->StatusPanels()->Panel1Text(), QStringLiteral("* ") + loaded);
  w.history().undo();
  // Undoing the only change returns to the loaded state, which counts as unchanged, so the marker
  // goes without a save.
  QCOMPARE(w.form->StatusPanels()->Panel1Text(), loaded);
  w.history().redo();
  // The save moves the unchanged state to after the rename. From here the undo leads away from it,
  // though the same undo cleared the marker before.
  w.Save();
  QVERIFY(!w.form->StatusPanels()->Panel1Text().startsWith(QStringLiteral("* ")));
  // Undoing past a save makes the genome differ from the saved file again.
  w.history().undo();
  QVERIFY(w.form->StatusPanels()->Panel1Text().startsWith(QStringLiteral("* ")));
}

void HistoryTest::changedGenomeIsOfferedForSaving_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<int>("answer");
  QTest::addColumn<bool>("saveChosen");
  QTest::addColumn<bool>("goesOn");
  // Gives twelve rows, four for each command. `goesOn` is false when the user cancels at either
  // place, the question or the save dialog; a plain No goes on without saving.
  for (const char* command : {"gappfQuit", "gappfNewGenome", "gappfLoadGenome"}) {
    QTest::addRow("%s, Yes and saved", command) << command << Answer::Yes << true << true;
    QTest::addRow("%s, Yes but the save dialog cancelled", command) << command << Answer::Yes << false << false;
    QTest::addRow("%s, No", command) << command << Answer::No << false << true;
    QTest::addRow("%s, Cancel", command) << command << Answer::Cancel << false << false;
  }
}

void HistoryTest::changedGenomeIsOfferedForSaving() {
  QFETCH(QString, command);
  QFETCH(int, answer);
  QFETCH(bool, saveChosen);
  QFETCH(bool, goesOn);
  HistoryWorld w;
  w.Select(3);
  w.world.prompts.inputs = {"Changed"};
  w.form->Genes().Rename();
  // Drops what the loading and the rename recorded, so that the lists checked below hold only what
  // the command itself asks.
  w.world.prompts.messages.clear();
  w.world.prompts.dialogRequests.clear();

  // The questions the commands ask anyway come first, answered Yes.
  w.world.prompts.answers = {Answer::Yes, answer};
  const fs::path path = w.world.genomeDirectory / "kept.gen";
  // Without a chosen path the save dialog counts as cancelled, which is the case of the "Yes but
  // the save dialog cancelled" rows.
  if (saveChosen) w.world.ChooseSave(path);
  w.world.Trigger(command.toLatin1().constData());

  const std::string first = command == "gappfQuit" ? "Are you sure you wish to quit?"
                                                   : "This operation will abandon the existing genome. Sure?";
  // The whole list is compared, so a further question or another order fails too. It also makes
  // sure that messages[1] on the next line exists.
  QCOMPARE(w.world.prompts.Texts(), (std::vector<std::string>{first, "The genome has changed. Save changes?"}));
  QCOMPARE(w.world.prompts.messages[1].code, MessageCode::Ask);
  // Only the rows with a chosen path may leave a file; No, Cancel and a cancelled dialog must
  // write nothing.
  QCOMPARE(fs::exists(path), saveChosen);
  // Counted by title, since a command may ask for other files as well, such as the genome to load.
  const auto saveDialogs = std::count_if(w.world.prompts.dialogRequests.begin(), w.world.prompts.dialogRequests.end(),
                                         [](const FileDialogRequest& r) { return r.title == "Save Genome File As"; });
  // One dialog for each Yes, even when it is then cancelled, and none for No or Cancel.
  QCOMPARE(saveDialogs, answer == Answer::Yes ? 1 : 0);
  if (command == "gappfQuit") {
    // Quitting shows in the main window being closed; a quit that was called off must leave it
    // visible.
    QCOMPARE(w.form->isVisible(), !goesOn);
  } else {
    // The genome is gone only when the command went on.
    QCOMPARE(w.document().genome().GeneCount > 1, !goesOn);
  }
}

QTEST_MAIN(HistoryTest)
#include "test_history.moc"
