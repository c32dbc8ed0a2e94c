/*
 * Fills a combo box or a list widget with the chemical names through one shared row builder, so
 * both get the same rows.
 */
#include "genome/controls/FillChemicalPicker.h"

#include <QComboBox>
#include <QListWidget>
#include <QStringList>

#include "names/ChemicalNameList.h"
#include "names/NameListModel.h"

namespace tessaly {

namespace {

QStringList PickerRows(const ChemicalNameList& chemicals) {
  QStringList rows;
  // No name is skipped or sorted, because a row's index has to remain the chemical number.
  for (const std::string& name : chemicals.ShownNames()) rows << NameListModel::ShownName(name);
  return rows;
}

}  // namespace

void FillChemicalPicker(QComboBox& list, const ChemicalNameList& chemicals) {
  list.clear();
  list.addItems(PickerRows(chemicals));
}

void FillChemicalPicker(QListWidget& list, const ChemicalNameList& chemicals) {
  list.clear();
  list.addItems(PickerRows(chemicals));
}

}  // namespace tessaly
