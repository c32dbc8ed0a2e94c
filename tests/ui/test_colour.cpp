// The pigment and pigment bleed genes' editors: members into their lists and
// sliders and back, the slider readouts and steps, "C&ancel" and the tab
// order.

#include <QCheckBox>
#include <QPushButton>
#include <QtTest>
#include <cstdint>

#include "genes/body/clsColour.h"
#include "genes/body/clsColourBleed.h"
#include "genes/body/frmColour.h"
#include "genes/body/frmColourBleed.h"
#include "genome/controls/ByteRowList.h"
#include "genome/controls/ByteSlider.h"
#include "support/GeneBytes.h"
#include "support/TabOrder.h"
#include "test_editor_fixture.h"

using namespace tessaly;
using namespace tessaly::testing;

namespace {

using ColourWorld = OneGeneWorld<frmColour>;
using BleedWorld = OneGeneWorld<frmColourBleed>;

// Both genes under test compare this result with a list of two bytes, pigment then intensity or
// rotation then swap. That checks the order of the members in the gene's bytes as well as their
// values.
GeneByteList Payload(const Gene& gene) { return PayloadBytes(gene, 2); }

// The data tables hold their numbers as int, while the gene members are bytes. The table values
// lie in 0..255, so the cast loses nothing; 256 would silently become 0.
std::uint8_t Byte(int value) { return static_cast<std::uint8_t>(value); }

}  // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills a
// table for the slot of the same name, which then runs once per row. The tests build their worlds
// as locals, so no gene or window passes from one row to the next.
class ColourWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void pigmentShowsAndComesBack_data();
  void pigmentShowsAndComesBack();
  void bleedShowsAndComesBack_data();
  void bleedShowsAndComesBack();
  void slidersRunOverAByteAndShowTheirValue();
  void cancelKeepsEveryByte();
  void controlsAreTabbedInReadingOrder();
};

// The values streamed into a row must follow the order and types of the columns added here,
// because QFETCH reads them back by column name and type.
void ColourWindowTest::pigmentShowsAndComesBack_data() {
  QTest::addColumn<int>("pigment");
  QTest::addColumn<int>("intensity");
  QTest::addColumn<QString>("pigmentText");

  // The row sets both members itself, so it checks how 0 and 128 are shown and does not depend on
  // what a freshly made gene holds.
  QTest::newRow("new gene") << 0 << 128 << "Red";
  QTest::newRow("green, muted") << 1 << 0 << "Green";
  QTest::newRow("blue, bright") << 2 << 255 << "Blue";
  // 77 is not a multiple of the slider's page step of 16 (4 x 16 is 64, 5 x 16 is 80). A slider
  // that snapped to steps would lose the value here.
  QTest::newRow("off a step") << 1 << 77 << "Green";
  // Past the end of the list (never read from a file): named and kept.
  QTest::newRow("pigment 3") << 3 << 200 << "(pigment 3)";
}

// The trip runs from gene to controls and back. The members are set before the window opens, the
// controls are read, and OK is pressed with nothing touched. The gene must then hold the same two
// bytes.
void ColourWindowTest::pigmentShowsAndComesBack() {
  QFETCH(int, pigment);
  QFETCH(int, intensity);
  QFETCH(QString, pigmentText);

  ColourWorld w;
  w.gene.Pigment = Byte(pigment);
  w.gene.Intensity = Byte(intensity);
  frmColour& window = w.Open();
  // The count stays 3 for pigment 3 too: a value without a row is shown as text and must not be
  // added to the list as a fourth row.
  QCOMPARE(window.lstPigment->count(), 3);
  QCOMPARE(ShownText(*window.lstPigment), pigmentText);
  QCOMPARE(window.scrIntensity->value(), intensity);

  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  QCOMPARE(Payload(w.gene), (GeneByteList{Byte(pigment), Byte(intensity)}));
  // OK on an unchanged gene must leave no undo step, otherwise looking at a gene would count as
  // editing it.
  QCOMPARE(w.world.document().undoStack().count(), 0);
  EditorWorld::FlushDeletes();
}

void ColourWindowTest::bleedShowsAndComesBack_data() {
  QTest::addColumn<int>("rotation");
  QTest::addColumn<int>("swap");

  // A new gene opens with rotation at 0, not in the middle.
  QTest::newRow("new gene") << 0 << 128;
  // The two sliders take opposite ends of the byte, so members swapped on the way in or out would
  // show up.
  QTest::newRow("both ends") << 255 << 0;
  QTest::newRow("off a step") << 1 << 254;
}

// The same trip as for the pigment gene, with two sliders and no list. Rotation is the first
// payload byte and swap the second.
void ColourWindowTest::bleedShowsAndComesBack() {
  QFETCH(int, rotation);
  QFETCH(int, swap);

  BleedWorld w;
  w.gene.Rotation = Byte(rotation);
  w.gene.Swap = Byte(swap);
  frmColourBleed& window = w.Open();
  QCOMPARE(window.scrRotation->value(), rotation);
  QCOMPARE(window.scrSwap->value(), swap);

  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  QCOMPARE(Payload(w.gene), (GeneByteList{Byte(rotation), Byte(swap)}));
  QCOMPARE(w.world.document().undoStack().count(), 0);
  EditorWorld::FlushDeletes();
}

// Two windows are open at once, each in its own world. The sliders are set to 100 and moved up one
// page, so 100 + 16 = 116 has to appear in the readout and, after OK, in the genes.
void ColourWindowTest::slidersRunOverAByteAndShowTheirValue() {
  ColourWorld colour;
  frmColour& pigment = colour.Open();
  BleedWorld bleed;
  frmColourBleed& bleedWindow = bleed.Open();
  // A readout lands in the host of the world its window belongs to, so the sliders are paired with
  // the world to look in. The two bleed sliders share one.
  const struct {
    ByteSlider* slider;
    EditorWorld* world;
  } sliders[] = {{pigment.scrIntensity, &colour.world},
                 {bleedWindow.scrRotation, &bleed.world},
                 {bleedWindow.scrSwap, &bleed.world}};
  for (const auto& [slider, world] : sliders) {
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), 255);
    QCOMPARE(slider->pageStep(), 16);
    slider->setFocus();
    slider->setValue(100);
    // The readout must already follow a value set by the program, before a key is pressed.
    QCOMPARE(QString::fromStdString(world->host.panel2), QStringLiteral("Slider: 100"));
    QTest::keyClick(slider, Qt::Key_PageUp);
    QCOMPARE(QString::fromStdString(world->host.panel2), QStringLiteral("Slider: 116"));
  }
  QTest::mouseClick(pigment.btnOk, Qt::LeftButton);
  QTest::mouseClick(bleedWindow.btnOk, Qt::LeftButton);
  QCOMPARE(int(colour.gene.Intensity), 116);
  // Both bleed sliders went through the loop, so both payload bytes are 116. The pigment was never
  // touched, which is why the other gene is checked by its intensity alone.
  QCOMPARE(Payload(bleed.gene), (GeneByteList{116, 116}));
  EditorWorld::FlushDeletes();
}

// Controls are changed and the window is then cancelled. The comparison uses GeneBytes rather than
// Payload, so the mutability setting behind the check box is covered too.
void ColourWindowTest::cancelKeepsEveryByte() {
  ColourWorld colour;
  colour.gene.Pigment = 2;
  colour.gene.Intensity = 3;
  colour.gene.Mutability = 31;
  const GeneByteList colourBefore = GeneBytes(colour.gene);
  frmColour& pigment = colour.Open();
  // The new settings must differ from the stored ones (2 to 0, 3 to 250), or a window that wrongly
  // wrote them back would still pass.
  pigment.lstPigment->setCurrentIndex(0);
  pigment.scrIntensity->setValue(250);
  pigment.chkMutable->click();
  QTest::mouseClick(pigment.btnCancel, Qt::LeftButton);
  QCOMPARE(GeneBytes(colour.gene), colourBefore);
  QCOMPARE(colour.world.document().undoStack().count(), 0);

  BleedWorld bleed;
  bleed.gene.Rotation = 9;
  bleed.gene.Swap = 250;
  const GeneByteList bleedBefore = GeneBytes(bleed.gene);
  frmColourBleed& bleedWindow = bleed.Open();
  bleedWindow.scrRotation->setValue(0);
  bleedWindow.scrSwap->setValue(0);
  QTest::mouseClick(bleedWindow.btnCancel, Qt::LeftButton);
  QCOMPARE(GeneBytes(bleed.gene), bleedBefore);
  QCOMPARE(bleed.world.document().undoStack().count(), 0);
  EditorWorld::FlushDeletes();
}

// NextTabStop is asked from one control to the next. After the last control of the gene itself,
// the notes button must follow in both windows.
void ColourWindowTest::controlsAreTabbedInReadingOrder() {
  ColourWorld colour;
  frmColour& pigment = colour.Open();
  QCOMPARE(NextTabStop(pigment, pigment.lstPigment), pigment.scrIntensity);
  QCOMPARE(NextTabStop(pigment, pigment.scrIntensity), pigment.btnNotes);

  BleedWorld bleed;
  frmColourBleed& bleedWindow = bleed.Open();
  QCOMPARE(NextTabStop(bleedWindow, bleedWindow.scrRotation), bleedWindow.scrSwap);
  QCOMPARE(NextTabStop(bleedWindow, bleedWindow.scrSwap), bleedWindow.btnNotes);
  QTest::mouseClick(pigment.btnOk, Qt::LeftButton);
  QTest::mouseClick(bleedWindow.btnOk, Qt::LeftButton);
  EditorWorld::FlushDeletes();
}

QTEST_MAIN(ColourWindowTest)
#include "test_colour.moc"
