// The brain map with a brain of 501 lobes (every slot a lobe gene, each with
// a caption): the whole map drawn, the part a window shows at the largest
// zoom, each step of a drag, and a drop (the step of the history, the map
// following it and drawing again). Goal: each within 16 ms. Run offscreen:
//   QT_QPA_PLATFORM=offscreen tessaly_brainmap_bench

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <random>
#include <string>

#include "analysis/BrainMapPainter.h"
#include "analysis/BrainMapPicture.h"
#include "analysis/frmBrainMap.h"
#include "genes/brain/clsBrainLobe.h"
#include "ui/test_editor_fixture.h"

using namespace tessaly;

namespace {

// 501 lobes of 1 to 16 cells each way across the file's grid, so that many
// overlap; every lobe draws from two others.
void FillBrain(tessaly::testing::EditorWorld& world) {
  world.document().Rebuild([](Genome& genome, CaptionTable& captions) {
    std::mt19937 random(29);
    std::uniform_int_distribution<int> place(0, 63);
    std::uniform_int_distribution<int> size(1, 16);
    std::uniform_int_distribution<int> lobe(0, Genome::SlotCount - 1);
    while (!genome.IsFull()) {
      auto gene = std::make_unique<clsBrainLobe>();
      gene->ID = static_cast<std::uint8_t>(genome.GeneCount % 256);
      gene->SwitchOn = static_cast<std::uint8_t>(genome.GeneCount % 7);
      gene->x = static_cast<std::uint8_t>(place(random));
      gene->y = static_cast<std::uint8_t>(place(random));
      gene->Width = static_cast<std::uint8_t>(size(random));
      gene->Height = static_cast<std::uint8_t>(size(random));
      gene->Source = {static_cast<std::uint8_t>(lobe(random) % 256), static_cast<std::uint8_t>(lobe(random) % 256)};
      gene->max = {4, 4};
      const int id = gene->ID;
      genome.AddGene(std::move(gene));
      if (genome.GeneCount <= 256) captions.SetGeneCaption(0, 0, id, "Lobe caption " + std::to_string(id));
    }
  });
}

struct MapWorld {
  tessaly::testing::EditorWorld world;
  frmBrainMap* map = nullptr;
  MapWorld() {
    FillBrain(world);
    map = new frmBrainMap(*world.context, *world.protocol, &world.host.main);
    map->resize(1120, 830);
    map->show();
    QCoreApplication::processEvents();
  }
  ~MapWorld() { delete map; }
};

void Send(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
  QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

// The whole map of 501 lobes, with labels and overlaps, drawn at the
// default zoom into a picture of its size.
void BrainMapWholeDrawn(benchmark::State& state) {
  MapWorld w;
  const BrainMapScene& scene = w.map->picture->Scene();
  const QSize size = BrainMapPainter::SceneSize(scene, BrainMap::DefaultCellSize);
  QImage image(size, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    painter.setFont(w.map->picture->font());
    BrainMapPainter::PaintScene(painter, scene, BrainMap::DefaultCellSize, QRect(QPoint(0, 0), size));
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["lobes"] = static_cast<double>(scene.lobes.size());
  state.counters["overlaps"] = static_cast<double>(scene.overlaps.size());
}

// The window's picture drawn as the screen shows it, at the cell size given.
void BrainMapWindowDrawn(benchmark::State& state) {
  MapWorld w;
  w.map->SelectLobe(100);
  while (w.map->picture->CellSize() < state.range(0)) w.map->Zoom(1);
  for (auto _ : state) {
    w.map->picture->repaint();
    benchmark::DoNotOptimize(w.map->picture->CellSize());
  }
}

// One step of a drag: the mouse moves a cell, the map works out the lobe's
// new place and overlaps and draws what the window shows.
void BrainMapDragStep(benchmark::State& state) {
  MapWorld w;
  BrainMapPicture& picture = *w.map->picture;
  const MapLobe& lobe = picture.Scene().lobes[250];
  const GridPoint grip{lobe.cells.x + lobe.cells.width / 2.0, lobe.cells.y + lobe.cells.height / 2.0};
  Send(picture, QEvent::MouseButtonPress, picture.PixelOf(grip), Qt::LeftButton);
  int step = 0;
  for (auto _ : state) {
    const double dx = (step++ % 2 == 0) ? 1.0 : 0.0;
    Send(picture, QEvent::MouseMove, picture.PixelOf({grip.x + dx, grip.y}), Qt::LeftButton);
    picture.repaint();
  }
  if (!picture.Dragging()) state.SkipWithError("the drag did not start");
  Send(picture, QEvent::MouseButtonRelease, picture.PixelOf(grip), Qt::NoButton);
}

// A drop: the lobe moved by a key press, the step pushed onto the history,
// the map rebuilt from the genome and drawn again.
void BrainMapDrop(benchmark::State& state) {
  MapWorld w;
  BrainMapPicture& picture = *w.map->picture;
  w.map->SelectLobe(250);
  const int before = w.world.document().undoStack().count();
  int step = 0;
  for (auto _ : state) {
    QKeyEvent key(QEvent::KeyPress, (step++ % 2 == 0) ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(&picture, &key);
    picture.repaint();
  }
  if (w.world.document().undoStack().count() == before) state.SkipWithError("nothing was stored");
}

}  // namespace

BENCHMARK(BrainMapWholeDrawn)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BrainMapWindowDrawn)->ArgName("cellSize")->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BrainMapDragStep)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BrainMapDrop)->Unit(benchmark::kMillisecond)->MinTime(1.0);
