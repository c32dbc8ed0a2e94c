#include "names/PosePage.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Ansi.h"
#include "app/AppContext.h"
#include "app/Widgets.h"
#include "names/NameListView.h"

namespace tessaly {

PosePage::PosePage(AppContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      list_(new NameListView("PoseListView", {QStringLiteral("Number"), QStringLiteral("Pose Name"),
                                              QStringLiteral("Pose Description")})),
      countLabel_(new QLabel(QStringLiteral("No poses loaded"))),
      popup_(new QMenu(this)) {
  setObjectName(QStringLiteral("PosesPage"));
  countLabel_->setObjectName(QStringLiteral("PoseCountLabel"));
  countLabel_->setTextFormat(Qt::PlainText);
  list_->setColumnWidth(0, 60);
  list_->setColumnWidth(1, 170);

  auto* remove = MakeButton("DeletePoseCommand", "&Delete", this);
  auto* rename = MakeButton("RenamePoseCommand", "&Rename", this);
  auto* caption = MakeButton("CaptionPoseCommand", "&Edit Description", this);
  connect(remove, &QPushButton::clicked, this, &PosePage::DeletePose);
  connect(rename, &QPushButton::clicked, this, &PosePage::RenamePose);
  connect(caption, &QPushButton::clicked, this, &PosePage::EditDescription);

  popup_->setObjectName(QStringLiteral("mnuPosePopUp"));
  QAction* popRename = popup_->addAction(QStringLiteral("&Rename"), this, &PosePage::RenamePose);
  popRename->setObjectName(QStringLiteral("mnuPoseRename"));
  popup_->setDefaultAction(popRename);
  popup_->addAction(QStringLiteral("&Edit Description"), this, &PosePage::EditDescription)
      ->setObjectName(QStringLiteral("mnuPoseEditDescription"));
  popup_->addAction(QStringLiteral("&Delete"), this, &PosePage::DeletePose)
      ->setObjectName(QStringLiteral("mnuPoseDelete"));
  popup_->addSeparator();
  QAction* save = popup_->addAction(QStringLiteral("&Save Changes"), this, &PosePage::SavePoseDescriptions);
  save->setObjectName(QStringLiteral("mnuPoseSaveChanges"));
  connect(popup_, &QMenu::aboutToShow, this, [this, save] { save->setEnabled(context_.poses.PoseListChanged); });
  list_->SetPopUpMenu(popup_);

  auto* frame = new QGroupBox(QStringLiteral("Pose List"), this);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {remove, rename, caption}) buttons->addWidget(b);
  buttons->addStretch(1);
  auto* frameLayout = new QVBoxLayout(frame);
  frameLayout->addWidget(list_, 1);
  frameLayout->addLayout(buttons);
  frameLayout->addWidget(countLabel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
}

void PosePage::FillPoseListView() { list_->Fill(context_.poses.Rows()); }

void PosePage::ShowPoseCount() { countLabel_->setText(FromAnsi(context_.poses.CountText())); }

int PosePage::SelectedPose() const { return list_->SelectedRow(); }

void PosePage::Changed(bool changed) {
  if (!changed) return;
  FillPoseListView();
  ShowPoseCount();
}

void PosePage::RenamePose() { Changed(context_.poses.Rename(SelectedPose(), context_.prompts)); }

void PosePage::EditDescription() { Changed(context_.poses.EditDescription(SelectedPose(), context_.prompts)); }

void PosePage::DeletePose() { Changed(context_.poses.Delete(SelectedPose(), context_.prompts)); }

void PosePage::SavePoseDescriptions() { context_.poses.SaveCommand(context_.AppDirectory, context_.prompts); }

void PosePage::ResetPoseNames() {
  if (context_.poses.Reset(context_.AppDirectory, context_.prompts)) {
    FillPoseListView();
    ShowPoseCount();
  }
}

}  // namespace tessaly
