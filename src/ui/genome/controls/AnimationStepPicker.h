#pragma once

#include "genome/controls/PosePicker.h"

namespace tessaly {

// A step of a walking animation: a drop-down list of the poses whose first
// row, pose 0, reads "<empty>" (an empty step); rows 1-99 are the pose names
// of the shared model, so a rename on the "Poses" page shows at once.
class AnimationStepPicker : public PosePicker {
  Q_OBJECT

 public:
  explicit AnimationStepPicker(NameListModel& poseNames, QWidget* parent = nullptr);

  static constexpr const char* EmptyStep = "<empty>";

  // Its rows always follow the shared names: a fixed copy would lose the
  // "<empty>" row.
  void SetFollowsRenames(bool follow) = delete;
};

}  // namespace tessaly
