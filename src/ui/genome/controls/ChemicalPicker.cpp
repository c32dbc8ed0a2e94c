/*
 * Hands NamePicker the chemical names and the wording for unlisted numbers.
 */
#include "genome/controls/ChemicalPicker.h"

namespace tessaly {

ChemicalPicker::ChemicalPicker(NameListModel& chemicalNames, QWidget* parent)
    : NamePicker(chemicalNames, QStringLiteral("(chemical %1)"), parent) {}

}  // namespace tessaly
