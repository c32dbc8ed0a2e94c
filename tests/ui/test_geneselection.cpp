// Finding and selecting genes in the gene list: the filter field and its
// count, several rows selected at once, and the commands on a selection
// (one undoable delete, windows opened for up to ten genes).

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeView>
#include <QUndoStack>
#include <QtTest>

#include "app/Ansi.h"
#include "app/Formatting.h"
#include "app/MainStatusBar.h"
#include "app/TessalyForm.h"
#include "app/UserPrompts.h"
#include "genes/biochemistry/clsReceptor.h"
#include "genome/EditorProtocol.h"
#include "genome/GeneEditWindow.h"
#include "genome/GeneListPage.h"
#include "genome/GeneListProxy.h"
#include "genome/GeneMenuActions.h"
#include "genome/GeneTypeRegistry.h"
#include "settings/HelpWindow.h"
#include "support/DocumentSnapshot.h"
#include "support/HeaderOnlyWindow.h"
#include "support/ShellWorld.h"

using namespace tessaly;
using tessaly::testing::DocumentSnapshot;
using tessaly::testing::RegisterHeaderOnlyWindows;
using tessaly::testing::ShellWorld;

namespace {

// The main window on the "Gene Editor" page, with a genus gene and `extra`
// brain lobes captioned "lobe <slot>", plus a receptor of chemical 3
// ("Glucose") captioned "Sugar sense".
struct SelectionWorld {
  ShellWorld world;
  TessalyForm* form = nullptr;

  explicit SelectionWorld(int extra = 4) {
    form = &world.Start();
    form->show();
    form->SSTab1()->setCurrentIndex(TessalyForm::GeneEditorIndex);
    RegisterHeaderOnlyWindows(form->Protocol());
    world.Trigger("gappfNewGenome");
    world.Trigger("gappwCloseAllGeneWindows");
    world.context().chemicals.Names[3] = "Glucose";
    document().Rebuild([extra](Genome& genome, CaptionTable& captions) {
      for (int i = 0; i < extra; ++i) {
        Gene* gene = genome.AddGene(GeneTypeRegistry::MakeGene(0, 0));
        gene->ID = static_cast<std::uint8_t>(i);
        captions.SetGeneCaption(0, 0, i, "lobe " + ZeroPadded(gene->Numeric_ID, 3));
      }
      auto* receptor = static_cast<clsReceptor*>(genome.AddGene(GeneTypeRegistry::MakeGene(1, 0)));
      receptor->Chem = 3;
      captions.SetGeneCaption(1, 0, 0, "Sugar sense");
    });
  }

  GenomeDocument& document() { return world.context().document; }
  GeneListPage& list() { return *form->GeneList(); }
  QStringList Numbers() {
    QStringList texts;
    for (int i = 0; i < list().RowCount(); ++i) texts << list().RowText(i, 0);
    return texts;
  }
  QString Shown() { return list().ShownCountLabel()->isVisible() ? list().ShownCountLabel()->text() : QString(); }
  int OpenWindows() { return form->Protocol().OpenWindowCount(); }
};

}  // namespace

class GeneSelectionTest : public QObject {
  Q_OBJECT

 private slots:
  void filterMatchesNumberCaptionAndType_data();
  void filterMatchesNumberCaptionAndType();
  void filterFoldsCaseOfWindows1252Letters();
  void filterSurvivesEditsAndSorting();
  void filterKeysLeaveTheWindowKeysAlone();
  void selectAllAndDeleteIsOneUndoableStep();
  void deletingASelectionKeepsTheGenus();
  void editOpensUpToTenWindowsThenAsks_data();
  void editOpensUpToTenWindowsThenAsks();
  void f1OpensTheFindAndSelectHelp();
};

void GeneSelectionTest::filterMatchesNumberCaptionAndType_data() {
  QTest::addColumn<QString>("filter");
  QTest::addColumn<QStringList>("numbers");
  QTest::newRow("nothing") << QString() << QStringList{"000", "001", "002", "003", "004", "005"};
  QTest::newRow("number") << QStringLiteral("003") << QStringList{"003"};
  QTest::newRow("caption, any case") << QStringLiteral("SUGAR") << QStringList{"005"};
  QTest::newRow("type text") << QStringLiteral("brain: lobe") << QStringList{"001", "002", "003", "004"};
  QTest::newRow("chemical in the type") << QStringLiteral("glucose") << QStringList{"005"};
  QTest::newRow("genus caption") << QStringLiteral("header") << QStringList{"000"};
  QTest::newRow("no match") << QStringLiteral("zzz") << QStringList{};
}

void GeneSelectionTest::filterMatchesNumberCaptionAndType() {
  QFETCH(QString, filter);
  QFETCH(QStringList, numbers);
  SelectionWorld w;
  // Typed into the field, as the user does.
  w.list().FilterField()->setText(filter);
  QCOMPARE(w.Numbers(), numbers);
  // The count shows while a filter is set.
  QCOMPARE(w.Shown(), filter.isEmpty() ? QString() : QStringLiteral("%1 of 6 genes shown").arg(numbers.size()));
}

void GeneSelectionTest::filterFoldsCaseOfWindows1252Letters() {
  // Captions are searched as their bytes: é (0xE9) matches É (0xC9), š
  // (0x9A) matches Š (0x8A), and × (0xD7) is no capital of ÷ (0xF7).
  const std::string folded = GeneListProxy::Folded("\xC9T\xC9 \x8A");
  QCOMPARE(folded, std::string("\xE9t\xE9 \x9A"));
  QVERIFY(GeneListProxy::ContainsFolded("caf\xC9 \x8Atop", GeneListProxy::Folded("\xE9 \x9A")));
  QVERIFY(!GeneListProxy::ContainsFolded("\xD7", GeneListProxy::Folded("\xF7")));
  QVERIFY(GeneListProxy::ContainsFolded("anything", ""));
}

void GeneSelectionTest::filterSurvivesEditsAndSorting() {
  SelectionWorld w;
  w.list().SetFilterText(QStringLiteral("lobe"));
  QCOMPARE(w.Numbers(), (QStringList{"001", "002", "003", "004"}));
  w.list().SortByColumn(4);
  w.list().SelectRow(w.list().RowOfSlot(2));
  w.world.prompts.inputs = {"a lobe first"};
  w.form->Genes().Rename();
  // Renamed, still matching, sorted to its place.
  QCOMPARE(w.Numbers(), (QStringList{"002", "001", "003", "004"}));
  QCOMPARE(w.list().FilterField()->text(), QStringLiteral("lobe"));
  // A new gene that does not match stays hidden but is counted.
  w.form->Genes().New();
  w.world.prompts.inputs = {"Pose"};
  QVERIFY(w.form->Genes().CreateFromDialog(9, true));
  QCOMPARE(w.Numbers(), (QStringList{"002", "001", "003", "004"}));
  QCOMPARE(w.Shown(), QStringLiteral("4 of 7 genes shown"));
  // Undo of the rename puts the row back where its caption sorts it.
  w.document().undoStack().undo();
  w.document().undoStack().undo();
  QCOMPARE(w.Numbers(), (QStringList{"001", "002", "003", "004"}));
  QCOMPARE(w.Shown(), QStringLiteral("4 of 6 genes shown"));
}

void GeneSelectionTest::filterKeysLeaveTheWindowKeysAlone() {
  SelectionWorld w;
  w.form->SSTab1()->setCurrentIndex(TessalyForm::CoverIndex);
  w.form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(w.form));
  // Ctrl+F brings the page and puts the keyboard in the field.
  QTest::keyClick(w.form, Qt::Key_F, Qt::ControlModifier);
  QCOMPARE(w.form->SSTab1()->currentIndex(), int(TessalyForm::GeneEditorIndex));
  QLineEdit* field = w.list().FilterField();
  QTRY_VERIFY(field->hasFocus());
  QTest::keyClicks(field, QStringLiteral("sugar"));
  QCOMPARE(w.Numbers(), QStringList{"005"});

  // Ctrl+A still closes every gene window from the field.
  w.form->Protocol().OpenView(*w.document().genome().Slot(1));
  QCOMPARE(w.OpenWindows(), 1);
  w.form->activateWindow();
  field->setFocus();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(w.OpenWindows(), 0);
  QCOMPARE(field->text(), QStringLiteral("sugar"));

  // Esc clears the filter.
  QTest::keyClick(field, Qt::Key_Escape);
  QCOMPARE(field->text(), QString());
  QCOMPARE(w.list().RowCount(), 6);
  QCOMPARE(w.Shown(), QString());

  // In the list too, Ctrl+A closes the windows and selects nothing more.
  w.form->Protocol().OpenView(*w.document().genome().Slot(1));
  w.form->activateWindow();
  QTreeView* list = w.list().GeneListListView();
  list->setFocus();
  w.list().SelectSlots({2});
  QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(w.OpenWindows(), 0);
  QCOMPARE(w.list().SelectedGeneIndexes(), std::vector<int>{2});
}

void GeneSelectionTest::selectAllAndDeleteIsOneUndoableStep() {
  SelectionWorld w(40);
  w.document().Rebuild([](Genome&, CaptionTable& captions) {
    // Lobes 1 and 2 share a key with gene 3: their deletes empty it.
    captions.SetGeneNotes(0, 0, 0, "{\\rtf1 kept}");
  });
  const std::string before = DocumentSnapshot(w.document());
  QUndoStack& history = w.document().undoStack();
  const int steps = history.count();

  w.world.Trigger("gappeSelectAll");
  QCOMPARE(int(w.list().SelectedGeneIndexes().size()), 42);
  w.world.prompts.answers = {Answer::Yes};
  w.form->Genes().Delete();
  // The genus is named and kept; one question for the rest.
  QCOMPARE(w.world.prompts.Texts(), (std::vector<std::string>{"You cannot delete the species/sex gene",
                                                               "Permanently delete 41 genes?"}));
  QCOMPARE(int(w.document().genome().GeneCount), 1);
  QCOMPARE(w.list().RowCount(), 1);
  QCOMPARE(history.count(), steps + 1);
  QCOMPARE(w.world.Action("gappeUndo")->text(), QStringLiteral("&Undo Delete 41 Genes"));
  const std::string after = DocumentSnapshot(w.document());

  history.undo();
  QCOMPARE(DocumentSnapshot(w.document()), before);
  QCOMPARE(w.list().RowCount(), 42);
  QCOMPARE(w.list().RowText(41, 4), QStringLiteral("Sugar sense"));
  history.redo();
  QCOMPARE(DocumentSnapshot(w.document()), after);
}

void GeneSelectionTest::deletingASelectionKeepsTheGenus() {
  SelectionWorld w;
  GeneListPage& list = w.list();
  // Only the genus and one other: the question names that gene.
  list.SelectSlots({0, 2});
  w.world.prompts.answers = {Answer::No};
  w.form->Genes().Delete();
  QCOMPARE(w.world.prompts.Texts(), (std::vector<std::string>{"You cannot delete the species/sex gene",
                                                               "Permanently delete gene 'lobe 002'?"}));
  QCOMPARE(int(w.document().genome().GeneCount), 6);

  // Genes 1, 3 and 5: later genes move down, each keeps its own caption.
  w.world.prompts.messages.clear();
  list.SelectSlots({1, 3, 5});
  w.world.prompts.answers = {Answer::Yes};
  w.form->Genes().Delete();
  QCOMPARE(w.world.prompts.Texts(), std::vector<std::string>{"Permanently delete 3 genes?"});
  QCOMPARE(w.Numbers(), (QStringList{"000", "001", "002"}));
  QCOMPARE(list.RowText(1, 4), QStringLiteral("lobe 002"));
  QCOMPARE(list.RowText(2, 4), QStringLiteral("lobe 004"));
  // The row after the first deleted one is current.
  QCOMPARE(list.SelectedGeneIndex(), 1);

  // Only the genus: said, nothing asked.
  w.world.prompts.messages.clear();
  list.SelectSlots({0});
  w.form->Genes().Delete();
  QCOMPARE(w.world.prompts.Texts(), std::vector<std::string>{"You cannot delete the species/sex gene"});
}

void GeneSelectionTest::editOpensUpToTenWindowsThenAsks_data() {
  QTest::addColumn<int>("selected");
  QTest::addColumn<int>("answer");
  QTest::addColumn<int>("opened");
  QTest::newRow("ten, not asked") << 10 << 0 << 10;
  QTest::newRow("twelve, Yes") << 12 << Answer::Yes << 12;
  QTest::newRow("twelve, No opens ten") << 12 << Answer::No << 10;
  QTest::newRow("twelve, Cancel") << 12 << Answer::Cancel << 0;
}

void GeneSelectionTest::editOpensUpToTenWindowsThenAsks() {
  QFETCH(int, selected);
  QFETCH(int, answer);
  QFETCH(int, opened);
  SelectionWorld w(12);
  std::vector<int> genes;
  for (int i = 1; i <= selected; ++i) genes.push_back(i);
  w.list().SelectSlots(genes);
  if (answer != 0) w.world.prompts.answers = {answer};
  w.form->Genes().Edit();
  QCOMPARE(w.OpenWindows(), opened);
  if (answer == 0) {
    QVERIFY(w.world.prompts.messages.empty());
  } else {
    QCOMPARE(w.world.prompts.Texts(), std::vector<std::string>{"Open 12 gene windows? No opens the first 10."});
    QCOMPARE(w.world.prompts.messages[0].code, MessageCode::Ask);
  }
  if (opened > 0) QVERIFY(w.form->Protocol().IsOpen(*w.document().genome().Slot(1)));
  w.form->Protocol().CloseAllGeneWindows();
}

void GeneSelectionTest::f1OpensTheFindAndSelectHelp() {
  // The page's help, which leads on to finding and selecting.
  SelectionWorld w;
  QTest::keyClick(w.list().FilterField(), Qt::Key_F1);
  HelpWindow* help = HelpWindow::Instance();
  QVERIFY(help != nullptr);
  QCOMPARE(QFileInfo(help->CurrentFile()).fileName(), QStringLiteral("editing.html"));
  QFile page(help->CurrentFile());
  QVERIFY(page.open(QIODevice::ReadOnly));
  QVERIFY(page.readAll().contains("href=\"genelist.html\""));
  help->close();
}

QTEST_MAIN(GeneSelectionTest)
#include "test_geneselection.moc"
