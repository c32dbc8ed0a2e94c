// The shared controls of the gene editor windows: chemical picker, locus
// picker, byte slider with its readout, rule button, clamped number box,
// check boxes over bits, a byte made of parts and a fixed-length text box.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QHelpEvent>
#include <QPushButton>
#include <QToolTip>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtTest>
#include <string>
#include <vector>

#include "PlatformText.h"
#include "app/Ansi.h"
#include "genes/biochemistry/LocusVocabulary.h"
#include "genes/brain/BrainVocabulary.h"
#include "genome/controls/BitCheckBoxes.h"
#include "genome/controls/ByteParts.h"
#include "genome/controls/ByteRowList.h"
#include "genome/controls/ByteSlider.h"
#include "genome/controls/ChemicalPicker.h"
#include "genome/controls/ClampedByteBox.h"
#include "genome/controls/FixedTextBox.h"
#include "genome/controls/FoldedRowList.h"
#include "genome/controls/LocusPicker.h"
#include "genome/controls/MonikerBox.h"
#include "genome/controls/OptionButtons.h"
#include "genome/controls/PosePicker.h"
#include "genome/controls/RuleButton.h"
#include "genome/controls/SwitchedValue.h"
#include "names/ChemicalNameList.h"
#include "names/NameListModel.h"
#include "names/PoseNameList.h"

using namespace tessaly;
using LocusVocabulary::LocusRole;

// Lets the enum travel through QVariant, which addColumn and QFETCH need for the role column. The
// macro has to stand outside any namespace, with the full type name, and before the first use of
// the type in a test table.
Q_DECLARE_METATYPE(tessaly::LocusVocabulary::LocusRole)

namespace {

// Reads all rows of a list in order, so one comparison covers the number, the order and the
// wording of the rows.
QStringList Rows(const QComboBox& list) {
  QStringList rows;
  for (int i = 0; i < list.count(); ++i) rows << list.itemText(i);
  return rows;
}

// Builds the expected rows from plain literals. Latin-1 conversion is enough, as the texts passed
// in are ASCII.
QStringList Texts(std::initializer_list<const char*> texts) {
  QStringList rows;
  for (const char* text : texts) rows << QString::fromLatin1(text);
  return rows;
}

// Starts from all zero bytes and copies the given ones to the front, so Rule({200, 2, 0}) has
// zeros after its second byte. The list must not be longer than SVRuleBytes, because std::copy
// does not check the room left.
SVRule Rule(std::initializer_list<std::uint8_t> bytes) {
  SVRuleBytes rule{};
  std::copy(bytes.begin(), bytes.end(), rule.begin());
  return rule;
}

}  // namespace

// The controls are tested without a gene window. A typical test stores a value, checks what is
// shown, acts as a user would with keys or clicks, and reads the value back. The recurring
// question is what happens to a stored value the control cannot show: some controls keep it until
// the user chooses, others lower or fold it.
class ControlsTest : public QObject {
  Q_OBJECT

 private slots:
  // Windows-1252 texts at the widget boundary
  void everyByteSurvivesTheRoundTrip();
  void ansiTextsCompareAsTheirCharacters();

  // ChemicalPicker
  void chemicalRowIsTheChemicalNumber();
  void chemicalDropDownShowsRenamedChemicals();
  void chemicalDropDownRefreshCanBeTurnedOff();
  void pickersShareOneModelThatSignalsRenames();
  void longNamesAreShownShortened();
  void namesWiderThanTheBoxAreCutWithAnEllipsis();
  void posePickerRowIsThePoseNumber();
  void chemicalWithoutRowIsKeptUntilChosen();

  // ByteRowList
  void rowListNamesAndKeepsAValueWithoutRow();
  void rowListWithAFirstRowForAValue();
  void wrappedListTakesTheValueModuloItsRows();
  void cappedListShowsAValuePastItsRowsAtTheLast();

  // LocusPicker
  void locusRestoreLowersTissueAndLocus_data();
  void locusRestoreLowersTissueAndLocus();
  void locusOrganChoiceRebuildsTissuesAndLoci_data();
  void locusOrganChoiceRebuildsTissuesAndLoci();
  void locusTissueChoiceResetsTheLocus();
  void locusListsAreTabbedInOrder();

  // ByteSlider
  void sliderReadouts_data();
  void sliderReadouts();
  void sliderReversedRangeKeys_data();
  void sliderReversedRangeKeys();
  void sliderReversedRangeIsDrawnLargeValueLeft();
  void sliderStoredValues_data();
  void sliderStoredValues();
  void sliderWindowMoveCountsAsMove();

  // RuleButton
  void ruleButtonEditsThroughTheCallback();
  void ruleButtonDisabledWithItsLabel();

  // ClampedByteBox
  void numberBoxPastedTexts_data();
  void numberBoxPastedTexts();
  void numberBoxTypingKeepsTheCursor_data();
  void numberBoxTypingKeepsTheCursor();
  void numberBoxValues();

  // BitCheckBoxes
  void bitBoxesCoverTheirBitsOnly_data();
  void bitBoxesCoverTheirBitsOnly();
  void bitBoxesFollowTheKeyboard();
  void bitBoxesRefuseBadBits();

  // byte parts and fixed-length texts
  void bytePartsShowAndGiveBackTheirBitsOnly_data();
  void bytePartsShowAndGiveBackTheirBitsOnly();
  void fixedTextIsPaddedOrCut_data();
  void fixedTextIsPaddedOrCut();
  void switchedValueIsZeroWhileItsBoxIsClear();
  void monikerIsKeptUnlessEdited();
  // OptionButtons
  void optionTabStopFollowsTheCheckedButton();
};

// ---------------------------------------------------------------- chemicals

void ControlsTest::chemicalRowIsTheChemicalNumber() {
  ChemicalNameList chemicals;
  chemicals.Names[12] = "Glucose";
  chemicals.Names[200] = "Caf\xE9";  // an ANSI byte shown as its character
  // The name table reaches past the byte range, but this entry must not become a row: the count
  // below stays 256.
  chemicals.Names[256] = "never shown";
  NameListModel names(chemicals.ShownNames());
  ChemicalPicker picker(names);

  QCOMPARE(picker.count(), 256);
  QCOMPARE(picker.itemText(0), QStringLiteral("<none>"));
  QCOMPARE(picker.itemText(12), QStringLiteral("Glucose"));
  QCOMPARE(picker.itemText(200), QString::fromUtf8("Caf\xC3\xA9"));
  QCOMPARE(picker.itemText(255), QStringLiteral("255"));
  QCOMPARE(picker.Chemical(), 0);

  picker.SetChemical(12);
  QCOMPARE(picker.currentIndex(), 12);
  QCOMPARE(picker.Chemical(), 12);

  // The user chooses with the keyboard; the chosen row is the number.
  QTest::keyClick(&picker, Qt::Key_Down);
  QCOMPARE(picker.Chemical(), 13);
}

// Renames made in the name table without a Refresh() of the model reach the picker when its list
// drops down. The chosen chemical must stay where it is meanwhile.
void ControlsTest::chemicalDropDownShowsRenamedChemicals() {
  ChemicalNameList chemicals;
  NameListModel names(chemicals.ShownNames());
  ChemicalPicker picker(names);
  picker.show();
  picker.SetChemical(5);
  // Created after SetChemical(5), so that selection is not counted and any later signal would come
  // from the refill.
  QSignalSpy changes(&picker, &QComboBox::currentIndexChanged);

  chemicals.Names[5] = "Zinc";
  chemicals.Names[9] = "Iron";
  QCOMPARE(picker.itemText(5), QStringLiteral("5"));  // not before it drops down

  picker.showPopup();
  QCOMPARE(picker.itemText(5), QStringLiteral("Zinc"));
  QCOMPARE(picker.itemText(9), QStringLiteral("Iron"));
  QCOMPARE(picker.count(), 256);
  QCOMPARE(picker.Chemical(), 5);
  QCOMPARE(changes.count(), 0);  // refilling is no change of chemical
  picker.hidePopup();
}

// With following turned off, neither dropping the list down nor refreshing the shared model may
// change the rows. The texts have to stay at what was shown before the rename.
void ControlsTest::chemicalDropDownRefreshCanBeTurnedOff() {
  ChemicalNameList chemicals;
  NameListModel names(chemicals.ShownNames());
  ChemicalPicker picker(names);
  picker.SetFollowsRenames(false);
  QVERIFY(!picker.FollowsRenames());
  picker.show();
  picker.SetChemical(7);

  chemicals.Names[7] = "Lead";
  picker.showPopup();
  QCOMPARE(picker.itemText(7), QStringLiteral("7"));
  picker.hidePopup();
  names.Refresh();  // as the chemical page does after a rename
  QCOMPARE(picker.itemText(7), QStringLiteral("7"));
  QCOMPARE(picker.count(), 256);

  // Following again shows the list as it is now, on the same chemical.
  picker.SetFollowsRenames(true);
  QCOMPARE(picker.itemText(7), QStringLiteral("Lead"));
  QCOMPARE(picker.Chemical(), 7);
}

// Two pickers share one model, so a single Refresh() has to reach both without disturbing the row
// chosen in either.
void ControlsTest::pickersShareOneModelThatSignalsRenames() {
  ChemicalNameList chemicals;
  NameListModel names(chemicals.ShownNames());
  ChemicalPicker first(names);
  ChemicalPicker second(names);
  first.SetChemical(5);
  second.SetChemical(9);
  QCOMPARE(first.model(), second.model());
  QCOMPARE(names.rowCount(), 256);
  QCOMPARE(names.ShownNames().at(255), QStringLiteral("255"));
  // One spy watches the model for changed rows, the other watches a box for a change of selection.
  // A rename must trigger the first and leave the second silent.
  QSignalSpy changed(&names, &QAbstractItemModel::dataChanged);
  QSignalSpy chosen(&first, &QComboBox::currentIndexChanged);

  chemicals.Names[5] = "Zinc";
  chemicals.Names[6] = "Iron";
  chemicals.Names[200] = "Tin";
  names.Refresh();
  // One signal per run of changed rows; each box shows the new name at once.
  QCOMPARE(changed.count(), 2);
  // Arguments 0 and 1 of dataChanged are the top and bottom of the changed range. Rows 5 and 6 are
  // neighbours and share one signal; row 200 stands apart and gets its own, which makes two.
  QCOMPARE(changed.at(0).at(0).value<QModelIndex>().row(), 5);
  QCOMPARE(changed.at(0).at(1).value<QModelIndex>().row(), 6);
  QCOMPARE(changed.at(1).at(0).value<QModelIndex>().row(), 200);
  QCOMPARE(first.currentText(), QStringLiteral("Zinc"));
  QCOMPARE(second.itemText(200), QStringLiteral("Tin"));
  QCOMPARE(first.Chemical(), 5);
  QCOMPARE(chosen.count(), 0);

  names.Refresh();  // nothing changed: nothing signalled
  QCOMPARE(changed.count(), 2);
}

// Three lengths are tried: far too long, exactly at the limit and one over it. Cutting applies to
// the shown text alone, never to the stored name.
void ControlsTest::longNamesAreShownShortened() {
  ChemicalNameList chemicals;
  chemicals.Names[3] = std::string(0xFFFF, 'x');
  chemicals.Names[4] = std::string(NameListModel::ShownLength, 'y');  // just fits
  chemicals.Names[5] = std::string(NameListModel::ShownLength + 1, 'z');
  NameListModel names(chemicals.ShownNames());
  ChemicalPicker picker(names);

  // The ellipsis counts towards the limit, so one character fewer of the name is shown and the
  // result is exactly ShownLength long.
  const QString shortened = QString(NameListModel::ShownLength - 1, QLatin1Char('x')) + QChar(0x2026);
  QCOMPARE(picker.itemText(3), shortened);
  QCOMPARE(picker.itemText(4), QString(NameListModel::ShownLength, QLatin1Char('y')));
  QCOMPARE(picker.itemText(5).size(), NameListModel::ShownLength);
  QVERIFY(picker.itemText(5).endsWith(QChar(0x2026)));

  // The names themselves stay whole.
  QCOMPARE(chemicals.Names[3].size(), std::size_t(0xFFFF));
}

// This cut depends on the width of the box in pixels, unlike the limit on characters in the test
// before. The name is 38 characters long and the box is held at 120 pixels.
void ControlsTest::namesWiderThanTheBoxAreCutWithAnEllipsis() {
  ChemicalNameList chemicals;
  const std::string full = "Anti-oxidising hydroxy-carbon compound";
  chemicals.Names[3] = full;
  chemicals.Names[4] = "Short";
  NameListModel names(chemicals.ShownNames());
  ChemicalPicker picker(names);
  picker.setFixedWidth(120);
  picker.SetNumber(3);
  picker.show();
  // The picture taken below is meaningful once the window is really on screen with its final size
  // and style.
  QVERIFY(QTest::qWaitForWindowExposed(&picker));

  const QString shown = picker.ShownText();
  QVERIFY(shown.endsWith(QChar(0x2026)));
  // With the ellipsis taken off, what remains must be the beginning of the full name.
  QVERIFY(QString::fromStdString(full).startsWith(shown.chopped(1)));
  // The long name looks as the cut text does when that is the name.
  const QImage drawn = picker.grab().toImage();
  // The shown text can be stored as a name because the ellipsis has a byte of its own in
  // Windows-1252. Drawn as a complete name, it must give the same picture as the long name did
  // when cut.
  chemicals.Names[3] = ToAnsi(shown);
  names.Refresh();
  QCOMPARE(picker.ShownText(), shown);
  QCOMPARE(drawn, picker.grab().toImage());
  chemicals.Names[3] = full;
  names.Refresh();

  // The tooltip shows the name whole; a name that fits has none.
  const QPoint inside(10, picker.height() / 2);
  // A help event is what Qt sends when the mouse rests on a widget. Sending it by hand avoids
  // waiting for the hover delay. The same event serves again for the short name.
  QHelpEvent help(QEvent::ToolTip, inside, picker.mapToGlobal(inside));
  QApplication::sendEvent(&picker, &help);
  QTRY_COMPARE(QToolTip::text(), QString::fromStdString(full));
  picker.SetNumber(4);
  QCOMPARE(picker.ShownText(), QStringLiteral("Short"));
  QApplication::sendEvent(&picker, &help);
  // Hiding a tooltip may take a moment, so the check is repeated until it holds or times out.
  QTRY_VERIFY(!QToolTip::isVisible());
}

// Poses follow the same scheme as chemicals, with 100 rows for 0 to 99. Entry 100 of the name
// table is not shown, and a stored pose of 120 has no row but is kept.
void ControlsTest::posePickerRowIsThePoseNumber() {
  PoseNameList poses;
  poses.Names[3] = "Sitting";
  poses.Names[100] = "never shown";
  NameListModel names(poses.ShownNames());
  PosePicker picker(names);
  picker.show();
  QCOMPARE(picker.count(), 100);
  QCOMPARE(picker.itemText(3), QStringLiteral("Sitting"));
  QCOMPARE(picker.itemText(99), QStringLiteral("99"));
  picker.SetPose(3);
  QCOMPARE(picker.currentText(), QStringLiteral("Sitting"));
  picker.SetPose(120);
  QCOMPARE(picker.placeholderText(), QStringLiteral("(pose 120)"));
  QVERIFY(picker.ShowsUnlistedRow());
  QCOMPARE(picker.Pose(), 120);

  poses.Names[3] = "Standing";
  names.Refresh();
  QCOMPARE(picker.itemText(3), QStringLiteral("Standing"));
  // Refreshing the names must not drop a value that has no row: the pose is still 120 and not -1
  // or 0.
  QCOMPARE(picker.Pose(), 120);
}

void ControlsTest::chemicalWithoutRowIsKeptUntilChosen() {
  ChemicalNameList chemicals;
  NameListModel names(chemicals.ShownNames());
  ChemicalPicker picker(names);
  picker.show();

  // 256 is the first number past the rows, 300 lies further out, and -1 is also the combo box's
  // own index for no selection. All three must come back unchanged.
  for (int unlisted : {256, 300, -1}) {
    picker.SetChemical(unlisted);
    QCOMPARE(picker.currentIndex(), -1);
    QCOMPARE(picker.Chemical(), unlisted);
    QCOMPARE(picker.placeholderText(), QStringLiteral("(chemical %1)").arg(unlisted));
    picker.showPopup();  // the refill keeps "no row"
    picker.hidePopup();
    QCOMPARE(picker.currentIndex(), -1);
    QCOMPARE(picker.Chemical(), unlisted);
  }

  picker.setCurrentIndex(3);  // a row chosen replaces it
  QCOMPARE(picker.Chemical(), 3);
  picker.SetChemical(40);
  QCOMPARE(picker.Chemical(), 40);
}

// ----------------------------------------------------------------- row list

void ControlsTest::rowListNamesAndKeepsAValueWithoutRow() {
  ByteRowList list;
  for (const char* name : BrainVocabulary::DecisionNames) list.addItem(QString::fromLatin1(name));
  list.show();
  QCOMPARE(list.Row(), 0);

  // The text passed along is meant for values without a row. 11 has one, so the row's own name
  // must win.
  list.SetRow(11, QStringLiteral("(decision 11)"));
  QCOMPARE(list.currentText(), QStringLiteral("Travel east"));
  QCOMPARE(list.Row(), 11);
  QVERIFY(!list.ShowsUnlistedRow());

  for (int unlisted : {16, 255}) {
    list.SetRow(unlisted, QStringLiteral("(decision %1)").arg(unlisted));
    QCOMPARE(list.currentIndex(), -1);
    QCOMPARE(list.placeholderText(), QStringLiteral("(decision %1)").arg(unlisted));
    QVERIFY(list.ShowsUnlistedRow());
    QCOMPARE(list.Row(), unlisted);
  }

  // The user picks a row with the keyboard: it replaces the kept value.
  list.setFocus();
  // End selects the last of the 16 rows, number 15. From then on the kept 255 must no longer come
  // back.
  QTest::keyClick(&list, Qt::Key_End);
  QCOMPARE(list.Row(), 15);
  QVERIFY(!list.ShowsUnlistedRow());

  // A listed row after an unlisted one forgets the unlisted one.
  list.SetRow(200, QStringLiteral("(decision 200)"));
  list.SetRow(3, QStringLiteral("(decision 3)"));
  // Clears the selection with no value kept. The answer is then 0; a 200 here would mean the older
  // unlisted value had survived SetRow(3).
  list.setCurrentIndex(-1);
  QCOMPARE(list.Row(), 0);
}

// With a special first row, the stored value and the row number no longer agree. The list has to
// convert in both directions.
void ControlsTest::rowListWithAFirstRowForAValue() {
  // The stimulus window's sensory neurones: row 0 "<none>" is 255, row r
  // neurone r - 1.
  ByteRowList list;
  for (const char* name : BrainVocabulary::SensoryNames) list.addItem(QString::fromLatin1(name));
  list.SetFirstRowValue(255);
  list.SetUnlistedFormat(QStringLiteral("(neurone %1)"));
  const int rows = list.count();
  struct Case {
    int value;
    int row;
  };
  // The cases cover the special value (255 at row 0), the first neurone (0 at row 1), an inner one
  // (5 at row 6) and the last one that still has a row (rows - 2 at rows - 1).
  for (const Case c : {Case{255, 0}, Case{0, 1}, Case{5, 6}, Case{rows - 2, rows - 1}}) {
    list.SetStoredValue(c.value);
    QCOMPARE(list.currentIndex(), c.row);
    QCOMPARE(list.StoredValue(), c.value);
  }
  // A neurone past the rows is named and kept until a row is chosen.
  list.SetStoredValue(rows - 1);
  // The value rows - 1 would need row number rows, one past the last, so it is the smallest value
  // without a row.
  QCOMPARE(list.currentIndex(), -1);
  QCOMPARE(list.placeholderText(), QStringLiteral("(neurone %1)").arg(rows - 1));
  QCOMPARE(list.StoredValue(), rows - 1);
  list.setCurrentIndex(0);
  QCOMPARE(list.StoredValue(), 255);
}

// Unlike ByteRowList, this list does not keep a value it has no row for. With four rows, 6 becomes
// 6 mod 4 = 2 and 255 becomes 3, and StoredValue() returns the folded number.
void ControlsTest::wrappedListTakesTheValueModuloItsRows() {
  FoldedRowList list(FoldedRowList::Fold::Modulo);
  QCOMPARE(list.StoredValue(), 0);
  // With an empty list there is nothing to take the remainder by. The call must simply leave no
  // row selected instead of dividing by zero.
  list.SetStoredValue(3);  // no rows yet
  QCOMPARE(list.currentIndex(), -1);
  for (const char* spread : {"--- Flat", "/\\ Normal", "|\\ Saw", "/| waS"}) list.addItem(QString::fromLatin1(spread));
  for (const auto& [stored, row] : {std::pair{0, 0}, std::pair{3, 3}, std::pair{6, 2}, std::pair{255, 3}}) {
    list.SetStoredValue(stored);
    QCOMPARE(list.currentIndex(), row);
    QCOMPARE(list.StoredValue(), row);
  }
}

// The other way of folding: anything past the last row lands on it. With four rows, 4 and 200 both
// show row 3, and 3 is also what is read back.
void ControlsTest::cappedListShowsAValuePastItsRowsAtTheLast() {
  FoldedRowList list(FoldedRowList::Fold::ToLastRow);
  for (const char* token : {"<end>", "0", "1", "<ERROR>"}) list.addItem(QString::fromLatin1(token));
  for (const auto& [stored, row] : {std::pair{0, 0}, std::pair{2, 2}, std::pair{3, 3}, std::pair{4, 3}, std::pair{200, 3}}) {
    list.SetStoredValue(stored);
    QCOMPARE(list.currentIndex(), row);
    QCOMPARE(list.StoredValue(), row);
  }
}

// -------------------------------------------------------------------- locus

void ControlsTest::locusRestoreLowersTissueAndLocus_data() {
  QTest::addColumn<LocusRole>("role");
  QTest::addColumn<QList<int>>("stored");
  QTest::addColumn<QList<int>>("shown");
  QTest::addColumn<QString>("tissueText");
  QTest::addColumn<QString>("locusText");

  const auto R = LocusRole::Receptor;
  const auto E = LocusRole::Emitter;
  // All three numbers have rows here, so the address must come through unchanged. The other rows
  // each lower at least one number.
  QTest::newRow("in range, kept") << R << QList<int>{1, 4, 9} << QList<int>{1, 4, 9} << "Sensorimotor"
                                  << "Special gait 1";
  QTest::newRow("creature tissue 9 -> Drive levels")
      << R << QList<int>{1, 9, 0} << QList<int>{1, 5, 0} << "Drive levels"
      << QString::fromLatin1(BrainVocabulary::DriveNames[0]);
  QTest::newRow("brain tissue 200 -> lobe 31") << E << QList<int>{0, 200, 0} << QList<int>{0, 31, 0} << "Lobe 31"
                                                << "Lobe activity";
  // The number of loci depends on the role. A receptor has 33 in a brain lobe, so 40 is lowered to
  // 32. An emitter has 19, so the same 40 is lowered to 18 in the row after this.
  QTest::newRow("receptor brain locus 40") << R << QList<int>{0, 0, 40} << QList<int>{0, 0, 32}
                                           << QString::fromLatin1(BrainVocabulary::LobeRoleNames[0])
                                           << "Cell(15) State";
  QTest::newRow("emitter brain locus 40") << E << QList<int>{0, 3, 40} << QList<int>{0, 3, 18}
                                          << QString::fromLatin1(BrainVocabulary::LobeRoleNames[3])
                                          << "Cell(15) Output";
  // This tissue offers an emitter a single locus, so every stored locus ends at 0.
  QTest::newRow("emitter somatic has one locus") << E << QList<int>{1, 0, 3} << QList<int>{1, 0, 0} << "Somatic"
                                                 << "Muscle energy used";
  QTest::newRow("receptor immune has one locus") << R << QList<int>{1, 3, 4} << QList<int>{1, 3, 0} << "Immune"
                                                 << "Die if non-zero!";
  // The tissue has to be lowered first, 255 to 5, since the locus limit is that of the tissue
  // finally shown: its last locus is 15.
  QTest::newRow("both lowered") << R << QList<int>{1, 255, 255} << QList<int>{1, 5, 15} << "Drive levels"
                                << QString::fromLatin1(BrainVocabulary::DriveNames[15]);
  // There are two organs, so 7 is lowered to 1. Tissue 2 and locus 1 are then judged against that
  // organ and fit.
  QTest::newRow("organ beyond the organs") << R << QList<int>{7, 2, 1} << QList<int>{1, 2, 1} << "Reproductive"
                                           << "Receptive to sperm if >0";
}

// Checks the address in three ways: as returned by SetAddress, as read back from the picker, and
// as the texts on screen. They must agree, or a window would save something other than what it
// shows.
void ControlsTest::locusRestoreLowersTissueAndLocus() {
  QFETCH(LocusRole, role);
  QFETCH(QList<int>, stored);
  QFETCH(QList<int>, shown);
  QFETCH(QString, tissueText);
  QFETCH(QString, locusText);

  LocusPicker picker(role);
  // Start from another address so that every list has to follow.
  picker.SetAddress(1, 4, 3);

  // The returned address is the one actually shown, which may be lower than the one asked for.
  const LocusPicker::Address restored = picker.SetAddress(stored[0], stored[1], stored[2]);
  const LocusPicker::Address expected{static_cast<std::uint8_t>(shown[0]), static_cast<std::uint8_t>(shown[1]),
                                      static_cast<std::uint8_t>(shown[2])};
  QVERIFY(restored == expected);
  QVERIFY(picker.SelectedAddress() == expected);
  QCOMPARE(picker.TissueList()->currentText(), tissueText);
  QCOMPARE(picker.LocusList()->currentText(), locusText);
  // The locus list is the one of the shown organ and tissue.
  QCOMPARE(picker.LocusList()->count(),
           static_cast<int>(LocusVocabulary::LocusNames(shown[0], shown[1], role).size()));
}

void ControlsTest::locusOrganChoiceRebuildsTissuesAndLoci_data() {
  QTest::addColumn<LocusRole>("role");
  QTest::addColumn<QString>("firstLocus");
  QTest::addColumn<int>("brainLoci");
  QTest::newRow("receptor") << LocusRole::Receptor << "Threshold" << 33;
  QTest::newRow("emitter") << LocusRole::Emitter << "Lobe activity" << 19;
}

// The three lists depend on each other from left to right: choosing an organ refills the tissues,
// and this in turn refills the loci. Both directions are tried, brain and back.
void ControlsTest::locusOrganChoiceRebuildsTissuesAndLoci() {
  QFETCH(LocusRole, role);
  QFETCH(QString, firstLocus);
  QFETCH(int, brainLoci);

  LocusPicker picker(role);
  QCOMPARE(Rows(*picker.OrganList()), Texts({"Brain", "Creature"}));
  QCOMPARE(picker.OrganList()->objectName(), QStringLiteral("lstOrgan"));
  QCOMPARE(picker.TissueList()->objectName(), QStringLiteral("lstTissue"));
  QCOMPARE(picker.LocusList()->objectName(), QStringLiteral("lstLocus"));

  picker.SetAddress(1, 2, 1);
  QSignalSpy changes(&picker, &LocusPicker::addressChanged);

  // The user goes up from "Creature" to "Brain" with the keyboard.
  QTest::keyClick(picker.OrganList(), Qt::Key_Up);
  QCOMPARE(picker.OrganList()->currentIndex(), 0);
  // Checked as more than none and not as an exact count, because rebuilding two lists may announce
  // the address more than once.
  QVERIFY(changes.count() > 0);

  const QStringList tissues = Rows(*picker.TissueList());
  QCOMPARE(tissues.size(), 32);
  // The first eight lobes have names of their own; lobes 8 to 31 are shown by number.
  for (int lobe = 0; lobe < 8; ++lobe) {
    QCOMPARE(tissues[lobe], QString::fromLatin1(BrainVocabulary::LobeRoleNames[static_cast<std::size_t>(lobe)]));
  }
  QCOMPARE(tissues[8], QStringLiteral("Lobe 8"));
  QCOMPARE(tissues[31], QStringLiteral("Lobe 31"));
  QCOMPARE(picker.TissueList()->currentIndex(), 0);
  QCOMPARE(picker.LocusList()->count(), brainLoci);
  QCOMPARE(picker.LocusList()->currentText(), firstLocus);
  // Tissue 2 and locus 1 were selected before. Under the new organ they would mean something else,
  // so both go back to 0.
  QVERIFY(picker.SelectedAddress() == (LocusPicker::Address{0, 0, 0}));

  // And back to "Creature": the six tissues, the first one's loci.
  QTest::keyClick(picker.OrganList(), Qt::Key_Down);
  QCOMPARE(Rows(*picker.TissueList()),
           Texts({"Somatic", "Circulatory", "Reproductive", "Immune", "Sensorimotor", "Drive levels"}));
  QCOMPARE(picker.TissueList()->currentIndex(), 0);
  QCOMPARE(picker.LocusList()->currentIndex(), 0);
}

// Choosing a tissue must put the locus back to the first, even between two lobes whose loci have
// the same names.
void ControlsTest::locusTissueChoiceResetsTheLocus() {
  LocusPicker picker(LocusRole::Receptor);
  picker.SetAddress(0, 2, 20);
  const QStringList brainLoci = Rows(*picker.LocusList());

  // Another lobe: the same loci, the selection back at the first.
  QTest::keyClick(picker.TissueList(), Qt::Key_Down);
  QCOMPARE(picker.TissueList()->currentIndex(), 3);
  QCOMPARE(Rows(*picker.LocusList()), brainLoci);
  QCOMPARE(picker.LocusList()->currentIndex(), 0);

  // Another creature tissue: its own loci.
  picker.SetAddress(1, 0, 6);
  // Confirms that row 6 was really selected, so the 0 found after the key press is a reset and not
  // a leftover.
  QCOMPARE(picker.LocusList()->currentText(), QStringLiteral("die of old age"));
  QTest::keyClick(picker.TissueList(), Qt::Key_Down);
  QCOMPARE(picker.TissueList()->currentText(), QStringLiteral("Circulatory"));
  QCOMPARE(picker.LocusList()->count(), 8);
  QCOMPARE(picker.LocusList()->currentText(), QStringLiteral("Floating recep-emit 0"));
  QVERIFY(picker.SelectedAddress() == (LocusPicker::Address{1, 1, 0}));
}

// Tab has to run through organ, tissue and locus. As focus proxy, the organ list receives the
// focus when a window gives it to the picker.
void ControlsTest::locusListsAreTabbedInOrder() {
  QWidget window;
  LocusPicker picker(LocusRole::Emitter);
  picker.setParent(&window);
  QCOMPARE(picker.focusProxy(), picker.OrganList());
  QCOMPARE(picker.OrganList()->nextInFocusChain(), picker.TissueList());
  QCOMPARE(picker.TissueList()->nextInFocusChain(), picker.LocusList());
  for (QComboBox* list : {picker.OrganList(), picker.TissueList(), picker.LocusList()}) {
    QVERIFY(list->focusPolicy() & Qt::TabFocus);
  }
}

// ------------------------------------------------------------------ sliders

void ControlsTest::sliderReadouts_data() {
  QTest::addColumn<bool>("decay");
  QTest::addColumn<int>("position");
  QTest::addColumn<QString>("text");
  QTest::newRow("plain") << false << 200 << "Slider: 200";
  QTest::newRow("plain zero") << false << 0 << "Slider: 0";
  QTest::newRow("decay 0") << true << 0 << "Slider: 0 (Max to 0 in apprx. Instantly)";
  QTest::newRow("decay 4") << true << 4 << "Slider: 32 (Max to 0 in apprx. 5 secs)";
  QTest::newRow("decay 31") << true << 31 << "Slider: 248 (Max to 0 in apprx. 52 years)";
}

void ControlsTest::sliderReadouts() {
  QFETCH(bool, decay);
  QFETCH(int, position);
  QFETCH(QString, text);

  // Decay() hands back a plain pointer made for the caller, so the unique_ptr takes ownership of
  // either slider and frees it at the end of the row.
  std::unique_ptr<ByteSlider> slider(decay ? ByteSlider::Decay() : new ByteSlider(0, 255, 16));
  std::vector<std::string> readouts;
  connect(slider.get(), &ByteSlider::readout, this, [&](const std::string& t) { readouts.push_back(t); });
  // Start away from the position so that moving there is a change.
  slider->setValue(position == 1 ? 2 : 1);
  readouts.clear();

  slider->setValue(position);
  // One move must give exactly one readout. ReadoutText() has to produce the same text when asked
  // directly.
  QCOMPARE(readouts.size(), std::size_t{1});
  QCOMPARE(QString::fromStdString(readouts[0]), text);
  QCOMPARE(QString::fromStdString(slider->ReadoutText()), text);
}

// The keys are meant as they look on screen. Right goes towards the right end even when the
// smaller value is there, so on a reversed slider it lowers the value.
void ControlsTest::sliderReversedRangeKeys_data() {
  QTest::addColumn<int>("left");
  QTest::addColumn<int>("right");
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("expected");

  // Reversed: the left end holds the larger value.
  QTest::newRow("31..0 right from left end") << 31 << 0 << 31 << int(Qt::Key_Right) << 30;
  // At an end, the key that points outwards must do nothing. The test then also expects Moved() to
  // stay false.
  QTest::newRow("31..0 left at left end") << 31 << 0 << 31 << int(Qt::Key_Left) << 31;
  QTest::newRow("31..0 left from right end") << 31 << 0 << 0 << int(Qt::Key_Left) << 1;
  QTest::newRow("31..0 right at right end") << 31 << 0 << 0 << int(Qt::Key_Right) << 0;
  QTest::newRow("255..1 right from left end") << 255 << 1 << 255 << int(Qt::Key_Right) << 254;
  QTest::newRow("255..1 right at right end") << 255 << 1 << 1 << int(Qt::Key_Right) << 1;
  // The page step is 16, so from 1 the value goes up to 17, and in the next row it goes from 255
  // down to 239. Page Down goes left and Page Up goes right, whatever the direction of the range.
  QTest::newRow("255..1 page left from right end") << 255 << 1 << 1 << int(Qt::Key_PageDown) << 17;
  QTest::newRow("255..1 page right from left end") << 255 << 1 << 255 << int(Qt::Key_PageUp) << 239;
  // Home and End go to the left and right ends on screen.
  QTest::newRow("31..0 home from right end") << 31 << 0 << 0 << int(Qt::Key_Home) << 31;
  QTest::newRow("31..0 end from left end") << 31 << 0 << 31 << int(Qt::Key_End) << 0;
  QTest::newRow("31..0 home at left end") << 31 << 0 << 31 << int(Qt::Key_Home) << 31;
  QTest::newRow("255..1 end from middle") << 255 << 1 << 100 << int(Qt::Key_End) << 1;
  // Ordinary range.
  QTest::newRow("0..255 right") << 0 << 255 << 10 << int(Qt::Key_Right) << 11;
  QTest::newRow("0..255 left") << 0 << 255 << 10 << int(Qt::Key_Left) << 9;
  QTest::newRow("1..255 left at left end") << 1 << 255 << 1 << int(Qt::Key_Left) << 1;
  QTest::newRow("0..255 home") << 0 << 255 << 10 << int(Qt::Key_Home) << 0;
  QTest::newRow("0..255 end") << 0 << 255 << 10 << int(Qt::Key_End) << 255;
}

void ControlsTest::sliderReversedRangeKeys() {
  QFETCH(int, left);
  QFETCH(int, right);
  QFETCH(int, start);
  QFETCH(int, key);
  QFETCH(int, expected);

  ByteSlider slider(left, right, 16);
  QCOMPARE(slider.LeftEnd(), left);
  QCOMPARE(slider.RightEnd(), right);
  // Qt needs the minimum to be the smaller number, so a range given as 31 to 0 is held as 0 to 31
  // and the reversal is kept apart from it.
  QCOMPARE(slider.minimum(), std::min(left, right));
  QCOMPARE(slider.maximum(), std::max(left, right));
  slider.SetStoredValue(start);
  QTest::keyClick(&slider, static_cast<Qt::Key>(key));
  QCOMPARE(slider.value(), expected);
  // A key that changes nothing must not count as a move, or a stored value the slider cannot show
  // would be overwritten by mere key presses at the end.
  QCOMPARE(slider.Moved(), expected != start);
}

void ControlsTest::sliderReversedRangeIsDrawnLargeValueLeft() {
  // A click in the groove moves the handle towards the click; on a reversed
  // slider a click near the left end must raise the value.
  for (const bool reversed : {true, false}) {
    ByteSlider slider(reversed ? 31 : 0, reversed ? 0 : 31, 1);
    slider.resize(300, 24);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    // The handle starts at the right end, so a click near the left edge has the whole groove to
    // move along and its direction is clear.
    slider.setValue(reversed ? 0 : 31);  // the right end
    // The click lands 4 pixels from the left edge at half height. Just the direction is checked,
    // as the distance moved per click is not the point here.
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(4, slider.height() / 2));
    if (reversed) {
      QVERIFY2(slider.value() > 0, "a click at the left moved a reversed slider the wrong way");
    } else {
      QVERIFY2(slider.value() < 31, "a click at the left moved an ordinary slider the wrong way");
    }
  }
}

// The last column is what gets written back when the user leaves the slider alone. It equals the
// stored value when that lies beyond the range, and multiplier times position otherwise.
void ControlsTest::sliderStoredValues_data() {
  QTest::addColumn<int>("left");
  QTest::addColumn<int>("right");
  QTest::addColumn<int>("multiplier");
  QTest::addColumn<bool>("roundDown");
  QTest::addColumn<int>("stored");
  QTest::addColumn<int>("position");
  QTest::addColumn<int>("unmovedValue");

  // Decay sliders: position = value / 8 rounded half to even; an unmoved
  // in-range value is written as 8 x position.
  QTest::newRow("13 -> 2, writes 16") << 31 << 0 << 8 << false << 13 << 2 << 16;
  // Rounding half to even decides this row and the next two: 4 / 8 = 0.5 goes to 0, 12 / 8 = 1.5
  // goes to 2, and 20 / 8 = 2.5 goes to 2 as well.
  QTest::newRow("4 -> 0") << 31 << 0 << 8 << false << 4 << 0 << 0;
  QTest::newRow("12 -> 2") << 31 << 0 << 8 << false << 12 << 2 << 16;
  QTest::newRow("20 -> 2") << 31 << 0 << 8 << false << 20 << 2 << 16;
  QTest::newRow("33 -> 4") << 31 << 0 << 8 << false << 33 << 4 << 32;
  QTest::newRow("248 -> 31") << 31 << 0 << 8 << false << 248 << 31 << 248;
  // 251 / 8 is about 31.4 and rounds to 31, still in range, so 248 is written. 252 / 8 = 31.5
  // rounds to 32, past the end, which is where keeping the value begins.
  QTest::newRow("251 -> 31") << 31 << 0 << 8 << false << 251 << 31 << 248;
  // Beyond the left end: shown there, kept as it is.
  QTest::newRow("252 kept") << 31 << 0 << 8 << false << 252 << 31 << 252;
  QTest::newRow("255 kept") << 31 << 0 << 8 << false << 255 << 31 << 255;
  // Rounding down (the half-lives slider).
  QTest::newRow("down 255 -> 31") << 31 << 0 << 8 << true << 255 << 31 << 248;
  QTest::newRow("down 100 -> 12") << 31 << 0 << 8 << true << 100 << 12 << 96;
  // The row that tells the two roundings apart: 108 / 8 = 13.5 goes down to 13, while half to even
  // would give 14. For 100 / 8 = 12.5 both give 12.
  QTest::newRow("down 108 -> 13") << 31 << 0 << 8 << true << 108 << 13 << 104;
  // Plain sliders.
  QTest::newRow("plain 200") << 0 << 255 << 1 << false << 200 << 200 << 200;
  QTest::newRow("plain 0 below 1..255 kept") << 1 << 255 << 1 << false << 0 << 1 << 0;
  QTest::newRow("plain 0 below 255..1 kept") << 255 << 1 << 1 << false << 0 << 1 << 0;
  // The slider stands at its nearest end, 8, yet 20 is written back as long as nobody moves it.
  QTest::newRow("plain 20 beyond 0..8 kept") << 0 << 8 << 1 << false << 20 << 8 << 20;
}

// Follows one stored value through three stages: shown and left alone, moved a step and back by
// keys, and shown again. The value written depends on whether the slider has been moved, not just
// on where it stands.
void ControlsTest::sliderStoredValues() {
  QFETCH(int, left);
  QFETCH(int, right);
  QFETCH(int, multiplier);
  QFETCH(bool, roundDown);
  QFETCH(int, stored);
  QFETCH(int, position);
  QFETCH(int, unmovedValue);

  ByteSlider slider(left, right, 1);
  slider.SetMultiplier(multiplier);
  if (roundDown) slider.SetRounding(ByteSlider::Rounding::Down);
  std::vector<int> announced;
  connect(&slider, &ByteSlider::storedValueChanged, this, [&](int v) { announced.push_back(v); });

  // Moved away first, so that showing the value moves it back.
  slider.setValue(slider.maximum());
  // When the expected position is the maximum itself, the minimum is the place to start from, so
  // that showing the value is a real change of position.
  if (position == slider.maximum()) slider.setValue(slider.minimum());
  QVERIFY(slider.Moved());
  announced.clear();

  slider.SetStoredValue(stored);
  QCOMPARE(slider.value(), position);
  QCOMPARE(slider.PositionFor(stored), position);
  QVERIFY(!slider.Moved());
  QCOMPARE(slider.StoredValue(), unmovedValue);
  // Showing a value must announce it exactly once, and as the value that would be written: 252 and
  // not 248 for a kept 252.
  QCOMPARE(announced, std::vector<int>{unmovedValue});

  // Moved by the user and back: now the position is what counts.
  const bool atMinimum = slider.value() == slider.minimum();
  // Goes one step away from the present end and then back by the opposite key. At the minimum the
  // first step has to raise the value, which on a reversed slider is the left key.
  QTest::keyClick(&slider, atMinimum ? (slider.IsReversed() ? Qt::Key_Left : Qt::Key_Right)
                                     : (slider.IsReversed() ? Qt::Key_Right : Qt::Key_Left));
  QVERIFY(slider.Moved());
  QCOMPARE(slider.StoredValue(), multiplier * slider.value());
  QTest::keyClick(&slider, atMinimum ? (slider.IsReversed() ? Qt::Key_Right : Qt::Key_Left)
                                     : (slider.IsReversed() ? Qt::Key_Left : Qt::Key_Right));
  QCOMPARE(slider.value(), position);
  // The position is the same as before, but the slider has now been moved, so a kept value is
  // gone: 255 was to be written unmoved, and now it is 8 x 31 = 248.
  QCOMPARE(slider.StoredValue(), multiplier * position);

  // Showing the value again forgets the move.
  slider.SetStoredValue(stored);
  QCOMPARE(slider.StoredValue(), unmovedValue);
}

void ControlsTest::sliderWindowMoveCountsAsMove() {
  // A window's own setValue (a min/max interlock) is a change like the user's.
  ByteSlider slider(0, 8, 2);
  // 20 lies beyond the right end of 8, so it is kept. This gives the move that follows something
  // to replace.
  slider.SetStoredValue(20);
  QCOMPARE(slider.StoredValue(), 20);
  std::vector<std::string> readouts;
  connect(&slider, &ByteSlider::readout, this, [&](const std::string& t) { readouts.push_back(t); });
  slider.setValue(3);
  QVERIFY(slider.Moved());
  QCOMPARE(slider.StoredValue(), 3);
  QCOMPARE(readouts, std::vector<std::string>{"Slider: 3"});

  // The readout of a kept value names the value that will be written.
  std::unique_ptr<ByteSlider> decay(ByteSlider::Decay());
  std::vector<std::string> decayReadouts;
  connect(decay.get(), &ByteSlider::readout, this, [&](const std::string& t) { decayReadouts.push_back(t); });
  // 253 / 8 rounds to 32, one past the last position. The slider stands at 31, but the readout
  // must say 253 and not 248.
  decay->SetStoredValue(253);
  QCOMPARE(decayReadouts, std::vector<std::string>{"Slider: 253 (Max to 0 in apprx. 52 years)"});
}

// -------------------------------------------------------------------- rules

void ControlsTest::ruleButtonEditsThroughTheCallback() {
  RuleButton button(QStringLiteral("&State Rule..."));
  QCOMPARE(button.Button()->text(), QStringLiteral("&State Rule..."));
  QCOMPARE(button.Label()->text(), QStringLiteral("None"));

  button.SetRule(std::nullopt);
  QCOMPARE(button.Label()->text(), QStringLiteral("<undefined>"));
  // The label shows the three parts before the zero byte and stops there. The four fives after it
  // are not shown, but they still belong to the rule and have to reach the editor.
  button.SetRule(Rule({9, 23, 16, 0, 5, 5, 5, 5}));
  QCOMPARE(button.Label()->text(), QStringLiteral("state:PLUS:input:"));
  QCOMPARE(button.Button()->accessibleDescription(), QStringLiteral("state:PLUS:input:"));

  // Without an editor a click does nothing.
  QSignalSpy edits(&button, &RuleButton::ruleEdited);
  button.Button()->click();
  QCOMPARE(edits.count(), 0);

  std::vector<SVRule> given;
  SVRule answer = Rule({200, 2, 0});
  // The function refers to the variable answer itself, so changing it further down changes what
  // the next click brings back.
  button.SetEditor([&](const SVRule& rule) {
    given.push_back(rule);
    return answer;
  });
  std::vector<SVRule> stored;
  connect(&button, &RuleButton::ruleEdited, this, [&](const SVRule& rule) { stored.push_back(rule); });

  QTest::keyClick(button.Button(), Qt::Key_Space);
  // All eight bytes are handed over, including the ones behind the zero that the label leaves out.
  QCOMPARE(given, std::vector<SVRule>{Rule({9, 23, 16, 0, 5, 5, 5, 5})});
  QCOMPARE(stored, std::vector<SVRule>{answer});
  QVERIFY(button.Rule() == answer);
  QCOMPARE(button.Label()->text(), QStringLiteral("E!(200): 1:"));

  // An unset rule the editor gives back as eight zero bytes is stored too.
  button.SetRule(std::nullopt);
  // An unset rule and a rule of eight zeros are different values with the same label,
  // "<undefined>". The editor must receive the unset one, and the zeros it returns must be
  // announced.
  answer = Rule({});
  button.Button()->click();
  QVERIFY(given.back() == std::nullopt);
  QCOMPARE(stored.size(), std::size_t{2});
  QVERIFY(stored.back() == Rule({}));
  QCOMPARE(button.Label()->text(), QStringLiteral("<undefined>"));
}

// Disabling the whole control has to grey out both the button and the label and stop clicks from
// reaching the editor. Enabling it restores all three.
void ControlsTest::ruleButtonDisabledWithItsLabel() {
  QWidget window;
  auto* button = new RuleButton(QStringLiteral("If..."), &window);
  int calls = 0;
  // Counts its calls and returns the rule unchanged, so the test looks only at whether the editor
  // was reached.
  button->SetEditor([&](const SVRule& rule) {
    ++calls;
    return rule;
  });
  QCOMPARE(button->focusProxy(), button->Button());

  button->setEnabled(false);
  QVERIFY(!button->Button()->isEnabled());
  QVERIFY(!button->Label()->isEnabled());
  QTest::mouseClick(button->Button(), Qt::LeftButton);
  QCOMPARE(calls, 0);

  button->setEnabled(true);
  QVERIFY(button->Button()->isEnabled());
  QVERIFY(button->Label()->isEnabled());
  QTest::mouseClick(button->Button(), Qt::LeftButton);
  QCOMPARE(calls, 1);
}

// ------------------------------------------------------------- number boxes

void ControlsTest::numberBoxPastedTexts_data() {
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("shown");
  QTest::newRow("300") << "300" << "255";
  QTest::newRow("-7") << "-7" << "7";
  QTest::newRow("abc") << "abc" << "0";
  // Halves go to the even neighbour: 2.5 becomes 2 here, and 13.5 becomes 14 in the row below.
  QTest::newRow("2.5") << "2.5" << "2";
  QTest::newRow("13.5") << "13.5" << "14";
  QTest::newRow("leading blanks and a tail") << "  12.5abc" << "12";
  // The character between the digits is an arrow, which Windows-1252 does not have. Reading stops
  // there, so 4 remains and not 42.
  QTest::newRow("a character outside ANSI") << QString::fromUtf8("4\xE2\x86\x92" "2") << "4";
}

void ControlsTest::numberBoxPastedTexts() {
  QFETCH(QString, pasted);
  QFETCH(QString, shown);
  ClampedByteBox box;
  box.SetValue(99);
  // With everything selected, the insertion replaces the 99 in one edit, as pasting does. The text
  // is then corrected as a whole and not character by character.
  box.selectAll();
  box.insert(pasted);
  QCOMPARE(box.text(), shown);
  QCOMPARE(box.Value(), shown.toInt());
}

// The box corrects its text after every key, and the cursor has to stay where the user is typing.
// Both the text and the cursor position are therefore expected values.
void ControlsTest::numberBoxTypingKeepsTheCursor_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<int>("cursor");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<int>("cursorAfter");
  QTest::newRow("digits at the end") << "1" << 1 << "23" << "123" << 3;
  QTest::newRow("a letter at the end is dropped") << "12" << 2 << "a" << "12" << 2;
  // The text becomes 1x23 for a moment, of which just the leading 1 can be read. The digits behind
  // the letter are lost.
  QTest::newRow("a letter inside cuts the rest") << "123" << 1 << "x" << "1" << 1;
  // The text 259 is over the limit and is replaced by 255, with the cursor still at the end.
  QTest::newRow("past 255") << "25" << 2 << "9" << "255" << 3;
  // The text 05 is read as 5 and loses its zero. The cursor moves back with it, from 2 to 1.
  QTest::newRow("after the zero of an emptied box") << "0" << 1 << "5" << "5" << 1;
  QTest::newRow("a digit in the middle") << "15" << 1 << "0" << "105" << 2;
  // The point is removed as soon as it is typed, since 2. reads as 2. The 5 that follows therefore
  // joins the 2 and gives 25, not 2.5.
  QTest::newRow("a point then digits") << "2" << 1 << ".5" << "25" << 2;
}

void ControlsTest::numberBoxTypingKeepsTheCursor() {
  QFETCH(QString, start);
  QFETCH(int, cursor);
  QFETCH(QString, typed);
  QFETCH(QString, shown);
  QFETCH(int, cursorAfter);
  ClampedByteBox box;
  box.setText(start);
  box.setCursorPosition(cursor);
  // Sends one key press per character, so the box corrects itself in between. Pasting the same
  // characters can give another result.
  QTest::keyClicks(&box, typed);
  QCOMPARE(box.text(), shown);
  QCOMPARE(box.cursorPosition(), cursorAfter);
}

void ControlsTest::numberBoxValues() {
  ClampedByteBox box;
  QCOMPARE(box.text(), QStringLiteral("0"));
  std::vector<int> values;
  connect(&box, &ClampedByteBox::valueChanged, this, [&](int v) { values.push_back(v); });

  box.SetValue(64);
  QCOMPARE(box.text(), QStringLiteral("64"));
  box.SetValue(300);  // the program is held to the byte as well
  QCOMPARE(box.text(), QStringLiteral("255"));
  // The starting 0 is missing because the signal was connected after the box was made. 300 is
  // announced once, already lowered to 255.
  QCOMPARE(values, (std::vector<int>{64, 255}));

  // Deleting every character leaves "0".
  box.setFocus();
  box.selectAll();
  // An empty text must not remain, because the box always stands for a number. The change is
  // announced as 0 like any other.
  QTest::keyClick(&box, Qt::Key_Backspace);
  QCOMPARE(box.text(), QStringLiteral("0"));
  QCOMPARE(box.Value(), 0);
  QCOMPARE(values.back(), 0);
}

// ---------------------------------------------------------------- bit boxes

void ControlsTest::bitBoxesCoverTheirBitsOnly_data() {
  QTest::addColumn<QList<int>>("bits");
  QTest::addColumn<int>("stored");
  QTest::addColumn<int>("covered");
  QTest::newRow("bits 0, 1 of 0xFF") << QList<int>{0, 1} << 0xFF << 0x03;
  QTest::newRow("bits 0, 1, 2 of 0xF8") << QList<int>{0, 1, 2} << 0xF8 << 0x00;
  QTest::newRow("bits 0, 2 of 6") << QList<int>{0, 2} << 6 << 4;
  QTest::newRow("bits 0..3 of 0xF3") << QList<int>{0, 1, 2, 3} << 0xF3 << 0x03;
  // The order of adding must not matter: a box is tied to its bit number and not to its place in
  // the list.
  QTest::newRow("added out of order") << QList<int>{2, 0, 1} << 0x05 << 0x05;
  QTest::newRow("bit 7") << QList<int>{7} << 0x81 << 0x80;
}

// A group of boxes reads and writes the bits it has boxes for and no others. A stored 0xF8 with
// boxes for bits 0 to 2 is read back as 0, so the caller is responsible for any bits without a
// box.
void ControlsTest::bitBoxesCoverTheirBitsOnly() {
  QFETCH(QList<int>, bits);
  QFETCH(int, stored);
  QFETCH(int, covered);

  QWidget window;
  BitCheckBoxes boxes;
  int mask = 0;
  for (int bit : bits) {
    // The box becomes a child of the window that is passed in, not of the BitCheckBoxes object,
    // which just groups the boxes by bit.
    QCheckBox* box = boxes.Add(bit, QStringLiteral("bit %1").arg(bit), &window);
    QCOMPARE(box->parentWidget(), &window);
    QCOMPARE(boxes.Box(bit), box);
    // Collects the bits that have a box, which is the largest byte the group can return.
    mask |= 1 << bit;
  }

  boxes.SetByte(static_cast<std::uint8_t>(stored));
  for (int bit : bits) QCOMPARE(boxes.Box(bit)->isChecked(), (stored & (1 << bit)) != 0);
  QCOMPARE(int(boxes.Byte()), covered);

  // Ticking every box gives exactly the covered bits; clearing them gives 0.
  boxes.SetByte(0xFF);
  QCOMPARE(int(boxes.Byte()), mask);
  boxes.SetByte(0);
  QCOMPARE(int(boxes.Byte()), 0);
}

// Starting from 1, ticking the second box gives 3, and clearing the first then gives 2. The byte
// is made from the boxes as they are now, not from the value that was set.
void ControlsTest::bitBoxesFollowTheKeyboard() {
  QWidget window;
  BitCheckBoxes boxes;
  QCheckBox* reduces = boxes.Add(0, QStringLiteral("Output REDUCES with increased stimulation"), &window);
  QCheckBox* digital = boxes.Add(1, QStringLiteral("Digital"), &window);
  boxes.SetByte(0x01);

  QTest::keyClick(digital, Qt::Key_Space);
  QCOMPARE(int(boxes.Byte()), 0x03);
  QTest::keyClick(reduces, Qt::Key_Space);
  QCOMPARE(int(boxes.Byte()), 0x02);
  // Asking for a bit without a box gives null, both for a valid bit that was not added and for
  // numbers outside 0 to 7.
  QVERIFY(boxes.Box(5) == nullptr);
  QVERIFY(boxes.Box(-1) == nullptr);
  QVERIFY(boxes.Box(8) == nullptr);
}

void ControlsTest::bitBoxesRefuseBadBits() {
  QWidget window;
  BitCheckBoxes boxes;
  boxes.Add(3, QStringLiteral("Flag 4"), &window);
  // Bits outside 0 to 7 and a bit that already has a box are errors of the calling code, so they
  // throw instead of being ignored. Box 3 must still work after the three failed calls.
  QVERIFY_THROWS_EXCEPTION(std::out_of_range, boxes.Add(8, QStringLiteral("none"), &window));
  QVERIFY_THROWS_EXCEPTION(std::out_of_range, boxes.Add(-1, QStringLiteral("none"), &window));
  QVERIFY_THROWS_EXCEPTION(std::logic_error, boxes.Add(3, QStringLiteral("again"), &window));
  boxes.SetByte(0xFF);
  QCOMPARE(int(boxes.Byte()), 0x08);  // only the box that was added covers a bit
}

// All 256 byte values have to come back unchanged, even those for which Windows-1252 has no
// character. Otherwise opening and saving a text would alter it.
void ControlsTest::everyByteSurvivesTheRoundTrip() {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
  const QString text = FromAnsi(all);
  QCOMPARE(text.size(), 256);
  QCOMPARE(text.at(0x80), QChar(0x20AC));  // the euro sign
  QCOMPARE(text.at(0xE9), QChar(0xE9));
  QCOMPARE(ToAnsi(text), all);
  // The built-in table says what the platform's converter says, both ways,
  // where Qt has one (a Qt without ICU, as for Windows, has none).
  QStringDecoder decoder("windows-1252");
  if (decoder.isValid()) {
    // The length is passed along because the text starts with a zero byte, where a conversion from
    // a C string would end.
    QCOMPARE(QString(decoder.decode(QByteArrayView(all.data(), qsizetype(all.size())))), text);
    QStringEncoder encoder("windows-1252");
    QCOMPARE(QByteArray(encoder.encode(text)), QByteArray(all.data(), qsizetype(all.size())));
    // Two characters outside the code page: one is a single UTF-16 unit, the other a pair of
    // units. The pair must still become one substitute byte and not two.
    const QString outside = QStringLiteral("a\u4E00b\U0001F600c");
    QCOMPARE(QByteArray::fromStdString(ToAnsi(outside)), QByteArray(encoder.encode(outside)));
  }
  // A character outside the code page becomes the one substitute byte, also
  // one beyond the basic plane.
  QCOMPARE(ToAnsi(QStringLiteral("a\u4E00b\U0001F600c")), std::string("a\x1A" "b\x1A" "c"));
  QCOMPARE(DecodeAnsi(all), text);
  QCOMPARE(EncodeAnsi(text), all);
}

// Every text is compared with every other, in both orders and with itself. CompareAnsi must sort
// as the converted texts do, so lists ordered either way agree.
void ControlsTest::ansiTextsCompareAsTheirCharacters() {
  // Plain byte order would get some of these wrong: byte 0x80 is the euro sign, U+20AC, and sorts
  // after 0xE9 and 0xFF, whose characters have the same numbers as their bytes.
  const std::vector<std::string> texts = {"", "a", "ab", "b", "Z", "\x80", "\xE9", "\x9F", "\xFF", "a\x80", "a\xE9"};
  for (const std::string& a : texts) {
    for (const std::string& b : texts) {
      const int expected = FromAnsi(a).compare(FromAnsi(b));
      const int got = CompareAnsi(a, b);
      // Just the signs are compared, since neither function promises a particular number for less
      // or greater.
      QVERIFY2((got < 0) == (expected < 0) && (got > 0) == (expected > 0), (a + " / " + b).c_str());
    }
  }
}

// ------------------------------------------------- byte parts, fixed texts

void ControlsTest::bytePartsShowAndGiveBackTheirBitsOnly_data() {
  QTest::addColumn<int>("stored");
  QTest::addColumn<bool>("clearSource");
  QTest::addColumn<bool>("digital");
  QTest::addColumn<bool>("invert");
  QTest::addColumn<int>("taken");
  // The emitter's Flags: check boxes over bits 0 and 2, analogue or digital
  // option buttons over bit 1; bits 3-7 have no control.
  QTest::newRow("0") << 0 << false << false << false << 0;
  // 6 is binary 110: bit 1 selects the digital button, bit 2 ticks the invert box, and bit 0 stays
  // clear.
  QTest::newRow("6: digital, inverted") << 6 << false << true << true << 6;
  QTest::newRow("1: clear source") << 1 << true << false << false << 1;
  QTest::newRow("0xF8: nothing shown, all lost") << 0xF8 << false << false << false << 0;
  // With all bits set, the three controls give back 1 + 2 + 4 = 7. The upper five bits are
  // dropped, as in the row before.
  QTest::newRow("0xFF") << 0xFF << true << true << true << 7;
}

// One byte is spread over two kinds of control, check boxes and option buttons, and put together
// again from them. Bits that no control covers are not kept.
void ControlsTest::bytePartsShowAndGiveBackTheirBitsOnly() {
  QFETCH(int, stored);
  QFETCH(bool, clearSource);
  QFETCH(bool, digital);
  QFETCH(bool, invert);
  QFETCH(int, taken);
  QWidget window;
  BitCheckBoxes boxes;
  QCheckBox* clear = boxes.Add(0, QStringLiteral("Clear"), &window);
  QCheckBox* inverted = boxes.Add(2, QStringLiteral("Invert"), &window);
  OptionButtons type(&window);
  type.Add(QStringLiteral("Analogue"), &window);
  QRadioButton* digitalButton = type.Add(QStringLiteral("Digital"), &window);
  ByteParts flags;
  // Each part is added with the place of its lowest bit and a mask for its width. The boxes take
  // bits 0 and 2 in place, mask 5, and the option buttons take the single bit 1 as the values 0
  // and 1.
  flags.Add(boxes, 0, 0x05);
  flags.Add(type, 1, 1);

  flags.SetStoredValue(stored);
  QCOMPARE(clear->isChecked(), clearSource);
  QCOMPARE(digitalButton->isChecked(), digital);
  QCOMPARE(inverted->isChecked(), invert);
  QCOMPARE(flags.StoredValue(), taken);

  // Each control gives back its own bit.
  digitalButton->click();
  // Clicking an option button that is already selected changes nothing, so the bit is set with OR.
  // The check box in the next step does toggle, hence the exclusive OR with 4.
  QCOMPARE(flags.StoredValue(), taken | 2);
  inverted->click();
  QCOMPARE(flags.StoredValue(), (taken | 2) ^ 4);
}

// The stored text is fixed at 15 bytes: shorter texts are filled up with X and longer ones are
// cut.
void ControlsTest::fixedTextIsPaddedOrCut_data() {
  QTest::addColumn<QByteArray>("stored");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QByteArray>("taken");
  QTest::newRow("as stored") << QByteArray("ABCDEFGHIJKLMNO") << QString() << QByteArray("ABCDEFGHIJKLMNO");
  QTest::newRow("three letters typed") << QByteArray("XXXXXXXXXXXXXXX") << QStringLiteral("ABC") << QByteArray("ABCXXXXXXXXXXXX");
  QTest::newRow("emptied") << QByteArray("ABCDEFGHIJKLMNO") << QStringLiteral("") << QByteArray("XXXXXXXXXXXXXXX");
  // 17 letters are typed and the last two are cut off. The one-letter stored text also shows that
  // a short text can be loaded.
  QTest::newRow("too long") << QByteArray("X") << QStringLiteral("ABCDEFGHIJKLMNOPQ") << QByteArray("ABCDEFGHIJKLMNO");
  QTest::newRow("lower case kept") << QByteArray("X") << QStringLiteral("a") << QByteArray("aXXXXXXXXXXXXXX");
  // Byte 0x81 has no character in Windows-1252. It must survive being shown in the box and read
  // back without an edit.
  QTest::newRow("a byte without a character") << QByteArray("\x81QRSTUVWXYZABCD") << QString() << QByteArray("\x81QRSTUVWXYZABCD");
}

void ControlsTest::fixedTextIsPaddedOrCut() {
  QFETCH(QByteArray, stored);
  QFETCH(QString, typed);
  QFETCH(QByteArray, taken);
  FixedTextBox box(15, 'X');
  QCOMPARE(box.text(), QStringLiteral("XXXXXXXXXXXXXXX"));
  box.SetStoredText(stored.toStdString());
  // A null QString marks the rows where nothing is typed, so these check the stored text coming
  // straight back.
  if (!typed.isNull()) box.setText(typed);
  QCOMPARE(QByteArray::fromStdString(box.StoredText()), taken);
}

// A check box and a slider together stand for one byte. The slider cannot show 0, as its range
// starts at 1, so the clear box stands for it.
void ControlsTest::switchedValueIsZeroWhileItsBoxIsClear() {
  // A lobe's gain rate: 0 is off, shown with the box clear and the slider at 1.
  QWidget window;
  auto* box = new QCheckBox(QStringLiteral("Gain every"), &window);
  auto* slider = new ByteSlider(1, 255, 16, &window);
  SwitchedValue rate(*box, *slider, 1);
  // 0 and 1 put the slider at the same position and differ just in the box. That is why the value
  // has to be read from both controls.
  for (const auto& [stored, ticked, position] : {std::tuple{0, false, 1}, std::tuple{1, true, 1}, std::tuple{200, true, 200}}) {
    rate.SetStoredValue(stored);
    QCOMPARE(box->isChecked(), ticked);
    QCOMPARE(slider->StoredValue(), position);
    QCOMPARE(rate.StoredValue(), stored);
  }
  // The loop ends with 200 and the box ticked, so this click clears it. The value must then be 0
  // even though the slider still has a position of its own.
  box->click();
  QCOMPARE(rate.StoredValue(), 0);
  box->click();
  slider->setValue(40);
  QCOMPARE(rate.StoredValue(), 40);
}

// A moniker may hold bytes that have no visible character, so the box shows symbols in their
// place. As long as nobody edits the text, the stored bytes are returned exactly.
void ControlsTest::monikerIsKeptUnlessEdited() {
  MonikerBox box;
  // The length is given because the text starts with a zero byte. The literal is split because A
  // is a hexadecimal digit and would otherwise be read as part of the escape before it.
  const std::string moniker("\0\xFF\x7F" "A", 4);
  box.SetStoredText(moniker);
  // The control bytes 0 and 0x7F are shown by their symbols from the Unicode control pictures,
  // while 0xFF is an ordinary character and is shown as itself.
  QCOMPARE(box.text(), QString(QChar(0x2400)) + QChar(0x00FF) + QChar(0x2421) + QLatin1Char('A'));
  QCOMPARE(box.StoredText(), moniker);
  // A moniker of another length is kept as it is while shown.
  box.SetStoredText("AB");
  QCOMPARE(box.StoredText(), std::string("AB"));
  // Edited: four bytes, the symbols back to their bytes, padded with blanks.
  box.setText(QString(QChar(0x2401)) + QStringLiteral("Z"));
  // The symbol U+2401 turns back into byte 1. With the Z that makes two bytes, and two blanks fill
  // the text up to four.
  QCOMPARE(box.StoredText(), std::string("\x01Z  ", 4));
  box.setText(QStringLiteral("TOOLONG"));
  // An edited text is held to four bytes, so the rest is cut off. A text loaded with another
  // length is changed by editing alone.
  QCOMPARE(box.StoredText(), std::string("TOOL"));
}

// ------------------------------------------------------------ option buttons

void ControlsTest::optionTabStopFollowsTheCheckedButton() {
  QWidget window;
  auto* before = new QPushButton(QStringLiteral("before"), &window);
  auto* layout = new QHBoxLayout(&window);
  layout->addWidget(before);
  OptionButtons options(&window);
  // The order of adding gives the buttons their values: B is 0, M is 1 and F is 2.
  for (const char* caption : {"B", "M", "F"}) layout->addWidget(options.Add(QString::fromLatin1(caption), &window));
  auto* after = new QPushButton(QStringLiteral("after"), &window);
  layout->addWidget(after);
  window.show();
  window.activateWindow();
  // Focus moves by Tab can be observed in an active window only, so the test waits for this before
  // sending keys.
  QVERIFY(QTest::qWaitForWindowActive(&window));

  // A stored value selects a button: Tab into the group lands on it, and
  // Tab again leaves the group.
  options.SetStoredValue(2);
  before->setFocus(Qt::TabFocusReason);
  QTest::keyClick(before, Qt::Key_Tab);
  // Button 2 is the last of the three, so arriving there shows that Tab went to the selected
  // button and not simply to the next widget.
  QCOMPARE(QApplication::focusWidget(), options.Button(2));
  // The arrow keys move within the group and select as they go.
  QTest::keyClick(options.Button(2), Qt::Key_Left);
  QCOMPARE(QApplication::focusWidget(), options.Button(1));
  QCOMPARE(options.StoredValue(), 1);
  QTest::keyClick(options.Button(1), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), after);
  // Back with Shift+Tab onto the button now selected.
  QTest::keyClick(after, Qt::Key_Backtab);
  // Coming from behind, the focus must land on button 1, which the arrow key selected, and not on
  // the last button of the group.
  QCOMPARE(QApplication::focusWidget(), options.Button(1));

  // A value without a button: Tab stops at the first.
  options.SetStoredValue(7);
  before->setFocus(Qt::TabFocusReason);
  QTest::keyClick(before, Qt::Key_Tab);
  // With no button selected, the group must still be reachable by keyboard, so one of its buttons
  // has to remain a tab stop.
  QCOMPARE(QApplication::focusWidget(), options.Button(0));
}

QTEST_MAIN(ControlsTest)
#include "test_controls.moc"
