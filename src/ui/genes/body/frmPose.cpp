/*
 * Builds the pose gene's editor: a picker for the pose, named from the context's shared pose list,
 * over a text box for the pose string. Both are bound once they exist.
 */
#include "genes/body/frmPose.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "genome/EditorProtocol.h"
#include "genome/controls/FixedTextBox.h"
#include "genome/controls/PosePicker.h"

namespace tessaly {

frmPose::frmPose(EditorProtocol& protocol) : GeneEditorFor(protocol, WidthTwips, HeightTwips, HelpPage) {
  poseFrame = new QGroupBox(QStringLiteral("Pose Information"), this);
  auto* layout = new QVBoxLayout(poseFrame);

  lstPose = new PosePicker(protocol.context().poseNames, poseFrame);
  lstPose->setObjectName(QStringLiteral("lstPose"));
  layout->addWidget(lstPose);

  // The box takes its length from PoseLength, but the caption below spells out 15, so a change to
  // one needs a change to the other.
  txtPose = new FixedTextBox(static_cast<int>(clsPose::PoseLength), 'X', poseFrame);
  txtPose->setObjectName(QStringLiteral("txtPose"));
  auto* row = new QHBoxLayout();
  row->addWidget(Labelled(QStringLiteral("Pose string (15):"), txtPose, poseFrame));
  row->addWidget(txtPose, 1);
  layout->addLayout(row);

  KindLayout()->addWidget(poseFrame);

  Bind(*lstPose, &clsPose::pose);
  // The text as typed, padded with "X".
  Bind(*txtPose, &clsPose::PoseString);
}

}  // namespace tessaly
