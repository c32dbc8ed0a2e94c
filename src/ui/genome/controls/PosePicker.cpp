/*
 * Gives NamePicker the pose wording for numbers without a row.
 */
#include "genome/controls/PosePicker.h"

namespace tessaly {

PosePicker::PosePicker(NameListModel& poseNames, QWidget* parent)
    : NamePicker(poseNames, QStringLiteral("(pose %1)"), parent) {}

}  // namespace tessaly
