// F1 on every page of the main window and in every window that is not a
// gene editor (the editor contract covers those) opens a help page that
// exists: the one about that page or window.

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QtTest>

#include "analysis/frmChromosomeMap.h"
#include "app/TessalyForm.h"
#include "genes/brain/clsBrainLobe.h"
#include "genes/brain/frmBrainLobe.h"
#include "genome/EditorProtocol.h"
#include "genome/GeneCommands.h"
#include "genome/GeneEditWindow.h"
#include "genome/GeneNotesForm.h"
#include "genome/NewGeneForm.h"
#include "genome/controls/RuleButton.h"
#include "genes/brain/frmSVRule.h"
#include "link/ExportPage.h"
#include "settings/AboutForm.h"
#include "settings/HelpController.h"
#include "settings/HelpWindow.h"
#include "settings/frmOptions.h"
#include "support/ModalWindow.h"
#include "support/SampleWorld.h"
#include "support/TabOrder.h"

using namespace tessaly;
using namespace tessaly::testing;

namespace {

// Presses F1 on `target` and gives the file name of the help page shown,
// or what went wrong. The help window is closed again.
QString HelpPageOfF1(QWidget& target) {
  // keyClick delivers the key before it returns, so the help window can be looked up straight
  // away.
  QTest::keyClick(&target, Qt::Key_F1);
  HelpWindow* help = HelpWindow::Instance();
  // The Qt Test macros leave with a plain return, which a function giving a QString cannot use. A
  // failure therefore comes back as a text that equals no page name, and the caller's QCOMPARE
  // prints it.
  if (help == nullptr || !help->isVisible()) return QStringLiteral("no help window");
  // Read before the window is closed, since the flush below deletes it and leaves the pointer
  // dangling.
  const QString file = help->CurrentFile();
  help->close();
  // Without the flush the closed window could still be found by the next F1, and that check would
  // not start afresh.
  ShellWorld::FlushDeletes();
  if (!QFileInfo(file).isFile()) return QStringLiteral("no such page: ") + file;
  return QFileInfo(file).fileName();
}

// F1 with the focus in the window (on its first control) and with the focus
// nowhere in it; both must open `page`.
void ExpectHelpPage(QWidget& window, const QString& page, const char* what) {
  // Only the active window has a focus widget, so the window must be active before setFocus can
  // take effect.
  window.activateWindow();
  // A failing check leaves only this helper. The calling test is marked as failed but runs on to
  // its next window, and `what` tells which one it was.
  QVERIFY2(QTest::qWaitForWindowActive(&window), what);
  const std::vector<QWidget*> controls = KeyboardControls(window);
  // A window without keyboard controls goes straight to the check with no focus.
  if (!controls.empty()) {
    QWidget* first = *std::min_element(controls.begin(), controls.end(), ReadsBefore);
    first->setFocus(Qt::OtherFocusReason);
    QCOMPARE(HelpPageOfF1(*first), page);
    // The help window was the active one until it was closed, so activation has to come back
    // before the focus is handled again.
    window.activateWindow();
    QVERIFY2(QTest::qWaitForWindowActive(&window), what);
  }
  // With the focus cleared, the key is sent to the window itself and no control can supply the
  // topic.
  if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
  QCOMPARE(HelpPageOfF1(window), page);
}

}  // namespace

class HelpPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void everyPageOfTheMainWindow_data();
  void everyPageOfTheMainWindow();
  void everyOtherWindow();
  void modalWindows();
};

// The index is the position of the tab. Genotype, Biochemistry and Poses share one help page, so
// their rows differ only in the tab they open.
void HelpPagesTest::everyPageOfTheMainWindow_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("page");
  QTest::newRow("Cover") << 0 << QStringLiteral("index.html");
  QTest::newRow("Genotype") << 1 << QStringLiteral("pages.html");
  QTest::newRow("Gene Editor") << 2 << QStringLiteral("editing.html");
  QTest::newRow("Biochemistry") << 3 << QStringLiteral("pages.html");
  QTest::newRow("Poses") << 4 << QStringLiteral("pages.html");
  QTest::newRow("Export") << 5 << QStringLiteral("export.html");
}

void HelpPagesTest::everyPageOfTheMainWindow() {
  QFETCH(int, index);
  QFETCH(QString, page);
  SampleWorld w;
  w.form->show();
  w.form->SSTab1()->setCurrentIndex(index);
  QWidget& shown = *w.form->SSTab1()->currentWidget();
  // Showing the page may need events to be processed first, so this waits instead of checking
  // once.
  QTRY_VERIFY(shown.isVisible());
  w.form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(w.form));
  // A control of the page, the tabs and the window with no focus.
  const std::vector<QWidget*> controls = KeyboardControls(shown);
  // front() on an empty vector is undefined, so this has to come first.
  QVERIFY(!controls.empty());
  controls.front()->setFocus(Qt::OtherFocusReason);
  QCOMPARE(HelpPageOfF1(*controls.front()), page);
  w.form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(w.form));
  // The tab bar lies outside the shown page, so the topic cannot be found by going up from the
  // key's target through that page; it has to follow the current tab. The same holds for the
  // window itself below.
  QWidget* tabBar = w.form->SSTab1()->tabBar();
  tabBar->setFocus(Qt::OtherFocusReason);
  QCOMPARE(HelpPageOfF1(*tabBar), page);
  w.form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(w.form));
  if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
  QCOMPARE(HelpPageOfF1(*w.form), page);
}

void HelpPagesTest::everyOtherWindow() {
  SampleWorld w;
  w.form->show();
  // Behind each window the "Export" page, whose help none of them shows.
  w.form->SSTab1()->setCurrentWidget(w.form->Export());

  w.world.Trigger("gappaPlotChromosomeMap");
  QVERIFY(w.form->ChromosomeMap() != nullptr);
  ExpectHelpPage(*w.form->ChromosomeMap(), QStringLiteral("map.html"), "chromosome map");
  // Each window is closed before the next command, so that it cannot take the activation or the
  // key from the next one.
  w.form->ChromosomeMap()->close();

  w.world.Trigger("gappaAdvancedOptions");
  auto* options = w.form->findChild<frmOptions*>();
  QVERIFY(options != nullptr);
  ExpectHelpPage(*options, QStringLiteral("options.html"), "options");
  options->close();

  w.world.Trigger("gapphAbout");
  QVERIFY(AboutForm::Instance() != nullptr);
  ExpectHelpPage(*AboutForm::Instance(), QStringLiteral("index.html"), "about");
  AboutForm::Instance()->close();

  w.form->Genes().New();
  auto* newGene = w.form->findChild<NewGeneForm*>();
  QVERIFY(newGene != nullptr);
  ExpectHelpPage(*newGene, QStringLiteral("editing.html"), "new gene");
  newGene->close();

  // The help window's own F1 shows the contents.
  HelpController::ShowHelpTopic(QStringLiteral("body.html"));
  HelpWindow* help = HelpWindow::Instance();
  QVERIFY(help != nullptr);
  QCOMPARE(QFileInfo(help->CurrentFile()).fileName(), QStringLiteral("body.html"));
  // Starting from body.html makes the change to index.html visible. The helper also closes and
  // deletes the window, so `help` must not be used after this line.
  QCOMPARE(HelpPageOfF1(*help->browser), QStringLiteral("index.html"));
}

void HelpPagesTest::modalWindows() {
  SampleWorld w;
  w.form->show();
  w.form->SSTab1()->setCurrentWidget(w.form->Export());
  const Gene* lobe = w.FirstOfKind(clsBrainLobe::Type, clsBrainLobe::SubType);
  QVERIFY(lobe != nullptr);
  w.protocol().OpenView(*lobe);
  // The cast gives null both when no window is open for the gene and when it is of another type;
  // the next check catches either.
  auto* window = dynamic_cast<frmBrainLobe*>(w.protocol().WindowOf(*lobe));
  QVERIFY(window != nullptr);

  // The result is carried out of the callback and compared afterwards. A QCOMPARE failing inside
  // would return from the callback alone and skip the reject() that ends the dialog.
  QString notesPage;
  QVERIFY(WorkModalWindow<GeneNotesForm>([&] { window->btnNotes->click(); },
                                         [&](GeneNotesForm& notes) {
                                           notesPage = HelpPageOfF1(notes);
                                           notes.reject();
                                         }));
  QCOMPARE(notesPage, QStringLiteral("captions.html"));

  QString rulePage;
  QVERIFY(WorkModalWindow<frmSVRule>([&] { window->btnStateRule->Button()->click(); },
                                     [&](frmSVRule& rule) {
                                       rulePage = HelpPageOfF1(rule);
                                       rule.reject();
                                     }));
  QCOMPARE(rulePage, QStringLiteral("brain.html"));
  // The editor is left by Cancel once both dialogs were rejected, and the flush removes it while
  // the world it belongs to still exists.
  window->btnCancel->click();
  ShellWorld::FlushDeletes();
}

QTEST_MAIN(HelpPagesTest)
#include "test_help_pages.moc"
