// The appearance gene's editor: the body area and parts set into their lists
// and back, an area the list has no name for, "C&ancel" and the tab order.

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <cstdint>
#include <vector>

#include "genes/body/clsAppearance.h"
#include "genes/body/frmAppearance.h"
#include "genome/controls/ByteRowList.h"
#include "support/GeneBytes.h"
#include "support/TabOrder.h"
#include "test_editor_fixture.h"

using namespace tessaly;
using namespace tessaly::testing;

namespace {

using AppearanceWorld = OneGeneWorld<frmAppearance>;

// The payload is two bytes, Region and then Variety; the expected lists below are in that order.
GeneByteList Payload(const Gene& gene) { return PayloadBytes(gene, clsAppearance::PayloadSize); }

}  // namespace

// Each test builds its own world and compares the gene's bytes after the window closes, so one
// test's edits cannot reach the next.
class AppearanceWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before its namesake, which then runs once for each row.
  void membersShowAndComeBack_data();
  void membersShowAndComeBack();
  void unnamedAreaIsKeptUntilAnotherIsChosen();
  void cancelKeepsEveryByte();
  void controlsAreTabbedInReadingOrder();
};

void AppearanceWindowTest::membersShowAndComeBack_data() {
  QTest::addColumn<int>("region");
  QTest::addColumn<int>("variety");
  QTest::addColumn<QString>("regionText");
  QTest::addColumn<QString>("varietyText");

  // Parts row 0 reads "0/only", while the later rows tested read as their number and a dash, such
  // as "5-".
  QTest::newRow("new gene") << 0 << 0 << "Head" << "0/only";
  // The lists have 5 and 10 rows counted from 0, so 4 and 9 are the last ones.
  QTest::newRow("last rows") << 4 << 9 << "Tail + create" << "9-";
  QTest::newRow("middle rows") << 2 << 5 << "Legs" << "5-";
  // The file admits region 5, which has no name.
  QTest::newRow("region 5") << 5 << 1 << "(area 5)" << "1-";
  // Past the end of both lists (never read from a file): named and kept.
  QTest::newRow("past both lists") << 255 << 10 << "(area 255)" << "(parts 10)";
}

void AppearanceWindowTest::membersShowAndComeBack() {
  QFETCH(int, region);
  QFETCH(int, variety);
  QFETCH(QString, regionText);
  QFETCH(QString, varietyText);

  AppearanceWorld w;
  w.gene.Region = static_cast<std::uint8_t>(region);
  w.gene.Variety = static_cast<std::uint8_t>(variety);
  frmAppearance& window = w.Open();
  // The counts hold for the unlisted values too: region 255 shows as "(area 255)" while the list
  // still counts 5 rows.
  QCOMPARE(window.lstRegion->count(), 5);
  QCOMPARE(window.lstVariety->count(), 10);
  QCOMPARE(ShownText(*window.lstRegion), regionText);
  QCOMPARE(ShownText(*window.lstVariety), varietyText);

  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  QVERIFY(!w.world.IsOpen(w.gene));
  QCOMPARE(Payload(w.gene), (GeneByteList{static_cast<std::uint8_t>(region), static_cast<std::uint8_t>(variety)}));
  // OK with nothing changed must leave no undo step, even where a value has no row in its list.
  QCOMPARE(w.world.document().undoStack().count(), 0);
  EditorWorld::FlushDeletes();
}

void AppearanceWindowTest::unnamedAreaIsKeptUntilAnotherIsChosen() {
  AppearanceWorld w;
  // One past the last area row, which is 4.
  w.gene.Region = 5;
  frmAppearance& window = w.Open();
  QVERIFY(window.lstRegion->ShowsUnlistedRow());
  // Another parts set leaves the area as it was.
  window.lstVariety->setCurrentIndex(7);
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  // The 5 has to survive although no row stands for it; writing back a row number regardless would
  // lose it.
  QCOMPARE(Payload(w.gene), (GeneByteList{5, 7}));

  // Choosing an area from the list replaces it, by the keyboard too.
  frmAppearance& again = w.Open();
  again.lstRegion->setFocus();
  // End goes to the last row, index 4, starting from the unlisted area.
  QTest::keyClick(again.lstRegion, Qt::Key_End);
  QCOMPARE(again.lstRegion->currentText(), QStringLiteral("Tail + create"));
  QTest::mouseClick(again.btnOk, Qt::LeftButton);
  // Only the area changes in this round; the 7 is what the first window stored.
  QCOMPARE(Payload(w.gene), (GeneByteList{4, 7}));
  EditorWorld::FlushDeletes();
}

void AppearanceWindowTest::cancelKeepsEveryByte() {
  AppearanceWorld w;
  w.gene.Region = 5;
  w.gene.Variety = 9;
  w.gene.Mutability = 22;
  w.gene.SwitchOn = 3;
  // GeneBytes is used instead of Payload because the removable, sex and switch-on controls changed
  // below lie outside the two payload bytes.
  const GeneByteList before = GeneBytes(w.gene);
  frmAppearance& window = w.Open();
  // The choices differ from the stored values (area 5 to 1, parts 9 to 0, switch-on 3 to 0), so a
  // Cancel that wrote any of them would show in the comparison.
  window.lstRegion->setCurrentIndex(1);
  window.lstVariety->setCurrentIndex(0);
  window.chkRemovable->click();
  window.optSex[0]->click();
  window.lstSwitchOn->setCurrentIndex(0);
  QTest::mouseClick(window.btnCancel, Qt::LeftButton);
  QVERIFY(!w.world.IsOpen(w.gene));
  QCOMPARE(GeneBytes(w.gene), before);
  QCOMPARE(w.world.document().undoStack().count(), 0);
  EditorWorld::FlushDeletes();
}

void AppearanceWindowTest::controlsAreTabbedInReadingOrder() {
  AppearanceWorld w;
  frmAppearance& window = w.Open();
  // This follows the focus chain without pressing keys, so the window need not be active. With no
  // further stop the result is the window itself, which fails the comparison.
  QCOMPARE(NextTabStop(window, window.lstRegion), window.lstVariety);
  QCOMPARE(NextTabStop(window, window.lstVariety), window.btnNotes);
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  EditorWorld::FlushDeletes();
}

// Supplies main() with an application object and runs the private slots as tests. The .moc include
// after it is needed because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(AppearanceWindowTest)
#include "test_appearance.moc"
