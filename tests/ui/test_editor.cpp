// Gene editor windows: opening, counting, placing and closing them through
// the protocol, the "Gene Header" controls and the genus editor.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "genome/clsSpecies.h"
#include "genome/frmSpecies.h"
#include "support/TabOrder.h"
#include "test_editor_fixture.h"

using namespace tessaly;
using namespace tessaly::testing;

namespace {

// Closes the window the way the user chose.
void CloseWindow(EditorWorld& world, Gene& gene, const QString& how) {
  // The first three routes act on the window itself, the last two go through the protocol.
  // "closeAll" is wider than the rest, since it is not limited to this gene, so the tests that use
  // this helper keep a single window open.
  GeneEditWindow* window = world.Window(gene);
  QVERIFY(window != nullptr);
  if (how == "close") {
    QTest::mouseClick(window->btnOk, Qt::LeftButton);
  } else if (how == "cancel") {
    QTest::mouseClick(window->btnCancel, Qt::LeftButton);
  } else if (how == "titlebar") {
    window->close();
  } else if (how == "closeAll") {
    world.protocol->CloseAllGeneWindows();
  } else if (how == "closeView") {
    world.protocol->CloseView(gene);
  } else {
    QFAIL("unknown way of closing");
  }
}

}  // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data". Each test builds its own world or cascade state, so none depends on what another
// left open and they can run in any order.
class EditorWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The test starts at genus 1 and selects 2, so an expected 2 means the selection was written and
  // 1 means it was dropped.
  void genusSpeciesIsWrittenOnlyByClose_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("expectedGenus");
    QTest::newRow("Close button") << "close" << 2;
    QTest::newRow("close box") << "titlebar" << 2;
    QTest::newRow("Close all Gene Windows") << "closeAll" << 2;
    QTest::newRow("Cancel") << "cancel" << 1;
  }
  void genusSpeciesIsWrittenOnlyByClose() {
    QFETCH(QString, how);
    QFETCH(int, expectedGenus);
    EditorWorld world;
    auto& genus = static_cast<clsSpecies&>(world.Add(2, 1));
    // Set before OpenView, because the window takes its selection from the gene as it opens; the
    // currentIndex check below depends on it.
    genus.Genus = 1;
    world.protocol->OpenView(genus);
    auto* window = dynamic_cast<frmSpecies*>(world.Window(genus));
    QVERIFY(window != nullptr);
    QCOMPARE(window->lstGenus->count(), 4);
    QCOMPARE(window->lstGenus->itemText(3), QString("Aulm"));
    QCOMPARE(window->lstGenus->currentIndex(), 1);

    window->lstGenus->setCurrentIndex(2);  // "Skorr"
    CloseWindow(world, genus, how);
    QCOMPARE(int(genus.Genus), expectedGenus);
    QVERIFY(!world.IsOpen(genus));
  }

  void monikerBytesSurviveOpenAndClose() {
    EditorWorld world;
    auto& genus = static_cast<clsSpecies&>(world.Add(2, 1));
    // The explicit length keeps the leading zero byte, which would otherwise end the string at
    // once. The literal is split before "A" because A is a hex digit and would be read as part of
    // the \x80 escape.
    const std::string mum("\0\xff\x80" "A", 4);
    const std::string dad("\x01\xe9 \x7f", 4);
    genus.Mum = mum;
    genus.Dad = dad;
    world.protocol->OpenView(genus);
    auto* window = dynamic_cast<frmSpecies*>(world.Window(genus));
    QVERIFY(window != nullptr);
    // Shown as text: a zero byte is visible and does not end the text.
    QCOMPARE(window->txtFamily[0]->text().size(), 4);
    // Byte 0 is shown as U+2400, the visible symbol for null, while 0xFF keeps its own code point.
    // The text is therefore not a plain copy of the bytes, and writing it back unconverted would
    // damage the moniker.
    QCOMPARE(window->txtFamily[0]->text().at(0), QChar(0x2400));
    QCOMPARE(window->txtFamily[0]->text().at(1), QChar(0x00FF));
    QVERIFY(!window->txtFamily[0]->isEnabled());
    QVERIFY(!window->txtFamily[1]->isEnabled());

    // Changing the genus gives "Close" something real to store, so the monikers are checked across
    // an actual write and not just an idle close.
    window->lstGenus->setCurrentIndex(3);
    QTest::mouseClick(window->btnOk, Qt::LeftButton);
    QCOMPARE(genus.Mum, mum);
    QCOMPARE(genus.Dad, dad);

    const GenomeImageResult written = world.genome().SerialiseGenome();
    QVERIFY(written.fits);
    const auto& image = written.image;
    // The genus gene is the only gene, so its place in the image is fixed: the genus at offset 10,
    // the four bytes of Mum at 11 to 14 and the four of Dad at 15 to 18.
    QCOMPARE(int(image[10]), 3);
    QCOMPARE(std::string(reinterpret_cast<const char*>(&image[11]), 4), mum);
    QCOMPARE(std::string(reinterpret_cast<const char*>(&image[15]), 4), dad);
  }

  void genusHeaderIsShownButNeverWritten() {
    EditorWorld world;
    Gene& genus = world.Add(2, 1);
    genus.SwitchOn = 3;
    // 24 sets both sex bits (8 and 16), which the option buttons can only show as M. If "Close"
    // wrote this header back, the value would drop to 8, as it does for a lobe in
    // headerControlsAreWrittenBack, so an unchanged 24 proves that nothing was written.
    genus.Mutability = 24;
    world.protocol->OpenView(genus);
    GeneEditWindow* window = world.Window(genus);
    QVERIFY(!window->lstSwitchOn->isEnabled());
    QVERIFY(!window->chkMutable->isEnabled());
    QVERIFY(!window->optSex[2]->isEnabled());
    QVERIFY(window->optSex[1]->isChecked());
    QTest::mouseClick(window->btnOk, Qt::LeftButton);
    QCOMPARE(int(genus.SwitchOn), 3);
    QCOMPARE(int(genus.Mutability), 24);
  }

  // Mutability is a set of bits: 1 is Mut, 2 and 4 are Dup and Cut between them, 8 is male and 16
  // is female. The sex column is an index into optSex, where 0 is B, 1 is M and 2 is F.
  void headerControlsShowTheMembers_data() {
    QTest::addColumn<int>("mutability");
    QTest::addColumn<int>("switchOn");
    QTest::addColumn<bool>("dup");
    QTest::addColumn<bool>("mut");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<int>("sex");
    QTest::newRow("nothing set: both sexes") << 0 << 0 << false << false << false << 0;
    QTest::newRow("three flags") << 7 << 6 << true << true << true << 0;
    QTest::newRow("male only") << 8 << 1 << false << false << false << 1;
    QTest::newRow("female only") << 16 << 2 << false << false << false << 2;
    // Only one option button can be selected, so with 8 and 16 both set the male bit wins.
    QTest::newRow("both sex bits show M") << 24 << 4 << false << false << false << 1;
  }
  void headerControlsShowTheMembers() {
    QFETCH(int, mutability);
    QFETCH(int, switchOn);
    QFETCH(bool, dup);
    QFETCH(bool, mut);
    QFETCH(bool, cut);
    QFETCH(int, sex);
    EditorWorld world;
    Gene& lobe = world.Add(0, 0);
    lobe.Mutability = static_cast<std::uint8_t>(mutability);
    lobe.SwitchOn = static_cast<std::uint8_t>(switchOn);
    world.protocol->OpenView(lobe);
    GeneEditWindow* window = world.Window(lobe);
    // Seven rows give the indexes 0 to 6, and the row index is the SwitchOn value itself. The
    // "three flags" row uses 6 to reach the last entry.
    QCOMPARE(window->lstSwitchOn->count(), 7);
    QCOMPARE(window->lstSwitchOn->itemText(6), QString("Old"));
    QCOMPARE(window->lstSwitchOn->currentIndex(), switchOn);
    QCOMPARE(window->chkDuplicable->isChecked(), dup);
    QCOMPARE(window->chkMutable->isChecked(), mut);
    QCOMPARE(window->chkRemovable->isChecked(), cut);
    QVERIFY(window->optSex[static_cast<std::size_t>(sex)]->isChecked());
    QCOMPARE(window->optSex[0]->text() + window->optSex[1]->text() + window->optSex[2]->text(), QString("BMF"));
  }

  // Each row starts from a Mutability value, applies the comma-separated steps in change, closes
  // by the route in how and names both members afterwards. SwitchOn is not set by the rows, and
  // those without a life stage step expect it to be 0.
  void headerControlsAreWrittenBack_data() {
    QTest::addColumn<int>("mutability");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("expectedMutability");
    QTest::addColumn<int>("expectedSwitchOn");
    QTest::newRow("Cancel after ticking Mut keeps Mutability") << 0 << "Mut" << "cancel" << 0 << 0;
    QTest::newRow("Close after ticking Mut stores it") << 0 << "Mut" << "close" << 1 << 0;
    // Starting from 1 shows that ticking two boxes adds their bits to the one already set: 1 + 2 +
    // 4 = 7.
    QTest::newRow("Dup and Cut") << 1 << "Dup,Cut" << "close" << 7 << 0;
    // 9 is Mut (1) plus male (8). Choosing F swaps 8 for 16 and leaves Mut alone, which gives 17.
    QTest::newRow("F sets 16 and clears 8") << 9 << "F" << "close" << 17 << 0;
    // 20 is 16 plus one flag bit of 4; B removes the 16 and the flag stays.
    QTest::newRow("B clears both sex bits") << 20 << "B" << "close" << 4 << 0;
    QTest::newRow("M sets 8 and clears 16") << 16 << "M" << "close" << 8 << 0;
    // No control is touched here. The window opens showing M for 24, and "Close" stores what is
    // shown, so the female bit is lost and 8 remains.
    QTest::newRow("both sex bits come back as male") << 24 << "" << "close" << 8 << 0;
    QTest::newRow("life stage") << 0 << "Adult" << "titlebar" << 0 << 4;
    QTest::newRow("Cancel keeps the life stage") << 0 << "Adult" << "cancel" << 0 << 0;
  }
  void headerControlsAreWrittenBack() {
    QFETCH(int, mutability);
    QFETCH(QString, change);
    QFETCH(QString, how);
    QFETCH(int, expectedMutability);
    QFETCH(int, expectedSwitchOn);
    EditorWorld world;
    Gene& lobe = world.Add(0, 0);
    lobe.Mutability = static_cast<std::uint8_t>(mutability);
    world.protocol->OpenView(lobe);
    GeneEditWindow* window = world.Window(lobe);
    // SkipEmptyParts turns an empty change into no steps at all. A step name that matches none of
    // the tests below does nothing, so a new name in the data needs its own line here.
    for (const QString& step : change.split(',', Qt::SkipEmptyParts)) {
      if (step == "Mut") QTest::mouseClick(window->chkMutable, Qt::LeftButton);
      if (step == "Dup") QTest::mouseClick(window->chkDuplicable, Qt::LeftButton);
      if (step == "Cut") QTest::mouseClick(window->chkRemovable, Qt::LeftButton);
      if (step == "B") window->optSex[0]->click();
      if (step == "M") window->optSex[1]->click();
      if (step == "F") window->optSex[2]->click();
      if (step == "Adult") window->lstSwitchOn->setCurrentIndex(4);
    }
    CloseWindow(world, lobe, how);
    QCOMPARE(int(lobe.Mutability), expectedMutability);
    QCOMPARE(int(lobe.SwitchOn), expectedSwitchOn);
    // WriteChanges has to read true after every route, Cancel included, so that a cancelled edit
    // does not hold back the next one.
    QVERIFY(world.WriteChanges(lobe));
  }

  void captionAndWindowCount() {
    EditorWorld world;
    Gene& genus = world.Add(2, 1);
    genus.ID = 1;
    // The caption is filed under type 2, subtype 1 and ID 1, so it is found only because genus.ID
    // was set to 1 first. The number in the title is not that ID: the genus shows 0 and the lobe,
    // added second, shows 1.
    world.SetCaption(2, 1, 1, "001 Header Gene");
    Gene& lobe = world.Add(0, 0);

    world.protocol->OpenView(genus);
    QCOMPARE(world.Window(genus)->windowTitle(), QString("(ID # 0) 001 Header Gene (Creature: Genus)"));
    QCOMPARE(world.protocol->OpenWindowCount(), 1);
    QCOMPARE(world.host.countChanges, 1);

    world.protocol->OpenView(lobe);
    QCOMPARE(world.Window(lobe)->windowTitle(), QString("(ID # 1) <no caption> (Brain: Lobe)"));
    QCOMPARE(world.protocol->OpenWindowCount(), 2);

    // Opening an open gene again: the same window, nothing counted.
    GeneEditWindow* first = world.Window(genus);
    // Cleared by hand so that the check after the second OpenView can tell that reopening sets it
    // to true again.
    world.protocol->SetWriteChanges(genus, false);
    world.protocol->OpenView(genus);
    QCOMPARE(world.Window(genus), first);
    QVERIFY(world.WriteChanges(genus));
    QCOMPARE(world.protocol->OpenWindowCount(), 2);
    QCOMPARE(world.host.countChanges, 2);
    // Counting the visible top-level windows catches a duplicate that the protocol's own count
    // would not reveal.
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(),
                           [](QWidget* w) { return qobject_cast<GeneEditWindow*>(w) != nullptr && w->isVisible(); }),
             2);

    QTest::mouseClick(world.Window(lobe)->btnOk, Qt::LeftButton);
    QCOMPARE(world.protocol->OpenWindowCount(), 1);
    // Closing is reported to the host like opening: two opens and one close make three changes,
    // and the repeated open added none.
    QCOMPARE(world.host.countChanges, 3);
  }

  void closingRunsCloseViewOnce_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Close button") << "close";
    QTest::newRow("Cancel button") << "cancel";
    QTest::newRow("close box") << "titlebar";
    QTest::newRow("Close all Gene Windows") << "closeAll";
    QTest::newRow("CloseView") << "closeView";
  }
  void closingRunsCloseViewOnce() {
    QFETCH(QString, how);
    EditorWorld world;
    Gene& lobe = world.Add(0, 0);
    world.protocol->OpenView(lobe);
    // The QPointer turns null when the window is destroyed, which makes the later isNull check
    // possible. The plain pointer below has no such guard, so it is read only while the window is
    // still open.
    QPointer<GeneEditWindow> window = world.Window(lobe);
    auto* plain = static_cast<PlainGeneWindow*>(window.data());
    QCOMPARE(plain->setCalls, 1);

    CloseWindow(world, lobe, how);
    // Anything that might close it a second time.
    world.protocol->CloseAllGeneWindows();
    world.protocol->CloseView(lobe);
    // The window may still exist at this point, as pending deletions are flushed only on the next
    // line. Closing it directly tries the one route the two protocol calls above do not cover.
    if (window) window->close();
    EditorWorld::FlushDeletes();

    QVERIFY(window.isNull());
    QCOMPARE(world.host.refreshedRows, std::vector<const Gene*>{&lobe});
    QCOMPARE(world.protocol->OpenWindowCount(), 0);
    // One change for the open and one for the close; a close handled twice would make it three and
    // would also add a second refreshed row.
    QCOMPARE(world.host.countChanges, 2);
    QVERIFY(world.Window(lobe) == nullptr);
    QVERIFY(!world.IsOpen(lobe));
    QVERIFY(world.WriteChanges(lobe));
  }

  void closeAllClosesEveryWindowInSlotOrder() {
    EditorWorld world;
    Gene& genus = world.Add(2, 1);
    Gene& lobe = world.Add(0, 0);
    Gene& other = world.Add(0, 0);
    // Opened in the slot order 2, 0, 1, so the expected order 0, 1, 2 cannot come from the order
    // of opening.
    world.protocol->OpenView(other);
    world.protocol->OpenView(genus);
    world.protocol->OpenView(lobe);
    world.protocol->CloseAllGeneWindows();
    // The extra parentheses keep the commas inside the braces from being taken as separators
    // between macro arguments.
    QCOMPARE(world.host.refreshedRows, (std::vector<const Gene*>{&genus, &lobe, &other}));
    QCOMPARE(world.protocol->OpenWindowCount(), 0);
  }

  void windowCountNeverGoesBelowZero() {
    EditorWorld world;
    Gene& lobe = world.Add(0, 0);
    world.protocol->OpenView(lobe);
    world.protocol->CloseView(lobe);
    // A second close of the same gene finds no window to uncount.
    world.protocol->CloseView(lobe);
    QCOMPARE(world.protocol->OpenWindowCount(), 0);
  }

  void kindWithoutWindowSaysSoAndChangesNothing() {
    EditorWorld world;
    Gene& receptor = world.Add(1, 0);
    // A protocol with no windows registered.
    EditorProtocol bare(*world.context, world.host);
    world.host.Watch(bare);
    bare.OpenView(receptor);
    QCOMPARE(world.prompts.messages.size(), std::size_t(1));
    QCOMPARE(world.prompts.messages[0].text,
             std::string("The Receptor editor is not available in this version of Tessaly."));
    QCOMPARE(world.prompts.messages[0].code, 64);
    QVERIFY(!bare.IsOpen(receptor));
    QVERIFY(bare.WindowOf(receptor) == nullptr);
    // A gene that never got a window reads false here, whereas a gene whose window has been closed
    // reads true.
    QVERIFY(!bare.WriteChanges(receptor));
    QCOMPARE(bare.OpenWindowCount(), 0);
    QCOMPARE(world.host.countChanges, 0);
  }

  void cascadeRepeatsElevenPositions() {
    EditorWorld world;
    const QRect main = world.host.main.frameGeometry();
    std::vector<QPoint> positions;
    for (int i = 0; i < 12; ++i) {
      // Each pass needs a new gene, because opening one that is already open would return its
      // existing window and take no new position.
      Gene& lobe = world.Add(0, 0);
      world.protocol->OpenView(lobe);
      positions.push_back(world.Window(lobe)->pos());
    }
    // 240 twips are 16 pixels; the first position is 240 twips right of the
    // main window and a third of its width below its top.
    const QPoint first(main.x() + 16, main.y() + (main.width() * 15 / 3) / 15);
    // The eleven positions run from an offset of 0 to 160 pixels in steps of 16. At 15 twips to
    // the pixel a main window 640 pixels wide gives 640 * 15 / 3 = 3200 twips, or 213 whole
    // pixels, for the first drop.
    for (int i = 0; i < 11; ++i) QCOMPARE(positions[static_cast<std::size_t>(i)], first + QPoint(16 * i, 16 * i));
    QCOMPARE(positions[11], first);
    // The twelfth window took the first position of a new round, and the counter stands at 0 after
    // it.
    QCOMPARE(world.context->cascade.counter, 0);
  }

  void cascadeRestartsFromWhereTheMainWindowIsThen() {
    CascadeState cascade;
    QWidget main;
    main.setGeometry(30, 60, 300, 200);  // a third of 300 pixels is 100
    const QPoint oldBase = main.frameGeometry().topLeft() + QPoint(16, 100);
    QWidget window;
    GeneEditWindow::CascadeWindow(window, cascade, &main);
    QCOMPARE(window.pos(), oldBase);
    // Moving the main window does not move the cascade until it restarts.
    main.move(200, 10);
    const QPoint newBase = main.frameGeometry().topLeft() + QPoint(16, 100);
    // With the first call above, these ten use up the eleven positions, the last one 10 * 16 = 160
    // pixels from the old base. The next call starts a new round and only then reads the main
    // window's new place.
    for (int i = 0; i < 10; ++i) GeneEditWindow::CascadeWindow(window, cascade, &main);
    QCOMPARE(window.pos(), oldBase + QPoint(160, 160));
    GeneEditWindow::CascadeWindow(window, cascade, &main);
    QCOMPARE(window.pos(), newBase);
  }

  void cancelAfterSavingKeepsTheSavedValues() {
    EditorWorld world;
    auto& genus = static_cast<clsSpecies&>(world.Add(2, 1));
    world.protocol->OpenView(genus);
    auto* window = static_cast<frmSpecies*>(world.Window(genus));
    window->lstGenus->setCurrentIndex(3);
    // A save takes the open windows' values before it writes.
    world.protocol->CommitOpenWindows();
    QCOMPARE(int(genus.Genus), 3);
    // Selecting 1 after the commit tells the outcomes apart: 1 would mean Cancel had written the
    // list, and a return to the value before the commit would mean it had undone the save. Only 3
    // is right.
    window->lstGenus->setCurrentIndex(1);
    QTest::mouseClick(window->btnCancel, Qt::LeftButton);
    QCOMPARE(int(genus.Genus), 3);
  }

  void aDeletedGenesWindowKeepsWorkingAndClosesIntoTheGene() {
    EditorWorld world;
    // This gene fills slot 0, which puts the lobe in slot 1, the slot removed below.
    world.Add(2, 1);
    Gene& lobe = world.Add(0, 0);
    world.protocol->OpenView(lobe);
    QVERIFY(world.document().RemoveGene(1));
    QCOMPARE(world.genome().GeneCount, std::int16_t(1));
    QVERIFY(world.IsOpen(lobe));

    // The window still edits the deleted gene; undoing the delete brings
    // back the very same gene, edits included.
    auto* window = static_cast<PlainGeneWindow*>(world.Window(lobe));
    window->idBox->setText("42");
    // "Close all Gene Windows" closes only the windows of genes in slots.
    world.protocol->CloseAllGeneWindows();
    QVERIFY(world.IsOpen(lobe));
    QVERIFY(world.host.refreshedRows.empty());
    QCOMPARE(world.protocol->OpenWindowCount(), 1);
    window->btnOk->click();
    QCOMPARE(world.host.refreshedRows, std::vector<const Gene*>{&lobe});
    QCOMPARE(world.protocol->OpenWindowCount(), 0);
    QCOMPARE(int(lobe.Generation), 42);
    // The close came after the delete, so its step lies on top of the undo stack and must be
    // undone first. That takes Generation from 42 back to 0, and the second undo returns the same
    // object to slot 1, so the lobe reference stays usable throughout.
    world.document().undoStack().undo();  // the window's values
    world.document().undoStack().undo();  // the delete
    QCOMPARE(world.genome().Slot(1), &lobe);
    QCOMPARE(int(lobe.Generation), 0);
  }

  void buttonsComeLastInTabOrder() {
    EditorWorld world;
    Gene& lobe = world.Add(0, 0);
    world.protocol->OpenView(lobe);
    auto* window = static_cast<PlainGeneWindow*>(world.Window(lobe));
    auto nextFocusable = [window](QWidget* from) { return NextTabStop(*window, from); };
    // The casts give both sides the type QWidget*, since QCOMPARE expects its two arguments to
    // have the same type.
    QCOMPARE(nextFocusable(window->lstSwitchOn), static_cast<QWidget*>(window->chkDuplicable));
    QCOMPARE(nextFocusable(window->idBox), static_cast<QWidget*>(window->btnNotes));
    QCOMPARE(nextFocusable(window->btnNotes), static_cast<QWidget*>(window->btnCancel));
    QCOMPARE(nextFocusable(window->btnCancel), static_cast<QWidget*>(window->btnOk));
  }

  void sliderReadoutsGoToTheStatusBar() {
    EditorWorld world;
    Gene& lobe = world.Add(0, 0);
    world.protocol->OpenView(lobe);
    GeneEditWindow* window = world.Window(lobe);
    window->ShowSliderValue(200);
    QCOMPARE(world.host.panel2, std::string("Slider: 200"));
    // Both readouts go to the same panel, so this text replaces the one before it.
    window->ShowSliderHalfLife(248);
    QCOMPARE(world.host.panel2, std::string("Slider: 248 (Max to 0 in apprx. 52 years)"));
  }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(EditorWindowTest)
#include "test_editor.moc"
