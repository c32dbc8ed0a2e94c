/*
 * Puts a proxy over the shared pose names that answers row 0 with the empty-step text and passes
 * everything else through, so the shared model itself stays unchanged.
 */
#include "genome/controls/AnimationStepPicker.h"

#include <QIdentityProxyModel>

#include "names/NameListModel.h"

namespace tessaly {

namespace {

// The pose names with the first row renamed.
class EmptyFirstRow : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    if (index.row() == 0 && (role == Qt::DisplayRole || role == Qt::EditRole)) {
      return QString::fromLatin1(AnimationStepPicker::EmptyStep);
    }
    return QIdentityProxyModel::data(index, role);
  }
};

}  // namespace

AnimationStepPicker::AnimationStepPicker(NameListModel& poseNames, QWidget* parent) : PosePicker(poseNames, parent) {
  auto* rows = new EmptyFirstRow(this);
  rows->setSourceModel(&poseNames);
  // Setting a model moves the combo box's selection, which ReplaceRows keeps from counting as a
  // change.
  ReplaceRows([&] { setModel(rows); });
}

}  // namespace tessaly
