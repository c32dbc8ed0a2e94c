/*
 * Provides what gene editor windows have in common: the gene header, room for the controls of one
 * kind, the three buttons, placing and sizing. Values pass through a list of bindings, each with a
 * function that shows a gene's value and, optionally, one that takes it back. SetControls runs the
 * show functions and records what the controls would then write, so that RefreshControls can later
 * tell edited controls from untouched ones. A close request goes through closeEvent to
 * EditorProtocol::CloseView, which decides whether the values are stored.
 */
#include "genome/GeneEditWindow.h"

#include <QButtonGroup>
#include <algorithm>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "app/Ansi.h"
#include "app/StatusTexts.h"
#include "app/Twips.h"
#include "app/Widgets.h"
#include "genome/EditorHost.h"
#include "genome/EditorProtocol.h"
#include "genome/Gene.h"
#include "genome/GeneVocabulary.h"
#include "genome/GenomeWriter.h"
#include "genome/controls/ByteRowList.h"
#include "genome/controls/ByteSlider.h"
#include "genome/controls/ChemicalPicker.h"
#include "genome/controls/OptionButtons.h"
#include "settings/HelpController.h"

namespace tessaly {

namespace {

// A window's border and title bar: the fixed outer sizes are given with
// them, Qt sizes the client area.
constexpr int FrameWidthPixels = 6;
constexpr int FrameHeightPixels = 25;

// Cascade: eleven positions 240 twips apart, restarting below the main
// window's top by a third of its width.
constexpr int CascadeStepTwips = 240;
// The counter runs from 0 to 10, which gives the eleven positions.
constexpr int CascadeLastStep = 10;

QFont LifeStageFont() {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(6.75);
  font.setBold(true);
  return font;
}

}  // namespace

// The window has no parent, so it does not go away with the main window's children; EditorProtocol
// deletes it. The flags leave out the maximise button, in keeping with the fixed size.
GeneEditWindow::GeneEditWindow(EditorProtocol& protocol, int widthTwips, int heightTwips, const char* helpTopic)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      protocol_(protocol),
      widthTwips_(widthTwips),
      heightTwips_(heightTwips) {
  setProperty(HelpController::TopicProperty, QString::fromLatin1(helpTopic));
  mainLayout_ = new QVBoxLayout(this);
  mainLayout_->setContentsMargins(4, 4, 4, 4);
  mainLayout_->setSpacing(4);

  headerFrame = new QGroupBox(QStringLiteral("Gene Header"), this);
  auto* header = new QHBoxLayout(headerFrame);
  header->setContentsMargins(6, 2, 6, 4);
  header->setSpacing(6);

  lstSwitchOn = new ByteRowList(headerFrame);
  lstSwitchOn->setObjectName(QStringLiteral("lstSwitchOn"));
  lstSwitchOn->setFont(LifeStageFont());
  lstSwitchOn->setToolTip(QStringLiteral("Life stage at which the gene switches on"));
  // Filled now too, so the list is sized for its longest stage when the
  // window first shows.
  FillLifeStages();
  header->addWidget(lstSwitchOn);

  // The first argument is the bit in the mutability byte. The boxes are made in the order they
  // appear, 1, 0, 2, which is not the order of the bits.
  chkDuplicable = mutabilityBits_.Add(1, QStringLiteral("Dup"), headerFrame);
  chkDuplicable->setObjectName(QStringLiteral("chkDuplicable"));
  chkMutable = mutabilityBits_.Add(0, QStringLiteral("Mut"), headerFrame);
  chkMutable->setObjectName(QStringLiteral("chkMutable"));
  chkRemovable = mutabilityBits_.Add(2, QStringLiteral("Cut"), headerFrame);
  chkRemovable->setObjectName(QStringLiteral("chkRemovable"));
  header->addWidget(chkDuplicable);
  header->addWidget(chkMutable);
  header->addWidget(chkRemovable);

  auto* sexGroup = new QButtonGroup(this);
  const char* sexCaptions[3] = {"B", "M", "F"};
  for (int i = 0; i < 3; ++i) {
    // The index is the meaning SexOptions relies on: 0 for B, 1 for M, 2 for F. Reordering the
    // captions would change what is stored.
    optSex[static_cast<std::size_t>(i)] = new QRadioButton(QString::fromLatin1(sexCaptions[i]), headerFrame);
    optSex[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("optSex%1").arg(i));
    sexGroup->addButton(optSex[static_cast<std::size_t>(i)], i);
    header->addWidget(optSex[static_cast<std::size_t>(i)]);
  }
  optSex[0]->setChecked(true);
  KeepTabStopOnChecked(*sexGroup);
  header->addStretch(1);
  mainLayout_->addWidget(headerFrame);

  // An empty layout for the controls of the gene's kind. Its stretch of 1 gives it the spare
  // height, so the header and buttons keep theirs.
  kindLayout_ = new QVBoxLayout();
  kindLayout_->setContentsMargins(0, 0, 0, 0);
  mainLayout_->addLayout(kindLayout_, 1);

  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  btnNotes = MakeButton("btnNotes", "&Notes", this);
  btnCancel = MakeButton("btnCancel", "C&ancel", this);
  btnOk = MakeButton("btnOk", "&Close", this);
  for (QPushButton* button : {btnNotes, btnCancel, btnOk}) {
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  mainLayout_->addLayout(buttons);

  // The button only asks for a close, so it takes the same path through closeEvent as the title
  // bar's close box.
  connect(btnOk, &QPushButton::clicked, this, [this] { close(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { OnCancel(); });
  connect(btnNotes, &QPushButton::clicked, this, [this] { OnNotes(); });
  // Run in the constructor, so the header's bindings come before those a derived window adds. A
  // binding's position is also its index in filled_.
  AddHeaderBindings();
}

GeneEditWindow::~GeneEditWindow() = default;

void GeneEditWindow::SexOptions::SetStoredValue(int value) {
  // "M" when the male bit is set, even with the female bit.
  const std::size_t shown = (value & 1) != 0 ? 1 : ((value & 2) != 0 ? 2 : 0);
  buttons[shown]->setChecked(true);
}

// The reverse mapping gives 1 for M, 2 for F and 0 for B.
int GeneEditWindow::SexOptions::StoredValue() const {
  if (buttons[1]->isChecked()) return 1;
  return buttons[2]->isChecked() ? 2 : 0;
}

void GeneEditWindow::AddHeaderBindings() {
  // The three check boxes sit at bit 0 and the sex choice starts at bit 3. A mutability byte of 17
  // (binary 10001) therefore shows Mut checked and, from 17 >> 3 = 2, the F button.
  mutability_.Add(mutabilityBits_, 0, MutabilityBit::Mutable | MutabilityBit::Duplicable | MutabilityBit::Removable);
  mutability_.Add(sex_, 3, 3);  // MaleOnly, FemaleOnly
  // A disabled header cannot have been edited: its members are kept. A life
  // stage out of range shows no row and is kept too.
  AddBinding(
      [this](const Gene& gene) {
        FillLifeStages();
        lstSwitchOn->SetStoredValue(gene.SwitchOn);
      },
      [this](Gene& gene) {
        if (headerEnabled_) gene.SwitchOn = static_cast<std::uint8_t>(lstSwitchOn->StoredValue());
      });
  AddBinding([this](const Gene& gene) { mutability_.SetStoredValue(gene.Mutability); },
             [this](Gene& gene) {
               if (headerEnabled_) gene.Mutability = static_cast<std::uint8_t>(mutability_.StoredValue());
             });
}

// take may be empty for a binding that only displays. Such a binding writes nothing, never counts
// as edited and is shown again at every refresh.
void GeneEditWindow::AddBinding(Show show, Take take) { bindings_.push_back(Binding{std::move(show), std::move(take)}); }

void GeneEditWindow::SetControls(const Gene& gene) {
  // A gene of a class this window does not edit is ignored, since the bindings could not read its
  // members.
  if (!EditsGene(gene)) return;
  Owner = &gene;
  // The copy is the fixed base on which TakenBytes tries out single bindings, so it has to exist
  // before MarkControlsTaken.
  probe_ = gene.Clone();
  for (const Binding& binding : bindings_) binding.show(gene);
  ShowDerivedTexts();
  MarkControlsTaken();
  if (!openingStored_) {
    // Set before the call, so the opening values are stored once per window even if storing them
    // leads back here.
    openingStored_ = true;
    StoreOpeningValues();
  }
}

void GeneEditWindow::GetControls(Gene& target) const {
  if (!EditsGene(target)) return;
  for (const Binding& binding : bindings_) {
    if (binding.take) binding.take(target);
  }
}

void GeneEditWindow::RefreshControls(const Gene& gene) {
  // Without a probe the controls have not been filled yet, so there is nothing to refresh.
  if (!EditsGene(gene) || probe_ == nullptr) return;
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    // An edited control keeps both its value and its old record, so it still counts as edited. If
    // the user moved one slider from 10 to 40 and an undo changes another value from 5 to 7, the
    // second control shows 7 and the first stays at 40.
    if (Edited(i)) continue;
    bindings_[i].show(gene);
    RecordFilled(i);
  }
  ShowDerivedTexts();
}

bool GeneEditWindow::HasEditedControls() const {
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    if (Edited(i)) return true;
  }
  return false;
}

// Makes the present state of the controls the one later edits are measured against. Called after
// filling, and by the protocol just before the values are stored.
void GeneEditWindow::MarkControlsTaken() {
  filled_.resize(bindings_.size());
  for (std::size_t i = 0; i < bindings_.size(); ++i) RecordFilled(i);
}

// Applies one binding to a copy of the probe and returns the gene as the genome writer would write
// it. All else in the copy is the same each time, so a difference in the bytes comes from that
// binding's controls, whatever type they are.
std::vector<std::uint8_t> GeneEditWindow::TakenBytes(std::size_t index) const {
  const Binding& binding = bindings_[index];
  if (!binding.take || probe_ == nullptr) return {};
  std::unique_ptr<Gene> target = probe_->Clone();
  binding.take(*target);
  const auto writer = std::make_unique<GenomeWriter>();
  writer->WriteGene(*target);
  return std::vector<std::uint8_t>(writer->image().begin(), writer->image().begin() + writer->Length());
}

void GeneEditWindow::RecordFilled(std::size_t index) {
  if (index < filled_.size()) filled_[index] = TakenBytes(index);
}

bool GeneEditWindow::Edited(std::size_t index) const {
  // Before the first fill filled_ is empty, so no control counts as edited.
  return index < filled_.size() && TakenBytes(index) != filled_[index];
}

QString GeneEditWindow::HelpTopic() const { return property(HelpController::TopicProperty).toString(); }

void GeneEditWindow::FillLifeStages() {
  // The list is filled in the constructor and again at each showing, so without clearing the
  // stages would pile up.
  lstSwitchOn->clear();
  for (int stage = 0; stage < GeneVocabulary::LifeStageCount; ++stage) {
    lstSwitchOn->addItem(QString::fromLatin1(GeneVocabulary::LifeStageNames[static_cast<std::size_t>(stage)]));
  }
}

ByteSlider* GeneEditWindow::NewSlider(int leftEnd, int rightEnd, QWidget* parent) {
  return NewSlider(leftEnd, rightEnd, ByteSlider::ByteLargeChange, parent);
}

ByteSlider* GeneEditWindow::NewSlider(int leftEnd, int rightEnd, int largeChange, QWidget* parent) {
  auto* slider = new ByteSlider(leftEnd, rightEnd, largeChange, parent);
  connect(slider, &ByteSlider::readout, this, [this](const std::string& text) { ShowReadout(text); });
  return slider;
}

ChemicalPicker* GeneEditWindow::NewChemicalPicker(const QString& name, QWidget* parent) {
  auto* picker = new ChemicalPicker(protocol_.context().chemicalNames, parent);
  picker->setObjectName(name);
  return picker;
}

ByteSlider* GeneEditWindow::NewDecaySlider(QWidget* parent) {
  // The factory bypasses NewSlider, so the readout has to be connected here as well.
  ByteSlider* slider = ByteSlider::Decay(parent);
  connect(slider, &ByteSlider::readout, this, [this](const std::string& text) { ShowReadout(text); });
  return slider;
}

QString GeneEditWindow::ListText(const char* text) { return FromAnsi(text); }

QString GeneEditWindow::ListText(const std::string& text) { return FromAnsi(text); }

QCheckBox* GeneEditWindow::NewBitBox(BitCheckBoxes& bits, int bit, const char* name, const char* caption,
                                     QWidget* parent) {
  QCheckBox* box = bits.Add(bit, QString::fromLatin1(caption), parent);
  // The bit number completes the object name: name "chkFlag" with bit 3 gives "chkFlag3".
  box->setObjectName(QString::fromLatin1(name) + QString::number(bit));
  return box;
}

void GeneEditWindow::SetListWidth(QComboBox& list, int characters) {
  // The width follows the given number of characters rather than the longest entry, so long names
  // do not widen the window.
  list.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  list.setMinimumContentsLength(characters);
}

QLabel* GeneEditWindow::Labelled(const QString& caption, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  // With a buddy set, an "&" shortcut in the caption moves the focus to the field.
  label->setBuddy(buddy);
  return label;
}

void GeneEditWindow::AddLabelledRow(QFormLayout& form, const QString& caption, QWidget* field) {
  // The label takes the field's parent, so the field should be made with its parent already given.
  form.addRow(Labelled(caption, field, field->parentWidget()), field);
}

void GeneEditWindow::CascadeWindow() {
  CascadeWindow(*this, protocol_.context().cascade, protocol_.host().MainWindow());
}

void GeneEditWindow::CascadeWindow(QWidget& window, CascadeState& cascade, const QWidget* mainWindow) {
  // The cascade state belongs to the context and not to a window, so successive windows continue
  // one series.
  cascade.counter += 1;
  if (cascade.counter > CascadeLastStep) {
    cascade.counter = 0;
    const QRect main = mainWindow != nullptr ? mainWindow->frameGeometry() : QRect();
    // For a main window at 0, 0 that is 12000 twips wide, the series starts at left 240 and top
    // 4000, goes on to 480 and 4240, and ends at 2640 and 6400. Without a main window, the empty
    // rectangle gives 240 and 0.
    cascade.leftTwips = TwipsFromPixels(main.x()) + CascadeStepTwips;
    cascade.topTwips = TwipsFromPixels(main.y()) + TwipsFromPixels(main.width()) / 3;
  }
  window.move(PixelsFromTwips(cascade.leftTwips), PixelsFromTwips(cascade.topTwips));
  cascade.leftTwips += CascadeStepTwips;
  cascade.topTwips += CascadeStepTwips;
}

void GeneEditWindow::ShowSliderValue(int value) { ShowReadout(StatusTexts::SliderValue(value)); }

void GeneEditWindow::ShowSliderHalfLife(int value) { ShowReadout(StatusTexts::SliderHalfLife(value)); }

void GeneEditWindow::ShowReadout(const std::string& text) { protocol_.host().SetStatusPanel2(text); }

void GeneEditWindow::StoreIntoGene(const std::function<void(Gene&)>& change) {
  if (Owner != nullptr) protocol_.StoreNow(*Owner, change);
}

QGroupBox* GeneEditWindow::TakeHeaderFrame() {
  // The frame leaves the layout but remains a child of this window, so the caller has to place it
  // in a layout of its own.
  mainLayout_->removeWidget(headerFrame);
  return headerFrame;
}

void GeneEditWindow::SetHeaderEnabled(bool enabled) {
  // The flag does more than grey out the controls: the header bindings read it and leave the
  // gene's SwitchOn and Mutability alone while it is false.
  headerEnabled_ = enabled;
  for (QWidget* control : std::initializer_list<QWidget*>{lstSwitchOn, chkDuplicable, chkMutable, chkRemovable,
                                                          optSex[0], optSex[1], optSex[2]}) {
    control->setEnabled(enabled);
  }
}

void GeneEditWindow::OnCancel() {
  // Has to come before close(), because CloseView reads the flag while close() is still running.
  if (Owner != nullptr) protocol_.SetWriteChanges(*Owner, false);
  close();
}

void GeneEditWindow::OnNotes() {
  if (Owner != nullptr) protocol_.EditGeneNotes(*Owner);
}

void GeneEditWindow::closeEvent(QCloseEvent* event) {
  // An owner is missing after DiscardView, and a window already marked closed has been dealt with;
  // in both cases the event is simply accepted.
  if (!closed_ && Owner != nullptr) {
    // CloseView marks the window closed, hides it and deletes it later.
    protocol_.CloseView(*Owner);
  }
  event->accept();
}

void GeneEditWindow::showEvent(QShowEvent* event) {
  // Left until the first show, when derived constructors have added their controls and the minimum
  // size and focus chain are complete. Later shows, such as after minimising, skip it.
  if (!laidOut_) {
    laidOut_ = true;
    FixSizeAndTabOrder();
  }
  QWidget::showEvent(event);
}

void GeneEditWindow::FitSize() {
  // The given size, or larger if the fonts need more room.
  const QSize given = SizeFromTwips(widthTwips_, heightTwips_) - QSize(FrameWidthPixels, FrameHeightPixels);
  // At 96 dots per inch, 6000 by 4500 twips are 400 by 300 pixels, which leaves a client area of
  // 394 by 275. A larger minimum size hint wins in either direction.
  const QSize size = given.expandedTo(minimumSizeHint());
  // Nothing is done when the window is already fixed at this size, so repeated calls cause no
  // needless layout.
  if (size != this->size() || minimumSize() != maximumSize()) setFixedSize(size);
}

void GeneEditWindow::FixSizeAndTabOrder() {
  FitSize();

  // The kind's controls are made after the buttons; the buttons go last.
  QWidget* last = nullptr;
  // The focus chain is a ring, so the walk ends when it comes back to this window. It remembers
  // the last control inside the window that takes Tab, leaving out the three buttons.
  for (QWidget* w = nextInFocusChain(); w != this && w != nullptr; w = w->nextInFocusChain()) {
    if (w != btnNotes && w != btnCancel && w != btnOk && isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus)) {
      last = w;
    }
  }
  // Without such a control there is nothing to link from, and only the order among the buttons is
  // set.
  if (last != nullptr) setTabOrder(last, btnNotes);
  setTabOrder(btnNotes, btnCancel);
  setTabOrder(btnCancel, btnOk);
}

}  // namespace tessaly
