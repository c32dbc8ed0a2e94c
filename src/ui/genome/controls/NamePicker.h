#pragma once

#include <QString>

#include "genome/controls/ByteRowList.h"

namespace tessaly {

class NameListModel;

// A drop-down list over the shared model of a name list, whose row is the
// entry's number. It follows the list: a name changed on its page shows at
// once, and the list takes the names again each time it drops down.
// SetFollowsRenames(false) gives it the names as they are at that moment,
// kept however the list changes afterwards.
//
// A number the list has no row for selects no row, is named in the box by
// the unlisted text ("(chemical %1)") and is given back unchanged by Row()
// until the user chooses a row.
class NamePicker : public ByteRowList {
  Q_OBJECT

 public:
  // `unlistedText` holds "%1" for the number.
  NamePicker(NameListModel& names, QString unlistedText, QWidget* parent = nullptr);

  void SetNumber(int number);
  int Number() const { return Row(); }

  void SetFollowsRenames(bool follow);
  bool FollowsRenames() const { return follows_; }

  void showPopup() override;

 private:
  NameListModel& names_;
  QString unlistedText_;
  bool follows_ = true;
};

}  // namespace tessaly
