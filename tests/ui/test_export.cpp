// The "Export" page through the game link (a scripted transport): laying an
// egg and removing a creature, the one-shot macro, and adding, removing and
// running stored macros from the buttons and the pop-up menu.

#include <QCheckBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QUndoStack>
#include <QtTest>
#include <QDialog>
#include <QElapsedTimer>
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <memory>

#include "app/Ansi.h"
#include "app/TessalyForm.h"
#include "app/UserPrompts.h"
#include "genes/biochemistry/frmHalfLives.h"
#include "genome/EditorProtocol.h"
#include "genome/GenomeDocument.h"
#include "genome/controls/ByteSlider.h"
#include "link/EggLaying.h"
#include "link/ExportPage.h"
#include "link/LinkCommandRunner.h"
#include "link/LinkTexts.h"
#include "names/NameListView.h"
#include "support/LinkCommandWait.h"
#include "support/ShellWorld.h"
#include "support/TabOrder.h"

using namespace tessaly;
using tessaly::testing::ScriptedTransport;
using tessaly::testing::ShellWorld;
namespace fs = std::filesystem;

namespace {

const fs::path Sample = fs::path(TESSALY_SAMPLES_DIR) / "sample-creature.gen";
// The entry that opens a conversation in the transport's call log. An undisturbed command logs it,
// then what it executed, then "terminate".
const std::string Initiate = "initiate Vivarium TESSALY.EXE";

// Clicks the button and, on the "Export" page, waits for the link command
// it started to end.
void Click(QWidget& parent, const char* name) {
  // Buttons are found by their object names. A failed QVERIFY2 leaves only this function: the test
  // is marked as failed, but the caller goes on to its next line.
  auto* button = parent.findChild<QPushButton*>(QString::fromLatin1(name));
  QVERIFY2(button != nullptr, name);
  button->click();
  // A link command goes on after click() has returned. Without this wait, checks on the label, the
  // log or the files would run too early.
  if (auto* page = qobject_cast<ExportPage*>(&parent)) QVERIFY2(tessaly::testing::WaitForLinkCommand(*page), name);
}

QString Q(const std::string& s) { return FromAnsi(s); }

// The sample's first `genes` gene records, then "gend" and zero bytes.
Bytes FirstGenesOfSample(int genes) {
  Bytes bytes = ShellWorld::ReadFile(Sample);
  const std::string marker = "gene";
  auto at = bytes.begin();
  // Makes genes + 1 searches, so `at` ends on the first record to be left out. For 2 genes the
  // passes 0, 1 and 2 find the third marker, and everything before it is kept. Starting at at + 1
  // keeps a search from finding the same marker again.
  for (int found = 0; found <= genes; ++found) {
    at = std::search(found == 0 ? bytes.begin() : at + 1, bytes.end(), marker.begin(), marker.end());
    // There must be a record after the last one kept; without it there would be no place to cut,
    // and the whole run stops.
    if (at == bytes.end()) qFatal("the sample has too few genes");
  }
  Bytes cut(bytes.begin(), at);
  cut.insert(cut.end(), {'g', 'e', 'n', 'd'});
  // Filled up with zeros to the old length, so the shortened genome differs from the sample in its
  // genes and not in the size of its file.
  cut.resize(bytes.size(), 0);
  return cut;
}

void SelectRow(NameListView& view, int row) { view.setCurrentItem(view.topLevelItem(row)); }

// Notes, at each exchange, whether the wait cursor is over the program.
class CursorWatchingTransport : public ScriptedTransport {
 public:
  // One entry for each Initiate or Execute since the test last cleared it. The test reads it only
  // after the command has ended.
  std::vector<bool> waiting;
  LinkResult Initiate(const std::string& service, const std::string& topic) override {
    // Noted before the call is passed on, so an attempt to connect that fails is counted too.
    Note();
    return ScriptedTransport::Initiate(service, topic);
  }
  LinkResult Execute(const std::string& command) override {
    Note();
    return ScriptedTransport::Execute(command);
  }

 private:
  void Note() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    waiting.push_back(cursor != nullptr && cursor->shape() == Qt::WaitCursor);
  }
};

// A Kindlewood slow to answer: each execute waits until released or
// cancelled (from the test's thread) while the command's thread sits in it.
class HeldTransport : public ScriptedTransport {
 public:
  // Not guarded by the mutex, so it may be changed only while no command is running, as the test
  // does after waiting for the cancelled one.
  bool hold = true;

  LinkResult Execute(const std::string& command) override {
    std::unique_lock<std::mutex> lock(mutex_);
    // Set under the lock that the wait then gives up. Once Held() returns true, the command's
    // thread is therefore really waiting in Execute.
    held_ = hold;
    // The condition is tested under the mutex, both before sleeping and after each wake-up, so a
    // Release or Cancel that comes first is not lost.
    changed_.wait(lock, [this] { return !hold || released_ || cancelled_; });
    held_ = false;
    // Cancelling wins over releasing. The base class is not reached on this path, so the call is
    // logged here to keep the log complete.
    if (cancelled_) {
      calls.push_back("execute " + command);
      return LinkResult::Cancellation();
    }
    return ScriptedTransport::Execute(command);
  }
  void Cancel() override {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Stays set until Resume. An Execute that starts in between returns as cancelled at once, even
    // with `hold` off.
    cancelled_ = true;
    changed_.notify_all();
  }
  void Resume() override {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Both flags go back, so the next Execute can be held again and does not end at once because
    // of an earlier Cancel or Release.
    cancelled_ = false;
    released_ = false;
  }
  void Release() {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Lets through the Execute that is waiting and also later ones, until Resume clears the flag.
    released_ = true;
    changed_.notify_all();
  }
  bool Held() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return held_;
  }

 private:
  // Guards the three flags below, which the test's thread and the command's thread both use.
  std::mutex mutex_;
  std::condition_variable changed_;
  bool held_ = false;
  bool released_ = false;
  bool cancelled_ = false;
};

bool WaitCursorUp() {
  // The pointer is null while no override cursor is set, so it is tested before its shape is read.
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}

}  // namespace

// Each test drives the page in a ShellWorld of its own and reads the results from three places:
// the prompts, the page's labels and lists, and the transport's call log, which grows over all the
// commands of a test. Most clicks go through Click, which waits for the command to end. Tests that
// need a command still under way use Hold and press the button directly.
class ExportPageTest : public QObject {
  Q_OBJECT

 private slots:
  void layEggWritesWhatASaveWritesAndSendsTheEggMacro();
  void aMissingSecondParentStopsBeforeTheLink();
  void aRefusedEggTakesNoWindowValues_data();
  void aRefusedEggTakesNoWindowValues();
  void removeSelectedTrel();
  void oneShotMacroShowsTheAnswer();
  void storedMacrosAreAddedRunAndRemoved();
  void withoutKindlewoodARunKeepsTheFault();
  void theWaitCursorIsUpWhileTalkingToKindlewood();
  void theMacroListHasItsColumnWidthsWhenShown();
  void tabGoesThroughThePageInReadingOrder();
  void aSlowKindlewoodLeavesTheWindowLiveAndCanBeCancelled();
  void theEggIsTheGenomeOfTheMomentItWasLaid();
  void quittingDuringACommandAsksFirst();

 private:
  // The world with a held transport, started and shown.
  static HeldTransport& Hold(ShellWorld& world) {
    // The reference is taken before the move, since the unique_ptr is empty after it. The world
    // then owns the transport, and the reference is good for as long as the world keeps it.
    // Callers do this before world.Start(), so that the page is started with this transport.
    auto held = std::make_unique<HeldTransport>();
    HeldTransport& transport = *held;
    world.linkTransport = std::move(held);
    world.transport = &transport;
    return transport;
  }
};

void ExportPageTest::layEggWritesWhatASaveWritesAndSendsTheEggMacro() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  world.ChooseOpen(Sample);
  world.Trigger("gappfLoadGenome");
  const int genes = world.context().document.genome().GeneCount;
  // An egg needs 20 genes. With fewer, the command would be refused and the checks below would
  // fail for the wrong reason.
  QVERIFY(genes >= 20);
  // An open window's edit goes into the egg, as one step of the history.
  const Gene& gene = *world.context().document.genome().Slot(10);
  form.Protocol().OpenView(gene);
  auto* window = dynamic_cast<frmHalfLives*>(form.Protocol().WindowOf(gene));
  QVERIFY(window != nullptr);
  // The key depends on where the slider is, because at 0 only one direction changes the value. An
  // unchanged value would leave nothing to carry into the egg.
  QTest::keyClick(window->scrSet, window->scrSet->value() == 0 ? Qt::Key_Left : Qt::Key_Right);
  ExportPage& page = *form.Export();
  page.SexCombo()->setCurrentIndex(2);
  page.EggColourCombo()->setCurrentIndex(3);
  world.prompts.messages.clear();
  Click(page, "ExportMeCommand");

  QVERIFY(world.prompts.messages.empty());
  // Laying the egg took the open window's value into the genome, and as a single step that can be
  // undone.
  QCOMPARE(world.context().document.undoStack().count(), 1);
  QCOMPARE(world.context().document.undoStack().text(0), QStringLiteral("Edit Gene 010"));
  QVERIFY(ShellWorld::ReadFile(world.genomeDirectory / "mirl.gen") != ShellWorld::ReadFile(Sample));
  EggRequest request;
  request.sex = 2;
  request.eggPicture = 3;
  // The expected macro is built from the two choices made on the page, so a swapped or shifted
  // index shows up here.
  QCOMPARE(world.transport->calls,
           (std::vector<std::string>{Initiate, "execute " + EggLaying::EggMacro(request, 2472), "terminate"}));
  // The label counts one gene fewer than the document holds: with GeneCount at 20 it would say 19.
  QCOMPARE(page.InjectStatusLabel()->text(),
           QStringLiteral("Operation Complete (%1 genes injected)").arg(genes - 1));
  // The position moves on by 64 after an egg. The first macro was built with 2472, so the second
  // one below has 2472 + 64 = 2536.
  QCOMPARE(page.EggPosition(), 64);

  const fs::path saved = world.genomeDirectory / "saved.gen";
  world.ChooseSave(saved);
  world.Trigger("gappfSaveGenomeAs");
  // The egg's file must match a normal save byte for byte, with the edit from the open window in
  // both.
  QCOMPARE(ShellWorld::ReadFile(world.genomeDirectory / "mirl.gen"), ShellWorld::ReadFile(saved));

  // The next egg moves on.
  Click(page, "ExportMeCommand");
  // The log was not cleared. Entries 0 to 2 belong to the first egg and 3 to 5 to the second, so
  // its macro is entry 4.
  QVERIFY(world.transport->calls[4].find("mvto 2536 870,endm") != std::string::npos);
}

void ExportPageTest::aMissingSecondParentStopsBeforeTheLink() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  world.ChooseOpen(Sample);
  world.Trigger("gappfLoadGenome");
  ExportPage& page = *form.Export();
  // The box starts ticked. Clicking it unticks it, which enables the field for the second parent.
  page.VirginBirthCheck()->click();
  QVERIFY(page.ParentMoniker()->isEnabled());
  page.ParentMoniker()->setText(QStringLiteral("ADAM"));
  world.prompts.messages.clear();
  Click(page, "ExportMeCommand");
  QCOMPARE(world.prompts.Texts(),
           std::vector<std::string>{"Splendra for parent with moniker [ADAM] \r\ndoes not exist. Cannot continue."});
  // The check for the parent comes before everything else: Kindlewood was not contacted and no egg
  // file was written that would have to be removed.
  QVERIFY(world.transport->calls.empty());
  QVERIFY(!fs::exists(world.genomeDirectory / "mirl.gen"));

  // With the parent's genome there, both are named.
  ShellWorld::WriteFile(world.genomeDirectory / "ADAM.gen", Bytes(20001, 0));
  // The file is all zeros and still passes, so the parent's file is looked for but its genes are
  // not judged. The log holds three calls in total, because the refused attempt added none.
  Click(page, "ExportMeCommand");
  QCOMPARE(world.transport->calls.size(), std::size_t{3});
  QVERIFY(world.transport->calls[1].find("new: gene tokn mirl tokn ADAM obv0,") != std::string::npos);
}

void ExportPageTest::aRefusedEggTakesNoWindowValues_data() {
  // A count of 0 genes stands for the whole sample. The two flags say whether the box stays ticked
  // and whether the registry entry is there, so each row breaks exactly one condition.
  QTest::addColumn<int>("genes");
  QTest::addColumn<bool>("virginBirth");
  QTest::addColumn<bool>("installed");
  QTest::addColumn<QString>("refusal");

  QTest::newRow("too few genes") << 16 << true << true
                                 << QStringLiteral("Not enough genes for viable life form, \r\n20 genes required");
  // The moniker is not typed in by the test, so EVE_ is what the field holds from the start.
  QTest::newRow("missing parent") << 0 << false << true
                                  << QStringLiteral("Splendra for parent with moniker [EVE_] \r\n"
                                                    "does not exist. Cannot continue.");
  QTest::newRow("Kindlewood not installed")
      << 0 << true << false
      << QStringLiteral("Error reading registry key -- ensure Kindlewood\r\nis installed on this system.");
}

void ExportPageTest::aRefusedEggTakesNoWindowValues() {
  QFETCH(int, genes);
  QFETCH(bool, virginBirth);
  QFETCH(bool, installed);
  QFETCH(QString, refusal);

  ShellWorld world;
  TessalyForm& form = world.Start();
  const fs::path genome = world.genomeDirectory / "genome.gen";
  // The shortest file used has 16 genes, so the gene in slot 10 that is opened below exists in
  // every row.
  ShellWorld::WriteFile(genome, genes > 0 ? FirstGenesOfSample(genes) : ShellWorld::ReadFile(Sample));
  world.ChooseOpen(genome);
  world.Trigger("gappfLoadGenome");
  GenomeDocument& document = world.context().document;
  const int undoSteps = document.undoStack().count();

  // Gene 10 (the half-lives) open, its slider moved, the window left open.
  const Gene& gene = *document.genome().Slot(10);
  form.Protocol().OpenView(gene);
  auto* window = dynamic_cast<frmHalfLives*>(form.Protocol().WindowOf(gene));
  QVERIFY(window != nullptr);
  const int position = window->scrSet->value();
  QTest::keyClick(window->scrSet, position == 0 ? Qt::Key_Left : Qt::Key_Right);
  // Makes sure there really is an edit waiting in the window; otherwise the checks after the
  // refusal would pass with nothing at stake.
  QVERIFY(window->scrSet->value() != position);

  ExportPage& page = *form.Export();
  if (!virginBirth) page.VirginBirthCheck()->click();
  // Removed only after the genome is loaded, so that the egg command is the first to miss it.
  if (!installed) world.RemoveRegistry();
  world.prompts.messages.clear();
  Click(page, "ExportMeCommand");
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{ToAnsi(refusal)});
  QVERIFY(world.transport->calls.empty());
  // A refusal must come before the window's values are taken over: there is no new undo step, and
  // the window still holds its uncommitted edit.
  QCOMPARE(document.undoStack().count(), undoSteps);
  QVERIFY(form.Protocol().HasUncommittedValues());

  // "C&ancel" throws the edit away: the next save writes the file as it was.
  window->btnCancel->click();
  QCOMPARE(document.undoStack().count(), undoSteps);
  const fs::path saved = world.genomeDirectory / "saved.gen";
  world.ChooseSave(saved);
  world.Trigger("gappfSaveGenomeAs");
  // Equal bytes show that neither the refused egg nor the cancelled window left a trace in the
  // genome.
  QVERIFY(ShellWorld::ReadFile(saved) == ShellWorld::ReadFile(genome));
  // Lets the cancelled window be deleted while the world it belongs to still exists.
  ShellWorld::FlushDeletes();
}

void ExportPageTest::removeSelectedTrel() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  Click(*form.Export(), "RemoveSelectedTrelCommand");
  // The complete log is compared, so the link must be opened once, used once and closed again,
  // with nothing in between.
  QCOMPARE(world.transport->calls,
           (std::vector<std::string>{Initiate, "execute inst,targ trel,kill targ,endm", "terminate"}));
  QCOMPARE(form.Export()->InjectStatusLabel()->text(), QStringLiteral("Operation Complete"));
}

void ExportPageTest::oneShotMacroShowsTheAnswer() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  ExportPage& page = *form.Export();
  page.TestScriptText()->setText(QStringLiteral("dde: getb cnam"));
  // A macro that begins with "dde:" expects an answer and is sent as a request, so it is the
  // "request" call that gets one here.
  world.transport->Script("request", ScriptedTransport::Answer("Alba"));
  world.prompts.messages.clear();
  Click(page, "TestScriptCommand");
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{"Results of 'dde: getb cnam' were 'Alba'"});
  // The small "c" is meant: the page's texts for the egg and for the removal have "Complete", and
  // the comparison is exact.
  QCOMPARE(page.InjectStatusLabel()->text(), QStringLiteral("Operation complete"));
  QCOMPARE(page.TestScriptText()->text(), QStringLiteral("dde: getb cnam"));  // kept for the next time
}

void ExportPageTest::storedMacrosAreAddedRunAndRemoved() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  ExportPage& page = *form.Export();
  AppContext& context = world.context();
  NameListView& view = *page.ScriptListView();
  // The list may already hold stored macros, so the checks count from here and not from zero.
  const int before = view.topLevelItemCount();

  // Two questions are asked, first for the name and then for the macro, and the answers are used
  // in that order.
  world.prompts.inputs = {"Age", "dde: putv age"};
  Click(page, "AddAutoScriptCommand");
  QCOMPARE(view.topLevelItemCount(), before + 1);
  QCOMPARE(page.ScriptStatusLabel()->text(), Q(context.scripts.CountText()));
  QVERIFY(context.scripts.ScriptListChanged);
  const int row = view.topLevelItemCount() - 1;
  QCOMPARE(view.topLevelItem(row)->text(1), QStringLiteral("dde: putv age"));

  // Run from the pop-up menu's default item: the answer goes to "Result".
  SelectRow(view, row);
  world.transport->Script("request", ScriptedTransport::Answer("3"));
  // Triggering the action does not go through Click, so the wait for the command has to be made
  // separately.
  page.AutoScriptPopUpMenu()->defaultAction()->trigger();
  QVERIFY(tessaly::testing::WaitForLinkCommand(page));
  QCOMPARE(view.topLevelItem(row)->text(2), QStringLiteral("3"));
  // Writing the result must not move the selection, since the deletion below works on the selected
  // row.
  QCOMPARE(view.SelectedRow(), row);

  // "&Delete this macro" asks nothing.
  world.prompts.messages.clear();
  page.AutoScriptPopUpMenu()->actions().at(1)->trigger();
  QVERIFY(world.prompts.messages.empty());
  QCOMPARE(view.topLevelItemCount(), before);

  // Nothing selected.
  view.clearSelection();
  // Clearing the selection leaves the current item in place in Qt, so both are reset to have truly
  // nothing chosen.
  view.setCurrentItem(nullptr);
  Click(page, "UpdateScriptCommand");
  Click(page, "RemoveAutoScriptCommand");
  // One message for each of the two buttons. Neither starts a command, so the wait inside Click
  // ends at once.
  QCOMPARE(world.prompts.Texts(), (std::vector<std::string>{"Nothing selected", "Nothing selected"}));
}

void ExportPageTest::withoutKindlewoodARunKeepsTheFault() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  ExportPage& page = *form.Export();
  world.prompts.inputs = {"Name", "dde: getb cnam"};
  Click(page, "AddAutoScriptCommand");
  NameListView& view = *page.ScriptListView();
  const int row = view.topLevelItemCount() - 1;
  SelectRow(view, row);
  // The failure is set for the opening of the link, so the macro itself is not sent.
  world.transport->Script("initiate", ScriptedTransport::NoServer());
  world.prompts.messages.clear();
  Click(page, "UpdateScriptCommand");
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{"Cannot contact Kindlewood application"});
  // The fault is kept in the "Result" column, where it can still be read once the message has been
  // closed.
  QCOMPARE(view.topLevelItem(row)->text(2), QStringLiteral("Fault: Error initialising DDE link"));
  QCOMPARE(page.InjectStatusLabel()->text(), QStringLiteral("Disconnected"));
}

void ExportPageTest::theWaitCursorIsUpWhileTalkingToKindlewood() {
  ShellWorld world;
  auto watching = std::make_unique<CursorWatchingTransport>();
  CursorWatchingTransport& transport = *watching;
  // Put in place before Start, as Hold does, with world.transport pointing to the same object so
  // that the world's helpers see its calls.
  world.linkTransport = std::move(watching);
  world.transport = &transport;
  TessalyForm& form = world.Start();
  world.ChooseOpen(Sample);
  world.Trigger("gappfLoadGenome");
  ExportPage& page = *form.Export();
  page.TestScriptText()->setText(QStringLiteral("dde: getb cnam"));
  for (const char* command : {"TestScriptCommand", "ExportMeCommand", "RemoveSelectedTrelCommand"}) {
    transport.waiting.clear();
    Click(page, command);
    // all_of is true for an empty list, so it must first be certain that there was an exchange at
    // all.
    QVERIFY2(!transport.waiting.empty(), command);
    QVERIFY2(std::all_of(transport.waiting.begin(), transport.waiting.end(), [](bool w) { return w; }), command);
    // No override cursor may be left. One set twice and restored once would stay over the program
    // after the command.
    QVERIFY2(QGuiApplication::overrideCursor() == nullptr, command);
  }
  // Also when the link fails with a message.
  transport.Script("initiate", ScriptedTransport::NoServer());
  world.prompts.messages.clear();
  Click(page, "RemoveSelectedTrelCommand");
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{"Cannot contact Kindlewood application"});
  // The path that ends in an error has to restore the cursor as well.
  QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

void ExportPageTest::theMacroListHasItsColumnWidthsWhenShown() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  ExportPage& page = *form.Export();
  // A stored macro under the name Add offers, before the page is first shown.
  const std::string macro = "dde: getb cnam,outs \"an answer long enough to be cut in its column\"";
  // The macro is long on purpose: it is too wide for the "Macro Script" column and, as a result,
  // for the "Result" column too.
  world.prompts.inputs = {"<un-named auto-macro>", macro};
  Click(page, "AddAutoScriptCommand");
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  form.SSTab1()->setCurrentWidget(&page);
  NameListView& view = *page.ScriptListView();
  QTRY_VERIFY(view.isVisible());

  // "Item" fits its names, "Result" keeps room for its heading, "Macro
  // Script" has the rest.
  QCOMPARE(view.columnWidth(0), view.FittingWidth(0));
  QVERIFY(!view.TextIsCut(view.model()->index(0, 0)));
  QVERIFY(view.columnWidth(2) >= view.header()->sectionSizeHint(2));
  QVERIFY(view.columnWidth(1) >= ExportPage::MinimumColumnWidth);
  // The three columns fit side by side without sideways scrolling, with one pixel allowed for
  // rounding.
  QVERIFY(view.columnWidth(0) + view.columnWidth(1) + view.columnWidth(2) <= view.viewport()->width() + 1);

  // An answer wider than its column shows whole in the tooltip.
  SelectRow(view, 0);
  // No answer is scripted here, and the result is then the macro's own text, which is long enough
  // to be cut.
  Click(page, "UpdateScriptCommand");
  const QModelIndex result = view.model()->index(0, 2);
  QCOMPARE(result.data().toString(), Q(macro));
  QVERIFY(view.TextIsCut(result));
  // visualRect counts from the viewport's corner, so the event is sent to the viewport and not to
  // the view, with the screen position worked out from the same widget.
  const QPoint at = view.visualRect(result).center();
  QHelpEvent help(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
  QApplication::sendEvent(view.viewport(), &help);
  QTRY_COMPARE(QToolTip::text(), Q(macro));

  // Shown again, the widths the user gave stay.
  view.setColumnWidth(0, 90);
  form.SSTab1()->setCurrentIndex(0);
  form.SSTab1()->setCurrentWidget(&page);
  // The columns are fitted the first time only. Fitting them on every visit to the page would undo
  // the width of 90.
  QCOMPARE(view.columnWidth(0), 90);
}

void ExportPageTest::aSlowKindlewoodLeavesTheWindowLiveAndCanBeCancelled() {
  ShellWorld world;
  HeldTransport& transport = Hold(world);
  TessalyForm& form = world.Start();
  ExportPage& page = *form.Export();
  LinkCommandRunner& link = page.LinkCommands();
  QElapsedTimer sinceClick;
  // Started before the click, so the time measured is at least as long as the runner's own wait,
  // and the check against ProgressDelayMs cannot fail by a hair.
  sinceClick.start();
  // Click would wait for the command to end, and this one cannot end while the transport holds it.
  page.findChild<QPushButton*>(QStringLiteral("RemoveSelectedTrelCommand"))->click();
  // The click has returned while Kindlewood is still being waited for.
  QVERIFY(link.Running());
  QVERIFY(WaitCursorUp());
  QTRY_VERIFY(transport.Held());
  // Checked only with 100 ms to spare. On a slow machine the dialog may rightly be up by now, so
  // the check is skipped.
  if (sinceClick.elapsed() < LinkCommandRunner::ProgressDelayMs - 100) {
    QVERIFY(link.ProgressDialog() == nullptr || !link.ProgressDialog()->isVisible());
  }
  // The window's own events run: the dialog comes up after half a second.
  QTRY_VERIFY(link.ProgressDialog() != nullptr && link.ProgressDialog()->isVisible());
  QVERIFY(sinceClick.elapsed() >= LinkCommandRunner::ProgressDelayMs);
  QDialog& dialog = *link.ProgressDialog();
  QVERIFY(dialog.isModal());
  QCOMPARE(dialog.findChild<QLabel*>()->text(), QStringLiteral("Talking to Kindlewood\u2026"));
  auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("LinkCancel"));
  QCOMPARE(cancel->text(), QStringLiteral("C&ancel"));

  QElapsedTimer sinceCancel;
  sinceCancel.start();
  cancel->click();
  // Nothing releases the transport here, so the command can end only if the button leads to
  // HeldTransport::Cancel, which wakes the waiting Execute.
  QVERIFY(tessaly::testing::WaitForLinkCommand(page, 1000));
  QVERIFY(sinceCancel.elapsed() < 1000);
  QCOMPARE(page.InjectStatusLabel()->text(), QStringLiteral("Cancelled"));
  // Cancelling is the user's own choice, so it is noted on the label and not reported as an error.
  QVERIFY(world.prompts.messages.empty());
  QVERIFY(!dialog.isVisible());
  QVERIFY(QGuiApplication::overrideCursor() == nullptr);
  // A cancelled command still closes the link; otherwise the next one would find it open.
  QCOMPARE(transport.calls.back(), std::string("terminate"));

  // The next command talks again.
  transport.hold = false;
  Click(page, "RemoveSelectedTrelCommand");
  QCOMPARE(page.InjectStatusLabel()->text(), QStringLiteral("Operation Complete"));
}

void ExportPageTest::theEggIsTheGenomeOfTheMomentItWasLaid() {
  ShellWorld world;
  HeldTransport& transport = Hold(world);
  TessalyForm& form = world.Start();
  world.ChooseOpen(Sample);
  world.Trigger("gappfLoadGenome");
  const int genes = world.context().document.genome().GeneCount;
  const fs::path saved = world.genomeDirectory / "saved.gen";
  world.ChooseSave(saved);
  // This file fixes what the genome was before the egg was laid, to be compared once the document
  // holds something else.
  world.Trigger("gappfSaveGenomeAs");
  ExportPage& page = *form.Export();
  page.findChild<QPushButton*>(QStringLiteral("ExportMeCommand"))->click();
  // Only when the command is waiting in Execute is it certain that the genome is replaced in the
  // middle of it.
  QTRY_VERIFY(transport.Held());
  // The genome is abandoned while Kindlewood is slow.
  world.prompts.answers = {Answer::Yes, Answer::No};
  world.Trigger("gappfNewGenome");
  QVERIFY(world.context().document.genome().GeneCount != genes);
  transport.Release();
  QVERIFY(tessaly::testing::WaitForLinkCommand(page));
  // Both the count and the file come from the genome as it was at the click. Reading the document
  // again at the end would give the new genome's values.
  QCOMPARE(page.InjectStatusLabel()->text(), QStringLiteral("Operation Complete (%1 genes injected)").arg(genes - 1));
  QCOMPARE(ShellWorld::ReadFile(world.genomeDirectory / "mirl.gen"), ShellWorld::ReadFile(saved));
}

void ExportPageTest::quittingDuringACommandAsksFirst() {
  ShellWorld world;
  HeldTransport& transport = Hold(world);
  TessalyForm& form = world.Start();
  ExportPage& page = *form.Export();
  page.findChild<QPushButton*>(QStringLiteral("RemoveSelectedTrelCommand"))->click();
  QTRY_VERIFY(transport.Held());
  world.prompts.messages.clear();
  world.prompts.answers = {Answer::No};
  // No keeps both the window and the command: close() is refused and the command goes on waiting,
  // not stopped as a side effect of the question.
  QVERIFY(!form.close());
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{LinkText::QuitWhileTalking});
  QCOMPARE(world.prompts.messages[0].code, MessageCode::Ask);
  QVERIFY(page.LinkCommands().Running());

  // Yes stops the command and quits, without asking the usual question too.
  world.prompts.answers = {Answer::Yes};
  // close() has to stop the held command itself, since the test does not release it.
  QVERIFY(form.close());
  QVERIFY(!page.LinkCommands().Running());
  // The messages were not cleared after the first attempt, so the two entries are one question for
  // each close(). The usual question about quitting would show up as a third.
  QCOMPARE(world.prompts.Texts(), (std::vector<std::string>{LinkText::QuitWhileTalking, LinkText::QuitWhileTalking}));
  QCOMPARE(page.InjectStatusLabel()->text(), QStringLiteral("Cancelled"));
}

void ExportPageTest::tabGoesThroughThePageInReadingOrder() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  form.show();
  // Keyboard focus moves only in the active window, so the order is not tried before the window is
  // active.
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  ExportPage& page = *form.Export();
  form.SSTab1()->setCurrentWidget(&page);
  // With the moniker field disabled and enabled.
  for (int round = 0; round < 2; ++round) {
    const QString fault = tessaly::testing::TabOrderFault(page);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    page.VirginBirthCheck()->click();
  }
}

// Gives the tests a QApplication, which widgets, cursors and tooltips need. The moc include
// follows because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(ExportPageTest)
#include "test_export.moc"
