/*
 * Works out what the map draws from the lobes, the stage and the selection; Recount has to run
 * after the lobes or the stage change, since its results hold places in the lobe list.
 */
#include "analysis/BrainMapScene.h"

namespace tessaly {

void BrainMapScene::Recount() {
  // A shorter list may have lost the selected place.
  if (selected >= static_cast<int>(lobes.size())) selected = -1;
  overlaps = BrainMap::Overlaps(lobes, lifeStage);
  overlapping.assign(lobes.size(), false);
  for (const LobeOverlap& overlap : overlaps) {
    overlapping[static_cast<std::size_t>(overlap.first)] = true;
    overlapping[static_cast<std::size_t>(overlap.second)] = true;
  }
  arrows = BrainMap::ArrowsOf(lobes, selected);
  canvas = BrainMap::Canvas(lobes);
  // Last, as it needs the overlaps and the canvas from above.
  sharedCells = BrainMap::SharedCells(overlaps, canvas);
}

bool BrainMapScene::Shown(int index) const {
  return index >= 0 && index < static_cast<int>(lobes.size()) &&
         BrainMap::ShownAt(lobes[static_cast<std::size_t>(index)], lifeStage);
}

const MapLobe* BrainMapScene::Selected() const {
  return selected >= 0 && selected < static_cast<int>(lobes.size()) ? &lobes[static_cast<std::size_t>(selected)]
                                                                    : nullptr;
}

}  // namespace tessaly
