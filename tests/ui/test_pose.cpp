// The pose gene's editor: the pose number and the pose string into their
// controls and back, what typing stores, pose names renamed on the "Poses"
// page, "C&ancel" and the tab order.

#include <QLineEdit>
#include <QCheckBox>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>
#include <cstdint>
#include <string>

#include "genes/body/clsPose.h"
#include "genes/body/frmPose.h"
#include "genome/controls/PosePicker.h"
#include "names/NameListView.h"
#include "names/PosePage.h"
#include "support/GeneBytes.h"
#include "support/TabOrder.h"
#include "test_editor_fixture.h"

using namespace tessaly;
using namespace tessaly::testing;

namespace {

using PoseWorld = OneGeneWorld<frmPose>;

// Cuts the gene's bytes down to the part that belongs to this kind of gene: the pose number and
// its fifteen characters.
GeneByteList Payload(const Gene& gene) { return PayloadBytes(gene, clsPose::PayloadSize); }

// Builds the expected payload independently of the gene class: one byte for the pose, then one for
// each character. PosePayload(9, "ABC...") starts 9, 65, 66, 67. It neither pads nor cuts, so
// callers pass all fifteen characters.
GeneByteList PosePayload(int pose, const std::string& text) {
  GeneByteList bytes{static_cast<std::uint8_t>(pose)};
  for (const char c : text) bytes.push_back(static_cast<std::uint8_t>(c));
  return bytes;
}

}  // namespace

// Each test sets fields of the gene in a PoseWorld, opens its window, works the controls and
// leaves by btnOk or btnCancel. The result is then read from the gene's bytes and from the undo
// stack: closing without a change must add no step, and a change must add exactly one. The windows
// are deleted later, so each test flushes the deletions while its world still exists.
class PoseWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void membersShowAndComeBack_data();
  void membersShowAndComeBack();
  void typedStringIsStoredPaddedOrCut_data();
  void typedStringIsStoredPaddedOrCut();
  void closeIsOneStepOfTheHistory();
  void poseRenamedOnItsPageShowsAtOnce();
  void cancelKeepsEveryByte();
  void controlsAreTabbedInReadingOrder();
};

void PoseWindowTest::membersShowAndComeBack_data() {
  QTest::addColumn<int>("pose");
  QTest::addColumn<QString>("poseString");
  QTest::addColumn<QString>("poseText");

  QTest::newRow("new gene") << 0 << "XXXXXXXXXXXXXXX" << "0";
  // The list has 100 rows, 0 to 99, so 99 is the highest pose with a row of its own.
  QTest::newRow("last pose, longest string") << 99 << "ZZZZZZZZZZZZZZZ" << "99";
  // The first characters of the alphabet, blanks at both ends included.
  QTest::newRow("blanks and punctuation") << 50 << " !\"#$%&'()*+,- " << "50";
  QTest::newRow("digits and letters") << 7 << "0123456789:;<=>" << "7";
  // No row (never read from a file): named and kept.
  QTest::newRow("pose 150") << 150 << "?@ABCDEFGHIJKLM" << "(pose 150)";
}

void PoseWindowTest::membersShowAndComeBack() {
  QFETCH(int, pose);
  QFETCH(QString, poseString);
  QFETCH(QString, poseText);

  PoseWorld w;
  w.gene.pose = static_cast<std::uint8_t>(pose);
  w.gene.PoseString = poseString.toStdString();
  frmPose& window = w.Open();
  // The count is the same for pose 150: its text is shown without a row being added to the list.
  QCOMPARE(window.lstPose->count(), 100);
  QCOMPARE(ShownText(*window.lstPose), poseText);
  QCOMPARE(window.txtPose->text(), poseString);
  QCOMPARE(window.txtPose->maxLength(), 15);

  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  // Closing untouched must write back what was loaded, including a pose without a row and blanks
  // at either end of the string.
  QCOMPARE(Payload(w.gene), PosePayload(pose, poseString.toStdString()));
  QCOMPARE(w.world.document().undoStack().count(), 0);
  EditorWorld::FlushDeletes();
}

void PoseWindowTest::typedStringIsStoredPaddedOrCut_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("stored");

  // Short strings are filled with X up to fifteen characters: three typed letters and twelve X.
  QTest::newRow("three letters") << "ABC" << "ABCXXXXXXXXXXXX";
  QTest::newRow("nothing") << "" << "XXXXXXXXXXXXXXX";
  // Lower case is stored as typed (byte 97); the next load folds it.
  QTest::newRow("lower case") << "a" << "aXXXXXXXXXXXXXX";
  QTest::newRow("fifteen") << "ABCDEFGHIJKLMNO" << "ABCDEFGHIJKLMNO";
  // The box holds fifteen characters, so P to T never get in.
  QTest::newRow("twenty, cut at fifteen") << "ABCDEFGHIJKLMNOPQRST" << "ABCDEFGHIJKLMNO";
}

void PoseWindowTest::typedStringIsStoredPaddedOrCut() {
  QFETCH(QString, typed);
  QFETCH(QString, stored);

  PoseWorld w;
  frmPose& window = w.Open();
  window.txtPose->setFocus();
  window.txtPose->selectAll();
  // The box opens filled with fifteen X. The Delete matters for the row that types nothing: with
  // no key to replace the selection, the old text would stay.
  QTest::keyClick(window.txtPose, Qt::Key_Delete);
  QTest::keyClicks(window.txtPose, typed);
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  QCOMPARE(QString::fromStdString(w.gene.PoseString), stored);
  QCOMPARE(Payload(w.gene), PosePayload(0, stored.toStdString()));
  EditorWorld::FlushDeletes();
}

void PoseWindowTest::closeIsOneStepOfTheHistory() {
  PoseWorld w;
  w.gene.pose = 4;
  // Takes the whole gene, not just the payload, so undo is also checked on the bytes outside it.
  const GeneByteList before = GeneBytes(w.gene);
  frmPose& window = w.Open();
  window.lstPose->setCurrentIndex(9);
  window.txtPose->setText(QStringLiteral("ABC"));
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  // Taken before the undo, as the state that redo has to bring back.
  const GeneByteList after = GeneBytes(w.gene);
  QCOMPARE(PayloadBytes(w.gene, clsPose::PayloadSize), PosePayload(9, "ABCXXXXXXXXXXXX"));

  QUndoStack& history = w.world.document().undoStack();
  // Two controls were changed, yet closing the window records them together as one step.
  QCOMPARE(history.count(), 1);
  history.undo();
  QCOMPARE(GeneBytes(w.gene), before);
  history.redo();
  QCOMPARE(GeneBytes(w.gene), after);
  EditorWorld::FlushDeletes();
}

void PoseWindowTest::poseRenamedOnItsPageShowsAtOnce() {
  PoseWorld w;
  AppContext& context = *w.world.context;
  // The page and the gene window share one context, which is how a rename on the page reaches the
  // window that is already open.
  PosePage page(context);
  page.FillPoseListView();
  w.gene.pose = 12;
  frmPose& window = w.Open();
  QCOMPARE(window.lstPose->currentText(), QStringLiteral("12"));

  // Row 12 is pose 12, the one the open window shows. RenamePose works on the current item, so it
  // has to be selected first.
  page.PoseListView()->setCurrentItem(page.PoseListView()->topLevelItem(12));
  // A name as long as a name list holds: the list shows its start.
  const std::string longName(300, 'W');
  // The reply to the rename prompt has to be waiting before RenamePose asks for it.
  w.world.prompts.inputs = {longName};
  page.RenamePose();
  QCOMPARE(window.lstPose->currentText(), NameListModel::ShownName(longName));
  QVERIFY(window.lstPose->currentText().size() <= NameListModel::ShownLength);

  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  // The rename changes only the text in the list; the gene still stores the number.
  QCOMPARE(int(w.gene.pose), 12);
  EditorWorld::FlushDeletes();
}

void PoseWindowTest::cancelKeepsEveryByte() {
  PoseWorld w;
  w.gene.pose = 33;
  w.gene.PoseString = "ABCDEFGHIJKLMNO";
  // A value outside the payload, so that the comparison covers the part of the gene that all kinds
  // share.
  w.gene.Mutability = 9;
  const GeneByteList before = GeneBytes(w.gene);
  frmPose& window = w.Open();
  window.lstPose->setCurrentIndex(34);
  window.txtPose->setText(QStringLiteral("Q"));
  // Together with the pose and the string this changes a setting from outside the payload, so
  // "C&ancel" has to drop both kinds of edit.
  window.chkDuplicable->click();
  QTest::mouseClick(window.btnCancel, Qt::LeftButton);
  QVERIFY(!w.world.IsOpen(w.gene));
  QCOMPARE(GeneBytes(w.gene), before);
  QCOMPARE(w.world.document().undoStack().count(), 0);
  EditorWorld::FlushDeletes();
}

void PoseWindowTest::controlsAreTabbedInReadingOrder() {
  PoseWorld w;
  frmPose& window = w.Open();
  // The stops are checked pair by pair: list to string box, then string box to the notes button.
  QCOMPARE(NextTabStop(window, window.lstPose), window.txtPose);
  QCOMPARE(NextTabStop(window, window.txtPose), window.btnNotes);
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  EditorWorld::FlushDeletes();
}

QTEST_MAIN(PoseWindowTest)
#include "test_pose.moc"
