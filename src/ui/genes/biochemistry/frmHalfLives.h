#pragma once

#include <cstdint>

#include "genes/biochemistry/clsHalfLives.h"
#include "genome/GeneEditWindow.h"

class QGroupBox;
class QLabel;
class QListView;

namespace tessaly {

class ByteSlider;
class RowValues;

// The chemical half-lives gene's editor: the list of the 256 chemicals and,
// for the selected one, its half-life on a decay slider.
//
// The window holds the 256 values while it is open. Selecting a chemical
// shows its value at the slider step at or below it and never changes it;
// only moving the slider gives the selected chemical the slider's value.
class frmHalfLives : public GeneEditorFor<clsHalfLives> {
  Q_OBJECT

 public:
  explicit frmHalfLives(EditorProtocol& protocol);

  static constexpr int WidthTwips = 4755;
  static constexpr int HeightTwips = 4290;
  static constexpr const char* HelpPage = "biochemistry-genes.html";
  static constexpr int ChemicalCount = 256;

  QGroupBox* halfLivesFrame = nullptr;
  QListView* lstChem = nullptr;  // row = chemical number
  ByteSlider* scrSet = nullptr;  // 31 (left) .. 0 (right), half-life / 8
  QLabel* txtHalfLife = nullptr;  // 8 x the slider's position

  // The value the window holds for a chemical.
  std::uint8_t HalfLifeOf(int chemical) const;
  // The selected chemical (row 0 when none is).
  int SelectedChemical() const;
  void SelectChemical(int chemical);

 private:
  RowValues* values_ = nullptr;  // the 256 values while the window is open
};

}  // namespace tessaly
