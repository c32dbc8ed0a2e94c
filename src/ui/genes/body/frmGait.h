#pragma once

#include <array>

#include "genes/body/clsGait.h"
#include "genome/GeneEditWindow.h"

class QGroupBox;
class QLabel;

namespace tessaly {

class AnimationStepPicker;
class ByteRowList;

// The gait gene's editor: which gait, and the up to eight poses played in
// order while walking in it.
class frmGait : public GeneEditorFor<clsGait> {
  Q_OBJECT

 public:
  explicit frmGait(EditorProtocol& protocol);

  static constexpr int WidthTwips = 4800;
  static constexpr int HeightTwips = 5070;
  static constexpr int StepCount = 8;
  static constexpr const char* HelpPage = "body.html";

  QGroupBox* gaitFrame = nullptr;
  ByteRowList* lstDrive = nullptr;
  std::array<AnimationStepPicker*, StepCount> lstPose{};
  QLabel* animationLabel = nullptr;
  QLabel* switchLabel = nullptr;
};

}  // namespace tessaly
