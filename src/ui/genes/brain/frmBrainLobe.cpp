/*
 * Builds the brain lobe gene's editor as six tabs and ties their controls to clsBrainLobe. The
 * growth and dynamics pages are made twice by the same functions, with index 0 or 1 picking the
 * array slots for D0 or D1. Plain values go through Bind after the pages exist, while rules take
 * their own path: a RuleButton shows the rule and an edit is stored immediately. The lobe's
 * number, its role and the neurone count are not fields of their own but are worked out again when
 * what they depend on changes.
 */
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
#include "genome/controls/SwitchedValue.h"
#include "genome/controls/FoldedRowList.h"

namespace tessaly {

namespace {

constexpr int SourceLobeCount = 16;
// Row order gives the stored spread, counting from 0. Each doubled backslash is an escape for a
// single one, so the pictures are two characters wide and line up only in a fixed-width font.
constexpr std::array<const char*, 4> SpreadNames{"--- Flat", "/\\ Normal", "|\\ Saw", "/| waS"};

// Makes the object names of numbered controls: "scrFanWidth" with 1 gives "scrFanWidth1".
QString Indexed(const char* name, int index) { return QString::fromLatin1(name) + QString::number(index); }

}  // namespace

frmBrainLobe::frmBrainLobe(EditorProtocol& protocol) : GeneEditorFor(protocol, WidthTwips, HeightTwips, HelpPage) {
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  // The page functions create the controls that BindMembers later dereferences, so all six have to
  // run before it. QTabWidget takes ownership of each page, which is why the pages are created
  // without a parent.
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
  BindMembers();

  // The lobe's number and role come from its place among the genome's lobes.
  const GenomeDocument& document = protocol.context().document;
  // Inserting or removing any gene can shift this lobe's place, not just a change to the gene
  // being edited. Passing this window as the connection's context ends the connection when the
  // window is destroyed.
  for (auto signal : {&GenomeDocument::geneInserted, &GenomeDocument::geneRemoved}) {
    connect(&document, signal, this, [this] { ShowLobeRole(); });
  }
  connect(&document, &GenomeDocument::documentReset, this, [this] { ShowLobeRole(); });
}

// Returns the slider it was given, so that creating, naming and sizing it fit in one expression
// where the pages assign their members.
ByteSlider* frmBrainLobe::Slider(ByteSlider* slider, const QString& objectName) {
  slider->setObjectName(objectName);
  // Wide enough to be steered and to show its position among its neighbours.
  slider->setMinimumWidth(96);
  return slider;
}

// Creates a rule button with no parent; the page function that asks for it has to set one and
// place it in a layout.
RuleButton* frmBrainLobe::Rule(const QString& caption, const QString& objectName) {
  auto* rule = new RuleButton(caption);
  rule->Button()->setObjectName(objectName);
  // Dropping the first three characters swaps the prefix: "btnSusRule0" gives its label the name
  // "lblSusRule0". A name passed in therefore needs a three-letter prefix.
  rule->Label()->setObjectName(QStringLiteral("lbl") + objectName.mid(3));
  rule->SetEditor([this](const SVRule& shown) { return EditSVRule(shown, this); });
  return rule;
}

// Ties a button to one rule field in both directions: showing a gene copies the field into the
// button, and ruleEdited writes the edited rule back through StoreNow. The first lambda holds the
// button by reference, so the button has to live as long as the binding.
void frmBrainLobe::BindRule(RuleButton& button, SVRule clsBrainLobe::*member) {
  BindShown([&button, member](const clsBrainLobe& lobe) { button.SetRule(lobe.*member); });
  connect(&button, &RuleButton::ruleEdited, this, [this, member](const SVRule& edited) {
    StoreNow([&](clsBrainLobe& lobe) { lobe.*member = edited; });
  });
}

// Keeps the minimum from passing the maximum by dragging the other slider along. With 100 and 150,
// moving the minimum to 180 moves the maximum to 180 as well; moving the maximum down to 90 pulls
// the minimum to 90. It compares raw slider positions, so both sliders need the same range and
// direction.
void frmBrainLobe::Interlock(ByteSlider* min, ByteSlider* max) {
  // The slider dragged along takes the moved one's value, so the readout
  // shows the moved slider's value either way.
  connect(min, &QSlider::valueChanged, this, [max](int value) {
    // This setValue fires the other handler in turn, but that one finds the two values equal and
    // does nothing, so the exchange ends there.
    if (max->value() < value) max->setValue(value);
  });
  connect(max, &QSlider::valueChanged, this, [min](int value) {
    if (value < min->value()) min->setValue(value);
  });
}

// Enables or disables the controls as the box is ticked or cleared. QCheckBox emits toggled only
// on a change, so the controls must already match the box when this is called.
void frmBrainLobe::FollowCheckBox(QCheckBox* box, std::initializer_list<QWidget*> controls) {
  // Copied into a vector because the array behind an initializer_list ends with the call, while
  // the lambda runs long afterwards.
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

  // The header group comes from the base editor and moves onto this page, so it is seen in the
  // General tab alone and is destroyed with the page.
  QGroupBox* header = TakeHeaderFrame();
  header->setParent(page);
  layout->addWidget(header);

  auto* row = new QHBoxLayout();
  auto* idFrame = new QGroupBox(QStringLiteral("Lobe ID"), page);
  auto* idLayout = new QVBoxLayout(idFrame);
  txtLobeNumber = new QLineEdit(QStringLiteral("Lobe# 0"), idFrame);
  txtLobeNumber->setObjectName(QStringLiteral("txtLobeNumber"));
  // Disabled because the number is worked out by ShowLobeRole from the gene's place in the genome
  // and cannot be typed in.
  txtLobeNumber->setEnabled(false);
  idLayout->addWidget(txtLobeNumber);
  idLayout->addStretch(1);
  row->addWidget(idFrame);

  auto* placeFrame = new QGroupBox(QStringLiteral("Lobe Position and Size"), page);
  auto* place = new QGridLayout(placeFrame);
  // Makes one of the four number boxes. Width and height start at 1, which agrees with the initial
  // text "1 neurone(s)".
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
  place->addWidget(Labelled(QStringLiteral("X"), txtX, placeFrame), 0, 0);
  place->addWidget(txtX, 0, 1);
  place->addWidget(Labelled(QStringLiteral("Y"), txtY, placeFrame), 0, 2);
  place->addWidget(txtY, 0, 3);
  place->addWidget(Labelled(QStringLiteral("Width:"), txtWidth, placeFrame), 1, 0);
  place->addWidget(txtWidth, 1, 1);
  place->addWidget(Labelled(QStringLiteral("Height:"), txtHeight, placeFrame), 1, 2);
  place->addWidget(txtHeight, 1, 3);
  lblNum = new QLabel(QStringLiteral("1 neurone(s)"), placeFrame);
  lblNum->setObjectName(QStringLiteral("lblNum"));
  place->addWidget(lblNum, 2, 0, 1, 4);
  // Connected after lblNum is created, because the handler writes to that label.
  for (ClampedByteBox* size : {txtWidth, txtHeight}) {
    connect(size, &ClampedByteBox::valueChanged, this, [this] { ShowNeuroneCount(); });
  }
  row->addWidget(placeFrame, 1);
  layout->addLayout(row);

  auto* perceptibleFrame = new QGroupBox(QStringLiteral("Data copied to Perception Lobe?"), page);
  auto* perceptible = new QHBoxLayout(perceptibleFrame);
  const std::array<const char*, 3> answers{"No", "Yes", "Mutually exclusive"};
  // The loop runs over the buttons and indexes the answers with the same number, so the two arrays
  // must keep the same length.
  for (std::size_t i = 0; i < optPerceptible.size(); ++i) {
    optPerceptible[i] = perceptible_.Add(QString::fromLatin1(answers[i]), perceptibleFrame);
    optPerceptible[i]->setObjectName(Indexed("optPerceptible", static_cast<int>(i)));
    perceptible->addWidget(optPerceptible[i]);
  }
  layout->addWidget(perceptibleFrame);
  layout->addStretch(1);
  return page;
}

QWidget* frmBrainLobe::MakeCellBodyPage() {
  auto* page = new QWidget();
  auto* layout = new QVBoxLayout(page);

  auto* dynamicsFrame = new QGroupBox(QStringLiteral("Cell Body Dynamics"), page);
  auto* grid = new QGridLayout(dynamicsFrame);
  scrThreshold = Slider(NewSlider(0, 255, dynamicsFrame), QStringLiteral("scrThreshold"));
  scrLeakage = Slider(NewDecaySlider(dynamicsFrame), QStringLiteral("scrLeakage"));
  scrRestState = Slider(NewSlider(0, 255, dynamicsFrame), QStringLiteral("scrRestState"));
  scrAttenuation = Slider(NewSlider(0, 255, dynamicsFrame), QStringLiteral("scrAttenuation"));
  scrAttenuation->SetStoredValue(255);
  // Holds copies of the slider pointers, so it has to come after the sliders are created. The
  // index is also the grid row: four entries take rows 0 to 3, and the flag widgets below are
  // fixed at rows 4 and 5, so a fifth entry would collide with them.
  const std::array<std::pair<const char*, ByteSlider*>, 4> rows{{{"Nominal Threshold", scrThreshold},
                                                                  {"Leakage rate", scrLeakage},
                                                                  {"Rest State", scrRestState},
                                                                  {"Input gain lo-hi", scrAttenuation}}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    grid->addWidget(Labelled(QString::fromLatin1(rows[i].first), rows[i].second, dynamicsFrame), static_cast<int>(i), 0);
    grid->addWidget(rows[i].second, static_cast<int>(i), 1);
  }
  grid->setColumnStretch(1, 1);

  chkFlags[0] = flags_.Add(0, QStringLiteral("Winner Takes All (WTA)"), dynamicsFrame);
  auto* unused = new QGroupBox(QStringLiteral("Un-used Flags"), dynamicsFrame);
  auto* unusedLayout = new QHBoxLayout(unused);
  // The captions count from 1 and the bits from 0: the box "Flag 2" is bit 1 and "Flag 4" is bit
  // 3.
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
  // Only the button is placed here; the rule's text stays where RuleButton keeps it, whereas the
  // dynamics pages put Label() into their own layouts.
  btnStateRule = Rule(QStringLiteral("&State Rule..."), QStringLiteral("btnStateRule"));
  btnStateRule->setParent(ruleFrame);
  ruleLayout->addWidget(btnStateRule);
  layout->addWidget(ruleFrame);
  layout->addStretch(1);
  return page;
}

// Builds the growth page for dendrite type d, which must be 0 or 1: it is both the slot in the
// member arrays and the number at the end of the object names.
QWidget* frmBrainLobe::MakeGrowthPage(int d) {
  const auto i = static_cast<std::size_t>(d);
  auto* page = new QWidget();
  auto* layout = new QGridLayout(page);

  auto* sourceFrame = new QGroupBox(QStringLiteral("Source Lobe"), page);
  auto* sourceLayout = new QVBoxLayout(sourceFrame);
  lstSource[i] = new FoldedRowList(FoldedRowList::Fold::Modulo, sourceFrame);
  lstSource[i]->setObjectName(Indexed("lstSource", d));
  // Rows are added in lobe order, so row 5 carries the name of lobe 5.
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
  lstSpread[i] = new FoldedRowList(FoldedRowList::Fold::Modulo, propertiesFrame);
  lstSpread[i]->setObjectName(Indexed("lstSpread", d));
  QFont courier(QStringLiteral("Courier New"));
  // If Courier New is not installed, the hint asks Qt for another fixed-width font, which the
  // spread pictures need.
  courier.setStyleHint(QFont::Monospace);
  courier.setPointSizeF(8.25);
  lstSpread[i]->setFont(courier);
  for (const char* spread : SpreadNames) lstSpread[i]->addItem(QString::fromLatin1(spread));
  lstSpread[i]->setCurrentIndex(0);
  properties->addWidget(Labelled(QStringLiteral("Minimum #"), txtMin[i], propertiesFrame), 0, 0);
  properties->addWidget(txtMin[i], 0, 1);
  properties->addWidget(Labelled(QStringLiteral("Maximum #"), txtMax[i], propertiesFrame), 1, 0);
  properties->addWidget(txtMax[i], 1, 1);
  properties->addWidget(Labelled(QStringLiteral("Spread"), lstSpread[i], propertiesFrame), 2, 0);
  properties->addWidget(lstSpread[i], 2, 1);
  layout->addWidget(propertiesFrame, 1, 0);

  auto* attachmentFrame = new QGroupBox(QStringLiteral("Initial Attachment"), page);
  auto* attachment = new QGridLayout(attachmentFrame);
  scrFanWidth[i] = Slider(NewSlider(0, 8, 2, attachmentFrame), Indexed("scrFanWidth", d));
  scrInitialLTWMin[i] = Slider(NewSlider(0, 255, attachmentFrame), Indexed("scrInitialLTWMin", d));
  scrInitialLTWMax[i] = Slider(NewSlider(0, 255, attachmentFrame), Indexed("scrInitialLTWMax", d));
  scrInitialStrengthMin[i] = Slider(NewSlider(0, 255, attachmentFrame), Indexed("scrInitialStrengthMin", d));
  scrInitialStrengthMax[i] = Slider(NewSlider(0, 255, attachmentFrame), Indexed("scrInitialStrengthMax", d));
  const std::array<std::pair<const char*, ByteSlider*>, 5> rows{{{"Fanout", scrFanWidth[i]},
                                                                  {"Min LTW", scrInitialLTWMin[i]},
                                                                  {"Max LTW", scrInitialLTWMax[i]},
                                                                  {"Min. Strength", scrInitialStrengthMin[i]},
                                                                  {"Max. Strength", scrInitialStrengthMax[i]}}};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    attachment->addWidget(Labelled(QString::fromLatin1(rows[r].first), rows[r].second, attachmentFrame), static_cast<int>(r), 0);
    attachment->addWidget(rows[r].second, static_cast<int>(r), 1);
  }
  attachment->setColumnStretch(1, 1);
  // The same two pairs are bound with BindTogether in BindMembers; a pair added here needs the
  // same treatment there.
  Interlock(scrInitialLTWMin[i], scrInitialLTWMax[i]);
  Interlock(scrInitialStrengthMin[i], scrInitialStrengthMax[i]);
  layout->addWidget(attachmentFrame, 0, 1, 2, 1);

  auto* migrationFrame = new QGroupBox(QStringLiteral("Migration Rules"), page);
  auto* migration = new QVBoxLayout(migrationFrame);
  optMig0[i] = migration_[i].Add(QStringLiteral("Dendrites do not migrate"), migrationFrame);
  optMig1[i] = migration_[i].Add(QStringLiteral("Migrate if ANY dendrite is loose and this cell is firing"), migrationFrame);
  optMig2[i] = migration_[i].Add(QStringLiteral("Migrate when ALL dens are loose"), migrationFrame);
  const std::array<QRadioButton*, 3> options{optMig0[i], optMig1[i], optMig2[i]};
  for (std::size_t m = 0; m < options.size(); ++m) {
    // The option number comes first and the page number second: the third option on the D1 page is
    // "optMig21".
    options[m]->setObjectName(Indexed("optMig", static_cast<int>(m)) + QString::number(d));
    migration->addWidget(options[m]);
  }
  layout->addWidget(migrationFrame, 2, 0, 1, 2);
  layout->setColumnStretch(0, 1);
  layout->setColumnStretch(1, 1);
  // Row 3 holds no widget, so it takes up the spare height and keeps the groups together at the
  // top.
  layout->setRowStretch(3, 1);
  return page;
}

// Builds the dynamics page for dendrite type d, 0 or 1, with two rule buttons on top, the decay
// rates below them and the strength changes last. Its check boxes start ticked with their controls
// enabled, as FollowCheckBox requires.
QWidget* frmBrainLobe::MakeDynamicsPage(int d) {
  const auto i = static_cast<std::size_t>(d);
  auto* page = new QWidget();
  auto* layout = new QVBoxLayout(page);

  btnSusRule[i] = Rule(QStringLiteral("Susceptibility..."), Indexed("btnSusRule", d));
  btnReinforceRule[i] = Rule(QStringLiteral("Reinforcement..."), Indexed("btnReinforceRule", d));
  // Each button over its rule's text, which has the page's width.
  for (RuleButton* rule : {btnSusRule[i], btnReinforceRule[i]}) {
    rule->setParent(page);
    auto* row = new QHBoxLayout();
    row->addWidget(rule);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addWidget(rule->Label());
  }

  auto* atrophyFrame = new QGroupBox(QStringLiteral("Atrophy and Consolidation"), page);
  auto* atrophy = new QGridLayout(atrophyFrame);
  auto* ends = new QHBoxLayout();
  ends->addWidget(new QLabel(QStringLiteral("Slow"), atrophyFrame));
  ends->addStretch(1);
  ends->addWidget(new QLabel(QStringLiteral("Fast"), atrophyFrame));
  atrophy->addLayout(ends, 0, 1);
  scrRelaxSus[i] = Slider(NewDecaySlider(atrophyFrame), Indexed("scrRelaxSus", d));
  scrRelaxSTW[i] = Slider(NewDecaySlider(atrophyFrame), Indexed("scrRelaxSTW", d));
  chkLTWRate[i] = new QCheckBox(QStringLiteral("LTW gain rate"), atrophyFrame);
  chkLTWRate[i]->setObjectName(Indexed("chkLTWRate", d));
  chkLTWRate[i]->setChecked(true);
  // The bounds are passed high end first, the reverse of the strength sliders below, to suit a row
  // captioned "Slow" on the left and "Fast" on the right.
  scrLTWRate[i] = Slider(NewSlider(255, 1, atrophyFrame), Indexed("scrLTWRate", d));
  scrLTWRate[i]->SetStoredValue(1);
  atrophy->addWidget(Labelled(QStringLiteral("Relax Susceptibility"), scrRelaxSus[i], atrophyFrame), 1, 0);
  atrophy->addWidget(scrRelaxSus[i], 1, 1);
  atrophy->addWidget(Labelled(QStringLiteral("Relax STW"), scrRelaxSTW[i], atrophyFrame), 2, 0);
  atrophy->addWidget(scrRelaxSTW[i], 2, 1);
  atrophy->addWidget(chkLTWRate[i], 3, 0);
  atrophy->addWidget(scrLTWRate[i], 3, 1);
  atrophy->setColumnStretch(1, 1);
  FollowCheckBox(chkLTWRate[i], {scrLTWRate[i]});
  layout->addWidget(atrophyFrame);

  auto* strengthFrame = new QGroupBox(QStringLiteral("Strength Adjustment"), page);
  auto* strength = new QGridLayout(strengthFrame);
  const auto strengthRow = [&](int row, const char* check, const char* checkName, const char* sliderName,
                               const char* ruleName, QCheckBox*& box, ByteSlider*& slider, RuleButton*& rule) {
    box = new QCheckBox(QString::fromLatin1(check), strengthFrame);
    box->setObjectName(Indexed(checkName, d));
    box->setChecked(true);
    slider = Slider(NewSlider(1, 255, strengthFrame), Indexed(sliderName, d));
    slider->SetStoredValue(1);
    rule = Rule(QStringLiteral("If..."), Indexed(ruleName, d));
    rule->setParent(strengthFrame);
    // The rule's text has the row below to itself, the width of the frame.
    strength->addWidget(box, 2 * row, 0);
    strength->addWidget(slider, 2 * row, 1);
    strength->addWidget(rule, 2 * row, 2);
    strength->addWidget(new QLabel(QStringLiteral(" >0"), strengthFrame), 2 * row, 3);
    strength->addWidget(rule->Label(), 2 * row + 1, 0, 1, 4);
    // The text is listed separately because placing it in this layout makes it a child of the
    // frame, so disabling the rule button would not reach it.
    FollowCheckBox(box, {slider, rule, rule->Label()});
  };
  strengthRow(0, "Gain every", "chkGainStrength", "scrGainStrength", "btnGainStrengthRule", chkGainStrength[i],
              scrGainStrength[i], btnGainStrengthRule[i]);
  strengthRow(1, "Lose every", "chkLoseStrength", "scrLoseStrength", "btnLoseStrengthRule", chkLoseStrength[i],
              scrLoseStrength[i], btnLoseStrengthRule[i]);
  strength->setColumnStretch(1, 1);
  layout->addWidget(strengthFrame);
  layout->addStretch(1);
  return page;
}

// Multiplies what the two boxes hold now, not what the gene stores, so it follows edits
// immediately: 8 by 5 shows "40 neurone(s)".
void frmBrainLobe::ShowNeuroneCount() {
  lblNum->setText(QString::number(txtWidth->Value() * txtHeight->Value()) + QStringLiteral(" neurone(s)"));
}

// Recounts the lobe's number each time instead of keeping it, then derives both the number box and
// the role text from that one result, so the two cannot disagree.
void frmBrainLobe::ShowLobeRole() {
  const Gene* owner = Owner;
  const Genome& genome = protocol().context().document.genome();
  // A deleted lobe has no place among the lobes: its window keeps what it showed.
  if (owner == nullptr || genome.IndexOf(owner) < 0) return;
  // Reached only when the gene is known to be in the genome, so it has a place to count.
  const int n = LobeNumber(genome, *owner);
  txtLobeNumber->setText(QStringLiteral("Lobe #") + QString::number(n));
  lblInfo->setText(FromAnsi(LobeRoleText(n)));
}

// Connects every page's controls to the gene's fields and runs once, from the constructor. Fields
// that exist for both dendrite types are arrays, and Element picks the entry that belongs to page
// i.
void frmBrainLobe::BindMembers() {
  using L = clsBrainLobe;
  Bind(*txtX, &L::x);
  Bind(*txtY, &L::y);
  Bind(*txtWidth, &L::Width);
  Bind(*txtHeight, &L::Height);
  Bind(perceptible_, &L::Perceptible);

  Bind(*scrThreshold, &L::Threshold);
  Bind(*scrLeakage, &L::Leakage);
  Bind(*scrRestState, &L::RestState);
  Bind(*scrAttenuation, &L::Attenuation);
  // Rule fields go through BindRule rather than Bind, so that an edited rule is stored when its
  // button reports it.
  BindRule(*btnStateRule, &L::StateRule);
  Bind(flags_, &L::Flags);

  // The rates' check boxes switch their controls (they start enabled with
  // the box ticked), so those stay in step with them.
  for (std::size_t i = 0; i < 2; ++i) {
    for (auto [boxes, sliders] : {std::pair{&chkLTWRate, &scrLTWRate}, std::pair{&chkGainStrength, &scrGainStrength},
                                  std::pair{&chkLoseStrength, &scrLoseStrength}}) {
      // The order of insertion is relied on below: for each i the LTW rate comes first, then gain,
      // then lose, giving entries 0 to 2 for D0 and 3 to 5 for D1. The unique_ptr keeps each
      // SwitchedValue at a fixed address while the vector grows, so the references passed to Bind
      // stay valid.
      rates_.push_back(std::make_unique<SwitchedValue>(*(*boxes)[i], *(*sliders)[i], 1));
    }
  }
  for (std::size_t i = 0; i < 2; ++i) {
    Bind(*lstSource[i], Element(&L::Source, i));
    Bind(*txtMin[i], Element(&L::min, i));
    Bind(*txtMax[i], Element(&L::max, i));
    Bind(*lstSpread[i], Element(&L::Spread, i));
    Bind(*scrFanWidth[i], Element(&L::FanWidth, i));
    // Each pair of interlocked sliders in this order, minimum first.
    BindTogether(*scrInitialLTWMin[i], Element(&L::InitialLTWMin, i), *scrInitialLTWMax[i], Element(&L::InitialLTWMax, i));
    // Setting the minimum can pull the maximum up through Interlock; the maximum's own value,
    // coming second, then replaces that.
    BindTogether(*scrInitialStrengthMin[i], Element(&L::InitialStrengthMin, i), *scrInitialStrengthMax[i],
                 Element(&L::InitialStrengthMax, i));
    Bind(migration_[i], Element(&L::Migration, i));
    Bind(*scrRelaxSus[i], Element(&L::RelaxSus, i));
    Bind(*scrRelaxSTW[i], Element(&L::RelaxSTW, i));
    // For i = 1 these three lines use entries 3, 4 and 5, so they must change along with the list
    // of pairs in the loop that fills rates_.
    Bind(*rates_[3 * i], Element(&L::LTWRate, i));
    Bind(*rates_[3 * i + 1], Element(&L::GainStrength, i));
    Bind(*rates_[3 * i + 2], Element(&L::LoseStrength, i));
  }
  // The rules are shown only: their buttons store them at once.
  BindRule(*btnGainStrengthRule[0], &L::GainStrengthRule1);
  // The rule fields are separate members rather than arrays and count from 1: those ending in 1
  // belong to button index 0, the D0 page, and those ending in 2 to index 1, the D1 page.
  BindRule(*btnLoseStrengthRule[0], &L::LoseStrengthRule1);
  BindRule(*btnSusRule[0], &L::SusRule1);
  BindRule(*btnReinforceRule[0], &L::ReinforceRule1);
  BindRule(*btnGainStrengthRule[1], &L::GainStrengthRule2);
  BindRule(*btnLoseStrengthRule[1], &L::LoseStrengthRule2);
  BindRule(*btnSusRule[1], &L::SusRule2);
  BindRule(*btnReinforceRule[1], &L::ReinforceRule2);
}

// Refreshes the texts that have no binding. The neurone count reads the width and height boxes, so
// it is right only once these hold the gene's values.
void frmBrainLobe::ShowDerivedTexts() {
  ShowLobeRole();
  ShowNeuroneCount();
}

}  // namespace tessaly
