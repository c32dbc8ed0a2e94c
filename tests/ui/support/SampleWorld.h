#pragma once

#include <filesystem>

#include "app/AppContext.h"
#include "app/TessalyForm.h"
#include "genome/GenomeDocument.h"
#include "genome/GenomeMenuActions.h"
#include "support/ShellWorld.h"

namespace tessaly::testing {

// A started editor with the sample genome loaded through "Load Genome", its
// messages cleared.
struct SampleWorld {
  ShellWorld world;
  TessalyForm* form = nullptr;

  SampleWorld() {
    form = &world.Start();
    world.ChooseOpen(std::filesystem::path(TESSALY_SAMPLES_DIR) / "sample-creature.gen");
    form->Document().LoadGenomeFile();
    world.prompts.messages.clear();
  }
  GenomeDocument& document() { return world.context().document; }
  EditorProtocol& protocol() { return form->Protocol(); }
  // The first gene of the kind in the genome, or nullptr.
  const Gene* FirstOfKind(int type, int subtype) {
    for (int slot = 0; slot < document().genome().GeneCount; ++slot) {
      const Gene* gene = document().genome().Slot(slot);
      if (gene->GeneType == type && gene->GeneSubType == subtype) return gene;
    }
    return nullptr;
  }
};

}  // namespace tessaly::testing
