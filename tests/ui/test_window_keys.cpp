// The keys on every page of the main window and in every window that is
// not a gene editor (the editor contract covers those): F1 opens a help
// page that exists, the one about that page or window; Tab reaches every
// control in reading order (the notes window's text box keeps Tab for
// itself).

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
#include "genes/brain/frmSVRule.h"
#include "genome/EditorProtocol.h"
#include "genome/GeneEditWindow.h"
#include "genome/GeneMenuActions.h"
#include "genome/GeneNotesForm.h"
#include "genome/NewGeneForm.h"
#include "genome/controls/RuleButton.h"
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
  QTest::keyClick(&target, Qt::Key_F1);
  HelpWindow* help = HelpWindow::Instance();
  if (help == nullptr || !help->isVisible()) return QStringLiteral("no help window");
  const QString file = help->CurrentFile();
  help->close();
  ShellWorld::FlushDeletes();
  if (!QFileInfo(file).isFile()) return QStringLiteral("no such page: ") + file;
  return QFileInfo(file).fileName();
}

// Tab goes through the window in reading order; F1 with the focus in the
// window (on its first control) and with the focus nowhere in it opens
// `page`.
void ExpectKeys(QWidget& window, const QString& page, const char* what) {
  window.activateWindow();
  QVERIFY2(QTest::qWaitForWindowActive(&window), what);
  const QString fault = TabOrderFault(window);
  QVERIFY2(fault.isEmpty(), qPrintable(QString::fromLatin1(what) + QStringLiteral(": ") + fault));
  const std::vector<QWidget*> controls = KeyboardControls(window);
  if (!controls.empty()) {
    QWidget* first = *std::min_element(controls.begin(), controls.end(), ReadsBefore);
    first->setFocus(Qt::OtherFocusReason);
    QCOMPARE(HelpPageOfF1(*first), page);
    window.activateWindow();
    QVERIFY2(QTest::qWaitForWindowActive(&window), what);
  }
  if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
  QCOMPARE(HelpPageOfF1(window), page);
}

}  // namespace

class WindowKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void keysOnEveryPageOfTheMainWindow_data();
  void keysOnEveryPageOfTheMainWindow();
  void keysInEveryOtherWindow();
  void keysInModalWindows();
};

void WindowKeysTest::keysOnEveryPageOfTheMainWindow_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("page");
  QTest::newRow("Cover") << 0 << QStringLiteral("index.html");
  QTest::newRow("Genotype") << 1 << QStringLiteral("pages.html");
  QTest::newRow("Gene Editor") << 2 << QStringLiteral("editing.html");
  QTest::newRow("Biochemistry") << 3 << QStringLiteral("pages.html");
  QTest::newRow("Poses") << 4 << QStringLiteral("pages.html");
  QTest::newRow("Export") << 5 << QStringLiteral("export.html");
}

void WindowKeysTest::keysOnEveryPageOfTheMainWindow() {
  QFETCH(int, index);
  QFETCH(QString, page);
  SampleWorld w;
  w.form->show();
  w.form->SSTab1()->setCurrentIndex(index);
  QWidget& shown = *w.form->SSTab1()->currentWidget();
  QTRY_VERIFY(shown.isVisible());
  w.form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(w.form));
  const QString fault = TabOrderFault(shown);
  QVERIFY2(fault.isEmpty(), qPrintable(fault));
  // F1 on a control of the page, on the tabs and with the focus nowhere.
  const std::vector<QWidget*> controls = KeyboardControls(shown);
  QVERIFY(!controls.empty());
  controls.front()->setFocus(Qt::OtherFocusReason);
  QCOMPARE(HelpPageOfF1(*controls.front()), page);
  w.form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(w.form));
  QWidget* tabBar = w.form->SSTab1()->tabBar();
  tabBar->setFocus(Qt::OtherFocusReason);
  QCOMPARE(HelpPageOfF1(*tabBar), page);
  w.form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(w.form));
  if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
  QCOMPARE(HelpPageOfF1(*w.form), page);
}

void WindowKeysTest::keysInEveryOtherWindow() {
  SampleWorld w;
  w.form->show();
  // Behind each window the "Export" page, whose help none of them shows.
  w.form->SSTab1()->setCurrentWidget(w.form->Export());

  w.world.Trigger("gappaPlotChromosomeMap");
  QVERIFY(w.form->ChromosomeMap() != nullptr);
  ExpectKeys(*w.form->ChromosomeMap(), QStringLiteral("map.html"), "chromosome map");
  w.form->ChromosomeMap()->close();

  w.world.Trigger("gappaAdvancedOptions");
  auto* options = w.form->findChild<frmOptions*>();
  QVERIFY(options != nullptr);
  ExpectKeys(*options, QStringLiteral("options.html"), "options");
  options->close();

  w.world.Trigger("gapphAbout");
  QVERIFY(AboutForm::Instance() != nullptr);
  ExpectKeys(*AboutForm::Instance(), QStringLiteral("index.html"), "about");
  AboutForm::Instance()->close();

  w.form->Genes().New();
  auto* newGene = w.form->findChild<NewGeneForm*>();
  QVERIFY(newGene != nullptr);
  ExpectKeys(*newGene, QStringLiteral("editing.html"), "new gene");
  newGene->close();

  // The help window's own F1 shows the contents.
  HelpController::ShowHelpTopic(QStringLiteral("body.html"));
  HelpWindow* help = HelpWindow::Instance();
  QVERIFY(help != nullptr);
  QCOMPARE(QFileInfo(help->CurrentFile()).fileName(), QStringLiteral("body.html"));
  QCOMPARE(HelpPageOfF1(*help->browser), QStringLiteral("index.html"));
}

void WindowKeysTest::keysInModalWindows() {
  SampleWorld w;
  w.form->show();
  w.form->SSTab1()->setCurrentWidget(w.form->Export());
  const Gene* lobe = w.FirstOfKind(clsBrainLobe::Type, clsBrainLobe::SubType);
  QVERIFY(lobe != nullptr);
  w.protocol().OpenView(*lobe);
  auto* window = dynamic_cast<frmBrainLobe*>(w.protocol().WindowOf(*lobe));
  QVERIFY(window != nullptr);

  QString notesPage;
  QVERIFY(WorkModalWindow<GeneNotesForm>([&] { window->btnNotes->click(); },
                                         [&](GeneNotesForm& notes) {
                                           notesPage = HelpPageOfF1(notes);
                                           notes.reject();
                                         }));
  QCOMPARE(notesPage, QStringLiteral("captions.html"));

  QString rulePage;
  QString ruleFault = QStringLiteral("not active");
  QVERIFY(WorkModalWindow<frmSVRule>([&] { window->btnStateRule->Button()->click(); },
                                     [&](frmSVRule& rule) {
                                       rule.activateWindow();
                                       if (QTest::qWaitForWindowActive(&rule)) ruleFault = TabOrderFault(rule);
                                       rulePage = HelpPageOfF1(rule);
                                       rule.reject();
                                     }));
  QCOMPARE(rulePage, QStringLiteral("brain.html"));
  QVERIFY2(ruleFault.isEmpty(), qPrintable(ruleFault));
  window->btnCancel->click();
  ShellWorld::FlushDeletes();
}

QTEST_MAIN(WindowKeysTest)
#include "test_window_keys.moc"
