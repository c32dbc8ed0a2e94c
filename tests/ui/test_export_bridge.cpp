// The "Export" page of the real editor through the link bridge under Wine to
// kindlewood-sim: an egg, a one-shot macro and a stored macro. Run by
// tests/e2e/link_bridge.sh with the simulator serving; skipped elsewhere.
//   TESSALY_BRIDGE_E2E_PREFIX     the Wine prefix
//   TESSALY_BRIDGE_E2E_GENETICS   the simulator's genetics directory (Linux path)
//   TESSALY_BRIDGE_E2E_LOG        the simulator's log
//   TESSALY_LINK_BRIDGE           the bridge

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <fstream>
#include <iterator>

#include "app/TessalyForm.h"
#include "link/EggLaying.h"
#include "link/ExportPage.h"
#include "names/NameListView.h"
#include "support/LinkCommandWait.h"
#include "support/ShellWorld.h"

using namespace tessaly;
using tessaly::testing::ShellWorld;
namespace fs = std::filesystem;

namespace {

// Takes the "Export" page through one continuous session with a live simulator: lay an egg, run a
// one-shot macro, then add and run a stored one. The evidence comes from both ends: the page's
// labels, messages and rows on this side, the simulator's log and the genome file in its genetics
// directory on the other. The environment variables tie the two together and must name the
// directories the running simulator uses.
const fs::path Sample = fs::path(TESSALY_SAMPLES_DIR) / "sample-creature.gen";

// An unset variable comes back as an empty string, which the test takes as the sign to skip.
std::string Environment(const char* name) {
  const QByteArray value = qgetenv(name);
  return value.toStdString();
}

// A file that cannot be opened reads as empty, so a missing log shows up as a failed search.
// Binary mode keeps the line ends as they were written.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Clicks the button and, on the "Export" page, waits for the link command
// it started to end.
void Click(QWidget& parent, const char* name) {
  auto* button = parent.findChild<QPushButton*>(QString::fromLatin1(name));
  QVERIFY2(button != nullptr, name);
  button->click();
  if (auto* page = qobject_cast<ExportPage*>(&parent)) QVERIFY2(tessaly::testing::WaitForLinkCommand(*page), name);
}

}  // namespace

class ExportBridgeTest : public QObject {
  Q_OBJECT

 private slots:
  void theEditorLaysAnEggAndRunsMacrosThroughTheBridge();
};

void ExportBridgeTest::theEditorLaysAnEggAndRunsMacrosThroughTheBridge() {
  const std::string prefix = Environment("TESSALY_BRIDGE_E2E_PREFIX");
  // Comes before the world is built, so an ordinary run neither starts the editor nor touches the
  // link.
  if (prefix.empty()) QSKIP("run by tests/e2e/link_bridge.sh with kindlewood-sim under Wine");
  const fs::path genetics = Environment("TESSALY_BRIDGE_E2E_GENETICS");
  const fs::path log = Environment("TESSALY_BRIDGE_E2E_LOG");

  ShellWorld world;
  world.linkTransport.reset();  // the editor's own: the bridge in the prefix of the preferences
  // Both settings must be made before Start, so that the editor comes up with this prefix and with
  // the simulator's own genetics directory.
  world.SetSetting("Wine Prefix", prefix);
  world.SetGeneticsDirectory(PathText(genetics) + "/");
  TessalyForm& form = world.Start();
  ExportPage& page = *form.Export();

  world.ChooseOpen(Sample);
  world.Trigger("gappfLoadGenome");
  const int genes = world.context().document.genome().GeneCount;
  world.prompts.messages.clear();
  Click(page, "ExportMeCommand");
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{});
  QCOMPARE(page.InjectStatusLabel()->text(), QStringLiteral("Operation Complete (%1 genes injected)").arg(genes - 1));
  // The page's choices are left as they start, so a default request must give the same macro, at
  // the first egg's position.
  const std::string macro = EggLaying::EggMacro({}, 2472);
  // The log gives the length in bytes on one line and the macro on the next, so the search proves
  // that the text arrived whole.
  QVERIFY(ReadText(log).find("EXECUTE - " + std::to_string(macro.size()) + "\n" + macro + "\n") != std::string::npos);
  const fs::path saved = world.genomeDirectory / "saved.gen";
  world.ChooseSave(saved);
  world.Trigger("gappfSaveGenomeAs");
  // The egg's genome lands in the simulator's directory, and must equal byte for byte what a
  // normal save writes.
  QCOMPARE(ShellWorld::ReadFile(genetics / "mirl.gen"), ShellWorld::ReadFile(saved));

  world.prompts.messages.clear();
  page.TestScriptText()->setText(QStringLiteral("dde: getb cnam"));
  Click(page, "TestScriptCommand");
  // The simulator answers a request with the request's own text, hence the same words on both
  // sides.
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{"Results of 'dde: getb cnam' were 'dde: getb cnam'"});

  world.prompts.inputs = {"Name", "dde: putv 7"};
  Click(page, "AddAutoScriptCommand");
  NameListView& view = *page.ScriptListView();
  const int row = view.topLevelItemCount() - 1;
  view.setCurrentItem(view.topLevelItem(row));
  Click(page, "UpdateScriptCommand");
  // The echoed macro text in the result column shows that the stored macro went over the link and
  // its answer came back.
  QCOMPARE(view.topLevelItem(row)->text(2), QStringLiteral("dde: putv 7"));
}

QTEST_MAIN(ExportBridgeTest)
#include "test_export_bridge.moc"
