#include "link/ExportPage.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "app/Ansi.h"
#include "app/AppContext.h"
#include "app/BusyCursor.h"
#include "app/UserPrompts.h"
#include "app/Widgets.h"
#include "link/SystemLinkTransport.h"
#include "names/NameListView.h"

namespace tessaly {

namespace {

// The link of the context, made for this system when none was given.
LinkTransport& TransportOf(AppContext& context) {
  // The transport is stored in the context, so later calls get the same one. The settings are
  // dereferenced here and must be set if no transport was given.
  if (!context.linkTransport) context.linkTransport = MakeSystemLinkTransport(*context.settings);
  return *context.linkTransport;
}

}  // namespace

ExportPage::ExportPage(AppContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      runner_(TransportOf(context), context.prompts, this),
      link_(TransportOf(context), runner_.Prompts()),
      eggs_(link_, context.registry, runner_.Prompts()),
      scriptorium_(link_, runner_.Prompts()),
      scriptList_(new NameListView("ScriptListView", {QStringLiteral("Item"), QStringLiteral("Macro Script"),
                                                      QStringLiteral("Result")})),
      scriptStatus_(MakeLabel("ScriptStatusLabel", QStringLiteral("<un-defined>"), this)),
      oneShot_(new QLineEdit(this)),
      sexCombo_(new QComboBox(this)),
      eggColourCombo_(new QComboBox(this)),
      virginBirth_(new QCheckBox(QStringLiteral("&Virgin birth (No other parent)"), this)),
      parentMoniker_(new QLineEdit(QStringLiteral("EVE_"), this)),
      injectStatus_(MakeLabel("InjectStatusLabel", QStringLiteral("Idle"), this)),
      popup_(new QMenu(this)) {
  setObjectName(QStringLiteral("ExportPage"));

  // Told from the command's thread; shown on the window's, in order.
  link_.onStatus = [this](const std::string& text) {
    QMetaObject::invokeMethod(injectStatus_, [label = injectStatus_, shown = FromAnsi(text)] { label->setText(shown); });
  };
  // The egg carries what the open editor windows show, as a save would.
  eggs_.beforeSerialise = [this] {
    if (commitOpenWindows) commitOpenWindows();
  };

  // Scriptorium.
  oneShot_->setObjectName(QStringLiteral("TestScriptText"));
  auto* inject = MakeButton("TestScriptCommand", "&Inject", this, [this] { InjectOneShot(); });
  auto* add = MakeButton("AddAutoScriptCommand", "&Add Command", this, [this] { AddAutoScript(); });
  auto* remove = MakeButton("RemoveAutoScriptCommand", "&Remove Command", this, [this] { RemoveAutoScript(); });
  auto* run = MakeButton("UpdateScriptCommand", "&Run Selected Macro", this, [this] { RunSelectedScript(); });

  popup_->setObjectName(QStringLiteral("mnuAutoScriptPopUp"));
  popup_->setDefaultAction(
      AddMenuItem(*popup_, "mnuAutoScriptRun", "&Run this macro", [this] { RunSelectedScript(); }));
  AddMenuItem(*popup_, "mnuAutoScriptDelete", "&Delete this macro", [this] { RemoveAutoScript(); });
  scriptList_->SetPopUpMenu(popup_);

  auto* scriptorium = new QGroupBox(QStringLiteral("Scriptorium -- Advanced use only"), this);
  auto* oneShotRow = new QHBoxLayout;
  oneShotRow->addWidget(MakeLabel(nullptr, QStringLiteral("One Shot:"), scriptorium));
  oneShotRow->addWidget(oneShot_, 1);
  oneShotRow->addWidget(inject);
  auto* scriptButtons = new QHBoxLayout;
  for (QPushButton* b : {add, remove, run}) scriptButtons->addWidget(b);
  auto* scriptLayout = new QVBoxLayout(scriptorium);
  scriptLayout->addLayout(oneShotRow);
  scriptLayout->addWidget(MakeLabel(nullptr, QStringLiteral("AutoScripts:"), scriptorium));
  scriptLayout->addWidget(scriptList_, 1);
  scriptLayout->addLayout(scriptButtons);
  scriptLayout->addWidget(scriptStatus_);

  // Interface Control.
  sexCombo_->setObjectName(QStringLiteral("SexCombo"));
  sexCombo_->addItems({QStringLiteral("Either"), QStringLiteral("Male"), QStringLiteral("Female")});
  eggColourCombo_->setObjectName(QStringLiteral("EggColourCombo"));
  eggColourCombo_->addItems({QStringLiteral("Light blue swirly"), QStringLiteral("Light green speckled"),
                             QStringLiteral("Green"), QStringLiteral("Purple speckled"),
                             QStringLiteral("Red with yellow bits"), QStringLiteral("Light blue spotty")});
  virginBirth_->setObjectName(QStringLiteral("VirginBirthCheck"));
  virginBirth_->setChecked(true);
  parentMoniker_->setObjectName(QStringLiteral("ParentMoniker"));
  parentMoniker_->setEnabled(false);
  connect(virginBirth_, &QCheckBox::clicked, this, [this](bool checked) { parentMoniker_->setEnabled(!checked); });
  auto* layEgg = MakeButton("ExportMeCommand", "&Lay Egg", this);
  auto* removeCreature = MakeButton("RemoveSelectedTrelCommand", "Remove Selected Trel", this);
  connect(layEgg, &QPushButton::clicked, this, &ExportPage::LayEgg);
  connect(removeCreature, &QPushButton::clicked, this, &ExportPage::RemoveSelectedCreature);
  // The text box the link uses; never shown.
  auto* dde = new QLineEdit(this);
  dde->setObjectName(QStringLiteral("DDE"));
  dde->setVisible(false);

  auto* control = new QGroupBox(QStringLiteral("Interface Control"), this);
  auto* grid = new QGridLayout(control);
  grid->addWidget(MakeLabel(nullptr, QStringLiteral("Sex:"), control), 0, 0);
  grid->addWidget(sexCombo_, 0, 1);
  grid->addWidget(MakeLabel(nullptr, QStringLiteral("Egg Graphic:"), control), 0, 2);
  grid->addWidget(eggColourCombo_, 0, 3);
  grid->addWidget(virginBirth_, 1, 0, 1, 2);
  grid->addWidget(parentMoniker_, 1, 2);
  grid->addWidget(MakeLabel(nullptr, QStringLiteral("(Gene Moniker for non-virgin births)"), control), 1, 3);
  grid->addWidget(layEgg, 2, 0, 1, 2);
  grid->addWidget(removeCreature, 2, 2, 1, 2);
  grid->addWidget(injectStatus_, 3, 0, 1, 4);
  grid->addWidget(dde, 4, 0);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(scriptorium, 3);
  layout->addWidget(control, 2);

  // Tab goes in reading order, one frame after the other (the fields made
  // first would otherwise come before every button).
  QWidget* const order[] = {oneShot_,  inject,          scriptList_,    add,           remove,  run,
                             sexCombo_, eggColourCombo_, virginBirth_, parentMoniker_, layEgg, removeCreature};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
    setTabOrder(order[i], order[i + 1]);
  }
}

ExportPage::~ExportPage() {
  runner_.Cancel();
  runner_.WaitUntilEnded();
}

// Leaves the virgin birth box and the parent moniker as they are. The two combo boxes must already
// hold their items, or the selected indexes would have no row.
void ExportPage::Startup() {
  eggs_.EggPosition = 0;
  FillScriptListView();
  ShowScriptCount();
  sexCombo_->setCurrentIndex(0);
  eggColourCombo_->setCurrentIndex(1);
}

void ExportPage::showEvent(QShowEvent* event) {
  // The list's columns get their widths when the page is first shown: a
  // width given to a list that is not shown yet still has the list measure
  // its header in the next turn of the event loop, in a bold font loaded for
  // it, and the page is built at start-up.
  if (!columnsSized_) {
    columnsSized_ = true;
    // "Item" fits its names (up to a third of the list), "Result" keeps room
    // for its heading and what it holds; "Macro Script" has the rest. A text
    // cut all the same shows whole in its tooltip.
    const int room = scriptList_->viewport()->width();
    const int item = std::clamp(scriptList_->FittingWidth(0), MinimumColumnWidth, std::max(MinimumColumnWidth, room / 3));
    const int result = std::max(scriptList_->FittingWidth(2), MinimumColumnWidth);
    scriptList_->setColumnWidth(0, item);
    scriptList_->setColumnWidth(1, std::max(MinimumColumnWidth, room - item - result));
  }
  QWidget::showEvent(event);
}

void ExportPage::FillScriptListView() { scriptList_->Fill(context_.scripts.Rows()); }

void ExportPage::ShowScriptCount() { scriptStatus_->setText(FromAnsi(context_.scripts.CountText())); }

// Tells "nothing selected" (no value) apart from a selected script whose text is empty (an empty
// string).
std::optional<std::string> ExportPage::SelectedScript() const {
  if (scriptList_->SelectedRow() < 0) return std::nullopt;
  return ToAnsi(scriptList_->SelectedText());
}

// Fills the list and the counter together, so the number shown agrees with the rows.
void ExportPage::RefreshScripts() {
  FillScriptListView();
  ShowScriptCount();
}

void ExportPage::InjectOneShot() {
  if (runner_.Running()) return;
  runner_.Start([this, text = ToAnsi(oneShot_->text())] { scriptorium_.InjectOneShot(text); });
}

void ExportPage::AddAutoScript() {
  // The prompts are passed along so that the script list can ask the user itself; the page is
  // refilled only if it returns true.
  if (context_.scripts.AddScript(context_.prompts)) RefreshScripts();
}

void ExportPage::RemoveAutoScript() {
  // With no row selected the script list receives an empty optional and decides what to do about
  // it.
  if (context_.scripts.RemoveScript(SelectedScript(), context_.prompts)) RefreshScripts();
}

void ExportPage::RunSelectedScript() {
  if (runner_.Running()) return;
  ScriptList& scripts = context_.scripts;
  const std::optional<std::size_t> slot = scriptorium_.FindSelected(scripts, SelectedScript());
  if (!slot) return;
  const std::string name = scripts.Names[*slot];
  const std::string macro = scripts.Macros[*slot];
  auto result = std::make_shared<std::string>();
  runner_.Start([this, macro, result] { *result = link_.RunMacro(macro); },
                [this, slot = *slot, name, macro, result] {
                  // The slot may have been emptied or refilled meanwhile.
                  ScriptList& now = context_.scripts;
                  if (now.Names[slot] == name && now.Macros[slot] == macro) now.Results[slot] = *result;
                  RefreshScripts();
                });
}

void ExportPage::LayEgg() {
  if (runner_.Running()) return;
  EggRequest request;
  request.sex = sexCombo_->currentIndex();
  request.eggPicture = eggColourCombo_->currentIndex();
  request.virginBirth = virginBirth_->isChecked();
  request.moniker = ToAnsi(parentMoniker_->text());
  // The genome's bytes are in "mirl.gen" before the link starts: whatever
  // the document does meanwhile, the egg is the genome of this moment.
  const Genome& genome = context_.document.genome();
  {
    const BusyCursor busy;
    if (!eggs_.WriteTemporaryGenome(genome, request)) return;
  }
  runner_.Start([this, request, genes = genome.GeneCount] { eggs_.SendEgg(request, genes); });
}

void ExportPage::RemoveSelectedCreature() {
  if (runner_.Running()) return;
  runner_.Start([this] { eggs_.RemoveSelectedCreature(); });
}

}  // namespace tessaly
