// The gait gene's editor: the gait and its eight animation steps into their
// lists and back, the "<empty>" row, pose names renamed on the "Poses" page,
// "C&ancel" and the tab order.

#include <QPushButton>
#include <QtTest>
#include <array>
#include <cstdint>

#include "genes/body/clsGait.h"
#include "genes/body/frmGait.h"
#include "genome/controls/AnimationStepPicker.h"
#include "genome/controls/ByteRowList.h"
#include "names/NameListView.h"
#include "names/PosePage.h"
#include "support/GeneBytes.h"
#include "support/TabOrder.h"
#include "test_editor_fixture.h"

using namespace tessaly;
using namespace tessaly::testing;

namespace {

using GaitWorld = OneGeneWorld<frmGait>;
using Steps = std::array<std::uint8_t, 8>;

// Cuts the gene down to the bytes that GaitPayload builds, so the two can be compared whole.
GeneByteList Payload(const Gene& gene) { return PayloadBytes(gene, clsGait::PayloadSize); }

// The expected payload is nine bytes: the gait first, then step i at byte i + 1. Gait 3 with steps
// 5, 6, 7 and five empty ones gives 3, 5, 6, 7, 0, 0, 0, 0, 0.
GeneByteList GaitPayload(int drive, const Steps& steps) {
  GeneByteList bytes(1 + steps.size());
  bytes[0] = static_cast<std::uint8_t>(drive);
  for (std::size_t i = 0; i < steps.size(); ++i) bytes[i + 1] = steps[i];
  return bytes;
}

}  // namespace

// Lets QTest carry Steps in a data column. The alias is needed here, as the comma in the array's
// own type would split the macro's argument. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Steps)

class GaitWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void membersShowAndComeBack_data();
  void membersShowAndComeBack();
  void chosenGaitAndPosesAreWritten();
  void stepListsNameEmptyStepsAndFollowRenames();
  void cancelKeepsEveryByte();
  void controlsAreTabbedInReadingOrder();
};

// Qt Test runs this first, by its "_data" suffix, and then the test once per row. The column names
// must match the QFETCH names there.
void GaitWindowTest::membersShowAndComeBack_data() {
  QTest::addColumn<int>("drive");
  QTest::addColumn<Steps>("steps");
  QTest::addColumn<QString>("driveText");
  QTest::addColumn<QStringList>("stepTexts");

  QTest::newRow("new gene") << 0 << Steps{} << "Normal gait"
                            << QStringList(8, QStringLiteral("<empty>"));
  QTest::newRow("last gait, last poses") << 7 << Steps{99, 98, 97, 96, 95, 94, 93, 1} << "Special gait 7"
                                         << QStringList{"99", "98", "97", "96", "95", "94", "93", "1"};
  // Empty steps keep their places: pose 6 stays the third step and is not moved up behind pose 5.
  QTest::newRow("gaps between poses") << 1 << Steps{5, 0, 6, 0, 0, 7, 0, 0} << "Special gait 1"
                                      << QStringList{"5", "<empty>", "6", "<empty>", "<empty>", "7", "<empty>",
                                                     "<empty>"};
  // Past the end of the lists (never read from a file): named and kept.
  QTest::newRow("gait 8, pose 100") << 8 << Steps{100, 255, 0, 0, 0, 0, 0, 3} << "(gait 8)"
                                    << QStringList{"(pose 100)", "(pose 255)", "<empty>", "<empty>", "<empty>",
                                                   "<empty>", "<empty>", "3"};
}

// Opens the window on a filled gene and presses OK without touching a list, so the payload must
// come back unchanged, even for values that the lists have no row for.
void GaitWindowTest::membersShowAndComeBack() {
  QFETCH(int, drive);
  QFETCH(Steps, steps);
  QFETCH(QString, driveText);
  QFETCH(QStringList, stepTexts);

  GaitWorld w;
  w.gene.Drive = static_cast<std::uint8_t>(drive);
  w.gene.Anim = steps;
  frmGait& window = w.Open();
  // Still eight rows when the gait is 8: "(gait 8)" is shown without a row being added for it.
  QCOMPARE(window.lstDrive->count(), 8);
  QCOMPARE(ShownText(*window.lstDrive), driveText);
  for (std::size_t i = 0; i < window.lstPose.size(); ++i) {
    QCOMPARE(window.lstPose[i]->count(), 100);
    QCOMPARE(ShownText(*window.lstPose[i]), stepTexts[static_cast<int>(i)]);
  }

  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  QCOMPARE(Payload(w.gene), GaitPayload(drive, steps));
  // An OK that changes nothing must leave no undo step.
  QCOMPARE(w.world.document().undoStack().count(), 0);
  EditorWorld::FlushDeletes();
}

void GaitWindowTest::chosenGaitAndPosesAreWritten() {
  GaitWorld w;
  frmGait& window = w.Open();
  window.lstDrive->setCurrentIndex(3);
  QCOMPARE(window.lstDrive->currentText(), QStringLiteral("Special gait 3"));
  // A row's index is the pose number, so the first three steps become 5, 6 and 7.
  for (int i = 0; i < 3; ++i) window.lstPose[static_cast<std::size_t>(i)]->setCurrentIndex(5 + i);
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  QCOMPARE(Payload(w.gene), (GeneByteList{3, 5, 6, 7, 0, 0, 0, 0, 0}));

  // Choosing "<empty>" again clears a step.
  frmGait& again = w.Open();
  // The Home key acts on the focused list and picks row 0, taking the second step from 6 to 0
  // while its neighbours stay.
  again.lstPose[1]->setFocus();
  QTest::keyClick(again.lstPose[1], Qt::Key_Home);
  QTest::mouseClick(again.btnOk, Qt::LeftButton);
  QCOMPARE(Payload(w.gene), (GeneByteList{3, 5, 0, 7, 0, 0, 0, 0, 0}));
  EditorWorld::FlushDeletes();
}

// The page and the window share one context, so a rename on the page has to reach the lists of a
// window that is already open.
void GaitWindowTest::stepListsNameEmptyStepsAndFollowRenames() {
  GaitWorld w;
  AppContext& context = *w.world.context;
  context.poses.Names[0] = "Stand";
  context.poses.Names[4] = "Stride";
  PosePage page(context);
  page.FillPoseListView();
  // Two steps use pose 4, so a single rename must show in both lists.
  w.gene.Anim = Steps{4, 0, 4, 0, 0, 0, 0, 0};
  frmGait& window = w.Open();
  // Pose 0 is never shown; its row is the empty step.
  QCOMPARE(window.lstPose[1]->itemText(0), QStringLiteral("<empty>"));
  QCOMPARE(window.lstPose[0]->currentText(), QStringLiteral("Stride"));

  page.PoseListView()->setCurrentItem(page.PoseListView()->topLevelItem(4));
  // The new name is queued before RenamePose asks for it.
  w.world.prompts.inputs = {"Long stride"};
  page.RenamePose();
  QCOMPARE(window.lstPose[0]->currentText(), QStringLiteral("Long stride"));
  QCOMPARE(window.lstPose[2]->currentText(), QStringLiteral("Long stride"));
  // This step is empty, so the row's text must change even where pose 4 is not the chosen one.
  QCOMPARE(window.lstPose[7]->itemText(4), QStringLiteral("Long stride"));
  // Pose 0 can be renamed too, but row 0 of a step list must go on reading "<empty>".
  page.PoseListView()->setCurrentItem(page.PoseListView()->topLevelItem(0));
  w.world.prompts.inputs = {"Sit"};
  page.RenamePose();
  QCOMPARE(window.lstPose[1]->currentText(), QStringLiteral("<empty>"));

  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  // Renaming changes names only; the gene keeps its pose numbers.
  QCOMPARE(w.gene.Anim, (Steps{4, 0, 4, 0, 0, 0, 0, 0}));
  EditorWorld::FlushDeletes();
}

// Compares the whole gene rather than its payload, because the switch-on time is changed too and
// is not among the payload's nine bytes.
void GaitWindowTest::cancelKeepsEveryByte() {
  GaitWorld w;
  w.gene.Drive = 6;
  w.gene.Anim = Steps{1, 2, 3, 4, 5, 6, 7, 8};
  w.gene.SwitchOn = 2;
  const GeneByteList before = GeneBytes(w.gene);
  frmGait& window = w.Open();
  window.lstDrive->setCurrentIndex(0);
  // Row 50 differs from all the starting poses, 1 to 8, so every list really changes before the
  // cancel.
  for (AnimationStepPicker* list : window.lstPose) list->setCurrentIndex(50);
  window.lstSwitchOn->setCurrentIndex(5);
  QTest::mouseClick(window.btnCancel, Qt::LeftButton);
  QVERIFY(!w.world.IsOpen(w.gene));
  QCOMPARE(GeneBytes(w.gene), before);
  QCOMPARE(w.world.document().undoStack().count(), 0);
  EditorWorld::FlushDeletes();
}

void GaitWindowTest::controlsAreTabbedInReadingOrder() {
  GaitWorld w;
  frmGait& window = w.Open();
  QCOMPARE(NextTabStop(window, window.lstDrive), window.lstPose[0]);
  // Stops one short of the end, since each list is compared with the next; the last one leads to
  // the notes button.
  for (std::size_t i = 0; i + 1 < window.lstPose.size(); ++i) {
    QCOMPARE(NextTabStop(window, window.lstPose[i]), window.lstPose[i + 1]);
  }
  QCOMPARE(NextTabStop(window, window.lstPose[7]), window.btnNotes);
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  EditorWorld::FlushDeletes();
}

QTEST_MAIN(GaitWindowTest)
#include "test_gait.moc"
