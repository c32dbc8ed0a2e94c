// The gene clipboard: Copy, Cut, Paste and Duplicate on the gene list, the
// clipboard's own bytes and its JSON text, two editors through the system
// clipboard, a genome file dropped with Ctrl held, and the paste rules
// (genus, free slots, IDs, captions and notes), each an undoable step.

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTabWidget>
#include <QUndoStack>
#include <QUrl>
#include <QtTest>
#include <fstream>
#include <sstream>

#include "app/Ansi.h"
#include "app/Formatting.h"
#include "app/TessalyForm.h"
#include "app/UserPrompts.h"
#include "genome/EditorProtocol.h"
#include "genome/GeneClipboard.h"
#include "genome/GeneEditWindow.h"
#include "genome/GeneListPage.h"
#include "genome/GeneMenuActions.h"
#include "genome/GeneTransfer.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/GenomeFile.h"
#include "genome/GenomeMenuActions.h"
#include "support/DocumentSnapshot.h"
#include "support/HeaderOnlyWindow.h"
#include "support/ShellSteps.h"
#include "support/ShellWorld.h"

using namespace tessaly;
using tessaly::testing::DocumentSnapshot;
using tessaly::testing::Drop;
using tessaly::testing::RegisterHeaderOnlyWindows;
using tessaly::testing::ShellWorld;
namespace fs = std::filesystem;

namespace {

// Drives the gene clipboard through a running editor window and checks the genome, the caption
// table, the undo history and the messages afterwards. Most tests build an Editor, select genes by
// slot, call Copy, Cut, Paste or Duplicate and compare the result with IDs, captions or a whole
// document snapshot. The system clipboard is shared by the editors in the process, so one can
// paste what another copied, and plain text put there by a test is pasted the same way. Captions
// and notes hang on a gene's type, subtype and ID, which is why a paste that changes an ID must
// also carry its texts to the new key.
const fs::path Sample = fs::path(TESSALY_SAMPLES_DIR) / "sample-creature.gen";
const fs::path SampleJson = fs::path(TESSALY_SAMPLES_DIR) / "sample-creature.dump.json";

// An editor on the "Gene Editor" page with a genus gene (ID 1) and brain
// lobes of the given IDs, each captioned "lobe <ID>" with notes.
struct Editor {
  ShellWorld world;
  TessalyForm* form = nullptr;

  // The windows are registered before "New Genome" because that command opens the genus editor;
  // closing it again leaves the gene list alone on screen. The lobes are then added through
  // Rebuild, after the genus in slot 0, so {0, 1, 2} gives slots 1, 2 and 3 the IDs 0, 1 and 2.
  explicit Editor(const std::vector<int>& lobeIds) {
    form = &world.Start();
    form->show();
    form->SSTab1()->setCurrentIndex(TessalyForm::GeneEditorIndex);
    RegisterHeaderOnlyWindows(form->Protocol());
    world.Trigger("gappfNewGenome");
    world.Trigger("gappwCloseAllGeneWindows");
    document().Rebuild([&lobeIds](Genome& genome, CaptionTable& captions) {
      for (int id : lobeIds) {
        genome.AddGene(GeneTypeRegistry::MakeGene(0, 0))->ID = static_cast<std::uint8_t>(id);
        captions.SetGeneCaption(0, 0, id, "lobe " + std::to_string(id));
        captions.SetGeneNotes(0, 0, id, "{\\rtf1 notes " + std::to_string(id) + "}");
      }
    });
  }

  GenomeDocument& document() { return world.context().document; }
  const Genome& genome() { return document().genome(); }
  GeneListPage& list() { return *form->GeneList(); }
  QUndoStack& history() { return document().undoStack(); }
  // IDs in slot order, the genus first. Its 1 does not clash with a lobe of ID 1, as IDs need to
  // differ only within one type and subtype.
  std::vector<int> Ids() {
    std::vector<int> ids;
    for (int i = 0; i < genome().GeneCount; ++i) ids.push_back(genome().Slot(i)->ID);
    return ids;
  }
  // Looks the caption up by the gene's own key, so after a paste it shows whether the text was
  // stored under the new ID rather than the copied one.
  std::string Caption(int slot) {
    const Gene& gene = *genome().Slot(slot);
    return document().captions().GetGeneCaption(gene.GeneType, gene.GeneSubType, gene.ID);
  }
  std::string Notes(int slot) {
    const Gene& gene = *genome().Slot(slot);
    return document().captions().GetGeneNotes(gene.GeneType, gene.GeneSubType, gene.ID);
  }
};

// Reads in binary mode so that no line ending is translated on the way to the clipboard.
std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace

// Qt Test runs the private slots as tests; a slot ending in _data is not a test but supplies the
// rows for the one it is named after, which reads them with QFETCH.
class GeneClipboardTest : public QObject {
  Q_OBJECT

 private slots:
  void pasteGoesAfterTheSelectionWithNewIdsWhereTaken();
  void pasteAndDuplicateUndoAndRedoByteForByte_data();
  void pasteAndDuplicateUndoAndRedoByteForByte();
  void twoEditorsThroughTheSystemClipboard();
  void clipboardTextIsDumpJsonAndPastesBack();
  void dumpOfAGenomePastesIntoAnEmptyOne();
  void badClipboardTextIsRefusedWithAMessage_data();
  void badClipboardTextIsRefusedWithAMessage();
  void pasteRefusesASecondGenusAndTooManyGenes();
  void cutCopiesThenDeletesAsOneStep();
  void keysWorkOnTheGeneEditorPageOnly();
  void aFileDroppedWithCtrlIsPasted();
};

void GeneClipboardTest::pasteGoesAfterTheSelectionWithNewIdsWhereTaken() {
  Editor e({0, 1, 2});
  e.list().SelectSlots({1, 3});  // lobes 0 and 2
  e.form->Genes().Copy();
  e.list().SelectSlots({1});
  // Counted after the selections and the copy, so the difference of one further down belongs to
  // the paste alone, though it adds two genes.
  const int steps = e.history().count();
  e.form->Genes().Paste();
  // After slot 1; the keys are taken, so the lowest free IDs 3 and 4.
  QCOMPARE(e.Ids(), (std::vector<int>{1, 0, 3, 4, 1, 2}));
  QCOMPARE(e.Caption(2), std::string("lobe 0"));
  QCOMPARE(e.Notes(2), std::string("{\\rtf1 notes 0}"));
  QCOMPARE(e.Caption(3), std::string("lobe 2"));
  QCOMPARE(e.history().count(), steps + 1);
  QCOMPARE(e.world.Action("gappeUndo")->text(), QStringLiteral("&Undo Paste 2 Genes"));
  // The pasted genes are selected; the list shows them.
  QCOMPARE(e.list().SelectedGeneIndexes(), (std::vector<int>{2, 3}));
  QCOMPARE(e.list().RowText(e.list().RowOfSlot(3), 4), QStringLiteral("lobe 2"));

  // A kept ID where it is free: nothing selected pastes at the end.
  e.list().SelectSlots({});
  e.document().Rebuild([](Genome& genome, CaptionTable&) { genome.TakeGene(3); });  // frees lobe ID 4
  e.world.prompts.messages.clear();
  // Copies slot 1 straight from the genome without the clipboard, so that the ID can be set to the
  // freed 4 before pasting. The list is moved into PasteGenes and must not be used after that.
  GeneTransfer::CopiedGenes one = GeneTransfer::Copy(e.genome(), e.document().captions(), {1});
  one.front().gene->ID = 4;
  QVERIFY(e.form->Genes().PasteGenes(std::move(one), -1, "Paste"));
  QCOMPARE(e.Ids().back(), 4);
  // The copy still carries the caption of the lobe it was taken from, although its ID was changed
  // by hand.
  QCOMPARE(e.Caption(e.genome().GeneCount - 1), std::string("lobe 0"));
  QVERIFY(e.world.prompts.messages.empty());
}

// Cut runs through the same check as the two commands in the test's name.
void GeneClipboardTest::pasteAndDuplicateUndoAndRedoByteForByte_data() {
  QTest::addColumn<QString>("command");
  QTest::newRow("paste") << QStringLiteral("paste");
  QTest::newRow("duplicate") << QStringLiteral("duplicate");
  QTest::newRow("cut") << QStringLiteral("cut");
}

void GeneClipboardTest::pasteAndDuplicateUndoAndRedoByteForByte() {
  QFETCH(QString, command);
  Editor e({0, 1, 2, 5});
  // The genome holds five genes here, the genus and four lobes; slots 2 and 4 are the lobes with
  // IDs 1 and 5.
  const std::string before = DocumentSnapshot(e.document());
  e.list().SelectSlots({2, 4});
  if (command == QStringLiteral("paste")) {
    e.form->Genes().Copy();
    e.form->Genes().Paste();
  } else if (command == QStringLiteral("duplicate")) {
    e.form->Genes().Duplicate();
  } else {
    e.form->Genes().Cut();
  }
  const std::string after = DocumentSnapshot(e.document());
  // Without this a command that did nothing would pass each comparison below.
  QVERIFY(after != before);
  // The second round starts from a state that undo and redo produced themselves, so anything they
  // fail to restore fully shows up there. The list has 5 rows after an undo; after a redo it has 7
  // for paste and duplicate and 3 for cut.
  for (int round = 0; round < 2; ++round) {
    e.history().undo();
    QCOMPARE(DocumentSnapshot(e.document()), before);
    QCOMPARE(e.list().RowCount(), 5);
    e.history().redo();
    QCOMPARE(DocumentSnapshot(e.document()), after);
    QCOMPARE(e.list().RowCount(), int(e.genome().GeneCount));
  }
}

void GeneClipboardTest::twoEditorsThroughTheSystemClipboard() {
  Editor from({0, 7});
  Editor to({0});
  from.list().SelectSlots({1, 2});
  from.form->Genes().Copy();
  // The clipboard holds our own bytes and readable JSON.
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  QVERIFY(data->hasFormat(QStringLiteral("application/x-kindlewood-genes")));
  QVERIFY(data->text().startsWith(QStringLiteral("{\"corrections\":0,\"messages\":[],\"genes\":[")));

  // With the genus selected the genes go in at slots 1 and 2, ahead of the lobe already there,
  // which moves to slot 3.
  to.list().SelectSlots({0});
  to.form->Genes().Paste();
  // ID 0 is taken there, 7 is free.
  QCOMPARE(to.Ids(), (std::vector<int>{1, 1, 7, 0}));
  QCOMPARE(to.Caption(1), std::string("lobe 0"));
  QCOMPARE(to.Notes(1), std::string("{\\rtf1 notes 0}"));
  QCOMPARE(to.Caption(2), std::string("lobe 7"));
  QCOMPARE(to.Caption(3), std::string("lobe 0"));  // its own caption is untouched
  // The pasted genes sit in the same slots in both editors, so one slot number serves for both.
  // The ID is levelled before encoding because slot 1 went from 0 to 1 on purpose; everything
  // else, texts included, must encode alike.
  for (int slot : {1, 2}) {
    GeneTransfer::CopiedGenes a = GeneTransfer::Copy(from.genome(), from.document().captions(), {slot});
    GeneTransfer::CopiedGenes b = GeneTransfer::Copy(to.genome(), to.document().captions(), {slot});
    b.front().gene->ID = a.front().gene->ID;
    QCOMPARE(GeneTransfer::Encode(b), GeneTransfer::Encode(a));
  }
}

void GeneClipboardTest::clipboardTextIsDumpJsonAndPastesBack() {
  Editor e({0, 3});
  // The bytes 0xE9 and 0x80 are Windows-1252 for an accented e and the euro sign. The clipboard
  // text is Unicode, so they must be converted on the way out and back again on the way in.
  e.document().Rebuild([](Genome&, CaptionTable& captions) { captions.SetGeneCaption(0, 0, 3, "caf\xE9 \x80"); });
  e.list().SelectSlots({1, 2});
  e.form->Genes().Copy();
  const QString text = QGuiApplication::clipboard()->text();
  const GeneTransfer::CopiedGenes copied = GeneTransfer::Copy(e.genome(), e.document().captions(), {1, 2});

  // Only the text, as a text editor would give it back.
  QGuiApplication::clipboard()->setText(text);
  Editor other({});
  other.list().SelectSlots({0});
  other.form->Genes().Paste();
  QCOMPARE(other.genome().GeneCount, std::int16_t{3});
  QCOMPARE(other.Caption(2), std::string("caf\xE9 \x80"));
  QCOMPARE(other.Notes(2), std::string("{\\rtf1 notes 3}"));
  // The other editor has no lobes, so IDs 0 and 3 are free and kept; the encodings can be compared
  // without levelling IDs first.
  const GeneTransfer::CopiedGenes pasted = GeneTransfer::Copy(other.genome(), other.document().captions(), {1, 2});
  QCOMPARE(GeneTransfer::Encode(pasted), GeneTransfer::Encode(copied));
}

void GeneClipboardTest::dumpOfAGenomePastesIntoAnEmptyOne() {
  // `tessaly-cli dump --json` of the sample, pasted into a genome with no
  // genes, gives the sample's genes byte for byte.
  Editor e({});
  e.world.prompts.answers = {Answer::Yes};
  e.world.Trigger("gappfNewGenome");
  // Even the genus goes, otherwise the sample's own genus would be refused as a second one and its
  // slot count could not match.
  e.document().Rebuild([](Genome& genome, CaptionTable& captions) {
    genome.Clear();
    captions.Clear();
  });
  QGuiApplication::clipboard()->setText(QString::fromStdString(FileText(SampleJson)));
  e.form->Genes().Paste();

  auto sample = std::make_unique<Genome>();
  QVERIFY(GenomeFile::Load(Sample.string(), *sample).status == GenomeFile::LoadStatus::Complete);
  QCOMPARE(e.genome().GeneCount, sample->GeneCount);
  QVERIFY(e.world.prompts.messages.empty());
  // Both sides are copied with the same empty caption table, so the comparison covers the genes
  // themselves and leaves captions and notes out.
  CaptionTable none;
  std::vector<int> every;
  for (int i = 0; i < sample->GeneCount; ++i) every.push_back(i);
  QVERIFY(GeneTransfer::Encode(GeneTransfer::Copy(e.genome(), none, every)) ==
          GeneTransfer::Encode(GeneTransfer::Copy(*sample, none, every)));
}

// Each row is wrong in one way, from text that is no JSON at all to a gene with a single bad
// value. An ID of 300 would wrap to 44 if it were simply cut down to a byte, and 1e300 fits no
// integer type, so numbers have to be checked before they are converted. The escaped character
// U+4E00 has no Windows-1252 byte.
void GeneClipboardTest::badClipboardTextIsRefusedWithAMessage_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("plain text") << QStringLiteral("hello");
  QTest::newRow("no genes") << QStringLiteral("{\"genes\":[]}");
  QTest::newRow("unknown kind") << QStringLiteral(
      "[{\"type\":9,\"subtype\":0,\"ID\":0,\"Generation\":0,\"SwitchOn\":0,\"Mutability\":0,\"members\":{}}]");
  QTest::newRow("member missing") << QStringLiteral(
      "[{\"type\":2,\"subtype\":1,\"ID\":0,\"Generation\":0,\"SwitchOn\":0,\"Mutability\":0,\"members\":{\"Genus\":0}}]");
  QTest::newRow("byte out of range") << QStringLiteral(
      "[{\"type\":2,\"subtype\":1,\"ID\":300,\"Generation\":0,\"SwitchOn\":0,\"Mutability\":0,"
      "\"members\":{\"Genus\":0,\"Mum\":\"EVE_\",\"Dad\":\"ADAM\"}}]");
  QTest::newRow("number past any byte") << QStringLiteral(
      "[{\"type\":2,\"subtype\":1,\"ID\":0,\"Generation\":0,\"SwitchOn\":0,\"Mutability\":0,"
      "\"members\":{\"Genus\":1e300,\"Mum\":\"EVE_\",\"Dad\":\"ADAM\"}}]");
  QTest::newRow("text past Windows-1252") << QStringLiteral(
      "[{\"type\":2,\"subtype\":1,\"ID\":0,\"Generation\":0,\"SwitchOn\":0,\"Mutability\":0,"
      "\"members\":{\"Genus\":0,\"Mum\":\"\\u4e00VE_\",\"Dad\":\"ADAM\"}}]");
}

void GeneClipboardTest::badClipboardTextIsRefusedWithAMessage() {
  QFETCH(QString, text);
  Editor e({});
  // With the genome emptied, neither a second genus nor a lack of slots can be the reason for a
  // refusal.
  e.document().Rebuild([](Genome& genome, CaptionTable&) { genome.Clear(); });
  const std::string before = DocumentSnapshot(e.document());
  QGuiApplication::clipboard()->setText(text);
  e.form->Genes().Paste();
  QCOMPARE(e.world.prompts.Texts(), std::vector<std::string>{GeneTransfer::NotGenes()});
  // The refusal must come before any change: genes read ahead of the bad one may not stay behind.
  QCOMPARE(DocumentSnapshot(e.document()), before);
}

void GeneClipboardTest::pasteRefusesASecondGenusAndTooManyGenes() {
  Editor e({0});
  // Selects the genus as well as the lobe, so the copy holds one gene that may be pasted and one
  // that may not. The lobe's ID 0 is taken and its copy gets 1.
  e.world.Trigger("gappeSelectAll");
  e.form->Genes().Copy();
  e.form->Genes().Paste();
  // The genus is left out, said as "New Gene" says it; the lobe goes in.
  QCOMPARE(e.world.prompts.Texts(), std::vector<std::string>{"Cannot create second Genus gene"});
  QCOMPARE(e.world.prompts.messages[0].code, MessageCode::Exclamation);
  QCOMPARE(e.Ids(), (std::vector<int>{1, 0, 1}));

  // 501 genes: one more is refused whole.
  e.document().Rebuild([](Genome& genome, CaptionTable&) {
    while (!genome.IsFull()) genome.AddGene(GeneTypeRegistry::MakeGene(1, 0))->ID = 0;
  });
  const std::string full = DocumentSnapshot(e.document());
  const int steps = e.history().count();
  e.world.prompts.messages.clear();
  e.list().SelectSlots({1});
  e.form->Genes().Duplicate();
  // One gene is asked for and no slot is free. The refusal must also leave the undo history as it
  // was, with no empty step.
  QCOMPARE(e.world.prompts.Texts(), std::vector<std::string>{GeneTransfer::NotEnoughSlots(1, 0)});
  QCOMPARE(e.world.prompts.messages[0].code, MessageCode::Stop);
  QCOMPARE(DocumentSnapshot(e.document()), full);
  QCOMPARE(e.history().count(), steps);
}

void GeneClipboardTest::cutCopiesThenDeletesAsOneStep() {
  Editor e({0, 1, 2});
  // Slots 0, 2 and 3 are the genus and the lobes with IDs 1 and 2. All three reach the clipboard,
  // but two are deleted, which is the number the undo text gives.
  e.list().SelectSlots({0, 2, 3});
  e.form->Genes().Cut();
  // The genus is copied but stays; nothing is asked.
  QCOMPARE(e.world.prompts.Texts(), std::vector<std::string>{"You cannot delete the species/sex gene"});
  QCOMPARE(e.Ids(), (std::vector<int>{1, 0}));
  QCOMPARE(e.world.Action("gappeUndo")->text(), QStringLiteral("&Undo Cut 2 Genes"));
  const GeneTransfer::Decoded onClipboard = GeneClipboard::Take();
  QVERIFY(onClipboard.ok);
  QCOMPARE(int(onClipboard.genes.size()), 3);
  QCOMPARE(onClipboard.genes[2].caption, std::string("lobe 2"));

  // Pasted back after the remaining lobe: the genus is left out again.
  e.world.prompts.messages.clear();
  e.list().SelectSlots({1});
  e.form->Genes().Paste();
  // Cutting freed the IDs 1 and 2, so both lobes come back with their old IDs and captions.
  QCOMPARE(e.Ids(), (std::vector<int>{1, 0, 1, 2}));
  QCOMPARE(e.Caption(3), std::string("lobe 2"));
}

void GeneClipboardTest::keysWorkOnTheGeneEditorPageOnly() {
  Editor e({0});
  e.form->activateWindow();
  // Keyboard focus and shortcuts depend on the window being active, so the keys below have to wait
  // for it.
  QVERIFY(QTest::qWaitForWindowActive(e.form));
  QWidget* list = reinterpret_cast<QWidget*>(e.list().GeneListListView());
  list->setFocus();
  e.list().SelectSlots({1});
  // The count goes from 2 to 3 with the duplicate, to 4 with copy and paste, and back to 3 with
  // Shift+Delete, which cuts.
  QTest::keyClick(list, Qt::Key_D, Qt::ControlModifier);
  QCOMPARE(e.genome().GeneCount, std::int16_t{3});
  QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(list, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(e.genome().GeneCount, std::int16_t{4});
  QTest::keyClick(list, Qt::Key_Delete, Qt::ShiftModifier);
  QCOMPARE(e.genome().GeneCount, std::int16_t{3});

  e.form->SSTab1()->setCurrentIndex(TessalyForm::PosesIndex);
  QVERIFY(!e.world.Action("gappePaste")->isEnabled());
  // The clipboard still holds genes from the cut, so an unchanged count is due to the page and not
  // to an empty clipboard. The key goes to the form, as the list's page is no longer in front.
  QTest::keyClick(e.form, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(e.genome().GeneCount, std::int16_t{3});
  e.form->SSTab1()->setCurrentIndex(TessalyForm::GeneEditorIndex);
  QVERIFY(e.world.Action("gappePaste")->isEnabled());
}

void GeneClipboardTest::aFileDroppedWithCtrlIsPasted() {
  Editor e({0});
  const int steps = e.history().count();
  QVERIFY(Drop(*e.form, {QUrl::fromLocalFile(QString::fromStdString(Sample.string()))}, Qt::ControlModifier));
  // Keeps the event loop running until the step appears, so the test does not rely on the paste
  // being finished when Drop returns.
  QTRY_COMPARE(e.history().count(), steps + 1);
  auto sample = std::make_unique<Genome>();
  QVERIFY(GenomeFile::Load(Sample.string(), *sample).status == GenomeFile::LoadStatus::Complete);
  // Every gene but the sample's genus, after the genome's own.
  QCOMPARE(int(e.genome().GeneCount), 2 + sample->GeneCount - 1);
  QCOMPARE(e.world.prompts.Texts(), std::vector<std::string>{"Cannot create second Genus gene"});
  // The genome open before is still the one open.
  QCOMPARE(e.Caption(1), std::string("lobe 0"));
}

QTEST_MAIN(GeneClipboardTest)
#include "test_geneclipboard.moc"
