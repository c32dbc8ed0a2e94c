/*
 * Builds the pose gene's window from a picker for the pose number and a text box for the pose
 * string. The picker is bound directly to its member, while the text is converted between the
 * gene's ANSI string and Qt's on the way in and out.
 */
#include "genes/body/frmPose.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/Ansi.h"
#include "app/AppContext.h"
#include "genome/EditorProtocol.h"
#include "genome/controls/PosePicker.h"

namespace tessaly {

frmPose::frmPose(EditorProtocol& protocol) : GeneEditorFor(protocol, WidthTwips, HeightTwips, HelpPage) {
  poseFrame = new QGroupBox(QStringLiteral("Pose Information"), this);
  auto* layout = new QVBoxLayout(poseFrame);

  lstPose = new PosePicker(protocol.context().poseNames, poseFrame);
  lstPose->setObjectName(QStringLiteral("lstPose"));
  layout->addWidget(lstPose);

  // Filled with "X" to the full 15 characters until a gene's string is shown.
  txtPose = new QLineEdit(QString(static_cast<int>(clsPose::PoseLength), QLatin1Char('X')), poseFrame);
  txtPose->setObjectName(QStringLiteral("txtPose"));
  // The limit stops typing at the stored length, so text from this box is at most padded.
  txtPose->setMaxLength(static_cast<int>(clsPose::PoseLength));
  auto* row = new QHBoxLayout();
  row->addWidget(Labelled(QStringLiteral("Pose string (15):"), txtPose, poseFrame));
  row->addWidget(txtPose, 1);
  layout->addLayout(row);

  KindLayout()->addWidget(poseFrame);

  Bind(*lstPose, &clsPose::pose);
  // The text as typed, padded with "X" or cut to its fixed length as the
  // gene is written.
  Bind([this](const clsPose& pose) { txtPose->setText(FromAnsi(pose.PoseString)); },
       [this](clsPose& pose) { pose.PoseString = clsPose::PaddedPoseString(ToAnsi(txtPose->text())); });
}

}  // namespace tessaly
