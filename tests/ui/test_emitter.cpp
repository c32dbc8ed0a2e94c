// The chemical emitter gene's editor: members into its controls and back,
// the emitter locus lists, the mode bit in the option buttons and the flag
// bits beside it, the sample rate's range, "C&ancel" and the tab order.

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QUndoStack>
#include <QtTest>
#include <cstdint>
#include <vector>

#include "genes/biochemistry/clsEmitter.h"
#include "genes/biochemistry/frmEmitter.h"
#include "genome/controls/ByteSlider.h"
#include "genome/controls/ChemicalPicker.h"
#include "support/GeneBytes.h"
#include "support/TabOrder.h"
#include "test_editor_fixture.h"

using namespace tessaly;
using namespace tessaly::testing;

namespace {

using ByteList = GeneByteList;
using EmitterWorld = OneGeneWorld<frmEmitter>;

// Cuts the gene down to the bytes after its common part, in the order organ, tissue, locus,
// chemical, threshold, rate, gain, flags. A member such as SwitchOn does not show here, so tests
// that care about it compare GeneBytes instead.
ByteList Payload(const Gene& gene) { return PayloadBytes(gene, clsEmitter::PayloadSize); }

}  // namespace

// Each test builds its own world with one emitter gene and sets the gene's members before opening
// the window, because opening is what loads the controls. A failed check returns from the test at
// once and skips the closing FlushDeletes; the world's destructor then flushes the pending
// deletions.
class EmitterWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void membersShowAndComeBack_data();
  void membersShowAndComeBack();
  void newGeneWritesTheDefaultPayload();
  void brainLociAreTheSameForEveryLobe();
  void loweredAddressIsKeptAfterCancel();
  void cancelKeepsEveryByte();
  void slidersShowTheirValue();
  void controlsAreTabbedInReadingOrder();
};

// Qt Test pairs this with the slot of the same name and runs that slot once per row. The first
// four columns go into the gene; shownLocus and writtenFlags are what OK must store, and they
// differ from the input where the window cannot show it.
void EmitterWindowTest::membersShowAndComeBack_data() {
  QTest::addColumn<int>("organ");
  QTest::addColumn<int>("tissue");
  QTest::addColumn<int>("locus");
  QTest::addColumn<int>("flags");
  QTest::addColumn<QString>("locusText");
  QTest::addColumn<int>("shownLocus");
  QTest::addColumn<bool>("digital");
  QTest::addColumn<bool>("clearSource");
  QTest::addColumn<bool>("invert");
  QTest::addColumn<int>("writtenFlags");

  QTest::newRow("defaults") << 0 << 0 << 0 << 0 << "Lobe activity" << 0 << false << false << false << 0;
  // Flags 6 is binary 110: bit 1 picks digital and bit 2 inverts, while bit 0, clear source, stays
  // off.
  QTest::newRow("digital and invert") << 1 << 5 << 15 << 6 << "NOTALLOCATED4" << 15 << true << false << true << 6;
  QTest::newRow("clear source") << 1 << 1 << 3 << 1 << "Floating recep-emit 3" << 3 << false << true << false << 1;
  QTest::newRow("every flag bit") << 1 << 3 << 0 << 0xFF << "I'm dead (post-mortem chemistry)" << 0 << true << true
                                  << true << 7;
  // Bits 3-7 have no control and become 0.
  QTest::newRow("only bits without a control") << 1 << 2 << 1 << 0xF8 << "I am pregnant (egg&sperm ready)" << 1
                                               << false << false << false << 0;
  // This tissue lists a single locus, so index 5 is out of range and comes down to 0.
  QTest::newRow("somatic locus 5") << 1 << 0 << 5 << 0 << "Muscle energy used" << 0 << false << false << false << 0;
  // A lobe's list has 19 entries, three general ones and then 16 cells, so the highest index is
  // 18. Locus 40 is lowered to 18, which is cell 18 - 3 = 15.
  QTest::newRow("brain locus 40") << 0 << 31 << 40 << 2 << "Cell(15) Output" << 18 << true << false << false << 2;
  QTest::newRow("last sensorimotor") << 1 << 4 << 5 << 4 << "Crowdedness" << 5 << false << false << true << 4;
}

void EmitterWindowTest::membersShowAndComeBack() {
  QFETCH(int, organ);
  QFETCH(int, tissue);
  QFETCH(int, locus);
  QFETCH(int, flags);
  QFETCH(QString, locusText);
  QFETCH(int, shownLocus);
  QFETCH(bool, digital);
  QFETCH(bool, clearSource);
  QFETCH(bool, invert);
  QFETCH(int, writtenFlags);

  EmitterWorld w;
  w.gene.Organ = static_cast<std::uint8_t>(organ);
  w.gene.Tissue = static_cast<std::uint8_t>(tissue);
  w.gene.Locus = static_cast<std::uint8_t>(locus);
  w.gene.Flags = static_cast<std::uint8_t>(flags);
  // Chemical and rate sit at the top of their range and gain at the bottom, so a control with too
  // narrow a range would change the bytes written by OK.
  w.gene.Chem = 255;
  w.gene.Threshold = 9;
  w.gene.Rate = 255;
  w.gene.Gain = 0;
  frmEmitter& window = w.Open();

  QCOMPARE(window.lstLocus->currentText(), locusText);
  QCOMPARE(window.optDigital->isChecked(), digital);
  QCOMPARE(window.optAnalogue->isChecked(), !digital);
  QCOMPARE(window.chkFlags->isChecked(), clearSource);
  QCOMPARE(window.chkInvert->isChecked(), invert);
  QCOMPARE(window.lstChem->currentIndex(), 255);
  QCOMPARE(window.scrRate->value(), 255);

  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  const ByteList expected{static_cast<std::uint8_t>(organ), static_cast<std::uint8_t>(tissue),
                          static_cast<std::uint8_t>(shownLocus), 255, 9, 255, 0,
                          static_cast<std::uint8_t>(writtenFlags)};
  QCOMPARE(Payload(w.gene), expected);

  // The first OK may have changed the gene, as with flags 0xF8 becoming 0. A second pass without
  // edits must then leave every byte alone.
  const ByteList settled = GeneBytes(w.gene);
  QTest::mouseClick(w.Open().btnOk, Qt::LeftButton);
  QCOMPARE(GeneBytes(w.gene), settled);
  EditorWorld::FlushDeletes();
}

void EmitterWindowTest::newGeneWritesTheDefaultPayload() {
  EmitterWorld w;
  frmEmitter& window = w.Open();
  QVERIFY(window.optAnalogue->isChecked());
  QCOMPARE(window.scrRate->value(), 1);
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  // Threshold 0 comes before rate 1.
  QCOMPARE(Payload(w.gene), (ByteList{0, 0, 0, 0, 0, 1, 255, 0}));
  // OK on an unedited gene whose values all fit the controls adds no undo step.
  QCOMPARE(w.world.document().undoStack().count(), 0);
  EditorWorld::FlushDeletes();
}

void EmitterWindowTest::brainLociAreTheSameForEveryLobe() {
  EmitterWorld w;
  frmEmitter& window = w.Open();
  for (int lobe : {0, 7, 8, 31}) {
    // Choosing a tissue refills the locus list, so the whole list is checked again for each lobe.
    window.lstTissue->setCurrentIndex(lobe);
    QCOMPARE(window.lstLocus->count(), 19);
    QCOMPARE(window.lstLocus->itemText(0), QStringLiteral("Lobe activity"));
    QCOMPARE(window.lstLocus->itemText(1), QStringLiteral("# Loose dens/cells type0"));
    QCOMPARE(window.lstLocus->itemText(2), QStringLiteral("# Loose dens/cells type1"));
    QCOMPARE(window.lstLocus->itemText(3), QStringLiteral("Cell(0) Output"));
    QCOMPARE(window.lstLocus->itemText(18), QStringLiteral("Cell(15) Output"));
  }
  // The creature's somatic tissue offers one locus only.
  window.lstOrgan->setCurrentIndex(1);
  QCOMPARE(window.lstTissue->currentText(), QStringLiteral("Somatic"));
  QCOMPARE(window.lstLocus->count(), 1);
  QCOMPARE(window.lstLocus->currentText(), QStringLiteral("Muscle energy used"));
  // And back to the brain: the first lobe, "Lobe activity".
  window.lstOrgan->setCurrentIndex(0);
  // The lobe chosen before, 31, is not restored.
  QCOMPARE(window.lstTissue->currentText(), QStringLiteral("Perceptible i/ps"));
  QCOMPARE(window.lstLocus->currentText(), QStringLiteral("Lobe activity"));
  QTest::mouseClick(window.btnCancel, Qt::LeftButton);
  EditorWorld::FlushDeletes();
}

void EmitterWindowTest::loweredAddressIsKeptAfterCancel() {
  EmitterWorld w;
  w.gene.Organ = 1;
  w.gene.Tissue = 0;
  w.gene.Locus = 3;
  frmEmitter& window = w.Open();
  // Opening alone has already stored the lowered locus in the gene, before any button is pressed.
  QCOMPARE(int(w.gene.Locus), 0);
  window.lstTissue->setCurrentIndex(4);
  QTest::mouseClick(window.btnCancel, Qt::LeftButton);
  QCOMPARE(Payload(w.gene), (ByteList{1, 0, 0, 0, 0, 1, 255, 0}));
  // The one step comes from lowering the locus on opening. The tissue picked afterwards was only
  // in the window, so Cancel drops it and adds no step.
  QCOMPARE(w.world.document().undoStack().count(), 1);
  EditorWorld::FlushDeletes();
}

void EmitterWindowTest::cancelKeepsEveryByte() {
  EmitterWorld w;
  w.gene.Organ = 0;
  w.gene.Tissue = 12;
  // Locus 4 is within a lobe's 19 entries, so opening has nothing to lower and the undo stack can
  // stay empty.
  w.gene.Locus = 4;
  w.gene.Chem = 30;
  w.gene.Threshold = 40;
  w.gene.Rate = 50;
  w.gene.Gain = 60;
  // 0xFA is binary 11111010: digital is on, clear source and invert are off, and bits 3-7 are set.
  // Those upper bits are lost only when OK writes the flags, so Cancel must keep them.
  w.gene.Flags = 0xFA;
  w.gene.SwitchOn = 3;
  // Taken before the window opens, so a change made by opening would show up as well.
  const ByteList before = GeneBytes(w.gene);
  frmEmitter& window = w.Open();

  window.lstOrgan->setCurrentIndex(1);
  // From here each control is moved away from the gene's value, so that any member stored too
  // early would differ from the bytes taken before.
  window.optAnalogue->click();
  window.chkFlags->click();
  window.chkInvert->click();
  window.lstChem->setCurrentIndex(0);
  window.scrRate->setValue(1);
  window.scrGain->setValue(255);
  window.scrThreshold->setValue(255);
  window.lstSwitchOn->setCurrentIndex(0);
  QTest::mouseClick(window.btnCancel, Qt::LeftButton);

  QCOMPARE(GeneBytes(w.gene), before);
  QCOMPARE(w.world.document().undoStack().count(), 0);
  EditorWorld::FlushDeletes();
}

void EmitterWindowTest::slidersShowTheirValue() {
  EmitterWorld w;
  frmEmitter& window = w.Open();
  // The sample rate never reaches 0.
  QCOMPARE(window.scrRate->minimum(), 1);
  QCOMPARE(window.scrRate->maximum(), 255);
  for (ByteSlider* slider : {window.scrGain, window.scrThreshold}) {
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), 255);
  }
  window.scrRate->setFocus();
  QTest::keyClick(window.scrRate, Qt::Key_PageUp);
  // The rate starts at 1 and a page step adds 16, giving 17. The text reaches the fake host
  // through its second status panel.
  QCOMPARE(QString::fromStdString(w.world.host.panel2), QStringLiteral("Slider: 17"));
  // A value set from code is reported just like one set from the keyboard.
  window.scrThreshold->setValue(200);
  QCOMPARE(QString::fromStdString(w.world.host.panel2), QStringLiteral("Slider: 200"));
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  QCOMPARE(Payload(w.gene), (ByteList{0, 0, 0, 0, 200, 17, 255, 0}));
  EditorWorld::FlushDeletes();
}

void EmitterWindowTest::controlsAreTabbedInReadingOrder() {
  EmitterWorld w;
  frmEmitter& window = w.Open();
  // Of the emitter type's option buttons, Tab stops at the checked one.
  QVERIFY(window.optAnalogue->isChecked());
  // Tab order follows the window's layout and not the payload: threshold comes after rate and gain
  // here but before both in the bytes.
  const std::vector<QWidget*> order{window.lstOrgan, window.lstTissue, window.lstLocus, window.optAnalogue,
                                    window.lstChem,  window.scrRate,   window.scrGain,  window.scrThreshold,
                                    window.chkFlags, window.chkInvert, window.btnNotes};
  // Compares neighbouring pairs, so 11 controls give 10 steps; where Tab goes after the notes
  // button is not checked.
  for (std::size_t i = 0; i + 1 < order.size(); ++i) QCOMPARE(NextTabStop(window, order[i]), order[i + 1]);
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  EditorWorld::FlushDeletes();
}

// Supplies a main that creates the application object the widgets need and then runs the test
// slots. The moc output is included after it because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_MAIN(EmitterWindowTest)
#include "test_emitter.moc"
