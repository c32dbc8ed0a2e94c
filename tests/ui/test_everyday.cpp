// The editor's everyday habits: "Save Genome" to the file the genome came
// from, genomes opened from the command line, a drop and "Recent Genomes",
// the gene list's keys, the options dialog's and help window's keys, and a
// main window that resizes and remembers where it was. Crash recovery has
// its own tests (test_recovery).

#include <QDialog>
#include <QFile>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTreeView>
#include <QTreeWidget>
#include <QUrl>
#include <QtTest>
#include <filesystem>

#include "PlatformText.h"
#include "app/Ansi.h"
#include "app/CoverPage.h"
#include "app/GenomeFileOpener.h"
#include "app/GenomePathCheck.h"
#include "app/MainStatusBar.h"
#include "app/StatusTexts.h"
#include "app/TessalyForm.h"
#include "app/UserPrompts.h"
#include "genome/EditorProtocol.h"
#include "genome/GeneListPage.h"
#include "genome/GeneMenuActions.h"
#include "genome/GenomeDocument.h"
#include "genome/GenomeMenuActions.h"
#include "genome/NewGeneForm.h"
#include "genome/controls/ByteSlider.h"
#include "settings/AboutForm.h"
#include "settings/HelpController.h"
#include "settings/HelpWindow.h"
#include "settings/RecentGenomes.h"
#include "settings/frmOptions.h"
#include "support/ShellSteps.h"
#include "support/ShellWorld.h"

using namespace tessaly;
using tessaly::testing::ShellWorld;
using tessaly::testing::ChangeSomething;
using tessaly::testing::CopyOfSample;
using tessaly::testing::List;
using tessaly::testing::LoadCopyOfSample;
using tessaly::testing::RecentEntries;
using tessaly::testing::SampleGenome;
namespace fs = std::filesystem;

namespace {

QString Q(const std::string& s) { return FromAnsi(s); }

// This is built before main runs, so before QApplication exists. Tests that save work on copies of
// the file; the tests that open this path directly do not save, so the sample stays as it is for
// the next one.
const fs::path Sample = SampleGenome();

// Drops the files on the main window as a file manager would.
bool Drop(QWidget& window, const QList<QUrl>& urls) {
  // The events carry only a pointer to the mime data. sendEvent delivers both of them before it
  // returns, so a local object lives long enough.
  QMimeData data;
  data.setUrls(urls);
  const QPoint centre = window.rect().center();
  QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &enter);
  // As in a real drag, a window that refuses the enter event gets no drop, so false means refused
  // at either stage. True means only that the drop was taken: the file is opened or explained
  // later, from the event loop, which is why callers check the outcome with QTRY_ macros.
  if (!enter.isAccepted()) return false;
  QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &drop);
  return drop.isAccepted();
}

// A tooltip's text as Qt shows it: a text that looks like markup is rendered.
QString ShownToolTip(const QString& tip) {
  // A tooltip that escapes its special characters is turned back into the plain name here, and a
  // plain one passes through. Tests can therefore compare both kinds with the real path without
  // knowing which one the program chose.
  return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
}

}  // namespace

// Qt Test runs each private slot as a test of its own, with cleanup() after it. Most tests build a
// local ShellWorld, queue answers for the dialogs and questions to come, act through menu items,
// keys or drops, and then read back the prompts the world recorded. Because the world is local, no
// genome, setting or recorded message passes from one test to the next.
class EverydayTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();

  // --- "Save Genome" ---
  void saveGenomeWritesTheLoadedFileWithoutADialog();
  void saveGenomeOfANewGenomeAsksForANameOnce();
  void saveGenomeWithoutAGenomeIsRefused();
  void fileStatusToolTipIsTheWholePath();
  void aFileNameThatLooksLikeMarkupIsShownAsItIs();

  // --- Opening files ---
  void commandLineOpensTheFileAfterStartup();
  void commandLineRefusesWhatIsNotAGenome();
  void dropOpensAGenomeAfterTheUnsavedChangesQuestion();
  void dropOfSomethingElseIsRefused();
  void recentGenomesListsOpenedAndSavedFilesAcrossRuns();
  void recentGenomeThatIsGoneIsRemovedWithAMessage();
  void aNameNotInUtf8OrALinkLoopIsOpenedOrExplained();

  // --- Keys ---
  void geneListKeysRunTheCommands();
  void newGeneIsSelectedAndDeleteSelectsTheNextRow();
  void optionsDialogAnswersEscAndEnter();
  void helpWindowHasCloseAndEscAndOutlivesAModalDialog();

  // --- About ---
  void aboutAndCoverShowTheSameVersion();

  // --- Window size ---
  void mainWindowResizesAndItsListsGrow();
  void typeColumnShowsItsLongestText();
  void sizeAndPositionAreRemembered();
};

// Runs after a failed test too, when the test's local world is already gone. The help window is
// reached through a static instance and can outlive a test, so it is closed first; the flush then
// carries out the deletion that closing it only schedules.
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
  // The load before this may have used a file dialog, so the count is taken here and only growth
  // from now on would mean that "Save Genome" asked for a name.
  const std::size_t dialogs = world.prompts.dialogRequests.size();

  world.Trigger("gappfSaveGenome");
  QCOMPARE(world.prompts.dialogRequests.size(), dialogs);
  QVERIFY(!world.context().document.IsModified());
  // Two separate signs of a change have to go: the document's own flag and the "* " in front of
  // the name in the status panel.
  QVERIFY(!form.StatusPanels()->Panel1Text().startsWith(QStringLiteral("* ")));
  // The same file "Save Genome As" writes, captions included.
  const fs::path other = world.genomeDirectory / "other.gen";
  // Nothing is edited between the two saves, so any difference between the files would come from
  // the commands themselves.
  world.ChooseSave(other);
  world.Trigger("gappfSaveGenomeAs");
  QVERIFY(ShellWorld::ReadFile(path) == ShellWorld::ReadFile(other));
  // The captions are in a ".gno" file beside the genome: "mine.gen" goes with "mine.gno".
  // replace_extension changes the path it is called on, hence the temporary copies.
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
  // One file name is queued for one dialog. The second save below has to manage without another.
  world.ChooseSave(path);
  world.Trigger("gappfSaveGenome");
  QCOMPARE(world.prompts.dialogRequests.size(), std::size_t{1});
  QCOMPARE(Q(world.prompts.dialogRequests[0].title), QStringLiteral("Save Genome File As"));
  QVERIFY(fs::exists(path));
  // With the file gone, finding it again after the next save proves that the save wrote to the
  // remembered path. The dialog count staying at 1 proves that it did not ask.
  fs::remove(path);
  world.Trigger("gappfSaveGenome");
  QCOMPARE(world.prompts.dialogRequests.size(), std::size_t{1});
  QCOMPARE(ShellWorld::ReadFile(path).size(), std::size_t{20001});

  // A cancelled name saves nothing and the genome keeps no file.
  world.Trigger("gappfNewGenome");
  // No name is queued this time, so the dialog ends without one. The count of 2 shows that the new
  // genome did not inherit "fresh.gen" from the one before, and the empty path shows that the
  // cancelled dialog left none behind.
  world.Trigger("gappfSaveGenome");
  QCOMPARE(world.prompts.dialogRequests.size(), std::size_t{2});
  QCOMPARE(form.Document().DocumentPath(), std::string());
}

void EverydayTest::saveGenomeWithoutAGenomeIsRefused() {
  ShellWorld world;
  world.Start();
  world.Trigger("gappfSaveGenome");
  // The whole list of messages is compared, so a second message would fail the test as well as a
  // wrong one.
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{DocumentText::NoGenomeToSave});
  QVERIFY(world.prompts.dialogRequests.empty());
  // The item sits between "Load Genome" and "Save Genome As" and takes none
  // of their shortcuts.
  QVERIFY(world.Action("gappfSaveGenome")->shortcut().isEmpty());
  // Ctrl+S stays with "Save Genome As"; giving it to "Save Genome" as well would make the shortcut
  // ambiguous in Qt, and neither item would be triggered by it.
  QCOMPARE(world.Action("gappfSaveGenomeAs")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
}

void EverydayTest::fileStatusToolTipIsTheWholePath() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  const fs::path path = LoadCopyOfSample(world, "a-rather-long-genome-file-name.gen");
  QVERIFY(!path.empty());
  // The panel cuts a long path at the front and puts "..." there, so the tooltip is the one place
  // of the two where the whole path can be read.
  QVERIFY(form.StatusPanels()->Panel1Text().startsWith(QStringLiteral("...")));
  QCOMPARE(ShownToolTip(form.StatusPanels()->Panel1ToolTip()), QString::fromStdString(path.string()));
}

void EverydayTest::aFileNameThatLooksLikeMarkupIsShownAsItIs() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  // The name holds two traps: "&" marks a shortcut letter in a menu text, and "<b>" can make Qt
  // take a tooltip for rich text and swallow the tags.
  const fs::path path = LoadCopyOfSample(world, "&&<b>bold <i>x.gen");
  QVERIFY(!path.empty());
  const QString whole = QString::fromStdString(path.string());
  QCOMPARE(ShownToolTip(form.StatusPanels()->Panel1ToolTip()), whole);
  QAction* recent = form.Opener().RecentMenu()->actions().at(0);
  QCOMPARE(ShownToolTip(recent->toolTip()), whole);
  // "&1" is the entry's own shortcut. Every "&" of the name is doubled so that the menu draws it:
  // the two in front become four. The tags stay as they are, since a menu text is not rendered as
  // markup.
  QCOMPARE(recent->text(), QStringLiteral("&1 &&&&<b>bold <i>x.gen"));
}

void EverydayTest::commandLineOpensTheFileAfterStartup() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  const fs::path path = CopyOfSample(world, "named.gen");
  form.Opener().OpenArguments({QString::fromStdString(path.string())});
  QVERIFY(world.prompts.messages.empty());
  // A new genome has one gene and an empty document none, so more than one means that the sample
  // was really read.
  QVERIFY(world.context().document.genome().GeneCount > 1);
  QCOMPARE(form.Document().DocumentPath(), PathText(path));
  QCOMPARE(form.StatusPanels()->Panel1Text(), Q(StatusTexts::FileStatus(PathText(path))));
  // Later dialogs start where the file was.
  QCOMPARE(world.context().LastGenomeDirectory, PathText(world.genomeDirectory) + "/");

  // A second name is not opened, and says so; the first still is.
  ShellWorld again;
  // This second shell runs while the first is still alive, each with its own prompts and document,
  // so the message expected below can only come from this one.
  TessalyForm& second = again.Start();
  const fs::path other = CopyOfSample(again, "other.gen");
  const fs::path first = CopyOfSample(again, "first.gen");
  second.Opener().OpenArguments({QString::fromStdString(first.string()), QString::fromStdString(other.string())});
  // The message lists the names left out, not the one opened. Of {first, other} it names only
  // "other.gen".
  QCOMPARE(again.prompts.Texts(), std::vector<std::string>{GenomePathCheck::OneAtATime({PathText(other)})});
  QCOMPARE(second.Document().DocumentPath(), PathText(first));
}

void EverydayTest::commandLineRefusesWhatIsNotAGenome() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  const fs::path notes = world.genomeDirectory / "notes.txt";
  ShellWorld::WriteFile(notes, {'h', 'i'});
  const fs::path missing = world.genomeDirectory / "missing.gen";
  // The two files fail for different reasons: "notes.txt" exists but has the wrong ending, while
  // "missing.gen" has the right ending but does not exist.
  for (const fs::path& path : {notes, missing}) {
    // Cleared on each pass, so that messages[0] and the full list belong to the path being tried.
    world.prompts.messages.clear();
    form.Opener().OpenArguments({QString::fromStdString(path.string())});
    QCOMPARE(world.prompts.Texts(), std::vector<std::string>{GenomePathCheck::ProblemWith(PathText(path))});
    QCOMPARE(world.prompts.messages[0].code, MessageCode::Stop);
    // Zero genes means that no genome is loaded at all; a refused file must not leave an empty new
    // genome behind, which would have one.
    QCOMPARE(int(world.context().document.genome().GeneCount), 0);
  }
  // A ".gen" file that is no genome gets the messages of "Load Genome".
  const fs::path junk = world.genomeDirectory / "junk.gen";
  ShellWorld::WriteFile(junk, {'n', 'o', 't', ' ', 'a', ' ', 'g', 'e', 'n', 'o', 'm', 'e'});
  world.prompts.messages.clear();
  form.Opener().OpenArguments({QString::fromStdString(junk.string())});
  // Kept as the program gave them, to be compared with the messages a fresh shell gives for the
  // same file through the dialog. Both shells use the same path, so a path in the text cannot make
  // the lists differ.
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
  // Drop is true even though the genome will not be opened: the window takes the file first and
  // asks afterwards. The wait for two messages is what shows that the questions have been reached.
  QVERIFY(Drop(form, {QUrl::fromLocalFile(QString::fromStdString(second.string()))}));
  QTRY_COMPARE(world.prompts.messages.size(), std::size_t{2});
  QCOMPARE(Q(world.prompts.messages[1].text), QStringLiteral("The genome has changed. Save changes?"));
  QCOMPARE(form.Document().DocumentPath(), PathText(first));
  QVERIFY(world.context().document.IsModified());

  // No gives up the changes and goes on. The messages are not cleared here, so the wait is for the
  // new path and not for a message count.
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
  // Whether a drop is taken depends on the file being local, not on its name. The wrong ending is
  // dealt with afterwards, by the same check and text as on the command line.
  QVERIFY(Drop(form, {QUrl::fromLocalFile(QString::fromStdString(text.string()))}));
  QTRY_COMPARE(world.prompts.Texts(), std::vector<std::string>{GenomePathCheck::ProblemWith(PathText(text))});
  QCOMPARE(int(world.context().document.genome().GeneCount), 0);
}

void EverydayTest::recentGenomesListsOpenedAndSavedFilesAcrossRuns() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  QMenu* menu = form.Opener().RecentMenu();
  // With no entries there is nothing to choose, so the menu is disabled until the first file is
  // opened.
  QVERIFY(!menu->isEnabled());
  const fs::path opened = LoadCopyOfSample(world, "opened.gen");
  QVERIFY(!opened.empty());
  const fs::path saved = world.genomeDirectory / "saved.gen";
  world.ChooseSave(saved);
  world.Trigger("gappfSaveGenomeAs");
  // The newest comes first: "saved.gen" was written after "opened.gen" was read, so saving under a
  // new name counts as using a file just as opening does.
  const QStringList expected{QString::fromStdString(saved.string()), QString::fromStdString(opened.string())};
  QCOMPARE(RecentEntries(world), expected);
  QVERIFY(menu->isEnabled());
  QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("&1 saved.gen"));

  // Stopping and starting the same world stands for a second run of the program with the settings
  // of the first. The menu pointer and form above belong to the first run and are not used after
  // this.
  world.Stop();
  TessalyForm& later = world.Start();
  QCOMPARE(RecentEntries(world), expected);
  // Choosing an entry opens it.
  world.prompts.answers = {Answer::Yes};  // abandon nothing: the genome is empty
  // Entry 1 is "opened.gen", the older of the two. Choosing it moves it to the front, which the
  // last check looks at, instead of adding it a second time further up.
  later.Opener().RecentMenu()->actions().at(1)->trigger();
  QCOMPARE(later.Document().DocumentPath(), PathText(opened));
  QCOMPARE(RecentEntries(world).front(), QString::fromStdString(opened.string()));
}

void EverydayTest::recentGenomeThatIsGoneIsRemovedWithAMessage() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  const fs::path path = CopyOfSample(world, "gone.gen");
  // Opening puts the file in the recent list. "New Genome" then replaces it in the editor, so that
  // the file can vanish without being the one in use.
  form.Opener().Open(QString::fromStdString(path.string()));
  world.prompts.answers = {Answer::Yes};
  world.Trigger("gappfNewGenome");
  fs::remove(path);
  world.prompts.messages.clear();
  // A triggered menu entry runs to its end before trigger() returns, so the results are checked at
  // once, unlike after a drop.
  form.Opener().RecentMenu()->actions().at(0)->trigger();
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{RecentText::FileGone(PathText(path))});
  QVERIFY(RecentEntries(world).isEmpty());
  QCOMPARE(int(world.context().document.genome().GeneCount), 1);  // the new genome stays
}

void EverydayTest::aNameNotInUtf8OrALinkLoopIsOpenedOrExplained() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  // A name that is not UTF-8, as the command line hands it over: the one
  // file that reads as it is opened, under its own name.
  const fs::path latin1 = world.genomeDirectory / "G\xE9nome.gen";
  fs::copy_file(Sample, latin1);
  // Decoding replaces the bad byte, and the original cannot be got back from the QString. The
  // check on the next line confirms that the decoded name no longer leads to the file, so the
  // opener has to find it by looking at what is in the folder.
  const QString argument = QFile::decodeName(QByteArray::fromStdString(latin1.string()));
  QVERIFY(!fs::exists(PathFromQString(argument)));
  form.Opener().OpenArguments({argument});
  QVERIFY(world.prompts.messages.empty());
  QCOMPARE(form.Document().DocumentPath(), PathText(latin1));
  QVERIFY(world.context().document.genome().GeneCount > 1);
  // With two files that read as it, neither is guessed, and the message says why.
  const fs::path other = world.genomeDirectory / "G\xE8nome.gen";
  // E8 is just as invalid and decodes to the same replacement as E9, so both files now read as the
  // one argument.
  fs::copy_file(Sample, other);
  world.prompts.answers = {Answer::Yes};
  // Going back to a new genome with its single gene makes the last check of this part meaningful:
  // the count would rise if one of the two files were opened after all.
  world.Trigger("gappfNewGenome");
  world.prompts.messages.clear();
  form.Opener().OpenArguments({argument});
  QCOMPARE(world.prompts.messages.size(), std::size_t{1});
  QCOMPARE(world.prompts.messages[0].code, MessageCode::Stop);
  const std::string text = world.prompts.messages[0].text;
  QVERIFY2(text.find("bytes that are not UTF-8") != std::string::npos, text.c_str());
  QCOMPARE(int(world.context().document.genome().GeneCount), 1);
  // Qt cannot remove them with the world's folder.
  fs::remove(latin1);
  fs::remove(other);

  // A loop of symbolic links, dropped or chosen from the recent list.
  const fs::path loop = CopyOfSample(world, "loop.gen");
  // The file is still a normal genome here. It has to be opened once to get into the recent list
  // before the loop takes its place under the same name.
  QVERIFY(form.Opener().Open(QString::fromStdString(loop.string())));
  world.prompts.answers = {Answer::Yes};
  world.Trigger("gappfNewGenome");
  fs::remove(loop);
  // The target is the bare file name, resolved from the link's own folder, so "loop.gen" leads to
  // "loop.gen" and following it fails with the system's error for too many links.
  fs::create_symlink(loop.filename(), loop);
  const std::string reason = "Cannot open '" + PathText(loop) + "': Too many levels of symbolic links.";
  world.prompts.messages.clear();
  QVERIFY(Drop(form, {QUrl::fromLocalFile(QString::fromStdString(loop.string()))}));
  QTRY_COMPARE(world.prompts.Texts(), std::vector<std::string>{reason});
  world.prompts.messages.clear();
  form.Opener().RecentMenu()->actions().at(0)->trigger();
  // The same words as after the drop: the reason does not depend on the way the file was chosen.
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{reason});
  // It is not gone, so it stays in the list.
  QVERIFY(RecentEntries(world).contains(QString::fromStdString(loop.string())));
  QCOMPARE(int(world.context().document.genome().GeneCount), 1);
}

void EverydayTest::geneListKeysRunTheCommands() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  world.ChooseOpen(Sample);
  QVERIFY(form.Document().LoadGenomeFile());
  QTreeView* list = List(world);
  Page(world)->SelectRow(1);
  // The pointer is kept to recognise the gene later. Slot 1 still holding the same object after
  // the cancelled delete shows that it was not removed or replaced.
  const Gene* gene = world.context().document.genome().Slot(1);

  QTest::keyClick(list, Qt::Key_Return);
  QVERIFY(form.Protocol().IsOpen(*gene));
  // The gene's window is closed before the next key, so that each key is tried from the same
  // state.
  form.Protocol().CloseAllGeneWindows();

  QTest::keyClick(list, Qt::Key_F2);
  QCOMPARE(world.prompts.inputTitles, std::vector<std::string>{"Rename Gene"});

  world.prompts.messages.clear();
  QTest::keyClick(list, Qt::Key_Delete);  // answered Cancel: nothing goes
  QCOMPARE(world.prompts.messages.size(), std::size_t{1});
  QVERIFY(Q(world.prompts.messages[0].text).startsWith(QStringLiteral("Permanently delete gene '")));
  QCOMPARE(world.context().document.genome().Slot(1), gene);

  QTest::keyClick(list, Qt::Key_Insert);
  // The dialog does not block: keyClick has returned while it is still up, so the test can look at
  // it and has to close it itself.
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
  // The row's place on screen is checked below, and that has meaning only once the page is shown
  // and laid out.
  QTRY_VERIFY(view->isVisible());
  const int count = world.context().document.genome().GeneCount;

  world.prompts.inputs.push_back("A new lobe");
  QVERIFY(form.Genes().CreateFromDialog(0, false));
  // Rows count from 0, so the gene added to a list of `count` genes has the index `count`.
  QCOMPARE(form.GeneList()->SelectedGeneIndex(), count);
  // Being selected is not enough: the list must also have scrolled to the new row at its end, so
  // that the row overlaps the visible area.
  QVERIFY(view->visualRect(view->currentIndex()).intersects(view->viewport()->rect()));
  form.Protocol().CloseAllGeneWindows();

  // Deleting row 3 selects the row that takes its place; the last row's
  // delete selects the new last row.
  list->SelectRow(3);
  world.prompts.answers = {Answer::Yes};
  QTest::keyClick(view, Qt::Key_Delete);
  // The row number is the same, but the gene is the one that was in row 4 before.
  QCOMPARE(list->CurrentRow(), 3);
  QCOMPARE(form.GeneList()->SelectedGeneIndex(), 3);
  list->SelectRow(list->RowCount() - 1);
  world.prompts.answers = {Answer::Yes};
  QTest::keyClick(view, Qt::Key_Delete);
  // RowCount is read again after the deletion. In a list of 10, row 9 is deleted, 9 rows are left
  // and row 8 is selected.
  QCOMPARE(list->CurrentRow(), list->RowCount() - 1);
}

void EverydayTest::optionsDialogAnswersEscAndEnter() {
  ShellWorld world;
  world.Start();
  // A copy and not a reference, since it has to keep the value from before the dialog was used.
  const std::string company = world.context().registry.prefs.Company;

  world.Trigger("gappaAdvancedOptions");
  // The dialog may delete itself when it closes. QPointer then turns null instead of dangling, and
  // the checks below accept either a deleted or a hidden dialog.
  QPointer<frmOptions> options = frmOptions::Instance();
  options->RegistryCompany->setText(QStringLiteral("Typed"));
  options->RegistryCompany->setFocus();
  QTest::keyClick(options->RegistryCompany, Qt::Key_Escape);
  QVERIFY(options.isNull() || !options->isVisible());
  QCOMPARE(world.context().registry.prefs.Company, company);
  // Carries out the pending deletion, so that the next Trigger does not meet the old dialog.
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
  // The focused button is "Cancel", so "Again" is dropped and "Typed" from the round before
  // remains. Had Enter gone to "&Close", the value would be "Again".
  QCOMPARE(world.context().registry.prefs.Company, std::string("Typed"));
}

void EverydayTest::helpWindowHasCloseAndEscAndOutlivesAModalDialog() {
  // No ShellWorld is needed: the help is installed on the application itself and is used without a
  // main window.
  HelpController::Install(*qApp, HelpFilePath(TESSALY_SOURCE_DATA_DIR));
  HelpController::ShowHelpContents();
  QPointer<HelpWindow> help = HelpWindow::Instance();
  QVERIFY(help->closeButton != nullptr);
  QCOMPARE(help->closeButton->text().remove(QLatin1Char('&')), QStringLiteral("Close"));
  // Centred on the screen as it opens.
  const QRect screen = help->screen()->geometry();
  // Centres are whole pixels, so one pixel of rounding is allowed, and one more for an odd width:
  // a window 801 wide may be off by 2, one 800 wide by 1.
  QVERIFY(qAbs(help->frameGeometry().center().x() - screen.center().x()) <= 1 + help->width() % 2);
  help->closeButton->click();
  ShellWorld::FlushDeletes();
  QVERIFY(help.isNull());

  HelpController::ShowHelpContents();
  help = HelpWindow::Instance();
  // The key goes to the text browser, where the focus is likely to be when reading, so the window
  // must answer Esc from inside it as well.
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
  // With the dialog as its parent the help would be deleted along with it, so it stands alone.
  QVERIFY(help->parentWidget() == nullptr);
  QVERIFY(help->isVisible());
  // An application-modal dialog blocks input to other windows. The help can be used over it only
  // by being modal itself.
  QVERIFY(help->isModal());
  modal->close();
  ShellWorld::FlushDeletes();
  QVERIFY(!help.isNull());
  QVERIFY(help->isVisible());
  // Asked for again with no other modal window up, it blocks nothing.
  HelpController::ShowHelpContents();
  // The existing window is used again. It gives up its modality now that there is no dialog to get
  // past; otherwise it would block the rest of the program.
  QCOMPARE(HelpWindow::Instance(), help.data());
  QVERIFY(!help->isModal());
  QVERIFY(help->isVisible());
}

void EverydayTest::mainWindowResizesAndItsListsGrow() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  form.show();
  // Equal limits would mean a window of fixed size.
  QVERIFY(form.minimumSize() != form.maximumSize());
  form.SSTab1()->setCurrentIndex(TessalyForm::GeneEditorIndex);
  // Lets the pending layout events run, so that the size noted next is the one really on screen.
  QTest::qWait(0);
  const QSize before = List(world)->size();
  form.resize(form.size() + QSize(200, 150));
  // The list must get most of the 200 by 150 extra pixels, but not all: 50 in each direction are
  // left for whatever shares the space.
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
    // Measured with the view's own font, so the check holds for whatever font the system uses.
    widest = std::max(widest, view->fontMetrics().horizontalAdvance(list->RowText(i, column)));
  }
  QVERIFY(view->columnWidth(column) >= widest);
}

void EverydayTest::sizeAndPositionAreRemembered() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  form.show();
  // A size and place unlike the first start's, so that a later run cannot match them just by using
  // its defaults.
  const QRect placed(QPoint(40, 30), form.size() + QSize(120, 80));
  form.setGeometry(placed);
  // The window system may apply the new geometry a little later. Closing before that would store
  // the old size.
  QTRY_COMPARE(form.geometry().size(), placed.size());
  world.prompts.answers = {Answer::Yes};  // "Are you sure you wish to quit?"
  QVERIFY(form.close());
  world.Stop();
  TessalyForm& later = world.Start();
  // Read without showing the window again, so the stored geometry has to be in place by the end of
  // Start.
  QCOMPARE(later.geometry().size(), placed.size());
  QCOMPARE(later.geometry().topLeft(), placed.topLeft());
}

void EverydayTest::aboutAndCoverShowTheSameVersion() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  const QString cover = form.Cover()->VersionLabel()->text();
  QVERIFY(cover.contains(QStringLiteral(TESSALY_VERSION_TEXT)));
  world.Trigger("gapphAbout");
  QPointer<AboutForm> about = AboutForm::Instance();
  // The box is built from the cover's own text, so a version changed in only one of the two places
  // fails here.
  QCOMPARE(about->AboutLabel->text(), QStringLiteral("Tessaly ") + cover + QStringLiteral(" (24.11.97)"));
  about->close();
}

// Supplies main with a QApplication. The moc file is included after it because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(EverydayTest)
#include "test_everyday.moc"
