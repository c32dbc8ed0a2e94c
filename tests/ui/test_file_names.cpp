// Genome file names as the editor shows and opens them: the whole path in
// the file status's tooltip, a name that looks like markup shown as it is,
// a name whose bytes are not UTF-8 and a loop of symbolic links. Such names
// exist on POSIX file systems only.

#include <QAction>
#include <QByteArray>
#include <QFile>
#include <QMenu>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QtTest>
#include <filesystem>

#include "PlatformText.h"
#include "app/GenomeFileOpener.h"
#include "app/MainStatusBar.h"
#include "app/TessalyForm.h"
#include "app/UserPrompts.h"
#include "genome/GenomeDocument.h"
#include "genome/GenomeMenuActions.h"
#include "support/ShellSteps.h"
#include "support/ShellWorld.h"

using namespace tessaly;
using tessaly::testing::CopyOfSample;
using tessaly::testing::Drop;
using tessaly::testing::LoadCopyOfSample;
using tessaly::testing::RecentEntries;
using tessaly::testing::SampleGenome;
using tessaly::testing::ShellWorld;
namespace fs = std::filesystem;

namespace {

const fs::path Sample = SampleGenome();

// A tooltip's text as Qt shows it: a text that looks like markup is rendered.
QString ShownToolTip(const QString& tip) {
  return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
}

}  // namespace

class FileNamesTest : public QObject {
  Q_OBJECT

 private slots:
  void fileStatusToolTipIsTheWholePath();
  void aFileNameThatLooksLikeMarkupIsShownAsItIs();
  void aNameNotInUtf8OrALinkLoopIsOpenedOrExplained();
};

void FileNamesTest::fileStatusToolTipIsTheWholePath() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  const fs::path path = LoadCopyOfSample(world, "a-rather-long-genome-file-name.gen");
  QVERIFY(!path.empty());
  QVERIFY(form.StatusPanels()->Panel1Text().startsWith(QStringLiteral("...")));
  QCOMPARE(ShownToolTip(form.StatusPanels()->Panel1ToolTip()), QString::fromStdString(path.string()));
}

void FileNamesTest::aFileNameThatLooksLikeMarkupIsShownAsItIs() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  const fs::path path = LoadCopyOfSample(world, "&&<b>bold <i>x.gen");
  QVERIFY(!path.empty());
  const QString whole = QString::fromStdString(path.string());
  QCOMPARE(ShownToolTip(form.StatusPanels()->Panel1ToolTip()), whole);
  QAction* recent = form.Opener().RecentMenu()->actions().at(0);
  QCOMPARE(ShownToolTip(recent->toolTip()), whole);
  QCOMPARE(recent->text(), QStringLiteral("&1 &&&&<b>bold <i>x.gen"));
}

void FileNamesTest::aNameNotInUtf8OrALinkLoopIsOpenedOrExplained() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  // A name that is not UTF-8, as the command line hands it over: the one
  // file that reads as it is opened, under its own name.
  const fs::path latin1 = world.genomeDirectory / "G\xE9nome.gen";
  fs::copy_file(Sample, latin1);
  const QString argument = QFile::decodeName(QByteArray::fromStdString(latin1.string()));
  QVERIFY(!fs::exists(PathFromQString(argument)));
  form.Opener().OpenArguments({argument});
  QVERIFY(world.prompts.messages.empty());
  QCOMPARE(form.Document().DocumentPath(), PathText(latin1));
  QVERIFY(world.context().document.genome().GeneCount > 1);
  // With two files that read as it, neither is guessed, and the message says why.
  const fs::path other = world.genomeDirectory / "G\xE8nome.gen";
  fs::copy_file(Sample, other);
  world.prompts.answers = {Answer::Yes};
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
  QVERIFY(form.Opener().Open(QString::fromStdString(loop.string())));
  world.prompts.answers = {Answer::Yes};
  world.Trigger("gappfNewGenome");
  fs::remove(loop);
  fs::create_symlink(loop.filename(), loop);
  const std::string reason = "Cannot open '" + PathText(loop) + "': Too many levels of symbolic links.";
  world.prompts.messages.clear();
  QVERIFY(Drop(form, {QUrl::fromLocalFile(QString::fromStdString(loop.string()))}));
  QTRY_COMPARE(world.prompts.Texts(), std::vector<std::string>{reason});
  world.prompts.messages.clear();
  form.Opener().RecentMenu()->actions().at(0)->trigger();
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{reason});
  // It is not gone, so it stays in the list.
  QVERIFY(RecentEntries(world).contains(QString::fromStdString(loop.string())));
  QCOMPARE(int(world.context().document.genome().GeneCount), 1);
}

QTEST_MAIN(FileNamesTest)
#include "test_file_names.moc"
