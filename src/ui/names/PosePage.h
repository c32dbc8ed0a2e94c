#pragma once

#include "names/NameListPage.h"

namespace tessaly {

// The "Poses" page: the pose name list with its commands, and the pose
// commands of the "Advanced" menu.
class PosePage : public NameListPage {
  Q_OBJECT

 public:
  PosePage(AppContext& context, QWidget* parent = nullptr);

  void FillPoseListView() { FillListView(); }
  void ShowPoseCount() { ShowCount(); }

  // The selected pose number, or -1.
  int SelectedPose() const { return SelectedNumber(); }

  void RenamePose() { RenameSelected(); }
  void EditDescription() { EditSelectedDescription(); }
  void DeletePose() { DeleteSelected(); }
  // Menu "Save Pose Descriptions" and the pop-up's "&Save Changes".
  void SavePoseDescriptions() { SaveList(); }
  // Menu "Reset Pose Names".
  void ResetPoseNames() { ResetList(); }

  NameListView* PoseListView() const { return ListView(); }
  QLabel* PoseCountLabel() const { return CountLabel(); }
  QMenu* PosePopUpMenu() const { return PopUpMenu(); }
};

}  // namespace tessaly
