// The brain map window: opened from "Plot Brain Map", every lobe where the
// genome puts it; drags that move and resize a lobe write exactly its
// position and size bytes as one undoable step; an open lobe window follows
// without losing what was typed there; the map follows every change of the
// genome; the life-stage filter, zoom, keys, the saved pictures, and closing
// when the genome is abandoned.

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#if TESSALY_HAVE_SVG
#include <QSvgRenderer>
#endif
#include <QtTest>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "analysis/BrainMapPainter.h"
#include "analysis/BrainMapPicture.h"
#include "analysis/frmBrainMap.h"
#include "app/TessalyForm.h"
#include "genes/brain/clsBrainLobe.h"
#include "genes/brain/frmBrainLobe.h"
#include "genome/EditorProtocol.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/Genome.h"
#include "genome/controls/ClampedByteBox.h"
#include "settings/HelpController.h"
#include "settings/HelpWindow.h"
#include "support/SampleWorld.h"

using namespace tessaly;
using namespace tessaly::testing;

namespace {

using Image = std::vector<std::uint8_t>;

Image Serialised(const Genome& genome) {
  const GenomeImageResult result = genome.SerialiseGenome();
  return Image(result.image.begin(), result.image.begin() + result.length);
}

// The places where two images of the same length differ.
std::vector<std::size_t> Differences(const Image& a, const Image& b) {
  std::vector<std::size_t> places;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    if (a[i] != b[i]) places.push_back(i);
  }
  return places;
}

// Where the lobe's record starts in the image: the lobe's own bytes are
// found by writing the genome with the lobe changed.
std::size_t RecordStart(const Genome& genome, const Gene& lobe) {
  std::size_t start = 0;
  for (int slot = 0; slot < genome.GeneCount; ++slot) {
    const Gene* gene = genome.Slot(slot);
    if (gene == &lobe) return start;
    start += 10 + static_cast<std::size_t>(gene->PayloadLength());
  }
  return start;
}

const clsBrainLobe& LobeAt(SampleWorld& w, int number) {
  const Genome& genome = w.document().genome();
  int seen = 0;
  for (int slot = 0; slot < genome.GeneCount; ++slot) {
    if (auto* lobe = dynamic_cast<const clsBrainLobe*>(genome.Slot(slot))) {
      if (seen++ == number) return *lobe;
    }
  }
  qFatal("no lobe %d", number);
}

CellRect CellsOf(const clsBrainLobe& lobe) { return {lobe.x, lobe.y, lobe.Width, lobe.Height}; }

frmBrainMap* OpenMap(SampleWorld& w) {
  w.world.Trigger("gappaPlotBrainMap");
  frmBrainMap* map = w.form->BrainMap();
  if (map != nullptr) {
    // Room to see the whole grid, so that every drag below stays on screen.
    map->resize(1400, 1100);
    map->activateWindow();
    if (!QTest::qWaitForWindowActive(map)) qWarning("the brain map did not become the active window");
  }
  return map;
}

// Presses at a grid point, moves through the points and releases at the last.
void Drag(BrainMapPicture& picture, GridPoint from, const std::vector<GridPoint>& through) {
  QTest::mousePress(&picture, Qt::LeftButton, Qt::NoModifier, picture.PixelOf(from));
  for (const GridPoint& point : through) QTest::mouseMove(&picture, picture.PixelOf(point));
  QTest::mouseRelease(&picture, Qt::LeftButton, Qt::NoModifier, picture.PixelOf(through.back()));
}

GridPoint Middle(const CellRect& r) { return {r.x + r.width / 2.0, r.y + r.height / 2.0}; }

}  // namespace

class BrainMapTest : public QObject {
  Q_OBJECT

 private slots:
  void menuOpensTheMapOfEveryLobe();
  void emptyGenomeGivesAMessageAndNoWindow();
  void genomeWithoutLobesShowsTheEmptyGrid();
  void dragMovesTheLobeAsOneUndoableStep();
  void edgeDragsResizeWritingOnlyTheirBytes_data();
  void edgeDragsResizeWritingOnlyTheirBytes();
  void dragsKeepToTheLobeWindowsRanges();
  void escapeGivesUpADrag();
  void keysMoveAndResizeTheSelectedLobe();
  void openLobeWindowFollowsAndKeepsWhatWasTyped();
  void doubleClickOpensTheLobeWindow();
  void mapFollowsEveryChangeOfTheGenome();
  void lifeStageFilterHidesLaterLobes();
  void selectionShowsTheDendriteSources();
  void zoomWithKeysWheelAndButtons();
  void savePictureWritesPngAndSvg();
  void savePictureReportsAFailure();
  void abandoningTheGenomeClosesTheMap();
};

void BrainMapTest::menuOpensTheMapOfEveryLobe() {
  SampleWorld w;
  frmBrainMap* map = OpenMap(w);
  QVERIFY(map != nullptr);
  QVERIFY(map->isVisible());
  QCOMPARE(map->windowTitle(), QStringLiteral("Brain Map"));
  QVERIFY(w.world.prompts.messages.empty());
  const QString help = map->property(HelpController::TopicProperty).toString();
  QVERIFY(std::filesystem::is_regular_file(std::filesystem::path(TESSALY_SOURCE_DATA_DIR) / "help" /
                                          help.toStdString()));

  // F1 in the map opens its page of the help.
  map->picture->setFocus();
  QTest::keyClick(map->picture, Qt::Key_F1);
  QVERIFY(HelpWindow::Instance() != nullptr);
  QCOMPARE(QFileInfo(HelpWindow::Instance()->CurrentFile()).fileName(), QStringLiteral("brainmap.html"));
  HelpWindow::Instance()->close();

  // Every lobe gene, numbered in genome order, where the genome puts it.
  const BrainMapScene& scene = map->picture->Scene();
  QCOMPARE(scene.lobes.size(), std::size_t{9});
  for (int n = 0; n < 9; ++n) {
    const MapLobe& lobe = scene.lobes[static_cast<std::size_t>(n)];
    QCOMPARE(lobe.number, n);
    QCOMPARE(lobe.gene, static_cast<const Gene*>(&LobeAt(w, n)));
    QCOMPARE(lobe.cells, CellsOf(LobeAt(w, n)));
    QVERIFY(scene.labels[static_cast<std::size_t>(n)].startsWith(QString::number(n) + QLatin1Char(' ')));
  }
  QCOMPARE(map->picture->size(), BrainMapPainter::SceneSize(scene, BrainMap::DefaultCellSize));
  QCOMPARE(map->lstLobe->count(), 9);

  // The menu again only brings it to the front.
  QCOMPARE(OpenMap(w), map);
  QCOMPARE(w.form->findChildren<frmBrainMap*>().size(), qsizetype{1});
  map->CloseCommand->click();
  ShellWorld::FlushDeletes();
  QCOMPARE(w.form->BrainMap(), nullptr);
}

void BrainMapTest::emptyGenomeGivesAMessageAndNoWindow() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  world.prompts.messages.clear();
  world.Trigger("gappaPlotBrainMap");
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{"Not enough genes to plot brain map"});
  QCOMPARE(form.BrainMap(), nullptr);
}

void BrainMapTest::genomeWithoutLobesShowsTheEmptyGrid() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  world.Trigger("gappfNewGenome");
  form.Protocol().CloseAllGeneWindows();
  world.prompts.messages.clear();
  world.Trigger("gappaPlotBrainMap");
  frmBrainMap* map = form.BrainMap();
  QVERIFY(map != nullptr);
  QVERIFY(world.prompts.messages.empty());
  QVERIFY(map->picture->Scene().lobes.empty());
  QCOMPARE(map->picture->Scene().canvas, (CellRect{0, 0, BrainMap::MinimumCells, BrainMap::MinimumCells}));
  QCOMPARE(map->lblInfo->text(), QStringLiteral("The genome has no brain lobes."));
  // Clicks, keys and drags on the empty grid change nothing.
  const int steps = world.context().document.undoStack().count();
  Drag(*map->picture, {5, 5}, {{9, 9}});
  QTest::keyClick(map->picture, Qt::Key_Right);
  QTest::mouseDClick(map->picture, Qt::LeftButton, Qt::NoModifier, map->picture->PixelOf({5, 5}));
  QCOMPARE(world.context().document.undoStack().count(), steps);
  QCOMPARE(form.Protocol().OpenWindowCount(), 0);
  map->close();
  ShellWorld::FlushDeletes();
}

void BrainMapTest::dragMovesTheLobeAsOneUndoableStep() {
  SampleWorld w;
  frmBrainMap* map = OpenMap(w);
  QVERIFY(map != nullptr);
  const clsBrainLobe& lobe = LobeAt(w, 1);
  const CellRect start = CellsOf(lobe);
  const Image before = Serialised(w.document().genome());
  QUndoStack& history = w.document().undoStack();
  const int steps = history.count();

  // Each step of the drag shows the lobe moving; the genome waits for the release.
  const GridPoint grip = Middle(start);
  QTest::mousePress(map->picture, Qt::LeftButton, Qt::NoModifier, map->picture->PixelOf(grip));
  QTest::mouseMove(map->picture, map->picture->PixelOf({grip.x + 1, grip.y}));
  QTest::mouseMove(map->picture, map->picture->PixelOf({grip.x + 3, grip.y - 2}));
  QCOMPARE(map->picture->Scene().lobes[1].cells, (CellRect{start.x + 3, start.y - 2, start.width, start.height}));
  QVERIFY(map->lblInfo->text().contains(QStringLiteral("column ") + QString::number(start.x + 3) +
                                        QStringLiteral(", row ") + QString::number(start.y - 2)));
  QCOMPARE(CellsOf(lobe), start);
  QCOMPARE(history.count(), steps);
  QTest::mouseRelease(map->picture, Qt::LeftButton, Qt::NoModifier, map->picture->PixelOf({grip.x + 3, grip.y - 2}));

  // One step, writing the lobe's x and y bytes and nothing else.
  QCOMPARE(history.count(), steps + 1);
  QCOMPARE(history.text(history.count() - 1), QStringLiteral("Move Lobe 1"));
  const Image after = Serialised(w.document().genome());
  const std::size_t payload = RecordStart(w.document().genome(), lobe) + 10;
  QCOMPARE(Differences(before, after), (std::vector<std::size_t>{payload, payload + 1}));
  QCOMPARE(int(after[payload]), start.x + 3);
  QCOMPARE(int(after[payload + 1]), start.y - 2);
  QCOMPARE(map->picture->Scene().lobes[1].cells, CellsOf(lobe));
  QVERIFY(w.document().IsModified());

  // Undo and redo, byte for byte.
  history.undo();
  QCOMPARE(Serialised(w.document().genome()), before);
  QCOMPARE(map->picture->Scene().lobes[1].cells, start);
  history.redo();
  QCOMPARE(Serialised(w.document().genome()), after);
  // Ctrl+Z and Ctrl+Y in the map window itself.
  QTest::keyClick(map->picture, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Serialised(w.document().genome()), before);
  QTest::keyClick(map->picture, Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(Serialised(w.document().genome()), after);
  QCOMPARE(map->picture->Scene().lobes[1].cells, (CellRect{start.x + 3, start.y - 2, start.width, start.height}));
  // The dragged lobe stays selected through it all.
  QCOMPARE(map->picture->Scene().selected, 1);
}

void BrainMapTest::edgeDragsResizeWritingOnlyTheirBytes_data() {
  QTest::addColumn<int>("handle");
  QTest::addColumn<int>("dx");
  QTest::addColumn<int>("dy");
  // Payload offsets of x, y, Width, Height that change.
  QTest::addColumn<QList<int>>("written");
  QTest::newRow("right edge") << DragHandle::Right << 3 << 0 << QList<int>{2};
  QTest::newRow("bottom edge") << DragHandle::Bottom << 0 << -4 << QList<int>{3};
  QTest::newRow("left edge") << DragHandle::Left << -2 << 0 << QList<int>{0, 2};
  QTest::newRow("top edge") << DragHandle::Top << 0 << 3 << QList<int>{1, 3};
  QTest::newRow("bottom right corner") << (DragHandle::Bottom | DragHandle::Right) << 2 << 1 << QList<int>{2, 3};
}

void BrainMapTest::edgeDragsResizeWritingOnlyTheirBytes() {
  QFETCH(int, handle);
  QFETCH(int, dx);
  QFETCH(int, dy);
  QFETCH(QList<int>, written);
  SampleWorld w;
  frmBrainMap* map = OpenMap(w);
  QVERIFY(map != nullptr);
  // Lobe 1 is 16 x 14 cells at (15, 49): every edge is well clear of the others.
  const clsBrainLobe& lobe = LobeAt(w, 1);
  const CellRect start = CellsOf(lobe);
  const Image before = Serialised(w.document().genome());

  // A point just inside the edges the handle names.
  const double in = 0.2;
  GridPoint grip = Middle(start);
  if ((handle & DragHandle::Left) != 0) grip.x = start.x + in;
  if ((handle & DragHandle::Right) != 0) grip.x = start.right() - in;
  if ((handle & DragHandle::Top) != 0) grip.y = start.y + in;
  if ((handle & DragHandle::Bottom) != 0) grip.y = start.bottom() - in;
  QCOMPARE(BrainMap::HandleAt(start, grip, 5.0 / BrainMap::DefaultCellSize), handle);
  Drag(*map->picture, grip, {{grip.x + dx, grip.y + dy}});

  const CellRect expected = BrainMap::Dragged(start, handle, dx, dy);
  QVERIFY(expected != start);
  QCOMPARE(CellsOf(lobe), expected);
  QCOMPARE(w.document().undoStack().text(w.document().undoStack().count() - 1), QStringLiteral("Resize Lobe 1"));
  const std::size_t payload = RecordStart(w.document().genome(), lobe) + 10;
  std::vector<std::size_t> places;
  for (int offset : written) places.push_back(payload + static_cast<std::size_t>(offset));
  QCOMPARE(Differences(before, Serialised(w.document().genome())), places);
  w.document().undoStack().undo();
  QCOMPARE(Serialised(w.document().genome()), before);
}

void BrainMapTest::dragsKeepToTheLobeWindowsRanges() {
  SampleWorld w;
  frmBrainMap* map = OpenMap(w);
  QVERIFY(map != nullptr);
  // Lobe 4 (6 x 4 at column 4): dragged far to the left and up stops at 0.
  const clsBrainLobe& lobe = LobeAt(w, 4);
  const CellRect start = CellsOf(lobe);
  const GridPoint grip = Middle(start);
  Drag(*map->picture, grip, {{grip.x - 10, grip.y - 80}});
  QCOMPARE(CellsOf(lobe), (CellRect{0, 0, start.width, start.height}));
  // Its right edge dragged past its left one keeps one cell.
  const GridPoint edge{lobe.x + lobe.Width - 0.2, lobe.y + lobe.Height / 2.0};
  Drag(*map->picture, edge, {{edge.x - 20, edge.y}});
  QCOMPARE(int(lobe.Width), 1);
  QCOMPARE(int(lobe.x), 0);
}

void BrainMapTest::escapeGivesUpADrag() {
  SampleWorld w;
  frmBrainMap* map = OpenMap(w);
  QVERIFY(map != nullptr);
  const clsBrainLobe& lobe = LobeAt(w, 1);
  const CellRect start = CellsOf(lobe);
  const int steps = w.document().undoStack().count();
  const GridPoint grip = Middle(start);
  QTest::mousePress(map->picture, Qt::LeftButton, Qt::NoModifier, map->picture->PixelOf(grip));
  QTest::mouseMove(map->picture, map->picture->PixelOf({grip.x + 4, grip.y}));
  QVERIFY(map->picture->Dragging());
  QTest::keyClick(map->picture, Qt::Key_Escape);
  QVERIFY(!map->picture->Dragging());
  QCOMPARE(map->picture->Scene().lobes[1].cells, start);
  QTest::mouseRelease(map->picture, Qt::LeftButton, Qt::NoModifier, map->picture->PixelOf({grip.x + 4, grip.y}));
  QCOMPARE(CellsOf(lobe), start);
  QCOMPARE(w.document().undoStack().count(), steps);
}

void BrainMapTest::keysMoveAndResizeTheSelectedLobe() {
  SampleWorld w;
  frmBrainMap* map = OpenMap(w);
  QVERIFY(map != nullptr);
  const clsBrainLobe& lobe = LobeAt(w, 5);
  const CellRect start = CellsOf(lobe);
  // Chosen from the list, as without a mouse.
  map->lstLobe->setCurrentIndex(5);
  QCOMPARE(map->picture->Scene().selected, 5);
  const int steps = w.document().undoStack().count();
  map->picture->setFocus();
  QTest::keyClick(map->picture, Qt::Key_Right);
  QTest::keyClick(map->picture, Qt::Key_Up);
  QTest::keyClick(map->picture, Qt::Key_Down, Qt::ShiftModifier);
  QCOMPARE(CellsOf(lobe), (CellRect{start.x + 1, start.y - 1, start.width, start.height + 1}));
  QCOMPARE(w.document().undoStack().count(), steps + 3);
  QCOMPARE(map->picture->Scene().selected, 5);
}

void BrainMapTest::openLobeWindowFollowsAndKeepsWhatWasTyped() {
  SampleWorld w;
  frmBrainMap* map = OpenMap(w);
  QVERIFY(map != nullptr);
  const clsBrainLobe& lobe = LobeAt(w, 1);
  const CellRect start = CellsOf(lobe);
  w.protocol().OpenView(lobe);
  auto* window = dynamic_cast<frmBrainLobe*>(w.protocol().View(lobe));
  QVERIFY(window != nullptr);
  // The user types a new height in the window, not yet taken.
  window->txtHeight->setText(QStringLiteral("3"));

  const GridPoint grip = Middle(start);
  Drag(*map->picture, grip, {{grip.x + 2, grip.y + 1}});
  QCOMPARE(CellsOf(lobe), (CellRect{start.x + 2, start.y + 1, start.width, start.height}));
  // The window shows the new place at once and keeps the typed height.
  QCOMPARE(window->txtX->Value(), start.x + 2);
  QCOMPARE(window->txtY->Value(), start.y + 1);
  QCOMPARE(window->txtWidth->Value(), start.width);
  QCOMPARE(window->txtHeight->text(), QStringLiteral("3"));

  // Closing the window takes the typed height over the dragged place.
  window->btnOk->click();
  ShellWorld::FlushDeletes();
  QCOMPARE(CellsOf(lobe), (CellRect{start.x + 2, start.y + 1, start.width, 3}));
  QCOMPARE(map->picture->Scene().lobes[1].cells, CellsOf(lobe));
}

void BrainMapTest::doubleClickOpensTheLobeWindow() {
  SampleWorld w;
  frmBrainMap* map = OpenMap(w);
  QVERIFY(map != nullptr);
  const clsBrainLobe& lobe = LobeAt(w, 5);
  QTest::mouseDClick(map->picture, Qt::LeftButton, Qt::NoModifier, map->picture->PixelOf(Middle(CellsOf(lobe))));
  QVERIFY(w.protocol().View(lobe) != nullptr);
  QCOMPARE(w.protocol().OpenWindowCount(), 1);
  QCOMPARE(CellsOf(lobe), (CellRect{14, 24, 16, 6}));
  w.protocol().CloseAllGeneWindows();
  ShellWorld::FlushDeletes();
}

void BrainMapTest::mapFollowsEveryChangeOfTheGenome() {
  SampleWorld w;
  frmBrainMap* map = OpenMap(w);
  QVERIFY(map != nullptr);
  const BrainMapScene& scene = map->picture->Scene();

  // A new lobe appears at once, numbered after the others; undone, it goes.
  auto added = std::make_unique<clsBrainLobe>();
  added->x = 40;
  added->y = 2;
  added->Width = 3;
  added->Height = 3;
  const Gene* gene = w.document().AppendGene(std::move(added), "009 New lobe - Brain Lobe");
  QVERIFY(gene != nullptr);
  QCOMPARE(scene.lobes.size(), std::size_t{10});
  QCOMPARE(scene.lobes[9].cells, (CellRect{40, 2, 3, 3}));
  QCOMPARE(scene.labels[9], QStringLiteral("9 009 New lobe - Brain Lobe"));
  QCOMPARE(map->lstLobe->count(), 10);
  w.document().undoStack().undo();
  QCOMPARE(scene.lobes.size(), std::size_t{9});

  // A renamed lobe's label follows.
  const clsBrainLobe& third = LobeAt(w, 2);
  QVERIFY(w.document().SetCaption(third, "Verbs"));
  QCOMPARE(scene.labels[2], QStringLiteral("2 Verbs"));

  // Deleting a lobe numbers the later ones down, keeping the selection on its gene.
  map->SelectLobe(5);
  const Gene* selected = scene.lobes[5].gene;
  int slot = -1;
  for (int s = 0; s < w.document().genome().GeneCount; ++s) {
    if (w.document().genome().Slot(s) == &LobeAt(w, 1)) slot = s;
  }
  QVERIFY(w.document().RemoveGene(slot));
  QCOMPARE(scene.lobes.size(), std::size_t{8});
  QCOMPARE(scene.selected, 4);
  QCOMPARE(scene.lobes[4].gene, selected);
  QCOMPARE(scene.lobes[4].number, 4);
  w.document().undoStack().undo();
  QCOMPARE(scene.lobes.size(), std::size_t{9});
  QCOMPARE(scene.selected, 5);

  // A lobe window closed with new values moves its lobe on the map.
  const clsBrainLobe& first = LobeAt(w, 0);
  w.protocol().OpenView(first);
  auto* window = dynamic_cast<frmBrainLobe*>(w.protocol().View(first));
  QVERIFY(window != nullptr);
  window->txtX->setText(QStringLiteral("7"));
  window->btnOk->click();
  ShellWorld::FlushDeletes();
  QCOMPARE(scene.lobes[0].cells.x, 7);
}

void BrainMapTest::lifeStageFilterHidesLaterLobes() {
  SampleWorld w;
  frmBrainMap* map = OpenMap(w);
  QVERIFY(map != nullptr);
  QCOMPARE(map->lstLifeStage->currentText(), QStringLiteral("Old"));
  const std::size_t overlapsOld = map->picture->Scene().overlaps.size();
  QVERIFY(overlapsOld > 0);

  // At "Embryo" only lobe 1 is switched on: the others cannot be picked and share no cells.
  map->lstLifeStage->setCurrentIndex(0);
  const BrainMapScene& scene = map->picture->Scene();
  QCOMPARE(scene.lifeStage, 0);
  for (int n = 0; n < 9; ++n) QCOMPARE(scene.Shown(n), LobeAt(w, n).SwitchOn == 0);
  QVERIFY(scene.overlaps.empty());
  const clsBrainLobe& hidden = LobeAt(w, 0);
  QCOMPARE(int(hidden.SwitchOn), 6);
  QTest::mouseClick(map->picture, Qt::LeftButton, Qt::NoModifier,
                    map->picture->PixelOf(Middle(CellsOf(hidden))));
  QCOMPARE(scene.selected, -1);

  // Choosing a hidden lobe from the list goes on to its stage.
  map->lstLobe->setCurrentIndex(0);
  QCOMPARE(map->lstLifeStage->currentText(), QStringLiteral("Old"));
  QCOMPARE(map->picture->Scene().selected, 0);
  QCOMPARE(map->picture->Scene().overlaps.size(), overlapsOld);

  // Lobes switched on later are drawn paler.
  const QColor embryo = BrainMapPainter::LobeColour(3, 0);
  const QColor adult = BrainMapPainter::LobeColour(3, 4);
  QVERIFY(adult.lightness() > embryo.lightness());
}

void BrainMapTest::selectionShowsTheDendriteSources() {
  SampleWorld w;
  frmBrainMap* map = OpenMap(w);
  QVERIFY(map != nullptr);
  // Lobe 8 draws D0 from lobe 0, D1 from lobe 119 which the genome lacks.
  const clsBrainLobe& lobe = LobeAt(w, 8);
  QCOMPARE(int(lobe.Source[0]), 0);
  QCOMPARE(int(lobe.Source[1]), 119);
  QTest::mouseClick(map->picture, Qt::LeftButton, Qt::NoModifier, map->picture->PixelOf(Middle(CellsOf(lobe))));
  const BrainMapScene& scene = map->picture->Scene();
  QCOMPARE(scene.selected, 8);
  QCOMPARE(map->lstLobe->currentIndex(), 8);
  QCOMPARE(scene.arrows.size(), std::size_t{2});
  QCOMPARE(scene.arrows[0].kind, ArrowKind::FromLobe);
  QCOMPARE(scene.arrows[0].sourceIndex, 0);
  QCOMPARE(scene.arrows[1].kind, ArrowKind::SourceMissing);
  QVERIFY(map->lblInfo->text().contains(QStringLiteral("D0 from lobe 0 (Perceptible i/ps).")));
  QVERIFY(map->lblInfo->text().contains(QStringLiteral("D1 from lobe 119, which the genome does not have.")));

  // The arrows are drawn in their own colours: D0 at the middle of its line.
  const QImage drawn = map->picture->grab().toImage();
  const QPointF middle = (BrainMapPainter::ToPixels(scene.arrows[0].from, BrainMap::DefaultCellSize) * 3 +
                          BrainMapPainter::ToPixels(scene.arrows[0].to, BrainMap::DefaultCellSize)) / 4;
  const qreal ratio = drawn.devicePixelRatio();
  bool found = false;
  for (int dx = -3; dx <= 3 && !found; ++dx) {
    found = drawn.pixelColor(((middle + QPointF(dx, 0)) * ratio).toPoint()) == BrainMapPainter::ArrowColour(0);
  }
  QVERIFY(found);

  // A click on empty grid clears the selection and the arrows.
  QTest::mouseClick(map->picture, Qt::LeftButton, Qt::NoModifier, map->picture->PixelOf({1, 1}));
  QCOMPARE(scene.selected, -1);
  QVERIFY(scene.arrows.empty());
}

void BrainMapTest::zoomWithKeysWheelAndButtons() {
  SampleWorld w;
  frmBrainMap* map = OpenMap(w);
  QVERIFY(map != nullptr);
  BrainMapPicture& picture = *map->picture;
  QCOMPARE(picture.CellSize(), 8);
  QCOMPARE(map->lblZoom->text(), QStringLiteral("8 pixels per cell"));
  QTest::keyClick(map->lstLifeStage, Qt::Key_Plus, Qt::ControlModifier);
  QCOMPARE(picture.CellSize(), 12);
  QCOMPARE(picture.size(), BrainMapPainter::SceneSize(picture.Scene(), 12));
  QTest::keyClick(&picture, Qt::Key_Equal, Qt::ControlModifier);
  QCOMPARE(picture.CellSize(), 16);
  QTest::keyClick(&picture, Qt::Key_Minus, Qt::ControlModifier);
  QCOMPARE(picture.CellSize(), 12);

  // Ctrl with the wheel zooms about the mouse; the wheel alone scrolls.
  const QPoint at = picture.PixelOf({20, 20});
  QWheelEvent in(at, picture.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                 Qt::NoScrollPhase, false);
  QApplication::sendEvent(&picture, &in);
  QCOMPARE(picture.CellSize(), 16);
  QWheelEvent plain(at, picture.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&picture, &plain);
  QCOMPARE(picture.CellSize(), 16);

  // The buttons stop at the ends of the zoom.
  for (int i = 0; i < 10; ++i) map->btnZoomOut->click();
  QCOMPARE(picture.CellSize(), BrainMap::CellSizes.front());
  QVERIFY(!map->btnZoomOut->isEnabled());
  for (int i = 0; i < 10; ++i) map->btnZoomIn->click();
  QCOMPARE(picture.CellSize(), BrainMap::CellSizes.back());
  QVERIFY(!map->btnZoomIn->isEnabled());
  // Drags still land on whole cells at any zoom.
  const clsBrainLobe& lobe = LobeAt(w, 1);
  const CellRect start = CellsOf(lobe);
  Drag(picture, Middle(start), {{Middle(start).x - 1, Middle(start).y}});
  QCOMPARE(CellsOf(lobe), (CellRect{start.x - 1, start.y, start.width, start.height}));
}

void BrainMapTest::savePictureWritesPngAndSvg() {
  SampleWorld w;
  frmBrainMap* map = OpenMap(w);
  QVERIFY(map != nullptr);
  map->SelectLobe(8);
  const std::filesystem::path png = w.world.genomeDirectory / "brain.png";
  w.world.ChooseSave(png);
  map->btnSavePicture->click();
  QVERIFY(w.world.prompts.messages.empty());
  const FileDialogRequest& request = w.world.prompts.dialogRequests.back();
  QCOMPARE(request.filter, std::string("PNG picture (*.png)|*.png|SVG picture (*.svg)|*.svg"));
  QCOMPARE(request.defaultExtension, std::string("png"));
  QImage saved(QString::fromStdString(png.string()));
  QVERIFY(!saved.isNull());
  const QFont font = map->picture->font();
  QCOMPARE(saved.size(), BrainMapPainter::PictureSize(map->picture->Scene(), 8, font));
  // The picture is the map as drawn, with the legend beside it.
  QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
           BrainMapPainter::Picture(map->picture->Scene(), 8, font).convertToFormat(QImage::Format_RGB32));

  const std::filesystem::path svg = w.world.genomeDirectory / "brain.SVG";
  w.world.ChooseSave(svg);
  map->btnSavePicture->click();
#if TESSALY_HAVE_SVG
  QVERIFY(w.world.prompts.messages.empty());
  const Bytes bytes = ShellWorld::ReadFile(svg);
  const QByteArray text(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
  QVERIFY(text.contains("<svg"));
  QSvgRenderer renderer(text);
  QVERIFY(renderer.isValid());
  QCOMPARE(renderer.viewBox(), QRect(QPoint(0, 0), BrainMapPainter::PictureSize(map->picture->Scene(), 8, font)));
#else
  // Built without QtSvg: the picture is reported as not saved, and no file is written.
  QCOMPARE(w.world.prompts.Texts(),
           std::vector<std::string>{std::string(BrainMapText::PictureNotSaved) + "\r\n" + PathText(svg)});
  QVERIFY(!std::filesystem::exists(svg));
  w.world.prompts.messages.clear();
#endif

  // Cancelling the dialog writes nothing.
  const std::size_t files = static_cast<std::size_t>(
      std::distance(std::filesystem::directory_iterator(w.world.genomeDirectory), std::filesystem::directory_iterator()));
  map->btnSavePicture->click();
  QVERIFY(w.world.prompts.messages.empty());
  QCOMPARE(static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(w.world.genomeDirectory),
                                                  std::filesystem::directory_iterator())),
           files);
}

void BrainMapTest::savePictureReportsAFailure() {
  SampleWorld w;
  frmBrainMap* map = OpenMap(w);
  QVERIFY(map != nullptr);
  const std::filesystem::path nowhere = w.world.genomeDirectory / "missing" / "brain.png";
  w.world.ChooseSave(nowhere);
  map->btnSavePicture->click();
  QCOMPARE(w.world.prompts.messages.size(), std::size_t{1});
  QVERIFY(w.world.prompts.messages[0].text.rfind("Error saving picture:\r\n" + nowhere.string(), 0) == 0);
  QVERIFY(w.world.prompts.messages[0].text.find("Description: Error ID") != std::string::npos);
  QVERIFY(!std::filesystem::exists(nowhere));
}

void BrainMapTest::abandoningTheGenomeClosesTheMap() {
  SampleWorld w;
  QVERIFY(OpenMap(w) != nullptr);
  w.world.prompts.answers.push_back(Answer::Yes);  // abandon the genome
  w.world.Trigger("gappfNewGenome");
  ShellWorld::FlushDeletes();
  QCOMPARE(w.form->BrainMap(), nullptr);
  QVERIFY(w.form->findChildren<frmBrainMap*>().isEmpty());

  // "Load Genome" abandons the genome too.
  QVERIFY(OpenMap(w) != nullptr);
  w.world.ChooseOpen(std::filesystem::path(TESSALY_SAMPLES_DIR) / "sample-creature.gen");
  QVERIFY(w.form->Document().LoadGenomeFile());
  ShellWorld::FlushDeletes();
  QCOMPARE(w.form->BrainMap(), nullptr);
}

QTEST_MAIN(BrainMapTest)
#include "test_brainmap.moc"
