/*
 * Keeps a neurone list in step with the lobe list it was given.
 */
#include "genes/brain/InstinctNeuroneList.h"

#include "app/Ansi.h"
#include "genes/brain/InstinctVocabulary.h"

namespace tessaly {

InstinctNeuroneList::InstinctNeuroneList(QComboBox& lobeList, QWidget* parent) : QComboBox(parent), lobeList_(lobeList) {
  connect(&lobeList_, &QComboBox::currentIndexChanged, this, [this] { Refill(); });
  Refill();
}

void InstinctNeuroneList::Refill() {
  clear();
  for (const std::string& entry : InstinctVocabulary::NeuroneEntries(lobeList_.currentIndex())) addItem(FromAnsi(entry));
  setCurrentIndex(0);
}

// Looks the value up in the lobe selected now, so the lobe must be set first: a later lobe change
// refills the list and selects row 0.
void InstinctNeuroneList::SetStoredValue(int value) {
  setCurrentIndex(InstinctVocabulary::NeuroneEntry(lobeList_.currentIndex(), value));
}

int InstinctNeuroneList::StoredValue() const { return currentIndex() < 0 ? 0 : currentIndex(); }

}  // namespace tessaly
