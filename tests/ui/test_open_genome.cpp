// Genomes opened from outside the editor: a file named on the command line,
// opened once start-up is over (one at a time, and only what is a genome),
// and a file dropped on the main window, after the unsaved-changes question.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QTextDocument>
#include <QToolTip>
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
#include "app/Widgets.h"
#include "genome/GenomeDocument.h"
#include "genome/GenomeMenuActions.h"
#include "settings/RecentGenomes.h"
#include "support/ShellSteps.h"
#include "support/ShellWorld.h"

using namespace tessaly;
using tessaly::testing::ChangeSomething;
using tessaly::testing::CopyOfSample;
using tessaly::testing::Drop;
using tessaly::testing::RecentEntries;
using tessaly::testing::ShellWorld;
namespace fs = std::filesystem;

namespace {

QString Q(const std::string& s) { return FromAnsi(s); }

// How a file is named to the editor from outside: on the command line with
// '/' or with the system's separators, relative to the current folder, or in
// a drop (whose URL always has '/').
enum class Naming { Slashes, SystemSeparators, Relative, Drop };

void OpenFromOutside(ShellWorld& world, const fs::path& path, Naming naming) {
  const QString native = QStringFromPath(path);
  GenomeFileOpener& opener = world.form().Opener();
  switch (naming) {
    case Naming::Slashes:
      opener.OpenArguments({QDir::fromNativeSeparators(native)});
      break;
    case Naming::SystemSeparators:
      opener.OpenArguments({QDir::toNativeSeparators(native)});
      break;
    case Naming::Relative: {
      const QString before = QDir::currentPath();
      QVERIFY(QDir::setCurrent(QStringFromPath(path.parent_path().parent_path())));
      opener.OpenArguments({QDir::toNativeSeparators(QStringLiteral("genomes/") + QStringFromPath(path.filename()))});
      QVERIFY(QDir::setCurrent(before));
      break;
    }
    case Naming::Drop:
      QVERIFY(Drop(world.form(), {QUrl::fromLocalFile(native)}));
      QCoreApplication::processEvents();
      break;
  }
}

// The tooltip on the screen, once one is shown.
QLabel* ShownToolTip() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QLatin1String("qtooltip_label") && window->isVisible()) {
      return qobject_cast<QLabel*>(window);
    }
  }
  return nullptr;
}

// The text a label shows, as the user reads it.
QString TextShownBy(const QLabel& label) {
  if (label.textFormat() == Qt::PlainText || !Qt::mightBeRichText(label.text())) return label.text();
  QTextDocument document;
  document.setHtml(label.text());
  return document.toRawText();
}

}  // namespace

Q_DECLARE_METATYPE(Naming)

class OpenGenomeTest : public QObject {
  Q_OBJECT

 private slots:
  void commandLineOpensTheFileAfterStartup();
  void commandLineRefusesWhatIsNotAGenome();
  void dropOpensAGenomeAfterTheUnsavedChangesQuestion();
  void dropOfSomethingElseIsRefused();
  void pathIsShownAndKeptWithTheSystemsSeparators_data();
  void pathIsShownAndKeptWithTheSystemsSeparators();
  void oneFileIsOneRecentEntryHoweverItIsNamed();
  void fileStatusToolTipShowsThePathAsItIsOnOneLine_data();
  void fileStatusToolTipShowsThePathAsItIsOnOneLine();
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
  QCOMPARE(world.context().LastGenomeDirectory, PathText(world.genomeDirectory / ""));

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

void OpenGenomeTest::pathIsShownAndKeptWithTheSystemsSeparators_data() {
  QTest::addColumn<Naming>("naming");
  QTest::newRow("command line, '/'") << Naming::Slashes;
  QTest::newRow("command line, system's separators") << Naming::SystemSeparators;
  QTest::newRow("command line, relative") << Naming::Relative;
  QTest::newRow("drop") << Naming::Drop;
}

// Wherever the editor shows or keeps the path (status panel 1 and its
// tooltip, "Recent Genomes" and the settings, the start folder of the file
// dialogs, its messages), it is spelled as the system spells it (on Windows
// with backslashes), however the file was named.
void OpenGenomeTest::pathIsShownAndKeptWithTheSystemsSeparators() {
  QFETCH(Naming, naming);
  ShellWorld world;
  TessalyForm& form = world.Start();
  const fs::path missing = world.genomeDirectory / "missing.gen";
  OpenFromOutside(world, missing, naming);
  QTRY_COMPARE(world.prompts.Texts(), std::vector<std::string>{GenomePathCheck::ProblemWith(PathText(missing))});

  const fs::path path = CopyOfSample(world, "named.gen");
  const std::string text = PathText(path);
  const QString shown = QStringFromPath(path);
  QCOMPARE(shown, QDir::toNativeSeparators(shown));
  OpenFromOutside(world, path, naming);
  QTRY_COMPARE(form.Document().DocumentPath(), text);
  QCOMPARE(form.StatusPanels()->Panel1Text(), Q(StatusTexts::FileStatus(text)));
  QCOMPARE(form.StatusPanels()->Panel1ToolTip(), PlainToolTip(shown));
  const QList<QAction*> recent = form.Opener().RecentMenu()->actions();
  QCOMPARE(recent.size(), 1);
  QCOMPARE(recent.front()->data().toString(), shown);
  QCOMPARE(recent.front()->toolTip(), PlainToolTip(shown));
  QCOMPARE(world.context().settings->Read("Tessaly", RecentText::Section, "File1", ""), text);
  QCOMPARE(world.context().LastGenomeDirectory, PathText(world.genomeDirectory / ""));
}

void OpenGenomeTest::oneFileIsOneRecentEntryHoweverItIsNamed() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  const fs::path path = CopyOfSample(world, "named.gen");
  for (const Naming naming : {Naming::Slashes, Naming::Drop, Naming::SystemSeparators, Naming::Relative}) {
    world.prompts.answers = {Answer::Yes};  // abandon the genome open
    world.Trigger("gappfNewGenome");
    OpenFromOutside(world, path, naming);
    QTRY_COMPARE(form.Document().DocumentPath(), PathText(path));
  }
  QCOMPARE(RecentEntries(world), QStringList{QStringFromPath(path)});
  // A second start of the editor given the file that is open leaves it so.
  world.prompts.messages.clear();
  form.Opener().PutOffArguments({QDir::fromNativeSeparators(QStringFromPath(path))});
  QVERIFY(world.prompts.messages.empty());
  QCOMPARE(RecentEntries(world), QStringList{QStringFromPath(path)});
}

void OpenGenomeTest::fileStatusToolTipShowsThePathAsItIsOnOneLine_data() {
  QTest::addColumn<QString>("path");
  QTest::newRow("Windows, with blanks") << QStringLiteral(
      "C:\\Users\\Someone\\Documents\\Kindlewood\\Genetics\\The long winter genomes\\norn of the north.gen");
  QTest::newRow("POSIX, with blanks")
      << QStringLiteral("/home/someone/Kindlewood/Genetics/the long winter genomes/norn of the north.gen");
  QTest::newRow("looks like markup") << QStringLiteral("C:\\g\\&&<b>bold</b> & <i>x</i> \"quoted\".gen");
  QTest::newRow("blanks in a row") << QStringLiteral("C:\\g\\two  blanks   and three.gen");
  QTest::newRow("outside ASCII") << QStringLiteral("C:\\G\u00E9nomes\\\u00C6r\u00F8 \u0416\u0443\u043A.gen");
}

// However long the path, the tooltip of status panel 1 is one line that
// reads as the path: Qt wraps markup at its word breaks and runs blanks
// together unless told not to.
void OpenGenomeTest::fileStatusToolTipShowsThePathAsItIsOnOneLine() {
  QFETCH(QString, path);
  ShellWorld world;
  TessalyForm& form = world.Start();
  form.StatusPanels()->SetFileStatus(PathTextFromQString(path));
  auto* panel = form.StatusPanels()->findChild<QLabel*>(QStringLiteral("StatusPanel1"));
  QVERIFY(panel != nullptr);
  const QPoint inside = panel->rect().center();
  QHelpEvent hover(QEvent::ToolTip, inside, panel->mapToGlobal(inside));
  QApplication::sendEvent(panel, &hover);
  QTRY_VERIFY(ShownToolTip() != nullptr);
  const QLabel& tip = *ShownToolTip();
  QCOMPARE(TextShownBy(tip), QDir::toNativeSeparators(path));
  QVERIFY2(tip.height() < 2 * QFontMetrics(tip.font()).lineSpacing(), qPrintable(QString::number(tip.height())));
  QToolTip::hideText();
  QTRY_VERIFY(ShownToolTip() == nullptr);
}

QTEST_MAIN(OpenGenomeTest)
#include "test_open_genome.moc"
