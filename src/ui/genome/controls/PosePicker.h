#pragma once

#include "genome/controls/NamePicker.h"

namespace tessaly {

// A drop-down list of the 100 pose names whose row index is the pose number,
// over the shared model of the pose name list; "(pose 120)" names a number
// it has no row for.
class PosePicker : public NamePicker {
  Q_OBJECT

 public:
  explicit PosePicker(NameListModel& poseNames, QWidget* parent = nullptr);

  void SetPose(int pose) { SetNumber(pose); }
  int Pose() const { return Number(); }
};

}  // namespace tessaly
