// Files that fail or are not what they seem: a genome counts as saved only
// when its captions reached the disk too, a damaged caption file is kept
// rather than emptied, and a settings file that is no file does not hang
// the start.

#include <QtTest>
#include <filesystem>
#include <functional>
#include <string>

#include "app/MainStatusBar.h"
#include "app/TessalyForm.h"
#include "app/UserPrompts.h"
#include "captions/CaptionFile.h"
#include "captions/CaptionStore.h"
#include "captions/CaptionTable.h"
#include "genome/GenomeDocument.h"
#include "genome/GenomeMenuActions.h"
#include "settings/RegistryAccess.h"
#include "support/CaptionFixtures.h"
#include "support/FileSizeLimit.h"
#include "support/PipeWatchdog.h"
#include "support/ShellWorld.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace tessaly;
using tessaly::testing::ShellWorld;
using tessaly::testing::TwoHundredNotes;
namespace fs = std::filesystem;

// Puts obstacles where the editor expects its files and checks that it reports them and loses
// nothing. The tests work on real files in a ShellWorld's directories, with the user's replies
// prepared in its prompts. The save tests go through the document commands of the form and then
// compare the messages, the files on disk and the genome's modified mark. The order matters: an
// obstacle is placed before the save, load or start that meets it, and messages are cleared
// between steps so that counts refer to one step.
class FileSafetyTest : public QObject {
  Q_OBJECT

 private slots:
  void aFailedCaptionFileLeavesTheGenomeUnsaved_data();
  void aFailedCaptionFileLeavesTheGenomeUnsaved();
  void aDamagedCaptionFileIsKeptWhenTheGenomeIsSavedOverIt();
#ifndef _WIN32
  void aNamedPipeForTheSettingsFileGivesAMessageAndTheDefaults();
#endif
};

// One row for each obstacle. Pipes and file-size limits rely on POSIX calls, so Windows builds run
// the folder case only.
void FileSafetyTest::aFailedCaptionFileLeavesTheGenomeUnsaved_data() {
  QTest::addColumn<QString>("obstacle");
  QTest::newRow("a folder in its place") << QStringLiteral("folder");
#ifndef _WIN32
  QTest::newRow("a named pipe in its place") << QStringLiteral("pipe");
  QTest::newRow("a file-size limit") << QStringLiteral("limit");
#endif
}

void FileSafetyTest::aFailedCaptionFileLeavesTheGenomeUnsaved() {
  QFETCH(QString, obstacle);
  ShellWorld world;
  TessalyForm& form = world.Start();
  form.show();
  world.Trigger("gappfNewGenome");
  GenomeDocument& document = world.context().document;
  // Notes long enough that the caption file outgrows the genome file.
  const Gene& genus = *document.genome().Slot(0);
  QVERIFY(document.SetNotes(genus, "{\\rtf1 " + std::string(30000, 'n') + "}"));
  QVERIFY(document.IsModified());

  const fs::path path = world.genomeDirectory / "notes.gen";
  const fs::path captions = world.genomeDirectory / "notes.gno";
  std::function<bool()> save = [&] { return form.Document().SaveGenomeFile(); };
  if (obstacle == "folder") fs::create_directory(captions);
#ifndef _WIN32
  if (obstacle == "pipe") QCOMPARE(::mkfifo(captions.c_str(), 0600), 0);
  if (obstacle == "limit") {
    save = [&] {
      tessaly::testing::FileSizeLimit limit(25000);  // the genome's 20,001 bytes fit, the captions do not
      if (!limit.active()) return true;
      return form.Document().SaveGenomeFile();
    };
  }
#endif
  world.ChooseSave(path);
  QVERIFY(!save());

  QVERIFY(fs::exists(path));
  // The limit holds for the recovery copy the save begins with too, which
  // is larger than the caption file: that it cannot be kept is said first.
  if (obstacle == "limit" && !world.prompts.messages.empty() &&
      world.prompts.messages[0].text.rfind("Tessaly cannot keep a recovery copy", 0) == 0) {
    world.prompts.messages.erase(world.prompts.messages.begin());
  }
  QCOMPARE(world.prompts.messages.size(), std::size_t{1});
  const std::string leading = CaptionStore::SaveErrorText(PathText(captions)) + "\n\r";
  QVERIFY2(world.prompts.messages[0].text.rfind(leading, 0) == 0, world.prompts.messages[0].text.c_str());
  // Still unsaved: marked as changed, and offered for saving before quitting.
  QVERIFY(document.IsModified());
  QVERIFY(form.StatusPanels()->Panel1Text().startsWith(QStringLiteral("* ")));
  world.prompts.messages.clear();
  world.prompts.answers = {Answer::Yes, Answer::Cancel};
  world.Trigger("gappfQuit");
  QCOMPARE(world.prompts.Texts(),
           (std::vector<std::string>{"Are you sure you wish to quit?", DocumentText::GenomeChanged}));
  QVERIFY(form.isVisible());

  // Once the obstacle is gone, a save counts.
  if (fs::is_directory(captions)) fs::remove(captions);
  if (fs::exists(fs::symlink_status(captions)) && !fs::is_regular_file(captions)) fs::remove(captions);
  world.prompts.messages.clear();
  world.ChooseSave(path);
  QVERIFY(form.Document().SaveGenomeFile());
  QVERIFY(world.prompts.messages.empty());
  QVERIFY(!document.IsModified());
  QVERIFY(!form.StatusPanels()->Panel1Text().startsWith(QStringLiteral("* ")));
}

void FileSafetyTest::aDamagedCaptionFileIsKeptWhenTheGenomeIsSavedOverIt() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  world.Trigger("gappfNewGenome");
  const fs::path path = world.genomeDirectory / "user.gen";
  world.ChooseSave(path);
  QVERIFY(form.Document().SaveGenomeFile());
  // Its caption file is replaced by one whose count says 502 over 200 entries.
  Bytes damaged = TwoHundredNotes();
  // The count is stored low byte first: 0xF6 + 0x01 * 256 = 246 + 256 = 502, more than the 200
  // entries that follow.
  damaged[2] = 0xF6;
  damaged[3] = 0x01;
  ShellWorld::WriteFile(world.genomeDirectory / "user.gno", damaged);

  world.prompts.messages.clear();
  world.ChooseOpen(path);
  QVERIFY(form.Document().LoadGenomeFile());
  QCOMPARE(world.prompts.messages.size(), std::size_t{1});  // the read error

  world.ChooseSave(path);
  // The load reported the damage, and this save goes to the same name. The old file must be moved
  // aside first, or the user's only copy of those captions would be overwritten.
  QVERIFY(form.Document().SaveGenomeFile());
  const fs::path kept = world.genomeDirectory / "user.gno.damaged";
  QCOMPARE(world.prompts.messages.size(), std::size_t{2});
  QCOMPARE(world.prompts.messages[1].text,
           CaptionStore::DamagedKeptText(PathText(world.genomeDirectory / "user.gno"), PathText(kept)));
  // The kept copy must be the damaged file byte for byte, so that its captions can still be
  // recovered from it.
  QVERIFY(ShellWorld::ReadFile(kept) == damaged);
  CaptionTable saved;
  QVERIFY(!CaptionFile::Read(world.genomeDirectory / "user.gno", saved));
}

#ifndef _WIN32
void FileSafetyTest::aNamedPipeForTheSettingsFileGivesAMessageAndTheDefaults() {
  ShellWorld world;
  const fs::path settings = world.appDirectory.parent_path() / "config" / "Tessaly" / "Tessaly.conf";
  fs::remove(settings);
  // Opening a pipe for reading normally blocks until something opens it for writing, so a start-up
  // that simply opened its settings would never return.
  QCOMPARE(::mkfifo(settings.c_str(), 0600), 0);
  // Armed before Start, which is the call that could hang. Disarm then tells whether the start got
  // through by itself.
  tessaly::testing::PipeWatchdog watchdog({settings});
  world.Start();
  QVERIFY2(watchdog.Disarm(), "the start-up blocked on the named pipe");
  QCOMPARE(world.prompts.messages.size(), std::size_t{1});
  QVERIFY(world.prompts.messages[0].text.rfind(ReadSettingsErrorText() + "\n\r", 0) == 0);
  // A fresh Preferences supplies the expected values, so the test stays right when a default
  // changes.
  const Preferences defaults;
  QCOMPARE(world.context().registry.prefs.Company, defaults.Company);
  QCOMPARE(world.context().registry.prefs.UseDefaultCaptions, defaults.UseDefaultCaptions);
  // The pipe is still in place: starting with defaults did not replace what was found there.
  QVERIFY(fs::is_fifo(settings));
}
#endif

QTEST_MAIN(FileSafetyTest)
#include "test_file_safety.moc"
