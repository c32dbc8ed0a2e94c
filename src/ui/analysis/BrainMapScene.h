#pragma once

#include <QString>
#include <vector>

#include "analysis/BrainMap.h"

namespace tessaly {

// What the brain map shows: the lobes of the genome with their labels, the
// life stage the map shows the brain at, the selected lobe and what follows
// from them (overlaps, the selected lobe's arrows, the grid's size).
struct BrainMapScene {
  std::vector<MapLobe> lobes;
  // "<lobe number> <caption>", one for each lobe.
  std::vector<QString> labels;
  int lifeStage = LastLifeStage;
  int selected = -1;

  std::vector<LobeOverlap> overlaps;
  // The cells the overlaps cover, as rectangles that share none.
  std::vector<CellRect> sharedCells;
  // Whether each lobe shares cells with another.
  std::vector<bool> overlapping;
  std::vector<DendriteArrow> arrows;
  CellRect canvas;

  static constexpr int LastLifeStage = 6;

  // Works out overlaps, arrows and the grid from the lobes, the stage and
  // the selection.
  void Recount();
  bool Shown(int index) const;
  const MapLobe* Selected() const;
};

}  // namespace tessaly
