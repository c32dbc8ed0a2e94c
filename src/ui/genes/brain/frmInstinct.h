#pragma once

#include <array>

#include "genes/brain/clsInstinct.h"
#include "genes/brain/InstinctNeuroneList.h"
#include "genome/GeneEditWindow.h"
#include "genome/controls/FoldedRowList.h"

class QGroupBox;
class QLabel;

namespace tessaly {

class ByteRowList;
class ByteSlider;
class ChemicalPicker;

// The instinct gene's editor: up to three lobe and neurone conditions, the
// decision taken, and the chemical given as reward or punishment with its
// amount.
class frmInstinct : public GeneEditorFor<clsInstinct> {
  Q_OBJECT

 public:
  explicit frmInstinct(EditorProtocol& protocol);

  static constexpr int WidthTwips = 7350;
  static constexpr int HeightTwips = 4875;
  static constexpr int ConditionCount = 3;
  static constexpr const char* HelpPage = "brain.html";

  QGroupBox* conditionsFrame = nullptr;
  std::array<FoldedRowList*, ConditionCount> lstLobe{};
  std::array<InstinctNeuroneList*, ConditionCount> lstNeu{};
  QLabel* warningLabel = nullptr;

  QGroupBox* motorFrame = nullptr;
  ByteRowList* lstMotor = nullptr;

  QGroupBox* reinforcerFrame = nullptr;
  ChemicalPicker* lstReinforcer = nullptr;
  ByteSlider* scrReinforcement = nullptr;
};

}  // namespace tessaly
