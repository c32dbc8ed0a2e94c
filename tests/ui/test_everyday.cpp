// The editor's everyday habits: "Save Genome" to the file the genome came
// from, genomes opened from the command line, a drop and "Recent Genomes",
// the gene list's keys, the options dialog's and help window's keys, and a
// main window that resizes and remembers where it was.

#include <QDialog>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTextBrowser>
#include <QTreeView>
#include <QTreeWidget>
#include <QUrl>
#include <QtTest>
#include <chrono>
#include <filesystem>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/Ansi.h"
#include "app/CoverPage.h"
#include "app/CrashCopy.h"
#include "app/GenomeFileOpener.h"
#include "app/MainStatusBar.h"
#include "app/RecoveryKeeper.h"
#include "app/StatusTexts.h"
#include "app/TessalyForm.h"
#include "app/UserPrompts.h"
#include "genes/brain/clsStimulus.h"
#include "genes/brain/frmStimulus.h"
#include "genome/controls/ByteSlider.h"
#include "genome/EditorProtocol.h"
#include "genome/GeneCommands.h"
#include "genome/GeneListPage.h"
#include "genome/GenomeCommands.h"
#include "genome/GenomeDocument.h"
#include "genome/GenomeFileCheck.h"
#include "genome/GenomeRecovery.h"
#include "genome/NewGeneForm.h"
#include "settings/AboutForm.h"
#include "settings/HelpController.h"
#include "settings/HelpWindow.h"
#include "settings/RecentGenomes.h"
#include "settings/frmOptions.h"
#include "support/GeneBytes.h"
#include "support/ShellWorld.h"

using namespace tessaly;
using tessaly::testing::ShellWorld;
using tessaly::testing::GeneByteList;
using tessaly::testing::GeneBytes;
namespace fs = std::filesystem;

namespace {

QString Q(const std::string& s) { return FromAnsi(s); }

const fs::path Sample = fs::path(TESSALY_SAMPLES_DIR) / "sample-creature.gen";

QTreeView* List(ShellWorld& world) { return world.form().GeneList()->GeneListListView(); }
GeneListPage* Page(ShellWorld& world) { return world.form().GeneList(); }

// A copy of the sample genome in the world's genome directory.
fs::path CopyOfSample(ShellWorld& world, const char* name) {
  const fs::path path = world.genomeDirectory / name;
  fs::copy_file(Sample, path);
  return path;
}

// A copy of the sample genome, loaded with "Load Genome"; empty when it did
// not load.
fs::path LoadCopyOfSample(ShellWorld& world, const char* name) {
  const fs::path path = CopyOfSample(world, name);
  world.ChooseOpen(path);
  return world.form().Document().LoadGenomeFile() ? path : fs::path();
}

// Renames the gene in the first row, so that the genome has unsaved changes.
void ChangeSomething(ShellWorld& world, const std::string& caption = "Changed caption") {
  Page(world)->SelectRow(0);
  world.prompts.inputs.push_back(caption);
  world.form().Genes().Rename();
  QVERIFY(world.context().document.IsModified());
}

// Opens the window of the genome's first stimulus gene and moves its
// significance slider: a value typed and not yet stored. Returns the gene.
const Gene* TypeIntoAStimulusWindow(ShellWorld& world) {
  const Genome& genome = world.context().document.genome();
  for (int i = 0; i < genome.GeneCount; ++i) {
    const Gene* gene = genome.Slot(i);
    if (gene->GeneType != clsStimulus::Type || gene->GeneSubType != clsStimulus::SubType) continue;
    world.form().Protocol().OpenView(*gene);
    auto* window = dynamic_cast<frmStimulus*>(world.form().Protocol().View(*gene));
    if (window == nullptr) return nullptr;
    QSlider* slider = window->scrSignificance;
    slider->setValue(slider->value() == slider->minimum() ? slider->maximum() : slider->minimum());
    return gene;
  }
  return nullptr;
}

QStringList RecentEntries(ShellWorld& world) {
  QStringList paths;
  for (QAction* item : world.form().Opener().RecentMenu()->actions()) paths << item->data().toString();
  return paths;
}

// Drops the files on the main window as a file manager would.
bool Drop(QWidget& window, const QList<QUrl>& urls) {
  QMimeData data;
  data.setUrls(urls);
  const QPoint centre = window.rect().center();
  QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &drop);
  return drop.isAccepted();
}

}  // namespace

class EverydayTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();

  // --- "Save Genome" ---
  void saveGenomeWritesTheLoadedFileWithoutADialog();
  void saveGenomeOfANewGenomeAsksForANameOnce();
  void saveGenomeWithoutAGenomeIsRefused();
  void fileStatusToolTipIsTheWholePath();

  // --- Opening files ---
  void commandLineOpensTheFileAfterStartup();
  void commandLineRefusesWhatIsNotAGenome();
  void dropOpensAGenomeAfterTheUnsavedChangesQuestion();
  void dropOfSomethingElseIsRefused();
  void recentGenomesListsOpenedAndSavedFilesAcrossRuns();
  void recentGenomeThatIsGoneIsRemovedWithAMessage();

  // --- Keys ---
  void geneListKeysRunTheCommands();
  void newGeneIsSelectedAndDeleteSelectsTheNextRow();
  void optionsDialogAnswersEscAndEnter();
  void helpWindowHasCloseAndEscAndOutlivesAModalDialog();

  // --- Recovery ---
  void aChangedGenomeIsCopiedAndOfferedBackAfterACrash();
  void discardedOrOvertakenCopiesAreNotOffered();
  void savingAndACleanQuitRemoveTheCopy();
  void aCopyNotYetOfferedOutlivesAQuit();
  void crashImageFollowsTheUnsavedGenome();
  void valuesTypedIntoAnOpenWindowAreCopiedAndOfferedBack();
  void valuesGivenUpWithTheirWindowLeaveNoCopy();
  void aFatalSignalWritesTheCrashImageAsTheCopy();

  // --- About ---
  void aboutAndCoverShowTheSameVersion();

  // --- Window size ---
  void mainWindowResizesAndItsListsGrow();
  void typeColumnShowsItsLongestText();
  void sizeAndPositionAreRemembered();
};

void EverydayTest::cleanup() {
  if (HelpWindow* help = HelpWindow::Instance()) help->close();
  ShellWorld::FlushDeletes();
}

void EverydayTest::saveGenomeWritesTheLoadedFileWithoutADialog() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  const fs::path path = LoadCopyOfSample(world, "mine.gen");
  QVERIFY(!path.empty());
  ChangeSomething(world);
  const std::size_t dialogs = world.prompts.dialogRequests.size();

  world.Trigger("gappfSaveGenome");
  QCOMPARE(world.prompts.dialogRequests.size(), dialogs);
  QVERIFY(!world.context().document.IsModified());
  QVERIFY(!form.StatusPanels()->Panel1Text().startsWith(QStringLiteral("* ")));
  // The same file "Save Genome As" writes, captions included.
  const fs::path other = world.genomeDirectory / "other.gen";
  world.ChooseSave(other);
  world.Trigger("gappfSaveGenomeAs");
  QVERIFY(ShellWorld::ReadFile(path) == ShellWorld::ReadFile(other));
  QVERIFY(ShellWorld::ReadFile(fs::path(path).replace_extension(".gno")) ==
          ShellWorld::ReadFile(fs::path(other).replace_extension(".gno")));
  // "Save Genome" now goes to the file last saved as.
  QCOMPARE(form.Document().DocumentPath(), PathText(other));
}

void EverydayTest::saveGenomeOfANewGenomeAsksForANameOnce() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  world.Trigger("gappfNewGenome");
  const fs::path path = world.genomeDirectory / "fresh.gen";
  world.ChooseSave(path);
  world.Trigger("gappfSaveGenome");
  QCOMPARE(world.prompts.dialogRequests.size(), std::size_t{1});
  QCOMPARE(Q(world.prompts.dialogRequests[0].title), QStringLiteral("Save Genome File As"));
  QVERIFY(fs::exists(path));
  fs::remove(path);
  world.Trigger("gappfSaveGenome");
  QCOMPARE(world.prompts.dialogRequests.size(), std::size_t{1});
  QCOMPARE(ShellWorld::ReadFile(path).size(), std::size_t{20001});

  // A cancelled name saves nothing and the genome keeps no file.
  world.Trigger("gappfNewGenome");
  world.Trigger("gappfSaveGenome");
  QCOMPARE(world.prompts.dialogRequests.size(), std::size_t{2});
  QCOMPARE(form.Document().DocumentPath(), std::string());
}

void EverydayTest::saveGenomeWithoutAGenomeIsRefused() {
  ShellWorld world;
  world.Start();
  world.Trigger("gappfSaveGenome");
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{DocumentText::NoGenomeToSave});
  QVERIFY(world.prompts.dialogRequests.empty());
  // The item sits between "Load Genome" and "Save Genome As" and takes none
  // of their shortcuts.
  QVERIFY(world.Action("gappfSaveGenome")->shortcut().isEmpty());
  QCOMPARE(world.Action("gappfSaveGenomeAs")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
}

void EverydayTest::fileStatusToolTipIsTheWholePath() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  const fs::path path = LoadCopyOfSample(world, "a-rather-long-genome-file-name.gen");
  QVERIFY(!path.empty());
  QVERIFY(form.StatusPanels()->Panel1Text().startsWith(QStringLiteral("...")));
  QCOMPARE(form.StatusPanels()->Panel1ToolTip(), QString::fromStdString(path.string()));
}

void EverydayTest::commandLineOpensTheFileAfterStartup() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  const fs::path path = CopyOfSample(world, "named.gen");
  form.Opener().OpenArguments({QString::fromStdString(path.string())});
  QVERIFY(world.prompts.messages.empty());
  QVERIFY(world.context().document.genome().GeneCount > 1);
  QCOMPARE(form.Document().DocumentPath(), PathText(path));
  QCOMPARE(form.StatusPanels()->Panel1Text(), Q(StatusTexts::FileStatus(PathText(path))));
  // Later dialogs start where the file was.
  QCOMPARE(world.context().LastGenomeDirectory, PathText(world.genomeDirectory) + "/");

  // A second name is not opened, and says so; the first still is.
  ShellWorld again;
  TessalyForm& second = again.Start();
  const fs::path other = CopyOfSample(again, "other.gen");
  const fs::path first = CopyOfSample(again, "first.gen");
  second.Opener().OpenArguments({QString::fromStdString(first.string()), QString::fromStdString(other.string())});
  QCOMPARE(again.prompts.Texts(), std::vector<std::string>{GenomeFileCheck::OneAtATime({PathText(other)})});
  QCOMPARE(second.Document().DocumentPath(), PathText(first));
}

void EverydayTest::commandLineRefusesWhatIsNotAGenome() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  const fs::path notes = world.genomeDirectory / "notes.txt";
  ShellWorld::WriteFile(notes, {'h', 'i'});
  const fs::path missing = world.genomeDirectory / "missing.gen";
  for (const fs::path& path : {notes, missing}) {
    world.prompts.messages.clear();
    form.Opener().OpenArguments({QString::fromStdString(path.string())});
    QCOMPARE(world.prompts.Texts(), std::vector<std::string>{GenomeFileCheck::ProblemWith(PathText(path))});
    QCOMPARE(world.prompts.messages[0].code, MessageCode::Stop);
    QCOMPARE(int(world.context().document.genome().GeneCount), 0);
  }
  // A ".gen" file that is no genome gets the messages of "Load Genome".
  const fs::path junk = world.genomeDirectory / "junk.gen";
  ShellWorld::WriteFile(junk, {'n', 'o', 't', ' ', 'a', ' ', 'g', 'e', 'n', 'o', 'm', 'e'});
  world.prompts.messages.clear();
  form.Opener().OpenArguments({QString::fromStdString(junk.string())});
  std::vector<std::string> viaOpen = world.prompts.Texts();
  ShellWorld other;
  other.Start();
  other.ChooseOpen(junk);
  other.form().Document().LoadGenomeFile();
  QCOMPARE(viaOpen, other.prompts.Texts());
}

void EverydayTest::dropOpensAGenomeAfterTheUnsavedChangesQuestion() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  const fs::path first = CopyOfSample(world, "first.gen");
  const fs::path second = CopyOfSample(world, "second.gen");
  world.ChooseOpen(first);
  QVERIFY(form.Document().LoadGenomeFile());
  ChangeSomething(world);
  world.prompts.messages.clear();

  // Cancel at the question keeps the changed genome.
  world.prompts.answers = {Answer::Yes, Answer::Cancel};
  QVERIFY(Drop(form, {QUrl::fromLocalFile(QString::fromStdString(second.string()))}));
  QTRY_COMPARE(world.prompts.messages.size(), std::size_t{2});
  QCOMPARE(Q(world.prompts.messages[1].text), QStringLiteral("The genome has changed. Save changes?"));
  QCOMPARE(form.Document().DocumentPath(), PathText(first));
  QVERIFY(world.context().document.IsModified());

  world.prompts.answers = {Answer::Yes, Answer::No};
  QVERIFY(Drop(form, {QUrl::fromLocalFile(QString::fromStdString(second.string()))}));
  QTRY_COMPARE(form.Document().DocumentPath(), PathText(second));
  QVERIFY(!world.context().document.IsModified());
}

void EverydayTest::dropOfSomethingElseIsRefused() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  // Not a local file: the window does not take it at all.
  QVERIFY(!Drop(form, {QUrl(QStringLiteral("https://example.org/a.gen"))}));
  // A local file that is not a genome is taken and explained.
  const fs::path text = world.genomeDirectory / "readme.txt";
  ShellWorld::WriteFile(text, {'x'});
  QVERIFY(Drop(form, {QUrl::fromLocalFile(QString::fromStdString(text.string()))}));
  QTRY_COMPARE(world.prompts.Texts(), std::vector<std::string>{GenomeFileCheck::ProblemWith(PathText(text))});
  QCOMPARE(int(world.context().document.genome().GeneCount), 0);
}

void EverydayTest::recentGenomesListsOpenedAndSavedFilesAcrossRuns() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  QMenu* menu = form.Opener().RecentMenu();
  QVERIFY(!menu->isEnabled());
  const fs::path opened = LoadCopyOfSample(world, "opened.gen");
  QVERIFY(!opened.empty());
  const fs::path saved = world.genomeDirectory / "saved.gen";
  world.ChooseSave(saved);
  world.Trigger("gappfSaveGenomeAs");
  const QStringList expected{QString::fromStdString(saved.string()), QString::fromStdString(opened.string())};
  QCOMPARE(RecentEntries(world), expected);
  QVERIFY(menu->isEnabled());
  QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("&1 saved.gen"));

  world.Stop();
  TessalyForm& later = world.Start();
  QCOMPARE(RecentEntries(world), expected);
  // Choosing an entry opens it.
  world.prompts.answers = {Answer::Yes};  // abandon nothing: the genome is empty
  later.Opener().RecentMenu()->actions().at(1)->trigger();
  QCOMPARE(later.Document().DocumentPath(), PathText(opened));
  QCOMPARE(RecentEntries(world).front(), QString::fromStdString(opened.string()));
}

void EverydayTest::recentGenomeThatIsGoneIsRemovedWithAMessage() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  const fs::path path = CopyOfSample(world, "gone.gen");
  form.Opener().Open(QString::fromStdString(path.string()));
  world.prompts.answers = {Answer::Yes};
  world.Trigger("gappfNewGenome");
  fs::remove(path);
  world.prompts.messages.clear();
  form.Opener().RecentMenu()->actions().at(0)->trigger();
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{RecentText::FileGone(PathText(path))});
  QVERIFY(RecentEntries(world).isEmpty());
  QCOMPARE(int(world.context().document.genome().GeneCount), 1);  // the new genome stays
}

void EverydayTest::geneListKeysRunTheCommands() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  world.ChooseOpen(Sample);
  QVERIFY(form.Document().LoadGenomeFile());
  QTreeView* list = List(world);
  Page(world)->SelectRow(1);
  const Gene* gene = world.context().document.genome().Slot(1);

  QTest::keyClick(list, Qt::Key_Return);
  QVERIFY(form.Protocol().IsOpen(*gene));
  form.Protocol().CloseAllGeneWindows();

  QTest::keyClick(list, Qt::Key_F2);
  QCOMPARE(world.prompts.inputTitles, std::vector<std::string>{"Rename Gene"});

  world.prompts.messages.clear();
  QTest::keyClick(list, Qt::Key_Delete);  // answered Cancel: nothing goes
  QCOMPARE(world.prompts.messages.size(), std::size_t{1});
  QVERIFY(Q(world.prompts.messages[0].text).startsWith(QStringLiteral("Permanently delete gene '")));
  QCOMPARE(world.context().document.genome().Slot(1), gene);

  QTest::keyClick(list, Qt::Key_Insert);
  QVERIFY(form.Genes().NewGeneDialog() != nullptr);
  QVERIFY(form.Genes().NewGeneDialog()->isVisible());
  form.Genes().CloseNewGeneDialog();
}

void EverydayTest::newGeneIsSelectedAndDeleteSelectsTheNextRow() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  world.ChooseOpen(Sample);
  QVERIFY(form.Document().LoadGenomeFile());
  form.show();
  form.SSTab1()->setCurrentIndex(TessalyForm::GeneEditorIndex);
  GeneListPage* list = Page(world);
  QTreeView* view = list->GeneListListView();
  QTRY_VERIFY(view->isVisible());
  const int count = world.context().document.genome().GeneCount;

  world.prompts.inputs.push_back("A new lobe");
  QVERIFY(form.Genes().CreateFromDialog(0, false));
  QCOMPARE(form.GeneList()->SelectedGeneIndex(), count);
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
  QCOMPARE(list->CurrentRow(), list->RowCount() - 1);
}

void EverydayTest::optionsDialogAnswersEscAndEnter() {
  ShellWorld world;
  world.Start();
  const std::string company = world.context().registry.prefs.Company;

  world.Trigger("gappaAdvancedOptions");
  QPointer<frmOptions> options = frmOptions::Instance();
  options->RegistryCompany->setText(QStringLiteral("Typed"));
  options->RegistryCompany->setFocus();
  QTest::keyClick(options->RegistryCompany, Qt::Key_Escape);
  QVERIFY(options.isNull() || !options->isVisible());
  QCOMPARE(world.context().registry.prefs.Company, company);
  ShellWorld::FlushDeletes();

  world.Trigger("gappaAdvancedOptions");
  options = frmOptions::Instance();
  options->RegistryCompany->setText(QStringLiteral("Typed"));
  options->RegistryCompany->setFocus();
  QTest::keyClick(options->RegistryCompany, Qt::Key_Return);
  QVERIFY(options.isNull() || !options->isVisible());
  QCOMPARE(world.context().registry.prefs.Company, std::string("Typed"));
  ShellWorld::FlushDeletes();

  // Enter on a focused button presses that button, not "&Close".
  world.Trigger("gappaAdvancedOptions");
  options = frmOptions::Instance();
  options->RegistryCompany->setText(QStringLiteral("Again"));
  options->CancelCommand->setFocus();
  QTest::keyClick(options->CancelCommand, Qt::Key_Return);
  QCOMPARE(world.context().registry.prefs.Company, std::string("Typed"));
}

void EverydayTest::helpWindowHasCloseAndEscAndOutlivesAModalDialog() {
  HelpController::Install(*qApp, HelpFilePath(TESSALY_SOURCE_DATA_DIR));
  HelpController::ShowHelpContents();
  QPointer<HelpWindow> help = HelpWindow::Instance();
  QVERIFY(help->closeButton != nullptr);
  QCOMPARE(help->closeButton->text().remove(QLatin1Char('&')), QStringLiteral("Close"));
  // Centred on the screen as it opens.
  const QRect screen = help->screen()->geometry();
  QVERIFY(qAbs(help->frameGeometry().center().x() - screen.center().x()) <= 1 + help->width() % 2);
  help->closeButton->click();
  ShellWorld::FlushDeletes();
  QVERIFY(help.isNull());

  HelpController::ShowHelpContents();
  help = HelpWindow::Instance();
  QTest::keyClick(help->browser, Qt::Key_Escape);
  ShellWorld::FlushDeletes();
  QVERIFY(help.isNull());

  // F1 from a modal dialog: the help can be used, and closing the dialog
  // leaves it open.
  auto* modal = new QDialog;
  modal->setAttribute(Qt::WA_DeleteOnClose);
  modal->setWindowModality(Qt::ApplicationModal);
  modal->show();
  QTRY_COMPARE(QApplication::activeModalWidget(), modal);
  HelpController::ShowHelpContents();
  help = HelpWindow::Instance();
  QVERIFY(help->parentWidget() == nullptr);
  QVERIFY(help->isVisible());
  QVERIFY(help->isModal());
  modal->close();
  ShellWorld::FlushDeletes();
  QVERIFY(!help.isNull());
  QVERIFY(help->isVisible());
  // Asked for again with no other modal window up, it blocks nothing.
  HelpController::ShowHelpContents();
  QCOMPARE(HelpWindow::Instance(), help.data());
  QVERIFY(!help->isModal());
  QVERIFY(help->isVisible());
}

void EverydayTest::mainWindowResizesAndItsListsGrow() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  form.show();
  QVERIFY(form.minimumSize() != form.maximumSize());
  form.SSTab1()->setCurrentIndex(TessalyForm::GeneEditorIndex);
  QTest::qWait(0);
  const QSize before = List(world)->size();
  form.resize(form.size() + QSize(200, 150));
  QTRY_VERIFY(List(world)->width() >= before.width() + 150);
  QVERIFY(List(world)->height() >= before.height() + 100);
}

void EverydayTest::typeColumnShowsItsLongestText() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  world.ChooseOpen(Sample);
  QVERIFY(form.Document().LoadGenomeFile());
  GeneListPage* list = Page(world);
  QTreeView* view = list->GeneListListView();
  const int column = GeneListPage::TypeColumn;
  int widest = 0;
  for (int i = 0; i < list->RowCount(); ++i) {
    widest = std::max(widest, view->fontMetrics().horizontalAdvance(list->RowText(i, column)));
  }
  QVERIFY(view->columnWidth(column) >= widest);
}

void EverydayTest::sizeAndPositionAreRemembered() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  form.show();
  const QRect placed(QPoint(40, 30), form.size() + QSize(120, 80));
  form.setGeometry(placed);
  QTRY_COMPARE(form.geometry().size(), placed.size());
  world.prompts.answers = {Answer::Yes};  // "Are you sure you wish to quit?"
  QVERIFY(form.close());
  world.Stop();
  TessalyForm& later = world.Start();
  QCOMPARE(later.geometry().size(), placed.size());
  QCOMPARE(later.geometry().topLeft(), placed.topLeft());
}

void EverydayTest::aChangedGenomeIsCopiedAndOfferedBackAfterACrash() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  RecoveryKeeper& keeper = form.Recovery();
  QCOMPARE(keeper.Timer().interval(), 120000);
  const fs::path path = LoadCopyOfSample(world, "mine.gen");
  QVERIFY(!path.empty());
  QVERIFY(!keeper.Timer().isActive());
  ChangeSomething(world);
  QVERIFY(keeper.Timer().isActive());
  keeper.Timer().setInterval(1);  // the two minutes, shortened
  QTRY_VERIFY(keeper.Recovery().Find().has_value());
  const int genes = world.context().document.genome().GeneCount;

  world.Stop();  // the editor ends without its close sequence
  world.prompts.messages.clear();
  world.prompts.answers = {Answer::Yes};  // "Recover" (the first choice)
  TessalyForm& later = world.Start();
  later.OpenAtStart({});
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{RecoveryText::Offer(PathText(path))});
  const GenomeDocument& document = world.context().document;
  QCOMPARE(int(document.genome().GeneCount), genes);
  QCOMPARE(document.captions().GetGeneCaption(document.genome().Slot(0)->GeneType,
                                              document.genome().Slot(0)->GeneSubType, document.genome().Slot(0)->ID),
           std::string("Changed caption"));
  // The genome belongs to its own file again and still counts as changed.
  QVERIFY(document.IsModified());
  QCOMPARE(later.Document().DocumentPath(), PathText(path));
  QCOMPARE(later.StatusPanels()->Panel1Text(), QStringLiteral("* ") + Q(StatusTexts::FileStatus(PathText(path))));
  QVERIFY(later.Recovery().Timer().isActive());
}

void EverydayTest::discardedOrOvertakenCopiesAreNotOffered() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  world.Trigger("gappfNewGenome");
  ChangeSomething(world);
  form.Recovery().WriteCopy();
  world.Stop();
  // "Discard": the copy is gone and the editor starts empty.
  world.prompts.messages.clear();
  world.prompts.answers = {Answer::No};
  world.Start().OpenAtStart({});
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{RecoveryText::Offer("")});
  QCOMPARE(int(world.context().document.genome().GeneCount), 0);
  QVERIFY(!world.form().Recovery().Recovery().Find().has_value());

  // A copy older than its genome file was overtaken by a save elsewhere.
  const fs::path path = LoadCopyOfSample(world, "mine.gen");
  QVERIFY(!path.empty());
  ChangeSomething(world);
  world.form().Recovery().WriteCopy();
  fs::last_write_time(path, fs::last_write_time(world.form().Recovery().Recovery().CopyPath()) + std::chrono::seconds(5));
  world.Stop();
  world.prompts.messages.clear();
  world.Start().OpenAtStart({});
  QVERIFY(world.prompts.messages.empty());
  QCOMPARE(int(world.context().document.genome().GeneCount), 0);
}

void EverydayTest::savingAndACleanQuitRemoveTheCopy() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  const fs::path path = LoadCopyOfSample(world, "mine.gen");
  QVERIFY(!path.empty());
  ChangeSomething(world);
  form.Recovery().WriteCopy();
  const fs::path copy = form.Recovery().Recovery().CopyPath();
  QVERIFY(fs::exists(copy));
  world.Trigger("gappfSaveGenome");
  QVERIFY(!fs::exists(copy));
  QVERIFY(!form.Recovery().Timer().isActive());

  ChangeSomething(world, "Changed again");
  form.Recovery().WriteCopy();
  QVERIFY(fs::exists(copy));
  world.prompts.answers = {Answer::Yes, Answer::No};  // quit; do not save the genome
  QVERIFY(form.close());
  QVERIFY(!fs::exists(copy));
}

void EverydayTest::aCopyNotYetOfferedOutlivesAQuit() {
  ShellWorld world;
  world.Start();
  world.Trigger("gappfNewGenome");
  ChangeSomething(world);
  world.form().Recovery().WriteCopy();
  const fs::path copy = world.form().Recovery().Recovery().CopyPath();
  world.Stop();
  QVERIFY(fs::exists(copy));

  // Ended before the copy was offered: the quit leaves it for the next start.
  world.prompts.answers = {Answer::Yes};  // "Are you sure you wish to quit?"
  QVERIFY(world.Start().close());
  QVERIFY(fs::exists(copy));
  world.Stop();
  world.prompts.messages.clear();
  world.prompts.answers = {Answer::No};  // "Discard"
  world.Start().OpenAtStart({});
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{RecoveryText::Offer("")});
}

void EverydayTest::aboutAndCoverShowTheSameVersion() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  const QString cover = form.Cover()->VersionLabel()->text();
  QVERIFY(cover.contains(QStringLiteral(TESSALY_VERSION_TEXT)));
  world.Trigger("gapphAbout");
  QPointer<AboutForm> about = AboutForm::Instance();
  QCOMPARE(about->AboutLabel->text(), QStringLiteral("Tessaly ") + cover + QStringLiteral(" (24.11.97)"));
  about->close();
}

void EverydayTest::crashImageFollowsTheUnsavedGenome() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  const fs::path path = LoadCopyOfSample(world, "mine.gen");
  QVERIFY(!path.empty());
  QVERIFY(CrashCopy::Pending().empty());
  ChangeSomething(world);
  Page(world)->SelectRow(5);
  world.prompts.answers = {Answer::Yes};
  form.Genes().Delete();
  const std::vector<std::uint8_t> pending = CrashCopy::Pending();
  // What a save would write now.
  const fs::path other = world.genomeDirectory / "other.gen";
  world.ChooseSave(other);
  world.Trigger("gappfSaveGenomeAs");
  QVERIFY(pending == ShellWorld::ReadFile(other));
  QVERIFY(CrashCopy::Pending().empty());
}

void EverydayTest::valuesTypedIntoAnOpenWindowAreCopiedAndOfferedBack() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  RecoveryKeeper& keeper = form.Recovery();
  const fs::path path = LoadCopyOfSample(world, "mine.gen");
  QVERIFY(!path.empty());
  const Gene* gene = TypeIntoAStimulusWindow(world);
  QVERIFY(gene != nullptr);
  const int slot = gene->Numeric_ID;
  const std::unique_ptr<Gene> values = form.Protocol().UncommittedValues(*gene);
  QVERIFY(values != nullptr);
  const GeneByteList typed = GeneBytes(*values);
  QVERIFY(typed != GeneBytes(*gene));
  // Nothing is stored: the genome is unchanged, yet the copy is kept.
  GenomeDocument& document = world.context().document;
  QVERIFY(!document.IsModified());
  QVERIFY(keeper.Timer().isActive());
  keeper.WriteCopy();
  QVERIFY(keeper.Recovery().Find().has_value());
  QVERIFY(!CrashCopy::Pending().empty());
  QVERIFY(!document.IsModified());
  QCOMPARE(document.undoStack().count(), 0);
  // A change undone back to the file leaves the typed value to keep.
  ChangeSomething(world);
  document.undoStack().undo();
  QVERIFY(!document.IsModified());
  QVERIFY(keeper.Recovery().Find().has_value());

  world.Stop();  // the editor ends without its close sequence
  world.prompts.messages.clear();
  world.prompts.answers = {Answer::Yes};  // "Recover"
  TessalyForm& later = world.Start();
  later.OpenAtStart({});
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{RecoveryText::Offer(PathText(path))});
  QVERIFY(world.context().document.IsModified());
  QCOMPARE(GeneBytes(*world.context().document.genome().Slot(slot)), typed);
}

void EverydayTest::valuesGivenUpWithTheirWindowLeaveNoCopy() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  RecoveryKeeper& keeper = form.Recovery();
  QVERIFY(!LoadCopyOfSample(world, "mine.gen").empty());
  const Gene* gene = TypeIntoAStimulusWindow(world);
  QVERIFY(gene != nullptr);
  keeper.WriteCopy();
  QVERIFY(keeper.Recovery().Find().has_value());
  // "C&ancel": the typed value is given up, and its copy with it.
  form.Protocol().SetWriteChanges(*gene, false);
  form.Protocol().CloseView(*gene);
  QVERIFY(!world.context().document.IsModified());
  QVERIFY(!keeper.Recovery().Find().has_value());
  QVERIFY(!keeper.Timer().isActive());
  QVERIFY(CrashCopy::Pending().empty());
  keeper.WriteCopy();
  QVERIFY(!keeper.Recovery().Find().has_value());
}

void EverydayTest::aFatalSignalWritesTheCrashImageAsTheCopy() {
  QTemporaryDir dir;
  const fs::path copy = fs::path(dir.path().toStdString()) / "recovered.gen";
  std::vector<std::uint8_t> image(20001);
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 7);
  const pid_t child = fork();
  if (child == 0) {
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    CrashCopy::Install(copy);
    CrashCopy::Update(image.data(), image.size());
    raise(SIGSEGV);
    _exit(0);
  }
  QVERIFY(child > 0);
  int status = 0;
  QCOMPARE(waitpid(child, &status, 0), child);
  // The signal still ends the program as it would have.
  QVERIFY(WIFSIGNALED(status));
  QCOMPARE(WTERMSIG(status), SIGSEGV);
  QVERIFY(ShellWorld::ReadFile(copy) == image);
  QVERIFY(!fs::exists(fs::path(copy).concat(".crash")));
}

QTEST_MAIN(EverydayTest)
#include "test_everyday.moc"
