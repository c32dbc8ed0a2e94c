// The chemical reaction gene's editor: counts and chemicals into the
// equation and back, the count boxes (refusing keys, clamping other text),
// the rate slider's steps and its readout, "C&ancel" and the tab order.

#include <QPushButton>
#include <QRadioButton>
#include <QUndoStack>
#include <QtTest>
#include <cstdint>
#include <vector>

#include "genes/biochemistry/clsReaction.h"
#include "genes/biochemistry/frmReaction.h"
#include "genome/controls/ByteSlider.h"
#include "genome/controls/ChemicalPicker.h"
#include "genome/controls/CountBox.h"
#include "support/GeneBytes.h"
#include "support/TabOrder.h"
#include "test_editor_fixture.h"

using namespace tessaly;
using namespace tessaly::testing;

namespace {

using ByteList = GeneByteList;
using ReactionWorld = OneGeneWorld<frmReaction>;

// Keeps the nine bytes that belong to a reaction: four pairs of count and chemical, then the rate.
ByteList Payload(const Gene& gene) { return PayloadBytes(gene, clsReaction::PayloadSize); }

}  // namespace

// Each test fills the gene of a ReactionWorld, opens its window, changes controls and leaves by
// btnOk or btnCancel, then compares payload bytes and undo steps. The four terms share one index
// across txtConc, lstChem, Conc and Chem. The rate passes through a slider with 32 steps of 8, so
// opening and accepting can round it, while cancelling must leave it alone. CountOfText is checked
// directly, without a window.
class ReactionWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void newGeneWritesTheDefaultPayload();
  void termsShowAndComeBack();
  void rateShowsAtItsStep_data();
  void rateShowsAtItsStep();
  void rateReadoutNamesTheTime_data();
  void rateReadoutNamesTheTime();
  void countBoxRefusesKeysOutsideTheRange_data();
  void countBoxRefusesKeysOutsideTheRange();
  void countOfOtherText_data();
  void countOfOtherText();
  void typedCountIsWritten();
  void cancelKeepsEveryByte();
  void controlsAreTabbedInReadingOrder();
};

void ReactionWindowTest::newGeneWritesTheDefaultPayload() {
  ReactionWorld w;
  frmReaction& window = w.Open();
  for (CountBox* box : window.txtConc) QCOMPARE(box->text(), QStringLiteral("1"));
  // The default rate of 32 is step 4, at 8 to a step.
  QCOMPARE(window.scrRate->value(), 4);
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  QCOMPARE(Payload(w.gene), (ByteList{1, 0, 1, 0, 1, 0, 1, 0, 32}));
  QCOMPARE(w.world.document().undoStack().count(), 0);
  EditorWorld::FlushDeletes();
}

void ReactionWindowTest::termsShowAndComeBack() {
  ReactionWorld w;
  // The gene keeps counts and chemicals in separate arrays, but the payload interleaves them: 8,
  // 255, then 1, 0, then 5, 17, then 2, 254, with the rate last.
  w.gene.Conc = {8, 1, 5, 2};
  w.gene.Chem = {255, 0, 17, 254};  // 255 is the last row of each list
  w.gene.Rate = 248;
  frmReaction& window = w.Open();
  const QStringList counts{"8", "1", "5", "2"};
  const std::vector<int> rows{255, 0, 17, 254};
  for (std::size_t term = 0; term < 4; ++term) {
    QCOMPARE(window.txtConc[term]->text(), counts[static_cast<int>(term)]);
    QCOMPARE(window.lstChem[term]->currentIndex(), rows[term]);
  }
  QCOMPARE(window.scrRate->value(), 31);
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  QCOMPARE(Payload(w.gene), (ByteList{8, 255, 1, 0, 5, 17, 2, 254, 248}));
  QCOMPARE(w.world.document().undoStack().count(), 0);
  EditorWorld::FlushDeletes();
}

// The position is the rate divided by 8, with halves going to the even step. After closing, the
// rate is 8 times the position, except for rates past the slow end.
void ReactionWindowTest::rateShowsAtItsStep_data() {
  QTest::addColumn<int>("rate");
  QTest::addColumn<int>("position");
  QTest::addColumn<int>("afterClose");

  QTest::newRow("default") << 32 << 4 << 32;
  // 33 / 8 is 4.125, so the slider shows step 4 and closing stores 32, even though nothing was
  // moved.
  QTest::newRow("33 to the nearest step") << 33 << 4 << 32;
  QTest::newRow("4 is a half: even step 0") << 4 << 0 << 0;
  // 12 / 8 is 1.5 and 20 / 8 is 2.5. Both go to step 2, so both are stored as 16.
  QTest::newRow("12 is a half: even step 2") << 12 << 2 << 16;
  QTest::newRow("20 is a half: even step 2") << 20 << 2 << 16;
  QTest::newRow("instant") << 0 << 0 << 0;
  QTest::newRow("slowest step") << 248 << 31 << 248;
  // 251 / 8 is 31.375, which still rounds to step 31. From 252 on the quotient is 31.5 or more and
  // would round to 32, a step the slider does not have.
  QTest::newRow("251 to the slowest step") << 251 << 31 << 248;
  // Beyond the slow end: shown there, kept until the slider moves.
  QTest::newRow("252 stays") << 252 << 31 << 252;
  QTest::newRow("255 stays") << 255 << 31 << 255;
}

void ReactionWindowTest::rateShowsAtItsStep() {
  QFETCH(int, rate);
  QFETCH(int, position);
  QFETCH(int, afterClose);

  ReactionWorld w;
  w.gene.Rate = static_cast<std::uint8_t>(rate);
  frmReaction& window = w.Open();
  QCOMPARE(window.scrRate->value(), position);
  // The slider runs backwards: the slow end, 31, is on the left and instant, 0, on the right.
  QVERIFY(window.scrRate->IsReversed());
  QCOMPARE(window.scrRate->LeftEnd(), 31);
  QCOMPARE(window.scrRate->RightEnd(), 0);
  QTest::mouseClick(window.btnCancel, Qt::LeftButton);
  // The window showed the rate at its nearest step, but "C&ancel" must not write that rounded
  // value.
  QCOMPARE(int(w.gene.Rate), rate);

  // Opens the window a second time, now accepting it untouched, to see what the rounding stores.
  QTest::mouseClick(w.Open().btnOk, Qt::LeftButton);
  QCOMPARE(int(w.gene.Rate), afterClose);
  EditorWorld::FlushDeletes();
}

void ReactionWindowTest::rateReadoutNamesTheTime_data() {
  QTest::addColumn<int>("position");
  QTest::addColumn<QString>("readout");
  QTest::newRow("instant") << 0 << "Slider: 0 (Max to 0 in apprx. Instantly)";
  // The number in the readout is the rate, not the step: 4 * 8 is 32.
  QTest::newRow("step 4") << 4 << "Slider: 32 (Max to 0 in apprx. 5 secs)";
  QTest::newRow("slowest") << 31 << "Slider: 248 (Max to 0 in apprx. 52 years)";
}

void ReactionWindowTest::rateReadoutNamesTheTime() {
  QFETCH(int, position);
  QFETCH(QString, readout);
  ReactionWorld w;
  // 100 / 8 is 12.5, so the slider opens at step 12. None of the rows uses that step, so setValue
  // is a real move each time and the readout has to be written anew.
  w.gene.Rate = 100;
  frmReaction& window = w.Open();
  window.scrRate->setValue(position);
  QCOMPARE(QString::fromStdString(w.world.host.panel2), readout);
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  QCOMPARE(int(w.gene.Rate), 8 * position);
  EditorWorld::FlushDeletes();
}

void ReactionWindowTest::countBoxRefusesKeysOutsideTheRange_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("shown");
  QTest::newRow("a count") << "3" << "3";
  QTest::newRow("the highest") << "8" << "8";
  QTest::newRow("nine refused") << "9" << "";
  QTest::newRow("zero refused") << "0" << "";
  QTest::newRow("letters refused") << "x" << "";
  QTest::newRow("a sign refused") << "-" << "";
  // The 5 would be in range by itself, but the box already holds its one digit.
  QTest::newRow("one digit only") << "45" << "4";
}

void ReactionWindowTest::countBoxRefusesKeysOutsideTheRange() {
  QFETCH(QString, keys);
  QFETCH(QString, shown);
  ReactionWorld w;
  // Six differs from the default count of 1, so a restored count cannot be mistaken for a default
  // one.
  w.gene.Conc = {6, 6, 6, 6};
  frmReaction& window = w.Open();
  window.activateWindow();
  // The box restores its count when it loses focus, and Qt delivers focus changes only in an
  // active window, so the test waits for activation.
  QVERIFY(QTest::qWaitForWindowActive(&window));
  CountBox& box = *window.txtConc[1];
  box.setFocus();
  box.selectAll();
  // Empties the box first. A refused key then leaves it blank instead of leaving the old 6 in
  // view.
  QTest::keyClick(&box, Qt::Key_Backspace);
  QTest::keyClicks(&box, keys);
  QCOMPARE(box.text(), shown);

  // Leaving a box empty shows its count again.
  window.txtConc[2]->setFocus();
  QCOMPARE(box.text(), shown.isEmpty() ? QStringLiteral("6") : shown);
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  // After a refused key the stored count is the old 6; otherwise it is the digit shown.
  QCOMPARE(int(w.gene.Conc[1]), shown.isEmpty() ? 6 : shown.toInt());
  EditorWorld::FlushDeletes();
}

void ReactionWindowTest::countOfOtherText_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("count");
  QTest::newRow("in range") << "5" << 5;
  QTest::newRow("above") << "12" << 8;
  QTest::newRow("far above") << "99999" << 8;
  QTest::newRow("zero") << "0" << 1;
  // The sign is dropped rather than the value clamped: -3 gives 3, not the lowest count of 1.
  QTest::newRow("negative") << "-3" << 3;
  QTest::newRow("a half to even") << "2.5" << 2;
  QTest::newRow("another half to even") << "3.5" << 4;
  // Text without a number gives the lowest count, whereas empty or blank text keeps the current
  // one.
  QTest::newRow("no number") << "abc" << 1;
  QTest::newRow("empty keeps the count") << "" << 6;
  QTest::newRow("blank keeps the count") << "  " << 6;
}

void ReactionWindowTest::countOfOtherText() {
  QFETCH(QString, text);
  QFETCH(int, count);
  // The arguments after the text are the lowest count, the highest count and the current count, 6,
  // which the empty and blank rows get back.
  QCOMPARE(CountBox::CountOfText(text, 1, 8, 6), count);
}

void ReactionWindowTest::typedCountIsWritten() {
  ReactionWorld w;
  frmReaction& window = w.Open();
  // The first product's box.
  window.txtConc[2]->setFocus();
  // The box takes a single digit, so the old one is selected for the typed digit to replace it.
  window.txtConc[2]->selectAll();
  QTest::keyClicks(window.txtConc[2], QStringLiteral("3"));
  window.lstChem[3]->setCurrentIndex(200);
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  // Box 2 is the fifth byte and list 3 the eighth, because each term takes two bytes.
  QCOMPARE(Payload(w.gene), (ByteList{1, 0, 1, 0, 3, 0, 1, 200, 32}));

  // Text a program puts in a box is clamped when the values are taken.
  frmReaction& again = w.Open();
  // setText gets past the refusal of keys, so 9 and 0 do reach the boxes. Closing clamps them to 8
  // and 1.
  again.txtConc[0]->setText(QStringLiteral("9"));
  again.txtConc[1]->setText(QStringLiteral("0"));
  QTest::mouseClick(again.btnOk, Qt::LeftButton);
  QCOMPARE(Payload(w.gene), (ByteList{8, 0, 1, 0, 3, 0, 1, 200, 32}));
  EditorWorld::FlushDeletes();
}

void ReactionWindowTest::cancelKeepsEveryByte() {
  ReactionWorld w;
  w.gene.Conc = {2, 3, 4, 5};
  w.gene.Chem = {6, 7, 8, 9};
  // 33 lies between two slider steps. Accepting would store 32, so an unchanged byte also shows
  // that cancelling does not round.
  w.gene.Rate = 33;
  w.gene.Mutability = 17;
  const ByteList before = GeneBytes(w.gene);
  frmReaction& window = w.Open();
  for (std::size_t term = 0; term < 4; ++term) {
    window.txtConc[term]->setText(QStringLiteral("7"));
    window.lstChem[term]->setCurrentIndex(100);
  }
  window.scrRate->setValue(20);
  window.optSex[2]->click();
  QTest::mouseClick(window.btnCancel, Qt::LeftButton);
  QCOMPARE(GeneBytes(w.gene), before);
  QCOMPARE(w.world.document().undoStack().count(), 0);
  EditorWorld::FlushDeletes();
}

void ReactionWindowTest::controlsAreTabbedInReadingOrder() {
  ReactionWorld w;
  frmReaction& window = w.Open();
  const std::vector<QWidget*> order{window.txtConc[0], window.lstChem[0], window.txtConc[1], window.lstChem[1],
                                    window.txtConc[2], window.lstChem[2], window.txtConc[3], window.lstChem[3],
                                    window.scrRate,    window.btnNotes};
  // Ten controls make nine pairs. Writing i + 1 < size() keeps the unsigned arithmetic from
  // wrapping, as size() - 1 would on an empty list.
  for (std::size_t i = 0; i + 1 < order.size(); ++i) QCOMPARE(NextTabStop(window, order[i]), order[i + 1]);
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  EditorWorld::FlushDeletes();
}

QTEST_MAIN(ReactionWindowTest)
#include "test_reaction.moc"
