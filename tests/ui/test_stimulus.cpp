// The stimulus gene's editor: members into its controls and back, values no
// list row stands for, the feature bits without a box, "C&ancel", the
// chemical lists refreshed when they drop down and the slider readouts.

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QtTest>
#include <cstdint>
#include <vector>

#include "genes/brain/clsStimulus.h"
#include "genes/brain/frmStimulus.h"
#include "genome/controls/ByteRowList.h"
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

// Cuts the gene down to its payload, so the header bytes that GeneBytes also returns stay out of
// the comparison.
ByteList Payload(const Gene& gene) { return PayloadBytes(gene, clsStimulus::PayloadSize); }

using StimulusWorld = OneGeneWorld<frmStimulus>;

}  // namespace

class StimulusWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void membersShowAndComeBack_data();
  void membersShowAndComeBack();
  void newGeneWritesTheDefaultPayload();
  void choosingARowReplacesAnUnlistedValue();
  void cancelKeepsEveryByte();
  void chemicalListsRefreshWhenTheyDropDown();
  void chemicalRenamedOnItsPageShowsAtOnce();
  void slidersRunOverAByteAndShowTheirValue();
  void controlsAreTabbedInReadingOrder();
};

// The columns stimulus, neu and features are what the gene holds before the window opens;
// stimText, neuText and ticks are what the controls must then show. writtenFeatures is what "&Ok"
// leaves behind, which here is features with bits 3 to 7 cleared.
void StimulusWindowTest::membersShowAndComeBack_data() {
  QTest::addColumn<int>("stimulus");
  QTest::addColumn<int>("neu");
  QTest::addColumn<int>("features");
  QTest::addColumn<QString>("stimText");
  QTest::addColumn<QString>("neuText");
  QTest::addColumn<int>("ticks");  // the three boxes as bits 0..2
  QTest::addColumn<int>("writtenFeatures");

  QTest::newRow("defaults") << 0 << 255 << 0 << "Disappointment" << "<none>" << 0 << 0;
  QTest::newRow("last stimulus") << 35 << 0 << 1 << "involuntary action 7" << "I've been patted" << 1 << 1;
  // Writing must go by row, not by text: if the same words stand on several rows, a search for
  // them could return another number than 26 or 20.
  QTest::newRow("repeated text keeps its row") << 26 << 20 << 2 << "<spare action>" << "<spare2>" << 2 << 2;
  // Neurone 31 is row 32, the last of the 33 rows.
  QTest::newRow("last neurone") << 1 << 31 << 4 << "Pointer pats me" << "<spare13>" << 4 << 4;
  // 0x0D is binary 1101: bits 0 and 2 tick their boxes and make 5, while bit 3 has no box and is
  // lost on "&Ok".
  QTest::newRow("bits 3-7 become 0") << 12 << 3 << 0x0D << "I am quiescent (periodic)" << "I am near a wall" << 5 << 5;
  QTest::newRow("every bit") << 2 << 10 << 0xFF << "Creature pats me" << "IT is approaching" << 7 << 7;
  // 0xF8 sets bits 3 to 7 alone, so no box is ticked and "&Ok" writes 0 although nothing was
  // touched.
  QTest::newRow("only bits without a box") << 2 << 10 << 0xF8 << "Creature pats me" << "IT is approaching" << 0 << 0;
  // No list row: named in the box, written back unchanged.
  QTest::newRow("stimulus 36") << 36 << 255 << 0 << "(stimulus 36)" << "<none>" << 0 << 0;
  // Unlike neurone 255, stimulus 255 has no special row and is shown as a plain number.
  QTest::newRow("stimulus 255") << 255 << 0 << 0 << "(stimulus 255)" << "I've been patted" << 0 << 0;
  // Neurone 32 would need row 33, one past the last row, so it is named in the box instead.
  QTest::newRow("neurone 32") << 5 << 32 << 0 << "It is approaching" << "(neurone 32)" << 0 << 0;
  QTest::newRow("neurone 254") << 5 << 254 << 3 << "It is approaching" << "(neurone 254)" << 3 << 3;
}

// Runs once per row of the table: fill the gene, open the window, compare the controls, press
// "&Ok", then compare the payload byte for byte.
void StimulusWindowTest::membersShowAndComeBack() {
  QFETCH(int, stimulus);
  QFETCH(int, neu);
  QFETCH(int, features);
  QFETCH(QString, stimText);
  QFETCH(QString, neuText);
  QFETCH(int, ticks);
  QFETCH(int, writtenFeatures);

  StimulusWorld w;
  // The table carries ints; its values lie within 0 to 255, so the casts lose nothing.
  w.gene.stimulus = static_cast<std::uint8_t>(stimulus);
  w.gene.Neu = static_cast<std::uint8_t>(neu);
  w.gene.Features = static_cast<std::uint8_t>(features);
  // The byte members go through unchanged whatever they hold.
  w.gene.Significance = 255;
  // Intensity, the chemicals and the amounts hold different values within their group, so a
  // control bound to the wrong index shows up below.
  w.gene.Intensity = 17;
  w.gene.Chem = {0, 255, 12, 200};
  w.gene.Amount = {255, 0, 16, 9};
  frmStimulus& window = w.Open();

  // The counts are the same for the unlisted values too: such a value is shown in the box without
  // adding a row to the list.
  QCOMPARE(window.lstStim->count(), 36);
  QCOMPARE(window.lstNeu->count(), 33);
  QCOMPARE(ShownText(*window.lstStim), stimText);
  QCOMPARE(ShownText(*window.lstNeu), neuText);
  // For ticks 5 the masks 1, 2 and 4 give ticked, clear, ticked.
  for (int bit = 0; bit < 3; ++bit) {
    QCOMPARE(window.chkFeatures[static_cast<std::size_t>(bit)]->isChecked(), (ticks & (1 << bit)) != 0);
  }
  QCOMPARE(window.scrSignificance->value(), 255);
  QCOMPARE(window.scrIntensity->value(), 17);
  // A chemical list has a row for the whole byte range, with the row number equal to the chemical
  // number, so no offset is needed as with the neurones.
  QCOMPARE(window.lstChem[1]->currentIndex(), 255);
  QCOMPARE(window.lstChem[3]->currentIndex(), 200);
  QCOMPARE(window.scrAmount[0]->value(), 255);
  QCOMPARE(window.scrAmount[3]->value(), 9);

  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  // "&Ok" must both write the gene and close its window.
  QVERIFY(!w.world.IsOpen(w.gene));
  // The payload order is stimulus, significance, neurone, intensity and features, then four pairs
  // of chemical and amount: 0 with 255, 255 with 0, 12 with 16, 200 with 9. That makes 5 + 8 = 13
  // bytes.
  const ByteList expected{static_cast<std::uint8_t>(stimulus), 255, static_cast<std::uint8_t>(neu), 17,
                          static_cast<std::uint8_t>(writtenFeatures), 0, 255, 255, 0, 12, 16, 200, 9};
  QCOMPARE(Payload(w.gene), expected);

  // Once settled, opening and closing again keeps every byte.
  const ByteList settled = GeneBytes(w.gene);
  // The comparison starts from the bytes written by the first "&Ok", because that one may have
  // cleared feature bits. The whole gene is compared here, not just the payload.
  QTest::mouseClick(w.Open().btnOk, Qt::LeftButton);
  QCOMPARE(GeneBytes(w.gene), settled);
  EditorWorld::FlushDeletes();
}

// An untouched new gene must show and write its own defaults.
void StimulusWindowTest::newGeneWritesTheDefaultPayload() {
  StimulusWorld w;
  frmStimulus& window = w.Open();
  QCOMPARE(window.lstStim->currentText(), QStringLiteral("Disappointment"));
  QCOMPARE(window.lstNeu->currentText(), QStringLiteral("<none>"));
  QCOMPARE(window.lstChem[0]->currentIndex(), 0);
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  QCOMPARE(Payload(w.gene), (ByteList{0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EditorWorld::FlushDeletes();
}

// Starts both lists on 40, beyond their last rows, and checks that a choice made by the user wins
// over the remembered value.
void StimulusWindowTest::choosingARowReplacesAnUnlistedValue() {
  StimulusWorld w;
  w.gene.stimulus = 40;
  w.gene.Neu = 40;
  frmStimulus& window = w.Open();
  // Index -1 means that no row is chosen; the value is held beside the list, and ShowsUnlistedRow
  // tells this from an empty box.
  QCOMPARE(window.lstStim->currentIndex(), -1);
  QVERIFY(window.lstStim->ShowsUnlistedRow());

  // The keyboard chooses from the list: the first row.
  window.lstStim->setFocus();
  // Home must move from no row to row 0 and thereby drop the 40; otherwise "&Ok" would write 40
  // back.
  QTest::keyClick(window.lstStim, Qt::Key_Home);
  QCOMPARE(window.lstStim->currentIndex(), 0);
  // "<none>" chosen for the neurone is written as 255.
  window.lstNeu->setCurrentIndex(0);
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  QCOMPARE(int(w.gene.stimulus), 0);
  QCOMPARE(int(w.gene.Neu), 255);

  // And a neurone row n + 1 is neurone n.
  frmStimulus& again = w.Open();
  // The row is one more than the neurone, so row 1 gives 0, just as row 0 above gives 255, which
  // is 0 - 1 in a byte.
  again.lstNeu->setCurrentIndex(1);
  QTest::mouseClick(again.btnOk, Qt::LeftButton);
  QCOMPARE(int(w.gene.Neu), 0);
  EditorWorld::FlushDeletes();
}

// Loads the gene with values that "&Ok" would alter or that have no row, changes the controls and
// then cancels.
void StimulusWindowTest::cancelKeepsEveryByte() {
  StimulusWorld w;
  w.gene.stimulus = 200;
  w.gene.Significance = 3;
  w.gene.Neu = 100;
  w.gene.Intensity = 250;
  // 0xE9 has bits 3, 5, 6 and 7 set, which have no box. Writing the boxes back would lose them, so
  // the comparison also catches a cancel that writes.
  w.gene.Features = 0xE9;
  w.gene.Chem = {1, 2, 3, 4};
  w.gene.Amount = {5, 6, 7, 8};
  w.gene.Mutability = 6;
  // Taken before the window opens, so that a change made by merely opening it would count as a
  // difference too.
  const ByteList before = GeneBytes(w.gene);
  frmStimulus& window = w.Open();

  window.lstStim->setCurrentIndex(4);
  window.lstNeu->setCurrentIndex(0);
  window.scrSignificance->setValue(99);
  window.scrIntensity->setValue(0);
  // A click toggles: bit 0 starts ticked and is cleared, while bits 1 and 2 become ticked.
  for (QCheckBox* box : window.chkFeatures) box->click();
  for (std::size_t k = 0; k < 4; ++k) {
    // Rows 100 to 103 differ from the gene's chemicals 1 to 4.
    window.lstChem[k]->setCurrentIndex(100 + static_cast<int>(k));
    window.scrAmount[k]->setValue(200);
  }
  // Mutability lies outside the payload, which is why GeneBytes is compared below and not Payload.
  window.chkMutable->click();
  QTest::mouseClick(window.btnCancel, Qt::LeftButton);

  QVERIFY(!w.world.IsOpen(w.gene));
  QCOMPARE(GeneBytes(w.gene), before);
  // A cancelled edit must not leave an undo step that does nothing.
  QCOMPARE(w.world.document().undoStack().count(), 0);
  EditorWorld::FlushDeletes();
}

// Writes straight into the name list, so that dropping down a list is what brings the new name
// into view.
void StimulusWindowTest::chemicalListsRefreshWhenTheyDropDown() {
  StimulusWorld w;
  // Chemical 5 stands in two lists, so that one can be dropped down and the other watched.
  w.gene.Chem = {5, 5, 9, 0};
  frmStimulus& window = w.Open();
  ChemicalNameList& chemicals = w.world.context->chemicals;
  QCOMPARE(window.lstChem[0]->itemText(5), QString::fromStdString(chemicals.Names[5]));

  // A name changed behind the page shows when a list drops down.
  chemicals.Names[5] = "Zinc";
  for (ChemicalPicker* list : window.lstChem) QVERIFY(list->FollowsRenames());
  // showPopup is the call under test; hidePopup follows at once so that no popup stays open over
  // the next steps.
  window.lstChem[1]->showPopup();
  window.lstChem[1]->hidePopup();
  QCOMPARE(window.lstChem[1]->itemText(5), QStringLiteral("Zinc"));
  QCOMPARE(window.lstChem[1]->currentIndex(), 5);  // the remembered entry
  QCOMPARE(window.lstChem[1]->currentText(), QStringLiteral("Zinc"));
  // The lists share their names, so the others show it too.
  QCOMPARE(window.lstChem[0]->currentText(), QStringLiteral("Zinc"));
  window.lstChem[2]->showPopup();
  window.lstChem[2]->hidePopup();
  // Refreshing must keep the chosen row also for a chemical whose name did not change.
  QCOMPARE(window.lstChem[2]->currentIndex(), 9);

  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  // The gene stores numbers, so a changed name must leave its bytes alone.
  QCOMPARE(w.gene.Chem, (std::array<std::uint8_t, 4>{5, 5, 9, 0}));
  EditorWorld::FlushDeletes();
}

// Opens windows on two genes at once and renames, then deletes, a chemical on its page; the open
// windows must follow without being touched.
void StimulusWindowTest::chemicalRenamedOnItsPageShowsAtOnce() {
  StimulusWorld w;
  // The cast relies on Add(2, 0) making a stimulus gene; with other numbers it would have to
  // change.
  auto& second = static_cast<clsStimulus&>(w.world.Add(2, 0));
  AppContext& context = *w.world.context;
  context.chemicals.Names[5] = "Salt";
  ChemicalPage page(context);
  // The list view must be filled before row 5 is picked from it below.
  page.FillChemicalListView();
  w.gene.Chem = {5, 0, 5, 7};
  second.Chem = {5, 0, 5, 7};
  frmStimulus& window = w.Open();
  w.world.protocol->OpenView(second);
  // The cast gives null for a missing window or one of another kind, and the check after it stops
  // the test before the pointer is used.
  auto* other = dynamic_cast<frmStimulus*>(w.world.Window(second));
  QVERIFY(other != nullptr);
  frmStimulus* const windows[] = {&window, other};
  QCOMPARE(window.lstChem[0]->currentText(), QStringLiteral("Salt"));

  // "&Rename" on the "Biochemistry" page, with the window open; no list drops down.
  page.ChemicalListView()->setCurrentItem(page.ChemicalListView()->topLevelItem(5));
  // The reply is queued before RenameChemical runs, because the rename asks for the new name while
  // it is being carried out.
  w.world.prompts.inputs = {"Sea salt"};
  page.RenameChemical();
  // Lists 0 and 2 have chemical 5 chosen and must change their shown text. Lists 1 and 3 have 0
  // and 7 chosen: one shows the new name in its row 5, the other keeps its choice.
  for (frmStimulus* open : windows) {
    QCOMPARE(open->lstChem[0]->currentText(), QStringLiteral("Sea salt"));
    QCOMPARE(open->lstChem[2]->currentText(), QStringLiteral("Sea salt"));
    QCOMPARE(open->lstChem[1]->itemText(5), QStringLiteral("Sea salt"));
    QCOMPARE(open->lstChem[3]->currentIndex(), 7);
  }

  // Deleting it on the page turns it back into its number, at once too.
  w.world.prompts.answers = {Answer::Yes};
  // Needs the Yes queued above. The chemical loses its name but its number stays usable, so the
  // list shows "5".
  page.DeleteChemical();
  QCOMPARE(window.lstChem[0]->currentText(), QStringLiteral("5"));

  QTest::mouseClick(other->btnOk, Qt::LeftButton);
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  // Neither the rename nor the deletion may reach the genes, even after both windows write their
  // lists back.
  QCOMPARE(w.gene.Chem, (std::array<std::uint8_t, 4>{5, 0, 5, 7}));
  QCOMPARE(second.Chem, (std::array<std::uint8_t, 4>{5, 0, 5, 7}));
  EditorWorld::FlushDeletes();
}

// Gives each slider its own value, checks the readout after each change, and at the end that the
// values reached the right members.
void StimulusWindowTest::slidersRunOverAByteAndShowTheirValue() {
  StimulusWorld w;
  frmStimulus& window = w.Open();
  const std::vector<ByteSlider*> sliders{window.scrSignificance, window.scrIntensity, window.scrAmount[0],
                                         window.scrAmount[1], window.scrAmount[2], window.scrAmount[3]};
  // Steps of 40 give 10, 50, 90, 130, 170 and 210, so two swapped sliders cannot go unnoticed.
  int value = 10;
  for (ByteSlider* slider : sliders) {
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), 255);
    QCOMPARE(slider->pageStep(), 16);
    QVERIFY(!slider->IsReversed());
    slider->setValue(value);
    // panel2 is shared by the sliders, so it must hold the value of the one moved last.
    QCOMPARE(QString::fromStdString(w.world.host.panel2), QStringLiteral("Slider: %1").arg(value));
    value += 40;
  }
  window.scrAmount[2]->setFocus();
  // Page Up adds the page step: 170 + 16 = 186. The readout must follow the keyboard as it follows
  // setValue.
  QTest::keyClick(window.scrAmount[2], Qt::Key_PageUp);
  QCOMPARE(QString::fromStdString(w.world.host.panel2), QStringLiteral("Slider: 186"));

  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  QCOMPARE(int(w.gene.Significance), 10);
  QCOMPARE(int(w.gene.Intensity), 50);
  // The third amount is 186 and not 170, because the key press came after the loop.
  QCOMPARE(w.gene.Amount, (std::array<std::uint8_t, 4>{90, 130, 186, 210}));
  EditorWorld::FlushDeletes();
}

void StimulusWindowTest::controlsAreTabbedInReadingOrder() {
  StimulusWorld w;
  frmStimulus& window = w.Open();
  // An amount slider comes straight after its own chemical list, so the four pairs are walked one
  // by one and not list by list.
  const std::vector<QWidget*> order{window.lstStim,        window.scrSignificance, window.lstNeu,
                                    window.scrIntensity,   window.chkFeatures[0],  window.chkFeatures[1],
                                    window.chkFeatures[2], window.lstChem[0],      window.scrAmount[0],
                                    window.lstChem[1],     window.scrAmount[1],    window.lstChem[2],
                                    window.scrAmount[2],   window.lstChem[3],      window.scrAmount[3],
                                    window.btnNotes};
  // Compares neighbours, so 16 controls give 15 checks; the bound i + 1 keeps the last one from
  // reading past the end.
  for (std::size_t i = 0; i + 1 < order.size(); ++i) QCOMPARE(NextTabStop(window, order[i]), order[i + 1]);
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  EditorWorld::FlushDeletes();
}

// Makes the application object that widgets need and runs the slots. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(StimulusWindowTest)
#include "test_stimulus.moc"
