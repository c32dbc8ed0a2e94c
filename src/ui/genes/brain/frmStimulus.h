#pragma once

#include <array>

#include "genes/brain/clsStimulus.h"
#include "genome/GeneEditWindow.h"
#include "genome/controls/BitCheckBoxes.h"

class QCheckBox;
class QGroupBox;

namespace tessaly {

class ByteRowList;
class ByteSlider;
class ChemicalPicker;

// The stimulus gene's editor: which stimulus, its significance and
// intensity, the sensory neurone it excites, three feature flags and the
// four chemicals it emits.
class frmStimulus : public GeneEditorFor<clsStimulus> {
  Q_OBJECT

 public:
  explicit frmStimulus(EditorProtocol& protocol);

  static constexpr int WidthTwips = 7590;
  static constexpr int HeightTwips = 4905;
  static constexpr int ChemicalCount = 4;
  static constexpr const char* HelpPage = "brain.html";

  QGroupBox* stimulusFrame = nullptr;
  ByteRowList* lstStim = nullptr;
  ByteSlider* scrSignificance = nullptr;
  ByteRowList* lstNeu = nullptr;  // row 0 "<none>", row n + 1 neurone n
  ByteSlider* scrIntensity = nullptr;
  std::array<QCheckBox*, 3> chkFeatures{};  // Features bits 0, 1, 2

  QGroupBox* chemicalsFrame = nullptr;
  std::array<ChemicalPicker*, ChemicalCount> lstChem{};
  std::array<ByteSlider*, ChemicalCount> scrAmount{};


 private:
  BitCheckBoxes features_;
};

}  // namespace tessaly
