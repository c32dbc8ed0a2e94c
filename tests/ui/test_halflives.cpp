// The chemical half-lives gene's editor: the 256 values held while the
// window is open, the chemical list and the slider with its readout and the
// number beside it, values between two steps kept until the slider moves,
// "C&ancel", and names renamed on the "Biochemistry" page.

#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>
#include <cstdint>

#include "genes/biochemistry/clsHalfLives.h"
#include "genes/biochemistry/frmHalfLives.h"
#include "genome/controls/ByteSlider.h"
#include "names/ChemicalPage.h"
#include "names/NameListView.h"
#include "support/GeneBytes.h"
#include "support/TabOrder.h"
#include "test_editor_fixture.h"

using namespace tessaly;
using namespace tessaly::testing;

namespace {

using ByteList = GeneByteList;
using HalfLivesWorld = OneGeneWorld<frmHalfLives>;

// Compares the gene's values as one list, so a stray change to any of the 256 fails a test, not
// only one to the chemical in hand.
ByteList Payload(const Gene& gene) { return PayloadBytes(gene, clsHalfLives::PayloadSize); }

// The user moves the slider one step towards "Instant" (the right end).
void StepTowardsInstant(ByteSlider& slider) {
  // The right key lowers the value, because position 0 is the right end: a slider at 12 goes to
  // 11. At 0 the key changes nothing.
  slider.setFocus();
  QTest::keyClick(&slider, Qt::Key_Right);
}

}  // namespace

class HalfLivesWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void newGeneWritesTheDefaultPayload();
  void valueShowsAtTheStepBelowIt_data();
  void valueShowsAtTheStepBelowIt();
  void movingTheSliderSetsTheSelectedChemical();
  void readoutNamesTheTime_data();
  void readoutNamesTheTime();
  void cancelKeepsAll256Values();
  void chemicalRenamedOnItsPageShowsAtOnce();
  void controlsAreTabbedInReadingOrder();
  void theListHasTheRoomOfTheWindow();
};

void HalfLivesWindowTest::newGeneWritesTheDefaultPayload() {
  HalfLivesWorld w;
  // A new gene holds 255 for each chemical but the last, which holds 0.
  ByteList expected(256, 255);
  expected.back() = 0;
  QCOMPARE(Payload(w.gene), expected);

  frmHalfLives& window = w.Open();
  QCOMPARE(window.lstChem->model()->rowCount(), 256);
  QCOMPARE(window.SelectedChemical(), 0);
  // The slider has 32 positions of 8 each: 255 / 8 rounds down to 31, and 31 * 8 is the 248 shown
  // beside it.
  QCOMPARE(window.scrSet->value(), 31);
  QCOMPARE(window.txtHalfLife->text(), QStringLiteral("248"));
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  // 255 is not on a step, and stays.
  QCOMPARE(Payload(w.gene), expected);
  // OK with nothing altered must not add an undo step, although the 248 on show differs from the
  // 255 held.
  QCOMPARE(w.world.document().undoStack().count(), 0);
  EditorWorld::FlushDeletes();
}

void HalfLivesWindowTest::valueShowsAtTheStepBelowIt_data() {
  QTest::addColumn<int>("chemical");
  QTest::addColumn<int>("value");
  QTest::addColumn<int>("position");
  QTest::addColumn<QString>("beside");

  // The position is the value divided by 8 and rounded down, and the number beside it is that
  // position times 8: 133 gives 16 and then 128. The last row also covers the highest chemical
  // number.
  QTest::newRow("100") << 7 << 100 << 12 << "96";
  QTest::newRow("on a step") << 8 << 96 << 12 << "96";
  QTest::newRow("7 shows at 0") << 9 << 7 << 0 << "0";
  QTest::newRow("0") << 10 << 0 << 0 << "0";
  QTest::newRow("255") << 11 << 255 << 31 << "248";
  QTest::newRow("last chemical") << 255 << 133 << 16 << "128";
}

void HalfLivesWindowTest::valueShowsAtTheStepBelowIt() {
  QFETCH(int, chemical);
  QFETCH(int, value);
  QFETCH(int, position);
  QFETCH(QString, beside);

  HalfLivesWorld w;
  // Set before the window opens, since the window works on the values it took over at that moment.
  w.gene.HalfLife.at(static_cast<std::size_t>(chemical)) = static_cast<std::uint8_t>(value);
  const ByteList before = Payload(w.gene);
  frmHalfLives& window = w.Open();
  window.SelectChemical(chemical);
  QCOMPARE(window.scrSet->value(), position);
  QCOMPARE(window.txtHalfLife->text(), beside);

  // Showing a value never changes it, nor do other chemicals shown after it.
  window.SelectChemical(0);
  // Selecting away and back moves the slider by code twice. If such a move were taken for the
  // user's, 100 would become 96 here.
  window.SelectChemical(chemical);
  QCOMPARE(int(window.HalfLifeOf(chemical)), value);
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  QCOMPARE(Payload(w.gene), before);
  EditorWorld::FlushDeletes();
}

void HalfLivesWindowTest::movingTheSliderSetsTheSelectedChemical() {
  HalfLivesWorld w;
  // 100 and 101 both show at position 12 but are different values, so rounding either of them by
  // mistake can be seen.
  w.gene.HalfLife[3] = 100;
  w.gene.HalfLife[4] = 101;
  frmHalfLives& window = w.Open();
  window.SelectChemical(3);
  StepTowardsInstant(*window.scrSet);
  QCOMPARE(window.scrSet->value(), 11);
  QCOMPARE(window.txtHalfLife->text(), QStringLiteral("88"));
  // The new value comes from the position, 11 * 8 = 88. It is not the old value less one step,
  // which would be 92.
  QCOMPARE(int(window.HalfLifeOf(3)), 88);
  // Another chemical selected: its own value, untouched by the slider's move.
  window.SelectChemical(4);
  QCOMPARE(window.txtHalfLife->text(), QStringLiteral("96"));
  QCOMPARE(int(window.HalfLifeOf(4)), 101);

  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  QCOMPARE(int(w.gene.HalfLife[3]), 88);
  QCOMPARE(int(w.gene.HalfLife[4]), 101);
  // The whole window session counts as one undo step, however many values it touched.
  QCOMPARE(w.world.document().undoStack().count(), 1);
  EditorWorld::FlushDeletes();
}

void HalfLivesWindowTest::readoutNamesTheTime_data() {
  QTest::addColumn<int>("position");
  QTest::addColumn<QString>("beside");
  QTest::addColumn<QString>("readout");
  // Each readout repeats the number beside the slider, 8 times the position, and adds the time for
  // that step: position 9 gives 72.
  QTest::newRow("instant") << 0 << "0" << "Slider: 0 (Max to 0 in apprx. Instantly)";
  QTest::newRow("step 9") << 9 << "72" << "Slider: 72 (Max to 0 in apprx. 2.5 mins)";
  QTest::newRow("slowest") << 31 << "248" << "Slider: 248 (Max to 0 in apprx. 52 years)";
}

void HalfLivesWindowTest::readoutNamesTheTime() {
  QFETCH(int, position);
  QFETCH(QString, beside);
  QFETCH(QString, readout);
  HalfLivesWorld w;
  // 130 puts the slider at 16, which no row uses. Setting a slider to the position it already has
  // emits no change signal, so the readout would not be written.
  w.gene.HalfLife[0] = 130;
  frmHalfLives& window = w.Open();
  window.scrSet->setValue(position);
  QCOMPARE(window.txtHalfLife->text(), beside);
  QCOMPARE(QString::fromStdString(w.world.host.panel2), readout);
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  // Holds for a slider moved by setValue as well as by key: the gene ends on the exact step, and
  // nothing of the 130 is left.
  QCOMPARE(int(w.gene.HalfLife[0]), 8 * position);
  EditorWorld::FlushDeletes();
}

void HalfLivesWindowTest::cancelKeepsAll256Values() {
  HalfLivesWorld w;
  // Every chemical gets a different value, from 255 down to 0, so values swapped between chemicals
  // are noticed too.
  for (std::size_t i = 0; i < 256; ++i) w.gene.HalfLife[i] = static_cast<std::uint8_t>(255 - i);
  // Takes the whole gene and not just the payload, because the mutable box changed below belongs
  // to the gene's header.
  const ByteList before = GeneBytes(w.gene);
  frmHalfLives& window = w.Open();
  // Chemical 0 goes from 255 to 240. Chemical 255 already holds 0 at the right end, so its key
  // press has no effect.
  for (int chemical : {0, 1, 100, 255}) {
    window.SelectChemical(chemical);
    StepTowardsInstant(*window.scrSet);
  }
  window.chkMutable->click();
  QTest::mouseClick(window.btnCancel, Qt::LeftButton);
  QCOMPARE(GeneBytes(w.gene), before);
  QCOMPARE(w.world.document().undoStack().count(), 0);
  EditorWorld::FlushDeletes();
}

void HalfLivesWindowTest::chemicalRenamedOnItsPageShowsAtOnce() {
  HalfLivesWorld w;
  AppContext& context = *w.world.context;
  // Named before the page and the window are built, so both start out showing "Salt".
  context.chemicals.Names[5] = "Salt";
  ChemicalPage page(context);
  page.FillChemicalListView();
  frmHalfLives& window = w.Open();
  window.SelectChemical(5);
  const QModelIndex row = window.lstChem->model()->index(5, 0);
  QCOMPARE(row.data().toString(), QStringLiteral("Salt"));

  page.ChemicalListView()->setCurrentItem(page.ChemicalListView()->topLevelItem(5));
  // Queued before the rename, which takes its new name from the prompt.
  w.world.prompts.inputs = {"Sea salt"};
  page.RenameChemical();
  // Fetches the index anew, since an index kept from before the rename need not stay valid if the
  // model is rebuilt.
  QCOMPARE(window.lstChem->model()->index(5, 0).data().toString(), QStringLiteral("Sea salt"));
  QCOMPARE(window.SelectedChemical(), 5);
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  EditorWorld::FlushDeletes();
}

void HalfLivesWindowTest::controlsAreTabbedInReadingOrder() {
  HalfLivesWorld w;
  frmHalfLives& window = w.Open();
  // The cast gives both sides of QCOMPARE the same pointer type.
  QCOMPARE(NextTabStop(window, window.lstChem), static_cast<QWidget*>(window.scrSet));
  // The number beside the slider is no tab stop: focus goes from the slider straight to the notes
  // button.
  QCOMPARE(NextTabStop(window, window.scrSet), static_cast<QWidget*>(window.btnNotes));
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  EditorWorld::FlushDeletes();
}

void HalfLivesWindowTest::theListHasTheRoomOfTheWindow() {
  HalfLivesWorld w;
  frmHalfLives& window = w.Open();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // The window keeps its size; the list shows eight whole rows or more, and
  // the slider keeps room for its 32 steps.
  QCOMPARE(window.size(), window.minimumSize());
  const int row = window.lstChem->sizeHintForRow(0);
  QVERIFY(row > 0);
  QVERIFY2(window.lstChem->viewport()->height() >= 8 * row,
           qPrintable(QStringLiteral("%1 rows").arg(double(window.lstChem->viewport()->height()) / row)));
  QVERIFY(window.scrSet->width() >= 4 * 32);
  // The names are cut with "…" rather than clipped.
  QCOMPARE(window.lstChem->textElideMode(), Qt::ElideRight);
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  EditorWorld::FlushDeletes();
}

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_MAIN(HalfLivesWindowTest)
#include "test_halflives.moc"
