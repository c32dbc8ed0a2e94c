// The initial concentration gene's editor: the chemical and its amount into
// the window and back, "C&ancel", the list refreshed when it drops down; and
// a chemical renamed on the "Biochemistry" page showing at once in every
// chemical list of every open biochemistry window.

#include <QComboBox>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QUndoStack>
#include <QtTest>
#include <cstdint>
#include <vector>

#include "genes/biochemistry/clsEmitter.h"
#include "genes/biochemistry/clsHalfLives.h"
#include "genes/biochemistry/clsInject.h"
#include "genes/biochemistry/clsReaction.h"
#include "genes/biochemistry/clsReceptor.h"
#include "genes/biochemistry/frmEmitter.h"
#include "genes/biochemistry/frmHalfLives.h"
#include "genes/biochemistry/frmInject.h"
#include "genes/biochemistry/frmReaction.h"
#include "genes/biochemistry/frmReceptor.h"
#include "genome/controls/ByteSlider.h"
#include "genome/controls/ChemicalPicker.h"
#include "names/ChemicalPage.h"
#include "names/NameListView.h"
#include "support/GeneBytes.h"
#include "support/TabOrder.h"
#include "test_editor_fixture.h"

using namespace tessaly;
using namespace tessaly::testing;

namespace {

using ByteList = GeneByteList;
using InjectWorld = OneGeneWorld<frmInject>;

// Two bytes are expected back, the chemical first and then its amount; the tests below rely on
// that order when they compare against a literal list.
ByteList Payload(const Gene& gene) { return PayloadBytes(gene, clsInject::PayloadSize); }

}  // namespace

// Each slot builds its own world, gene and window, so nothing carries over from one test to the
// next and they can run alone or in any order. A slot ending in _data only fills the table that
// the slot of the same name then runs through row by row.
class InjectWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void membersShowAndComeBack_data();
  void membersShowAndComeBack();
  void chosenValuesAreWrittenOnCloseOnly();
  void sliderShowsItsValue();
  void listRefreshesWhenItDropsDown();
  void everyOpenChemicalListShowsARename();
};

// 0 and 255 are the ends of a byte. The last row uses two different numbers, 12 and 200, so that
// swapping the two members on the way in or out would show; the equal pairs of the other rows
// could not reveal that.
void InjectWindowTest::membersShowAndComeBack_data() {
  QTest::addColumn<int>("chem");
  QTest::addColumn<int>("conc");
  QTest::newRow("new gene") << 0 << 0;
  QTest::newRow("every bit") << 255 << 255;
  QTest::newRow("between") << 12 << 200;
}

// OK is pressed without touching a control, so the bytes written back must be the ones loaded, and
// closing an unchanged window must leave the undo stack empty.
void InjectWindowTest::membersShowAndComeBack() {
  QFETCH(int, chem);
  QFETCH(int, conc);
  InjectWorld w;
  w.gene.Chem = static_cast<std::uint8_t>(chem);
  w.gene.Conc = static_cast<std::uint8_t>(conc);
  frmInject& window = w.Open();
  QCOMPARE(window.lstChem->currentIndex(), chem);
  QCOMPARE(window.scrConc->value(), conc);
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  QCOMPARE(Payload(w.gene), (ByteList{static_cast<std::uint8_t>(chem), static_cast<std::uint8_t>(conc)}));
  QCOMPARE(w.world.document().undoStack().count(), 0);
  EditorWorld::FlushDeletes();
}

// The same two edits are made twice on one gene: first dropped with Cancel, then kept with OK. The
// second half starts from the untouched 3 and 4, which makes the final 12 and 200 proof that OK
// wrote them.
void InjectWindowTest::chosenValuesAreWrittenOnCloseOnly() {
  InjectWorld w;
  w.gene.Chem = 3;
  w.gene.Conc = 4;
  w.gene.Mutability = 8;
  // The whole gene is captured here, not just its payload, because the sex button clicked below
  // belongs to no payload member.
  const ByteList before = GeneBytes(w.gene);

  frmInject& window = w.Open();
  window.lstChem->setCurrentIndex(12);
  window.scrConc->setValue(200);
  window.optSex[0]->click();
  QTest::mouseClick(window.btnCancel, Qt::LeftButton);
  QCOMPARE(GeneBytes(w.gene), before);
  QCOMPARE(w.world.document().undoStack().count(), 0);

  frmInject& again = w.Open();
  again.lstChem->setCurrentIndex(12);
  again.scrConc->setValue(200);
  QTest::mouseClick(again.btnOk, Qt::LeftButton);
  QCOMPARE(Payload(w.gene), (ByteList{12, 200}));
  // Mutability was never edited, so OK must hand back the 8 it was given.
  QCOMPARE(int(w.gene.Mutability), 8);
  EditorWorld::FlushDeletes();
}

void InjectWindowTest::sliderShowsItsValue() {
  InjectWorld w;
  frmInject& window = w.Open();
  QCOMPARE(window.scrConc->minimum(), 0);
  QCOMPARE(window.scrConc->maximum(), 255);
  window.scrConc->setFocus();
  // One page up from the new gene's 0 moves the slider to 16, and the readout in the host's second
  // panel must follow the key at once.
  QTest::keyClick(window.scrConc, Qt::Key_PageUp);
  QCOMPARE(QString::fromStdString(w.world.host.panel2), QStringLiteral("Slider: 16"));
  QCOMPARE(NextTabStop(window, window.lstChem), static_cast<QWidget*>(window.scrConc));
  QCOMPARE(NextTabStop(window, window.scrConc), static_cast<QWidget*>(window.btnNotes));
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  QCOMPARE(int(w.gene.Conc), 16);
  EditorWorld::FlushDeletes();
}

// The name is put straight into the name table and no refresh is announced, so the new text can
// only come from the list reloading as it drops down.
void InjectWindowTest::listRefreshesWhenItDropsDown() {
  InjectWorld w;
  w.gene.Chem = 40;
  frmInject& window = w.Open();
  // A name changed behind the page shows when the list drops down.
  w.world.context->chemicals.Names[40] = "Glycogen";
  window.lstChem->showPopup();
  window.lstChem->hidePopup();
  // Reloading must not lose the selection: if row 40 were no longer current, OK would store
  // another chemical number.
  QCOMPARE(window.lstChem->currentIndex(), 40);
  QCOMPARE(window.lstChem->currentText(), QStringLiteral("Glycogen"));
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  QCOMPARE(int(w.gene.Chem), 40);
  EditorWorld::FlushDeletes();
}

// Five kinds of gene are open together, so the test uses the plain world instead of the one-gene
// helper the other tests use.
void InjectWindowTest::everyOpenChemicalListShowsARename() {
  EditorWorld world;
  AppContext& context = *world.context;
  context.chemicals.Names[5] = "Salt";
  ChemicalPage page(context);
  // The page's list has to be filled before row 5 can be picked from it for the rename.
  page.FillChemicalListView();

  // The casts are unchecked, so the type and subtype passed to Add must be those of the class cast
  // to.
  auto& receptor = static_cast<clsReceptor&>(world.Add(clsReceptor::Type, clsReceptor::SubType));
  auto& emitter = static_cast<clsEmitter&>(world.Add(clsEmitter::Type, clsEmitter::SubType));
  auto& reaction = static_cast<clsReaction&>(world.Add(clsReaction::Type, clsReaction::SubType));
  auto& halfLives = static_cast<clsHalfLives&>(world.Add(clsHalfLives::Type, clsHalfLives::SubType));
  auto& inject = static_cast<clsInject&>(world.Add(clsInject::Type, clsInject::SubType));
  receptor.Chem = 5;
  emitter.Chem = 5;
  // Chemical 5 stands in the first and third places only, so the reaction window has lists that
  // show the renamed chemical and lists that merely contain it.
  reaction.Chem = {5, 6, 5, 7};
  inject.Chem = 5;
  for (const Gene* gene : std::vector<const Gene*>{&receptor, &emitter, &reaction, &halfLives, &inject}) {
    world.protocol->OpenView(*gene);
  }
  auto* receptorWindow = dynamic_cast<frmReceptor*>(world.Window(receptor));
  auto* emitterWindow = dynamic_cast<frmEmitter*>(world.Window(emitter));
  auto* reactionWindow = dynamic_cast<frmReaction*>(world.Window(reaction));
  auto* halfLivesWindow = dynamic_cast<frmHalfLives*>(world.Window(halfLives));
  auto* injectWindow = dynamic_cast<frmInject*>(world.Window(inject));
  // A dynamic_cast gives null when a window is absent or of another class; stopping here keeps the
  // checks below from following a null pointer.
  QVERIFY(receptorWindow && emitterWindow && reactionWindow && halfLivesWindow && injectWindow);

  // "&Rename" on the "Biochemistry" page; no list drops down.
  page.ChemicalListView()->setCurrentItem(page.ChemicalListView()->topLevelItem(5));
  // The answer to the rename prompt has to be queued before the call that asks for it.
  world.prompts.inputs = {"Sea salt"};
  page.RenameChemical();

  const QString renamed = QStringLiteral("Sea salt");
  QCOMPARE(receptorWindow->lstChem->currentText(), renamed);
  QCOMPARE(emitterWindow->lstChem->currentText(), renamed);
  QCOMPARE(reactionWindow->lstChem[0]->currentText(), renamed);
  QCOMPARE(reactionWindow->lstChem[2]->currentText(), renamed);
  // Lists on other chemicals keep their choice, here 6, while the fourth list, which stands on 7,
  // must still carry the new text in its row 5.
  QCOMPARE(reactionWindow->lstChem[1]->currentIndex(), 6);
  QCOMPARE(reactionWindow->lstChem[3]->itemText(5), renamed);
  // This window is read through its list's model, since no single chemical is chosen in it as in
  // the others.
  QCOMPARE(halfLivesWindow->lstChem->model()->index(5, 0).data().toString(), renamed);
  QCOMPARE(injectWindow->lstChem->currentText(), renamed);

  // The chemical numbers are what the genes keep.
  world.protocol->CloseAllGeneWindows();
  QCOMPARE(int(receptor.Chem), 5);
  QCOMPARE(int(emitter.Chem), 5);
  QCOMPARE(reaction.Chem, (std::array<std::uint8_t, 4>{5, 6, 5, 7}));
  QCOMPARE(int(inject.Chem), 5);
  QCOMPARE(world.document().undoStack().count(), 0);
  EditorWorld::FlushDeletes();
}

// Supplies main with an application object, which widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(InjectWindowTest)
#include "test_inject.moc"
