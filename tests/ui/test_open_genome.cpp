// Genomes opened from outside the editor: a file named on the command line,
// opened once start-up is over (one at a time, and only what is a genome),
// and a file dropped on the main window, after the unsaved-changes question.

#include <QUrl>
#include <QtTest>
#include <filesystem>

#include "PlatformText.h"
#include "app/Ansi.h"
#include "app/GenomeFileOpener.h"
#include "app/GenomePathCheck.h"
#include "app/MainStatusBar.h"
#include "app/StatusTexts.h"
#include "app/TessalyForm.h"
#include "app/UserPrompts.h"
#include "genome/GenomeDocument.h"
#include "genome/GenomeMenuActions.h"
#include "support/ShellSteps.h"
#include "support/ShellWorld.h"

using namespace tessaly;
using tessaly::testing::ChangeSomething;
using tessaly::testing::CopyOfSample;
using tessaly::testing::Drop;
using tessaly::testing::ShellWorld;
namespace fs = std::filesystem;

namespace {

QString Q(const std::string& s) { return FromAnsi(s); }

}  // namespace

class OpenGenomeTest : public QObject {
  Q_OBJECT

 private slots:
  void commandLineOpensTheFileAfterStartup();
  void commandLineRefusesWhatIsNotAGenome();
  void dropOpensAGenomeAfterTheUnsavedChangesQuestion();
  void dropOfSomethingElseIsRefused();
};

void OpenGenomeTest::commandLineOpensTheFileAfterStartup() {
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
  QCOMPARE(again.prompts.Texts(), std::vector<std::string>{GenomePathCheck::OneAtATime({PathText(other)})});
  QCOMPARE(second.Document().DocumentPath(), PathText(first));
}

void OpenGenomeTest::commandLineRefusesWhatIsNotAGenome() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  const fs::path notes = world.genomeDirectory / "notes.txt";
  ShellWorld::WriteFile(notes, {'h', 'i'});
  const fs::path missing = world.genomeDirectory / "missing.gen";
  for (const fs::path& path : {notes, missing}) {
    world.prompts.messages.clear();
    form.Opener().OpenArguments({QString::fromStdString(path.string())});
    QCOMPARE(world.prompts.Texts(), std::vector<std::string>{GenomePathCheck::ProblemWith(PathText(path))});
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

void OpenGenomeTest::dropOpensAGenomeAfterTheUnsavedChangesQuestion() {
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

void OpenGenomeTest::dropOfSomethingElseIsRefused() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  // Not a local file: the window does not take it at all.
  QVERIFY(!Drop(form, {QUrl(QStringLiteral("https://example.org/a.gen"))}));
  // A local file that is not a genome is taken and explained.
  const fs::path text = world.genomeDirectory / "readme.txt";
  ShellWorld::WriteFile(text, {'x'});
  QVERIFY(Drop(form, {QUrl::fromLocalFile(QString::fromStdString(text.string()))}));
  QTRY_COMPARE(world.prompts.Texts(), std::vector<std::string>{GenomePathCheck::ProblemWith(PathText(text))});
  QCOMPARE(int(world.context().document.genome().GeneCount), 0);
}

QTEST_MAIN(OpenGenomeTest)
#include "test_open_genome.moc"
