#pragma once

#include "genes/body/clsColour.h"
#include "genome/GeneEditWindow.h"

class QGroupBox;

namespace tessaly {

class ByteRowList;
class ByteSlider;

// The pigment gene's editor: which of the three pigments, and how much.
class frmColour : public GeneEditorFor<clsColour> {
  Q_OBJECT

 public:
  explicit frmColour(EditorProtocol& protocol);

  static constexpr int WidthTwips = 4755;
  static constexpr int HeightTwips = 2565;
  static constexpr const char* HelpPage = "body.html";

  QGroupBox* colourFrame = nullptr;
  ByteRowList* lstPigment = nullptr;
  ByteSlider* scrIntensity = nullptr;
};

}  // namespace tessaly
