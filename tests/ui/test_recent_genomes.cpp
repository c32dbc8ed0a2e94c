// "Recent Genomes": the files opened and saved, newest first and kept across
// runs, opened from the menu, and an entry whose file is gone removed with
// a message.

#include <QAction>
#include <QMenu>
#include <QtTest>
#include <filesystem>

#include "PlatformText.h"
#include "app/GenomeFileOpener.h"
#include "app/TessalyForm.h"
#include "app/UserPrompts.h"
#include "genome/GenomeDocument.h"
#include "genome/GenomeMenuActions.h"
#include "settings/RecentGenomes.h"
#include "support/ShellSteps.h"
#include "support/ShellWorld.h"

using namespace tessaly;
using tessaly::testing::CopyOfSample;
using tessaly::testing::LoadCopyOfSample;
using tessaly::testing::RecentEntries;
using tessaly::testing::ShellWorld;
namespace fs = std::filesystem;

// Both tests run the whole shell and reach the list through the opener's menu, whose entries are
// triggered like a user's choice. Replies to prompts and file dialogs are set before the action
// that asks for them.
class RecentGenomesTest : public QObject {
  Q_OBJECT

 private slots:
  void recentGenomesListsOpenedAndSavedFilesAcrossRuns();
  void recentGenomeThatIsGoneIsRemovedWithAMessage();
};

void RecentGenomesTest::recentGenomesListsOpenedAndSavedFilesAcrossRuns() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  QMenu* menu = form.Opener().RecentMenu();
  // With no entries the menu is disabled; the first file turns it on.
  QVERIFY(!menu->isEnabled());
  const fs::path opened = LoadCopyOfSample(world, "opened.gen");
  QVERIFY(!opened.empty());
  const fs::path saved = world.genomeDirectory / "saved.gen";
  world.ChooseSave(saved);
  world.Trigger("gappfSaveGenomeAs");
  // The file was saved after the other was opened, so it comes first.
  const QStringList expected{QString::fromStdString(saved.string()), QString::fromStdString(opened.string())};
  QCOMPARE(RecentEntries(world), expected);
  QVERIFY(menu->isEnabled());
  // The menu shows a numbered shortcut and the bare file name, while the list keeps the full path.
  QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("&1 saved.gen"));

  world.Stop();
  // A second start in the same world stands for the next run. The form and menu fetched earlier
  // belong to the first run, so both are fetched again.
  TessalyForm& later = world.Start();
  QCOMPARE(RecentEntries(world), expected);
  // Choosing an entry opens it.
  world.prompts.answers = {Answer::Yes};  // abandon nothing: the genome is empty
  later.Opener().RecentMenu()->actions().at(1)->trigger();
  QCOMPARE(later.Document().DocumentPath(), PathText(opened));
  // Opening the second entry moves it to the front.
  QCOMPARE(RecentEntries(world).front(), QString::fromStdString(opened.string()));
}

void RecentGenomesTest::recentGenomeThatIsGoneIsRemovedWithAMessage() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  const fs::path path = CopyOfSample(world, "gone.gen");
  form.Opener().Open(QString::fromStdString(path.string()));
  world.prompts.answers = {Answer::Yes};
  // Replaces the open genome, so the file can vanish while it is only an entry in the list.
  world.Trigger("gappfNewGenome");
  fs::remove(path);
  // Drops earlier messages, so the comparison below sees only what choosing the missing file
  // produces.
  world.prompts.messages.clear();
  form.Opener().RecentMenu()->actions().at(0)->trigger();
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{RecentText::FileGone(PathText(path))});
  QVERIFY(RecentEntries(world).isEmpty());
  QCOMPARE(int(world.context().document.genome().GeneCount), 1);  // the new genome stays
}

QTEST_MAIN(RecentGenomesTest)
#include "test_recent_genomes.moc"
