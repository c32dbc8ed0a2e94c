#pragma once

#include <QWidget>

class QLabel;
class QMenu;

namespace tessaly {

class AppContext;
class NameListView;

// The "Poses" page: the pose name list with its commands, and the pose
// commands of the "Advanced" menu.
class PosePage : public QWidget {
  Q_OBJECT

 public:
  PosePage(AppContext& context, QWidget* parent = nullptr);

  void FillPoseListView();
  void ShowPoseCount();

  // The selected pose number, or -1.
  int SelectedPose() const;

  void RenamePose();
  void EditDescription();
  void DeletePose();
  // Menu "Save Pose Descriptions" and the pop-up's "&Save Changes".
  void SavePoseDescriptions();
  // Menu "Reset Pose Names".
  void ResetPoseNames();

  NameListView* PoseListView() const { return list_; }
  QLabel* PoseCountLabel() const { return countLabel_; }
  QMenu* PosePopUpMenu() const { return popup_; }

 private:
  void Changed(bool changed);

  AppContext& context_;
  NameListView* list_;
  QLabel* countLabel_;
  QMenu* popup_;
};

}  // namespace tessaly
