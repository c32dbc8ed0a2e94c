/*
 * Binds the shared list page to the pose list held by the context. An editing command takes the
 * selected position, hands it to context_.poses together with the prompts, and passes the result
 * to Changed, which refreshes the page. The base class gets its rows, counter text and picker
 * model back through the three overrides.
 */
#include "names/PosePage.h"

#include <QAction>
#include <QMenu>

#include "app/AppContext.h"
#include "names/NameListView.h"

namespace tessaly {

PosePage::PosePage(AppContext& context, QWidget* parent)
    : NameListPage(context,
                   {"PosesPage", "PoseListView",
                    {QStringLiteral("Number"), QStringLiteral("Pose Name"), QStringLiteral("Pose Description")},
                    "PoseCountLabel", "No poses loaded", "Pose List", "mnuPosePopUp"},
                   parent) {
  AddButton("DeletePoseCommand", "&Delete", [this] { DeletePose(); });
  AddButton("RenamePoseCommand", "&Rename", [this] { RenamePose(); });
  AddButton("CaptionPoseCommand", "&Edit Description", [this] { EditDescription(); });

  // The pop-up repeats the buttons' commands; Qt marks the default action in bold.
  PopUpMenu()->setDefaultAction(AddMenuItem("mnuPoseRename", "&Rename", [this] { RenamePose(); }));
  AddMenuItem("mnuPoseEditDescription", "&Edit Description", [this] { EditDescription(); });
  AddMenuItem("mnuPoseDelete", "&Delete", [this] { DeletePose(); });
  PopUpMenu()->addSeparator();
  // The flag is read through a function, so the item follows the list's present state, not the one
  // at construction.
  AddSaveItem("mnuPoseSaveChanges", [this] { SavePoseDescriptions(); },
              [this] { return context_.poses.PoseListChanged; });
  // Comes last, because only buttons added before this call are laid out.
  LayOut(true);
}

std::vector<ListRow> PosePage::Rows() const { return context_.poses.Rows(); }

std::string PosePage::CountText() const { return context_.poses.CountText(); }

NameListModel& PosePage::PickerNames() { return context_.poseNames; }

int PosePage::SelectedPose() const { return ListView()->SelectedRow(); }

// With no row selected the position passed on is -1; the pose list has to deal with it.
void PosePage::RenamePose() { Changed(context_.poses.Rename(SelectedPose(), context_.prompts)); }

void PosePage::EditDescription() { Changed(context_.poses.EditDescription(SelectedPose(), context_.prompts)); }

void PosePage::DeletePose() { Changed(context_.poses.Delete(SelectedPose(), context_.prompts)); }

// Does not go through Changed, so saving does not refill the view.
void PosePage::SavePoseDescriptions() { context_.poses.SaveCommand(context_.AppDirectory, context_.prompts); }

void PosePage::ResetPoseNames() { Changed(context_.poses.Reset(context_.AppDirectory, context_.prompts)); }

}  // namespace tessaly
