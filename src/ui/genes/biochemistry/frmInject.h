#pragma once

#include "genes/biochemistry/clsInject.h"
#include "genome/GeneEditWindow.h"

class QGroupBox;

namespace tessaly {

class ByteSlider;
class ChemicalPicker;

// The initial concentration gene's editor: one chemical and the amount of
// it a creature starts with.
class frmInject : public GeneEditorFor<clsInject> {
  Q_OBJECT

 public:
  explicit frmInject(EditorProtocol& protocol);

  static constexpr int WidthTwips = 4755;
  static constexpr int HeightTwips = 2790;
  static constexpr const char* HelpPage = "biochemistry-genes.html";

  QGroupBox* chemicalFrame = nullptr;
  ChemicalPicker* lstChem = nullptr;
  ByteSlider* scrConc = nullptr;
};

}  // namespace tessaly
