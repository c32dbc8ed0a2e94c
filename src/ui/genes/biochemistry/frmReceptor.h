#pragma once

#include <array>

#include "genes/biochemistry/LocusEditorFor.h"
#include "genes/biochemistry/clsReceptor.h"
#include "genome/controls/BitCheckBoxes.h"

class QCheckBox;
class QGroupBox;

namespace tessaly {

class ByteSlider;

// The chemical receptor gene's editor: the locus the chemical drives, the
// chemical, its threshold, nominal output and gain, and two mode flags.
class frmReceptor : public LocusEditorFor<clsReceptor> {
  Q_OBJECT

 public:
  explicit frmReceptor(EditorProtocol& protocol);

  static constexpr int WidthTwips = 4770;
  static constexpr int HeightTwips = 5055;
  static constexpr const char* HelpPage = "biochemistry-genes.html";

  ByteSlider* scrThreshold = nullptr;
  ByteSlider* scrNominal = nullptr;
  ByteSlider* scrGain = nullptr;
  std::array<QCheckBox*, 2> chkFlags{};  // Flags bits 0 and 1

 private:
  BitCheckBoxes flags_;
};

}  // namespace tessaly
