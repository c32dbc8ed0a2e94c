// The chromosome map: the drawn image at the pixels that matter (the shades
// of bytes 0 and 255, a gene's tick, the columns, a full image cut at the
// picture's edges) and the window ("Plot Chromosome Map", "&Update Now"
// after an edit, "&Close", the busy dialog, an empty genome).

#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "analysis/ChromosomeMap.h"
#include "analysis/ChromosomeMapImage.h"
#include "analysis/ChromosomeMapPicture.h"
#include "analysis/frmChromosomeMap.h"
#include "app/ProcessingForm.h"
#include "app/TessalyForm.h"
#include "app/UserPrompts.h"
#include "genes/body/clsColour.h"
#include "genes/body/frmColour.h"
#include "genome/EditorProtocol.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/Genome.h"
#include "genome/controls/ByteSlider.h"
#include "support/SampleWorld.h"

using namespace tessaly;
using namespace tessaly::testing;

namespace {

const QSize PictureSize(501, 349);  // 7515 x 5235 twips
const QColor Background(Qt::white);
const QRgb Black = qRgb(0, 0, 0);
constexpr int RowsPerColumn = 340;  // rows 5 to 344
constexpr int FullImage = 20001;

QImage Draw(const std::vector<std::uint8_t>& bytes) {
  return ChromosomeMapImage::Draw(PictureSize, Background, bytes.data(), static_cast<int>(bytes.size()));
}

QImage DrawGenome(const Genome& genome) {
  const GenomeImageResult image = genome.SerialiseGenome();
  return ChromosomeMapImage::Draw(PictureSize, Background, image.image.data(), image.length);
}

QRgb Shade(int value) {
  const MapColour colour = ChromosomeMap::ShadeOf(static_cast<std::uint8_t>(value));
  return qRgb(colour.red, colour.green, colour.blue);
}

// The pixels of one row from x = left up to, not including, right.
bool RowIs(const QImage& image, int left, int right, int y, QRgb colour) {
  for (int x = left; x < right; ++x) {
    if (image.pixel(x, y) != colour) return false;
  }
  return true;
}

std::vector<QPoint> BlackPixels(const QImage& image) {
  std::vector<QPoint> black;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == Black) black.emplace_back(x, y);
    }
  }
  return black;
}

// A byte value for each position, so that every stripe can be told apart.
std::vector<std::uint8_t> CountingBytes(int length) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
  for (int b = 0; b < length; ++b) bytes[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(b % 251);
  return bytes;
}

frmChromosomeMap* OpenMap(SampleWorld& w) {
  w.world.Trigger("gappaPlotChromosomeMap");
  return w.form->ChromosomeMap();
}

}  // namespace

class ChromosomeMapTest : public QObject {
  Q_OBJECT

 private slots:
  void bytesZeroAnd255HaveTheirShades();
  void oneGeneHasOneTickOnItsMarkersLastE();
  void secondColumnStartsAtX24();
  void fullImageIsCutAtThePicturesEdges();
  void progressIsToldEveryHundredBytes();

  void menuOpensTheMapOfTheGenome();
  void updateNowRedrawsFromTheEditedGenome();
  void menuOnlyBringsAnOpenMapToTheFront();
  void closeEndsTheWindow();
  void abandoningTheGenomeClosesTheMap_data();
  void abandoningTheGenomeClosesTheMap();
  void emptyGenomeGivesAMessageAndNoWindow();
};

void ChromosomeMapTest::bytesZeroAnd255HaveTheirShades() {
  const QImage image = Draw({0, 255});
  QCOMPARE(image.size(), PictureSize);
  QCOMPARE(Shade(0), qRgb(200, 180, 200));
  QCOMPARE(Shade(255), qRgb(115, 104, 115));
  // Column width 13: x = 5 up to 18, the line's end point left out.
  QVERIFY(RowIs(image, 5, 18, 5, qRgb(200, 180, 200)));
  QVERIFY(RowIs(image, 5, 18, 6, qRgb(115, 104, 115)));
  QCOMPARE(image.pixel(4, 5), Background.rgb());
  QCOMPARE(image.pixel(18, 5), Background.rgb());
  QCOMPARE(image.pixel(5, 4), Background.rgb());
  QCOMPARE(image.pixel(5, 7), Background.rgb());
}

void ChromosomeMapTest::oneGeneHasOneTickOnItsMarkersLastE() {
  Genome genome;
  genome.AddGene(GeneTypeRegistry::MakeGene(clsColour::Type, clsColour::SubType));
  const QImage image = DrawGenome(genome);

  // "gene", six header bytes, two payload bytes and "gend": rows 5 to 20.
  const std::vector<int> bytes{'g', 'e', 'n', 'e', 2, 6, 0, 0, 0, 0, 0, 128, 'g', 'e', 'n', 'd'};
  for (std::size_t b = 0; b < bytes.size(); ++b) {
    QVERIFY2(RowIs(image, 5, 18, 5 + static_cast<int>(b), Shade(bytes[b])), qPrintable(QString::number(b)));
  }
  QVERIFY(RowIs(image, 5, 18, 21, Background.rgb()));
  // One tick, on the row of the marker's last "e" (row 8); none for "gend".
  std::vector<QPoint> tick;
  for (int x = 19; x < 23; ++x) tick.emplace_back(x, 8);
  QCOMPARE(BlackPixels(image), tick);
}

void ChromosomeMapTest::secondColumnStartsAtX24() {
  const std::vector<std::uint8_t> bytes = CountingBytes(2 * RowsPerColumn);
  const QImage image = Draw(bytes);
  // The first column's last byte is on row 344; byte 340 starts the second.
  QVERIFY(RowIs(image, 5, 18, 344, Shade(bytes[RowsPerColumn - 1])));
  QCOMPARE(image.pixel(5, 345), Background.rgb());
  QVERIFY(RowIs(image, 24, 37, 5, Shade(bytes[RowsPerColumn])));
  QCOMPARE(image.pixel(23, 5), Background.rgb());
  QCOMPARE(image.pixel(37, 5), Background.rgb());
  QVERIFY(RowIs(image, 24, 37, 344, Shade(bytes[2 * RowsPerColumn - 1])));
}

void ChromosomeMapTest::fullImageIsCutAtThePicturesEdges() {
  // Every fourth byte ends a "gene" marker: ticks run into the right edge too.
  std::vector<std::uint8_t> bytes(FullImage);
  for (std::size_t b = 0; b < bytes.size(); ++b) bytes[b] = static_cast<std::uint8_t>("gene"[b % 4]);
  const QImage image = Draw(bytes);
  QCOMPARE(image.size(), PictureSize);

  // Column 26 starts at x = 499 and is cut after two pixels; column 27 would start at 518.
  const int lastColumn = 26;
  const int x = 5 + lastColumn * 19;
  QCOMPARE(x, 499);
  QCOMPARE(image.pixel(499, 5), Shade(bytes[lastColumn * RowsPerColumn]));
  QCOMPARE(image.pixel(500, 6), Shade(bytes[lastColumn * RowsPerColumn + 1]));
  // The margins above, to the left and below stay as they were.
  QVERIFY(RowIs(image, 0, image.width(), 4, Background.rgb()));
  for (int y = 345; y < image.height(); ++y) QVERIFY(RowIs(image, 0, image.width(), y, Background.rgb()));
  for (int y = 0; y < image.height(); ++y) QVERIFY(RowIs(image, 0, 5, y, Background.rgb()));
  // A tick beside the last whole column (x = 480 + 13 + 1).
  QCOMPARE(image.pixel(494, 8), Black);
  QCOMPARE(image.pixel(497, 8), Black);
  QCOMPARE(image.pixel(498, 8), Background.rgb());
}

void ChromosomeMapTest::progressIsToldEveryHundredBytes() {
  const std::vector<std::uint8_t> bytes = CountingBytes(FullImage);
  std::vector<int> told;
  ChromosomeMapImage::Draw(PictureSize, Background, bytes.data(), FullImage, [&](int drawn, int length) {
    QCOMPARE(length, FullImage);
    told.push_back(drawn);
  });
  QCOMPARE(told.size(), std::size_t{201});
  QCOMPARE(told.front(), 0);
  QCOMPARE(told.back(), 20000);
}

void ChromosomeMapTest::menuOpensTheMapOfTheGenome() {
  SampleWorld w;
  QString busyCaption;
  QTimer::singleShot(0, [&] {
    if (ProcessingForm* busy = ProcessingForm::Current()) busyCaption = busy->windowTitle();
  });
  frmChromosomeMap* map = OpenMap(w);
  QVERIFY(map != nullptr);
  QVERIFY(map->isVisible());
  QCOMPARE(map->windowTitle(), QStringLiteral("Chromosome Map"));
  QCOMPARE(busyCaption, QStringLiteral("Building Chromosome Map"));
  QCOMPARE(ProcessingForm::Current(), nullptr);
  QVERIFY(w.world.prompts.messages.empty());

  // The picture is drawn pixel for pixel from the genome's image.
  ChromosomeMapPicture& picture = *map->ChromosomePicture;
  QCOMPARE(picture.size(), PictureSize);
  // One pixel of the map for each pixel of the screen (501 x 349 where a
  // pixel is a pixel, twice that on a screen of ratio 2).
  const qreal ratio = picture.devicePixelRatioF();
  QCOMPARE(picture.PixelSize(), (QSizeF(PictureSize) * ratio).toSize());
  const GenomeImageResult image = w.document().genome().SerialiseGenome();
  const QImage expected =
      ChromosomeMapImage::Draw(picture.PixelSize(), picture.Background(), image.image.data(), image.length);
  QImage drawn = picture.Drawing().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(drawn.devicePixelRatio(), ratio);
  drawn.setDevicePixelRatio(1);
  QCOMPARE(drawn, expected);
  // On the screen too: what the window shows is the drawing, unscaled.
  QImage shown(picture.PixelSize(), QImage::Format_RGB32);
  shown.setDevicePixelRatio(ratio);
  picture.render(&shown);
  shown.setDevicePixelRatio(1);
  QCOMPARE(shown, expected);
  map->CloseCommand->click();
  ShellWorld::FlushDeletes();
}

void ChromosomeMapTest::updateNowRedrawsFromTheEditedGenome() {
  SampleWorld w;
  frmChromosomeMap* map = OpenMap(w);
  QVERIFY(map != nullptr);
  const QImage before = map->ChromosomePicture->Drawing();

  // An edit in a pigment window still open: the map takes its values.
  const Gene* pigment = w.FirstOfKind(clsColour::Type, clsColour::SubType);
  QVERIFY(pigment != nullptr);
  w.protocol().OpenView(*pigment);
  auto* window = dynamic_cast<frmColour*>(w.protocol().View(*pigment));
  QVERIFY(window != nullptr);
  const int newIntensity = static_cast<const clsColour*>(pigment)->Intensity == 0 ? 255 : 0;
  window->scrIntensity->setValue(newIntensity);
  // Nothing follows the edit by itself.
  QCOMPARE(map->ChromosomePicture->Drawing(), before);

  map->UpdateNowCommand->click();
  QCOMPARE(int(static_cast<const clsColour*>(w.FirstOfKind(clsColour::Type, clsColour::SubType))->Intensity),
           newIntensity);
  const GenomeImageResult image = w.document().genome().SerialiseGenome();
  const QImage expected = ChromosomeMapImage::Draw(PictureSize, map->ChromosomePicture->Background(),
                                                   image.image.data(), image.length);
  QVERIFY(expected != before);
  QCOMPARE(map->ChromosomePicture->Drawing().convertToFormat(QImage::Format_RGB32), expected);
  map->CloseCommand->click();
  ShellWorld::FlushDeletes();
}

void ChromosomeMapTest::menuOnlyBringsAnOpenMapToTheFront() {
  SampleWorld w;
  frmChromosomeMap* map = OpenMap(w);
  QVERIFY(map != nullptr);
  const QImage before = map->ChromosomePicture->Drawing();
  // The genome changes behind the map.
  w.document().Rebuild([](Genome& genome, CaptionTable&) {
    genome.AddGene(GeneTypeRegistry::MakeGene(clsColour::Type, clsColour::SubType));
  });
  QCOMPARE(OpenMap(w), map);
  QCOMPARE(w.form->findChildren<frmChromosomeMap*>().size(), qsizetype{1});
  QCOMPARE(map->ChromosomePicture->Drawing(), before);
  map->CloseCommand->click();
  ShellWorld::FlushDeletes();
}

void ChromosomeMapTest::closeEndsTheWindow() {
  SampleWorld w;
  frmChromosomeMap* map = OpenMap(w);
  QVERIFY(map != nullptr);
  QTest::mouseClick(map->CloseCommand, Qt::LeftButton);
  ShellWorld::FlushDeletes();
  QCOMPARE(w.form->ChromosomeMap(), nullptr);
  QVERIFY(w.form->findChildren<frmChromosomeMap*>().isEmpty());
  // The menu opens a new one.
  frmChromosomeMap* again = OpenMap(w);
  QVERIFY(again != nullptr);
  QVERIFY(again->isVisible());
  again->close();
  ShellWorld::FlushDeletes();
}

void ChromosomeMapTest::abandoningTheGenomeClosesTheMap_data() {
  QTest::addColumn<QString>("command");
  QTest::newRow("New Genome") << QStringLiteral("gappfNewGenome");
  QTest::newRow("Load Genome") << QStringLiteral("gappfLoadGenome");
}

void ChromosomeMapTest::abandoningTheGenomeClosesTheMap() {
  QFETCH(QString, command);
  const QByteArray name = command.toLatin1();
  SampleWorld w;
  QPointer<frmChromosomeMap> map = OpenMap(w);
  QVERIFY(map != nullptr);

  // No to "abandon the existing genome?": the genome and its map stay.
  w.world.prompts.answers = {Answer::No};
  w.world.Trigger(name.constData());
  ShellWorld::FlushDeletes();
  QVERIFY(!map.isNull());
  QVERIFY(map->isVisible());

  // Yes: the map of the old genome goes with it (also when the open dialog
  // is then cancelled).
  w.world.prompts.answers = {Answer::Yes};
  w.world.Trigger(name.constData());
  ShellWorld::FlushDeletes();
  QVERIFY(map.isNull());
  QCOMPARE(w.form->ChromosomeMap(), nullptr);
}

void ChromosomeMapTest::emptyGenomeGivesAMessageAndNoWindow() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  world.prompts.messages.clear();
  world.Trigger("gappaPlotChromosomeMap");
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{"Not enough genes to plot chromosome map"});
  QCOMPARE(form.ChromosomeMap(), nullptr);
  QVERIFY(form.findChildren<frmChromosomeMap*>().isEmpty());
}

QTEST_MAIN(ChromosomeMapTest)
#include "test_chromosomemap.moc"
