#include "genes/brain/frmBrainLobe.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/Ansi.h"
#include "app/AppContext.h"
#include "genes/brain/BrainVocabulary.h"
#include "genes/brain/LobeRole.h"
#include "genes/brain/frmSVRule.h"
#include "genome/EditorProtocol.h"
#include "genome/GenomeDocument.h"
#include "genome/controls/ByteSlider.h"
#include "genome/controls/ClampedByteBox.h"
#include "genome/controls/RuleButton.h"
#include "settings/HelpController.h"

namespace tessaly {

namespace {

constexpr int SourceLobeCount = 16;
constexpr std::array<const char*, 4> SpreadNames{"--- Flat", "/\\ Normal", "|\\ Saw", "/| waS"};

QString Indexed(const char* name, int index) { return QString::fromLatin1(name) + QString::number(index); }

QLabel* Caption(const char* text, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setBuddy(buddy);
  return label;
}

// Selects the button of `index` in an exclusive group, or none when the
// group has no such button.
void SelectButton(QButtonGroup& group, int index) {
  if (QAbstractButton* button = group.button(index)) {
    button->setChecked(true);
    return;
  }
  group.setExclusive(false);
  for (QAbstractButton* button : group.buttons()) button->setChecked(false);
  group.setExclusive(true);
}

int SelectedButton(const QButtonGroup& group) { return group.checkedId() < 0 ? 0 : group.checkedId(); }

}  // namespace

frmBrainLobe::frmBrainLobe(EditorProtocol& protocol) : GeneEditorFor(protocol, WidthTwips, HeightTwips) {
  setProperty(HelpController::TopicProperty, QStringLiteral("brain.html"));
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  SSTab1->addTab(MakeGeneralPage(), QStringLiteral("General"));
  SSTab1->addTab(MakeCellBodyPage(), QStringLiteral("Cell Body"));
  SSTab1->addTab(MakeGrowthPage(0), QStringLiteral("D0 growth"));
  SSTab1->addTab(MakeDynamicsPage(0), QStringLiteral("D0 Dynamics"));
  SSTab1->addTab(MakeGrowthPage(1), QStringLiteral("D1 growth"));
  SSTab1->addTab(MakeDynamicsPage(1), QStringLiteral("D1 dynamics"));
  SSTab1->setCurrentIndex(0);
  // Every tab stays in sight; the window widens for them if it must.
  SSTab1->setUsesScrollButtons(false);
  KindLayout()->addWidget(SSTab1);
}

ByteSlider* frmBrainLobe::Slider(ByteSlider* slider, const QString& objectName) {
  slider->setObjectName(objectName);
  // Wide enough to be steered and to show its position among its neighbours.
  slider->setMinimumWidth(96);
  connect(slider, &ByteSlider::readout, this, [this](const std::string& text) { ShowReadout(text); });
  return slider;
}

RuleButton* frmBrainLobe::Rule(const QString& caption, const QString& objectName,
                               std::function<SVRule&(clsBrainLobe&)> member) {
  auto* rule = new RuleButton(caption);
  rule->Button()->setObjectName(objectName);
  rule->Label()->setObjectName(QStringLiteral("lbl") + objectName.mid(3));
  rule->SetEditor([this](const SVRule& shown) { return EditSVRule(shown, this); });
  connect(rule, &RuleButton::ruleEdited, this, [this, member](const SVRule& edited) {
    StoreNow([&](clsBrainLobe& lobe) { member(lobe) = edited; });
  });
  return rule;
}

void frmBrainLobe::Interlock(ByteSlider* min, ByteSlider* max) {
  // The slider dragged along takes the moved one's value, so the readout
  // shows the moved slider's value either way.
  connect(min, &QSlider::valueChanged, this, [max](int value) {
    if (max->value() < value) max->setValue(value);
  });
  connect(max, &QSlider::valueChanged, this, [min](int value) {
    if (value < min->value()) min->setValue(value);
  });
}

void frmBrainLobe::FollowCheckBox(QCheckBox* box, std::initializer_list<QWidget*> controls) {
  const std::vector<QWidget*> switched(controls);
  connect(box, &QCheckBox::toggled, this, [switched](bool checked) {
    for (QWidget* control : switched) control->setEnabled(checked);
  });
}

QWidget* frmBrainLobe::MakeGeneralPage() {
  auto* page = new QWidget();
  auto* layout = new QVBoxLayout(page);

  lblInfo = new QLabel(QStringLiteral("Interneurone lobe."), page);
  lblInfo->setObjectName(QStringLiteral("lblInfo"));
  lblInfo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  lblInfo->setAlignment(Qt::AlignCenter);
  lblInfo->setWordWrap(true);
  layout->addWidget(lblInfo);

  QGroupBox* header = TakeHeaderFrame();
  header->setParent(page);
  layout->addWidget(header);

  auto* row = new QHBoxLayout();
  auto* idFrame = new QGroupBox(QStringLiteral("Lobe ID"), page);
  auto* idLayout = new QVBoxLayout(idFrame);
  txtLobeNumber = new QLineEdit(QStringLiteral("Lobe# 0"), idFrame);
  txtLobeNumber->setObjectName(QStringLiteral("txtLobeNumber"));
  txtLobeNumber->setEnabled(false);
  idLayout->addWidget(txtLobeNumber);
  idLayout->addStretch(1);
  row->addWidget(idFrame);

  auto* placeFrame = new QGroupBox(QStringLiteral("Lobe Position and Size"), page);
  auto* place = new QGridLayout(placeFrame);
  const auto box = [placeFrame](const char* name, int value) {
    auto* text = new ClampedByteBox(placeFrame);
    text->setObjectName(QString::fromLatin1(name));
    text->setMaxLength(4);
    text->SetValue(value);
    return text;
  };
  txtX = box("txtX", 0);
  txtY = box("txtY", 0);
  txtWidth = box("txtWidth", 1);
  txtHeight = box("txtHeight", 1);
  place->addWidget(Caption("X", txtX, placeFrame), 0, 0);
  place->addWidget(txtX, 0, 1);
  place->addWidget(Caption("Y", txtY, placeFrame), 0, 2);
  place->addWidget(txtY, 0, 3);
  place->addWidget(Caption("Width:", txtWidth, placeFrame), 1, 0);
  place->addWidget(txtWidth, 1, 1);
  place->addWidget(Caption("Height:", txtHeight, placeFrame), 1, 2);
  place->addWidget(txtHeight, 1, 3);
  lblNum = new QLabel(QStringLiteral("1 neurone(s)"), placeFrame);
  lblNum->setObjectName(QStringLiteral("lblNum"));
  place->addWidget(lblNum, 2, 0, 1, 4);
  for (ClampedByteBox* size : {txtWidth, txtHeight}) {
    connect(size, &ClampedByteBox::valueChanged, this, [this] { ShowNeuroneCount(); });
  }
  row->addWidget(placeFrame, 1);
  layout->addLayout(row);

  auto* perceptibleFrame = new QGroupBox(QStringLiteral("Data copied to Perception Lobe?"), page);
  auto* perceptible = new QHBoxLayout(perceptibleFrame);
  perceptibleGroup_ = new QButtonGroup(this);
  const std::array<const char*, 3> answers{"No", "Yes", "Mutually exclusive"};
  for (std::size_t i = 0; i < optPerceptible.size(); ++i) {
    optPerceptible[i] = new QRadioButton(QString::fromLatin1(answers[i]), perceptibleFrame);
    optPerceptible[i]->setObjectName(Indexed("optPerceptible", static_cast<int>(i)));
    perceptibleGroup_->addButton(optPerceptible[i], static_cast<int>(i));
    perceptible->addWidget(optPerceptible[i]);
  }
  optPerceptible[0]->setChecked(true);
  layout->addWidget(perceptibleFrame);
  layout->addStretch(1);
  return page;
}

QWidget* frmBrainLobe::MakeCellBodyPage() {
  auto* page = new QWidget();
  auto* layout = new QVBoxLayout(page);

  auto* dynamicsFrame = new QGroupBox(QStringLiteral("Cell Body Dynamics"), page);
  auto* grid = new QGridLayout(dynamicsFrame);
  scrThreshold = Slider(new ByteSlider(0, 255, 16, dynamicsFrame), QStringLiteral("scrThreshold"));
  scrLeakage = Slider(ByteSlider::Decay(dynamicsFrame), QStringLiteral("scrLeakage"));
  scrRestState = Slider(new ByteSlider(0, 255, 16, dynamicsFrame), QStringLiteral("scrRestState"));
  scrAttenuation = Slider(new ByteSlider(0, 255, 16, dynamicsFrame), QStringLiteral("scrAttenuation"));
  scrAttenuation->SetStoredValue(255);
  const std::array<std::pair<const char*, ByteSlider*>, 4> rows{{{"Nominal Threshold", scrThreshold},
                                                                  {"Leakage rate", scrLeakage},
                                                                  {"Rest State", scrRestState},
                                                                  {"Input gain lo-hi", scrAttenuation}}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    grid->addWidget(Caption(rows[i].first, rows[i].second, dynamicsFrame), static_cast<int>(i), 0);
    grid->addWidget(rows[i].second, static_cast<int>(i), 1);
  }
  grid->setColumnStretch(1, 1);

  chkFlags[0] = flags_.Add(0, QStringLiteral("Winner Takes All (WTA)"), dynamicsFrame);
  auto* unused = new QGroupBox(QStringLiteral("Un-used Flags"), dynamicsFrame);
  auto* unusedLayout = new QHBoxLayout(unused);
  for (int bit = 1; bit < 4; ++bit) {
    chkFlags[static_cast<std::size_t>(bit)] = flags_.Add(bit, QStringLiteral("Flag %1").arg(bit + 1), unused);
    unusedLayout->addWidget(chkFlags[static_cast<std::size_t>(bit)]);
  }
  for (int bit = 0; bit < 4; ++bit) chkFlags[static_cast<std::size_t>(bit)]->setObjectName(Indexed("chkFlags", bit));
  grid->addWidget(chkFlags[0], 4, 0, 1, 2);
  grid->addWidget(unused, 5, 0, 1, 2);
  layout->addWidget(dynamicsFrame);

  auto* ruleFrame = new QGroupBox(QStringLiteral("Neurone State Rule"), page);
  auto* ruleLayout = new QHBoxLayout(ruleFrame);
  btnStateRule = Rule(QStringLiteral("&State Rule..."), QStringLiteral("btnStateRule"),
                      [](clsBrainLobe& lobe) -> SVRule& { return lobe.StateRule; });
  btnStateRule->setParent(ruleFrame);
  ruleLayout->addWidget(btnStateRule);
  layout->addWidget(ruleFrame);
  layout->addStretch(1);
  return page;
}

QWidget* frmBrainLobe::MakeGrowthPage(int d) {
  const auto i = static_cast<std::size_t>(d);
  auto* page = new QWidget();
  auto* layout = new QGridLayout(page);

  auto* sourceFrame = new QGroupBox(QStringLiteral("Source Lobe"), page);
  auto* sourceLayout = new QVBoxLayout(sourceFrame);
  lstSource[i] = new QComboBox(sourceFrame);
  lstSource[i]->setObjectName(Indexed("lstSource", d));
  for (int lobe = 0; lobe < SourceLobeCount; ++lobe) {
    lstSource[i]->addItem(FromAnsi(BrainVocabulary::LobeName(lobe)));
  }
  lstSource[i]->setCurrentIndex(0);
  sourceLayout->addWidget(lstSource[i]);
  sourceLayout->addStretch(1);
  layout->addWidget(sourceFrame, 0, 0);

  auto* propertiesFrame = new QGroupBox(QStringLiteral("Dendrite Properties"), page);
  auto* properties = new QGridLayout(propertiesFrame);
  txtMin[i] = new ClampedByteBox(propertiesFrame);
  txtMin[i]->setObjectName(Indexed("txtMin", d));
  txtMax[i] = new ClampedByteBox(propertiesFrame);
  txtMax[i]->setObjectName(Indexed("txtMax", d));
  for (ClampedByteBox* text : {txtMin[i], txtMax[i]}) {
    text->setMaxLength(4);
    text->SetValue(0);
  }
  lstSpread[i] = new QComboBox(propertiesFrame);
  lstSpread[i]->setObjectName(Indexed("lstSpread", d));
  QFont courier(QStringLiteral("Courier New"));
  courier.setStyleHint(QFont::Monospace);
  courier.setPointSizeF(8.25);
  lstSpread[i]->setFont(courier);
  for (const char* spread : SpreadNames) lstSpread[i]->addItem(QString::fromLatin1(spread));
  lstSpread[i]->setCurrentIndex(0);
  properties->addWidget(Caption("Minimum #", txtMin[i], propertiesFrame), 0, 0);
  properties->addWidget(txtMin[i], 0, 1);
  properties->addWidget(Caption("Maximum #", txtMax[i], propertiesFrame), 1, 0);
  properties->addWidget(txtMax[i], 1, 1);
  properties->addWidget(Caption("Spread", lstSpread[i], propertiesFrame), 2, 0);
  properties->addWidget(lstSpread[i], 2, 1);
  layout->addWidget(propertiesFrame, 1, 0);

  auto* attachmentFrame = new QGroupBox(QStringLiteral("Initial Attachment"), page);
  auto* attachment = new QGridLayout(attachmentFrame);
  scrFanWidth[i] = Slider(new ByteSlider(0, 8, 2, attachmentFrame), Indexed("scrFanWidth", d));
  scrInitialLTWMin[i] = Slider(new ByteSlider(0, 255, 16, attachmentFrame), Indexed("scrInitialLTWMin", d));
  scrInitialLTWMax[i] = Slider(new ByteSlider(0, 255, 16, attachmentFrame), Indexed("scrInitialLTWMax", d));
  scrInitialStrengthMin[i] = Slider(new ByteSlider(0, 255, 16, attachmentFrame), Indexed("scrInitialStrengthMin", d));
  scrInitialStrengthMax[i] = Slider(new ByteSlider(0, 255, 16, attachmentFrame), Indexed("scrInitialStrengthMax", d));
  const std::array<std::pair<const char*, ByteSlider*>, 5> rows{{{"Fanout", scrFanWidth[i]},
                                                                  {"Min LTW", scrInitialLTWMin[i]},
                                                                  {"Max LTW", scrInitialLTWMax[i]},
                                                                  {"Min. Strength", scrInitialStrengthMin[i]},
                                                                  {"Max. Strength", scrInitialStrengthMax[i]}}};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    attachment->addWidget(Caption(rows[r].first, rows[r].second, attachmentFrame), static_cast<int>(r), 0);
    attachment->addWidget(rows[r].second, static_cast<int>(r), 1);
  }
  attachment->setColumnStretch(1, 1);
  Interlock(scrInitialLTWMin[i], scrInitialLTWMax[i]);
  Interlock(scrInitialStrengthMin[i], scrInitialStrengthMax[i]);
  layout->addWidget(attachmentFrame, 0, 1, 2, 1);

  auto* migrationFrame = new QGroupBox(QStringLiteral("Migration Rules"), page);
  auto* migration = new QVBoxLayout(migrationFrame);
  migrationGroup_[i] = new QButtonGroup(this);
  optMig0[i] = new QRadioButton(QStringLiteral("Dendrites do not migrate"), migrationFrame);
  optMig1[i] = new QRadioButton(QStringLiteral("Migrate if ANY dendrite is loose and this cell is firing"), migrationFrame);
  optMig2[i] = new QRadioButton(QStringLiteral("Migrate when ALL dens are loose"), migrationFrame);
  const std::array<QRadioButton*, 3> options{optMig0[i], optMig1[i], optMig2[i]};
  for (std::size_t m = 0; m < options.size(); ++m) {
    options[m]->setObjectName(Indexed("optMig", static_cast<int>(m)) + QString::number(d));
    migrationGroup_[i]->addButton(options[m], static_cast<int>(m));
    migration->addWidget(options[m]);
  }
  optMig0[i]->setChecked(true);
  layout->addWidget(migrationFrame, 2, 0, 1, 2);
  layout->setColumnStretch(0, 1);
  layout->setColumnStretch(1, 1);
  layout->setRowStretch(3, 1);
  return page;
}

QWidget* frmBrainLobe::MakeDynamicsPage(int d) {
  const auto i = static_cast<std::size_t>(d);
  auto* page = new QWidget();
  auto* layout = new QVBoxLayout(page);

  btnSusRule[i] = Rule(QStringLiteral("Susceptibility..."), Indexed("btnSusRule", d),
                       [d](clsBrainLobe& lobe) -> SVRule& { return lobe.SusRule(d); });
  btnReinforceRule[i] = Rule(QStringLiteral("Reinforcement..."), Indexed("btnReinforceRule", d),
                             [d](clsBrainLobe& lobe) -> SVRule& { return lobe.ReinforceRule(d); });
  for (RuleButton* rule : {btnSusRule[i], btnReinforceRule[i]}) {
    rule->setParent(page);
    layout->addWidget(rule);
  }

  auto* atrophyFrame = new QGroupBox(QStringLiteral("Atrophy and Consolidation"), page);
  auto* atrophy = new QGridLayout(atrophyFrame);
  auto* ends = new QHBoxLayout();
  ends->addWidget(new QLabel(QStringLiteral("Slow"), atrophyFrame));
  ends->addStretch(1);
  ends->addWidget(new QLabel(QStringLiteral("Fast"), atrophyFrame));
  atrophy->addLayout(ends, 0, 1);
  scrRelaxSus[i] = Slider(ByteSlider::Decay(atrophyFrame), Indexed("scrRelaxSus", d));
  scrRelaxSTW[i] = Slider(ByteSlider::Decay(atrophyFrame), Indexed("scrRelaxSTW", d));
  chkLTWRate[i] = new QCheckBox(QStringLiteral("LTW gain rate"), atrophyFrame);
  chkLTWRate[i]->setObjectName(Indexed("chkLTWRate", d));
  chkLTWRate[i]->setChecked(true);
  scrLTWRate[i] = Slider(new ByteSlider(255, 1, 16, atrophyFrame), Indexed("scrLTWRate", d));
  scrLTWRate[i]->SetStoredValue(1);
  atrophy->addWidget(Caption("Relax Susceptibility", scrRelaxSus[i], atrophyFrame), 1, 0);
  atrophy->addWidget(scrRelaxSus[i], 1, 1);
  atrophy->addWidget(Caption("Relax STW", scrRelaxSTW[i], atrophyFrame), 2, 0);
  atrophy->addWidget(scrRelaxSTW[i], 2, 1);
  atrophy->addWidget(chkLTWRate[i], 3, 0);
  atrophy->addWidget(scrLTWRate[i], 3, 1);
  atrophy->setColumnStretch(1, 1);
  FollowCheckBox(chkLTWRate[i], {scrLTWRate[i]});
  layout->addWidget(atrophyFrame);

  auto* strengthFrame = new QGroupBox(QStringLiteral("Strength Adjustment"), page);
  auto* strength = new QGridLayout(strengthFrame);
  const auto strengthRow = [&](int row, const char* check, const char* checkName, const char* sliderName,
                               const char* ruleName, QCheckBox*& box, ByteSlider*& slider, RuleButton*& rule,
                               std::function<SVRule&(clsBrainLobe&)> member) {
    box = new QCheckBox(QString::fromLatin1(check), strengthFrame);
    box->setObjectName(Indexed(checkName, d));
    box->setChecked(true);
    slider = Slider(new ByteSlider(1, 255, 16, strengthFrame), Indexed(sliderName, d));
    slider->SetStoredValue(1);
    rule = Rule(QStringLiteral("If..."), Indexed(ruleName, d), std::move(member));
    rule->setParent(strengthFrame);
    strength->addWidget(box, row, 0);
    strength->addWidget(slider, row, 1);
    strength->addWidget(rule, row, 2);
    strength->addWidget(new QLabel(QStringLiteral(" >0"), strengthFrame), row, 3);
    FollowCheckBox(box, {slider, rule});
  };
  strengthRow(0, "Gain every", "chkGainStrength", "scrGainStrength", "btnGainStrengthRule", chkGainStrength[i],
              scrGainStrength[i], btnGainStrengthRule[i],
              [d](clsBrainLobe& lobe) -> SVRule& { return lobe.GainStrengthRule(d); });
  strengthRow(1, "Lose every", "chkLoseStrength", "scrLoseStrength", "btnLoseStrengthRule", chkLoseStrength[i],
              scrLoseStrength[i], btnLoseStrengthRule[i],
              [d](clsBrainLobe& lobe) -> SVRule& { return lobe.LoseStrengthRule(d); });
  strength->setColumnStretch(1, 1);
  strength->setColumnStretch(2, 1);
  layout->addWidget(strengthFrame);
  layout->addStretch(1);
  return page;
}

void frmBrainLobe::ShowNeuroneCount() {
  lblNum->setText(QString::number(txtWidth->Value() * txtHeight->Value()) + QStringLiteral(" neurone(s)"));
}

void frmBrainLobe::ShowLobeRole() {
  const Gene* owner = Owner;
  if (owner == nullptr) return;
  const int n = LobeNumber(protocol().context().document.genome(), *owner);
  txtLobeNumber->setText(QStringLiteral("Lobe #") + QString::number(n));
  lblInfo->setText(FromAnsi(LobeRoleText(n)));
}

void frmBrainLobe::ShowRate(std::uint8_t rate, QCheckBox* box, ByteSlider* slider) {
  // The box's controls follow its toggles (they start enabled with the box
  // checked), so they stay in step with it.
  slider->SetStoredValue(rate > 0 ? rate : 1);
  box->setChecked(rate > 0);
}

std::uint8_t frmBrainLobe::RateOf(const QCheckBox* box, const ByteSlider* slider) {
  return box->isChecked() ? static_cast<std::uint8_t>(slider->StoredValue()) : 0;
}

void frmBrainLobe::SetGene(const clsBrainLobe& lobe) {
  ShowLobeRole();
  txtX->SetValue(lobe.x);
  txtY->SetValue(lobe.y);
  txtWidth->SetValue(lobe.Width);
  txtHeight->SetValue(lobe.Height);
  ShowNeuroneCount();
  SelectButton(*perceptibleGroup_, lobe.Perceptible);

  scrThreshold->SetStoredValue(lobe.Threshold);
  scrLeakage->SetStoredValue(lobe.Leakage);
  scrRestState->SetStoredValue(lobe.RestState);
  scrAttenuation->SetStoredValue(lobe.Attenuation);
  btnStateRule->SetRule(lobe.StateRule);
  flags_.SetByte(lobe.Flags);

  for (int d = 0; d < 2; ++d) {
    const auto i = static_cast<std::size_t>(d);
    lstSource[i]->setCurrentIndex(lobe.Source[i] % lstSource[i]->count());
    txtMin[i]->SetValue(lobe.min[i]);
    txtMax[i]->SetValue(lobe.max[i]);
    lstSpread[i]->setCurrentIndex(lobe.Spread[i] % lstSpread[i]->count());
    scrFanWidth[i]->SetStoredValue(lobe.FanWidth[i]);
    // In this order, each through its interlock.
    scrInitialLTWMin[i]->SetStoredValue(lobe.InitialLTWMin[i]);
    scrInitialLTWMax[i]->SetStoredValue(lobe.InitialLTWMax[i]);
    scrInitialStrengthMin[i]->SetStoredValue(lobe.InitialStrengthMin[i]);
    scrInitialStrengthMax[i]->SetStoredValue(lobe.InitialStrengthMax[i]);
    SelectButton(*migrationGroup_[i], lobe.Migration[i]);
    scrRelaxSus[i]->SetStoredValue(lobe.RelaxSus[i]);
    scrRelaxSTW[i]->SetStoredValue(lobe.RelaxSTW[i]);
    ShowRate(lobe.LTWRate[i], chkLTWRate[i], scrLTWRate[i]);
    ShowRate(lobe.GainStrength[i], chkGainStrength[i], scrGainStrength[i]);
    ShowRate(lobe.LoseStrength[i], chkLoseStrength[i], scrLoseStrength[i]);
  }
  ShowSVRules();
}

void frmBrainLobe::ShowSVRules() {
  const clsBrainLobe* lobe = gene();
  if (lobe == nullptr) return;
  for (int d = 0; d < 2; ++d) {
    const auto i = static_cast<std::size_t>(d);
    btnGainStrengthRule[i]->SetRule(lobe->GainStrengthRule(d));
    btnLoseStrengthRule[i]->SetRule(lobe->LoseStrengthRule(d));
    btnSusRule[i]->SetRule(lobe->SusRule(d));
    btnReinforceRule[i]->SetRule(lobe->ReinforceRule(d));
  }
}

void frmBrainLobe::GetGene(clsBrainLobe& lobe) {
  lobe.x = static_cast<std::uint8_t>(txtX->Value());
  lobe.y = static_cast<std::uint8_t>(txtY->Value());
  lobe.Width = static_cast<std::uint8_t>(txtWidth->Value());
  lobe.Height = static_cast<std::uint8_t>(txtHeight->Value());
  lobe.Perceptible = static_cast<std::uint8_t>(SelectedButton(*perceptibleGroup_));

  lobe.Threshold = static_cast<std::uint8_t>(scrThreshold->StoredValue());
  lobe.Leakage = static_cast<std::uint8_t>(scrLeakage->StoredValue());
  lobe.RestState = static_cast<std::uint8_t>(scrRestState->StoredValue());
  lobe.Attenuation = static_cast<std::uint8_t>(scrAttenuation->StoredValue());
  lobe.Flags = flags_.Byte();

  for (int d = 0; d < 2; ++d) {
    const auto i = static_cast<std::size_t>(d);
    lobe.Source[i] = static_cast<std::uint8_t>(lstSource[i]->currentIndex());
    lobe.min[i] = static_cast<std::uint8_t>(txtMin[i]->Value());
    lobe.max[i] = static_cast<std::uint8_t>(txtMax[i]->Value());
    lobe.Spread[i] = static_cast<std::uint8_t>(lstSpread[i]->currentIndex());
    lobe.FanWidth[i] = static_cast<std::uint8_t>(scrFanWidth[i]->StoredValue());
    lobe.InitialLTWMin[i] = static_cast<std::uint8_t>(scrInitialLTWMin[i]->StoredValue());
    lobe.InitialLTWMax[i] = static_cast<std::uint8_t>(scrInitialLTWMax[i]->StoredValue());
    lobe.InitialStrengthMin[i] = static_cast<std::uint8_t>(scrInitialStrengthMin[i]->StoredValue());
    lobe.InitialStrengthMax[i] = static_cast<std::uint8_t>(scrInitialStrengthMax[i]->StoredValue());
    lobe.Migration[i] = static_cast<std::uint8_t>(SelectedButton(*migrationGroup_[i]));
    lobe.RelaxSus[i] = static_cast<std::uint8_t>(scrRelaxSus[i]->StoredValue());
    lobe.RelaxSTW[i] = static_cast<std::uint8_t>(scrRelaxSTW[i]->StoredValue());
    lobe.LTWRate[i] = RateOf(chkLTWRate[i], scrLTWRate[i]);
    lobe.GainStrength[i] = RateOf(chkGainStrength[i], scrGainStrength[i]);
    lobe.LoseStrength[i] = RateOf(chkLoseStrength[i], scrLoseStrength[i]);
  }
  // The rules are not taken from the window: the rule buttons stored them.
}

}  // namespace tessaly
