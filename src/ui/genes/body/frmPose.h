#pragma once

#include "genes/body/clsPose.h"
#include "genome/GeneEditWindow.h"
#include "genome/controls/FixedTextBox.h"

class QGroupBox;

namespace tessaly {

class PosePicker;

// The pose gene's editor: which pose, chosen by name, and its 15-character
// pose string.
class frmPose : public GeneEditorFor<clsPose> {
  Q_OBJECT

 public:
  explicit frmPose(EditorProtocol& protocol);

  static constexpr int WidthTwips = 4770;
  static constexpr int HeightTwips = 2445;
  static constexpr const char* HelpPage = "body.html";

  QGroupBox* poseFrame = nullptr;
  // The names follow the "Poses" page: a rename shows at once.
  PosePicker* lstPose = nullptr;
  FixedTextBox* txtPose = nullptr;
};

}  // namespace tessaly
