#pragma once

#include "genes/biochemistry/LocusEditorFor.h"
#include "genes/biochemistry/clsEmitter.h"
#include "genome/controls/BitCheckBoxes.h"
#include "genome/controls/ByteParts.h"
#include "genome/controls/OptionButtons.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace tessaly {

class ByteSlider;

// The chemical emitter gene's editor: the locus sampled, analogue or digital
// output, the chemical emitted, its sample rate, gain and threshold, and two
// flags.
class frmEmitter : public LocusEditorFor<clsEmitter> {
  Q_OBJECT

 public:
  explicit frmEmitter(EditorProtocol& protocol);

  static constexpr int WidthTwips = 4740;
  static constexpr int HeightTwips = 5835;
  static constexpr const char* HelpPage = "biochemistry-genes.html";

  // The Flags bits the window shows.
  static constexpr int ClearSourceBit = 0;
  static constexpr int DigitalBit = 1;
  static constexpr int InvertBit = 2;

  QGroupBox* typeFrame = nullptr;
  QRadioButton* optAnalogue = nullptr;
  QRadioButton* optDigital = nullptr;
  ByteSlider* scrRate = nullptr;
  ByteSlider* scrGain = nullptr;
  ByteSlider* scrThreshold = nullptr;
  QCheckBox* chkFlags = nullptr;   // bit 0
  QCheckBox* chkInvert = nullptr;  // bit 2

 private:
  OptionButtons emitterType_;  // 0 analogue, 1 digital (bit 1)
  BitCheckBoxes flags_;        // bits 0 and 2
  ByteParts flagParts_;        // the two above as the Flags byte
};

}  // namespace tessaly
