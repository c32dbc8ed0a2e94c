// The document commands: new genome, load, save and abandon, with their
// dialogs, messages, status texts and files.

#include <QComboBox>
#include <QDir>
#include <QTreeWidget>
#include <QtTest>
#include <filesystem>

#include "analysis/GenotypePage.h"
#include "app/Ansi.h"
#include "app/Formatting.h"
#include "app/MainStatusBar.h"
#include "app/StatusTexts.h"
#include "app/TessalyForm.h"
#include "app/UserPrompts.h"
#include "captions/CaptionFile.h"
#include "captions/CaptionTable.h"
#include "genome/EditorProtocol.h"
#include "genome/GeneEditWindow.h"
#include "genome/GeneListPage.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/GenomeMenuActions.h"
#include "support/ShellWorld.h"

#ifndef TESSALY_SAMPLES_DIR
#error "TESSALY_SAMPLES_DIR must name the sample genomes"
#endif

using namespace tessaly;
using tessaly::testing::ShellWorld;
namespace fs = std::filesystem;

namespace {

// Program texts are byte strings, so converting them with the program's own FromAnsi lets QCOMPARE
// match them against QString literals.
QString Q(const std::string& s) { return FromAnsi(s); }

const fs::path Sample = fs::path(TESSALY_SAMPLES_DIR) / "sample-creature.gen";
// Directories the program keeps end in the system's separator.
const std::string Separator(1, static_cast<char>(fs::path::preferred_separator));

// The file "Save Genome As" writes for a new genome without edits.
Bytes NewGenomeImage() {
  // These are the 23 bytes of content, and everything after them is padding. The byte at index 10
  // is zero here, and savingTakesTheOpenEditorsValues() relies on that to see a changed value
  // arrive in a saved file.
  Bytes image{0x67, 0x65, 0x6E, 0x65, 0x02, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x45,
              0x56, 0x45, 0x5F, 0x41, 0x44, 0x41, 0x4D, 0x67, 0x65, 0x6E, 0x64};
  // Saved files have a fixed length whatever the genome holds, so the content is padded with zeros
  // up to Genome::ImageSize.
  image.resize(Genome::ImageSize, 0);
  return image;
}

// Counts the rows of the visible list rather than the genes of the genome, so a test also notices
// a list that was not refreshed after the genome changed.
int Rows(ShellWorld& world) { return world.form().GeneList()->RowCount(); }

}  // namespace

// Qt Test runs each private slot as a test, and feeds a slot from the function of the same name
// ending in _data where there is one. Each test builds its own ShellWorld, so prompts, files and
// settings do not carry over and the order of the tests does not matter.
class DocumentTest : public QObject {
  Q_OBJECT

 private slots:
  void newGenomeIsOneGenusGeneWithItsEditorOpen();
  void savingANewGenomeWritesTheFixedImageCaptionsAndLists();
  void savingTakesTheOpenEditorsValues();
  void loadingFillsTheListAndStatus();
  void loadSaveLoadKeepsTheBytes();
  void fileLengthLimit_data();
  void fileLengthLimit();
  void cancelledOpenDialogLeavesAnEmptyGenome();
  void missingFileIsReported();
  void badMarkerKeepsNoGenesButFinishesTheLoad();
  void abandonAsksOnlyWithMoreThanOneGene();
  void initialDirectory_data();
  void initialDirectory();
  void captionModeChoosesTheCaptionFile();
  void unwritableTargetSavesNothing();
  void genomeTooLargeForTheImageIsNeverWritten();
  void pathsOutsideAsciiStayTheSystemsFileNames();
};

void DocumentTest::newGenomeIsOneGenusGeneWithItsEditorOpen() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  world.Trigger("gappfNewGenome");
  QVERIFY(world.prompts.messages.empty());
  const Genome& genome = world.context().document.genome();
  QCOMPARE(genome.GeneCount, std::int16_t{1});
  // The values checked next, type 2, subtype 1 and ID 1, are also the key (2, 1, 1) under which
  // later tests look up this gene's caption.
  const Gene* genus = genome.Slot(0);
  QCOMPARE(int(genus->GeneType), 2);
  QCOMPARE(int(genus->GeneSubType), 1);
  QCOMPARE(int(genus->ID), 1);
  QVERIFY(form.Protocol().IsOpen(*genus));
  QCOMPARE(form.StatusPanels()->Panel1Text(), QStringLiteral("Un-named Genome"));
  QCOMPARE(Rows(world), 1);
  QCOMPARE(form.GeneList()->RowText(0, 0), QStringLiteral("000"));
  QCOMPARE(form.GeneList()->RowText(0, 4), QStringLiteral("001 Header Gene"));
}

void DocumentTest::savingANewGenomeWritesTheFixedImageCaptionsAndLists() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  world.Trigger("gappfNewGenome");
  // Set by hand so that the check at the end can tell a save that clears the flag from one that
  // leaves it alone.
  world.context().chemicals.ChemicalListChanged = true;
  // With the file gone beforehand, finding it after the save proves that the save wrote it.
  fs::remove(world.appDirectory / "posename.txt");
  const fs::path path = world.genomeDirectory / "fresh.gen";
  // The choice has to be scripted before the command runs, because a dialog without one counts as
  // cancelled.
  world.ChooseSave(path);
  world.Trigger("gappfSaveGenomeAs");

  QVERIFY(world.prompts.messages.empty());
  QCOMPARE(world.prompts.dialogRequests.size(), std::size_t{1});
  const FileDialogRequest& request = world.prompts.dialogRequests[0];
  QCOMPARE(Q(request.title), QStringLiteral("Save Genome File As"));
  QCOMPARE(Q(request.filter), QStringLiteral("Splendra (*.gen)|*.gen"));
  QCOMPARE(Q(request.defaultExtension), QStringLiteral("gen"));
  QCOMPARE(request.flags, 2058);

  // The whole file is compared, so a stray byte in the padding fails as well as a wrong one in the
  // gene.
  QVERIFY(ShellWorld::ReadFile(path) == NewGenomeImage());
  // The new genome takes 23 bytes out of about 20000, which is 0.115%, and 100 - 0.115 gives
  // 99.885.
  QCOMPARE(form.StatusPanels()->Panel2Text(), QStringLiteral("99.885% genome space remaining"));
  QCOMPARE(form.StatusPanels()->Panel1Text(), Q(StatusTexts::FileStatus(PathText(path))));
  // The directory is remembered with its trailing separator, which PathText() of the directory
  // does not supply here.
  QCOMPARE(world.context().LastGenomeDirectory, PathText(world.genomeDirectory) + Separator);

  CaptionTable captions;
  // Read() and Write() of CaptionFile give a result that tests true on failure, so the negation
  // means success.
  QVERIFY(!CaptionFile::Read(world.genomeDirectory / "fresh.gno", captions));
  QCOMPARE(captions.GetGeneCaption(2, 1, 1), std::string("001 Header Gene"));
  // Both lists are written on every save, changed or not.
  QVERIFY(fs::exists(FindIgnoringCase(world.appDirectory, "posename.txt")));
  QVERIFY(!world.context().chemicals.ChemicalListChanged);
}

// Nothing in this test confirms the edit in the gene's window. The save itself has to collect the
// value from the editor that is still open.
void DocumentTest::savingTakesTheOpenEditorsValues() {
  ShellWorld world;
  world.Start();
  world.Trigger("gappfNewGenome");
  const Gene* genus = world.context().document.genome().Slot(0);
  // The combo box is found by its object name. If it is renamed in the editor window, findChild()
  // returns null and this test must follow.
  auto* species = world.form().Protocol().WindowOf(*genus)->findChild<QComboBox*>(QStringLiteral("lstGenus"));
  species->setCurrentIndex(2);
  const fs::path path = world.genomeDirectory / "edited.gen";
  world.ChooseSave(path);
  world.Trigger("gappfSaveGenomeAs");
  const Bytes saved = ShellWorld::ReadFile(path);
  QCOMPARE(saved.size(), std::size_t{20001});
  // The byte at index 10 is 0 in an unedited new genome, so the 2 can only come from the index
  // chosen in the combo box.
  QCOMPARE(int(saved[10]), 2);
  // Collecting the values must not close the window, so the user can go on editing after a save.
  QVERIFY(world.form().Protocol().IsOpen(*genus));
}

void DocumentTest::loadingFillsTheListAndStatus() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  world.ChooseOpen(Sample);
  // Called directly instead of through the menu command because the test needs the return value.
  QVERIFY(form.Document().LoadGenomeFile());
  const FileDialogRequest& request = world.prompts.dialogRequests.at(0);
  QCOMPARE(Q(request.title), QStringLiteral("Open Genome File"));
  QCOMPARE(Q(request.filter), QStringLiteral("Splendra (*.gen)|*.gen"));
  QCOMPARE(Q(request.defaultExtension), QStringLiteral("gen"));
  QCOMPARE(request.flags, 4104);

  const Genome& genome = world.context().document.genome();
  // Makes sure the sample has several genes, since a single row would look the same as a new
  // genome in the checks that follow.
  QVERIFY(genome.GeneCount > 1);
  QCOMPARE(Rows(world), int(genome.GeneCount));
  QCOMPARE(form.StatusPanels()->Panel1Text(), Q(StatusTexts::FileStatus(PathText(Sample))));
  QCOMPARE(form.StatusPanels()->Panel2Text(), Q(StatusTexts::SpaceRemaining(genome.ImageLength)));
  // The "Genotype" page counts the loaded genome when it is first built.
  QVERIFY(form.Genotype()->GenotypeListView()->topLevelItemCount() > 0);
  QVERIFY(!world.context().SummaryStale);
  // Unlike the new genome command, which opens the editor of its one gene, a load opens no editor.
  QCOMPARE(world.form().Protocol().OpenWindowCount(), 0);
}

// Only the two saved files are compared with each other, not with the sample. A sample whose bytes
// differ from what the program writes would still pass, as long as writing, loading and writing
// again is stable and the number of genes stays the same.
void DocumentTest::loadSaveLoadKeepsTheBytes() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  world.ChooseOpen(Sample);
  QVERIFY(form.Document().LoadGenomeFile());
  // Kept as a plain number because the second load replaces the genome it was read from.
  const int genes = world.context().document.genome().GeneCount;
  const fs::path first = world.genomeDirectory / "first.gen";
  const fs::path second = world.genomeDirectory / "second.gen";
  world.ChooseSave(first);
  world.Trigger("gappfSaveGenomeAs");
  world.prompts.answers = {Answer::Yes};  // abandon the loaded genome
  world.ChooseOpen(first);
  QVERIFY(form.Document().LoadGenomeFile());
  QCOMPARE(int(world.context().document.genome().GeneCount), genes);
  world.ChooseSave(second);
  world.Trigger("gappfSaveGenomeAs");
  QVERIFY(ShellWorld::ReadFile(first) == ShellWorld::ReadFile(second));
  // Two empty results would also compare equal, so the length shows that real images were written.
  QCOMPARE(ShellWorld::ReadFile(second).size(), std::size_t{20001});
}

void DocumentTest::fileLengthLimit_data() {
  QTest::addColumn<int>("length");
  QTest::addColumn<bool>("loads");
  // The two rows sit on either side of the limit. 20001 is the length every successful save in
  // these tests produces, so it must load, while a single byte more must be refused.
  QTest::newRow("20001 bytes load") << 20001 << true;
  QTest::newRow("20002 bytes are refused") << 20002 << false;
}

void DocumentTest::fileLengthLimit() {
  QFETCH(int, length);
  QFETCH(bool, loads);
  ShellWorld world;
  TessalyForm& form = world.Start();
  world.Trigger("gappfNewGenome");  // one gene: abandoning it asks nothing
  Bytes bytes = NewGenomeImage();
  // For 20001 this changes nothing, and for 20002 it adds one zero byte. Both files therefore
  // start with the same valid gene, and only the length can decide the outcome.
  bytes.resize(static_cast<std::size_t>(length), 0);
  const fs::path path = world.genomeDirectory / "long.gen";
  ShellWorld::WriteFile(path, bytes);
  world.ChooseOpen(path);
  QCOMPARE(form.Document().LoadGenomeFile(), loads);
  if (loads) {
    QVERIFY(world.prompts.messages.empty());
    QCOMPARE(Rows(world), 1);
    return;
  }
  QCOMPARE(world.prompts.messages.size(), std::size_t{1});
  QCOMPARE(Q(world.prompts.messages[0].text),
           QStringLiteral("File exceeds maximum length for genome ( 20000 bytes)\r\nOperation aborted"));
  QCOMPARE(world.prompts.messages[0].code, MessageCode::Stop);
  // The previous genome is already gone.
  QCOMPARE(world.context().document.genome().GeneCount, std::int16_t{0});
  QCOMPARE(Rows(world), 0);
  QCOMPARE(form.StatusPanels()->Panel1Text(), QStringLiteral("No genome loaded"));
}

// The existing genome is given up before the dialog appears, so cancelling the dialog does not
// bring it back. Genes, captions, editor windows, list rows and both status texts must all show
// the empty state.
void DocumentTest::cancelledOpenDialogLeavesAnEmptyGenome() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  world.Trigger("gappfNewGenome");
  // Taken before the load and read after it, which relies on the document keeping one Genome
  // object and emptying it in place.
  const Genome& genome = world.context().document.genome();
  // The second gene is what makes the load ask its question, since a genome with one gene is
  // abandoned silently.
  world.context().document.Rebuild(
      [](Genome& genes, CaptionTable&) { genes.AddGene(GeneTypeRegistry::MakeGene(1, 0)); });
  world.prompts.answers = {Answer::Yes};
  // No scripted choice: the dialog is cancelled.
  world.Trigger("gappfLoadGenome");
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{"This operation will abandon the existing genome. Sure?"});
  QCOMPARE(genome.GeneCount, std::int16_t{0});
  QCOMPARE(world.context().document.captions().Count(), 0);
  QCOMPARE(world.form().Protocol().OpenWindowCount(), 0);
  QCOMPARE(Rows(world), 0);
  QCOMPARE(form.StatusPanels()->Panel1Text(), QStringLiteral("No genome loaded"));
  QCOMPARE(form.StatusPanels()->Panel2Text(), QStringLiteral("100% genome space remaining"));
}

void DocumentTest::missingFileIsReported() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  const fs::path path = world.genomeDirectory / "gone.gen";
  world.ChooseOpen(path);
  QVERIFY(!form.Document().LoadGenomeFile());
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{"Can't find file '" + PathText(path) + "'"});
  // The directory is remembered although the load failed, because the user did choose it in the
  // dialog.
  QCOMPARE(world.context().LastGenomeDirectory, PathText(world.genomeDirectory) + Separator);
}

void DocumentTest::badMarkerKeepsNoGenesButFinishesTheLoad() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  Bytes bytes = NewGenomeImage();
  // Four zeros in front push the content to offset 4, and the resize then cuts four padding zeros
  // off the end. The length is again exactly Genome::ImageSize, so the file passes the length
  // limit and fails on its marker instead.
  bytes.insert(bytes.begin(), 4, 0);
  bytes.resize(Genome::ImageSize);
  const fs::path path = world.genomeDirectory / "zeros.gen";
  ShellWorld::WriteFile(path, bytes);
  world.ChooseOpen(path);
  // A bad marker is reported but does not count as a failed load: the result is true and the
  // status names the file, although no gene was kept.
  QVERIFY(form.Document().LoadGenomeFile());
  // The four zero bytes are built by count, because a string made from a plain literal would end
  // at the first of them. The texts are compared as std::string for the same reason.
  QCOMPARE(world.prompts.messages.at(0).text, "Invalid Genome. Expected 'gene', found '" + std::string(4, '\0') + "'");
  QCOMPARE(world.prompts.messages.at(0).code, MessageCode::Stop);
  QCOMPARE(Rows(world), 0);
  QCOMPARE(form.StatusPanels()->Panel1Text(), Q(StatusTexts::FileStatus(PathText(path))));
}

void DocumentTest::abandonAsksOnlyWithMoreThanOneGene() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  world.Trigger("gappfNewGenome");
  world.Trigger("gappfNewGenome");  // one gene: nothing asked
  QVERIFY(world.prompts.messages.empty());

  world.context().document.Rebuild(
      [](Genome& genes, CaptionTable&) { genes.AddGene(GeneTypeRegistry::MakeGene(1, 0)); });
  for (int answer : {Answer::No, Answer::Cancel}) {
    // The recorded messages add up, so they are cleared to let each pass expect exactly one
    // question.
    world.prompts.messages.clear();
    world.prompts.answers = {answer};
    world.Trigger("gappfNewGenome");
    QCOMPARE(world.prompts.Texts(), std::vector<std::string>{"This operation will abandon the existing genome. Sure?"});
    QCOMPARE(world.context().document.genome().GeneCount, std::int16_t{2});
    // A refusal must leave the editor open too, so windows may be closed only after the answer is
    // known.
    QVERIFY(form.Protocol().IsOpen(*world.context().document.genome().Slot(0)));
  }
  world.prompts.answers = {Answer::No};
  world.Trigger("gappfLoadGenome");
  // The question comes before the file dialog, so a refused load never gets as far as requesting
  // one.
  QVERIFY(world.prompts.dialogRequests.empty());
  QCOMPARE(Rows(world), 2);

  world.prompts.answers = {Answer::Yes};
  world.Trigger("gappfNewGenome");
  QCOMPARE(world.context().document.genome().GeneCount, std::int16_t{1});
  // Exactly one window means that the old gene's editor was closed and the new gene's opened.
  QCOMPARE(world.form().Protocol().OpenWindowCount(), 1);
}

void DocumentTest::initialDirectory_data() {
  QTest::addColumn<QString>("lastDirectory");
  QTest::addColumn<QString>("registryValue");  // "-" for no entry
  QTest::addColumn<QString>("expected");       // "<app>" for the program directory
  QTest::addColumn<bool>("registryError");
  // Both sources are filled in here, so this row fixes which one takes precedence. The remembered
  // directory is expected exactly as it was stored, without conversion of its separators.
  QTest::newRow("last directory wins") << QStringLiteral("/last/") << QStringLiteral("/kindlewood/genetics/")
                                       << QStringLiteral("/last/") << false;
  // A directory looked up in the registry is a path with the system's separators.
  QTest::newRow("genetics directory") << QString() << QStringLiteral("/kindlewood/genetics/")
                                      << QDir::toNativeSeparators(QStringLiteral("/kindlewood/genetics/")) << false;
  // The tab ends the path, so "/kw/gen\tafter" becomes "/kw/gen". The result gets no trailing
  // separator.
  QTest::newRow("cut at a control character") << QString() << QStringLiteral("/kw/gen\tafter")
                                               << QDir::toNativeSeparators(QStringLiteral("/kw/gen")) << false;
  QTest::newRow("no registry entry") << QString() << QStringLiteral("-") << QStringLiteral("<app>") << true;
}

// Each row is checked against two dialogs, the one for opening and the one for saving. Neither has
// a scripted choice, so both are cancelled, but their requests are still recorded along with the
// starting directory.
void DocumentTest::initialDirectory() {
  QFETCH(QString, lastDirectory);
  QFETCH(QString, registryValue);
  QFETCH(QString, expected);
  QFETCH(bool, registryError);
  ShellWorld world;
  TessalyForm& form = world.Start();
  if (registryValue == QStringLiteral("-")) {
    world.RemoveRegistry();
  } else {
    world.SetGeneticsDirectory(registryValue.toStdString());
  }
  world.context().LastGenomeDirectory = lastDirectory.toStdString();
  form.Document().LoadGenomeFile();
  // The cancelled load leaves no genes behind, so a new genome is made to have something to save.
  world.Trigger("gappfNewGenome");
  // Set again so that the second dialog starts from the same state as the first, whatever the
  // steps between did to it.
  world.context().LastGenomeDirectory = lastDirectory.toStdString();
  world.Trigger("gappfSaveGenomeAs");

  const std::string want = expected == QStringLiteral("<app>") ? PathText(world.appDirectory) : expected.toStdString();
  QCOMPARE(world.prompts.dialogRequests.size(), std::size_t{2});
  for (const FileDialogRequest& request : world.prompts.dialogRequests) QCOMPARE(request.initialDirectory, want);
  const std::string error = "Error reading registry key -- defaulting\r\nto current directory.";
  std::vector<std::string> errors;
  // The registry is consulted afresh for each dialog, so a missing entry is reported twice. In the
  // other rows the list stays empty, which also shows that cancelling a dialog says nothing.
  if (registryError) errors = {error, error};
  QCOMPARE(world.prompts.Texts(), errors);
}

void DocumentTest::captionModeChoosesTheCaptionFile() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  // A genome file with its own caption file, and a species file for Trel.
  const fs::path path = world.genomeDirectory / "captioned.gen";
  // This image holds one gene with the key (2, 1, 1). Both caption tables below use that key, so
  // the caption in the list tells which file was read.
  ShellWorld::WriteFile(path, NewGenomeImage());
  CaptionTable own;
  own.SetGeneCaption(2, 1, 1, "own caption");
  QVERIFY(!CaptionFile::Write(world.genomeDirectory / "captioned.gno", own));
  CaptionTable species;
  species.SetGeneCaption(2, 1, 1, "species caption");
  QVERIFY(!CaptionFile::Write(world.appDirectory / "Trel.GNO", species));

  // Loads the same file again and returns the caption shown in the first row. The genome has one
  // gene at most, so repeated loads ask no question and the final check for no messages can hold.
  auto loadedCaption = [&] {
    world.ChooseOpen(path);
    form.Document().LoadGenomeFile();
    return form.GeneList()->RowText(0, 4);
  };
  QCOMPARE(loadedCaption(), QStringLiteral("own caption"));

  // The preference is stored as text, so it is switched on with the string "1".
  world.context().registry.prefs.UseDefaultCaptions = "1";
  QCOMPARE(loadedCaption(), QStringLiteral("species caption"));

  // Saving in default-caption mode writes the species file, not a .gno.
  world.context().document.Rebuild(
      [](Genome&, CaptionTable& captions) { captions.SetGeneCaption(2, 1, 1, "renamed"); });
  const fs::path other = world.genomeDirectory / "other.gen";
  world.ChooseSave(other);
  world.Trigger("gappfSaveGenomeAs");
  QVERIFY(!fs::exists(world.genomeDirectory / "other.gno"));
  CaptionTable reread;
  QVERIFY(!CaptionFile::Read(world.appDirectory / "Trel.GNO", reread));
  QCOMPARE(reread.GetGeneCaption(2, 1, 1), std::string("renamed"));
  QVERIFY(world.prompts.messages.empty());
}

void DocumentTest::unwritableTargetSavesNothing() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  world.Trigger("gappfNewGenome");
  world.context().chemicals.ChemicalListChanged = true;
  // Kept for comparison at the end: a failed save must not put the new path in the status.
  const QString before = form.StatusPanels()->Panel1Text();
  // The parent directory does not exist, so opening the file for writing fails with error 2, which
  // the expected message quotes.
  const fs::path path = world.genomeDirectory / "no such directory" / "x.gen";
  world.ChooseSave(path);
  world.Trigger("gappfSaveGenomeAs");
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{"Error opening file:\r\n" + PathText(path) +
                                                            "\r\nDescription: Error ID 2 (No such file or directory)"});
  QCOMPARE(world.prompts.messages[0].code, MessageCode::Information);
  QVERIFY(!fs::exists(path));
  QVERIFY(world.context().chemicals.ChemicalListChanged);  // the lists were not saved either
  QCOMPARE(form.StatusPanels()->Panel1Text(), before);
}

void DocumentTest::genomeTooLargeForTheImageIsNeverWritten() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  world.Trigger("gappfNewGenome");
  // Stops at the first gene that takes the serialised length past the image, so the genome is only
  // just too large.
  world.context().document.Rebuild([](Genome& genome, CaptionTable&) {
    while (genome.SerialisedLength() <= Genome::ImageSize) genome.AddGene(GeneTypeRegistry::MakeGene(0, 0));
  });
  const int needed = world.context().document.genome().SerialisedLength();
  QVERIFY(needed > Genome::ImageSize);

  // Showing the remaining space raises no message even for an oversized genome. The message comes
  // from the save.
  form.Document().ShowSpaceRemaining(true);
  QVERIFY(world.prompts.messages.empty());
  QCOMPARE(form.StatusPanels()->Panel2Text(), Q(StatusTexts::SpaceRemaining(needed)));
  // More bytes needed than the image offers leaves less than nothing, so the percentage is shown
  // as negative.
  QVERIFY(form.StatusPanels()->Panel2Text().startsWith(QLatin1Char('-')));

  const fs::path path = world.genomeDirectory / "huge.gen";
  // An intact file already stands at the target. The save has to notice the excess length before
  // it opens the file for writing, or this content would be lost.
  ShellWorld::WriteFile(path, NewGenomeImage());
  world.ChooseSave(path);
  world.Trigger("gappfSaveGenomeAs");
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{GenomeText::TooLargeToSave(needed)});
  QVERIFY(ShellWorld::ReadFile(path) == NewGenomeImage());  // the old file is untouched
  QVERIFY(!fs::exists(world.genomeDirectory / "huge.gno"));
}

// The name passes through three forms: one Windows-1252 byte in the registry, two UTF-8 bytes in
// paths and one character on screen. The status is cut by characters, not bytes: "omes/" has 5,
// "Génome/" 7 and "bébé.gen" 8, which makes 20, while the same text takes 23 bytes in UTF-8.
void DocumentTest::pathsOutsideAsciiStayTheSystemsFileNames() {
  ShellWorld world;
  // Held in its own string because a hex escape takes in every hex digit that follows. Written in
  // one literal, the "b" after the first "é" in the file name would become part of the escape.
  const std::string e = "\xC3\xA9";  // "é" in the file system's UTF-8
  const fs::path folder = world.genomeDirectory / PathFromText("G" + e + "nome");
  fs::create_directories(folder);
  // Kindlewood's registry holds Windows-1252 text: byte E9 is "é".
  world.SetGeneticsDirectory(PathText(world.genomeDirectory) + Separator + "G\xE9nome" + Separator);
  TessalyForm& form = world.Start();
  world.Trigger("gappfNewGenome");
  const fs::path path = folder / PathFromText("b" + e + "b" + e + ".gen");
  world.ChooseSave(path);
  world.Trigger("gappfSaveGenomeAs");

  QVERIFY(world.prompts.messages.empty());
  // The byte E9 from the registry must arrive as the bytes C3 A9, or the dialog would start in a
  // folder that does not exist.
  QCOMPARE(world.prompts.dialogRequests.at(0).initialDirectory, PathText(folder) + Separator);
  QVERIFY(fs::exists(path));
  QCOMPARE(world.context().LastGenomeDirectory, PathText(folder) + Separator);
  // The last twenty characters, each shown as itself.
  QCOMPARE(form.StatusPanels()->Panel1Text(),
           QDir::toNativeSeparators(QString::fromUtf8("...omes/G\u00e9nome/b\u00e9b\u00e9.gen")));
}

// Supplies main() and the application object that the widgets need. The .moc file has to be
// included after it because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(DocumentTest)
#include "test_document.moc"
