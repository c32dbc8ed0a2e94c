// "Save Genome": the loaded genome written back to its own file without a
// dialog, the one name a new genome is asked for, and the refusal without
// a genome.

#include <QAction>
#include <QKeySequence>
#include <QtTest>
#include <filesystem>

#include "PlatformText.h"
#include "app/Ansi.h"
#include "app/MainStatusBar.h"
#include "app/TessalyForm.h"
#include "genome/GenomeDocument.h"
#include "genome/GenomeMenuActions.h"
#include "support/ShellSteps.h"
#include "support/ShellWorld.h"

using namespace tessaly;
using tessaly::testing::ChangeSomething;
using tessaly::testing::LoadCopyOfSample;
using tessaly::testing::ShellWorld;
namespace fs = std::filesystem;

namespace {

QString Q(const std::string& s) { return FromAnsi(s); }

}  // namespace

class SaveGenomeTest : public QObject {
  Q_OBJECT

 private slots:
  void saveGenomeWritesTheLoadedFileWithoutADialog();
  void saveGenomeOfANewGenomeAsksForANameOnce();
  void saveGenomeWithoutAGenomeIsRefused();
};

void SaveGenomeTest::saveGenomeWritesTheLoadedFileWithoutADialog() {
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

void SaveGenomeTest::saveGenomeOfANewGenomeAsksForANameOnce() {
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

void SaveGenomeTest::saveGenomeWithoutAGenomeIsRefused() {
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

QTEST_MAIN(SaveGenomeTest)
#include "test_save_genome.moc"
