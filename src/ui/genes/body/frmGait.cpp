/*
 * Builds the gait gene's editor: a list of gaits above a column of eight pose pickers, with two
 * explanatory texts beside them. The pickers share the name list held by the application context,
 * and each is bound to one element of the gene's animation array.
 */
#include "genes/body/frmGait.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "app/AppContext.h"
#include "genome/EditorProtocol.h"
#include "genome/controls/AnimationStepPicker.h"
#include "genome/controls/ByteRowList.h"

namespace tessaly {

namespace {

constexpr int GaitCount = 8;

}  // namespace

frmGait::frmGait(EditorProtocol& protocol) : GeneEditorFor(protocol, WidthTwips, HeightTwips, HelpPage) {
  gaitFrame = new QGroupBox(QStringLiteral("Gait"), this);
  auto* grid = new QGridLayout(gaitFrame);
  grid->setVerticalSpacing(2);

  lstDrive = new ByteRowList(gaitFrame);
  lstDrive->setObjectName(QStringLiteral("lstDrive"));
  lstDrive->addItem(QStringLiteral("Normal gait"));
  // Starts at 1 because "Normal gait" already holds row 0; the last row is 7, "Special gait 7".
  for (int gait = 1; gait < GaitCount; ++gait) lstDrive->addItem(QStringLiteral("Special gait %1").arg(gait));
  lstDrive->setCurrentIndex(0);
  lstDrive->SetUnlistedFormat(QStringLiteral("(gait %1)"));
  grid->addWidget(lstDrive, 0, 0, 1, 2);
  grid->setRowMinimumHeight(1, 6);

  NameListModel& poseNames = protocol.context().poseNames;
  for (int step = 0; step < StepCount; ++step) {
    auto* list = new AnimationStepPicker(poseNames, gaitFrame);
    list->setObjectName(QStringLiteral("lstPose%1").arg(step));
    list->setMinimumContentsLength(14);
    lstPose[static_cast<std::size_t>(step)] = list;
    grid->addWidget(list, step + 2, 0);
  }

  animationLabel = new QLabel(
      QStringLiteral("Up to eight poses constituting the animation to use when walking during this gait"), gaitFrame);
  switchLabel = new QLabel(QStringLiteral("Gaits are switched on by receptors in creature : sensori-motor loci"),
                           gaitFrame);
  for (QLabel* label : {animationLabel, switchLabel}) {
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  // The pickers fill grid rows 2 to 9. With StepCount 8 the first text spans rows 2 to 5 and this
  // second column continues with the other text in rows 6 to 9.
  grid->addWidget(animationLabel, 2, 1, StepCount / 2, 1);
  grid->addWidget(switchLabel, 2 + StepCount / 2, 1, StepCount / 2, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);

  KindLayout()->addWidget(gaitFrame);

  Bind(*lstDrive, &clsGait::Drive);
  // Picker order is playing order: lstPose[3] edits Anim element 3.
  for (std::size_t step = 0; step < lstPose.size(); ++step) Bind(*lstPose[step], Element(&clsGait::Anim, step));
}

}  // namespace tessaly
