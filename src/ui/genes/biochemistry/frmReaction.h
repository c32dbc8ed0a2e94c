#pragma once

#include <array>

#include "genes/biochemistry/clsReaction.h"
#include "genome/GeneEditWindow.h"

class QGroupBox;

namespace tessaly {

class ByteSlider;
class ChemicalPicker;
class CountBox;

// The chemical reaction gene's editor: the reaction as an equation, two
// reactants with their counts over two products with theirs, and its rate.
class frmReaction : public GeneEditorFor<clsReaction> {
  Q_OBJECT

 public:
  explicit frmReaction(EditorProtocol& protocol);

  static constexpr int WidthTwips = 5085;
  static constexpr int HeightTwips = 4065;
  static constexpr const char* HelpPage = "biochemistry-genes.html";
  // Entries 0 and 1 are the reactants, 2 and 3 the products.
  static constexpr int TermCount = 4;
  // The counts a reaction can hold.
  static constexpr int LowestCount = 1;
  static constexpr int HighestCount = 8;

  QGroupBox* detailsFrame = nullptr;
  std::array<CountBox*, TermCount> txtConc{};
  std::array<ChemicalPicker*, TermCount> lstChem{};
  QGroupBox* rateFrame = nullptr;
  ByteSlider* scrRate = nullptr;  // 31 (left) .. 0 (right), Rate / 8
};

}  // namespace tessaly
