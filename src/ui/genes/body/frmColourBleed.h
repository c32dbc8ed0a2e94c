#pragma once

#include "genes/body/clsColourBleed.h"
#include "genome/GeneEditWindow.h"

class QGroupBox;

namespace tessaly {

class ByteSlider;

// The pigment bleed gene's editor: colour rotation and swap.
class frmColourBleed : public GeneEditorFor<clsColourBleed> {
  Q_OBJECT

 public:
  explicit frmColourBleed(EditorProtocol& protocol);

  static constexpr int WidthTwips = 4755;
  static constexpr int HeightTwips = 2565;
  static constexpr const char* HelpPage = "body.html";

  QGroupBox* colourFrame = nullptr;
  ByteSlider* scrRotation = nullptr;
  ByteSlider* scrSwap = nullptr;
};

}  // namespace tessaly
