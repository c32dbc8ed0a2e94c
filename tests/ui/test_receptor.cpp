// The chemical receptor gene's editor: members into its controls and back,
// the locus address restored into the organ, tissue and locus lists (and
// lowered in the gene when it lies beyond them, which "C&ancel" keeps), the
// linked lists, the flag bits without a box, "C&ancel", the sliders and the
// tab order.

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>
#include <cstdint>
#include <vector>

#include "genes/biochemistry/clsReceptor.h"
#include "genes/biochemistry/frmReceptor.h"
#include "genome/controls/ByteSlider.h"
#include "genome/controls/ChemicalPicker.h"
#include "support/GeneBytes.h"
#include "support/TabOrder.h"
#include "test_editor_fixture.h"

using namespace tessaly;
using namespace tessaly::testing;

namespace {

using ByteList = GeneByteList;
using ReceptorWorld = OneGeneWorld<frmReceptor>;

// Gives the eight payload bytes in the order Organ, Tissue, Locus, Chem, Threshold, Nominal, Gain,
// Flags. The byte lists in the tests below are written in that order, so a change to the gene's
// layout has to be followed in each of them.
ByteList Payload(const Gene& gene) { return PayloadBytes(gene, clsReceptor::PayloadSize); }

}  // namespace

// Qt Test runs the private slots one by one, and each builds its own world, so no gene, window or
// undo history passes between them. Members are set straight on the gene before the window opens,
// which adds no undo step; the step counts compared below rest on that.
class ReceptorWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void membersShowAndComeBack_data();
  void membersShowAndComeBack();
  void newGeneWritesTheDefaultPayload();
  void loweredAddressIsKeptAfterCancel();
  void undoingTheLoweringWhileOpenKeepsTheOldAddress();
  void organAndTissueRefillTheLists();
  void cancelKeepsEveryByte();
  void slidersRunOverAByteAndShowTheirValue();
  void controlsAreTabbedInReadingOrder();
};

// The first four columns go into the gene, the others are what must come out. shownTissue and
// shownLocus serve twice, as the selected rows and as the bytes expected after OK, since a row's
// index is the value stored.
void ReceptorWindowTest::membersShowAndComeBack_data() {
  QTest::addColumn<int>("organ");
  QTest::addColumn<int>("tissue");
  QTest::addColumn<int>("locus");
  QTest::addColumn<int>("flags");
  QTest::addColumn<QString>("tissueText");
  QTest::addColumn<QString>("locusText");
  QTest::addColumn<int>("shownTissue");
  QTest::addColumn<int>("shownLocus");
  QTest::addColumn<int>("ticks");  // chkFlags(0), chkFlags(1) as bits 0, 1
  QTest::addColumn<int>("writtenFlags");

  QTest::newRow("defaults") << 0 << 0 << 0 << 0 << "Perceptible i/ps" << "Threshold" << 0 << 0 << 0 << 0;
  QTest::newRow("first numbered lobe") << 0 << 8 << 13 << 1 << "Lobe 8" << "Chemical 0" << 8 << 13 << 1 << 1;
  // The brain's tissue list has 32 rows, so 200 comes down to the last one, 31. The locus is
  // inside its list and stays 2.
  QTest::newRow("brain tissue 200") << 0 << 200 << 2 << 2 << "Lobe 31" << "Gain" << 31 << 2 << 2 << 2;
  // Here the locus is the one too high: the brain's 33 loci end at row 32.
  QTest::newRow("brain locus 40") << 0 << 7 << 40 << 3 << "Attention/Seek o/ps" << "Cell(15) State" << 7 << 32
                                  << 3 << 3;
  QTest::newRow("creature tissue 9") << 1 << 9 << 2 << 0 << "Drive levels" << "HUNGER" << 5 << 2 << 0 << 0;
  // This tissue's locus list ends at row 0, so even a small locus such as 4 is lowered.
  QTest::newRow("immune locus 4") << 1 << 3 << 4 << 0 << "Immune" << "Die if non-zero!" << 3 << 0 << 0 << 0;
  // 15 is the last of 16 rows: the highest locus that must come through unchanged.
  QTest::newRow("last gait") << 1 << 4 << 15 << 0 << "Sensorimotor" << "Special gait 7" << 4 << 15 << 0 << 0;
  QTest::newRow("somatic beyond") << 1 << 0 << 255 << 0 << "Somatic" << "die of old age" << 0 << 6 << 0 << 0;
  // Bits 2-7 have no box: they are dropped when the window's values are taken.
  QTest::newRow("every flag bit") << 1 << 1 << 7 << 0xFF << "Circulatory" << "Floating recep-emit 7" << 1 << 7
                                  << 3 << 3;
  // 0xFC has bits 2 to 7 set and bits 0 and 1 clear, so neither box is ticked and the byte written
  // is 0.
  QTest::newRow("only bits without a box") << 1 << 2 << 1 << 0xFC << "Reproductive" << "Receptive to sperm if >0"
                                           << 2 << 1 << 0 << 0;
}

void ReceptorWindowTest::membersShowAndComeBack() {
  QFETCH(int, organ);
  QFETCH(int, tissue);
  QFETCH(int, locus);
  QFETCH(int, flags);
  QFETCH(QString, tissueText);
  QFETCH(QString, locusText);
  QFETCH(int, shownTissue);
  QFETCH(int, shownLocus);
  QFETCH(int, ticks);
  QFETCH(int, writtenFlags);

  ReceptorWorld w;
  w.gene.Organ = static_cast<std::uint8_t>(organ);
  w.gene.Tissue = static_cast<std::uint8_t>(tissue);
  w.gene.Locus = static_cast<std::uint8_t>(locus);
  w.gene.Flags = static_cast<std::uint8_t>(flags);
  w.gene.Chem = 255;  // the last row of the chemical list
  // The three sliders get different values, so that two of them wired to each other's member would
  // show up both in the window and in the payload.
  w.gene.Threshold = 1;
  w.gene.Nominal = 254;
  w.gene.Gain = 0;
  frmReceptor& window = w.Open();

  QCOMPARE(window.lstOrgan->currentIndex(), organ);
  QCOMPARE(window.lstTissue->currentText(), tissueText);
  QCOMPARE(window.lstLocus->currentText(), locusText);
  QCOMPARE(window.lstTissue->currentIndex(), shownTissue);
  QCOMPARE(window.lstLocus->currentIndex(), shownLocus);
  QCOMPARE(window.chkFlags[0]->isChecked(), (ticks & 1) != 0);
  QCOMPARE(window.chkFlags[1]->isChecked(), (ticks & 2) != 0);
  QCOMPARE(window.lstChem->currentIndex(), 255);
  QCOMPARE(window.scrThreshold->value(), 1);
  QCOMPARE(window.scrNominal->value(), 254);
  QCOMPARE(window.scrGain->value(), 0);

  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  const ByteList expected{static_cast<std::uint8_t>(organ),      static_cast<std::uint8_t>(shownTissue),
                          static_cast<std::uint8_t>(shownLocus), 255,
                          1,                                     254,
                          0,                                     static_cast<std::uint8_t>(writtenFlags)};
  QCOMPARE(Payload(w.gene), expected);

  // Once settled, opening and closing again keeps every byte and adds no step.
  const ByteList settled = GeneBytes(w.gene);
  // The count is taken here and not fixed, because rows whose address was lowered already have a
  // step in the history and others need not.
  const int steps = w.world.document().undoStack().count();
  QTest::mouseClick(w.Open().btnOk, Qt::LeftButton);
  QCOMPARE(GeneBytes(w.gene), settled);
  QCOMPARE(w.world.document().undoStack().count(), steps);
  EditorWorld::FlushDeletes();
}

// A new gene is all zeros except Gain, which is 255. OK on an untouched window must write the same
// bytes and add no undo step.
void ReceptorWindowTest::newGeneWritesTheDefaultPayload() {
  ReceptorWorld w;
  QCOMPARE(Payload(w.gene), (ByteList{0, 0, 0, 0, 0, 0, 255, 0}));
  frmReceptor& window = w.Open();
  QCOMPARE(window.lstOrgan->currentText(), QStringLiteral("Brain"));
  QCOMPARE(window.scrGain->value(), 255);
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  QCOMPARE(Payload(w.gene), (ByteList{0, 0, 0, 0, 0, 0, 255, 0}));
  QCOMPARE(w.world.document().undoStack().count(), 0);
  EditorWorld::FlushDeletes();
}

void ReceptorWindowTest::loweredAddressIsKeptAfterCancel() {
  ReceptorWorld w;
  w.gene.Organ = 1;
  w.gene.Tissue = 9;
  w.gene.Locus = 30;
  w.gene.Flags = 0xF0;
  frmReceptor& window = w.Open();

  // The gene holds the lowered address as soon as the window is open.
  QCOMPARE(int(w.gene.Tissue), 5);
  QCOMPARE(int(w.gene.Locus), 15);  // the last of the 16 drives
  // Tissue and locus were both lowered, 9 to 5 and 30 to 15, but in a single step, so the one undo
  // at the end of this test brings both back.
  QCOMPARE(w.world.document().undoStack().count(), 1);

  // The user's changes go, the lowered address stays; the flag bits no box
  // covers are untouched, since no values were taken.
  window.lstOrgan->setCurrentIndex(0);
  window.chkFlags[1]->click();
  QTest::mouseClick(window.btnCancel, Qt::LeftButton);
  QCOMPARE(Payload(w.gene), (ByteList{1, 5, 15, 0, 0, 0, 255, 0xF0}));
  QCOMPARE(w.world.document().undoStack().count(), 1);

  // Opening again has nothing to lower; the lowering is a step that undoes.
  QTest::mouseClick(w.Open().btnCancel, Qt::LeftButton);
  QCOMPARE(w.world.document().undoStack().count(), 1);
  w.world.document().undoStack().undo();
  QCOMPARE(Payload(w.gene), (ByteList{1, 9, 30, 0, 0, 0, 255, 0xF0}));
  EditorWorld::FlushDeletes();
}

void ReceptorWindowTest::undoingTheLoweringWhileOpenKeepsTheOldAddress() {
  ReceptorWorld w;
  w.gene.Organ = 0;
  w.gene.Tissue = 40;
  frmReceptor& window = w.Open();
  QCOMPARE(int(w.gene.Tissue), 31);

  // Undo gives the gene its old address and the window does not lower it
  // again, so redo stays possible.
  QUndoStack& history = w.world.document().undoStack();
  history.undo();
  QCOMPARE(int(w.gene.Tissue), 40);
  // Pushing a command on a QUndoStack discards whatever could be redone. That redo is still
  // possible shows that the window pushed nothing in answer to the undo; the same check after
  // "C&ancel" covers closing.
  QVERIFY(history.canRedo());
  // The window and the gene differ on purpose here: the list still shows row 31 while the gene
  // holds 40.
  QCOMPARE(window.lstTissue->currentText(), QStringLiteral("Lobe 31"));
  QTest::mouseClick(window.btnCancel, Qt::LeftButton);
  QCOMPARE(int(w.gene.Tissue), 40);
  QVERIFY(history.canRedo());
  EditorWorld::FlushDeletes();
}

void ReceptorWindowTest::organAndTissueRefillTheLists() {
  ReceptorWorld w;
  w.gene.Organ = 1;
  w.gene.Tissue = 4;
  w.gene.Locus = 9;
  frmReceptor& window = w.Open();
  QCOMPARE(window.lstTissue->count(), 6);
  QCOMPARE(window.lstLocus->count(), 16);

  // Back to the brain: the first lobe and the first locus.
  window.lstOrgan->setCurrentIndex(0);
  QCOMPARE(window.lstTissue->count(), 32);
  QCOMPARE(window.lstTissue->currentText(), QStringLiteral("Perceptible i/ps"));
  QCOMPARE(window.lstTissue->itemText(8), QStringLiteral("Lobe 8"));
  QCOMPARE(window.lstLocus->count(), 33);
  QCOMPARE(window.lstLocus->currentText(), QStringLiteral("Threshold"));

  // Another lobe: the same loci, the first selected again.
  window.lstLocus->setCurrentIndex(20);
  window.lstTissue->setCurrentIndex(17);
  QCOMPARE(window.lstLocus->count(), 33);
  QCOMPARE(window.lstLocus->currentIndex(), 0);
  window.lstLocus->setCurrentIndex(32);

  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  QCOMPARE(int(w.gene.Organ), 0);
  QCOMPARE(int(w.gene.Tissue), 17);
  QCOMPARE(int(w.gene.Locus), 32);
  EditorWorld::FlushDeletes();
}

void ReceptorWindowTest::cancelKeepsEveryByte() {
  ReceptorWorld w;
  w.gene.Organ = 1;
  // Tissue 2 and locus 1 lie within their lists, so opening lowers nothing and the history can be
  // expected to stay empty.
  w.gene.Tissue = 2;
  w.gene.Locus = 1;
  w.gene.Chem = 9;
  w.gene.Threshold = 3;
  w.gene.Nominal = 4;
  w.gene.Gain = 5;
  w.gene.Flags = 0xA5;
  // Mutability is not among the payload bytes, which is why this test compares GeneBytes and not
  // Payload.
  w.gene.Mutability = 6;
  const ByteList before = GeneBytes(w.gene);
  frmReceptor& window = w.Open();

  // The order matters: a new organ refills the tissues and selects the first, and a new tissue
  // selects the first locus. Set the other way round, the later calls would wipe out the earlier
  // ones.
  window.lstOrgan->setCurrentIndex(0);
  window.lstTissue->setCurrentIndex(3);
  window.lstLocus->setCurrentIndex(3);
  window.lstChem->setCurrentIndex(200);
  window.scrThreshold->setValue(100);
  window.scrNominal->setValue(101);
  window.scrGain->setValue(102);
  for (QCheckBox* box : window.chkFlags) box->click();
  window.chkRemovable->click();
  QTest::mouseClick(window.btnCancel, Qt::LeftButton);

  QVERIFY(!w.world.IsOpen(w.gene));
  QCOMPARE(GeneBytes(w.gene), before);
  QCOMPARE(w.world.document().undoStack().count(), 0);
  EditorWorld::FlushDeletes();
}

void ReceptorWindowTest::slidersRunOverAByteAndShowTheirValue() {
  ReceptorWorld w;
  frmReceptor& window = w.Open();
  // The sliders get 7, 107 and 207: all fit a byte, differ from each other and differ from the
  // starting values 0, 0 and 255, so each call is a real change that has to reach the status
  // panel.
  int value = 7;
  for (ByteSlider* slider : {window.scrThreshold, window.scrNominal, window.scrGain}) {
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), 255);
    QCOMPARE(slider->pageStep(), 16);
    QVERIFY(!slider->IsReversed());
    slider->setValue(value);
    QCOMPARE(QString::fromStdString(w.world.host.panel2), QStringLiteral("Slider: %1").arg(value));
    value += 100;
  }
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  QCOMPARE(Payload(w.gene), (ByteList{0, 0, 0, 0, 7, 107, 207, 0}));
  EditorWorld::FlushDeletes();
}

void ReceptorWindowTest::controlsAreTabbedInReadingOrder() {
  ReceptorWorld w;
  frmReceptor& window = w.Open();
  const std::vector<QWidget*> order{window.lstOrgan,   window.lstTissue,    window.lstLocus,
                                    window.lstChem,    window.scrThreshold, window.scrNominal,
                                    window.scrGain,    window.chkFlags[0],  window.chkFlags[1],
                                    window.btnNotes};
  // Compares neighbours, so ten controls give nine checks and btnNotes is only reached, not left.
  // Writing i + 1 < size() keeps order[i + 1] inside the vector.
  for (std::size_t i = 0; i + 1 < order.size(); ++i) QCOMPARE(NextTabStop(window, order[i]), order[i + 1]);
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  EditorWorld::FlushDeletes();
}

// Supplies main() with a QApplication, which widgets need. The .moc include after it is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(ReceptorWindowTest)
#include "test_receptor.moc"
