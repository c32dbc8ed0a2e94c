#pragma once

#include "genes/body/clsAppearance.h"
#include "genome/GeneEditWindow.h"

class QGroupBox;

namespace tessaly {

class ByteRowList;

// The appearance gene's editor: the body area and the set of parts it grows.
class frmAppearance : public GeneEditorFor<clsAppearance> {
  Q_OBJECT

 public:
  explicit frmAppearance(EditorProtocol& protocol);

  static constexpr int WidthTwips = 4800;
  static constexpr int HeightTwips = 2325;
  static constexpr const char* HelpPage = "body.html";

  QGroupBox* appearanceFrame = nullptr;
  // A region the file allows but the list has no name for (5) is named
  // "(area 5)" and kept unless another area is chosen.
  ByteRowList* lstRegion = nullptr;
  ByteRowList* lstVariety = nullptr;
};

}  // namespace tessaly
