#pragma once

#include <array>
#include <functional>
#include <initializer_list>

#include "genes/brain/clsBrainLobe.h"
#include "genome/GeneEditWindow.h"
#include "genome/controls/BitCheckBoxes.h"
#include "genome/controls/OptionButtons.h"

class QCheckBox;
class QComboBox;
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
  PerDendrite<QComboBox> lstSource{};
  PerDendrite<ClampedByteBox> txtMin{};
  PerDendrite<ClampedByteBox> txtMax{};
  PerDendrite<QComboBox> lstSpread{};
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
  // A rule button that edits one rule member with the rule editor and
  // stores the result at once.
  RuleButton* Rule(const QString& caption, const QString& objectName,
                   std::function<SVRule&(clsBrainLobe&)> member);
  // Keeps max >= min when either moves.
  void Interlock(ByteSlider* min, ByteSlider* max);
  // Enables the controls a check box switches.
  void FollowCheckBox(QCheckBox* box, std::initializer_list<QWidget*> controls);
  // A rate whose 0 means off, shown by a check box and its slider: the
  // slider shows it, or 1 disabled.
  void BindRate(PerDendrite<QCheckBox>& boxes, PerDendrite<ByteSlider>& sliders,
                clsBrainLobe::PerDendrite clsBrainLobe::*member, std::size_t i);
  // Two interlocked sliders go together, minimum first.
  void BindRange(PerDendrite<ByteSlider>& mins, PerDendrite<ByteSlider>& maxes,
                 clsBrainLobe::PerDendrite clsBrainLobe::*minMember, clsBrainLobe::PerDendrite clsBrainLobe::*maxMember,
                 std::size_t i);
  // A list showing a member modulo its row count.
  void BindWrapped(PerDendrite<QComboBox>& lists, clsBrainLobe::PerDendrite clsBrainLobe::*member, std::size_t i);
  void ShowNeuroneCount();
  void ShowLobeRole();

  BitCheckBoxes flags_;
  OptionButtons perceptible_{this};
  std::array<OptionButtons, 2> migration_{OptionButtons(this), OptionButtons(this)};
};

}  // namespace tessaly
