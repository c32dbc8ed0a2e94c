// The gene list and the gene commands: row texts and column widths,
// sorting and the link from a row to its gene, delete, rename, the new-gene
// dialog, the list's keys for them and the row selected after a new gene or
// a delete.

#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest>

#include "app/Ansi.h"
#include "app/Formatting.h"
#include "app/MainStatusBar.h"
#include "app/StatusTexts.h"
#include "app/TessalyForm.h"
#include "app/UserPrompts.h"
#include "genes/biochemistry/clsReceptor.h"
#include "genome/EditorProtocol.h"
#include "genome/GeneEditWindow.h"
#include "genome/GeneListPage.h"
#include "genome/GeneMenuActions.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/GenomeMenuActions.h"
#include "genome/NewGeneForm.h"
#include "genome/clsSpecies.h"
#include "support/HeaderOnlyWindow.h"
#include "support/ShellSteps.h"
#include "support/ShellWorld.h"

using namespace tessaly;
using tessaly::testing::HeaderOnlyWindow;
using tessaly::testing::List;
using tessaly::testing::SampleGenome;
using tessaly::testing::ShellWorld;

namespace {

// Runs the gene list and its commands in the main window, with user prompts answered from queues
// that the tests fill beforehand. Most tests build a ListWorld from (type, subtype, ID) triples,
// act through buttons, keys or the menu actions, and then compare row texts, the genome, the
// captions and the recorded prompts. Rows are found by the gene number they show, because sorting
// separates a row's position from its gene's slot. Gene members written directly do not reach the
// list by themselves; a rebuild or a row refresh has to follow. Captions are Windows-1252 bytes
// and are converted to Qt text before being compared with what the list shows.
QString Q(const std::string& s) { return FromAnsi(s); }

const std::filesystem::path Sample = SampleGenome();

// The main window on a genome with a genus gene and the given extra genes,
// each (type, subtype, ID), captioned "<slot> caption".
struct ListWorld {
  ShellWorld world;
  TessalyForm* form = nullptr;

  // The kinds must be registered before "New Genome", which opens the genus editor. Closing that
  // window again lets the tests count open windows from zero. The extra genes are added last,
  // behind the genus in slot 0.
  explicit ListWorld(const std::vector<std::array<int, 3>>& genes) {
    form = &world.Start();
    form->show();
    form->SSTab1()->setCurrentIndex(TessalyForm::GeneEditorIndex);
    for (const GeneKind& kind : GeneTypeRegistry::Kinds()) {
      if (IsKind<clsSpecies>(kind)) continue;
      form->Protocol().RegisterWindow(kind.type, kind.subtype,
                                      [](AppContext&, EditorProtocol& p) -> GeneEditWindow* { return new HeaderOnlyWindow(p); });
    }
    world.Trigger("gappfNewGenome");
    world.Trigger("gappwCloseAllGeneWindows");
    Setup([&genes](Genome& genome, CaptionTable& captions) {
      for (const auto& g : genes) {
        Gene* gene = genome.AddGene(GeneTypeRegistry::MakeGene(g[0], g[1]));
        gene->ID = static_cast<std::uint8_t>(g[2]);
        // The number in the caption is the slot, so the first extra gene reads "001 caption". The
        // table is keyed by type, subtype and ID: of two genes with the same key the later caption
        // replaces the earlier one, and both rows show it.
        captions.SetGeneCaption(g[0], g[1], g[2], ZeroPadded(gene->Numeric_ID, 3) + " caption");
      }
    });
  }

  AppContext& context() { return world.context(); }
  GeneListPage& list() { return *form->GeneList(); }
  QTreeView* view() { return list().GeneListListView(); }
  // Texts from the top row down, in the order the list is sorted at the moment. Read on column 0
  // it gives that order as gene numbers.
  QStringList Column(int column) {
    QStringList texts;
    for (int i = 0; i < list().RowCount(); ++i) texts << list().RowText(i, column);
    return texts;
  }
  // The list row showing the number, or -1.
  int Row(const QString& number) {
    for (int i = 0; i < list().RowCount(); ++i) {
      if (list().RowText(i, 0) == number) return i;
    }
    return -1;
  }
  // The number must be in the list; Row gives -1 for a missing one and that is passed on
  // unchecked, here and in RowRect and Select.
  QString Text(const QString& number, int column) { return list().RowText(Row(number), column); }
  QRect RowRect(const QString& number) { return view()->visualRect(view()->model()->index(Row(number), 0)); }
  void Select(const QString& number) { list().SelectRow(Row(number)); }
  // Changes the genome and captions outside the history, as a load would.
  void Setup(const GenomeDocument::Filler& change) { context().document.Rebuild(change); }
  const Genome& genome() { return context().document.genome(); }
  const CaptionTable& captions() { return context().document.captions(); }
  // Tests set a gene's members directly to prepare a row's texts.
  Gene* Slot(int i) { return const_cast<Gene*>(genome().Slot(i)); }
  bool IsOpen(const Gene* gene) { return form->Protocol().IsOpen(*gene); }
};

}  // namespace

// Each test builds its own window and genome, so the tests share no state and their order does not
// matter.
class GeneListTest : public QObject {
  Q_OBJECT

 private slots:
  void rowsShowTheSixColumns();
  void aRewrittenRowWidensTheTypeColumnToItsText();
  void typeColumnShowsItsLongestText();
  void sortingByTypeKeepsTheRowToGeneLink();
  void sortColumnSurvivesRebuilds();
  void descriptionsSortByTheirCharactersNotTheirBytes();
  void popUpMenuOffersTheCommandsWithEditAsDefault();
  void commandsNeedASelectedRow_data();
  void commandsNeedASelectedRow();
  void deleteRenumbersTheGenesAfterIt();
  void deleteRefusesTheGenusAndAsksFirst();
  void deleteBlanksOnlyASharedCaption_data();
  void deleteBlanksOnlyASharedCaption();
  void closingTheWindowOfADeletedGene();
  void abandoningClosesTheWindowOfADeletedGene();
  void renameSetsTheCaptionAndAlwaysRewritesTheRow();
  void renameSaysWhyWhenTheCaptionTableIsFull();
  void newGeneWithoutAGenomeOffersANewGenome();
  void newGeneDialogCreatesGenesOfTheChosenKind();
  void newGeneDialogRefusesTheGenusAndSurvivesACancelledName();
  void geneListKeysRunTheCommands();
  void newGeneIsSelectedAndDeleteSelectsTheNextRow();
};

void GeneListTest::rowsShowTheSixColumns() {
  ListWorld w({{1, 0, 4}, {0, 0, 0}, {2, 7, 0}});
  // The cast holds because slot 1 was made from the first triple, type 1 and subtype 0, which is
  // the receptor.
  auto* receptor = static_cast<clsReceptor*>(w.Slot(1));
  // Chem is an index into the table of chemical names; the name at 3 is what the type column adds
  // in brackets.
  receptor->Chem = 3;
  w.context().chemicals.Names[3] = "Glucose";
  receptor->Generation = 7;
  receptor->SwitchOn = 3;
  receptor->Mutability = 24;  // both sex bits: listed as male-only
  // This one bit alone lists the gene as female, while 24 above is 16 + 8 and lists as male.
  w.Slot(2)->Mutability = 16;
  // Comes after the direct writes on purpose: its rebuild is what brings the rows up to date with
  // them.
  w.Setup([](Genome& genome, CaptionTable& captions) {
    captions.SetGeneCaption(2, 7, 0, "");
    genome.AddGene(GeneTypeRegistry::MakeGene(1, 3));  // no caption at all
  });

  QCOMPARE(w.Column(0), (QStringList{"000", "001", "002", "003", "004"}));
  // Ages are padded with a blank to two places, so 7 reads " 7".
  QCOMPARE(w.Column(1), (QStringList{" 0", " 7", " 0", " 0", " 0"}));
  QCOMPARE(w.Column(2), (QStringList{"Embryo", "Adolescence", "Embryo", "Embryo", "Embryo"}));
  QCOMPARE(w.Column(3), (QStringList{"-", "m", "f", "-", "-"}));
  // An empty caption and a missing one differ: gene 3 has an entry with no text and shows nothing,
  // gene 4 has no entry and shows the placeholder.
  QCOMPARE(w.Column(4), (QStringList{"001 Header Gene", "001 caption", "002 caption", "", "<no caption>"}));
  QCOMPARE(w.Column(5), (QStringList{"Creature: Genus", "Biochemistry: Chemical Receptor (Glucose)", "Brain: Lobe",
                                     "Creature: Pigment Bleed", "Biochemistry: Chemical Half-Life"}));
  // A row's text cannot be typed over in place; a caption is changed through the rename command.
  QVERIFY(w.view()->editTriggers() == QAbstractItemView::NoEditTriggers);
}

void GeneListTest::aRewrittenRowWidensTheTypeColumnToItsText() {
  ListWorld w({{1, 0, 4}, {1, 0, 5}});
  QTreeView* view = w.view();
  const int before = view->columnWidth(5);
  auto* receptor = static_cast<clsReceptor*>(w.Slot(2));
  receptor->Chem = 3;
  // Eighty wide letters make this text longer than the others in the column, so refreshing this
  // one row has to widen it.
  w.context().chemicals.Names[3] = std::string(80, 'W');
  w.list().RefreshGeneRow(*receptor);
  const QString text = w.Text(QStringLiteral("002"), 5);
  QVERIFY(text.contains(QString(80, QLatin1Char('W'))));
  const int widened = view->columnWidth(5);
  QVERIFY(widened > before);
  QVERIFY(widened >= view->fontMetrics().horizontalAdvance(text));
  // As wide as measuring every row makes it.
  w.list().RefreshGeneList();
  // The single-row refresh and the full rebuild must agree on the width, or the column would jump
  // at the next rebuild.
  QCOMPARE(view->columnWidth(5), widened);
}

void GeneListTest::typeColumnShowsItsLongestText() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  // The file choice has to be prepared before LoadGenomeFile, which takes no path.
  world.ChooseOpen(Sample);
  QVERIFY(form.Document().LoadGenomeFile());
  GeneListPage* list = Page(world);
  QTreeView* view = list->GeneListListView();
  const int column = GeneListPage::TypeColumn;
  int widest = 0;
  for (int i = 0; i < list->RowCount(); ++i) {
    // Measured with the view's own font, since the same text has another width in another font.
    // The column may be wider than this, but not narrower.
    widest = std::max(widest, view->fontMetrics().horizontalAdvance(list->RowText(i, column)));
  }
  QVERIFY(view->columnWidth(column) >= widest);
}

void GeneListTest::sortingByTypeKeepsTheRowToGeneLink() {
  ListWorld w({{2, 3, 0}, {0, 0, 0}, {1, 2, 0}, {2, 0, 0}});
  QHeaderView* header = w.view()->header();
  // A real click on the header of column 5, so the test covers the header's connection to sorting
  // as well as the sort itself.
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(5) + 5, header->height() / 2));
  QCOMPARE(w.list().SortColumn(), 5);
  // The type texts sort as plain strings, which puts the genus, slot 0, in the third row.
  QCOMPARE(w.Column(5), (QStringList{"Biochemistry: Chemical Reaction", "Brain: Lobe", "Creature: Genus",
                                     "Creature: Pose (0)", "Creature: Stimulus"}));
  QCOMPARE(w.Column(0), (QStringList{"003", "002", "000", "001", "004"}));

  // The first row is gene 3 (the reaction), not gene 0.
  const QRect rect = w.view()->visualRect(w.view()->model()->index(0, 0));
  // A double-click starts with a press on the same row.
  QTest::mouseClick(w.view()->viewport(), Qt::LeftButton, {}, rect.center());
  QTest::mouseDClick(w.view()->viewport(), Qt::LeftButton, {}, rect.center());
  // The double-clicked row is at position 0 but shows gene 3. Opening the gene in slot 0 would
  // mean the row position had been taken for the slot.
  QVERIFY(w.IsOpen(w.Slot(3)));
  QCOMPARE(w.form->Protocol().OpenWindowCount(), 1);
  QVERIFY(!w.IsOpen(w.Slot(0)));

  // A second click on the same header keeps the order ascending.
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(5) + 5, header->height() / 2));
  QCOMPARE(w.Column(0), (QStringList{"003", "002", "000", "001", "004"}));
}

void GeneListTest::sortColumnSurvivesRebuilds() {
  ListWorld w({{2, 3, 0}, {0, 0, 0}, {1, 2, 0}});
  w.list().SortByColumn(5);
  // A rebuild makes the rows anew from the genome, in slot order; the chosen column has to be
  // applied again to arrive at the same order.
  w.list().RefreshGeneList();
  QCOMPARE(w.Column(0), (QStringList{"003", "002", "000", "001"}));
  w.list().SortByColumn(0);
  QCOMPARE(w.Column(0), (QStringList{"000", "001", "002", "003"}));
}

// Captions are Windows-1252 bytes; the list orders what it shows. Byte 0x80
// is the euro sign (U+20AC), which sorts after 0xE9 (U+00E9) and "z".
void GeneListTest::descriptionsSortByTheirCharactersNotTheirBytes() {
  ListWorld w({{0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}});
  w.Setup([](Genome&, CaptionTable& captions) {
    captions.SetGeneCaption(0, 0, 1, "\x80 euro");
    captions.SetGeneCaption(0, 0, 2, "\xE9t\xE9");
    captions.SetGeneCaption(0, 0, 3, "zebra");
    captions.SetGeneCaption(0, 0, 4, "Zebra");
  });
  w.list().SortByColumn(4);
  // By bytes, 0x80 would put gene 1 ahead of gene 2, whose caption starts with 0xE9; by characters
  // it comes last. Capital "Zebra" stands before "zebra" because upper-case letters have the lower
  // codes.
  QCOMPARE(w.Column(0), (QStringList{"000", "004", "003", "002", "001"}));
  QCOMPARE(w.Column(4), (QStringList{"001 Header Gene", "Zebra", "zebra", Q("\xE9t\xE9"), Q("\x80 euro")}));

  // A changed caption shows, and takes its sorted place on the next rebuild.
  w.Setup([](Genome&, CaptionTable& captions) { captions.SetGeneCaption(0, 0, 1, "0 first"); });
  // "0 first" goes ahead of "001 Header Gene": the first characters are equal, and in second place
  // a space sorts before "0".
  QCOMPARE(w.Column(0), (QStringList{"001", "000", "004", "003", "002"}));
  QCOMPARE(w.Text(QStringLiteral("001"), 4), QStringLiteral("0 first"));
}

void GeneListTest::popUpMenuOffersTheCommandsWithEditAsDefault() {
  ListWorld w({});
  QMenu* popup = w.list().GenePopUpMenu();
  QStringList items;
  for (QAction* a : popup->actions()) items << (a->isSeparator() ? QStringLiteral("-") : a->text());
  QCOMPARE(items, (QStringList{"&Edit", "&Rename", "&Delete", "-", "&New Gene"}));
  QCOMPARE(popup->defaultAction()->text(), QStringLiteral("&Edit"));

  w.Select(QStringLiteral("000"));
  // The release of the right button is what brings up the menu, so no press is needed. The menu
  // must open without blocking, or the test would not get to the next line.
  QTest::mouseRelease(w.view()->viewport(), Qt::RightButton, {}, w.RowRect(QStringLiteral("000")).center());
  QVERIFY(popup->isVisible());
  popup->hide();
  // Triggers the default action itself, without a click on the menu. It works on the row selected
  // above, here the genus.
  popup->defaultAction()->trigger();
  QVERIFY(w.IsOpen(w.Slot(0)));
}

// The rows hold the object names of the buttons, by which the test finds them in the form.
void GeneListTest::commandsNeedASelectedRow_data() {
  QTest::addColumn<QString>("button");
  QTest::newRow("edit") << QStringLiteral("EditGeneCommand");
  QTest::newRow("delete") << QStringLiteral("DeleteGeneCommand");
  QTest::newRow("rename") << QStringLiteral("RenameGeneCommand");
}

void GeneListTest::commandsNeedASelectedRow() {
  QFETCH(QString, button);
  ListWorld w({{0, 0, 0}});
  // In Qt this empties the selection but leaves the current row in place, so the commands have to
  // go by the selection to notice that nothing is chosen.
  w.view()->clearSelection();
  w.form->findChild<QPushButton*>(button)->click();
  QCOMPARE(w.world.prompts.Texts(), std::vector<std::string>{"No gene selected"});
  QCOMPARE(w.world.prompts.messages[0].code, MessageCode::Exclamation);
  // Rename must check the selection before it asks for a name; the unchanged count of 2 covers
  // delete.
  QVERIFY(w.world.prompts.inputPrompts.empty());
  QCOMPARE(w.genome().GeneCount, std::int16_t{2});
}

void GeneListTest::deleteRenumbersTheGenesAfterIt() {
  ListWorld w({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}, {0, 0, 5}, {0, 0, 6}, {0, 0, 7}, {0, 0, 8}});
  // The pointers from before the delete show that the later genes are moved and not made anew: the
  // object from slot 4 must turn up in slot 3 with number 3.
  std::vector<Gene*> before;
  for (int i = 0; i < 10; ++i) before.push_back(w.Slot(i));
  // The selection is made in a list sorted by caption, so the command has to find the gene through
  // its row and not by slot order.
  w.list().SortByColumn(4);
  w.Select(QStringLiteral("003"));
  w.world.prompts.answers = {Answer::Yes};
  w.form->findChild<QPushButton*>(QStringLiteral("DeleteGeneCommand"))->click();

  QCOMPARE(w.world.prompts.Texts(), std::vector<std::string>{"Permanently delete gene '003 caption'?"});
  QCOMPARE(w.world.prompts.messages[0].code, MessageCode::Ask);
  QCOMPARE(w.genome().GeneCount, std::int16_t{9});
  for (int i = 3; i < 9; ++i) {
    QCOMPARE(w.Slot(i), before[static_cast<std::size_t>(i) + 1]);
    QCOMPARE(int(w.Slot(i)->Numeric_ID), i);
  }
  QCOMPARE(w.list().RowCount(), 9);
  QCOMPARE(w.Text(QStringLiteral("003"), 4), QStringLiteral("004 caption"));  // gene 4 is now number 3
  // Nine genes are left, numbered 000 to 008, so the old last number must be gone.
  QCOMPARE(w.Row(QStringLiteral("009")), -1);
}

void GeneListTest::deleteRefusesTheGenusAndAsksFirst() {
  ListWorld w({{0, 0, 0}});
  w.Select(QStringLiteral("000"));
  // No answer is queued: the genus is refused outright, without the question whether to delete it.
  w.form->findChild<QPushButton*>(QStringLiteral("DeleteGeneCommand"))->click();
  QCOMPARE(w.world.prompts.Texts(), std::vector<std::string>{"You cannot delete the species/sex gene"});
  QCOMPARE(w.world.prompts.messages[0].code, MessageCode::Stop);

  // The row is selected anew for each answer, so the second round does not depend on what the
  // first left selected.
  for (int answer : {Answer::No, Answer::Cancel}) {
    w.Select(QStringLiteral("001"));
    w.world.prompts.answers = {answer};
    w.form->findChild<QPushButton*>(QStringLiteral("DeleteGeneCommand"))->click();
    QCOMPARE(w.genome().GeneCount, std::int16_t{2});
  }
}

void GeneListTest::deleteBlanksOnlyASharedCaption_data() {
  QTest::addColumn<int>("otherId");
  QTest::addColumn<QString>("captionAfter");
  QTest::addColumn<QString>("notesAfter");
  // With ID 0 both lobes have the same key, and deleting the first blanks the caption and notes
  // they share. With ID 1 the key belongs to the deleted gene alone, and its texts stay in the
  // table.
  QTest::newRow("shared key") << 0 << QString() << QString();
  QTest::newRow("unique key") << 1 << QStringLiteral("the lobe") << QStringLiteral("{\\rtf1 notes}");
}

void GeneListTest::deleteBlanksOnlyASharedCaption() {
  QFETCH(int, otherId);
  QFETCH(QString, captionAfter);
  QFETCH(QString, notesAfter);
  ListWorld w({{0, 0, 0}, {0, 0, otherId}});
  // Set after the fixture is built, because with a shared key the fixture's second caption has
  // already replaced the first.
  w.Setup([](Genome&, CaptionTable& table) {
    table.SetGeneCaption(0, 0, 0, "the lobe");
    table.SetGeneNotes(0, 0, 0, "{\\rtf1 notes}");
  });
  const CaptionTable& captions = w.captions();
  w.Select(QStringLiteral("001"));
  w.world.prompts.answers = {Answer::Yes};
  w.form->findChild<QPushButton*>(QStringLiteral("DeleteGeneCommand"))->click();
  QCOMPARE(w.genome().GeneCount, std::int16_t{2});
  // Read by key and not through a gene, since in the unique case no gene with this key is left in
  // the genome.
  QCOMPARE(Q(captions.GetGeneCaption(0, 0, 0)), captionAfter);
  QCOMPARE(Q(captions.GetGeneNotes(0, 0, 0)), notesAfter);
  QVERIFY(captions.Find(0, 0, 0) >= 0);  // the entry itself stays
}

void GeneListTest::closingTheWindowOfADeletedGene() {
  ListWorld w({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {1, 0, 0}});
  Gene* deleted = w.Slot(2);
  w.form->Protocol().OpenView(*deleted);
  w.Select(QStringLiteral("002"));
  w.world.prompts.answers = {Answer::Yes};
  w.form->Genes().Delete();
  // The open window keeps the deleted gene usable after it has left the genome, which is why the
  // pointer may still be passed on below. IndexOf then finds no slot for it.
  QVERIFY(w.IsOpen(deleted));
  QCOMPARE(w.genome().IndexOf(deleted), -1);

  // Gene 3 moved into slot 2; closing the old window rewrites row "002"
  // with the gene now in that slot.
  w.Slot(2)->Generation = 42;
  w.form->Protocol().WindowOf(*deleted)->btnOk->click();
  // The one message is the delete question; closing the window adds none as long as a row "002"
  // exists.
  QVERIFY(w.world.prompts.messages.size() == 1);
  QCOMPARE(w.Text(QStringLiteral("002"), 1), QStringLiteral(" 42"));
  QVERIFY(w.context().SummaryStale);

  // The last gene's window: its number has no row any more.
  Gene* last = w.Slot(3);
  w.form->Protocol().OpenView(*last);
  w.Select(QStringLiteral("003"));
  w.world.prompts.answers = {Answer::Yes};
  w.form->Genes().Delete();
  w.world.prompts.messages.clear();
  w.form->Protocol().WindowOf(*last)->btnOk->click();
  QCOMPARE(w.world.prompts.Texts(), std::vector<std::string>{"Error finding gene key 003. Possible fatal error."});
  QCOMPARE(w.world.prompts.messages[0].code, MessageCode::Stop);
  ShellWorld::FlushDeletes();
}

void GeneListTest::abandoningClosesTheWindowOfADeletedGene() {
  ListWorld w({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
  Gene* deleted = w.Slot(2);
  w.form->Protocol().OpenView(*deleted);
  w.Select(QStringLiteral("002"));
  w.world.prompts.answers = {Answer::Yes};
  w.form->Genes().Delete();
  QVERIFY(w.IsOpen(deleted));

  // "New Genome" abandons the genome the deleted gene came from: its window
  // goes with it and never touches the new genome's list. The delete left
  // the genome changed, so saving it is offered (and declined).
  w.world.prompts.messages.clear();
  // The answers are used in the order of the questions: yes to abandoning the genome, no to saving
  // it.
  w.world.prompts.answers = {Answer::Yes, Answer::No};
  w.world.Trigger("gappfNewGenome");
  QCOMPARE(w.genome().GeneCount, std::int16_t{1});
  QCOMPARE(w.form->Protocol().OpenWindowCount(), 1);  // the new genus editor only
  QCOMPARE(w.world.prompts.Texts(),
           (std::vector<std::string>{"This operation will abandon the existing genome. Sure?",
                                     "The genome has changed. Save changes?"}));
  ShellWorld::FlushDeletes();
}

void GeneListTest::renameSetsTheCaptionAndAlwaysRewritesTheRow() {
  ListWorld w({{0, 0, 0}});
  w.Select(QStringLiteral("001"));
  // The queued name stands for what the user types; the prompt's text, title and suggested name
  // are recorded and checked below.
  w.world.prompts.inputs = {"Visual cortex"};
  w.form->findChild<QPushButton*>(QStringLiteral("RenameGeneCommand"))->click();
  QCOMPARE(w.world.prompts.inputPrompts, std::vector<std::string>{"Rename Gene '001 caption'"});
  QCOMPARE(w.world.prompts.inputTitles, std::vector<std::string>{"Rename Gene"});
  QCOMPARE(w.world.prompts.inputDefaults, std::vector<std::string>{"001 caption"});
  QCOMPARE(w.Text(QStringLiteral("001"), 4), QStringLiteral("Visual cortex"));
  QCOMPARE(w.captions().GetGeneCaption(0, 0, 0), std::string("Visual cortex"));
  QVERIFY(w.context().SummaryStale);

  // Cancel changes no caption but still marks the summary stale and
  // rewrites the row.
  w.context().SummaryStale = false;
  // Changed directly so that the rewrite can be seen: the row shows "Adult" only if the cancelled
  // rename refreshed it.
  w.Slot(1)->SwitchOn = 4;
  // The one queued name has been used, so this prompt counts as cancelled.
  w.form->Genes().Rename();
  QCOMPARE(w.captions().GetGeneCaption(0, 0, 0), std::string("Visual cortex"));
  QVERIFY(w.context().SummaryStale);
  QCOMPARE(w.Text(QStringLiteral("001"), 2), QStringLiteral("Adult"));
  QVERIFY(w.world.prompts.messages.empty());
}

void GeneListTest::renameSaysWhyWhenTheCaptionTableIsFull() {
  ListWorld w({{0, 0, 7}, {0, 0, 8}});
  // Gene 001's key has its entry; other keys fill the table, none of them
  // gene 002's.
  w.Setup([](Genome&, CaptionTable& captions) {
    captions.Clear();
    captions.SetGeneCaption(0, 0, 7, "001 caption");
    // Adds entries under one key after another until the table is full, whatever its capacity is;
    // the entry for ID 7 went in before them and so has its place.
    for (int i = 0; captions.Count() < CaptionTable::Capacity; ++i) captions.SetGeneCaption(2, 7, i, "x");
  });
  QCOMPARE(w.captions().Count(), CaptionTable::Capacity);
  QCOMPARE(w.captions().Find(0, 0, 8), -1);

  w.Select(QStringLiteral("002"));
  // This name is not taken by the first rename, which stops before asking. It stays queued and is
  // used by the second rename below, hence "Never kept" as the expected caption there.
  w.world.prompts.inputs = {"Never kept"};
  // Shows that the row is rewritten even when the rename is refused.
  w.Slot(2)->SwitchOn = 4;
  w.form->Genes().Rename();
  QCOMPARE(w.world.prompts.Texts(), std::vector<std::string>{GeneActionText::RenameTableFull()});
  QCOMPARE(w.world.prompts.messages[0].code, MessageCode::Exclamation);
  QVERIFY(w.world.prompts.inputPrompts.empty());  // no name asked for that cannot be kept
  QCOMPARE(w.Text(QStringLiteral("002"), 2), QStringLiteral("Adult"));
  QCOMPARE(w.Text(QStringLiteral("002"), 4), QString::fromLatin1(CaptionTable::NoCaption));

  // A gene whose key has its entry is renamed as ever.
  w.world.prompts.messages.clear();
  w.Select(QStringLiteral("001"));
  w.form->Genes().Rename();
  QCOMPARE(w.captions().GetGeneCaption(0, 0, 7), std::string("Never kept"));
  QVERIFY(w.world.prompts.messages.empty());
}

void GeneListTest::newGeneWithoutAGenomeOffersANewGenome() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  // Declining leaves the program without a genome, so the same question can be put again below.
  world.prompts.answers = {Answer::No};
  form.GeneList()->findChild<QPushButton*>(QStringLiteral("NewGeneCommand"))->click();
  QCOMPARE(world.prompts.Texts(),
           std::vector<std::string>{"No valid genome initialised. Do you want me to do this for you?"});
  QCOMPARE(world.context().document.genome().GeneCount, std::int16_t{0});

  world.prompts.answers = {Answer::Yes};
  form.Genes().New();
  QCOMPARE(world.context().document.genome().GeneCount, std::int16_t{1});
  QVERIFY(form.Protocol().IsOpen(*world.context().document.genome().Slot(0)));
  // Accepting makes the genome and opens the genus editor, but does not go on to the new-gene
  // dialog; that takes a second New.
  QVERIFY(form.Genes().NewGeneDialog() == nullptr);
  QCOMPARE(form.StatusPanels()->Panel1Text(), QStringLiteral("Un-named Genome"));
}

void GeneListTest::newGeneDialogCreatesGenesOfTheChosenKind() {
  ListWorld w({{0, 0, 0}});
  w.form->Genes().New();
  NewGeneForm* dialog = w.form->Genes().NewGeneDialog();
  QVERIFY(dialog != nullptr && dialog->isVisible());
  QCOMPARE(dialog->windowTitle(), QStringLiteral("New Gene"));
  QComboBox* kinds = dialog->GeneTypeCombo();
  QCOMPARE(kinds->count(), 14);
  // The entries are numbered through across all types, so an index here is not a subtype: lobe is
  // 0 and pose is 9.
  QCOMPARE(kinds->currentIndex(), 0);
  QCOMPARE(kinds->itemText(5), QStringLiteral("Chemical Initial Concentrations"));

  // "&Create": a second lobe gets the lowest free ID (1) and its editor.
  w.world.prompts.inputs = {"Second lobe"};
  dialog->findChild<QPushButton*>(QStringLiteral("btnCreateGene"))->click();
  QCOMPARE(w.world.prompts.inputTitles, std::vector<std::string>{"Name Gene"});
  QCOMPARE(w.world.prompts.inputPrompts,
           std::vector<std::string>{
               "Enter a caption for new Brain Lobe gene or press 'Ok' for default name '<no caption> - Brain Lobe'"});
  QCOMPARE(w.genome().GeneCount, std::int16_t{3});
  Gene* created = w.Slot(2);
  QCOMPARE(int(created->ID), 1);
  QVERIFY(w.IsOpen(created));
  // The stored caption is put together from the ID in three digits, the typed name and the kind,
  // so ID 1 gives "001 Second lobe - Brain Lobe".
  QCOMPARE(w.Text(QStringLiteral("002"), 4), QStringLiteral("001 Second lobe - Brain Lobe"));
  QCOMPARE(w.list().RowCount(), 3);
  QVERIFY(w.context().SummaryStale);
  // The space shown must follow from the genome's length with the new gene already in it.
  QCOMPARE(w.form->StatusPanels()->Panel2Text(), Q(StatusTexts::SpaceRemaining(w.genome().SerialisedLength())));
  QVERIFY(dialog->isVisible());

  // "C&reate and Close" with a pose: the row lands at its sorted place.
  w.list().SortByColumn(5);
  kinds->setCurrentIndex(9);
  w.world.prompts.inputs = {"Sitting"};
  dialog->findChild<QPushButton*>(QStringLiteral("btnCreateAndClose"))->click();
  QCOMPARE(w.genome().GeneCount, std::int16_t{4});
  // Sorted by type, the two lobes come first and keep their number order, then the genus, then the
  // new pose. Added at the end of the list, 003 would stand last here too, but 000 would not stand
  // third.
  QCOMPARE(w.Column(0), (QStringList{"001", "002", "000", "003"}));
  QVERIFY(w.form->Genes().NewGeneDialog() == nullptr);
  ShellWorld::FlushDeletes();
}

void GeneListTest::newGeneDialogRefusesTheGenusAndSurvivesACancelledName() {
  ListWorld w({});
  w.form->Genes().New();
  NewGeneForm* dialog = w.form->Genes().NewGeneDialog();
  dialog->GeneTypeCombo()->setCurrentIndex(NewGeneForm::GenusEntry);
  // Even the button that closes the dialog must leave it open after a refusal, as the test goes on
  // to use the same dialog.
  dialog->findChild<QPushButton*>(QStringLiteral("btnCreateAndClose"))->click();
  QCOMPARE(w.world.prompts.Texts(), std::vector<std::string>{"Cannot create second Genus gene"});
  QCOMPARE(w.world.prompts.messages[0].code, MessageCode::Exclamation);
  QVERIFY(w.world.prompts.inputPrompts.empty());

  // Cancel in "Name Gene": no gene, no row, the dialog stays open.
  dialog->GeneTypeCombo()->setCurrentIndex(3);
  // No name is queued, so the prompt counts as cancelled.
  dialog->findChild<QPushButton*>(QStringLiteral("btnCreateAndClose"))->click();
  QCOMPARE(w.world.prompts.inputPrompts.size(), std::size_t{1});
  QCOMPARE(w.genome().GeneCount, std::int16_t{1});
  QCOMPARE(w.list().RowCount(), 1);
  QVERIFY(w.form->Genes().NewGeneDialog() == dialog);
  QVERIFY(dialog->isVisible());

  // The 14 entries run from 0 to 13, so 14 is the first number past the end; it must be refused
  // with a message and not be looked up.
  QVERIFY(!w.form->Genes().CreateFromDialog(14, false));
  QCOMPARE(w.world.prompts.Texts().back(), std::string("Can't create a gene of type 14"));

  // Abandoning the genome closes the dialog.
  w.world.Trigger("gappfNewGenome");
  QVERIFY(w.form->Genes().NewGeneDialog() == nullptr);
  ShellWorld::FlushDeletes();
}

void GeneListTest::geneListKeysRunTheCommands() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  world.ChooseOpen(Sample);
  QVERIFY(form.Document().LoadGenomeFile());
  QTreeView* list = List(world);
  // The list has not been sorted since loading, so row 1 shows the gene in slot 1.
  Page(world)->SelectRow(1);
  const Gene* gene = world.context().document.genome().Slot(1);

  QTest::keyClick(list, Qt::Key_Return);
  QVERIFY(form.Protocol().IsOpen(*gene));
  // Closed before the next key so that the editor does not stay open through the remaining
  // commands.
  form.Protocol().CloseAllGeneWindows();

  QTest::keyClick(list, Qt::Key_F2);
  // No name is queued and the rename ends as cancelled; the recorded title is enough to show that
  // F2 started it.
  QCOMPARE(world.prompts.inputTitles, std::vector<std::string>{"Rename Gene"});

  world.prompts.messages.clear();
  QTest::keyClick(list, Qt::Key_Delete);  // answered Cancel: nothing goes
  QCOMPARE(world.prompts.messages.size(), std::size_t{1});
  QVERIFY(Q(world.prompts.messages[0].text).startsWith(QStringLiteral("Permanently delete gene '")));
  // Compares the pointer: the same object must still be in slot 1, not merely some gene.
  QCOMPARE(world.context().document.genome().Slot(1), gene);

  QTest::keyClick(list, Qt::Key_Insert);
  QVERIFY(form.Genes().NewGeneDialog() != nullptr);
  QVERIFY(form.Genes().NewGeneDialog()->isVisible());
  // The dialog stays open after the key and does not block the test, so it is closed here by hand.
  form.Genes().CloseNewGeneDialog();
}

void GeneListTest::newGeneIsSelectedAndDeleteSelectsTheNextRow() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  world.ChooseOpen(Sample);
  QVERIFY(form.Document().LoadGenomeFile());
  form.show();
  form.SSTab1()->setCurrentIndex(TessalyForm::GeneEditorIndex);
  GeneListPage* list = Page(world);
  QTreeView* view = list->GeneListListView();
  // The check on the visible area below needs a view that has been laid out, so the test waits
  // until it is on screen.
  QTRY_VERIFY(view->isVisible());
  // Taken before the new gene is made. Slots count from 0, so this is also the slot of the gene
  // added at the end.
  const int count = world.context().document.genome().GeneCount;

  world.prompts.inputs.push_back("A new lobe");
  QVERIFY(form.Genes().CreateFromDialog(0, false));
  QCOMPARE(form.GeneList()->SelectedGeneIndex(), count);
  // Selecting the row is not enough: the list must also have scrolled, since in a long genome the
  // last row lies below the visible part.
  QVERIFY(view->visualRect(view->currentIndex()).intersects(view->viewport()->rect()));
  form.Protocol().CloseAllGeneWindows();

  // Deleting row 3 selects the row that takes its place; the last row's
  // delete selects the new last row.
  list->SelectRow(3);
  world.prompts.answers = {Answer::Yes};
  QTest::keyClick(view, Qt::Key_Delete);
  QCOMPARE(list->CurrentRow(), 3);
  QCOMPARE(form.GeneList()->SelectedGeneIndex(), 3);
  list->SelectRow(list->RowCount() - 1);
  world.prompts.answers = {Answer::Yes};
  QTest::keyClick(view, Qt::Key_Delete);
  // RowCount is read again after the delete, so the expected row is one less than the row that was
  // selected.
  QCOMPARE(list->CurrentRow(), list->RowCount() - 1);
}

QTEST_MAIN(GeneListTest)
#include "test_genelist.moc"
