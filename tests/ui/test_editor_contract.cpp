// The contract every gene editor window keeps, run over every window the
// editor registers: "&Close" without edits settles a gene's values in one
// step at most (a window may round a value the way its kind says, such as a
// slider's step), after which "&Close" keeps every byte and adds no step;
// "C&ancel" after touching every control changes nothing; and the common
// header goes through the window and back unchanged.

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUndoStack>
#include <QtTest>
#include <filesystem>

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
#include "support/ShellWorld.h"

using namespace tessaly;
using tessaly::testing::ShellWorld;
namespace fs = std::filesystem;

namespace {

const fs::path Sample = fs::path(TESSALY_SAMPLES_DIR) / "sample-creature.gen";

Bytes GenomeBytes(const GenomeDocument& document) {
  const GenomeImageResult written = document.genome().SerialiseGenome();
  return Bytes(written.image.begin(), written.image.begin() + written.length);
}

Bytes GeneBytes(const Gene& gene) {
  GenomeWriter writer;
  writer.WriteGene(gene);
  return Bytes(writer.image().begin(), writer.image().begin() + writer.Length());
}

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

struct ContractWorld {
  ShellWorld world;
  TessalyForm* form = nullptr;
  ContractWorld() {
    form = &world.Start();
    world.ChooseOpen(Sample);
    form->Document().LoadGenomeFile();
    world.prompts.messages.clear();
  }
  GenomeDocument& document() { return world.context().document; }
  EditorProtocol& protocol() { return form->Protocol(); }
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
  void aKindIsRegisteredOnce();
  void headerRoundTrips_data();
  void headerRoundTrips();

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
  const auto closeEveryGeneOfTheKind = [&]() {
    int opened = 0;
    for (int slot = 0; slot < w.document().genome().GeneCount; ++slot) {
      const Gene* gene = w.document().genome().Slot(slot);
      if (gene->GeneType != type || gene->GeneSubType != subtype) continue;
      w.protocol().OpenView(*gene);
      GeneEditWindow* window = w.protocol().WindowOf(*gene);
      if (window == nullptr) return -1;
      window->btnOk->click();
      ++opened;
    }
    return opened;
  };

  // The sample holds values no window shows as they are (a leakage between
  // two slider steps, flag bits without a box): the first "&Close" may
  // settle them, one step per gene at most.
  const int opened = closeEveryGeneOfTheKind();
  QVERIFY(opened > 0);
  const int settlingSteps = w.document().undoStack().count();
  QVERIFY(settlingSteps <= opened);
  const Bytes settled = GenomeBytes(w.document());

  // From then on "&Close" without edits keeps every byte and adds no step.
  QCOMPARE(closeEveryGeneOfTheKind(), opened);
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
  const Bytes before = GenomeBytes(w.document());
  for (int slot = 0; slot < w.document().genome().GeneCount; ++slot) {
    const Gene* gene = w.document().genome().Slot(slot);
    if (gene->GeneType != type || gene->GeneSubType != subtype) continue;
    w.protocol().OpenView(*gene);
    GeneEditWindow* window = w.protocol().WindowOf(*gene);
    TouchEveryControl(*window);
    window->btnCancel->click();
  }
  QCOMPARE(w.document().undoStack().count(), 0);
  QVERIFY(GenomeBytes(w.document()) == before);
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
    }
  }
  ShellWorld::FlushDeletes();
}

QTEST_MAIN(EditorContractTest)
#include "test_editor_contract.moc"
