#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "genes/brain/clsBrainLobe.h"
#include "genome/GeneEditWindow.h"
#include "genome/controls/BitCheckBoxes.h"
#include "genome/controls/OptionButtons.h"
#include "genome/controls/SwitchedValue.h"
#include "genome/controls/FoldedRowList.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace tessaly {

class ByteSlider;
class ClampedByteBox;
class RuleButton;

// The brain lobe gene's editor: six tab pages for the lobe's place and size,
// its cell body, and the growth and dynamics of its two dendrite types.
// The rule buttons store their rule into the lobe at once, as one step of
// the history, so "C&ancel" discards only the other controls.
class frmBrainLobe : public GeneEditorFor<clsBrainLobe> {
  Q_OBJECT

 public:
  explicit frmBrainLobe(EditorProtocol& protocol);

  static constexpr int WidthTwips = 6195;
  static constexpr int HeightTwips = 4455;
  static constexpr const char* HelpPage = "brain.html";

  // Per dendrite type, index 0 and 1.
  template <class T>
  using PerDendrite = std::array<T*, 2>;

  QTabWidget* SSTab1 = nullptr;

  // "General"
  QLabel* lblInfo = nullptr;
  QLineEdit* txtLobeNumber = nullptr;
  ClampedByteBox* txtX = nullptr;
  ClampedByteBox* txtY = nullptr;
  ClampedByteBox* txtWidth = nullptr;
  ClampedByteBox* txtHeight = nullptr;
  QLabel* lblNum = nullptr;
  std::array<QRadioButton*, 3> optPerceptible{};

  // "Cell Body"
  ByteSlider* scrThreshold = nullptr;
  ByteSlider* scrLeakage = nullptr;
  ByteSlider* scrRestState = nullptr;
  ByteSlider* scrAttenuation = nullptr;
  std::array<QCheckBox*, 4> chkFlags{};
  RuleButton* btnStateRule = nullptr;

  // "D0 growth" / "D1 growth"
  PerDendrite<FoldedRowList> lstSource{};
  PerDendrite<ClampedByteBox> txtMin{};
  PerDendrite<ClampedByteBox> txtMax{};
  PerDendrite<FoldedRowList> lstSpread{};
  PerDendrite<ByteSlider> scrFanWidth{};
  PerDendrite<ByteSlider> scrInitialLTWMin{};
  PerDendrite<ByteSlider> scrInitialLTWMax{};
  PerDendrite<ByteSlider> scrInitialStrengthMin{};
  PerDendrite<ByteSlider> scrInitialStrengthMax{};
  PerDendrite<QRadioButton> optMig0{};
  PerDendrite<QRadioButton> optMig1{};
  PerDendrite<QRadioButton> optMig2{};

  // "D0 Dynamics" / "D1 dynamics"
  PerDendrite<RuleButton> btnSusRule{};
  PerDendrite<RuleButton> btnReinforceRule{};
  PerDendrite<ByteSlider> scrRelaxSus{};
  PerDendrite<ByteSlider> scrRelaxSTW{};
  PerDendrite<QCheckBox> chkLTWRate{};
  PerDendrite<ByteSlider> scrLTWRate{};
  PerDendrite<QCheckBox> chkGainStrength{};
  PerDendrite<ByteSlider> scrGainStrength{};
  PerDendrite<RuleButton> btnGainStrengthRule{};
  PerDendrite<QCheckBox> chkLoseStrength{};
  PerDendrite<ByteSlider> scrLoseStrength{};
  PerDendrite<RuleButton> btnLoseStrengthRule{};

 protected:
  void ShowDerivedTexts() override;

 private:
  QWidget* MakeGeneralPage();
  QWidget* MakeCellBodyPage();
  QWidget* MakeGrowthPage(int d);
  QWidget* MakeDynamicsPage(int d);
  // A slider whose readout goes to status panel 2.
  ByteSlider* Slider(ByteSlider* slider, const QString& objectName);
  void BindMembers();
  // A rule button that edits its rule with the rule editor.
  RuleButton* Rule(const QString& caption, const QString& objectName);
  // A rule member shown by its button, which stores an edited rule at once
  // (shown only, never taken).
  void BindRule(RuleButton& button, SVRule clsBrainLobe::*member);
  // Keeps max >= min when either moves.
  void Interlock(ByteSlider* min, ByteSlider* max);
  // Enables the controls a check box switches.
  void FollowCheckBox(QCheckBox* box, std::initializer_list<QWidget*> controls);
  void ShowNeuroneCount();
  void ShowLobeRole();

  BitCheckBoxes flags_;
  OptionButtons perceptible_{this};
  std::array<OptionButtons, 2> migration_{OptionButtons(this), OptionButtons(this)};
  // Per dendrite type, the rates whose 0 means off: the check box and its
  // slider, which then shows 1.
  std::vector<std::unique_ptr<SwitchedValue>> rates_;
};

}  // namespace tessaly
