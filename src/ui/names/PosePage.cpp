/*
 * Supplies the shared name-list page with the pose list, its picker model and its texts, which are
 * matched to the fields of Texts by position alone, so their order must follow that struct.
 */
#include "names/PosePage.h"

#include "app/AppContext.h"

namespace tessaly {

PosePage::PosePage(AppContext& context, QWidget* parent)
    : NameListPage(context, context.poses, context.poseNames,
                   {"PosesPage", "PoseListView",
                    {QStringLiteral("Number"), QStringLiteral("Pose Name"), QStringLiteral("Pose Description")},
                    "PoseCountLabel", "No poses loaded", "Pose List", "mnuPosePopUp", "DeletePoseCommand",
                    "RenamePoseCommand", "CaptionPoseCommand", "mnuPoseRename", "mnuPoseEditDescription",
                    "mnuPoseDelete", "mnuPoseSaveChanges"},
                   parent) {
  LayOut(true);
}

}  // namespace tessaly
