#pragma once

#include <QComboBox>

#include "genome/controls/StoredValueControl.h"

namespace tessaly {

// The neurone list of one instinct condition: the neurones of the lobe its
// lobe list selects, refilled whenever that list selects a lobe (first
// neurone selected). A stored neurone the lobe's list lacks shows as the
// first entry.
class InstinctNeuroneList : public QComboBox, public StoredValueControl {
  Q_OBJECT

 public:
  InstinctNeuroneList(QComboBox& lobeList, QWidget* parent = nullptr);

  // The neurones of the lobe selected now.
  void Refill();

  void SetStoredValue(int value) override;
  int StoredValue() const override;

 private:
  QComboBox& lobeList_;
};

}  // namespace tessaly
