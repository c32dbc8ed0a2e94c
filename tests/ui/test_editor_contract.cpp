// The contract every gene editor window keeps, run over every window the
// editor registers: "&Close" without edits settles a gene's values in one
// step at most (a window may round a value the way its kind says, such as a
// slider's step), after which "&Close" keeps every byte and adds no step;
// moving any one control and closing changes the gene's bytes (a control that
// is shown but never written back fails here), while "C&ancel" after the same
// move, or after touching every control, changes nothing since the window
// opened (opening may bring a value no list can show into range, as one step
// of its own, such as a locus address beyond its lists); the common header
// goes through the window and back unchanged; Tab reaches every control in
// reading order and stops at the checked button of each option group; and
// F1 opens the kind's help page.

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QUndoStack>
#include <QtTest>
#include <filesystem>
#include <map>
#include <vector>

#include "app/TessalyForm.h"
#include "genes/brain/clsStimulus.h"
#include "genes/brain/frmStimulus.h"
#include "genome/EditorProtocol.h"
#include "genome/EditorWindows.h"
#include "genome/GeneEditWindow.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/GenomeCommands.h"
#include "genome/GenomeDocument.h"
#include "genome/GenomeWriter.h"
#include "genome/clsSpecies.h"
#include "support/SampleWorld.h"
#include "support/ShellWorld.h"
#include "support/TabOrder.h"
#include "settings/HelpWindow.h"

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

struct ContractWorld : SampleWorld {
  GeneEditWindow& Open(const Gene& gene) {
    protocol().OpenView(gene);
    GeneEditWindow* window = protocol().WindowOf(gene);
    if (window == nullptr) qFatal("no window opened");
    return *window;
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
  // Settle the values no control shows as they are (see above).
  w.Open(*gene).btnOk->click();
  const Bytes settled = GeneBytes(*gene);
  const std::size_t count = MovableControls(w.Open(*gene)).size();
  w.protocol().WindowOf(*gene)->btnCancel->click();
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
