// The contract every gene editor window keeps, run over every window the
// editor registers: "&Close" without edits settles a gene's values in one
// step at most (a window may round a value the way its kind says, such as a
// slider's step), after which "&Close" keeps every byte and adds no step;
// moving any one control and closing changes the gene's bytes (a control that
// is shown but never written back fails here), while "C&ancel" after the same
// move, or after touching every control, changes nothing since the window
// opened (opening may bring a value no list can show into range, as one step
// of its own, such as a locus address beyond its lists); the common header
// goes through the window and back unchanged; moving a control changes
// exactly the members its name says it shows (the header's and the kind's,
// compared member by member) and nothing else; Tab reaches every control in
// reading order and stops at the checked button of each option group; and
// F1 opens the kind's help page.

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QUndoStack>
#include <QtTest>
#include <QRegularExpression>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "app/TessalyForm.h"
#include "genes/brain/clsStimulus.h"
#include "genes/brain/frmStimulus.h"
#include "genome/EditorProtocol.h"
#include "genome/EditorWindows.h"
#include "genome/GeneEditWindow.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/GenomeDocument.h"
#include "genome/GenomeMenuActions.h"
#include "genome/GenomeWriter.h"
#include "genome/MemberTable.h"
#include "genome/MemberVisitor.h"
#include "genome/clsSpecies.h"
#include "settings/HelpWindow.h"
#include "support/SampleWorld.h"
#include "support/ShellWorld.h"
#include "support/TabOrder.h"

using namespace tessaly;
using tessaly::testing::SampleWorld;
using tessaly::testing::ShellWorld;
namespace fs = std::filesystem;

namespace {

Bytes GenomeBytes(const GenomeDocument& document) {
  const GenomeImageResult written = document.genome().SerialiseGenome();
  return Bytes(written.image.begin(), written.image.begin() + written.length);
}

Bytes GeneBytes(const Gene& gene) {
  GenomeWriter writer;
  writer.WriteGene(gene);
  return Bytes(writer.image().begin(), writer.image().begin() + writer.Length());
}

// The controls of the window the user can move to another value, in a
// fixed order: enabled lists with another row, sliders, check boxes, option
// buttons not selected, and editable number boxes. Buttons that act (push
// buttons) are left out.
std::vector<QWidget*> MovableControls(QWidget& window) {
  std::vector<QWidget*> controls;
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->isEnabled()) continue;
    // A scroll bar moves a list's view, not a value.
    if (qobject_cast<QScrollBar*>(control) != nullptr) continue;
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
      if (combo->count() > 1 || (combo->count() == 1 && combo->currentIndex() < 0)) controls.push_back(combo);
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
      if (slider->minimum() < slider->maximum()) controls.push_back(slider);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      if (!button->isCheckable() || qobject_cast<QPushButton*>(button) != nullptr) continue;
      if (qobject_cast<QRadioButton*>(button) == nullptr || !button->isChecked()) controls.push_back(button);
    } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
      if (!box->isReadOnly() && qobject_cast<QComboBox*>(box->parent()) == nullptr) controls.push_back(box);
    }
  }
  return controls;
}

// Moves one control to another value, as the user would.
void Move(QWidget& control) {
  if (auto* combo = qobject_cast<QComboBox*>(&control)) {
    combo->setCurrentIndex(combo->currentIndex() < 0 ? 0 : (combo->currentIndex() + 1) % combo->count());
  } else if (auto* slider = qobject_cast<QAbstractSlider*>(&control)) {
    slider->setValue(slider->value() == slider->minimum() ? slider->maximum() : slider->minimum());
  } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
    button->click();
  } else if (auto* box = qobject_cast<QLineEdit*>(&control)) {
    box->setText(QString::number((box->text().toInt() + 1) % 256));
  }
}

QString Describe(const QWidget& control) {
  return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(control.metaObject()->className()), control.objectName());
}

// The help page each window's F1 opens, by window class.
const std::map<std::string, QString> HelpPages{
    {"frmSpecies", QStringLiteral("editing.html")},
    {"frmBrainLobe", QStringLiteral("brain.html")},
    {"frmStimulus", QStringLiteral("brain.html")},
    {"frmInstinct", QStringLiteral("brain.html")},
    {"frmReceptor", QStringLiteral("biochemistry-genes.html")},
    {"frmEmitter", QStringLiteral("biochemistry-genes.html")},
    {"frmReaction", QStringLiteral("biochemistry-genes.html")},
    {"frmHalfLives", QStringLiteral("biochemistry-genes.html")},
    {"frmInject", QStringLiteral("biochemistry-genes.html")},
    {"frmAppearance", QStringLiteral("body.html")},
    {"frmPose", QStringLiteral("body.html")},
    {"frmGait", QStringLiteral("body.html")},
    {"frmColour", QStringLiteral("body.html")},
    {"frmColourBleed", QStringLiteral("body.html")},
};

// Moves every control of the window the user could move, except buttons
// that act (the window's own push buttons).
void TouchEveryControl(QWidget& window) {
  for (QComboBox* combo : window.findChildren<QComboBox*>()) {
    if (combo->isEnabled() && combo->count() > 1) combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
  }
  for (QAbstractSlider* slider : window.findChildren<QAbstractSlider*>()) {
    if (slider->isEnabled()) slider->setValue(slider->value() == slider->minimum() ? slider->maximum() : slider->minimum());
  }
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!button->isEnabled() || !button->isCheckable() || qobject_cast<QPushButton*>(button) != nullptr) continue;
    if (qobject_cast<QRadioButton*>(button) != nullptr) {
      if (!button->isChecked()) button->click();
    } else {
      button->click();
    }
  }
  for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
    if (box->isEnabled() && !box->isReadOnly() && box->parent() != nullptr &&
        qobject_cast<QComboBox*>(box->parent()) == nullptr) {
      box->setText(QStringLiteral("7"));
    }
  }
}

// Every member of a gene by name, an array's elements each on their own
// ("Chem[2]"), the header's SwitchOn and Mutability too, as its bytes.
using MemberBytes = std::map<std::string, Bytes>;

MemberBytes VisitedMembers(const Gene& gene) {
  struct Visitor : MemberVisitor {
    MemberBytes members;
    void Bytes(const PayloadField& field, std::uint8_t* bytes) override {
      for (int i = 0; i < field.width; ++i) {
        std::string name = field.member->name;
        if (field.member->shape == MemberShape::Array) name += "[" + std::to_string(field.element + i) + "]";
        members[name] = {bytes[i]};
      }
    }
    void Rule(const PayloadField& field, SVRule& rule) override {
      members[field.member->name] = rule ? ::Bytes(rule->begin(), rule->end()) : ::Bytes{};
    }
    void Text(const PayloadField& field, std::string& text) override {
      members[field.member->name] = ::Bytes(text.begin(), text.end());
    }
  } visitor;
  gene.Clone()->VisitMembers(visitor);
  visitor.members["SwitchOn"] = {gene.SwitchOn};
  visitor.members["Mutability"] = {gene.Mutability};
  return visitor.members;
}

// What moving a control may change: the member (or element) it shows, in
// the bits of `mask` only, becoming `value` where the control stands for
// one value; and the members a move drags along (a list it refills, the
// other slider of an interlocked pair).
struct Shows {
  Shows(std::string shown = {}, int bits = 0xFF, int only = -1, std::vector<std::string> along = {})
      : member(std::move(shown)), mask(bits), value(only), dragged(std::move(along)) {}
  std::string member;
  int mask;
  int value;
  std::vector<std::string> dragged;
};

QString Trailing(const QString& text, int* number) {
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\D+)(\\d*)$")).match(text);
  *number = m.captured(2).isEmpty() ? -1 : m.captured(2).toInt();
  return m.captured(1);
}

// The member a control shows, found from its name as the windows name
// their controls: a kind prefix, the member, and the element, bit or value
// it stands for ("txtConc2" is Conc[2], "chkFlags1" bit 1 of Flags,
// "optPerceptible2" Perceptible = 2). The few names that say it otherwise
// are listed. An empty member: the name says nothing.
Shows MemberShownBy(const std::string& window, const QWidget& control, const MemberBytes& members) {
  const QString name = control.objectName();
  int n = -1;
  const QString base = Trailing(name, &n);
  const auto element = [](const char* member, int k) { return std::string(member) + "[" + std::to_string(k) + "]"; };
  // The header, in every window.
  if (name == QLatin1String("chkMutable")) return {"Mutability", MutabilityBit::Mutable};
  if (name == QLatin1String("chkDuplicable")) return {"Mutability", MutabilityBit::Duplicable};
  if (name == QLatin1String("chkRemovable")) return {"Mutability", MutabilityBit::Removable};
  if (base == QLatin1String("optSex") && n >= 0 && n <= 2) {
    return {"Mutability", MutabilityBit::MaleOnly | MutabilityBit::FemaleOnly, std::array{0, 8, 16}[static_cast<std::size_t>(n)]};
  }
  // Names that say it their own way.
  if (window == "frmGait" && base == QLatin1String("lstPose") && n >= 0) return {element("Anim", n)};
  if (window == "frmPose" && name == QLatin1String("txtPose")) return {"PoseString"};
  if (window == "frmHalfLives" && name == QLatin1String("scrSet")) return {"HalfLife[0]"};  // the chemical selected on opening
  if (window == "frmStimulus" && name == QLatin1String("lstStim")) return {"stimulus"};
  if (window == "frmEmitter") {
    if (name == QLatin1String("chkFlags")) return {"Flags", 1};
    if (name == QLatin1String("optAnalogue")) return {"Flags", 2, 0};
    if (name == QLatin1String("optDigital")) return {"Flags", 2, 2};
    if (name == QLatin1String("chkInvert")) return {"Flags", 4};
  }
  if (window == "frmBrainLobe" && base == QLatin1String("optMig") && n >= 0) {
    return {element("Migration", n % 10), 0xFF, n / 10};
  }
  // Choosing an organ refills the tissues and loci, a tissue the loci, a lobe
  // its neurones; a lobe's min and max sliders push each other.
  std::vector<std::string> dragged;
  if (name == QLatin1String("lstOrgan")) dragged = {"Tissue", "Locus"};
  if (name == QLatin1String("lstTissue")) dragged = {"Locus"};
  if (window == "frmInstinct" && base == QLatin1String("lstLobe") && n >= 0) dragged = {element("Neu", n)};
  for (const char* pair : {"InitialLTW", "InitialStrength"}) {
    for (const auto& [end, other] : {std::pair{"Min", "Max"}, std::pair{"Max", "Min"}}) {
      if (window == "frmBrainLobe" && base == QLatin1String("scr") + QLatin1String(pair) + QLatin1String(end) && n >= 0) {
        dragged = {element((std::string(pair) + other).c_str(), n)};
      }
    }
  }

  const std::string member = base.mid(3).toStdString();
  for (const auto& [visited, bytes] : members) {
    const QString plain = QString::fromStdString(visited).section(QLatin1Char('['), 0, 0);
    if (plain.compare(QString::fromStdString(member), Qt::CaseInsensitive) != 0) continue;
    const std::string found = plain.toStdString();
    if (members.count(found) == 0) return {n >= 0 ? element(found.c_str(), n) : std::string(), 0xFF, -1, dragged};
    if (n < 0) return {found, 0xFF, -1, dragged};
    // A byte with a number: a check box's bit, an option button's value.
    if (qobject_cast<const QRadioButton*>(&control) != nullptr) return {found, 0xFF, n, dragged};
    if (qobject_cast<const QCheckBox*>(&control) != nullptr && n < 8) return {found, 1 << n, -1, dragged};
    return {};
  }
  return {};
}

struct ContractWorld : SampleWorld {
  GeneEditWindow& Open(const Gene& gene) {
    protocol().OpenView(gene);
    GeneEditWindow* window = protocol().WindowOf(gene);
    if (window == nullptr) qFatal("no window opened");
    return *window;
  }
  // Settles the values no control shows as they are (see
  // closeWithoutEditsKeepsEveryByte) with one "&Close", and gives the number
  // of controls the user can move in the gene's window.
  std::size_t SettleAndCountControls(const Gene& gene) {
    Open(gene).btnOk->click();
    const std::size_t count = MovableControls(Open(gene)).size();
    protocol().WindowOf(gene)->btnCancel->click();
    QCoreApplication::sendPostedEvents();
    return count;
  }
};

}  // namespace

class EditorContractTest : public QObject {
  Q_OBJECT

 private slots:
  void everyKindOfTheRegistryIsConsidered();
  void closeWithoutEditsKeepsEveryByte_data();
  void closeWithoutEditsKeepsEveryByte();
  void cancelChangesNothing_data();
  void cancelChangesNothing();
  void everyControlIsWrittenBack_data();
  void everyControlIsWrittenBack();
  void helpOpensTheKindsPage_data();
  void helpOpensTheKindsPage();
  void everyGeneOfTheSampleOpensItsWindow();
  void aKindIsRegisteredOnce();
  void headerRoundTrips_data();
  void headerRoundTrips();
  void eachControlChangesExactlyTheMembersItShows_data();
  void eachControlChangesExactlyTheMembersItShows();
  void tabReachesEveryControlInReadingOrder_data();
  void tabReachesEveryControlInReadingOrder();

 private:
  static void AddRegisteredKinds();
};

void EditorContractTest::AddRegisteredKinds() {
  QTest::addColumn<int>("type");
  QTest::addColumn<int>("subtype");
  for (const EditorWindowTable::Entry& entry : BuiltEditorWindows().Entries()) {
    QTest::newRow(GeneTypeRegistry::Find(entry.type, entry.subtype)->windowName) << entry.type << entry.subtype;
  }
}

void EditorContractTest::everyKindOfTheRegistryIsConsidered() {
  ContractWorld w;
  // A kind has a registered window exactly when one is built for it; every
  // other kind says so when opened.
  const EditorWindowTable& built = BuiltEditorWindows();
  for (const std::string& fault : built.Faults()) QFAIL(fault.c_str());
  for (const GeneKind& kind : GeneTypeRegistry::Kinds()) {
    QCOMPARE(w.protocol().HasWindow(kind.type, kind.subtype), built.HasWindow(kind.type, kind.subtype));
  }
  QVERIFY(w.protocol().HasWindow(clsSpecies::Type, clsSpecies::SubType));
}

void EditorContractTest::everyGeneOfTheSampleOpensItsWindow() {
  ContractWorld w;
  for (const GeneKind& kind : GeneTypeRegistry::Kinds()) {
    QVERIFY2(BuiltEditorWindows().HasWindow(kind.type, kind.subtype), kind.windowName);
  }
  for (int slot = 0; slot < w.document().genome().GeneCount; ++slot) {
    const Gene& gene = *w.document().genome().Slot(slot);
    w.protocol().OpenView(gene);
    GeneEditWindow* window = w.protocol().WindowOf(gene);
    QVERIFY2(window != nullptr, qPrintable(QStringLiteral("slot %1").arg(slot)));
    window->btnCancel->click();
    QCoreApplication::sendPostedEvents();
  }
  QVERIFY(w.world.prompts.messages.empty());
}

void EditorContractTest::aKindIsRegisteredOnce() {
  // The window's gene class gives the kind; a second window for the same
  // kind is refused and reported.
  EditorWindowTable windows;
  windows.Register<frmStimulus>();
  QVERIFY(windows.Faults().empty());
  QVERIFY(windows.HasWindow(clsStimulus::Type, clsStimulus::SubType));
  windows.Register<frmStimulus>();
  QCOMPARE(windows.Entries().size(), std::size_t(1));
  QCOMPARE(windows.Faults().size(), std::size_t(1));
  QVERIFY(QString::fromStdString(windows.Faults().front()).contains(QStringLiteral("second editor window")));
}

void EditorContractTest::closeWithoutEditsKeepsEveryByte_data() { AddRegisteredKinds(); }

void EditorContractTest::closeWithoutEditsKeepsEveryByte() {
  QFETCH(int, type);
  QFETCH(int, subtype);
  ContractWorld w;
  const Bytes loaded = GenomeBytes(w.document());
  int openingSteps = 0;
  const auto closeEveryGeneOfTheKind = [&]() {
    int opened = 0;
    for (int slot = 0; slot < w.document().genome().GeneCount; ++slot) {
      const Gene* gene = w.document().genome().Slot(slot);
      if (gene->GeneType != type || gene->GeneSubType != subtype) continue;
      const int stepsBefore = w.document().undoStack().count();
      w.protocol().OpenView(*gene);
      const int stepsOpening = w.document().undoStack().count() - stepsBefore;
      if (stepsOpening > 1) return -1;
      openingSteps += stepsOpening;
      GeneEditWindow* window = w.protocol().WindowOf(*gene);
      if (window == nullptr) return -1;
      window->btnOk->click();
      QCoreApplication::sendPostedEvents();
      ++opened;
    }
    return opened;
  };

  // The sample holds values no window shows as they are (a leakage between
  // two slider steps, flag bits without a box, a locus beyond its list):
  // opening may bring them into range and the first "&Close" may settle
  // them, one step per gene at most each.
  const int opened = closeEveryGeneOfTheKind();
  QVERIFY(opened > 0);
  const int settlingSteps = w.document().undoStack().count();
  QVERIFY(settlingSteps - openingSteps <= opened);
  const Bytes settled = GenomeBytes(w.document());

  // From then on opening and "&Close" without edits keep every byte and add
  // no step.
  openingSteps = 0;
  QCOMPARE(closeEveryGeneOfTheKind(), opened);
  QCOMPARE(openingSteps, 0);
  QCOMPARE(w.document().undoStack().count(), settlingSteps);
  QVERIFY(GenomeBytes(w.document()) == settled);
  QVERIFY(w.world.prompts.messages.empty());

  // And the settling steps undo to the file's bytes.
  while (w.document().undoStack().canUndo()) w.document().undoStack().undo();
  QVERIFY(GenomeBytes(w.document()) == loaded);
  ShellWorld::FlushDeletes();
}

void EditorContractTest::cancelChangesNothing_data() { AddRegisteredKinds(); }

void EditorContractTest::cancelChangesNothing() {
  QFETCH(int, type);
  QFETCH(int, subtype);
  ContractWorld w;
  for (int slot = 0; slot < w.document().genome().GeneCount; ++slot) {
    const Gene* gene = w.document().genome().Slot(slot);
    if (gene->GeneType != type || gene->GeneSubType != subtype) continue;
    w.protocol().OpenView(*gene);
    // What opening itself stored (see above) stays.
    const Bytes opened = GenomeBytes(w.document());
    const int steps = w.document().undoStack().count();
    GeneEditWindow* window = w.protocol().WindowOf(*gene);
    TouchEveryControl(*window);
    window->btnCancel->click();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(w.document().undoStack().count(), steps);
    QVERIFY(GenomeBytes(w.document()) == opened);
  }
  ShellWorld::FlushDeletes();
}

void EditorContractTest::everyControlIsWrittenBack_data() { AddRegisteredKinds(); }

void EditorContractTest::everyControlIsWrittenBack() {
  QFETCH(int, type);
  QFETCH(int, subtype);
  ContractWorld w;
  const Gene* gene = w.FirstOfKind(type, subtype);
  QVERIFY(gene != nullptr);
  const std::size_t count = w.SettleAndCountControls(*gene);
  const Bytes settled = GeneBytes(*gene);
  QVERIFY(count > 0);

  for (std::size_t i = 0; i < count; ++i) {
    // Moved and closed: the gene's bytes change, in one step that undoes.
    GeneEditWindow& window = w.Open(*gene);
    QWidget* control = MovableControls(window).at(i);
    const QString name = Describe(*control);
    Move(*control);
    window.btnOk->click();
    QVERIFY2(GeneBytes(*gene) != settled, qPrintable(name + QStringLiteral(" is shown but not written back")));
    w.document().undoStack().undo();
    QVERIFY2(GeneBytes(*gene) == settled, qPrintable(name));

    // Moved and cancelled: nothing changes.
    GeneEditWindow& again = w.Open(*gene);
    Move(*MovableControls(again).at(i));
    again.btnCancel->click();
    QCoreApplication::sendPostedEvents();
    QVERIFY2(GeneBytes(*gene) == settled, qPrintable(name + QStringLiteral(" changed the gene after C&ancel")));
  }
  ShellWorld::FlushDeletes();
}

void EditorContractTest::helpOpensTheKindsPage_data() {
  QTest::addColumn<int>("type");
  QTest::addColumn<int>("subtype");
  QTest::addColumn<QString>("page");
  for (const EditorWindowTable::Entry& entry : BuiltEditorWindows().Entries()) {
    const char* window = GeneTypeRegistry::Find(entry.type, entry.subtype)->windowName;
    const auto page = HelpPages.find(window);
    QVERIFY2(page != HelpPages.end(), window);
    QTest::newRow(window) << entry.type << entry.subtype << page->second;
  }
}

void EditorContractTest::helpOpensTheKindsPage() {
  QFETCH(int, type);
  QFETCH(int, subtype);
  QFETCH(QString, page);
  ContractWorld w;
  const Gene* gene = w.FirstOfKind(type, subtype);
  QVERIFY(gene != nullptr);
  GeneEditWindow& window = w.Open(*gene);
  QCOMPARE(window.HelpTopic(), page);
  // F1 in the window shows that page, and it exists.
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  window.btnNotes->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(window.btnNotes, Qt::Key_F1);
  HelpWindow* help = HelpWindow::Instance();
  QVERIFY(help != nullptr);
  QVERIFY(QFileInfo(help->CurrentFile()).isFile());
  QCOMPARE(QFileInfo(help->CurrentFile()).fileName(), page);
  help->close();
  window.btnCancel->click();
  ShellWorld::FlushDeletes();
}

void EditorContractTest::headerRoundTrips_data() { AddRegisteredKinds(); }

void EditorContractTest::headerRoundTrips() {
  QFETCH(int, type);
  QFETCH(int, subtype);
  ContractWorld w;
  int slot = -1;
  for (int i = 0; i < w.document().genome().GeneCount && slot < 0; ++i) {
    const Gene* gene = w.document().genome().Slot(i);
    if (gene->GeneType == type && gene->GeneSubType == subtype) slot = i;
  }
  QVERIFY(slot >= 0);
  // Settle the kind's own values first (see closeWithoutEditsKeepsEveryByte).
  w.protocol().OpenView(*w.document().genome().Slot(slot));
  w.protocol().WindowOf(*w.document().genome().Slot(slot))->btnOk->click();
  // Every life stage and every mutability the editor can show (never both
  // sex bits).
  for (int switchOn = 0; switchOn < 7; ++switchOn) {
    for (int mutability = 0; mutability < 32; ++mutability) {
      if ((mutability & 24) == 24) continue;
      w.document().Rebuild([&](Genome& genome, CaptionTable&) {
        genome.Slot(slot)->SwitchOn = static_cast<std::uint8_t>(switchOn);
        genome.Slot(slot)->Mutability = static_cast<std::uint8_t>(mutability);
      });
      const Gene* gene = w.document().genome().Slot(slot);
      const Bytes before = GeneBytes(*gene);
      w.protocol().OpenView(*gene);
      w.protocol().WindowOf(*gene)->btnOk->click();
      QVERIFY2(GeneBytes(*gene) == before, qPrintable(QStringLiteral("stage %1, mutability %2").arg(switchOn).arg(mutability)));
      // What the closed window posted is delivered at once, as an event
      // loop would: thousands of waiting events make every later deletion
      // search a long queue.
      QCoreApplication::sendPostedEvents();
    }
  }
  ShellWorld::FlushDeletes();
}

void EditorContractTest::eachControlChangesExactlyTheMembersItShows_data() { AddRegisteredKinds(); }

void EditorContractTest::eachControlChangesExactlyTheMembersItShows() {
  QFETCH(int, type);
  QFETCH(int, subtype);
  ContractWorld w;
  const Gene* gene = w.FirstOfKind(type, subtype);
  QVERIFY(gene != nullptr);
  const std::string window = GeneTypeRegistry::Find(type, subtype)->windowName;
  const std::size_t count = w.SettleAndCountControls(*gene);
  const MemberBytes settled = VisitedMembers(*gene);
  QVERIFY(count > 0);

  for (std::size_t i = 0; i < count; ++i) {
    GeneEditWindow& open = w.Open(*gene);
    QWidget* control = MovableControls(open).at(i);
    const QString name = Describe(*control);
    const Shows shows = MemberShownBy(window, *control, settled);
    QVERIFY2(!shows.member.empty(), qPrintable(name + QStringLiteral(": its name names no member")));
    Move(*control);
    open.btnOk->click();
    const MemberBytes moved = VisitedMembers(*gene);
    w.document().undoStack().undo();
    QCoreApplication::sendPostedEvents();

    const auto before = settled.find(shows.member);
    QVERIFY2(before != settled.end(), qPrintable(name + QStringLiteral(": no member ") + QString::fromStdString(shows.member)));
    const Bytes& after = moved.at(shows.member);
    QVERIFY2(after != before->second,
             qPrintable(name + QStringLiteral(" did not change ") + QString::fromStdString(shows.member)));
    if (after.size() == 1) {
      const int changedBits = after[0] ^ before->second[0];
      QVERIFY2((changedBits & ~shows.mask) == 0,
               qPrintable(name + QStringLiteral(" changed bits %1 of ").arg(changedBits) + QString::fromStdString(shows.member)));
      if (shows.value >= 0) {
        QVERIFY2((after[0] & shows.mask) == shows.value,
                 qPrintable(name + QStringLiteral(" set %1 to %2").arg(QString::fromStdString(shows.member)).arg(after[0])));
      }
    }
    for (const auto& [member, bytes] : moved) {
      if (member == shows.member || bytes == settled.at(member)) continue;
      const bool dragged = std::find(shows.dragged.begin(), shows.dragged.end(), member) != shows.dragged.end();
      QVERIFY2(dragged, qPrintable(name + QStringLiteral(" also changed ") + QString::fromStdString(member)));
    }
  }
  QVERIFY(VisitedMembers(*gene) == settled);
  ShellWorld::FlushDeletes();
}

void EditorContractTest::tabReachesEveryControlInReadingOrder_data() { AddRegisteredKinds(); }

void EditorContractTest::tabReachesEveryControlInReadingOrder() {
  QFETCH(int, type);
  QFETCH(int, subtype);
  ContractWorld w;
  const Gene* gene = w.FirstOfKind(type, subtype);
  QVERIFY(gene != nullptr);
  GeneEditWindow& window = w.Open(*gene);
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  // Every page of a window with pages; as opened, and with the last button
  // of every option group checked.
  QTabWidget* pages = window.findChild<QTabWidget*>();
  const int pageCount = pages != nullptr ? pages->count() : 1;
  for (const bool lastOptions : {false, true}) {
    if (lastOptions) tessaly::testing::CheckLastOptions(window);
    for (int page = 0; page < pageCount; ++page) {
      if (pages != nullptr) pages->setCurrentIndex(page);
      const QString fault = tessaly::testing::TabOrderFault(window);
      QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("page %1%2: ").arg(page).arg(lastOptions ? ", last options" : "") + fault));
    }
  }
  window.btnCancel->click();
  ShellWorld::FlushDeletes();
}

QTEST_MAIN(EditorContractTest)
#include "test_editor_contract.moc"
