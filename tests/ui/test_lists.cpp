// The "Biochemistry", "Poses" and "Export" pages: their list views,
// counters, buttons and pop-up menus, and the list commands of the
// "Advanced" menu.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include "app/Ansi.h"
#include "app/TessalyForm.h"
#include "app/UserPrompts.h"
#include "link/ExportPage.h"
#include "names/ChemicalPage.h"
#include "names/NameListFile.h"
#include "names/NameListView.h"
#include "names/PosePage.h"
#include "support/ShellWorld.h"

using namespace tessaly;
using tessaly::testing::ShellWorld;
namespace fs = std::filesystem;

namespace {
// Widgets hold QString while the program's own texts are std::string, so expected values pass
// through here before a comparison.
QString Q(const std::string& s) { return FromAnsi(s); }

// Finds the button by object name at any depth below the page. A failed QVERIFY2 returns from this
// helper alone: the test is marked as failed, but the calling function goes on with its next line.
void Click(QWidget& parent, const char* name) {
  auto* button = parent.findChild<QPushButton*>(QString::fromLatin1(name));
  QVERIFY2(button != nullptr, name);
  button->click();
}

// Flattens a menu into one list, with "-" for a separator, so that a single comparison checks
// captions, order and grouping.
QStringList Items(QMenu* menu) {
  QStringList items;
  for (QAction* a : menu->actions()) items << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return items;
}
}  // namespace

// Every slot builds its own ShellWorld and starts the form in it, so no slot depends on what
// another one left behind. Answers and inputs are queued in world.prompts before a command runs,
// because the command uses them up while the click or trigger is still in progress.
class ListPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void chemicalButtonsRunTheCommandsOnTheSelectedRow();
  void chemicalPopUpSavesOnlyWhenChanged();
  void chemicalMenuCommandsSaveAndReset();
  void poseButtonsAndMenuCommands();
  void exportPageControls();
};

void ListPagesTest::chemicalButtonsRunTheCommandsOnTheSelectedRow() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  ChemicalPage& page = *form.Chemicals();
  AppContext& context = world.context();

  // No row is selected yet, so the command must stop at this one message.
  Click(page, "RenameChemicalCommand");
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{"Nothing selected"});

  // "&Add" takes the first free slot; the row and the counter follow.
  const int slot = [&] {
    // The search leaves out slot 0 and ends with slot 255; -1 means that no slot was free.
    for (int i = 1; i < 256; ++i) {
      if (IsFreeChemicalSlot(context.chemicals.Names[static_cast<std::size_t>(i)])) return i;
    }
    return -1;
  }();
  // Stops the test before -1 could be used as a row number.
  QVERIFY(slot > 0);
  // The inputs are used in order: the first becomes the name in column 1, the second the
  // description in column 2.
  world.prompts.inputs = {"Zinc", "a metal"};
  Click(page, "AddChemicalCommand");
  QTreeWidgetItem* row = page.ChemicalListView()->topLevelItem(slot);
  QCOMPARE(row->text(1), QStringLiteral("Zinc"));
  QCOMPARE(row->text(2), QStringLiteral("a metal"));
  QCOMPARE(page.ChemCountLabel()->text(), Q(context.chemicals.CountText()));
  QVERIFY(context.chemicals.ChemicalListChanged);

  // Rename works on the selected row's chemical.
  page.ChemicalListView()->setCurrentItem(row);
  // Rows and slots share their numbering, so the row at index slot must report that same slot.
  QCOMPARE(page.SelectedSlot(), slot);
  world.prompts.inputs = {"Zinc oxide"};
  Click(page, "RenameChemicalCommand");
  // The row is fetched again by its slot instead of through the earlier pointer, so the check
  // holds even if the rename replaced the items.
  QCOMPARE(page.ChemicalListView()->topLevelItem(slot)->text(1), QStringLiteral("Zinc oxide"));
  // The selection has to survive the rename, since the delete below works on it.
  QCOMPARE(page.SelectedSlot(), slot);

  world.prompts.answers = {Answer::Yes};
  Click(page, "DeleteChemicalCommand");
  // A deleted chemical shows its bare slot number as its name: slot 12 would read "12".
  QCOMPARE(page.ChemicalListView()->topLevelItem(slot)->text(1), QString::number(slot));
}

void ListPagesTest::chemicalPopUpSavesOnlyWhenChanged() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  ChemicalPage& page = *form.Chemicals();
  QMenu* popup = page.ChemicalPopUpMenu();
  QCOMPARE(Items(popup), (QStringList{"&Rename", "&Edit Description", "&Delete", "-", "&New Chemical Here",
                                      "Ne&w Chemical", "-", "&Save Changes"}));
  QCOMPARE(popup->defaultAction()->text(), QStringLiteral("&Rename"));
  // Taking the last entry relies on the order checked above, where "&Save Changes" closes the
  // menu.
  QAction* save = popup->actions().back();

  // The row needs a real position on screen for the click below, so the window is shown and its
  // tab selected first.
  form.show();
  form.SSTab1()->setCurrentIndex(TessalyForm::BiochemistryIndex);
  NameListView* view = page.ChemicalListView();
  // Mouse events of an item view go to its viewport, and visualItemRect gives viewport
  // coordinates, so the two belong together.
  QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, view->visualItemRect(view->topLevelItem(0)).center());
  QVERIFY(popup->isVisible());
  QVERIFY(!save->isEnabled());
  popup->hide();

  // The flag is set straight in the context, without a page command, so the menu has to look at it
  // again when it next opens.
  world.context().chemicals.ChemicalListChanged = true;
  popup->popup(QPoint(10, 10));
  QVERIFY(save->isEnabled());
  popup->hide();
  save->trigger();
  QVERIFY(!world.context().chemicals.ChemicalListChanged);
}

void ListPagesTest::chemicalMenuCommandsSaveAndReset() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  AppContext& context = world.context();
  world.Trigger("gappaSaveChemicalList");
  QCOMPARE(world.prompts.Texts(), std::vector<std::string>{"No changes to save, operation canceled"});

  // The name alone would not be saved: the command goes by the changed flag, and without it would
  // answer as above.
  context.chemicals.Names[200] = "Menu saved";
  context.chemicals.ChemicalListChanged = true;
  world.Trigger("gappaSaveChemicalList");
  // Reading the file back shows that the name reached the disk; the lookup accepts any spelling in
  // upper or lower case.
  const NameListContents saved = ReadNameListFile(FindIgnoringCase(world.appDirectory, "chemicals.txt"), 257);
  QCOMPARE(saved.first.at(200), std::string("Menu saved"));

  // Reset goes back to the shipped defaults and shows them.
  form.Chemicals()->FillChemicalListView();
  // Drops the earlier refusal, so that the count below covers the reset's own question only.
  world.prompts.messages.clear();
  world.prompts.answers = {Answer::Yes};
  world.Trigger("gappaResetChemicals");
  QCOMPARE(world.prompts.messages.size(), std::size_t{1});
  // The expected name comes from the defaults file itself, and both the list in memory and the
  // visible row are held against it.
  const NameListContents defaults = ReadNameListFile(world.appDirectory / "chemicals.def", 257);
  QCOMPARE(context.chemicals.Names[200], defaults.first.at(200));
  QCOMPARE(form.Chemicals()->ChemicalListView()->topLevelItem(200)->text(1), Q(defaults.first.at(200)));
}

void ListPagesTest::poseButtonsAndMenuCommands() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  PosePage& page = *form.Poses();
  AppContext& context = world.context();
  QCOMPARE(Items(page.PosePopUpMenu()), (QStringList{"&Rename", "&Edit Description", "&Delete", "-", "&Save Changes"}));
  QCOMPARE(page.PosePopUpMenu()->defaultAction()->text(), QStringLiteral("&Rename"));

  // Both pose buttons below work on this selected row, index 5, and each takes one input.
  page.PoseListView()->setCurrentItem(page.PoseListView()->topLevelItem(5));
  world.prompts.inputs = {"Crouching"};
  Click(page, "RenamePoseCommand");
  QCOMPARE(page.PoseListView()->topLevelItem(5)->text(1), QStringLiteral("Crouching"));
  QCOMPARE(page.PoseCountLabel()->text(), Q(context.poses.CountText()));
  QVERIFY(context.poses.PoseListChanged);

  world.prompts.inputs = {"Low to the ground"};
  Click(page, "CaptionPoseCommand");
  QCOMPARE(page.PoseListView()->topLevelItem(5)->text(2), QStringLiteral("Low to the ground"));

  // Saving must clear the flag as well as write the file, which is read back below.
  world.Trigger("gappaSavePoseDescriptions");
  QVERIFY(!context.poses.PoseListChanged);
  const NameListContents saved = ReadNameListFile(FindIgnoringCase(world.appDirectory, "posename.txt"), 101);
  QCOMPARE(saved.first.at(5), std::string("Crouching"));

  // By now posename.txt holds "Crouching", so the default name can return to the row only from
  // posename.def.
  world.prompts.answers = {Answer::Yes};
  world.Trigger("gappaResetPoseNames");
  const NameListContents defaults = ReadNameListFile(world.appDirectory / "posename.def", 101);
  QCOMPARE(page.PoseListView()->topLevelItem(5)->text(1), Q(defaults.first.at(5)));
}

void ListPagesTest::exportPageControls() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  ExportPage& page = *form.Export();
  QCOMPARE(Items(page.AutoScriptPopUpMenu()), (QStringList{"&Run this macro", "&Delete this macro"}));
  QCOMPARE(page.AutoScriptPopUpMenu()->defaultAction()->text(), QStringLiteral("&Run this macro"));
  QCOMPARE(page.InjectStatusLabel()->text(), QStringLiteral("Idle"));
  QCOMPARE(page.ParentMoniker()->text(), QStringLiteral("EVE_"));
  QVERIFY(page.VirginBirthCheck()->isChecked());
  // The moniker field is the reverse of the check box: checked means disabled. The two clicks
  // below go through both directions and end where they began.
  QVERIFY(!page.ParentMoniker()->isEnabled());
  page.VirginBirthCheck()->click();
  QVERIFY(page.ParentMoniker()->isEnabled());
  page.VirginBirthCheck()->click();
  QVERIFY(!page.ParentMoniker()->isEnabled());
  QVERIFY(page.findChild<QLineEdit*>(QStringLiteral("DDE"))->isHidden());

  // Toggling the check box must leave the status, the egg position and the script list's flag as
  // they were.
  QCOMPARE(page.InjectStatusLabel()->text(), QStringLiteral("Idle"));
  QCOMPARE(page.EggPosition(), 0);
  QVERIFY(!world.context().scripts.ScriptListChanged);
}

QTEST_MAIN(ListPagesTest)
#include "test_lists.moc"
