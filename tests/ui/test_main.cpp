// The main window: start-up order and the first-run welcome, the tabs,
// menus and status bar, the window-count caption and the close sequence.

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <filesystem>

#include "analysis/GenotypePage.h"
#include "app/Ansi.h"
#include "app/ApplicationStyle.h"
#include "app/DeferredPage.h"
#include "app/MainStatusBar.h"
#include "app/ProcessingForm.h"
#include "app/StatusTexts.h"
#include "app/TessalyForm.h"
#include "app/UserPrompts.h"
#include "genome/EditorProtocol.h"
#include "genome/GeneEditWindow.h"
#include "genome/GeneListPage.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/GenomeMenuActions.h"
#include "link/ExportPage.h"
#include "names/ChemicalPage.h"
#include "names/NameListFile.h"
#include "names/NameListView.h"
#include "names/PosePage.h"
#include "settings/RegistryAccess.h"
#include "support/ShellWorld.h"

using namespace tessaly;
using tessaly::testing::ShellWorld;
namespace fs = std::filesystem;

Q_DECLARE_METATYPE(std::string)

namespace {
// The program's texts are ANSI std::strings; converting them lets QCOMPARE print both sides
// readably when they differ.
QString Q(const std::string& s) { return FromAnsi(s); }
}  // namespace

// Each test makes a ShellWorld, prepares folders and settings, and calls Start, which returns the
// main form. Prompts are recorded in world.prompts.messages instead of waiting for a user, and
// replies are taken from world.prompts.answers, so a test must queue its answers before the action
// that asks. Settings and files that start-up reads must likewise be in place before Start.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // --- Start-up ---
  void startupLoadsListsBeforeWelcomeAndWelcomesOnce();
  void welcomeDependsOnTheInstalledSetting_data();
  void welcomeDependsOnTheInstalledSetting();
  void startupLeavesAnEmptyDocumentAndFilledPages();
  void aMissingProgramFolderIsOneWarning();

  // --- Window layout ---
  void tabsAreTheSixPagesInOrder();
  void pagesBehindTheCoverAreBuiltWhenFirstShown();
  void aGenomeLoadedBeforeTheListIsBuiltIsCountedAndListed();
  void theMenuBarArrowIsLoadedWhenFirstDrawn();
  void menusHaveTheirCaptionsShortcutsAndSeparators();
  void fileStatusKeepsTheLastTwentyCharacters_data();
  void fileStatusKeepsTheLastTwentyCharacters();
  void everySliderReadoutFitsStatusPanel2();

  // --- Commands with no genome ---
  void saveAndChromosomeMapRefuseAnEmptyGenome();

  // --- Window-count caption ---
  void captionCountsOpenEditorWindowsAndCloseAllEmptiesIt();

  // --- Genotype tab ---
  void selectingTheGenotypeTabRecomputesOnlyWhenStale();

  // --- Close sequence ---
  void closingBeforeStartupEndsAsksNothing();
  void answeringNoToQuitKeepsRunning();
  void quittingClosesEditorsKeepsTheirEditsAndWritesSettings();
  void changedListsAreOfferedForSaving_data();
  void changedListsAreOfferedForSaving();

  // --- Busy dialog ---
  void busyDialogHasItsFixedTextsAndMovesOnlyWhileVisible();
};

void MainWindowTest::startupLoadsListsBeforeWelcomeAndWelcomesOnce() {
  ShellWorld world(false);
  // With all three files gone, each loader has to report its own loss. The order of those messages
  // then shows the order of loading, and that the welcome comes after it.
  for (const char* name : {"chemicals.txt", "posename.txt", "scriptnames.txt"}) fs::remove(world.appDirectory / name);
  world.Start();
  const std::vector<std::string> texts = world.prompts.Texts();
  QCOMPARE(texts.size(), std::size_t{4});
  QCOMPARE(Q(texts[0]), QStringLiteral("Could not find 'chemicals.txt', using numeric substitutes."));
  QCOMPARE(Q(texts[1]), QStringLiteral("Could not find 'posenames.txt', using numeric substitutes."));
  QCOMPARE(Q(texts[2]), QStringLiteral("Could not find 'scriptnames.txt'--no autoscripts loaded"));
  QCOMPARE(Q(texts[3]), Q(WelcomeText()));
  QCOMPARE(world.prompts.messages[3].code, MessageCode::Information);
  // Start-up stores the setting itself, which is what keeps the welcome from returning in the
  // second run below.
  QCOMPARE(world.Setting("Installed"), std::string("yes"));

  // The list pages show what was loaded when the welcome came up.
  QCOMPARE(world.form().Chemicals()->ChemCountLabel()->text(),
           QStringLiteral(" 1 chemical(s) in use, 255 slots free"));

  // Stopping and starting the same world keeps its folder and settings. The messages are cleared
  // so that the welcome of the first run is not found again; other messages are allowed in the
  // second.
  world.Stop();
  world.prompts.messages.clear();
  world.Start();
  for (const auto& text : world.prompts.Texts()) QVERIFY(text != WelcomeText());
}

void MainWindowTest::welcomeDependsOnTheInstalledSetting_data() {
  QTest::addColumn<QString>("stored");
  QTest::addColumn<bool>("welcome");
  QTest::newRow("no") << QStringLiteral("no") << true;
  // The comparison is exact and case-sensitive: "no" brings the welcome, while "No" and an empty
  // value do not.
  QTest::newRow("No") << QStringLiteral("No") << false;
  QTest::newRow("empty") << QString() << false;
  QTest::newRow("yes") << QStringLiteral("yes") << false;
}

void MainWindowTest::welcomeDependsOnTheInstalledSetting() {
  QFETCH(QString, stored);
  QFETCH(bool, welcome);
  ShellWorld world(false);
  world.SetSetting("Installed", stored.toStdString());
  world.Start();
  bool shown = false;
  // Looks through all the messages because the welcome need not be the only one.
  for (const auto& text : world.prompts.Texts()) shown = shown || text == WelcomeText();
  QCOMPARE(shown, welcome);
  // Holds for each row, so start-up also turns "No" and an empty value into "yes" although it
  // shows no welcome for them.
  QCOMPARE(world.Setting("Installed"), std::string("yes"));
}

void MainWindowTest::aMissingProgramFolderIsOneWarning() {
  ShellWorld world;
  // Must be done before Start, which reads the folder. The subfolder is never created.
  world.appDirectory = world.appDirectory / "missing";
  world.Start();
  const std::vector<std::string> texts = world.prompts.Texts();
  // One warning stands for the whole folder; the three messages about separate list files must not
  // follow it.
  QCOMPARE(texts.size(), std::size_t{1});
  const std::string start = "The program folder '" + PathText(world.appDirectory) + "' does not exist";
  // rfind with position 0 can match only at the start, so this is a prefix test. The rest of the
  // message may change without breaking it.
  QVERIFY2(texts[0].rfind(start, 0) == 0, texts[0].c_str());
  QCOMPARE(world.prompts.messages[0].code, MessageCode::Exclamation);
  // The window still comes up with a usable list: one chemical and 255 free slots make up the full
  // 256.
  QCOMPARE(world.form().Chemicals()->ChemCountLabel()->text(),
           QStringLiteral(" 1 chemical(s) in use, 255 slots free"));
}

void MainWindowTest::startupLeavesAnEmptyDocumentAndFilledPages() {
  ShellWorld world;
  // Stored before Start so that the check on prefs.Company proves start-up reads the settings.
  world.SetSetting("Company", "Acme");
  TessalyForm& form = world.Start();
  QVERIFY(world.prompts.messages.empty());
  AppContext& context = world.context();
  QVERIFY(context.StartupComplete);
  QVERIFY(context.LastGenomeDirectory.empty());
  QCOMPARE(context.registry.prefs.Company, std::string("Acme"));
  QCOMPARE(context.cascade.counter, 999);
  QCOMPARE(context.document.genome().GeneCount, std::int16_t{0});
  QCOMPARE(form.windowTitle(), QStringLiteral("Tessaly"));
  QCOMPARE(form.SSTab1()->currentIndex(), 0);
  QCOMPARE(form.StatusPanels()->Panel1Text(), QStringLiteral("No genome loaded"));
  QCOMPARE(form.StatusPanels()->Panel2Text(), QStringLiteral("No slider data"));
  QCOMPARE(form.StatusPanels()->Panel3Text(), QStringLiteral("Press F1 for help"));
  QCOMPARE(form.GeneList()->RowCount(), 0);
  QCOMPARE(form.Genotype()->GeneticSummaryLabel()->text(), QStringLiteral("No Genome Loaded"));
  QCOMPARE(form.Genotype()->BrainLobeSummaryLabel()->text(), QStringLiteral("No Genome Loaded"));
  // Checked only for having some text, so a new version number does not break the test.
  QVERIFY(!form.findChild<QLabel*>(QStringLiteral("VersionLabel"))->text().isEmpty());

  // No tab has been selected in this test, so the form's accessors must hand out pages that are
  // already built and filled. The chemical and pose lists show their free slots too, hence the
  // fixed 256 and 100 rows.
  QCOMPARE(form.Chemicals()->ChemicalListView()->topLevelItemCount(), 256);
  QCOMPARE(form.Chemicals()->ChemicalListView()->topLevelItem(0)->text(0), QStringLiteral(" 0"));
  QCOMPARE(form.Chemicals()->ChemCountLabel()->text(), Q(context.chemicals.CountText()));
  QCOMPARE(form.Poses()->PoseListView()->topLevelItemCount(), 100);
  QCOMPARE(form.Poses()->PoseCountLabel()->text(), Q(context.poses.CountText()));
  // Unlike the chemical and pose lists, this one has rows for the scripts in use alone, so its
  // length is compared with the count.
  QCOMPARE(form.Export()->ScriptListView()->topLevelItemCount(), context.scripts.UsedScriptCount);
  QCOMPARE(form.Export()->ScriptStatusLabel()->text(), Q(context.scripts.CountText()));
  QCOMPARE(form.Export()->SexCombo()->currentText(), QStringLiteral("Either"));
  QCOMPARE(form.Export()->EggColourCombo()->currentText(), QStringLiteral("Light green speckled"));
  QCOMPARE(form.Export()->EggColourCombo()->count(), 6);
  QCOMPARE(form.Export()->EggPosition(), 0);
}

void MainWindowTest::theMenuBarArrowIsLoadedWhenFirstDrawn() {
  ApplicationStyle style;
  // The wrapped style is the yardstick: whatever the deferred icon returns must equal what this
  // one gives directly.
  QStyle& base = *style.baseStyle();
  const QIcon deferred = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  const QIcon direct = base.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  QVERIFY(!deferred.isNull());
  QCOMPARE(deferred.availableSizes(), direct.availableSizes());
  for (const int side : {8, 16, 24}) {
    QCOMPARE(deferred.actualSize(QSize(side, side)), direct.actualSize(QSize(side, side)));
    QCOMPARE(deferred.pixmap(side).toImage(), direct.pixmap(side).toImage());
    // A device pixel ratio of 2.0 asks for twice the pixels at the same size, which a deferred
    // icon could easily lose by loading at ratio 1.
    QCOMPARE(deferred.pixmap(QSize(side, side), 2.0).toImage(), direct.pixmap(QSize(side, side), 2.0).toImage());
  }
  // Nothing is loaded until the arrow is measured or drawn.
  auto* engine = new DeferredStandardIcon(&base, QStyle::SP_ToolBarHorizontalExtensionButton);
  // The icon takes ownership of the engine, so the raw pointer is good only while the icon lives
  // and must not be deleted here.
  const QIcon arrow(engine);
  QVERIFY(!engine->Loaded());
  // isNull is asked of the engine, which must answer "not null" without loading. Otherwise the
  // mere check for an icon would undo the deferral.
  QVERIFY(!arrow.isNull());
  QVERIFY(!engine->Loaded());
  QCOMPARE(arrow.pixmap(16).toImage(), direct.pixmap(16).toImage());
  QVERIFY(engine->Loaded());

  // Other icons are the platform style's own.
  QCOMPARE(style.standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32).toImage(),
           base.standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32).toImage());

  // An arrow first drawn after its style went is empty, not a crash.
  auto* passing = new ApplicationStyle;
  // Fetched but not drawn, so the engine still has to go to the style for its picture when that
  // style is deleted on the next line.
  const QIcon orphan = passing->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  delete passing;
  QVERIFY(orphan.pixmap(16).isNull());
}

void MainWindowTest::tabsAreTheSixPagesInOrder() {
  ShellWorld world;
  QTabWidget* tabs = world.Start().SSTab1();
  // Other tests select tabs through constants such as TessalyForm::GenotypeIndex, so a page moved
  // here needs its constant moved as well.
  const QStringList expected{QStringLiteral("Cover"),        QStringLiteral("Genotype"), QStringLiteral("Gene Editor"),
                             QStringLiteral("Biochemistry"), QStringLiteral("Poses"),    QStringLiteral("Export")};
  // Checked before the loop, since a surplus tab would otherwise index past the end of expected.
  QCOMPARE(tabs->count(), expected.size());
  for (int i = 0; i < tabs->count(); ++i) QCOMPARE(tabs->tabText(i), expected[i]);
}

void MainWindowTest::pagesBehindTheCoverAreBuiltWhenFirstShown() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  form.show();
  // Sizes are real only once the window is on screen and laid out; the geometry checks below
  // depend on this wait.
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  // Taken while the four deferred pages do not exist yet. It is compared again after all have been
  // built, so building a page may not enlarge the window.
  const QSize minimum = form.minimumSize();
  const char* deferred[] = {"GenotypePage", "GeneEditorPage", "BiochemistryPage", "PosesPage"};
  for (const char* name : deferred) QVERIFY2(form.findChild<QWidget*>(QLatin1String(name)) == nullptr, name);

  QTabWidget* tabs = form.SSTab1();
  for (int index = 0; index < tabs->count(); ++index) {
    tabs->setCurrentIndex(index);
    QWidget* page = tabs->currentWidget();
    QWidget* contents = page;
    // A deferred tab holds a wrapper whose real page is its contents. The other tabs are their own
    // contents and go straight to the size checks.
    if (auto* later = dynamic_cast<DeferredPage*>(page)) {
      // Built, shown and laid out over the whole tab before it is first drawn.
      QVERIFY(later->IsBuilt());
      contents = later->Contents();
      QVERIFY(contents->isVisible());
      // The contents must fill the wrapper as soon as the tab is selected; a later layout would
      // let the page be drawn once at a wrong size.
      QCOMPARE(contents->size(), page->size());
    }
    // The window's minimum, set at start-up, holds every page.
    QVERIFY(contents->minimumSizeHint().width() <= page->width());
    QVERIFY(contents->minimumSizeHint().height() <= page->height());
  }
  for (const char* name : deferred) QVERIFY2(form.findChild<QWidget*>(QLatin1String(name)) != nullptr, name);
  QCOMPARE(form.minimumSize(), minimum);
  // Built once: showing a page again builds nothing new.
  tabs->setCurrentIndex(TessalyForm::BiochemistryIndex);
  // A second visit to the tab must find the same page. Two ChemicalPage children would mean it had
  // been built again.
  QCOMPARE(form.findChildren<ChemicalPage*>().size(), 1);
  QCOMPARE(form.Chemicals()->ChemicalListView()->topLevelItemCount(), 256);
  QCOMPARE(form.Poses()->PoseListView()->topLevelItemCount(), 100);
}

void MainWindowTest::aGenomeLoadedBeforeTheListIsBuiltIsCountedAndListed() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  // The summary is on show; the gene list has never been.
  form.SSTab1()->setCurrentIndex(TessalyForm::GenotypeIndex);
  QLabel* total = form.Genotype()->GeneticSummaryLabel();
  QCOMPARE(total->text(), QStringLiteral("No Genome Loaded"));
  // Confirms the starting point: if the list already existed, the test would no longer cover
  // loading ahead of building.
  QVERIFY(form.findChild<GeneListPage*>() == nullptr);

  // Sets the file that the open dialog will return, so it has to come before LoadGenomeFile.
  world.ChooseOpen(std::filesystem::path(TESSALY_SAMPLES_DIR) / "sample-creature.gen");
  QVERIFY(form.Document().LoadGenomeFile());
  const int genes = world.context().document.genome().GeneCount;
  // At least two genes are needed because one is removed further down and the list should still
  // have rows. The count is read from the document, so the sample file may change.
  QVERIFY(genes > 1);
  QCOMPARE(total->text(), Q(" " + std::to_string(genes) + " gene(s) total."));
  // The summary was on show during the load, so it was brought up to date at once and is not left
  // for the next visit to the tab.
  QVERIFY(!world.context().SummaryStale);

  // Built now, the list shows the genome as it is.
  form.SSTab1()->setCurrentIndex(TessalyForm::GeneEditorIndex);
  QCOMPARE(form.GeneList()->RowCount(), genes);
  // Once built, the list must follow the document by itself. Removing the last gene, at index
  // genes - 1, drops one row without a reload.
  world.context().document.RemoveGene(genes - 1);
  QCOMPARE(form.GeneList()->RowCount(), genes - 1);
}

void MainWindowTest::menusHaveTheirCaptionsShortcutsAndSeparators() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  // "-" is a separator; a shortcut follows a tab.
  const QList<QPair<QString, QStringList>> expected{
      {QStringLiteral("&File"),
       {QStringLiteral("New Genome"), QStringLiteral("Load Genome\tCtrl+O"), QStringLiteral("Save Genome"),
        QStringLiteral("Save Genome As\tCtrl+S"), QStringLiteral("Compare with\u2026"), QStringLiteral("-"),
        QStringLiteral("Recent Genomes"),
        QStringLiteral("-"), QStringLiteral("Quit\tCtrl+X")}},
      {QStringLiteral("Edit"),
       {QStringLiteral("&Undo\tCtrl+Z"), QStringLiteral("&Redo\tCtrl+Y"), QStringLiteral("-"),
        QStringLiteral("Cu&t\tShift+Del"), QStringLiteral("&Copy\tCtrl+C"), QStringLiteral("&Paste\tCtrl+V"),
        QStringLiteral("D&uplicate\tCtrl+D"), QStringLiteral("-"), QStringLiteral("Select All"), QStringLiteral("&Find Gene\tCtrl+F")}},
      {QStringLiteral("Advanced"),
       {QStringLiteral("Make species caption file"), QStringLiteral("-"), QStringLiteral("Save Pose Descriptions\tCtrl+P"),
        QStringLiteral("Reset Pose Names"), QStringLiteral("-"), QStringLiteral("Save Chemical List\tCtrl+N"),
        QStringLiteral("Reset Chemicals\tCtrl+E"), QStringLiteral("Install Chemical List\tCtrl+I"), QStringLiteral("-"),
        QStringLiteral("Plot Chromosome Map"), QStringLiteral("Plot Brain Map"), QStringLiteral("Advanced Options")}},
      {QStringLiteral("Window"), {QStringLiteral("Close all Gene Windows\tCtrl+A")}},
      {QStringLiteral("Help"), {QStringLiteral("Contents"), QStringLiteral("-"), QStringLiteral("About Tessaly")}},
  };
  const QList<QAction*> menus = form.menuBar()->actions();
  // Compared first because the loop uses the same index in both lists.
  QCOMPARE(menus.size(), expected.size());
  for (int m = 0; m < menus.size(); ++m) {
    QCOMPARE(menus[m]->text(), expected[m].first);
    QStringList items;
    // Flattens the menu into one string per entry, in order, so a single comparison covers
    // captions, mnemonics, separators, shortcuts and their sequence.
    for (QAction* item : menus[m]->menu()->actions()) {
      if (item->isSeparator()) {
        items << QStringLiteral("-");
      } else if (item->shortcut().isEmpty()) {
        items << item->text();
      } else {
        // PortableText spells shortcuts alike on all platforms and in all languages, for example
        // "Ctrl+O"; the native form would differ between systems.
        items << item->text() + QLatin1Char('\t') + item->shortcut().toString(QKeySequence::PortableText);
      }
    }
    QCOMPARE(items, expected[m].second);
  }
}

void MainWindowTest::fileStatusKeepsTheLastTwentyCharacters_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("shown");
  // Twenty characters is the longest text shown whole.
  QTest::newRow("20 characters") << QStringLiteral("abcdefghij0123456789") << QStringLiteral("abcdefghij0123456789");
  // One character more and the front is cut: the X goes, three dots take its place, and the result
  // is 23 characters long. The limit counts the kept text and not the dots.
  QTest::newRow("21 characters") << QStringLiteral("Xabcdefghij0123456789")
                                 << QStringLiteral("...abcdefghij0123456789");
  // Of 30 characters the first ten, "/home/some", are dropped. Keeping the end preserves the file
  // name, which tells more than the leading folders.
  QTest::newRow("30-character path") << QStringLiteral("/home/someone/genomes/norn.gen")
                                     << QStringLiteral("...one/genomes/norn.gen");
}

void MainWindowTest::fileStatusKeepsTheLastTwentyCharacters() {
  QFETCH(QString, text);
  QFETCH(QString, shown);
  ShellWorld world;
  TessalyForm& form = world.Start();
  form.SetFileStatus(ToAnsi(text));
  QCOMPARE(form.StatusPanels()->Panel1Text(), shown);
}

void MainWindowTest::saveAndChromosomeMapRefuseAnEmptyGenome() {
  ShellWorld world;
  world.Start();
  // Commands are triggered by their action names, as the menu would do it. Both must stop at a
  // message, and no file dialog may be requested before the refusal.
  world.Trigger("gappfSaveGenomeAs");
  world.Trigger("gappaPlotChromosomeMap");
  QCOMPARE(world.prompts.messages.size(), std::size_t{2});
  QCOMPARE(Q(world.prompts.messages[0].text), QStringLiteral("No genome to save!"));
  QCOMPARE(world.prompts.messages[0].code, MessageCode::Stop);
  QCOMPARE(Q(world.prompts.messages[1].text), QStringLiteral("Not enough genes to plot chromosome map"));
  QCOMPARE(world.prompts.messages[1].code, MessageCode::Information);
  QVERIFY(world.prompts.dialogRequests.empty());
}

void MainWindowTest::captionCountsOpenEditorWindowsAndCloseAllEmptiesIt() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  world.Trigger("gappfNewGenome");  // opens the genus editor
  QCOMPARE(form.windowTitle(), QStringLiteral("Tessaly (1 window open)"));
  const Gene* second = nullptr;
  // The genome owns the new gene; second merely points at it and stays usable as long as the gene
  // remains in the genome.
  world.context().document.Rebuild(
      [&second](Genome& genome, CaptionTable&) { second = genome.AddGene(GeneTypeRegistry::MakeGene(2, 1)); });
  form.Protocol().OpenView(*second);
  // The plural caption has a space before the number and the singular one does not. The strings
  // are compared exactly, so both spacings must be kept.
  QCOMPARE(form.windowTitle(), QStringLiteral("Tessaly ( 2 windows open)"));
  QCOMPARE(world.form().Protocol().OpenWindowCount(), 2);
  // Opening an editor replaces the second panel with the space remaining, worked out from the
  // document's measured length.
  QCOMPARE(form.StatusPanels()->Panel2Text(),
           Q(StatusTexts::SpaceRemaining(world.context().document.MeasuredLength())));

  form.Protocol().WindowOf(*second)->btnOk->click();
  QCOMPARE(form.windowTitle(), QStringLiteral("Tessaly (1 window open)"));

  // Opened again so that closing all has two windows to deal with: this one and the genus editor
  // from New Genome.
  form.Protocol().OpenView(*second);
  world.Trigger("gappwCloseAllGeneWindows");
  // After the last window closes the caption says so in words; it does not go back to the bare
  // "Tessaly" of start-up.
  QCOMPARE(form.windowTitle(), QStringLiteral("Tessaly (no windows open)"));
  QCOMPARE(world.form().Protocol().OpenWindowCount(), 0);
  QVERIFY(!form.Protocol().IsOpen(*world.context().document.genome().Slot(0)));
  QVERIFY(!form.Protocol().IsOpen(*second));
}

void MainWindowTest::selectingTheGenotypeTabRecomputesOnlyWhenStale() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  world.Trigger("gappfNewGenome");
  QLabel* total = form.Genotype()->GeneticSummaryLabel();
  QCOMPARE(total->text(), QStringLiteral(" 1 gene(s) total."));
  QVERIFY(!world.context().SummaryStale);

  // Not stale: the page keeps what it shows. (The gene is slipped in behind
  // the document's back, so that nothing announces it.)
  const_cast<Genome&>(world.context().document.genome()).AddGene(GeneTypeRegistry::MakeGene(1, 0));
  form.SSTab1()->setCurrentIndex(TessalyForm::GenotypeIndex);
  // Still one gene on show while the genome holds two: the tab trusts the stale flag and does not
  // count again.
  QCOMPARE(total->text(), QStringLiteral(" 1 gene(s) total."));

  // Selecting the tab that is already current changes nothing and sends no signal, so the test has
  // to leave it before coming back.
  form.SSTab1()->setCurrentIndex(TessalyForm::CoverIndex);
  world.context().SummaryStale = true;
  form.SSTab1()->setCurrentIndex(TessalyForm::GenotypeIndex);
  QCOMPARE(total->text(), QStringLiteral(" 2 gene(s) total."));
  QVERIFY(!world.context().SummaryStale);
  // The busy dialog must not outlive the recalculation.
  QCOMPARE(ProcessingForm::Current(), nullptr);
}

void MainWindowTest::closingBeforeStartupEndsAsksNothing() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  form.show();
  // Puts the program back into the state it has while start-up is still running. Closing then must
  // go through without even the quit question.
  world.context().StartupComplete = false;
  QVERIFY(form.close());
  QVERIFY(world.prompts.messages.empty());
}

void MainWindowTest::answeringNoToQuitKeepsRunning() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  form.show();
  // A changed list is waiting, so a close that went on after the refusal would ask about saving
  // it. The count of one message would then fail.
  world.context().chemicals.ChemicalListChanged = true;
  // Cancel has to count as No. The answers are replaced in each round, so nothing carries over
  // from the round before.
  for (int answer : {Answer::No, Answer::Cancel}) {
    world.prompts.messages.clear();
    world.prompts.answers = {answer};
    world.Trigger("gappfQuit");
    QVERIFY(form.isVisible());
    QCOMPARE(world.prompts.messages.size(), std::size_t{1});
    QCOMPARE(Q(world.prompts.messages[0].text), QStringLiteral("Are you sure you wish to quit?"));
    QCOMPARE(world.prompts.messages[0].code, MessageCode::Ask);
  }
}

void MainWindowTest::quittingClosesEditorsKeepsTheirEditsAndWritesSettings() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  form.show();
  world.Trigger("gappfNewGenome");
  const Gene* genus = world.context().document.genome().Slot(0);
  GeneEditWindow* editor = form.Protocol().WindowOf(*genus);
  QVERIFY(editor != nullptr);
  auto* species = editor->findChild<QComboBox*>(QStringLiteral("lstGenus"));
  QVERIFY(species != nullptr);
  // The choice is left in the open editor without pressing OK; closing the program has to carry it
  // into the gene.
  species->setCurrentIndex(2);
  // Changed in memory alone. Finding it in the settings afterwards proves that quitting writes
  // them.
  world.context().registry.prefs.Company = "Elsewhere";
  const fs::path saved = world.genomeDirectory / "never.gen";

  // Quit, then decline saving the changed genome.
  world.prompts.answers = {Answer::Yes, Answer::No};
  QVERIFY(form.close());
  QVERIFY(!form.Protocol().IsOpen(*genus));
  // The gene outlives its editor, so it can still be read here. This 2 is the gene's type; the
  // species chosen above is checked separately through the serialised image.
  QCOMPARE(genus->GeneType, std::uint8_t{2});
  // Starts at a value the combo box was not set to, so the comparison below can pass only through
  // the byte read from the image.
  std::uint8_t genusByte = 255;
  {
    // The genus editor's choice went into the gene.
    genusByte = world.context().document.genome().SerialiseGenome().image[10];
  }
  QCOMPARE(genusByte, std::uint8_t{2});
  // Declining to save the genome must not keep the settings from being written.
  QCOMPARE(world.Setting("Company"), std::string("Elsewhere"));
  QVERIFY(!fs::exists(saved));
  // Comparing the whole conversation also shows that unchanged lists are not asked about.
  QCOMPARE(world.prompts.Texts(),
           (std::vector<std::string>{"Are you sure you wish to quit?", "The genome has changed. Save changes?"}));
}

void MainWindowTest::changedListsAreOfferedForSaving_data() {
  QTest::addColumn<bool>("chemicalChanged");
  QTest::addColumn<bool>("poseChanged");
  QTest::addColumn<bool>("scriptChanged");
  QTest::addColumn<QList<int>>("answers");
  QTest::addColumn<QStringList>("questions");
  QTest::addColumn<bool>("closed");
  QTest::addColumn<bool>("chemicalSaved");
  QTest::addColumn<bool>("poseSaved");
  QTest::addColumn<bool>("scriptSaved");

  const QString quit = QStringLiteral("Are you sure you wish to quit?");
  const QString chem = QStringLiteral("The Chemical list has changed. Save changes?");
  const QString pose = QStringLiteral("The Pose list has changed. Save changes?");
  const QString script = QStringLiteral("The macro script list has changed. Save changes?");
  // The first answer in each row is for the quit question; the rest follow in the order chemicals,
  // poses, scripts. Here the chemical file is written before the pose question is cancelled, and
  // that save is not undone although the window stays open.
  QTest::newRow("chemical yes, pose cancel: chemical stays saved")
      << true << true << false << QList<int>{Answer::Yes, Answer::Yes, Answer::Cancel} << QStringList{quit, chem, pose}
      << false << true << false << false;
  // No skips the save and lets the close go on, unlike Cancel in the next row.
  QTest::newRow("chemical no goes on without saving")
      << true << false << false << QList<int>{Answer::Yes, Answer::No} << QStringList{quit, chem} << true << false
      << false << false;
  // All three lists are changed, but Cancel at the first ends the sequence: the pose and script
  // questions never come and no file is written.
  QTest::newRow("chemical cancel stops at once")
      << true << true << true << QList<int>{Answer::Yes, Answer::Cancel} << QStringList{quit, chem} << false << false
      << false << false;
  QTest::newRow("all three saved")
      << true << true << true << QList<int>{Answer::Yes, Answer::Yes, Answer::Yes, Answer::Yes}
      << QStringList{quit, chem, pose, script} << true << true << true << true;
  // Unchanged lists are passed over without a question, so the script question follows directly on
  // the quit question.
  QTest::newRow("script only, cancelled")
      << false << false << true << QList<int>{Answer::Yes, Answer::Cancel} << QStringList{quit, script} << false
      << false << false << false;
}

void MainWindowTest::changedListsAreOfferedForSaving() {
  QFETCH(bool, chemicalChanged);
  QFETCH(bool, poseChanged);
  QFETCH(bool, scriptChanged);
  QFETCH(QList<int>, answers);
  QFETCH(QStringList, questions);
  QFETCH(bool, closed);
  QFETCH(bool, chemicalSaved);
  QFETCH(bool, poseSaved);
  QFETCH(bool, scriptSaved);

  ShellWorld world;
  TessalyForm& form = world.Start();
  form.show();
  AppContext& context = world.context();
  // The names are altered in every row, whatever the flags say. A new name can then be found in a
  // file only if that list was really written, and a list not marked as changed must stay
  // unwritten.
  context.chemicals.Names[5] = "Quitting chemical";
  context.chemicals.ChemicalListChanged = chemicalChanged;
  context.poses.Names[7] = "Quitting pose";
  context.poses.PoseListChanged = poseChanged;
  context.scripts.Names[3] = "Quitting macro";
  context.scripts.ScriptListChanged = scriptChanged;
  for (int answer : answers) world.prompts.answers.push_back(answer);

  QCOMPARE(form.close(), closed);
  QStringList asked;
  for (const auto& m : world.prompts.messages) {
    // Any message other than a question, such as a failed save, would show up here.
    QCOMPARE(m.code, MessageCode::Ask);
    asked << Q(m.text);
  }
  QCOMPARE(asked, questions);

  // Reads the file back from disk instead of looking at the lists in memory. The length test comes
  // first, so a file with too few entries gives false rather than an access past the end.
  auto fileHas = [&](const char* file, int entries, int index, const char* text) {
    const NameListContents contents = ReadNameListFile(FindIgnoringCase(world.appDirectory, file), entries);
    return static_cast<int>(contents.first.size()) > index && contents.first[static_cast<std::size_t>(index)] == text;
  };
  QCOMPARE(fileHas("chemicals.txt", 257, 5, "Quitting chemical"), chemicalSaved);
  QCOMPARE(fileHas("posename.txt", 101, 7, "Quitting pose"), poseSaved);
  QCOMPARE(fileHas("scriptnames.txt", 21, 3, "Quitting macro"), scriptSaved);
  // Saving clears the flag and declining leaves it set. In the first row it is cleared even though
  // the close is cancelled afterwards, so a second attempt would not ask about the chemicals
  // again.
  QCOMPARE(context.chemicals.ChemicalListChanged, chemicalChanged && !chemicalSaved);
}

void MainWindowTest::busyDialogHasItsFixedTextsAndMovesOnlyWhileVisible() {
  QCOMPARE(ProcessingForm::Current(), nullptr);
  {
    // The inner block ends the dialog's life before the final check: Current points to the living
    // dialog and must return to null when it is destroyed.
    ProcessingForm busy;
    QCOMPARE(ProcessingForm::Current(), &busy);
    QCOMPARE(busy.windowTitle(), QStringLiteral("Please Wait"));
    QCOMPARE(busy.findChild<QLabel*>(QStringLiteral("StatusLabel"))->text(), QStringLiteral("Thinking ..."));
    auto* bar = busy.findChild<QProgressBar*>(QStringLiteral("ProgressBar"));
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 100);
    // With no buttons the user has no way to dismiss the dialog while work is under way.
    QVERIFY(busy.findChildren<QAbstractButton*>().isEmpty());

    busy.SetProgress(40);
    QCOMPARE(busy.Progress(), 0);  // hidden: the bar does not move
    busy.ShowBusy();
    // The same 40 that was ignored while hidden now moves the bar, so visibility alone makes the
    // difference. The earlier call is not remembered either.
    busy.SetProgress(40);
    QCOMPARE(busy.Progress(), 40);
    // The value passed is the bar's new position, not a step to add: from 40 it goes to 85, not to
    // 125.
    busy.GeneReached(85);
    QCOMPARE(busy.Progress(), 85);
    busy.close();  // the user cannot close it
    QVERIFY(busy.isVisible());
  }
  QCOMPARE(ProcessingForm::Current(), nullptr);
}

void MainWindowTest::everySliderReadoutFitsStatusPanel2() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  // Shown so that the panel has its laid-out width; measured before that, the comparison would
  // mean nothing.
  form.show();
  auto* panel = form.findChild<QLabel*>(QStringLiteral("StatusPanel2"));
  QVERIFY(panel != nullptr);
  // Goes through the slider values 0, 8, 16 and so on up to 248 (8 times 31), since the text
  // length varies with the value.
  for (int position = 0; position < 32; ++position) {
    form.SetStatusPanel2(StatusTexts::SliderHalfLife(8 * position));
    // contentsRect leaves out the label's frame and margins, so this compares the text with the
    // space really left for it. The text itself is printed on failure, naming the readout that is
    // too wide.
    QVERIFY2(panel->contentsRect().width() >= panel->fontMetrics().horizontalAdvance(panel->text()),
             qPrintable(panel->text()));
  }
}

// Creates the QApplication before any test makes a widget and runs the private slots in the order
// they are declared. Slots ending in _data are not run as tests; they fill the table for the slot
// of the same name.
QTEST_MAIN(MainWindowTest)
#include "test_main.moc"
