#include "genome/controls/NamePicker.h"

#include <QStringListModel>

#include "names/NameListModel.h"

namespace tessaly {

NamePicker::NamePicker(NameListModel& names, QString unlistedText, QWidget* parent)
    : ByteRowList(parent), names_(names), unlistedText_(std::move(unlistedText)) {
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  setMinimumContentsLength(12);
  // The names as they are now, as a list filled when its window opens.
  names_.Refresh();
  setModel(&names_);
  setCurrentIndex(0);
  SetUnlistedFormat(unlistedText_);
}

void NamePicker::SetNumber(int number) { SetStoredValue(number); }

void NamePicker::SetFollowsRenames(bool follow) {
  if (follow == follows_) return;
  follows_ = follow;
  names_.Refresh();
  // The list deletes a model of its own when it is given another.
  ReplaceRows([&] {
    setModel(follow ? static_cast<QAbstractItemModel*>(&names_) : new QStringListModel(names_.ShownNames(), this));
  });
}

void NamePicker::showPopup() {
  // Names changed behind the list's page show when the list drops down.
  if (follows_) names_.Refresh();
  ByteRowList::showPopup();
}

}  // namespace tessaly
