#pragma once

#include <array>

#include "genome/GeneEditWindow.h"
#include "genome/clsSpecies.h"
#include "genome/controls/ByteRowList.h"
#include "genome/controls/MonikerBox.h"

class QGroupBox;
class QLabel;

namespace tessaly {

// The genus gene's editor: the species and, read-only, the monikers of the
// parents' genomes. Its header controls are disabled.
class frmSpecies : public GeneEditorFor<clsSpecies> {
  Q_OBJECT

 public:
  explicit frmSpecies(EditorProtocol& protocol);

  static constexpr int WidthTwips = 4770;
  static constexpr int HeightTwips = 2895;
  static constexpr const char* HelpPage = DefaultHelpTopic;

  QGroupBox* speciesFrame = nullptr;
  ByteRowList* lstGenus = nullptr;
  std::array<MonikerBox*, 2> txtFamily{};  // mother's, father's moniker
  QLabel* noteLabel = nullptr;
};

}  // namespace tessaly
